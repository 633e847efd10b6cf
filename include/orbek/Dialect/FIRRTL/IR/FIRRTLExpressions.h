//===- FIRRTLExpressions.h - Support of the primitive op classes -*- C++ -*-===//
//
// What the generated classes of the primitive operations need: the type
// rules and their trait, the interfaces the ops implement, the type syntax
// of two-operand ops, result naming, and reading integer properties for the
// inference bridges.
//
//===----------------------------------------------------------------------===//

#ifndef ORBEK_DIALECT_FIRRTL_FIRRTLEXPRESSIONS_H
#define ORBEK_DIALECT_FIRRTL_FIRRTLEXPRESSIONS_H

#include "mlir/Interfaces/InferTypeOpInterface.h"
#include "mlir/Interfaces/SideEffectInterfaces.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLConstraints.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLTypeRules.h"
#include "orbek/Support/BinaryOpTypeSyntax.h"
#include "orbek/Support/ResultNaming.h"

namespace orbek::firrtl {

/// Writes the types of a two-operand op as `orbek::printBinaryOpTypes` does,
/// through the dialect's type printer without asking the type's dialect for
/// it. Declared here, it is the one that the generated printers of the
/// dialect's ops call.
void printBinaryOpTypes(mlir::OpAsmPrinter &printer, mlir::Operation *op,
                        mlir::Type lhs, mlir::Type rhs, mlir::Type result);

} // namespace orbek::firrtl

namespace orbek::firrtl::impl {

/// The value of an integer property, sign-extended to 64 bits (a wider value
/// gives its lowest 64 bits), or none while the property is unset.
template <typename PropertiesT>
std::optional<int64_t> getPropertyValue(mlir::OpaqueProperties properties,
                                        mlir::IntegerAttr PropertiesT::*field) {
  if (!properties)
    return std::nullopt;
  mlir::IntegerAttr attr = properties.as<PropertiesT *>()->*field;
  if (!attr)
    return std::nullopt;
  llvm::APInt value = attr.getValue();
  if (value.getBitWidth() > 64)
    value = value.trunc(64);
  return value.getSExtValue();
}

} // namespace orbek::firrtl::impl

#endif // ORBEK_DIALECT_FIRRTL_FIRRTLEXPRESSIONS_H
