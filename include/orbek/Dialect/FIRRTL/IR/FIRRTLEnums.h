#ifndef ORBEK_DIALECT_FIRRTL_FIRRTLENUMS_H
#define ORBEK_DIALECT_FIRRTL_FIRRTLENUMS_H

#include "mlir/IR/BuiltinAttributes.h"
#include "mlir/IR/BuiltinTypes.h"
#include "mlir/Support/LLVM.h"
#include "llvm/ADT/StringRef.h"
#include <cstdint>
#include <optional>

#include "orbek/Dialect/FIRRTL/IR/FIRRTLEnums.h.inc"

#endif // ORBEK_DIALECT_FIRRTL_FIRRTLENUMS_H
