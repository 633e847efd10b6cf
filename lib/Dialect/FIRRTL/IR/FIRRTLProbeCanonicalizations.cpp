//===- FIRRTLProbeCanonicalizations.cpp - Probes and layer blocks ---------===//
//
// The canonicalization hooks and folds of the probe ops and the layer
// block: a resolve of a forceable declaration's own read-write probe reads
// the declaration, a cast to its own type is its input, a force or release
// that is never enabled is erased, and so is an empty layer block. The
// resolve of a sent probe is a declarative rule.
//
//===----------------------------------------------------------------------===//

#include "orbek/Dialect/FIRRTL/IR/FIRRTLCanonicalization.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLOps.h"

using namespace mlir;
using namespace orbek::firrtl;
using namespace orbek::firrtl::patterns;

//===----------------------------------------------------------------------===//
// Resolve and cast
//===----------------------------------------------------------------------===//

/// A resolve of the read-write probe result of a forceable declaration reads
/// the declaration's data, when that is exactly the resolve's type. The
/// resolve is left for dead-code removal; one without uses has nothing to
/// rewrite, so the pattern does not claim a change.
static LogicalResult
canonicalizeRefResolveOfForceable(RefResolveOp op, PatternRewriter &rewriter) {
  Value ref = op.getRef();
  if (op.getResult().use_empty())
    return failure();
  auto forceable = ref.getDefiningOp<Forceable>();
  if (!forceable || !forceable.isForceable() || forceable.getDataRef() != ref ||
      !forceable.getData() || forceable.getDataType() != op.getType())
    return failure();
  rewriter.replaceAllUsesWith(op.getResult(), forceable.getData());
  return success();
}

void RefResolveOp::getCanonicalizationPatterns(RewritePatternSet &results,
                                               MLIRContext *context) {
  addGeneratedRule<RefResolveOfRefSend>(results);
  results.insert(canonicalizeRefResolveOfForceable);
}

OpFoldResult RefCastOp::fold(FoldAdaptor) {
  if (getInput().getType() == getType())
    return getInput();
  return {};
}

//===----------------------------------------------------------------------===//
// Force and release
//===----------------------------------------------------------------------===//

/// Erases a force or release whose predicate is a constant zero: it never
/// acts.
template <typename Op>
static LogicalResult eraseIfPredFalse(Op op, PatternRewriter &rewriter) {
  if (!isZeroIntConstant(op.getPredicate()).value_or(false))
    return failure();
  rewriter.eraseOp(op);
  return success();
}

void RefForceOp::getCanonicalizationPatterns(RewritePatternSet &results,
                                             MLIRContext *context) {
  results.add(eraseIfPredFalse<RefForceOp>);
}

void RefForceInitialOp::getCanonicalizationPatterns(RewritePatternSet &results,
                                                    MLIRContext *context) {
  results.add(eraseIfPredFalse<RefForceInitialOp>);
}

void RefReleaseOp::getCanonicalizationPatterns(RewritePatternSet &results,
                                               MLIRContext *context) {
  results.add(eraseIfPredFalse<RefReleaseOp>);
}

void RefReleaseInitialOp::getCanonicalizationPatterns(
    RewritePatternSet &results, MLIRContext *context) {
  results.add(eraseIfPredFalse<RefReleaseInitialOp>);
}

//===----------------------------------------------------------------------===//
// Layer blocks
//===----------------------------------------------------------------------===//

LogicalResult LayerBlockOp::canonicalize(LayerBlockOp op,
                                         PatternRewriter &rewriter) {
  Block *body = op.getBodyBlock();
  if (!body || !body->empty())
    return failure();
  rewriter.eraseOp(op);
  return success();
}
