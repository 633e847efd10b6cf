//===- FIRRTLIntrinsicFolds.cpp - Folds of the intrinsic ops --------------===//
//
// The folds and canonicalizers of the intrinsics whose value is known from
// their operands' types or constants: sizeof, isX, clock gates, the reset
// history, and probes of values that carry no bits. The mux cells fold with
// the muxes (FIRRTLFolds.cpp).
//
//===----------------------------------------------------------------------===//

#include "orbek/Dialect/FIRRTL/IR/FIRRTLCanonicalization.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLFolding.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLIntegerAttrs.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLOps.h"

using namespace mlir;
using namespace orbek::firrtl;
using llvm::APInt;

OpFoldResult SizeOfIntrinsicOp::fold(FoldAdaptor) {
  auto base = dyn_cast<FIRRTLBaseType>(getInput().getType());
  if (!base)
    return {};
  std::optional<int64_t> width = getBitWidth(base);
  // The result is a uint<32>: a wider count has no value to give.
  if (!width || !llvm::isUInt<32>(*width))
    return {};
  return getIntAttr(getType(), APInt(32, *width));
}

OpFoldResult IsXIntrinsicOp::fold(FoldAdaptor adaptor) {
  // A constant never holds an unknown value.
  if (isa_and_nonnull<BoolAttr, IntegerAttr>(adaptor.getArg()))
    return getIntAttr(getType(), APInt(1, 0));
  return {};
}

OpFoldResult ClockGateIntrinsicOp::fold(FoldAdaptor adaptor) {
  // A const clock passes only where the result is const too, and a clock
  // that a connect may not read (a memory port's) not at all.
  bool passes = getInput().getType() == getType() &&
                patterns::isReadableSource(getInput());
  if (isConstantOne(adaptor.getEnable()))
    return passes ? getInput() : OpFoldResult();
  if (getTestEnable() && isConstantOne(adaptor.getTestEnable()))
    return passes ? getInput() : OpFoldResult();
  // A clock that never ticks.
  if (isConstantZero(adaptor.getEnable()) &&
      (!getTestEnable() || isConstantZero(adaptor.getTestEnable())))
    return BoolAttr::get(getContext(), false);
  if (isConstantZero(adaptor.getInput()))
    return BoolAttr::get(getContext(), false);
  return {};
}

LogicalResult ClockGateIntrinsicOp::canonicalize(ClockGateIntrinsicOp op,
                                                 PatternRewriter &rewriter) {
  Value testEnable = op.getTestEnable();
  if (!testEnable)
    return failure();
  auto cst = testEnable.getDefiningOp<ConstantOp>();
  if (!cst || !cst.getValueAttr().getValue().isZero())
    return failure();
  rewriter.modifyOpInPlace(op, [&] { op.getTestEnableMutable().clear(); });
  return success();
}

OpFoldResult HasBeenResetIntrinsicOp::fold(FoldAdaptor adaptor) {
  // A constant reset, or a synchronous one on a clock that never ticks, can
  // never have been applied.
  auto never = [&] { return getIntZerosAttr(UIntType::get(getContext(), 1)); };
  if (adaptor.getReset())
    return never();
  auto reset = type_dyn_cast<UIntType>(getReset().getType());
  if (reset && reset.getWidthOrSentinel() == 1 && adaptor.getClock())
    return never();
  return {};
}

/// Whether values of `type` carry no bits: integers of width 0 and
/// aggregates of such, an empty bundle among them.
static bool isTypeEmpty(FIRRTLType type) {
  if (auto vector = type_dyn_cast<FVectorType>(type))
    return isTypeEmpty(vector.getElementType());
  if (auto bundle = type_dyn_cast<BundleType>(type))
    return llvm::all_of(bundle.getElements(), [](auto &field) {
      return isTypeEmpty(field.type);
    });
  if (auto integer = type_dyn_cast<IntType>(type))
    return integer.getWidthOrSentinel() == 0;
  return false;
}

LogicalResult FPGAProbeIntrinsicOp::canonicalize(FPGAProbeIntrinsicOp op,
                                                 PatternRewriter &rewriter) {
  auto type = dyn_cast<FIRRTLType>(op.getInput().getType());
  if (!type || !isTypeEmpty(type))
    return failure();
  rewriter.eraseOp(op);
  return success();
}
