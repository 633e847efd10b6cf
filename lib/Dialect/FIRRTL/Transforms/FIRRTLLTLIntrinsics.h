//===- FIRRTLLTLIntrinsics.h - Temporal-logic converters --------*- C++ -*-===//
//
// The converters of the temporal-logic intrinsics. Every operand and result
// is a 1-bit uint, except the clocks of ltl.clock and ltl.past.
//
//===----------------------------------------------------------------------===//

#ifndef ORBEK_LIB_DIALECT_FIRRTL_TRANSFORMS_FIRRTLLTLINTRINSICS_H
#define ORBEK_LIB_DIALECT_FIRRTL_TRANSFORMS_FIRRTLLTLINTRINSICS_H

#include "FIRRTLIntrinsicConverters.h"

namespace orbek::firrtl::intrinsics {

bool checkLTLBinary(GenericIntrinsic gi);
bool checkLTLUnary(GenericIntrinsic gi);
/// The checks of the repetitions; "more" is required unless `optionalMore`.
bool checkLTLRepeat(GenericIntrinsic gi, bool optionalMore);

/// ltl.and, ltl.or, ltl.intersect, ltl.concat, ltl.implication, ltl.until.
template <typename Op>
class OrbekLTLBinaryConverter : public IntrinsicOpConverter<Op> {
public:
  bool check(GenericIntrinsic gi) override { return checkLTLBinary(gi); }
};

/// ltl.eventually, ltl.not.
template <typename Op>
class OrbekLTLUnaryConverter : public IntrinsicOpConverter<Op> {
public:
  bool check(GenericIntrinsic gi) override { return checkLTLUnary(gi); }
};

class OrbekLTLClockConverter
    : public IntrinsicOpConverter<LTLClockIntrinsicOp> {
public:
  bool check(GenericIntrinsic gi) override;
};

ORBEK_BUILDING_CONVERTER(OrbekLTLDelayConverter);
ORBEK_BUILDING_CONVERTER(OrbekLTLPastConverter);

/// The repetitions: `Op` over input 0 with the parameters "base" and
/// "more"; "more" may be left out when `optionalMore`.
template <typename Op, bool optionalMore>
class OrbekLTLRepetitionConverter : public IntrinsicBuildingConverter {
public:
  bool check(GenericIntrinsic gi) override {
    return checkLTLRepeat(gi, optionalMore);
  }
  mlir::Operation *build(GenericIntrinsic gi, GenericIntrinsicOpAdaptor adaptor,
                         mlir::PatternRewriter &rewriter) override {
    return Op::create(rewriter, gi.getOp().getLoc(), adaptor.getOperands()[0],
                      gi.getParamAsUInt64Attr("base"),
                      gi.getParamAsUInt64Attr("more"));
  }
};

using OrbekLTLGoToRepeatConverter =
    OrbekLTLRepetitionConverter<LTLGoToRepeatIntrinsicOp, false>;
using OrbekLTLNonConsecutiveRepeatConverter =
    OrbekLTLRepetitionConverter<LTLNonConsecutiveRepeatIntrinsicOp, false>;
using OrbekLTLRepeatConverter =
    OrbekLTLRepetitionConverter<LTLRepeatIntrinsicOp, true>;

} // namespace orbek::firrtl::intrinsics

#endif // ORBEK_LIB_DIALECT_FIRRTL_TRANSFORMS_FIRRTLLTLINTRINSICS_H
