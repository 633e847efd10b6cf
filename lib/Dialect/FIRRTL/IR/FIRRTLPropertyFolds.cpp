//===- FIRRTLPropertyFolds.cpp - Folds of the property ops ----------------===//
//
// The folds of the property constants, integer shifts, boolean logic,
// equality and string concatenation, the patterns that merge string
// concatenations, and the fold of the unsafe domain cast. Attributes they
// answer with become `firrtl.integer`, `firrtl.bool` or `firrtl.string`
// through the dialect's materializer.
//
//===----------------------------------------------------------------------===//

#include "orbek/Dialect/FIRRTL/IR/FIRRTLCanonicalization.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLFolding.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLOps.h"

#include "llvm/ADT/SmallString.h"

using namespace mlir;
using namespace orbek::firrtl;
using llvm::APInt;
using llvm::APSInt;

//===----------------------------------------------------------------------===//
// Constants
//===----------------------------------------------------------------------===//

OpFoldResult BoolConstantOp::fold(FoldAdaptor) { return getValueAttr(); }
OpFoldResult FIntegerConstantOp::fold(FoldAdaptor) { return getValueAttr(); }
OpFoldResult DoubleConstantOp::fold(FoldAdaptor) { return getValueAttr(); }
OpFoldResult StringConstantOp::fold(FoldAdaptor) { return getValueAttr(); }

//===----------------------------------------------------------------------===//
// Integer arithmetic
//===----------------------------------------------------------------------===//

// Sums and products are left alone: their folds answer nothing.
OpFoldResult IntegerAddOp::fold(FoldAdaptor) { return {}; }
OpFoldResult IntegerMulOp::fold(FoldAdaptor) { return {}; }

/// The value of a property-integer constant as a signed number, one bit
/// wider when it is read as unsigned so that its top bit stays a digit.
static APInt getSignedValue(const APSInt &value) {
  if (value.isSigned())
    return value;
  return value.zext(value.getBitWidth() + 1);
}

/// The attribute of a property integer holding `value`. Property integers
/// have arbitrary precision: the attribute keeps the width `width` of the
/// operand it came from when the value fits in it, and otherwise gets the
/// fewest bits that hold the value.
static IntegerAttr getPropertyInteger(MLIRContext *context, APInt value,
                                      unsigned width) {
  bool fits = value.isZero() || value.getSignificantBits() <= width;
  unsigned newWidth = fits ? width : value.getSignificantBits();
  auto type = IntegerType::get(context, newWidth, IntegerType::Signed);
  return IntegerAttr::get(type, value.sextOrTrunc(newWidth));
}

/// The shared fold of the two shifts, exact at any size. A negative amount
/// counts as larger than any value: a right shift then leaves the sign, a
/// left shift of anything but zero has no value that could be held and does
/// not fold; neither does a left shift past the widest integer type. A
/// shift by zero stands for its operand only where that can be read (not an
/// output port).
static OpFoldResult foldIntegerShift(Operation *op,
                                     ArrayRef<Attribute> operands,
                                     bool isLeft) {
  auto rhs = getConstant(operands[1]);
  if (!rhs)
    return {};
  auto lhs = getConstant(operands[0]);
  if (!lhs) {
    if (rhs->isZero() && patterns::isReadableSource(op->getOperand(0)))
      return op->getOperand(0);
    return {};
  }
  MLIRContext *context = op->getContext();
  unsigned width = lhs->getBitWidth();
  APInt value = getSignedValue(*lhs);
  if (value.isZero())
    return getPropertyInteger(context, value, width);

  bool negative = rhs->isSigned() && rhs->isNegative();
  std::optional<uint64_t> amount;
  if (!negative && rhs->getActiveBits() <= 64)
    amount = rhs->getZExtValue();

  if (isLeft) {
    unsigned significant = value.getSignificantBits();
    if (!amount || *amount > IntegerType::kMaxWidth - significant)
      return {};
    unsigned shifted = significant + static_cast<unsigned>(*amount);
    value = value.sextOrTrunc(shifted).shl(static_cast<unsigned>(*amount));
  } else if (!amount || *amount >= value.getBitWidth()) {
    value = value.isNegative() ? APInt::getAllOnes(value.getBitWidth())
                               : APInt::getZero(value.getBitWidth());
  } else {
    value = value.ashr(static_cast<unsigned>(*amount));
  }
  return getPropertyInteger(context, value, width);
}

OpFoldResult IntegerShlOp::fold(FoldAdaptor adaptor) {
  return foldIntegerShift(*this, adaptor.getOperands(), /*isLeft=*/true);
}

OpFoldResult IntegerShrOp::fold(FoldAdaptor adaptor) {
  return foldIntegerShift(*this, adaptor.getOperands(), /*isLeft=*/false);
}

//===----------------------------------------------------------------------===//
// Boolean logic and equality
//===----------------------------------------------------------------------===//

namespace {
enum class BoolKind { And, Or, Xor };
} // namespace

/// `result`, unless it is false and `op`'s value is the condition of a
/// property assertion: a false constant there makes the assertion fail
/// verification ("statically false"), so the assertion keeps the condition
/// as written and fails where it is evaluated.
static OpFoldResult unlessFailingAssertion(Operation *op, OpFoldResult result) {
  bool isFalse = false;
  if (auto attr = dyn_cast_if_present<Attribute>(result)) {
    auto value = dyn_cast<BoolAttr>(attr);
    isFalse = value && !value.getValue();
  } else if (auto value = dyn_cast_if_present<Value>(result)) {
    auto constant = value.getDefiningOp<BoolConstantOp>();
    isFalse = constant && !constant.getValue();
  }
  if (isFalse && llvm::any_of(op->getResult(0).getUsers(), [](Operation *user) {
        return isa<PropertyAssertOp>(user);
      }))
    return {};
  return result;
}

/// The shared fold of the boolean ops; only `BoolAttr`s count as constants.
/// The other operand stands for the result only where it can be read (not
/// an output port).
static OpFoldResult foldBool(Operation *op, ArrayRef<Attribute> operands,
                             BoolKind kind) {
  auto lhs = dyn_cast_or_null<BoolAttr>(operands[0]);
  auto rhs = dyn_cast_or_null<BoolAttr>(operands[1]);
  MLIRContext *context = op->getContext();
  if (lhs && rhs) {
    bool a = lhs.getValue(), b = rhs.getValue();
    bool value = kind == BoolKind::And ? a && b
                 : kind == BoolKind::Or ? a || b
                                        : a != b;
    return BoolAttr::get(context, value);
  }
  BoolAttr c = lhs ? lhs : rhs;
  if (!c)
    return {};
  Value x = op->getOperand(lhs ? 1 : 0);
  OpFoldResult forwarded =
      patterns::isReadableSource(x) ? OpFoldResult(x) : OpFoldResult();
  switch (kind) {
  case BoolKind::And:
    return c.getValue() ? forwarded : OpFoldResult(c);
  case BoolKind::Or:
    return c.getValue() ? OpFoldResult(c) : forwarded;
  case BoolKind::Xor:
    return c.getValue() ? OpFoldResult() : forwarded;
  }
  return {};
}

OpFoldResult BoolAndOp::fold(FoldAdaptor adaptor) {
  return unlessFailingAssertion(
      *this, foldBool(*this, adaptor.getOperands(), BoolKind::And));
}

OpFoldResult BoolOrOp::fold(FoldAdaptor adaptor) {
  return unlessFailingAssertion(
      *this, foldBool(*this, adaptor.getOperands(), BoolKind::Or));
}

OpFoldResult BoolXorOp::fold(FoldAdaptor adaptor) {
  return unlessFailingAssertion(
      *this, foldBool(*this, adaptor.getOperands(), BoolKind::Xor));
}

OpFoldResult PropEqOp::fold(FoldAdaptor adaptor) {
  Attribute lhs = adaptor.getLhs(), rhs = adaptor.getRhs();
  if (!lhs || !rhs)
    return {};
  // Strings compare by text and booleans by truth; integers by value, since
  // one number may be held at several widths.
  std::optional<bool> equal;
  auto lhsString = dyn_cast<StringAttr>(lhs);
  auto rhsString = dyn_cast<StringAttr>(rhs);
  auto lhsBool = dyn_cast<BoolAttr>(lhs), rhsBool = dyn_cast<BoolAttr>(rhs);
  std::optional<APSInt> lhsInt = getConstant(lhs), rhsInt = getConstant(rhs);
  if (lhsString && rhsString)
    equal = lhsString.getValue() == rhsString.getValue();
  else if (lhsBool && rhsBool)
    equal = lhsBool.getValue() == rhsBool.getValue();
  else if (!lhsBool && !rhsBool && lhsInt && rhsInt)
    equal = APSInt::isSameValue(*lhsInt, *rhsInt);
  if (!equal)
    return {};
  return unlessFailingAssertion(*this, BoolAttr::get(getContext(), *equal));
}

//===----------------------------------------------------------------------===//
// String concatenation
//===----------------------------------------------------------------------===//

OpFoldResult StringConcatOp::fold(FoldAdaptor adaptor) {
  // A lone input stands for the concatenation, unless it is an output port
  // that a property assignment could not read.
  if (getInputs().size() == 1)
    return patterns::isReadableSource(getInputs().front())
               ? OpFoldResult(getInputs().front())
               : OpFoldResult();
  SmallString<64> text;
  for (Attribute attr : adaptor.getInputs()) {
    auto string = dyn_cast_or_null<StringAttr>(attr);
    if (!string)
      return {};
    text += string.getValue();
  }
  return StringAttr::get(getContext(), text);
}

namespace {
/// Splices the inputs of a single-use inner concatenation into its user.
struct FlattenStringConcat : public OpRewritePattern<StringConcatOp> {
  using OpRewritePattern::OpRewritePattern;

  LogicalResult matchAndRewrite(StringConcatOp op,
                                PatternRewriter &rewriter) const override {
    auto spliced = [](Value input) -> StringConcatOp {
      auto inner = input.getDefiningOp<StringConcatOp>();
      return inner && inner->hasOneUse() ? inner : StringConcatOp();
    };
    if (llvm::none_of(op.getInputs(), spliced))
      return failure();
    SmallVector<Value> inputs;
    for (Value input : op.getInputs()) {
      if (StringConcatOp inner = spliced(input))
        llvm::append_range(inputs, inner.getInputs());
      else
        inputs.push_back(input);
    }
    rewriter.modifyOpInPlace(op,
                             [&] { op.getInputsMutable().assign(inputs); });
    return success();
  }
};

/// Joins runs of adjacent string constants and drops empty ones.
struct MergeAdjacentStringConstants : public OpRewritePattern<StringConcatOp> {
  using OpRewritePattern::OpRewritePattern;

  LogicalResult matchAndRewrite(StringConcatOp op,
                                PatternRewriter &rewriter) const override {
    SmallVector<Value> inputs;
    SmallVector<StringConstantOp> pending;
    SmallString<64> text;
    bool changed = false;
    auto flush = [&] {
      if (pending.size() == 1) {
        inputs.push_back(pending.front());
      } else if (pending.size() > 1) {
        inputs.push_back(rewriter.createOrFold<StringConstantOp>(
            op.getLoc(), rewriter.getStringAttr(text)));
        changed = true;
      }
      pending.clear();
      text.clear();
    };
    for (Value input : op.getInputs()) {
      auto cst = input.getDefiningOp<StringConstantOp>();
      if (!cst) {
        flush();
        inputs.push_back(input);
        continue;
      }
      if (cst.getValue().empty()) {
        changed = true;
        continue;
      }
      text += cst.getValue();
      pending.push_back(cst);
    }
    flush();
    if (!changed)
      return failure();
    if (inputs.empty()) {
      rewriter.replaceOpWithNewOp<StringConstantOp>(op,
                                                    rewriter.getStringAttr(""));
      return success();
    }
    rewriter.modifyOpInPlace(op,
                             [&] { op.getInputsMutable().assign(inputs); });
    return success();
  }
};
} // namespace

void StringConcatOp::getCanonicalizationPatterns(RewritePatternSet &results,
                                                 MLIRContext *context) {
  results.add<FlattenStringConcat, MergeAdjacentStringConstants>(context);
}

//===----------------------------------------------------------------------===//
// Domain casts
//===----------------------------------------------------------------------===//

OpFoldResult UnsafeDomainCastOp::fold(FoldAdaptor) {
  if (getDomains().empty() && getInput().getType() == getType() &&
      patterns::isReadableSource(getInput()))
    return getInput();
  return {};
}
