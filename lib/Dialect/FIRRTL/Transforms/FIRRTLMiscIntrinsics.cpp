//===- FIRRTLMiscIntrinsics.cpp - Clock divider, plus-args, DPI, mux cells ===//
//
// Converters of the intrinsics for clock division, simulator plus-arguments,
// DPI calls and mux cells. Ops that infer their result type are built with
// it; where it differs from the generic op's result type the lowering
// bridges the two through a wire.
//
//===----------------------------------------------------------------------===//

#include "FIRRTLIntrinsicConverters.h"

#include "orbek/Dialect/FIRRTL/IR/FIRRTLTypeRules.h"

using namespace mlir;
using namespace orbek;
using namespace orbek::firrtl;
using namespace orbek::firrtl::intrinsics;

//===----------------------------------------------------------------------===//
// Clock divider
//===----------------------------------------------------------------------===//

bool OrbekClockDividerConverter::check(GenericIntrinsic gi) {
  return gi.hasNInputs(1) || gi.typedInput<ClockType>(0) ||
         gi.typedOutput<ClockType>() || gi.namedIntParam("POW_2") ||
         gi.hasNParam(1);
}

Operation *OrbekClockDividerConverter::build(GenericIntrinsic gi,
                                             GenericIntrinsicOpAdaptor adaptor,
                                             PatternRewriter &rewriter) {
  GenericIntrinsicOp op = gi.getOp();
  return ClockDividerIntrinsicOp::create(
      rewriter, op.getLoc(), adaptor.getOperands()[0],
      gi.getParamAsUInt64Attr("POW_2"));
}

//===----------------------------------------------------------------------===//
// Plus-args
//===----------------------------------------------------------------------===//

bool OrbekPlusArgTestConverter::check(GenericIntrinsic gi) {
  return gi.hasNInputs(0) || gi.sizedOutput<UIntType>(1) ||
         gi.namedParam("FORMAT") || gi.hasNParam(1);
}

Operation *OrbekPlusArgTestConverter::build(GenericIntrinsic gi,
                                            GenericIntrinsicOpAdaptor,
                                            PatternRewriter &rewriter) {
  GenericIntrinsicOp op = gi.getOp();
  return PlusArgsTestIntrinsicOp::create(
      rewriter, op.getLoc(), getStringParam(gi, "FORMAT"));
}

bool OrbekPlusArgValueConverter::check(GenericIntrinsic gi) {
  return gi.hasNOutputElements(2) ||
         gi.sizedOutputElement<UIntType>(0, "found", 1) ||
         gi.hasOutputElement(1, "result") || gi.namedParam("FORMAT") ||
         gi.hasNParam(1);
}

Operation *OrbekPlusArgValueConverter::build(GenericIntrinsic gi,
                                             GenericIntrinsicOpAdaptor,
                                             PatternRewriter &rewriter) {
  GenericIntrinsicOp op = gi.getOp();
  auto bundle = cast<BundleType>(op.getResult().getType());
  auto value = PlusArgsValueIntrinsicOp::create(
      rewriter, op.getLoc(), bundle.getElementTypePreservingConst(0),
      bundle.getElementTypePreservingConst(1),
      getStringParam(gi, "FORMAT"));
  return BundleCreateOp::create(rewriter, op.getLoc(), bundle,
                                value->getResults());
}

//===----------------------------------------------------------------------===//
// DPI call
//===----------------------------------------------------------------------===//

bool OrbekDPICallConverter::check(GenericIntrinsic gi) {
  if (gi.hasNParam(2, 2) || gi.namedIntParam("isClocked") ||
      gi.namedParam("functionName") || gi.namedParam("inputNames", true) ||
      gi.namedParam("outputName", true))
    return true;
  bool isClocked =
      !gi.getParamValue<IntegerAttr>("isClocked").getValue().isZero();
  if (isClocked && gi.typedInput<ClockType>(0))
    return true;
  unsigned enablePos = isClocked ? 1 : 0;
  if (gi.sizedInput<UIntType>(enablePos, 1))
    return true;
  // Empty pieces of the name list are dropped, so the names are counted
  // after that, against the call arguments that follow the enable.
  if (auto inputNames = getStringParam(gi, "inputNames")) {
    size_t numNames = splitListPieces(inputNames.getValue()).size();
    size_t numArgs = gi.getNumInputs() - enablePos - 1;
    if (numNames != numArgs) {
      gi.emitError() << " has " << numNames << " input names but " << numArgs
                     << " call arguments";
      return true;
    }
  }
  return false;
}

Operation *OrbekDPICallConverter::build(GenericIntrinsic gi,
                                        GenericIntrinsicOpAdaptor adaptor,
                                        PatternRewriter &rewriter) {
  GenericIntrinsicOp op = gi.getOp();
  bool isClocked =
      !gi.getParamValue<IntegerAttr>("isClocked").getValue().isZero();
  ValueRange operands = adaptor.getOperands();
  Value clock = isClocked ? operands[0] : Value();
  Value enable = operands[isClocked ? 1 : 0];
  ValueRange arguments = operands.drop_front(isClocked ? 2 : 1);
  ArrayAttr inputNames;
  if (auto names = getStringParam(gi, "inputNames"))
    inputNames = splitList(rewriter, names.getValue());
  // The call's own checks (widths a DPI function can take, an output name
  // without a result) run on the built op, before it replaces the generic
  // one.
  return DPICallIntrinsicOp::create(
      rewriter, op.getLoc(), op->getResultTypes(),
      getStringParam(gi, "functionName"), inputNames,
      getStringParam(gi, "outputName"), clock, enable, arguments);
}

//===----------------------------------------------------------------------===//
// Mux cells
//===----------------------------------------------------------------------===//

/// The checks of a mux cell with `numValues` values and a selector of at
/// most `selWidth` bits. The width of the selector and a type the values
/// have in common, without which no op could be built, are tested after the
/// count, kind and output checks.
static bool checkMuxCell(GenericIntrinsic gi, unsigned numValues,
                         int32_t selWidth) {
  if (gi.hasNInputs(numValues + 1) || gi.typedInput<UIntType>(0) ||
      gi.hasNParam(0) || gi.hasOutput())
    return true;
  if (gi.checkInputType(0,
                        "must be at most " + Twine(selWidth) +
                            (selWidth == 1 ? " bit wide" : " bits wide"),
                        [&](Type type) {
                          return cast<UIntType>(type).getWidthOrSentinel() <=
                                 selWidth;
                        }))
    return true;
  SmallVector<Type> types(gi.getOp()->getOperandTypes());
  FIRRTLType merged =
      numValues == 2 ? firrtl::impl::inferMux2CellResult(types, std::nullopt)
                     : firrtl::impl::inferMux4CellResult(types, std::nullopt);
  if (!merged) {
    gi.emitError() << " value inputs have no common type";
    return true;
  }
  return false;
}

bool OrbekMux2CellConverter::check(GenericIntrinsic gi) {
  return checkMuxCell(gi, 2, 1);
}

Operation *OrbekMux2CellConverter::build(GenericIntrinsic gi,
                                         GenericIntrinsicOpAdaptor adaptor,
                                         PatternRewriter &rewriter) {
  ValueRange operands = adaptor.getOperands();
  return Mux2CellIntrinsicOp::create(rewriter, gi.getOp().getLoc(), operands[0],
                                     operands[1], operands[2]);
}

bool OrbekMux4CellConverter::check(GenericIntrinsic gi) {
  return checkMuxCell(gi, 4, 2);
}

Operation *OrbekMux4CellConverter::build(GenericIntrinsic gi,
                                         GenericIntrinsicOpAdaptor adaptor,
                                         PatternRewriter &rewriter) {
  return Mux4CellIntrinsicOp::create(rewriter, gi.getOp().getLoc(),
                                     adaptor.getOperands());
}
