//===- FIRRTLIntrinsicTable.cpp - The firrtl dialect's intrinsic names ----===//
//
// One row per intrinsic: its base name and its converter class. Each row is
// registered under "orbek." followed by the base name and then under
// "orbek_" followed by the base name with every "." written "_". The order
// of the rows is the order of registration, which decides between this
// dialect and another that registers one of these names too.
//
//===----------------------------------------------------------------------===//

#include "FIRRTLIntrinsicConverters.h"
#include "FIRRTLLTLIntrinsics.h"
#include "FIRRTLUtilityIntrinsics.h"

#include <algorithm>

using namespace mlir;
using namespace orbek;
using namespace orbek::firrtl;
using namespace orbek::firrtl::intrinsics;

namespace {
struct IntrinsicRow {
  llvm::StringLiteral baseName;
  void (*add)(IntrinsicLowerings &, StringRef);
};
} // namespace

template <typename ConverterTy>
static void add(IntrinsicLowerings &lowering, StringRef name) {
  lowering.addConverter<ConverterTy>(name);
}

static const IntrinsicRow intrinsicTable[] = {
    {"hdl_assert", add<OrbekAssertConverter<AssertOp, false>>},
    {"hdl_assume", add<OrbekAssertConverter<AssumeOp, false>>},
    {"hdl_ifelsefatal", add<OrbekAssertConverter<AssertOp, true>>},
    {"clock_div", add<OrbekClockDividerConverter>},
    {"clock_gate", add<OrbekClockGateConverter>},
    {"clock_inv", add<OrbekClockInverterConverter>},
    {"hdl_cover", add<OrbekCoverConverter>},
    {"dpi_call", add<OrbekDPICallConverter>},
    {"has_been_reset", add<OrbekHasBeenResetConverter>},
    {"isX", add<OrbekIsXConverter>},
    {"ltl.and", add<OrbekLTLBinaryConverter<LTLAndIntrinsicOp>>},
    {"ltl.clock", add<OrbekLTLClockConverter>},
    {"ltl.concat", add<OrbekLTLBinaryConverter<LTLConcatIntrinsicOp>>},
    {"ltl.delay", add<OrbekLTLDelayConverter>},
    {"ltl.eventually", add<OrbekLTLUnaryConverter<LTLEventuallyIntrinsicOp>>},
    {"ltl.goto_repeat", add<OrbekLTLGoToRepeatConverter>},
    {"ltl.implication",
     add<OrbekLTLBinaryConverter<LTLImplicationIntrinsicOp>>},
    {"ltl.intersect", add<OrbekLTLBinaryConverter<LTLIntersectIntrinsicOp>>},
    {"ltl.non_consecutive_repeat", add<OrbekLTLNonConsecutiveRepeatConverter>},
    {"ltl.not", add<OrbekLTLUnaryConverter<LTLNotIntrinsicOp>>},
    {"ltl.or", add<OrbekLTLBinaryConverter<LTLOrIntrinsicOp>>},
    {"ltl.past", add<OrbekLTLPastConverter>},
    {"ltl.repeat", add<OrbekLTLRepeatConverter>},
    {"ltl.until", add<OrbekLTLBinaryConverter<LTLUntilIntrinsicOp>>},
    {"mux2cell", add<OrbekMux2CellConverter>},
    {"mux4cell", add<OrbekMux4CellConverter>},
    {"plusargs.test", add<OrbekPlusArgTestConverter>},
    {"plusargs.value", add<OrbekPlusArgValueConverter>},
    {"fpga_probe", add<OrbekProbeConverter>},
    {"sizeof", add<OrbekSizeofConverter>},
    {"unclocked_assume", add<OrbekUnclockedAssumeConverter>},
    {"verif.assert", add<OrbekVerifConverter<VerifAssertIntrinsicOp>>},
    {"verif.assume", add<OrbekVerifConverter<VerifAssumeIntrinsicOp>>},
    {"verif.cover", add<OrbekVerifConverter<VerifCoverIntrinsicOp>>},
    {"verif.ensure", add<OrbekVerifConverter<VerifEnsureIntrinsicOp>>},
    {"verif.require", add<OrbekVerifConverter<VerifRequireIntrinsicOp>>},
    {"view", add<ViewConverter>},
};

void orbek::firrtl::populateFIRRTLIntrinsicLowerings(
    IntrinsicLowerings &lowering) {
  for (const IntrinsicRow &row : intrinsicTable) {
    row.add(lowering, ("orbek." + row.baseName).str());
    std::string underscored = ("orbek_" + row.baseName).str();
    std::replace(underscored.begin(), underscored.end(), '.', '_');
    row.add(lowering, underscored);
  }
}
