//===- CircuitTestFixture.h - A circuit to build ops in ---------*- C++ -*-===//
//
// The fixture of the builder tests of module-like ops: a `firrtl.circuit
// "Top"` holding the main module `Top`, with the builder at the end of the
// circuit's body.
//
//===----------------------------------------------------------------------===//

#ifndef ORBEK_UNITTESTS_FIRRTL_CIRCUITTESTFIXTURE_H
#define ORBEK_UNITTESTS_FIRRTL_CIRCUITTESTFIXTURE_H

#include "orbek/Dialect/FIRRTL/IR/FIRRTLOps.h"
#include "mlir/IR/Builders.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/Diagnostics.h"
#include "gtest/gtest.h"
#include <string>

namespace orbek::firrtl::test {

class CircuitFixture : public ::testing::Test {
protected:
  CircuitFixture() : builder(&context) {
    context.loadDialect<FIRRTLDialect>();
    top = mlir::ModuleOp::create(mlir::UnknownLoc::get(&context));
    builder.setInsertionPointToEnd(top->getBody());
    circuit = CircuitOp::create(builder, loc("circuit"), str("Top"),
                                mlir::ArrayAttr());
    builder.setInsertionPointToEnd(circuit.getBodyBlock());
    FModuleOp::create(builder, loc("top"), str("Top"), internal(),
                      llvm::ArrayRef<PortInfo>());
  }

  mlir::StringAttr str(llvm::StringRef s) {
    return mlir::StringAttr::get(&context, s);
  }
  mlir::Location loc(llvm::StringRef name) {
    return mlir::NameLoc::get(str(name));
  }
  ConventionAttr internal() {
    return ConventionAttr::get(&context, Convention::Internal);
  }

  /// The messages of the diagnostics `fn` reports, one per line.
  std::string diagnose(llvm::function_ref<void()> fn) {
    std::string messages;
    auto collect = [&](mlir::Diagnostic &diag) {
      messages += diag.str() + "\n";
      return mlir::success();
    };
    mlir::ScopedDiagnosticHandler handler(&context, collect);
    fn();
    return messages;
  }

  mlir::MLIRContext context;
  mlir::OpBuilder builder;
  mlir::OwningOpRef<mlir::ModuleOp> top;
  CircuitOp circuit;
};

} // namespace orbek::firrtl::test

#endif // ORBEK_UNITTESTS_FIRRTL_CIRCUITTESTFIXTURE_H
