//===- FIRRTLIntegerAttrs.h - Integer attributes of FIRRTL types -*- C++ -*-===//
//
// Builtin integer attributes whose integer type follows a FIRRTL integer type
// in signedness; folders and canonicalizers build their constants with them.
//
//===----------------------------------------------------------------------===//

#ifndef ORBEK_DIALECT_FIRRTL_FIRRTLINTEGERATTRS_H
#define ORBEK_DIALECT_FIRRTL_FIRRTLINTEGERATTRS_H

#include "mlir/IR/BuiltinAttributes.h"
#include "llvm/ADT/APInt.h"

namespace orbek::firrtl {

/// An integer attribute holding `value` in an integer type as wide as
/// `value`, signed when `type` (an `sint` or `uint`, possibly behind aliases)
/// is an `sint`, unsigned otherwise.
mlir::IntegerAttr getIntAttr(mlir::Type type, const llvm::APInt &value);

/// Zero, as wide as `type`; an uninferred width gives a one-bit value.
mlir::IntegerAttr getIntZerosAttr(mlir::Type type);

/// All ones, as wide as `type`; an uninferred width gives a one-bit value.
mlir::IntegerAttr getIntOnesAttr(mlir::Type type);

} // namespace orbek::firrtl

#endif // ORBEK_DIALECT_FIRRTL_FIRRTLINTEGERATTRS_H
