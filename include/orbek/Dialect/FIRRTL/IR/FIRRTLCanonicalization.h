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
/// The two values have exactly the same type.
bool haveSameType(mlir::Value lhs, mlir::Value rhs);
/// The value's type is a FIRRTL type with no type alias anywhere inside it.
bool hasNoTypeAlias(mlir::Value value);
/// The two values are of hardware types of the same bit width.
bool haveEqualBitWidths(mlir::Value lhs, mlir::Value rhs);
/// The value is a sint or uint.
bool isIntTyped(mlir::Value value);
/// Both values are sint, or both uint.
bool haveSameIntKind(mlir::Value lhs, mlir::Value rhs);
/// The value is an integer of width 0.
bool hasZeroWidth(mlir::Value value);
/// The value is an integer of known width 0 or 1.
bool hasWidthAtMostOne(mlir::Value value);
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
/// A subindex of `array` can stand for the subaccess `access`: its element
/// type is the access's type, or differs only in const (at any depth),
/// which `fitToRoot` then drops with a cast. A cast is a source, so the
/// latter only holds when nothing writes the access or a part of it.
bool canSubindexReplace(mlir::Value access, mlir::Value array);
/// `hi` of the lower range plus one is `lo` of the upper one.
bool areAdjacent(mlir::IntegerAttr lowHi, mlir::IntegerAttr highLo);

// Values built by rewrites.

/// `value` as a replacement for `root`: const dropped (at any depth) where
/// `root`'s type has none.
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
/// The type of a uint<1> selector standing in for `selector`: const when
/// `selector`'s type is.
mlir::Type getZeroSelectorType(mlir::OpBuilder &builder, mlir::Value selector);
/// The value of a uint<1> zero.
mlir::IntegerAttr getZeroSelectorValue(mlir::OpBuilder &builder);
/// The zero of `root`'s integer type, at `root`'s location.
mlir::Value getZeroOfType(mlir::OpBuilder &builder, mlir::Location loc,
                          mlir::Value root);

// Helpers of the bitwise, reduction and connect rules.

/// The two values are of hardware types that are not equivalent once every
/// const flag is dropped.
bool typesDiffer(mlir::Value lhs, mlir::Value rhs);
/// The value is a `firrtl.constant` with every bit set (zero width counts).
bool isAllOnesConstant(mlir::Value value);
/// Both values are integers whose widths are both uninferred, or both known
/// and equal.
bool haveEqualIntWidths(mlir::Value lhs, mlir::Value rhs);
/// The value is an integer of known width 0 or 1.
bool hasAtMostOneBit(mlir::Value value);
/// The value is a uint / a sint (aliases looked through).
bool isUIntTyped(mlir::Value value);
bool isSIntTyped(mlir::Value value);
/// The value is an integer of known, non-zero width.
bool hasNonZeroWidth(mlir::Value value);
/// A pad of the value fills its new bits with zeros: the value is a uint, or
/// of width 0, which has no sign bit to copy.
bool isZeroExtendedByPad(mlir::Value value);
/// The pad result is wider than its input / at least as wide.
bool padWidens(mlir::Value pad, mlir::Value input);
bool padKeepsBits(mlir::Value pad, mlir::Value input);
/// The value is of a passive hardware type.
bool isPassiveValue(mlir::Value value);

/// width(lhs) - width(rhs) as a 32-bit amount (0 when not positive).
mlir::IntegerAttr getWidthDiffAttr(mlir::OpBuilder &builder, mlir::Value lhs,
                                   mlir::Value rhs);
/// The all-ones value of `root`'s integer type, at `root`'s location.
mlir::Value getOnesOfType(mlir::OpBuilder &builder, mlir::Location loc,
                          mlir::Value root);
/// `value` as the source of a matching connect into `dest`: const dropped
/// when `dest` is not const.
mlir::Value fitToDest(mlir::OpBuilder &builder, mlir::Location loc,
                      mlir::Value dest, mlir::Value value);
/// `value` with its const flag dropped unless `keepConst`; a value that
/// replaces another keeps that one's constness.
mlir::Value dropConstUnless(mlir::OpBuilder &builder, mlir::Location loc,
                            mlir::Value value, bool keepConst);

// The rules of the bitwise, reduction and connect hooks, which add them
// through `addGeneratedRule`.
struct extendAnd;
struct moveConstAnd;
struct AndOfZero;
struct AndOfAllOne;
struct AndOfSelf;
struct AndOfPad;
struct AndOfAsSIntL;
struct AndOfAsSIntR;
struct extendOr;
struct moveConstOr;
struct OrOfZero;
struct OrOfAllOne;
struct OrOfSelf;
struct OrOfPad;
struct OrOrr;
struct extendXor;
struct moveConstXor;
struct XorOfZero;
struct XorOfSelf;
struct XorOfPad;
struct AndRasSInt;
struct AndRasUInt;
struct AndRPadU;
struct AndRPadS;
struct AndRCatAndR_left;
struct AndRCatAndR_right;
struct OrRasSInt;
struct OrRasUInt;
struct OrRPadU;
struct OrRCatOrR_left;
struct OrRCatOrR_right;
struct XorRasSInt;
struct XorRasUInt;
struct XorRPadU;
struct XorRCatXorR_left;
struct XorRCatXorR_right;
struct ConnectExtension;
struct ConnectSameType;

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
/// duplex flow, or it is a hardware port or instance result, which may be
/// read back. A fold or rule that answers with an existing value (an operand,
/// or an operand's operand) needs this of it: expressions and nodes may read
/// a sink (the address of a memory port), but a connect that then read the
/// forwarded value in their place would fail verification.
bool isReadableSource(mlir::Value value);
/// Whether a force can reach the declaration `decl` (a wire, node, register
/// or memory): a `firrtl.force` drives one of its results or a part of one,
/// a read-write probe result of it is used, or a `firrtl.ref.rwprobe` names
/// one of its inner symbols. Such a declaration is pinned: no rule replaces
/// or erases it, since the force would then act on whatever took its place,
/// or on nothing.
bool isForcePinned(mlir::Operation *decl);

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
