//===- FIRRTLCanonicalization.h - Rewrite rule helpers ----------*- C++ -*-===//
//
// The native constraints and value builders that the declarative rules of
// FIRRTLCanonicalization.td call, and the function that adds all of those
// rules to a pattern set.
//
//===----------------------------------------------------------------------===//

#ifndef ORBEK_DIALECT_FIRRTL_FIRRTLCANONICALIZATION_H
#define ORBEK_DIALECT_FIRRTL_FIRRTLCANONICALIZATION_H

#include "mlir/IR/Builders.h"
#include "mlir/IR/BuiltinAttributes.h"
#include "mlir/IR/PatternMatch.h"
#include "mlir/IR/Value.h"

#include <optional>

namespace orbek::firrtl::patterns {

/// Adds every declarative rule of the dialect to `patterns`.
void populateWithGenerated(mlir::RewritePatternSet &patterns);

// Constraints.

/// The value is of a hardware type with no uninferred width inside it.
bool hasKnownWidth(mlir::Value value);
/// The value is the result of a `firrtl.constant`, `firrtl.specialconstant`
/// or `firrtl.aggregateconstant`.
bool isConstantDefined(mlir::Value value);
/// The value is a `firrtl.constant` with every bit clear or a false
/// `firrtl.specialconstant`.
bool isZeroConstant(mlir::Value value);
/// The value is a `firrtl.constant` equal to 1 or a true special constant.
bool isOneConstant(mlir::Value value);
/// The two values have equivalent types (aliases looked through).
bool haveEquivalentTypes(mlir::Value lhs, mlir::Value rhs);
/// The two values are of hardware types of the same bit width.
bool haveEqualBitWidths(mlir::Value lhs, mlir::Value rhs);
/// The value is a sint or uint.
bool isIntTyped(mlir::Value value);
/// Both values are sint, or both uint.
bool haveSameIntKind(mlir::Value lhs, mlir::Value rhs);
/// The value is an integer of width 0.
bool hasZeroWidth(mlir::Value value);
/// The attribute is an integer 0.
bool isZeroAttr(mlir::IntegerAttr attr);
/// Both mux arms are integers of known width that hold bit `hi`.
bool armsHoldBits(mlir::Value high, mlir::Value low, mlir::IntegerAttr hi);
/// A shift by `value` can be written as a 32-bit amount.
bool shiftAmountFits(mlir::IntegerAttr value);
/// sub(pad(a), b) (or sub(a, pad(b))) equals pad(sub(a, b)) to the width
/// of `root`: always for sint; for uint, whose subtraction wraps, only when
/// the pad does not widen the result.
bool isSubOfPadExact(mlir::Value root, mlir::Value lhs, mlir::Value rhs);
/// The constant `index` names an element of the vector `array`.
bool isIndexInRange(mlir::Value index, mlir::Value array);
/// `hi` of the lower range plus one is `lo` of the upper one.
bool areAdjacent(mlir::IntegerAttr lowHi, mlir::IntegerAttr highLo);

// Values built by rewrites.

/// `value` as a replacement for `root`: const dropped when `root` is not
/// const.
mlir::Value fitToRoot(mlir::OpBuilder &builder, mlir::Location loc,
                      mlir::Value root, mlir::Value value);
/// The bit width of `value`'s type as a 32-bit amount.
mlir::IntegerAttr getWidthAttr(mlir::OpBuilder &builder, mlir::Value value);
/// The amount of a static shift of `input` by the constant `value`; an
/// amount too large for 32 bits shifts every bit out, as the width does.
mlir::IntegerAttr getShiftAmount(mlir::OpBuilder &builder, mlir::Value input,
                                 mlir::IntegerAttr value);
/// An index constant as a 32-bit index.
mlir::IntegerAttr getIndexAttr(mlir::OpBuilder &builder,
                               mlir::IntegerAttr value);
/// The sum of two 32-bit attributes.
mlir::IntegerAttr addI32Attrs(mlir::OpBuilder &builder, mlir::IntegerAttr lhs,
                              mlir::IntegerAttr rhs);
/// A non-const uint<1> zero.
mlir::Value getZeroSelector(mlir::OpBuilder &builder, mlir::Location loc);
/// The zero of `root`'s integer type, at `root`'s location.
mlir::Value getZeroOfType(mlir::OpBuilder &builder, mlir::Location loc,
                          mlir::Value root);

// Helpers of the bitwise, reduction and connect rules.

// (none yet)

// Helpers of the declaration rules.

/// The declarative rule of registers that the register hook adds.
struct RegResetWithZeroReset;

/// Rebuilds a forceable declaration without its probe result when nothing
/// uses the probe; fails, changing nothing, otherwise.
mlir::LogicalResult demoteForceableIfUnused(mlir::Operation *op,
                                            mlir::PatternRewriter &rewriter);
/// The same as a function pattern over one declaration class.
template <typename OpTy>
mlir::LogicalResult demoteForceableIfUnused(OpTy op,
                                            mlir::PatternRewriter &rewriter) {
  return demoteForceableIfUnused(op.getOperation(), rewriter);
}

/// Replaces `op` by `newOp` and offers `newOp` the name of `op`.
void replaceOpByOpAndCopyName(mlir::PatternRewriter &rewriter,
                              mlir::Operation *op, mlir::Operation *newOp);
/// Creates an `OpTy` from `args` at `op`'s location, replaces `op` by it and
/// offers it `op`'s name; returns the new op.
template <typename OpTy, typename... Args>
OpTy replaceOpWithNewOpAndCopyName(mlir::PatternRewriter &rewriter,
                                   mlir::Operation *op, Args &&...args) {
  auto newOp =
      OpTy::create(rewriter, op->getLoc(), std::forward<Args>(args)...);
  replaceOpByOpAndCopyName(rewriter, op, newOp.getOperation());
  return newOp;
}

/// Moves the constant op defining `constant` to the start of `block` when
/// it sits in `block` itself, so that it dominates every op there; a
/// constant in an enclosing block already does and stays.
void hoistConstantInBlock(mlir::PatternRewriter &rewriter,
                          mlir::Value constant, mlir::Block *block);

// Helpers of the verification statement and probe rules.

/// For the result of a `firrtl.constant`, whether its value is zero;
/// nothing for a value of any other origin.
std::optional<bool> isZeroIntConstant(mlir::Value value);
/// The value may be read where a connect reads its source: it has source or
/// duplex flow, or it is a port or instance result, which may be read back.
bool isReadableSource(mlir::Value value);

struct AssertXWhenX;
struct AssumeXWhenX;
struct UnclockedAssumeIntrinsicXWhenX;
struct RefResolveOfRefSend;

/// Adds the declarative rule `Rule` to `results`. The rule classes are
/// generated into one source file; this lets op hooks elsewhere add them.
template <typename Rule>
void addGeneratedRule(mlir::RewritePatternSet &results);

} // namespace orbek::firrtl::patterns

#endif // ORBEK_DIALECT_FIRRTL_FIRRTLCANONICALIZATION_H
