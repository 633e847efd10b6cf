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

/// Whether `op` still says what it says of widths without `value`: a known
/// width that only `value` carries would no longer reach the operands whose
/// width is left to inference.
static bool mayDropFromAttach(AttachOp op, Value value) {
  auto analog = type_dyn_cast<AnalogType>(value.getType());
  if (!analog || analog.getWidthOrSentinel() < 0)
    return true;
  bool unknownRemains = false;
  for (Value operand : op.getAttached()) {
    if (operand == value)
      continue;
    auto other = type_dyn_cast<AnalogType>(operand.getType());
    // A known width is the same as that of `value`: the attach verified.
    if (!other || other.getWidthOrSentinel() >= 0)
      return true;
    unknownRemains = true;
  }
  return !unknownRemains;
}

LogicalResult AttachOp::canonicalize(AttachOp op, PatternRewriter &rewriter) {
  if (op.getAttached().size() < 2) {
    rewriter.eraseOp(op);
    return success();
  }

  for (Value operand : op.getAttached()) {
    // An earlier attach of the same net joins this one. Each attach compares
    // only the widths it knows, so two that share a value of unknown width
    // may hold different known ones, which one attach cannot.
    for (Operation *user : operand.getUsers()) {
      auto other = dyn_cast<AttachOp>(user);
      if (!other || other == op || other->getBlock() != op->getBlock() ||
          !other->isBeforeInBlock(op))
        continue;
      SmallVector<Value> operands(op.getAttached());
      llvm::append_range(operands, operandsWithout(other, operand));
      if (!haveMatchingKnownWidths(operands))
        continue;
      AttachOp::create(rewriter, op.getLoc(), operands);
      rewriter.eraseOp(other);
      rewriter.eraseOp(op);
      return success();
    }

    // A wire attached here and nowhere else joins nothing.
    auto wire = operand.getDefiningOp<WireOp>();
    if (wire && !hasDontTouch(wire.getOperation()) &&
        llvm::hasSingleElement(wire->getUses()) && !wire.isForceable() &&
        !isForcePinned(wire) && mayDropFromAttach(op, operand)) {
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

namespace {
/// A parent constraint of the dialect: the ops in whose blocks an op that
/// carries it may stand, in the order that op lists them.
template <typename... Parents>
struct ParentConstraint {
  using Trait = OpTrait::HasParent<Parents...>;

  /// Whether `op` carries the constraint and `parent` is not one it admits.
  static bool refuses(Operation *op, Operation *parent) {
    return op->hasTrait<Trait::template Impl>() &&
           !isa_and_nonnull<Parents...>(parent);
  }

  template <typename OpTy>
  static constexpr bool isCarriedBy() {
    return OpTy::template hasTrait<Trait::template Impl>();
  }
};

using DeclarationParents =
    ParentConstraint<ContractOp, FModuleOp, LayerBlockOp, MatchOp, WhenOp,
                     orbek::sv::IfDefOp>;
using LayerBlockParents =
    ParentConstraint<FModuleOp, LayerBlockOp, WhenOp, MatchOp>;
using PropAssignParents = ParentConstraint<FModuleOp, ClassOp, LayerBlockOp>;
using ObjectParents = ParentConstraint<FModuleOp, ClassOp>;
} // namespace

// A list that no longer matches its ops would admit any parent.
static_assert(DeclarationParents::isCarriedBy<WireOp>() &&
              DeclarationParents::isCarriedBy<NodeOp>() &&
              DeclarationParents::isCarriedBy<RegOp>() &&
              DeclarationParents::isCarriedBy<RegResetOp>() &&
              DeclarationParents::isCarriedBy<MemOp>() &&
              DeclarationParents::isCarriedBy<InstanceOp>() &&
              DeclarationParents::isCarriedBy<InstanceChoiceOp>() &&
              DeclarationParents::isCarriedBy<DomainCreateOp>() &&
              DeclarationParents::isCarriedBy<DomainCreateAnonOp>() &&
              LayerBlockParents::isCarriedBy<LayerBlockOp>() &&
              PropAssignParents::isCarriedBy<PropAssignOp>() &&
              ObjectParents::isCarriedBy<ObjectOp>() &&
              ObjectParents::isCarriedBy<PropertyAssertOp>());

/// Whether `op` may stand directly in a block of `parent`. Only the parent
/// constraints of ops decide: the bodies of modules and classes, and the
/// blocks of the other ops a when may stand in, admit every op whose
/// constraint lets it stand there (a class body none that needs a hardware
/// parent). No op's own check depends on a when around it (the nesting
/// check of layer blocks looks through whens), other than that a condition
/// that is not const is refused around some connects, which leaving the
/// when only relaxes.
static bool mayStandIn(Operation *op, Operation *parent) {
  return !DeclarationParents::refuses(op, parent) &&
         !LayerBlockParents::refuses(op, parent) &&
         !PropAssignParents::refuses(op, parent) &&
         !ObjectParents::refuses(op, parent);
}

/// Whether every op of `block` may stand where `where` stands. Nested
/// regions keep their parents.
static bool mayMoveBefore(Block &block, Operation *where) {
  Operation *parent = where->getParentOp();
  return llvm::all_of(block,
                      [&](Operation &op) { return mayStandIn(&op, parent); });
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
