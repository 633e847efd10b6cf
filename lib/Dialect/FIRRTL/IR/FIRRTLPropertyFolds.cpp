//===- FIRRTLPropertyFolds.cpp - Folds of the property ops ----------------===//
//
// The folds of the property constants, integer shifts, boolean logic,
// equality and string concatenation, the patterns that merge string
// concatenations, and the fold of the unsafe domain cast. Attributes they
// answer with become `firrtl.integer`, `firrtl.bool` or `firrtl.string`
// through the dialect's materializer.
//
//===----------------------------------------------------------------------===//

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

/// The shared fold of the two shifts. The value keeps the bit width of the
/// left operand's constant: a left shift loses the bits it moves past the
/// top. An amount of that width or more, or a negative one, shifts every bit
/// out.
static OpFoldResult foldIntegerShift(Operation *op,
                                     ArrayRef<Attribute> operands,
                                     bool isLeft) {
  auto rhs = getConstant(operands[1]);
  if (!rhs)
    return {};
  auto lhs = getConstant(operands[0]);
  if (!lhs) {
    if (rhs->isZero())
      return op->getOperand(0);
    return {};
  }
  unsigned width = lhs->getBitWidth();
  bool negative =
      rhs->isSigned() && rhs->getBitWidth() > 0 && rhs->isNegative();
  bool allOut = negative || rhs->uge(width);
  APInt value = *lhs;
  if (isLeft) {
    value = allOut ? APInt::getZero(width) : value.shl(rhs->getZExtValue());
  } else if (allOut) {
    value = lhs->isSigned() && width && lhs->isNegative()
                ? APInt::getAllOnes(width)
                : APInt::getZero(width);
  } else {
    uint64_t amount = rhs->getZExtValue();
    value = lhs->isSigned() ? value.ashr(amount) : value.lshr(amount);
  }
  auto type = IntegerType::get(op->getContext(), width, IntegerType::Signed);
  return IntegerAttr::get(type, value);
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

/// The shared fold of the boolean ops; only `BoolAttr`s count as constants.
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
  switch (kind) {
  case BoolKind::And:
    return c.getValue() ? OpFoldResult(x) : OpFoldResult(c);
  case BoolKind::Or:
    return c.getValue() ? OpFoldResult(c) : OpFoldResult(x);
  case BoolKind::Xor:
    return c.getValue() ? OpFoldResult() : OpFoldResult(x);
  }
  return {};
}

OpFoldResult BoolAndOp::fold(FoldAdaptor adaptor) {
  return foldBool(*this, adaptor.getOperands(), BoolKind::And);
}

OpFoldResult BoolOrOp::fold(FoldAdaptor adaptor) {
  return foldBool(*this, adaptor.getOperands(), BoolKind::Or);
}

OpFoldResult BoolXorOp::fold(FoldAdaptor adaptor) {
  return foldBool(*this, adaptor.getOperands(), BoolKind::Xor);
}

OpFoldResult PropEqOp::fold(FoldAdaptor adaptor) {
  Attribute lhs = adaptor.getLhs(), rhs = adaptor.getRhs();
  if (!lhs || !rhs)
    return {};
  // Attributes are uniqued: the same kind, type and value is the same one.
  return BoolAttr::get(getContext(), lhs == rhs);
}

//===----------------------------------------------------------------------===//
// String concatenation
//===----------------------------------------------------------------------===//

OpFoldResult StringConcatOp::fold(FoldAdaptor adaptor) {
  if (getInputs().size() == 1)
    return getInputs().front();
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
  if (getDomains().empty())
    return getInput();
  return {};
}
