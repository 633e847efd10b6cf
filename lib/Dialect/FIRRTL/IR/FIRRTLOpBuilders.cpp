//===- FIRRTLOpBuilders.cpp - Builders shared by every op -----------------===//

#include "FIRRTLOpBuilders.h"

using namespace mlir;

void orbek::firrtl::impl::addAttributeListParts(
    OperationState &state, ValueRange operands,
    ArrayRef<NamedAttribute> attributes, unsigned numRegions) {
  state.addOperands(operands);
  state.addAttributes(attributes);
  // `state` owns the new regions, so the returned pointers can be dropped.
  for (unsigned i = 0; i != numRegions; ++i)
    (void)state.addRegion();
}

void orbek::firrtl::impl::reportPropertyConversionFailure() {
  // This call does not return, which the `[[noreturn]]` on the declaration relies on.
  llvm::report_fatal_error("Property conversion failed.");
}
