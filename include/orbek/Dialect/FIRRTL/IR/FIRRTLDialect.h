#ifndef ORBEK_DIALECT_FIRRTL_FIRRTLDIALECT_H
#define ORBEK_DIALECT_FIRRTL_FIRRTLDIALECT_H

#include "mlir/IR/Dialect.h"
#include "mlir/IR/DialectImplementation.h"
#include "orbek/HW/HWDialect.h"
#include "orbek/OM/OMDialect.h"
#include "orbek/SV/SVDialect.h"

#include "orbek/Dialect/FIRRTL/IR/FIRRTLDialect.h.inc"

#endif // ORBEK_DIALECT_FIRRTL_FIRRTLDIALECT_H
