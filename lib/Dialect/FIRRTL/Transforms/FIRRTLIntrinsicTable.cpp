//===- FIRRTLIntrinsicTable.cpp - The firrtl dialect's intrinsics --------===//
//
// One row per intrinsic, in registration order. Each is registered under
// "orbek." followed by its name and under "orbek_" followed by its name with
// every "." written "_".
//
//===----------------------------------------------------------------------===//

#include "FIRRTLLTLIntrinsics.h"
#include "FIRRTLUtilityIntrinsics.h"
#include "llvm/ADT/SmallString.h"

using namespace mlir;
using namespace orbek;
using namespace orbek::firrtl;
using namespace orbek::firrtl::intrinsics;

/// Registers a `T` under both name forms of `name`.
template <typename T>
static void add(IntrinsicLowerings &lowering, StringRef name) {
  lowering.addConverter<T>(("orbek." + name).str());
  llvm::SmallString<32> underscored("orbek_");
  for (char c : name)
    underscored.push_back(c == '.' ? '_' : c);
  lowering.addConverter<T>(underscored);
}

void orbek::firrtl::populateFIRRTLIntrinsicLowerings(
    IntrinsicLowerings &lowering) {
  add<OrbekClockGateConverter>(lowering, "clock_gate");
  add<OrbekClockInverterConverter>(lowering, "clock_inv");
  add<OrbekHasBeenResetConverter>(lowering, "has_been_reset");
  add<OrbekIsXConverter>(lowering, "isX");
  add<OrbekLTLBinaryConverter<LTLAndIntrinsicOp>>(lowering, "ltl.and");
  add<OrbekLTLClockConverter>(lowering, "ltl.clock");
  add<OrbekLTLBinaryConverter<LTLConcatIntrinsicOp>>(lowering, "ltl.concat");
  add<OrbekLTLDelayConverter>(lowering, "ltl.delay");
  add<OrbekLTLUnaryConverter<LTLEventuallyIntrinsicOp>>(lowering,
                                                        "ltl.eventually");
  add<OrbekLTLGoToRepeatConverter>(lowering, "ltl.goto_repeat");
  add<OrbekLTLBinaryConverter<LTLImplicationIntrinsicOp>>(lowering,
                                                          "ltl.implication");
  add<OrbekLTLBinaryConverter<LTLIntersectIntrinsicOp>>(lowering,
                                                        "ltl.intersect");
  add<OrbekLTLNonConsecutiveRepeatConverter>(lowering,
                                             "ltl.non_consecutive_repeat");
  add<OrbekLTLUnaryConverter<LTLNotIntrinsicOp>>(lowering, "ltl.not");
  add<OrbekLTLBinaryConverter<LTLOrIntrinsicOp>>(lowering, "ltl.or");
  add<OrbekLTLPastConverter>(lowering, "ltl.past");
  add<OrbekLTLRepeatConverter>(lowering, "ltl.repeat");
  add<OrbekLTLBinaryConverter<LTLUntilIntrinsicOp>>(lowering, "ltl.until");
  add<OrbekProbeConverter>(lowering, "fpga_probe");
  add<OrbekSizeofConverter>(lowering, "sizeof");
}
