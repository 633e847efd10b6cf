//===- ResultNaming.cpp - Result names from a `name` attribute ------------===//

#include "orbek/Support/ResultNaming.h"
#include "mlir/IR/BuiltinAttributes.h"

using namespace mlir;

void orbek::setNameFromNameAttr(Operation *op, OpAsmSetValueNameFn setNameFn) {
  // Only single-result ops are named here; a missing or non-string `name` attribute makes no call
  // to setNameFn.
  if (op->getNumResults() != 1)
    return;
  if (auto name = dyn_cast_or_null<StringAttr>(op->getAttr("name")))
    setNameFn(op->getResult(0), name.getValue());
}
