//===- FIRRTLFolding.h - Constant folding and name carrying -----*- C++ -*-===//
//
// The arithmetic core shared by the folds of the two-operand integer ops, and
// the helpers through which rewrites carry a `name` onto their replacement.
//
//===----------------------------------------------------------------------===//

#ifndef ORBEK_DIALECT_FIRRTL_FIRRTLFOLDING_H
#define ORBEK_DIALECT_FIRRTL_FIRRTLFOLDING_H

#include "mlir/IR/OpDefinition.h"
#include "mlir/IR/PatternMatch.h"
#include "llvm/ADT/APSInt.h"
#include "llvm/ADT/STLFunctionalExtras.h"

#include <optional>

namespace orbek::firrtl {

/// How a two-operand fold picks the width its calculation works at.
enum class BinOpKind {
  /// At the result width; the calculation's value is the result.
  Normal,
  /// At the wider operand width, at least 1; the value is one bit.
  Compare,
  /// At the widest of operands and result; the value is cut to the result.
  DivideOrShift,
};

/// Folds `op` (two operands, one integer result) when both operands are
/// known: constants, or values of zero width. Nothing when the result width
/// is uninferred or an operand is unknown.
mlir::OpFoldResult constFoldFIRRTLBinaryOp(
    mlir::Operation *op, llvm::ArrayRef<mlir::Attribute> operands,
    BinOpKind opKind,
    llvm::function_ref<llvm::APInt(const llvm::APSInt &, const llvm::APSInt &)>
        calculate);

/// The value of `operand` (whose fold attribute is `attr`) at `destWidth`
/// bits, extended by its own signedness; a zero-width operand is a known 0.
std::optional<llvm::APSInt> getExtendedConstant(mlir::Value operand,
                                                mlir::Attribute attr,
                                                int32_t destWidth);

/// The attribute as a constant integer with signedness: an `IntegerAttr`
/// with its own, a `BoolAttr` as a one-bit unsigned value.
std::optional<llvm::APSInt> getConstant(mlir::Attribute attr);

/// Whether `attr` is a constant with every bit clear (zero width counts).
bool isConstantZero(mlir::Attribute attr);
/// Whether `value`, read with its sign, is 1: a one-bit signed value whose
/// bit is set is -1, and zero width is not 1.
bool isOneValue(const llvm::APSInt &value);
/// Whether `attr` is a constant whose value, read with its sign, is 1.
bool isConstantOne(mlir::Attribute attr);

/// -2^(w-1) and 2^(w-1)-1 at `width` bits; a one-bit zero for width 0.
llvm::APInt getMinSignedValue(unsigned width);
llvm::APInt getMaxSignedValue(unsigned width);

/// The i32 attribute of `value`, as the amounts of bits, pad and the shifts
/// hold it; small values come from the firrtl dialect's cache, which is
/// cheaper than the uniquer (used when the dialect is not loaded).
mlir::IntegerAttr getI32Attr(mlir::MLIRContext *context, int32_t value);
/// The same through `dialect`, the firrtl dialect (an op's or a type's),
/// which spares the lookup of the dialect by name.
mlir::IntegerAttr getI32Attr(mlir::Dialect &dialect, int32_t value);

/// Runs `canonicalize` over the constant operands of `op` (the values of
/// their `firrtl.constant`/`firrtl.specialconstant` ops) and replaces `op` by
/// its answer, padded and cast to the result type and carrying the name.
mlir::LogicalResult canonicalizePrimOp(
    mlir::Operation *op, mlir::PatternRewriter &rewriter,
    llvm::function_ref<mlir::OpFoldResult(llvm::ArrayRef<mlir::Attribute>)>
        canonicalize);

/// The `name` of `op` as a string attribute: the inherent one when the op
/// declares it, else the discardable one; null when absent or not a string.
mlir::StringAttr getNameAttr(mlir::Operation *op);

/// Whether `op` may receive a carried name: no regions, and pure or a
/// node or wire.
bool canTakeName(mlir::Operation *op);

/// Offers `name` to `op`, which keeps the better of its own and `name`; the
/// change goes through the rewriter.
void updateName(mlir::PatternRewriter &rewriter, mlir::Operation *op,
                mlir::StringAttr name);

/// Copies the name of `old`'s op onto the op defining `passthrough`, as a
/// declarative rewrite does with its result; returns `passthrough`.
mlir::Value moveNameHint(mlir::OpResult old, mlir::Value passthrough);

/// Replaces `op` by `newValue`, offering `op`'s name to its defining op.
void replaceOpAndCopyName(mlir::PatternRewriter &rewriter, mlir::Operation *op,
                          mlir::Value newValue);

/// Whether `op` is a namable op whose name may be dropped.
bool hasDroppableName(mlir::Operation *op);

} // namespace orbek::firrtl

#endif // ORBEK_DIALECT_FIRRTL_FIRRTLFOLDING_H
