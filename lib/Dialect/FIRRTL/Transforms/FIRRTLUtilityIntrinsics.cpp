//===- FIRRTLUtilityIntrinsics.cpp - Clock and utility converters --------===//

#include "FIRRTLUtilityIntrinsics.h"

using namespace mlir;
using namespace orbek;
using namespace orbek::firrtl;
using namespace orbek::firrtl::intrinsics;

// True means rejected: a failed test converts to true and ends the || chain, so the order of the
// tests picks the error reported.
bool OrbekClockGateConverter::check(GenericIntrinsic gi) {
  // Clock and enable, and an optional test enable.
  if (gi.hasNInputs(2, 1))
    return true;
  // With two inputs the && skips input 2; with three, that input must be a 1-bit uint as well.
  return gi.typedInput<ClockType>(0) || gi.sizedInput<UIntType>(1, 1) ||
         (gi.getNumInputs() == 3 && gi.sizedInput<UIntType>(2, 1)) ||
         gi.typedOutput<ClockType>() || gi.hasNParam(0);
}

bool OrbekClockInverterConverter::check(GenericIntrinsic gi) {
  return gi.hasNInputs(1) || gi.typedInput<ClockType>(0) ||
         gi.typedOutput<ClockType>() || gi.hasNParam(0);
}

bool OrbekHasBeenResetConverter::check(GenericIntrinsic gi) {
  return gi.hasNInputs(2) || gi.typedInput<ClockType>(0) ||
         gi.hasResetInput(1) || gi.sizedOutput<UIntType>(1) ||
         gi.hasNParam(0);
}

bool OrbekIsXConverter::check(GenericIntrinsic gi) {
  return gi.hasNInputs(1) || gi.sizedOutput<UIntType>(1) || gi.hasNParam(0);
}

// The clock is input 1 here, not input 0, and no test looks at the type of input 0.
bool OrbekProbeConverter::check(GenericIntrinsic gi) {
  return gi.hasNInputs(2) || gi.typedInput<ClockType>(1) || gi.hasNParam(0) ||
         gi.hasNoOutput();
}

// The result must be a 32-bit uint, while the input's type is left open.
bool OrbekSizeofConverter::check(GenericIntrinsic gi) {
  return gi.hasNInputs(1) || gi.sizedOutput<UIntType>(32) || gi.hasNParam(0);
}
