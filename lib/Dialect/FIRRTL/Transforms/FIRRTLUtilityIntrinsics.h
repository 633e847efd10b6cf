//===- FIRRTLUtilityIntrinsics.h - Clock and utility converters -*- C++ -*-===//
//
// The converters of intrinsics that become one op over all their inputs:
// clock gate and inverter, reset history, unknown-value test, FPGA probe
// and size query.
//
//===----------------------------------------------------------------------===//

#ifndef ORBEK_LIB_DIALECT_FIRRTL_TRANSFORMS_FIRRTLUTILITYINTRINSICS_H
#define ORBEK_LIB_DIALECT_FIRRTL_TRANSFORMS_FIRRTLUTILITYINTRINSICS_H

#include "orbek/Dialect/FIRRTL/Transforms/FIRRTLIntrinsicLowering.h"

namespace orbek::firrtl::intrinsics {

class OrbekClockGateConverter
    : public IntrinsicOpConverter<ClockGateIntrinsicOp> {
public:
  bool check(GenericIntrinsic gi) override;
};

class OrbekClockInverterConverter
    : public IntrinsicOpConverter<ClockInverterIntrinsicOp> {
public:
  bool check(GenericIntrinsic gi) override;
};

class OrbekHasBeenResetConverter
    : public IntrinsicOpConverter<HasBeenResetIntrinsicOp> {
public:
  bool check(GenericIntrinsic gi) override;
};

class OrbekIsXConverter : public IntrinsicOpConverter<IsXIntrinsicOp> {
public:
  bool check(GenericIntrinsic gi) override;
};

class OrbekProbeConverter : public IntrinsicOpConverter<FPGAProbeIntrinsicOp> {
public:
  bool check(GenericIntrinsic gi) override;
};

class OrbekSizeofConverter : public IntrinsicOpConverter<SizeOfIntrinsicOp> {
public:
  bool check(GenericIntrinsic gi) override;
};

} // namespace orbek::firrtl::intrinsics

#endif // ORBEK_LIB_DIALECT_FIRRTL_TRANSFORMS_FIRRTLUTILITYINTRINSICS_H
