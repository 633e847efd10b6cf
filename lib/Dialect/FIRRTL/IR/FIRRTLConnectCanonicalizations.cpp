//===- FIRRTLConnectCanonicalizations.cpp - Connect, attach and when ------===//
//
// The pattern hook of `firrtl.connect` and the canonicalize functions of
// `firrtl.matchingconnect`, `firrtl.attach` and `firrtl.when`. The two
// declarative connect rules are in FIRRTLCanonicalizationLogic.td.
//
//===----------------------------------------------------------------------===//

#include "orbek/Dialect/FIRRTL/IR/CHIRRTLOps.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLAnnotations.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLCanonicalization.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLFolding.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLOps.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLSingleConnect.h"
#include "mlir/IR/Diagnostics.h"
#include "mlir/IR/OwningOpRef.h"
#include "mlir/IR/Verifier.h"
#include "llvm/Support/Threading.h"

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

/// A copy of `op` without the contents of its regions: each block is there,
/// empty, with its arguments, so that region-shape checks see what `op` has.
static Operation *cloneShell(Operation *op) {
  Operation *shell = op->cloneWithoutRegions();
  for (auto [from, to] : llvm::zip(op->getRegions(), shell->getRegions()))
    for (Block &block : from) {
      Block *copy = new Block();
      for (BlockArgument arg : block.getArguments())
        copy->addArgument(arg.getType(), arg.getLoc());
      to.push_back(copy);
    }
  return shell;
}

/// Whether every op of `block` would still verify as an op of the block that
/// holds `where`. Each op's own checks are run on a copy of it in a copy of
/// the destination's header: a parent constraint (`HasParent`) or any other
/// check that reads the enclosing op decides, without the ops or the IR
/// around them changing. Nested regions keep their parents and are not
/// checked again.
static bool mayMoveBefore(Block &block, Operation *where) {
  if (block.empty())
    return true;
  Operation *dest = where->getParentOp();
  Region *destRegion = where->getParentRegion();
  if (!dest || !destRegion)
    return false;

  OwningOpRef<Operation *> destShell = dest->cloneWithoutRegions();
  Region &shellRegion =
      destShell->getRegion(destRegion->getRegionNumber());
  auto *shellBlock = new Block();
  for (BlockArgument arg : where->getBlock()->getArguments())
    shellBlock->addArgument(arg.getType(), arg.getLoc());
  shellRegion.push_back(shellBlock);

  // The copies' errors answer the question; they are nobody's messages. The
  // context may be shared with other threads, whose diagnostics pass on.
  MLIRContext *context = where->getContext();
  uint64_t thread = llvm::get_threadid();
  ScopedDiagnosticHandler quiet(context, [thread](Diagnostic &) {
    return success(llvm::get_threadid() == thread);
  });
  for (Operation &op : block) {
    Operation *copy = cloneShell(&op);
    shellBlock->push_back(copy);
    bool verifies = succeeded(verify(copy, /*verifyRecursively=*/false));
    copy->erase();
    if (!verifies)
      return false;
  }
  return true;
}

/// Whether the branch of `op` other than `kept` accesses a memory port
/// declared outside the when: a port needs its access, so the branch cannot
/// go with it.
static bool dropsPortAccess(WhenOp op, Block *kept) {
  for (Region &region : op->getRegions())
    for (Block &block : region) {
      if (&block == kept)
        continue;
      WalkResult found =
          block.walk([&](orbek::chirrtl::MemoryPortAccessOp access) {
            Operation *port = access.getPort().getDefiningOp();
            return port && !op->isProperAncestor(port) ? WalkResult::interrupt()
                                                       : WalkResult::advance();
          });
      if (found.wasInterrupted())
        return true;
    }
  return false;
}

LogicalResult WhenOp::canonicalize(WhenOp op, PatternRewriter &rewriter) {
  // A constant condition picks one branch for good, when what the branch
  // holds may stand where the when stands.
  if (auto cst = op.getCondition().getDefiningOp<ConstantOp>()) {
    Block *kept = nullptr;
    if (cst.getValue().isAllOnes())
      kept = &op.getThenBlock();
    else if (op.hasElseRegion())
      kept = &op.getElseBlock();
    if (kept && !mayMoveBefore(*kept, op))
      return failure();
    if (dropsPortAccess(op, kept))
      return failure();
    if (kept)
      rewriter.inlineBlockBefore(kept, op);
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
