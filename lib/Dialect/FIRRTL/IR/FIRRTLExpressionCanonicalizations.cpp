//===- FIRRTLExpressionCanonicalizations.cpp - Canonicalization patterns -===//
//
// The op hooks that add canonicalization patterns, the hand-written patterns
// of concatenations, bit extraction and muxes, and the `canonicalize` methods
// of ops whose rewrite is one function. The declarative rules are generated
// from FIRRTLCanonicalization.td.
//
//===----------------------------------------------------------------------===//

#include "orbek/Dialect/FIRRTL/IR/FIRRTLCanonicalization.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLFlow.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLFolding.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLIntegerAttrs.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLOps.h"

using namespace mlir;
using namespace orbek::firrtl;
using llvm::APInt;
using llvm::APSInt;

namespace orbek::firrtl::patterns {
#include "orbek/Dialect/FIRRTL/IR/FIRRTLCanonicalization.cpp.inc"
} // namespace orbek::firrtl::patterns

using namespace orbek::firrtl::patterns;

template <typename Rule>
void patterns::addGeneratedRule(RewritePatternSet &results) {
  results.add<Rule>(results.getContext());
}

// The rules that hooks in other sources add.
template void patterns::addGeneratedRule<AssertXWhenX>(RewritePatternSet &);
template void patterns::addGeneratedRule<AssumeXWhenX>(RewritePatternSet &);
template void
patterns::addGeneratedRule<UnclockedAssumeIntrinsicXWhenX>(RewritePatternSet &);
template void
patterns::addGeneratedRule<RefResolveOfRefSend>(RewritePatternSet &);
template void
patterns::addGeneratedRule<RegResetWithZeroReset>(RewritePatternSet &);

// The rules of the bitwise, reduction and connect hooks.
#define ADD_GENERATED_RULE(Rule)                                               \
  template void patterns::addGeneratedRule<Rule>(RewritePatternSet &);
ADD_GENERATED_RULE(extendAnd)
ADD_GENERATED_RULE(moveConstAnd)
ADD_GENERATED_RULE(AndOfZero)
ADD_GENERATED_RULE(AndOfAllOne)
ADD_GENERATED_RULE(AndOfSelf)
ADD_GENERATED_RULE(AndOfPad)
ADD_GENERATED_RULE(AndOfAsSIntL)
ADD_GENERATED_RULE(AndOfAsSIntR)
ADD_GENERATED_RULE(extendOr)
ADD_GENERATED_RULE(moveConstOr)
ADD_GENERATED_RULE(OrOfZero)
ADD_GENERATED_RULE(OrOfAllOne)
ADD_GENERATED_RULE(OrOfSelf)
ADD_GENERATED_RULE(OrOfPad)
ADD_GENERATED_RULE(OrOrr)
ADD_GENERATED_RULE(extendXor)
ADD_GENERATED_RULE(moveConstXor)
ADD_GENERATED_RULE(XorOfZero)
ADD_GENERATED_RULE(XorOfSelf)
ADD_GENERATED_RULE(XorOfPad)
ADD_GENERATED_RULE(AndRasSInt)
ADD_GENERATED_RULE(AndRasUInt)
ADD_GENERATED_RULE(AndRPadU)
ADD_GENERATED_RULE(AndRPadS)
ADD_GENERATED_RULE(AndRCatAndR_left)
ADD_GENERATED_RULE(AndRCatAndR_right)
ADD_GENERATED_RULE(OrRasSInt)
ADD_GENERATED_RULE(OrRasUInt)
ADD_GENERATED_RULE(OrRPadU)
ADD_GENERATED_RULE(OrRCatOrR_left)
ADD_GENERATED_RULE(OrRCatOrR_right)
ADD_GENERATED_RULE(XorRasSInt)
ADD_GENERATED_RULE(XorRasUInt)
ADD_GENERATED_RULE(XorRPadU)
ADD_GENERATED_RULE(XorRCatXorR_left)
ADD_GENERATED_RULE(XorRCatXorR_right)
ADD_GENERATED_RULE(ConnectExtension)
ADD_GENERATED_RULE(ConnectSameType)
#undef ADD_GENERATED_RULE

static int32_t bitWidth(Type type) {
  if (auto base = dyn_cast<FIRRTLBaseType>(type))
    return base.getBitWidthOrSentinel();
  return -1;
}

//===----------------------------------------------------------------------===//
// Arithmetic, shifts and comparisons
//===----------------------------------------------------------------------===//

void AddPrimOp::getCanonicalizationPatterns(RewritePatternSet &results,
                                            MLIRContext *context) {
  results.add<moveConstAdd, AddOfZero, AddOfSelf, AddOfPad>(context);
}

void SubPrimOp::getCanonicalizationPatterns(RewritePatternSet &results,
                                            MLIRContext *context) {
  results.add<SubOfZero, SubFromZeroSigned, SubFromZeroUnsigned, SubOfSelf,
              SubOfPadL, SubOfPadR>(context);
}

void DShlPrimOp::getCanonicalizationPatterns(RewritePatternSet &results,
                                             MLIRContext *context) {
  results.add<DShlOfConstant>(context);
}

void DShrPrimOp::getCanonicalizationPatterns(RewritePatternSet &results,
                                             MLIRContext *context) {
  results.add<DShrOfConstant>(context);
}

void LEQPrimOp::getCanonicalizationPatterns(RewritePatternSet &results,
                                            MLIRContext *context) {
  results.add<LEQWithConstLHS>(context);
}

void LTPrimOp::getCanonicalizationPatterns(RewritePatternSet &results,
                                           MLIRContext *context) {
  results.add<LTWithConstLHS>(context);
}

void GEQPrimOp::getCanonicalizationPatterns(RewritePatternSet &results,
                                            MLIRContext *context) {
  results.add<GEQWithConstLHS>(context);
}

void GTPrimOp::getCanonicalizationPatterns(RewritePatternSet &results,
                                           MLIRContext *context) {
  results.add<GTWithConstLHS>(context);
}

/// The rewrite of eq and neq against a constant right operand into a
/// reduction of the left one.
static LogicalResult canonicalizeEquality(Operation *op,
                                          PatternRewriter &rewriter,
                                          bool isEqual) {
  return canonicalizePrimOp(
      op, rewriter, [&](ArrayRef<Attribute> operands) -> OpFoldResult {
        auto c = getConstant(operands[1]);
        if (!c)
          return {};
        Value x = op->getOperand(0), rhs = op->getOperand(1);
        Type type = op->getResult(0).getType();
        int32_t width = bitWidth(x.getType());
        bool allTypesEqual = x.getType() == type && rhs.getType() == type;
        bool operandTypesEqual = x.getType() == rhs.getType();
        Location loc = op->getLoc();
        bool zero = c->isZero(), ones = c->isAllOnes();
        if (isEqual) {
          if (zero && allTypesEqual)
            return NotPrimOp::create(rewriter, loc, x).getResult();
          if (zero && width >= 2)
            return NotPrimOp::create(rewriter, loc,
                                     OrRPrimOp::create(rewriter, loc, x))
                .getResult();
          if (ones && width >= 2 && operandTypesEqual)
            return AndRPrimOp::create(rewriter, loc, x).getResult();
          return {};
        }
        if (ones && allTypesEqual)
          return NotPrimOp::create(rewriter, loc, x).getResult();
        if (zero && width >= 2)
          return OrRPrimOp::create(rewriter, loc, x).getResult();
        if (ones && width >= 2 && operandTypesEqual)
          return NotPrimOp::create(rewriter, loc,
                                   AndRPrimOp::create(rewriter, loc, x))
              .getResult();
        return {};
      });
}

LogicalResult EQPrimOp::canonicalize(EQPrimOp op, PatternRewriter &rewriter) {
  return canonicalizeEquality(op, rewriter, /*isEqual=*/true);
}

LogicalResult NEQPrimOp::canonicalize(NEQPrimOp op,
                                      PatternRewriter &rewriter) {
  return canonicalizeEquality(op, rewriter, /*isEqual=*/false);
}

//===----------------------------------------------------------------------===//
// Complements and casts
//===----------------------------------------------------------------------===//

namespace {
/// A declarative rule with a shortcut for its most common case in front:
/// `Shortcut::apply` leaves exactly the IR that the rule and the folds of
/// the ops it builds would leave, in one rewrite, or fails and lets the rule
/// run. The pattern keeps the rule's name, benefit and generated ops.
template <typename Rule, typename Shortcut>
struct RuleWithShortcut : public Rule {
  RuleWithShortcut(MLIRContext *context) : Rule(context) {
    this->setDebugName(llvm::getTypeName<Rule>());
  }

  LogicalResult matchAndRewrite(Operation *op,
                                PatternRewriter &rewriter) const override {
    if (succeeded(Shortcut::apply(op, rewriter)))
      return success();
    return Rule::matchAndRewrite(op, rewriter);
  }
};

/// Whether `value` may replace `root` as it is: the fold of a cast or a
/// bits op that keeps all of `value` answers `value` in just this case. The
/// rules leave a root with an alias result alone, and so does the shortcut.
static bool standsInFor(Value value, Value root) {
  return value.getType() == root.getType() && hasNoTypeAlias(root) &&
         isReadableSource(value);
}

/// not(not(x)) with x of the root's type is x, as the asUInt of x that
/// `NotNot` builds folds to.
struct NotNotOfSameType {
  static LogicalResult apply(Operation *op, PatternRewriter &rewriter) {
    auto inner = op->getOperand(0).getDefiningOp<NotPrimOp>();
    if (!inner || !standsInFor(inner.getInput(), op->getResult(0)))
      return failure();
    rewriter.replaceOp(op, inner.getInput());
    return success();
  }
};

/// bits(pad(x), w - 1, 0) with x of the root's type is x, as the asUInt of
/// x that `BitsOfPad` builds folds to.
struct BitsOfPadOfSameType {
  static LogicalResult apply(Operation *op, PatternRewriter &rewriter) {
    auto bits = cast<BitsPrimOp>(op);
    auto pad = bits.getInput().getDefiningOp<PadPrimOp>();
    if (!pad || bits.getLo() != 0 ||
        !standsInFor(pad.getInput(), bits.getResult()))
      return failure();
    rewriter.replaceOp(op, pad.getInput());
    return success();
  }
};

/// bits(bits(x, ih, il), oh, ol) becomes bits(x, il + oh, il + ol) in place,
/// at the fused location of both, when the op `BitsOfBits` builds would
/// have the root's type and no attribute the root lacks: only a non-empty
/// name, which the rule moves, may be on the root.
struct BitsOfBitsInPlace {
  static LogicalResult apply(Operation *op, PatternRewriter &rewriter) {
    auto bits = cast<BitsPrimOp>(op);
    auto inner = bits.getInput().getDefiningOp<BitsPrimOp>();
    if (!inner || !hasNoTypeAlias(bits.getResult()))
      return failure();
    DictionaryAttr attrs = op->getDiscardableAttrDictionary();
    if (!attrs.empty()) {
      auto name = dyn_cast_or_null<StringAttr>(attrs.get("name"));
      if (attrs.size() != 1 || !name || name.getValue().empty())
        return failure();
    }
    int64_t base = inner.getLoAttr().getValue().getSExtValue();
    int64_t hi = base + bits.getHiAttr().getValue().getSExtValue();
    int64_t lo = base + bits.getLoAttr().getValue().getSExtValue();
    Value x = inner.getInput();
    if (BitsPrimOp::inferReturnType(x.getType(), hi, lo, std::nullopt) !=
        bits.getType())
      return failure();
    Dialect &dialect = *op->getDialect();
    Location loc = rewriter.getFusedLoc({op->getLoc(), inner.getLoc()});
    rewriter.modifyOpInPlace(op, [&] {
      op->setLoc(loc);
      bits.getInputMutable().assign(x);
      bits.setHiAttr(getI32Attr(dialect, int32_t(hi)));
      bits.setLoAttr(getI32Attr(dialect, int32_t(lo)));
    });
    return success();
  }
};
} // namespace

void NotPrimOp::getCanonicalizationPatterns(RewritePatternSet &results,
                                            MLIRContext *context) {
  results.add<RuleWithShortcut<NotNot, NotNotOfSameType>, NotEq, NotNeq,
              NotLeq, NotLt, NotGeq, NotGt>(context);
}

void AsSIntPrimOp::getCanonicalizationPatterns(RewritePatternSet &results,
                                               MLIRContext *context) {
  results.add<StoUtoS>(context);
}

void AsUIntPrimOp::getCanonicalizationPatterns(RewritePatternSet &results,
                                               MLIRContext *context) {
  results.add<UtoStoU>(context);
}

void CvtPrimOp::getCanonicalizationPatterns(RewritePatternSet &results,
                                            MLIRContext *context) {
  results.add<CVTSigned, CVTUnSigned>(context);
}

//===----------------------------------------------------------------------===//
// Bit extraction and static shifts
//===----------------------------------------------------------------------===//

/// Replaces `op` by bits `hi` down to `lo` of `value`, cast to the sign of
/// `op`'s result. The new ops infer their types, which name no alias, so the
/// callers leave an op with an alias result alone.
static void replaceWithBits(Operation *op, Value value, unsigned hi,
                            unsigned lo, PatternRewriter &rewriter) {
  Type type = op->getResult(0).getType();
  Location loc = op->getLoc();
  // A value as wide as the result keeps all its bits and needs at most a
  // cast. It stands in itself only with exactly the result's type (not
  // through an alias) and where a connect may read it; one of exactly that
  // type that may not be read goes through a bits op.
  if (getIntWidthOrSentinel(value.getType()) !=
          getIntWidthOrSentinel(type) ||
      (value.getType() == type && !isReadableSource(value)))
    value = BitsPrimOp::create(rewriter, loc, value, hi, lo);
  if (value.getType() != type) {
    if (type_isa<SIntType>(type))
      value = rewriter.createOrFold<AsSIntPrimOp>(
          loc, type_cast<SIntType>(type), value);
    else
      value = rewriter.createOrFold<AsUIntPrimOp>(
          loc, type_cast<UIntType>(type), value);
  }
  rewriter.replaceOp(op, value);
}

LogicalResult ShrPrimOp::canonicalize(ShrPrimOp op,
                                      PatternRewriter &rewriter) {
  int32_t width = getIntWidthOrSentinel(op.getInput().getType());
  if (width <= 0 || !hasNoTypeAlias(op.getResult()))
    return failure();
  uint32_t amount = op.getAmount();
  if (amount >= uint32_t(width)) {
    if (type_isa<UIntType>(op.getInput().getType()))
      return failure();
    amount = width - 1;
  }
  replaceWithBits(op, op.getInput(), width - 1, amount, rewriter);
  return success();
}

LogicalResult HeadPrimOp::canonicalize(HeadPrimOp op,
                                       PatternRewriter &rewriter) {
  int32_t width = getIntWidthOrSentinel(op.getInput().getType());
  uint32_t amount = op.getAmount();
  if (width <= 0 || amount == 0 || amount > uint32_t(width) ||
      !hasNoTypeAlias(op.getResult()))
    return failure();
  replaceWithBits(op, op.getInput(), width - 1, width - amount, rewriter);
  return success();
}

LogicalResult TailPrimOp::canonicalize(TailPrimOp op,
                                       PatternRewriter &rewriter) {
  int32_t width = getIntWidthOrSentinel(op.getInput().getType());
  uint32_t amount = op.getAmount();
  if (width <= 0 || amount >= uint32_t(width) ||
      !hasNoTypeAlias(op.getResult()))
    return failure();
  replaceWithBits(op, op.getInput(), width - amount - 1, 0, rewriter);
  return success();
}

namespace {
/// bits of a cat that lie within one of its inputs: bits of that input.
struct BitsOfCat : public OpRewritePattern<BitsPrimOp> {
  using OpRewritePattern::OpRewritePattern;

  LogicalResult matchAndRewrite(BitsPrimOp op,
                                PatternRewriter &rewriter) const override {
    auto cat = op.getInput().getDefiningOp<CatPrimOp>();
    if (!cat || !hasNoTypeAlias(op.getResult()))
      return failure();
    int32_t size = getIntWidthOrSentinel(op.getType());
    if (size < 0)
      return failure();
    int64_t lo = op.getLo();
    for (Value input : llvm::reverse(cat.getInputs())) {
      int32_t width = getIntWidthOrSentinel(input.getType());
      if (width < 0)
        return failure();
      if (lo >= width) {
        lo -= width;
        continue;
      }
      if (lo + size > width)
        return failure();
      // All of a plain uint input is that input, which the fold of a new
      // bits op would answer; other ranges go through a bits op.
      Value value = input;
      if (lo != 0 || size != width || !isa<UIntType>(input.getType()) ||
          !isReadableSource(input)) {
        Dialect &dialect = *op->getDialect();
        value = rewriter.createOrFold<BitsPrimOp>(
            op.getLoc(), input, getI32Attr(dialect, lo + size - 1),
            getI32Attr(dialect, lo));
      }
      value = fitToRoot(rewriter, op.getLoc(), op.getResult(), value);
      if (Operation *def = value.getDefiningOp())
        updateName(rewriter, def, getNameAttr(op));
      rewriter.replaceOp(op, value);
      return success();
    }
    return failure();
  }
};
} // namespace

void BitsPrimOp::getCanonicalizationPatterns(RewritePatternSet &results,
                                             MLIRContext *context) {
  results.add<RuleWithShortcut<BitsOfBits, BitsOfBitsInPlace>, BitsOfMux,
              BitsOfAsUInt, BitsOfAnd,
              RuleWithShortcut<BitsOfPad, BitsOfPadOfSameType>, BitsOfCat>(
      context);
}

//===----------------------------------------------------------------------===//
// Concatenation
//===----------------------------------------------------------------------===//

/// Whether the result and every input of a cat have known widths.
static bool hasKnownWidths(CatPrimOp op) {
  return getIntWidthOrSentinel(op.getType()) >= 0 &&
         llvm::all_of(op.getInputs(), [](Value input) {
           return getIntWidthOrSentinel(input.getType()) >= 0;
         });
}

namespace {
/// Splices nested cats into one and makes the input signedness uniform.
struct FlattenCat : public OpRewritePattern<CatPrimOp> {
  using OpRewritePattern::OpRewritePattern;

  LogicalResult matchAndRewrite(CatPrimOp op,
                                PatternRewriter &rewriter) const override {
    // Without a nested cat, two or more inputs are their own leaves and
    // nothing changes: answer that before collecting them.
    auto inputs = op.getInputs();
    if (inputs.size() >= 2 && llvm::none_of(inputs, [](Value input) {
          return input.getDefiningOp<CatPrimOp>();
        }))
      return failure();
    if (!hasKnownWidths(op) || getIntWidthOrSentinel(op.getType()) == 0)
      return failure();
    if (op->hasOneUse() && isa<CatPrimOp>(*op->user_begin()))
      return failure();

    SmallVector<Value> leaves;
    bool anyUInt = false, anyOther = false;
    std::function<void(ValueRange)> collect = [&](ValueRange inputs) {
      for (Value input : inputs) {
        if (auto inner = input.getDefiningOp<CatPrimOp>()) {
          collect(inner.getInputs());
          continue;
        }
        leaves.push_back(input);
        (type_isa<UIntType>(input.getType()) ? anyUInt : anyOther) = true;
      }
    };
    collect(op.getInputs());

    if (leaves.size() == 1) {
      // The leaf, or its cast, must have the cat's exact type, and the leaf
      // itself must be readable where the cat was.
      Value leaf = leaves.front();
      bool isUInt = type_isa<UIntType>(leaf.getType());
      if (isUInt ? leaf.getType() != op.getType() || !isReadableSource(leaf)
                 : !hasNoTypeAlias(op.getResult()))
        return failure();
      if (!isUInt)
        leaf = AsUIntPrimOp::create(rewriter, leaf.getLoc(), leaf);
      rewriter.replaceOp(op, leaf);
      return success();
    }
    if (leaves.size() == op.getInputs().size())
      return failure();
    if (anyUInt && anyOther)
      for (Value &leaf : leaves)
        if (!type_isa<UIntType>(leaf.getType()))
          leaf = AsUIntPrimOp::create(rewriter, leaf.getLoc(), leaf);
    patterns::replaceOpWithNewOpAndCopyName<CatPrimOp>(
        rewriter, op, TypeRange{op.getType()}, leaves);
    return success();
  }
};

/// Merges runs of adjacent constant inputs of a cat.
struct CatOfConstant : public OpRewritePattern<CatPrimOp> {
  using OpRewritePattern::OpRewritePattern;

  LogicalResult matchAndRewrite(CatPrimOp op,
                                PatternRewriter &rewriter) const override {
    auto operands = op.getInputs();
    // Only a run of two or more constants merges.
    auto isConstantInput = [](Value input) {
      return bool(input.getDefiningOp<ConstantOp>());
    };
    if (llvm::adjacent_find(operands, [&](Value a, Value b) {
          return isConstantInput(a) && isConstantInput(b);
        }) == operands.end())
      return failure();
    if (!hasKnownWidths(op))
      return failure();
    SmallVector<Value> inputs;
    for (size_t i = 0; i < operands.size(); ++i) {
      auto first = operands[i].getDefiningOp<ConstantOp>();
      if (!first) {
        inputs.push_back(operands[i]);
        continue;
      }
      APInt value = first.getValueAttr().getValue();
      bool allConst = isConst(first.getType());
      size_t j = i + 1;
      for (; j < operands.size(); ++j) {
        auto next = operands[j].getDefiningOp<ConstantOp>();
        if (!next)
          break;
        value = value.concat(next.getValueAttr().getValue());
        allConst &= isConst(next.getType());
      }
      if (j == i + 1 || !fitsIntAttr(value.getBitWidth())) {
        inputs.append(operands.begin() + i, operands.begin() + j);
      } else {
        // The merged constant keeps const only where every part had it, so
        // the cat keeps the type it was inferred with.
        bool isSigned = type_isa<SIntType>(first.getType());
        auto type = IntType::get(op.getContext(), isSigned,
                                 value.getBitWidth(), allConst);
        inputs.push_back(ConstantOp::create(rewriter, op.getLoc(), Type(type),
                                            APSInt(value, !isSigned)));
      }
      i = j - 1;
    }
    if (inputs.size() == operands.size())
      return failure();
    patterns::replaceOpWithNewOpAndCopyName<CatPrimOp>(
        rewriter, op, TypeRange{op.getType()}, inputs);
    return success();
  }
};
} // namespace

void CatPrimOp::getCanonicalizationPatterns(RewritePatternSet &results,
                                            MLIRContext *context) {
  results.add<CatBitsBits, CatDoubleConst, CatCast, FlattenCat,
              CatOfConstant>(context);
}

//===----------------------------------------------------------------------===//
// Muxes
//===----------------------------------------------------------------------===//

namespace {
/// Pads the integer arms of a mux to the result width.
struct MuxPad : public OpRewritePattern<MuxPrimOp> {
  using OpRewritePattern::OpRewritePattern;

  LogicalResult matchAndRewrite(MuxPrimOp op,
                                PatternRewriter &rewriter) const override {
    int32_t width = bitWidth(op.getType());
    if (width < 0 || !type_isa<IntType>(op.getType()))
      return failure();
    auto pad = [&](Value arm) -> Value {
      int32_t armWidth = getIntWidthOrSentinel(arm.getType());
      if (armWidth < 0 || armWidth == width)
        return arm;
      // The rebuilt mux keeps the declared result type, which may be an
      // alias: a padded arm only drops a const flag the result lacks.
      Value padded = PadPrimOp::create(rewriter, op.getLoc(), arm,
                                       rewriter.getI32IntegerAttr(width));
      return dropConstUnless(rewriter, op.getLoc(), padded,
                             isConst(op.getType()));
    };
    // Test both arms before building anything.
    auto needsPad = [&](Value arm) {
      int32_t armWidth = getIntWidthOrSentinel(arm.getType());
      return armWidth >= 0 && armWidth != width;
    };
    if (!needsPad(op.getHigh()) && !needsPad(op.getLow()))
      return failure();
    Value high = pad(op.getHigh()), low = pad(op.getLow());
    auto mux = MuxPrimOp::create(rewriter, op.getLoc(), TypeRange{op.getType()},
                                 ValueRange{op.getSel(), high, low},
                                 op->getAttrs());
    StringAttr name = getNameAttr(op);
    rewriter.replaceOp(op, mux.getResult());
    updateName(rewriter, mux, name);
    return success();
  }
};

/// A mux nested in an arm of a mux with the same selector takes the arm
/// that selector picks.
struct MuxSharedCond : public OpRewritePattern<MuxPrimOp> {
  using OpRewritePattern::OpRewritePattern;

  static constexpr unsigned maxDepth = 5;

  Value updateOrClone(MuxPrimOp mux, Value high, Value low, bool inPlace,
                      PatternRewriter &rewriter) const {
    if (inPlace) {
      rewriter.modifyOpInPlace(mux, [&] {
        mux.getHighMutable().assign(high);
        mux.getLowMutable().assign(low);
      });
      return mux.getResult();
    }
    rewriter.setInsertionPointAfter(mux);
    return MuxPrimOp::create(rewriter, mux.getLoc(), TypeRange{mux.getType()},
                             ValueRange{mux.getSel(), high, low})
        .getResult();
  }

  /// The value `arm` takes when `sel` is `cond`. A replacement must have the
  /// type of the mux it stands for, so that every mux above keeps its type.
  Value tryCond(Value arm, Value sel, bool cond, bool inPlace, unsigned depth,
                PatternRewriter &rewriter) const {
    auto mux = arm.getDefiningOp<MuxPrimOp>();
    if (!mux)
      return {};
    if (mux.getSel() == sel) {
      Value picked = cond ? mux.getHigh() : mux.getLow();
      return picked.getType() == mux.getType() ? picked : Value();
    }
    if (depth > maxDepth)
      return {};
    inPlace = inPlace && mux->hasOneUse();
    if (Value r = tryCond(mux.getHigh(), sel, cond, inPlace, depth + 1,
                          rewriter))
      return updateOrClone(mux, r, mux.getLow(), inPlace, rewriter);
    if (Value r =
            tryCond(mux.getLow(), sel, cond, inPlace, depth + 1, rewriter))
      return updateOrClone(mux, mux.getHigh(), r, inPlace, rewriter);
    return {};
  }

  LogicalResult matchAndRewrite(MuxPrimOp op,
                                PatternRewriter &rewriter) const override {
    if (bitWidth(op.getType()) < 0)
      return failure();
    if (Value v = tryCond(op.getHigh(), op.getSel(), true, true, 0, rewriter)) {
      rewriter.modifyOpInPlace(op, [&] { op.getHighMutable().assign(v); });
      return success();
    }
    if (Value v = tryCond(op.getLow(), op.getSel(), false, true, 0, rewriter)) {
      rewriter.modifyOpInPlace(op, [&] { op.getLowMutable().assign(v); });
      return success();
    }
    return failure();
  }
};
} // namespace

void MuxPrimOp::getCanonicalizationPatterns(RewritePatternSet &results,
                                            MLIRContext *context) {
  results.add<MuxPad, MuxSharedCond, MuxEQOperands, MuxEQOperandsSwapped,
              MuxNEQ, MuxNot, MuxSameTrue, MuxSameFalse, NarrowMuxLHS,
              NarrowMuxRHS, MuxPadSel>(context);
}

void Mux2CellIntrinsicOp::getCanonicalizationPatterns(
    RewritePatternSet &results, MLIRContext *context) {
  results.add<Mux2PadSel>(context);
}

void Mux4CellIntrinsicOp::getCanonicalizationPatterns(
    RewritePatternSet &results, MLIRContext *context) {
  results.add<Mux4PadSel>(context);
}

//===----------------------------------------------------------------------===//
// Aggregate access and invalid values
//===----------------------------------------------------------------------===//

void SubaccessOp::getCanonicalizationPatterns(RewritePatternSet &results,
                                              MLIRContext *context) {
  results.add<SubaccessOfConstant>(context);
}

LogicalResult MultibitMuxOp::canonicalize(MultibitMuxOp op,
                                          PatternRewriter &rewriter) {
  auto inputs = op.getInputs();
  size_t n = inputs.size();
  if (n == 0)
    return failure();

  if (llvm::all_equal(inputs) && inputs[0].getType() == op.getType() &&
      isReadableSource(inputs[0])) {
    replaceOpAndCopyName(rewriter, op, inputs[0]);
    return success();
  }

  int32_t indexWidth = getIntWidthOrSentinel(op.getIndex().getType());
  if (indexWidth >= 0 && indexWidth < 64 && (uint64_t(1) << indexWidth) < n) {
    size_t unreachable = n - (uint64_t(1) << indexWidth);
    rewriter.modifyOpInPlace(
        op, [&] { op.getInputsMutable().erase(0, unreachable); });
    return success();
  }

  if (auto last = inputs.back().getDefiningOp<SubindexOp>()) {
    Value vector = last.getInput();
    bool chain = llvm::all_of(llvm::enumerate(inputs), [&](auto item) {
      auto sub = item.value().template getDefiningOp<SubindexOp>();
      return sub && sub.getInput() == vector &&
             sub.getIndex() == n - 1 - item.index();
    });
    // The access has the flow of the vector, which must be readable where
    // the mux was.
    if (chain && isReadableSource(vector) &&
        SubaccessOp::inferReturnType(vector.getType(), op.getIndex().getType(),
                                     std::nullopt) == op.getType()) {
      Value access =
          SubaccessOp::create(rewriter, op.getLoc(), vector, op.getIndex());
      replaceOpAndCopyName(rewriter, op, access);
      return success();
    }
  }

  if (n == 2 && indexWidth == 1 &&
      MuxPrimOp::inferReturnType(op.getIndex().getType(), inputs[0].getType(),
                                 inputs[1].getType(),
                                 std::nullopt) == op.getType()) {
    Value mux = MuxPrimOp::create(rewriter, op.getLoc(), op.getIndex(),
                                  inputs[0], inputs[1]);
    replaceOpAndCopyName(rewriter, op, mux);
    return success();
  }
  return failure();
}

LogicalResult InvalidValueOp::canonicalize(InvalidValueOp op,
                                           PatternRewriter &rewriter) {
  if (op->use_empty()) {
    rewriter.eraseOp(op);
    return success();
  }
  if (!op->hasOneUse())
    return failure();
  Operation *user = *op->user_begin();
  // A flipped field of an invalid bundle is a sink, which a fresh invalid
  // value (a source) cannot stand for.
  if (user->getNumResults() != 1 ||
      !isa<FIRRTLBaseType>(user->getResult(0).getType()) ||
      foldFlow(user->getResult(0)) != Flow::Source)
    return failure();
  bool foldable =
      isa<AsSIntPrimOp, AsUIntPrimOp, SubfieldOp, SubindexOp, ShrPrimOp,
          TailPrimOp, HeadPrimOp, BitsPrimOp, NotPrimOp, BitCastOp>(user) ||
      (isa<CvtPrimOp>(user) && type_isa<SIntType>(op.getType())) ||
      (isa<OrRPrimOp, AndRPrimOp, XorRPrimOp>(user) &&
       bitWidth(op.getType()) > 0);
  if (!foldable)
    return failure();
  auto invalid = InvalidValueOp::create(rewriter, op.getLoc(),
                                        user->getResult(0).getType());
  rewriter.replaceAllOpUsesWith(user, invalid.getResult());
  rewriter.eraseOp(user);
  rewriter.eraseOp(op);
  return success();
}
