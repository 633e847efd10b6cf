//===- ResultNaming.h - Result names from a `name` attribute ----*- C++ -*-===//
//
// Ops that carry a string attribute `name` print their single result under
// that name, so that printed IR stays readable after rewrites have carried
// the name over to a replacement op.
//
//===----------------------------------------------------------------------===//

#ifndef ORBEK_SUPPORT_RESULTNAMING_H
#define ORBEK_SUPPORT_RESULTNAMING_H

#include "mlir/IR/OpImplementation.h"

namespace orbek {

/// The `getAsmResultNames` rule of such ops: when `op` has exactly one
/// result and its attribute `name` (inherent first, then discardable) is a
/// string, suggests that string for the result. Otherwise does nothing. The
/// printer makes the suggestion a legal, unique SSA name.
void setNameFromNameAttr(mlir::Operation *op,
                         mlir::OpAsmSetValueNameFn setNameFn);

} // namespace orbek

#endif // ORBEK_SUPPORT_RESULTNAMING_H
