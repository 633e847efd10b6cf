//===- InnerSymbolTestOps.h - A declaration op for unit tests ---*- C++ -*-===//
//
// The declarations that carry inner symbols (wires, nodes, registers) belong
// to ops built elsewhere; the annotation and inner-symbol tests use this
// stand-in: `annotest.decl`, with any number of results, keeping its symbol
// in a discardable `inner_sym` and naming result 0 (if any) as its target.
//
//===----------------------------------------------------------------------===//

#ifndef ORBEK_UNITTESTS_FIRRTL_INNERSYMBOLTESTOPS_H
#define ORBEK_UNITTESTS_FIRRTL_INNERSYMBOLTESTOPS_H

#include "orbek/HW/InnerSymbolTable.h"
#include "mlir/IR/Dialect.h"
#include "mlir/IR/OpDefinition.h"

namespace annotest {

class DeclOp
    : public mlir::Op<DeclOp, mlir::OpTrait::ZeroRegions,
                      mlir::OpTrait::VariadicResults,
                      mlir::OpTrait::ZeroSuccessors,
                      mlir::OpTrait::ZeroOperands,
                      orbek::hw::InnerSymbolOpInterface::Trait> {
public:
  MLIR_DEFINE_EXPLICIT_INTERNAL_INLINE_TYPE_ID(DeclOp)
  using Op::Op;
  static llvm::StringRef getOperationName() { return "annotest.decl"; }
  static llvm::ArrayRef<llvm::StringRef> getAttributeNames() { return {}; }

  std::optional<size_t> getTargetResultIndex() {
    if (getOperation()->getNumResults() == 0)
      return std::nullopt;
    return 0;
  }
};

class AnnoTestDialect : public mlir::Dialect {
public:
  MLIR_DEFINE_EXPLICIT_INTERNAL_INLINE_TYPE_ID(AnnoTestDialect)
  explicit AnnoTestDialect(mlir::MLIRContext *context)
      : mlir::Dialect(getDialectNamespace(), context,
                      mlir::TypeID::get<AnnoTestDialect>()) {
    addOperations<DeclOp>();
  }
  static llvm::StringRef getDialectNamespace() { return "annotest"; }
};

} // namespace annotest

#endif // ORBEK_UNITTESTS_FIRRTL_INNERSYMBOLTESTOPS_H
