//===- SeqEnums.h - Enumerations of the seq dialect -------------*- C++ -*-===//
//
// `RUW` with `symbolizeRUW` (from its number or its name) and `stringifyRUW`.
//
//===----------------------------------------------------------------------===//

#ifndef ORBEK_SEQ_SEQENUMS_H
#define ORBEK_SEQ_SEQENUMS_H

#include "mlir/IR/BuiltinAttributes.h"
#include "llvm/ADT/StringRef.h"
#include <optional>

#include "orbek/Seq/SeqEnums.h.inc"

#endif // ORBEK_SEQ_SEQENUMS_H
