//===- FIRRTLLogicCanonicalizations.cpp - Bitwise and reduction rules -----===//
//
// The pattern hooks of the bitwise ops and the reductions, and the patterns
// that drop the constant inputs of a cat under a reduction. The declarative
// rules of these ops are in FIRRTLCanonicalizationLogic.td.
//
//===----------------------------------------------------------------------===//

#include "orbek/Dialect/FIRRTL/IR/FIRRTLCanonicalization.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLFolding.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLOps.h"

using namespace mlir;
using namespace orbek::firrtl;
using namespace orbek::firrtl::patterns;

template <typename... Rules>
static void addGeneratedRules(RewritePatternSet &results) {
  (addGeneratedRule<Rules>(results), ...);
}

//===----------------------------------------------------------------------===//
// Reductions of concatenations
//===----------------------------------------------------------------------===//

namespace {
/// A reduction of a cat: constant inputs that cannot change the reduction
/// are dropped from the cat, one that decides it replaces the reduction by
/// a constant, and a reduction of no bits becomes its identity.
class ReductionCat : public RewritePattern {
public:
  ReductionCat(MLIRContext *context, StringRef rootName, StringRef debugName)
      : RewritePattern(rootName, /*benefit=*/0, context) {
    setDebugName(debugName);
  }

  LogicalResult matchAndRewrite(Operation *op,
                                PatternRewriter &rewriter) const override {
    if (op->getNumOperands() != 1 || op->getNumResults() != 1 ||
        !type_isa<IntType>(op->getResult(0).getType()))
      return failure();
    auto cat = op->getOperand(0).getDefiningOp<CatPrimOp>();
    if (!cat)
      return failure();

    SmallVector<Value, 6> kept;
    for (Value input : cat.getInputs()) {
      auto cst = input.getDefiningOp<ConstantOp>();
      if (!cst) {
        kept.push_back(input);
        continue;
      }
      if (std::optional<bool> decided = handleConstant(cst, kept)) {
        replaceWithConstant(rewriter, op, *decided);
        return success();
      }
    }

    // The reduction is const exactly when its operand is; a value standing
    // in for the cat keeps the cat's constness.
    bool catIsConst = isConst(cat.getType());
    if (kept.size() == 1) {
      Value input =
          dropConstUnless(rewriter, op->getLoc(), kept.front(), catIsConst);
      rewriter.modifyOpInPlace(op, [&] { op->setOperand(0, input); });
      return success();
    }
    if (kept.empty()) {
      replaceWithConstant(rewriter, op, getIdentityValue());
      return success();
    }
    // The narrower cat is a new operand of the reduction, which takes any
    // width, and not a replacement of the old cat, whose type it lacks.
    if (!cat->hasOneUse() || kept.size() == cat.getInputs().size())
      return failure();
    StringAttr name = getNameAttr(cat);
    rewriter.setInsertionPoint(cat);
    auto newCat = CatPrimOp::create(rewriter, cat.getLoc(), kept,
                                    ArrayRef<NamedAttribute>{});
    Value operand =
        dropConstUnless(rewriter, cat.getLoc(), newCat.getResult(), catIsConst);
    rewriter.modifyOpInPlace(op, [&] { op->setOperand(0, operand); });
    rewriter.eraseOp(cat);
    updateName(rewriter, newCat, name);
    return success();
  }

protected:
  /// Handles one constant input of the cat: the value of the reduction
  /// when the constant decides it, else nothing (the constant is kept when
  /// it matters).
  virtual std::optional<bool>
  handleConstant(ConstantOp constant, SmallVectorImpl<Value> &kept) const = 0;
  /// The value of the reduction over no bits.
  virtual bool getIdentityValue() const = 0;

  /// Replaces `reduction` by the one-bit constant `value`, which takes its
  /// name. The constant has exactly the reduction's type, alias included,
  /// as the constants that the folder materializes do.
  static void replaceWithConstant(PatternRewriter &rewriter,
                                  Operation *reduction, bool value) {
    StringAttr name = getNameAttr(reduction);
    Type type = reduction->getResult(0).getType();
    rewriter.setInsertionPoint(reduction);
    auto cst = ConstantOp::create(rewriter, reduction->getLoc(), type,
                                  llvm::APSInt(APInt(1, value), true));
    rewriter.replaceOp(reduction, cst.getResult());
    updateName(rewriter, cst, name);
  }

  /// Whether the constant's type has a known width.
  static bool hasFixedWidth(ConstantOp constant) {
    return type_cast<IntType>(constant.getType()).getWidthOrSentinel() >= 0;
  }
};

/// andr: all-ones inputs are dropped, any other constant makes it 0.
class AndRCat : public ReductionCat {
public:
  AndRCat(MLIRContext *context)
      : ReductionCat(context, AndRPrimOp::getOperationName(), "AndRCat") {}

  std::optional<bool>
  handleConstant(ConstantOp constant,
                 SmallVectorImpl<Value> &kept) const override {
    // Whether a constant of uninferred width is all ones depends on the
    // width it gets: it stays an input.
    if (!hasFixedWidth(constant)) {
      kept.push_back(constant.getResult());
      return std::nullopt;
    }
    // Zero width counts as all ones.
    if (constant.getValue().isAllOnes())
      return std::nullopt;
    return false;
  }
  bool getIdentityValue() const override { return true; }
};

/// orr: zero inputs are dropped, any other constant makes it 1.
class OrRCat : public ReductionCat {
public:
  OrRCat(MLIRContext *context)
      : ReductionCat(context, OrRPrimOp::getOperationName(), "OrRCat") {}

  std::optional<bool>
  handleConstant(ConstantOp constant,
                 SmallVectorImpl<Value> &kept) const override {
    if (constant.getValue().isZero())
      return std::nullopt;
    return true;
  }
  bool getIdentityValue() const override { return false; }
};

/// xorr: zero inputs are dropped, other constants are kept.
class XorRCat : public ReductionCat {
public:
  XorRCat(MLIRContext *context)
      : ReductionCat(context, XorRPrimOp::getOperationName(), "XorRCat") {}

  std::optional<bool>
  handleConstant(ConstantOp constant,
                 SmallVectorImpl<Value> &kept) const override {
    if (!constant.getValue().isZero())
      kept.push_back(constant.getResult());
    return std::nullopt;
  }
  bool getIdentityValue() const override { return false; }
};
} // namespace

//===----------------------------------------------------------------------===//
// Pattern hooks
//===----------------------------------------------------------------------===//

void AndPrimOp::getCanonicalizationPatterns(RewritePatternSet &results,
                                            MLIRContext *) {
  addGeneratedRules<extendAnd, moveConstAnd, AndOfZero, AndOfAllOne, AndOfSelf,
                    AndOfPad, AndOfAsSIntL, AndOfAsSIntR>(results);
}

void OrPrimOp::getCanonicalizationPatterns(RewritePatternSet &results,
                                           MLIRContext *) {
  addGeneratedRules<extendOr, moveConstOr, OrOfZero, OrOfAllOne, OrOfSelf,
                    OrOfPad, OrOrr>(results);
}

void XorPrimOp::getCanonicalizationPatterns(RewritePatternSet &results,
                                            MLIRContext *) {
  addGeneratedRules<extendXor, moveConstXor, XorOfZero, XorOfSelf, XorOfPad>(
      results);
}

void AndRPrimOp::getCanonicalizationPatterns(RewritePatternSet &results,
                                             MLIRContext *context) {
  addGeneratedRules<AndRasSInt, AndRasUInt, AndRPadU, AndRPadS,
                    AndRCatAndR_left, AndRCatAndR_right>(results);
  results.add<AndRCat>(context);
}

void OrRPrimOp::getCanonicalizationPatterns(RewritePatternSet &results,
                                            MLIRContext *context) {
  addGeneratedRules<OrRasSInt, OrRasUInt, OrRPadU, OrRCatOrR_left,
                    OrRCatOrR_right>(results);
  results.add<OrRCat>(context);
}

void XorRPrimOp::getCanonicalizationPatterns(RewritePatternSet &results,
                                             MLIRContext *context) {
  addGeneratedRules<XorRasSInt, XorRasUInt, XorRPadU, XorRCatXorR_left,
                    XorRCatXorR_right>(results);
  results.add<XorRCat>(context);
}
