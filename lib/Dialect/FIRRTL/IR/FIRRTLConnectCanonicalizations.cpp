//===- FIRRTLConnectCanonicalizations.cpp - Connect, attach and when ------===//
//
// The pattern hook of `firrtl.connect` and the canonicalize functions of
// `firrtl.matchingconnect`, `firrtl.attach` and `firrtl.when`. The two
// declarative connect rules are in FIRRTLCanonicalizationLogic.td.
//
//===----------------------------------------------------------------------===//

#include "orbek/Dialect/FIRRTL/IR/FIRRTLAnnotations.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLCanonicalization.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLFolding.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLOps.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLSingleConnect.h"

using namespace mlir;
using namespace orbek::firrtl;
using namespace orbek::firrtl::patterns;

void ConnectOp::getCanonicalizationPatterns(RewritePatternSet &results,
                                            MLIRContext *) {
  addGeneratedRule<ConnectExtension>(results);
  addGeneratedRule<ConnectSameType>(results);
}

//===----------------------------------------------------------------------===//
// Matching connects
//===----------------------------------------------------------------------===//

LogicalResult MatchingConnectOp::canonicalize(MatchingConnectOp op,
                                              PatternRewriter &rewriter) {
  // A wire or register with no other purpose than holding what one connect
  // drives into it is that value.
  Value dest = op.getDest();
  Operation *decl = dest.getDefiningOp();
  if (!decl || !isa<WireOp, RegOp>(decl))
    return failure();
  if (hasDontTouch(decl) || !AnnotationSet(decl).empty() ||
      !hasDroppableName(decl) || cast<Forceable>(decl).isForceable())
    return failure();
  if (getSingleConnectUserOf(dest) != op)
    return failure();
  // A forced declaration holds another value while the force lasts.
  if (isForcePinned(decl))
    return failure();
  if (llvm::hasSingleElement(decl->getUses()))
    return failure();

  Value src = op.getSrc();
  Block *block = decl->getBlock();
  Operation *srcOp = src.getDefiningOp();
  if (srcOp) {
    if (!isa<ConstantOp>(srcOp) || srcOp->getBlock() != block)
      return failure();
  } else if (!isa<WireOp>(decl)) {
    return failure();
  }

  // The users of the declaration keep the type they read; a matching
  // connect may also drive it through an alias.
  if (src.getType() != dest.getType())
    return failure();

  // Everything in the block may read the declaration: its replacement comes
  // first. A block argument already dominates the whole block.
  if (srcOp && &block->front() != srcOp)
    rewriter.moveOpBefore(srcOp, &block->front());
  replaceOpAndCopyName(rewriter, decl, src);
  rewriter.eraseOp(op);
  return success();
}

//===----------------------------------------------------------------------===//
// Attach
//===----------------------------------------------------------------------===//

/// The operands of `op` without any occurrence of `value`.
static SmallVector<Value> operandsWithout(Operation *op, Value value) {
  SmallVector<Value> operands;
  for (Value operand : op->getOperands())
    if (operand != value)
      operands.push_back(operand);
  return operands;
}

LogicalResult AttachOp::canonicalize(AttachOp op, PatternRewriter &rewriter) {
  if (op.getAttached().size() < 2) {
    rewriter.eraseOp(op);
    return success();
  }

  for (Value operand : op.getAttached()) {
    // An earlier attach of the same net joins this one.
    for (Operation *user : operand.getUsers()) {
      auto other = dyn_cast<AttachOp>(user);
      if (!other || other == op || other->getBlock() != op->getBlock() ||
          !other->isBeforeInBlock(op))
        continue;
      SmallVector<Value> operands(op.getAttached());
      llvm::append_range(operands, operandsWithout(other, operand));
      AttachOp::create(rewriter, op.getLoc(), operands);
      rewriter.eraseOp(other);
      rewriter.eraseOp(op);
      return success();
    }

    // A wire attached here and nowhere else joins nothing.
    auto wire = operand.getDefiningOp<WireOp>();
    if (wire && !hasDontTouch(wire.getOperation()) &&
        llvm::hasSingleElement(wire->getUses()) && !wire.isForceable() &&
        !isForcePinned(wire)) {
      AttachOp::create(rewriter, op.getLoc(), operandsWithout(op, operand));
      rewriter.eraseOp(op);
      rewriter.eraseOp(wire);
      return success();
    }
  }
  return failure();
}

//===----------------------------------------------------------------------===//
// When
//===----------------------------------------------------------------------===//

LogicalResult WhenOp::canonicalize(WhenOp op, PatternRewriter &rewriter) {
  // A constant condition picks one branch for good.
  if (auto cst = op.getCondition().getDefiningOp<ConstantOp>()) {
    if (cst.getValue().isAllOnes())
      rewriter.inlineBlockBefore(&op.getThenBlock(), op);
    else if (op.hasElseRegion())
      rewriter.inlineBlockBefore(&op.getElseBlock(), op);
    rewriter.eraseOp(op);
    return success();
  }

  bool elseEmpty = !op.hasElseRegion() || op.getElseBlock().empty();
  if (op.getThenBlock().empty()) {
    if (!elseEmpty)
      return failure();
    rewriter.eraseOp(op);
    return success();
  }
  if (op.hasElseRegion() && op.getElseBlock().empty()) {
    rewriter.eraseBlock(&op.getElseBlock());
    return success();
  }
  return failure();
}
