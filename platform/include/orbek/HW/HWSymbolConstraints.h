//===- HWSymbolConstraints.h - Symbol constraints ---------------*- C++ -*-===//
//
// The trait behind `UntypedSymbol` of HWSymbolConstraints.td: a symbol's
// visibility must be a string without a type.
//
//===----------------------------------------------------------------------===//

#ifndef ORBEK_HW_HWSYMBOLCONSTRAINTS_H
#define ORBEK_HW_HWSYMBOLCONSTRAINTS_H

#include "mlir/IR/OpDefinition.h"

namespace orbek::hw {

/// Fails, with an error on `op`, when its `sym_visibility` (an inherent
/// attribute or one of its attribute dictionary) is a string that carries a
/// type. Other faults of the visibility are left to MLIR's symbol checks.
mlir::LogicalResult verifyUntypedSymbolVisibility(mlir::Operation *op);

template <typename ConcreteType>
class UntypedSymbolVisibility
    : public mlir::OpTrait::TraitBase<ConcreteType, UntypedSymbolVisibility> {
public:
  static mlir::LogicalResult verifyTrait(mlir::Operation *op) {
    return verifyUntypedSymbolVisibility(op);
  }
};

} // namespace orbek::hw

#endif // ORBEK_HW_HWSYMBOLCONSTRAINTS_H
