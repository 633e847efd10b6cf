//===- FIRRTLIntegerAttrs.h - Integer attributes of FIRRTL types -*- C++ -*-===//
//
// Builtin integer attributes whose integer type follows a FIRRTL integer type
// in signedness; folders and canonicalizers build their constants with them.
//
//===----------------------------------------------------------------------===//

#ifndef ORBEK_DIALECT_FIRRTL_FIRRTLINTEGERATTRS_H
#define ORBEK_DIALECT_FIRRTL_FIRRTLINTEGERATTRS_H

#include "mlir/IR/BuiltinAttributes.h"
#include "mlir/IR/BuiltinTypes.h"
#include "llvm/ADT/APInt.h"

namespace orbek::firrtl {

/// The widest value an integer attribute holds: the width of a builtin
/// integer type is limited to this many bits. FIRRTL widths reach 2^31 - 1,
/// so a constant of a wider type cannot be represented.
constexpr unsigned kMaxIntAttrWidth = mlir::IntegerType::kMaxWidth;

/// Whether an integer attribute can hold a value of `width` bits.
inline bool fitsIntAttr(int64_t width) {
  return width >= 0 && width <= int64_t(kMaxIntAttrWidth);
}

/// An integer attribute holding `value` in an integer type as wide as
/// `value`, signed when `type` (an `sint` or `uint`, possibly behind aliases)
/// is an `sint`, unsigned otherwise; null when `value` is wider than
/// `kMaxIntAttrWidth`.
mlir::IntegerAttr getIntAttr(mlir::Type type, const llvm::APInt &value);

/// Zero, as wide as `type`; an uninferred width gives a one-bit value. Null
/// when `type` is wider than `kMaxIntAttrWidth`.
mlir::IntegerAttr getIntZerosAttr(mlir::Type type);

/// All ones, as wide as `type`; an uninferred width gives a one-bit value.
/// Null when `type` is wider than `kMaxIntAttrWidth`.
mlir::IntegerAttr getIntOnesAttr(mlir::Type type);

/// The width the asm parser's integer reader gives the decimal spelling of
/// `value` (printed as a signed number when `isSigned`): four bits a digit
/// (64 for zero), one more when the top bit of the magnitude is set. A custom
/// form that prints a bare number reads back a value of another width
/// differently, so such a value needs the generic form.
unsigned getParsedIntegerWidth(const llvm::APInt &value, bool isSigned);

} // namespace orbek::firrtl

#endif // ORBEK_DIALECT_FIRRTL_FIRRTLINTEGERATTRS_H
