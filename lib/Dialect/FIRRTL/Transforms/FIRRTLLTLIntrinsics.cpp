//===- FIRRTLLTLIntrinsics.cpp - Temporal-logic converters ---------------===//
//
// Each check runs its tests in order and stops at the first failure, whose
// error is the one reported. The ops are built with their own result type,
// the non-const uint<1>.
//
//===----------------------------------------------------------------------===//

#include "FIRRTLLTLIntrinsics.h"

using namespace mlir;
using namespace orbek;
using namespace orbek::firrtl;
using namespace orbek::firrtl::intrinsics;

/// Input n is a 1-bit uint.
static ParseResult bitInput(GenericIntrinsic &gi, unsigned n) {
  return gi.sizedInput<UIntType>(n, 1);
}

static ParseResult bitOutput(GenericIntrinsic &gi) {
  return gi.sizedOutput<UIntType>(1);
}

bool intrinsics::checkLTLBinary(GenericIntrinsic gi) {
  return gi.hasNInputs(2) || bitInput(gi, 0) || bitInput(gi, 1) ||
         bitOutput(gi) || gi.hasNParam(0);
}

bool intrinsics::checkLTLUnary(GenericIntrinsic gi) {
  return gi.hasNInputs(1) || bitInput(gi, 0) || bitOutput(gi) ||
         gi.hasNParam(0);
}

bool OrbekLTLClockConverter::check(GenericIntrinsic gi) {
  return gi.hasNInputs(2) || bitInput(gi, 0) || gi.typedInput<ClockType>(1) ||
         bitOutput(gi) || gi.hasNParam(0);
}

bool OrbekLTLDelayConverter::check(GenericIntrinsic gi) {
  return gi.hasNInputs(1) || bitInput(gi, 0) || bitOutput(gi) ||
         gi.namedIntParam("delay") || gi.namedIntParam("length", true) ||
         gi.hasNParam(1, 1);
}

Operation *OrbekLTLDelayConverter::build(GenericIntrinsic gi,
                                         GenericIntrinsicOpAdaptor adaptor,
                                         PatternRewriter &rewriter) {
  return LTLDelayIntrinsicOp::create(rewriter, gi.getOp().getLoc(),
                                     adaptor.getOperands()[0],
                                     gi.getParamAsUInt64Attr("delay"),
                                     gi.getParamAsUInt64Attr("length"));
}

/// The checks of the repetitions; `more` is required unless `optionalMore`.
bool intrinsics::checkLTLRepeat(GenericIntrinsic gi, bool optionalMore) {
  return gi.hasNInputs(1) || bitInput(gi, 0) || bitOutput(gi) ||
         gi.namedIntParam("base") || gi.namedIntParam("more", optionalMore) ||
         gi.hasNParam(1, 1);
}

bool OrbekLTLPastConverter::check(GenericIntrinsic gi) {
  // The clock is tested last, after the parameters.
  return gi.hasNInputs(2) || bitInput(gi, 0) || bitOutput(gi) ||
         gi.namedIntParam("delay") || gi.hasNParam(1) ||
         gi.typedInput<ClockType>(1);
}

Operation *OrbekLTLPastConverter::build(GenericIntrinsic gi,
                                        GenericIntrinsicOpAdaptor adaptor,
                                        PatternRewriter &rewriter) {
  return LTLPastIntrinsicOp::create(
      rewriter, gi.getOp().getLoc(), adaptor.getOperands()[0],
      gi.getParamAsUInt64Attr("delay"), adaptor.getOperands()[1]);
}
