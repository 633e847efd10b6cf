#ifndef ORBEK_DIALECT_FIRRTL_FIRRTLENUMS_H
#define ORBEK_DIALECT_FIRRTL_FIRRTLENUMS_H

#include "mlir/IR/BuiltinAttributes.h"
#include "llvm/ADT/StringRef.h"
#include <optional>

#include "orbek/Dialect/FIRRTL/FIRRTLEnums.h.inc"

#endif // ORBEK_DIALECT_FIRRTL_FIRRTLENUMS_H
