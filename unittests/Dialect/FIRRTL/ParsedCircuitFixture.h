//===- ParsedCircuitFixture.h - A circuit parsed from text ------*- C++ -*-===//
//
// The fixture of the tests that start from a circuit in text: parses it and
// finds its circuit, and its values by name. A value is named by the `name` of
// its declaration, by the port name of a module port, or by a `tag`
// attribute on the op that defines it.
//
//===----------------------------------------------------------------------===//

#ifndef ORBEK_UNITTESTS_FIRRTL_PARSEDCIRCUITFIXTURE_H
#define ORBEK_UNITTESTS_FIRRTL_PARSEDCIRCUITFIXTURE_H

#include "orbek/Dialect/FIRRTL/IR/FIRRTLOps.h"

#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/Verifier.h"
#include "mlir/Parser/Parser.h"
#include "gtest/gtest.h"

namespace orbek::firrtl::test {

class ParsedCircuitFixture : public ::testing::Test {
protected:
  ParsedCircuitFixture() { context.loadDialect<FIRRTLDialect>(); }

  /// Parses and, unless `verifyInput` is false, verifies `text`; fails the
  /// test when it does not parse or verify.
  void parse(llvm::StringRef text, bool verifyInput = true) {
    mlir::ParserConfig config(&context, /*verifyAfterParse=*/verifyInput);
    top = mlir::parseSourceString<mlir::ModuleOp>(text, config);
    ASSERT_TRUE(top) << "the test input does not parse";
    if (verifyInput) {
      ASSERT_TRUE(mlir::succeeded(mlir::verify(*top)));
    }
  }

  /// The first circuit of the parsed input, or null.
  CircuitOp getCircuit() {
    auto circuits = top->getOps<CircuitOp>();
    return circuits.empty() ? CircuitOp() : *circuits.begin();
  }

  /// The op carrying `tag = "<tag>"`, or null.
  mlir::Operation *tagged(llvm::StringRef tag) {
    mlir::Operation *found = nullptr;
    top->walk([&](mlir::Operation *op) {
      if (auto attr = op->getAttrOfType<mlir::StringAttr>("tag"))
        if (attr.getValue() == tag)
          found = op;
    });
    return found;
  }

  /// The value named `name`: a module port, a named declaration's first
  /// result, or the first result of a tagged op.
  mlir::Value value(llvm::StringRef name) {
    mlir::Value found;
    top->walk([&](mlir::Operation *op) {
      if (found)
        return;
      if (auto module = llvm::dyn_cast<FModuleOp>(op)) {
        for (auto [index, port] : llvm::enumerate(module.getPortNames()))
          if (llvm::cast<mlir::StringAttr>(port).getValue() == name)
            found = module.getBodyBlock()->getArgument(index);
        return;
      }
      if (op->getNumResults() == 0)
        return;
      auto tag = op->getAttrOfType<mlir::StringAttr>("tag");
      auto declName = op->getAttrOfType<mlir::StringAttr>("name");
      if (auto namable = llvm::dyn_cast<FNamableOp>(op))
        declName = namable.getNameAttr();
      if ((tag && tag.getValue() == name) ||
          (!tag && declName && declName.getValue() == name))
        found = op->getResult(0);
    });
    EXPECT_TRUE(found) << "no value named " << name.str();
    return found;
  }

  mlir::MLIRContext context;
  mlir::OwningOpRef<mlir::ModuleOp> top;
};

} // namespace orbek::firrtl::test

#endif // ORBEK_UNITTESTS_FIRRTL_PARSEDCIRCUITFIXTURE_H
