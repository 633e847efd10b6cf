//===- FIRRTLRegisterOps.cpp - Registers ----------------------------------===//
//
// The reset-value check of `firrtl.regreset`. Everything else of the two
// register ops is shared with the other forceable declarations
// (FIRRTLDeclarations.td).
//
//===----------------------------------------------------------------------===//

#include "orbek/Dialect/FIRRTL/IR/FIRRTLOps.h"

using namespace mlir;
using namespace orbek;
using namespace orbek::firrtl;

LogicalResult RegResetOp::verify() {
  // The register is driven from its reset value as by a connection; widths
  // need not agree.
  auto registerType = dyn_cast<FIRRTLType>(getResult().getType());
  auto resetValueType = dyn_cast<FIRRTLType>(getResetValue().getType());
  if (registerType && resetValueType &&
      areTypesEquivalent(registerType, resetValueType,
                         /*destOuterTypeIsConst=*/false,
                         /*srcOuterTypeIsConst=*/false,
                         /*requireSameWidths=*/false))
    return success();
  return emitError("type mismatch between register ")
         << getResult().getType() << " and reset value "
         << getResetValue().getType();
}
