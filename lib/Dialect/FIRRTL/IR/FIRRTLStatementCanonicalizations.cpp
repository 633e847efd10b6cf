//===- FIRRTLStatementCanonicalizations.cpp - Verification statements -----===//
//
// The canonicalization hooks of the verification statements. A statement
// that can never report anything is erased: an assertion or assumption
// switched off by a constant-zero enable or checking a constant non-zero
// predicate, and a cover switched off by a constant-zero enable or covering
// a constant-zero predicate. Only `firrtl.constant` operands count: a value
// that reaches the statement through a node or a wire is left to the
// canonicalization of that declaration.
//
//===----------------------------------------------------------------------===//

#include "orbek/Dialect/FIRRTL/IR/FIRRTLCanonicalization.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLOps.h"

using namespace mlir;
using namespace orbek::firrtl;
using namespace orbek::firrtl::patterns;

/// Erases `op` when `enable` is a constant zero, or when `predicate` is a
/// constant that is zero exactly when `eraseIfZero` is set.
static LogicalResult eraseIfZeroOrNotZero(Operation *op, Value predicate,
                                          Value enable,
                                          PatternRewriter &rewriter,
                                          bool eraseIfZero) {
  if (isZeroIntConstant(enable).value_or(false)) {
    rewriter.eraseOp(op);
    return success();
  }
  std::optional<bool> isZero = isZeroIntConstant(predicate);
  if (!isZero || *isZero != eraseIfZero)
    return failure();
  rewriter.eraseOp(op);
  return success();
}

/// The predicate and enable of a clocked statement are its operand groups 1
/// and 2; the unclocked assumption has no clock, so they are groups 0 and 1.
template <typename Op, bool isCover>
static LogicalResult canonicalizeImmediateVerifOp(Op op,
                                                  PatternRewriter &rewriter) {
  constexpr unsigned predicateGroup =
      std::is_same_v<Op, UnclockedAssumeIntrinsicOp> ? 0 : 1;
  auto [predicateIndex, predicateLength] =
      op.getODSOperandIndexAndLength(predicateGroup);
  auto [enableIndex, enableLength] =
      op.getODSOperandIndexAndLength(predicateGroup + 1);
  Operation *operation = op.getOperation();
  if (predicateLength != 1 || enableLength != 1 ||
      enableIndex >= operation->getNumOperands())
    return failure();
  return eraseIfZeroOrNotZero(operation, operation->getOperand(predicateIndex),
                              operation->getOperand(enableIndex), rewriter,
                              /*eraseIfZero=*/isCover);
}

void AssertOp::getCanonicalizationPatterns(RewritePatternSet &results,
                                           MLIRContext *context) {
  results.add(canonicalizeImmediateVerifOp<AssertOp, /*isCover=*/false>);
  addGeneratedRule<AssertXWhenX>(results);
}

void AssumeOp::getCanonicalizationPatterns(RewritePatternSet &results,
                                           MLIRContext *context) {
  results.add(canonicalizeImmediateVerifOp<AssumeOp, /*isCover=*/false>);
  addGeneratedRule<AssumeXWhenX>(results);
}

void UnclockedAssumeIntrinsicOp::getCanonicalizationPatterns(
    RewritePatternSet &results, MLIRContext *context) {
  results.add(canonicalizeImmediateVerifOp<UnclockedAssumeIntrinsicOp,
                                           /*isCover=*/false>);
  addGeneratedRule<UnclockedAssumeIntrinsicXWhenX>(results);
}

void CoverOp::getCanonicalizationPatterns(RewritePatternSet &results,
                                          MLIRContext *context) {
  results.add(canonicalizeImmediateVerifOp<CoverOp, /*isCover=*/true>);
}
