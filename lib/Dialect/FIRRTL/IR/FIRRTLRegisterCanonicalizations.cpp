//===- FIRRTLRegisterCanonicalizations.cpp - Registers --------------------===//
//
// The canonicalization patterns of `firrtl.reg` and `firrtl.regreset`:
// resets that never or always fire, registers that can only ever hold
// their reset constant, resets hidden in a mux in front of a register, and
// probes of registers that nobody forces. The rule for a reset that never
// fires is declarative (FIRRTLCanonicalizationDeclarations.td).
//
//===----------------------------------------------------------------------===//

#include "orbek/Dialect/FIRRTL/IR/FIRRTLCanonicalization.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLConstraints.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLFolding.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLOps.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLSingleConnect.h"

#include "llvm/ADT/SetVector.h"

using namespace mlir;
using namespace orbek::firrtl;
using namespace orbek::firrtl::patterns;

/// The one matchingconnect that drives the register `reg`, and the mux that
/// computes its value; both null when the register is driven otherwise.
static std::pair<MatchingConnectOp, MuxPrimOp> getMuxDriver(Value reg) {
  MatchingConnectOp driver = getSingleConnectUserOf(reg);
  if (!driver)
    return {};
  auto mux = driver.getSrc().getDefiningOp<MuxPrimOp>();
  if (!mux)
    return {};
  return {driver, mux};
}

/// Whether the driver, the mux arms and the register all have the
/// register's type, and that type has a known bit width.
static bool haveRegisterType(Value reg, MatchingConnectOp driver,
                             MuxPrimOp mux) {
  Type type = reg.getType();
  auto base = dyn_cast<FIRRTLBaseType>(type);
  return base && base.getBitWidthOrSentinel() >= 0 &&
         driver.getDest().getType() == type &&
         driver.getSrc().getType() == type && mux.getHigh().getType() == type &&
         mux.getLow().getType() == type;
}

//===----------------------------------------------------------------------===//
// firrtl.regreset
//===----------------------------------------------------------------------===//

namespace {
/// A register whose next value is either itself or a constant equal to its
/// reset value only ever holds that constant.
struct FoldResetMux : public OpRewritePattern<RegResetOp> {
  using OpRewritePattern::OpRewritePattern;

  LogicalResult matchAndRewrite(RegResetOp reg,
                                PatternRewriter &rewriter) const override {
    auto resetValue = reg.getResetValue().getDefiningOp<ConstantOp>();
    if (!resetValue)
      return failure();
    ArrayAttr annotations = reg.getAnnotationsAttr();
    if (hasDontTouch(reg.getOperation()) ||
        (annotations && !annotations.empty()) || reg.getForceable() ||
        isForcePinned(reg))
      return failure();

    Value result = reg.getResult();
    auto [driver, mux] = getMuxDriver(result);
    if (!driver)
      return failure();

    ConstantOp constant;
    if (auto high = mux.getHigh().getDefiningOp<ConstantOp>()) {
      if (mux.getLow() != result)
        return failure();
      constant = high;
    } else if (auto low = mux.getLow().getDefiningOp<ConstantOp>()) {
      if (mux.getHigh() != result)
        return failure();
      constant = low;
    } else {
      return failure();
    }

    if (constant.getType() != resetValue.getType() ||
        constant.getValueAttr().getValue() !=
            resetValue.getValueAttr().getValue())
      return failure();
    if (!haveRegisterType(result, driver, mux))
      return failure();

    hoistConstantInBlock(rewriter, constant.getResult(), driver->getBlock());
    rewriter.eraseOp(driver);
    replaceOpAndCopyName(rewriter, reg, constant.getResult());
    return success();
  }
};
} // namespace

/// A register whose reset is always asserted is its reset value. With a
/// synchronous (or not yet inferred) reset the register still takes the
/// value one clock late, so only a constant reset value may stand in.
static LogicalResult
canonicalizeRegResetWithOneReset(RegResetOp reg, PatternRewriter &rewriter) {
  // A forced register keeps the forced value after a release until the
  // next clock; the node that would take its place drops it at once.
  if (!isOneConstant(reg.getReset()) || isForcePinned(reg))
    return failure();
  Value result = reg.getResult();
  Value resetValue = reg.getResetValue();
  if (result.getType() != resetValue.getType())
    return failure();
  if (!type_isa<AsyncResetType>(reg.getReset().getType()) &&
      !isConstantDefined(resetValue))
    return failure();

  // The reset overrides every connect, of the whole register or of a part
  // of it; a node is never driven, so none of them may stay.
  // The accesses form a tree below the register, so each is reached once.
  llvm::SetVector<Operation *> connects;
  SmallVector<Value> worklist{result};
  while (!worklist.empty()) {
    Value value = worklist.pop_back_val();
    for (OpOperand &use : value.getUses()) {
      Operation *user = use.getOwner();
      if (isa<SubfieldOp, SubindexOp, SubaccessOp>(user)) {
        if (use.getOperandNumber() == 0)
          worklist.push_back(user->getResult(0));
        continue;
      }
      if (auto connect = dyn_cast<FConnectLike>(user))
        if (user->getNumOperands() >= 2 && connect.getDest() == value)
          connects.insert(user);
    }
  }
  for (Operation *connect : connects)
    rewriter.eraseOp(connect);

  auto node =
      NodeOp::create(rewriter, reg.getLoc(), resetValue, reg.getNameAttr(),
                     reg.getNameKindAttr(), reg.getAnnotationsAttr(),
                     reg.getInnerSymAttr(), reg.getForceableAttr());
  replaceOpByOpAndCopyName(rewriter, reg, node);
  return success();
}

void RegResetOp::getCanonicalizationPatterns(RewritePatternSet &results,
                                             MLIRContext *context) {
  addGeneratedRule<RegResetWithZeroReset>(results);
  results.add<FoldResetMux>(context);
  results.add(canonicalizeRegResetWithOneReset);
  results.add(demoteForceableIfUnused<RegResetOp>);
}

//===----------------------------------------------------------------------===//
// firrtl.reg
//===----------------------------------------------------------------------===//

/// A register driven by a mux that picks a constant either holds that
/// constant or, when a port selects the constant, has it as its reset.
static LogicalResult foldHiddenReset(RegOp reg, PatternRewriter &rewriter) {
  // A forced register may hold the forced value after a release, which
  // then feeds the mux: its next value is not the constant alone.
  if (hasDontTouch(reg.getOperation()) || reg.getForceable() ||
      isForcePinned(reg))
    return failure();
  Value result = reg.getResult();
  auto [driver, mux] = getMuxDriver(result);
  if (!driver)
    return failure();

  auto high = mux.getHigh().getDefiningOp<ConstantOp>();
  auto low = mux.getLow().getDefiningOp<ConstantOp>();
  ConstantOp constant;
  bool isConstantRegister = false;
  if (high && mux.getLow() == result) {
    constant = high;
    isConstantRegister = true;
  } else if (low && mux.getHigh() == result) {
    constant = low;
    isConstantRegister = true;
  } else if (high) {
    // The selector becomes the reset, which must be a signal that is there
    // before the register and of a type a reset may have.
    Value select = mux.getSel();
    if (!isa<BlockArgument>(select) || !isResetLikeType(select.getType()))
      return failure();
    constant = high;
  } else {
    return failure();
  }
  if (!haveRegisterType(result, driver, mux))
    return failure();

  hoistConstantInBlock(rewriter, constant.getResult(), driver->getBlock());

  Value next = constant.getResult();
  if (!isConstantRegister) {
    SmallVector<NamedAttribute> dialectAttrs(reg->getDialectAttrs());
    auto regReset = replaceOpWithNewOpAndCopyName<RegResetOp>(
        rewriter, reg, result.getType(), reg.getClock(), mux.getSel(),
        mux.getHigh(), reg.getNameAttr(), reg.getNameKindAttr(),
        reg.getAnnotationsAttr(), reg.getInnerSymAttr(),
        reg.getForceableAttr());
    rewriter.modifyOpInPlace(regReset,
                             [&] { regReset->setDialectAttrs(dialectAttrs); });
    next = mux.getLow();
  }

  OpBuilder::InsertionGuard guard(rewriter);
  rewriter.setInsertionPoint(driver);
  replaceOpWithNewOpAndCopyName<ConnectOp>(rewriter, driver, driver.getDest(),
                                           next);
  return success();
}

LogicalResult RegOp::canonicalize(RegOp reg, PatternRewriter &rewriter) {
  if (succeeded(foldHiddenReset(reg, rewriter)))
    return success();
  return demoteForceableIfUnused(reg, rewriter);
}
