#ifndef ORBEK_DIALECT_FIRRTL_FIRRTLTYPES_H
#define ORBEK_DIALECT_FIRRTL_FIRRTLTYPES_H

#include "mlir/IR/Types.h"
#include "orbek/Dialect/FIRRTL/FIRRTLDialect.h"
#include "orbek/HW/FieldIDTypeInterface.h"

#define GET_TYPEDEF_CLASSES
#include "orbek/Dialect/FIRRTL/FIRRTLTypes.h.inc"

#endif // ORBEK_DIALECT_FIRRTL_FIRRTLTYPES_H
