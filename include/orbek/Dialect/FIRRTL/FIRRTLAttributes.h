#ifndef ORBEK_DIALECT_FIRRTL_FIRRTLATTRIBUTES_H
#define ORBEK_DIALECT_FIRRTL_FIRRTLATTRIBUTES_H

#include "mlir/IR/Attributes.h"
#include "mlir/IR/BuiltinAttributes.h"
#include "orbek/Dialect/FIRRTL/FIRRTLDialect.h"
#include "orbek/Dialect/FIRRTL/FIRRTLEnums.h"
#include "orbek/Dialect/FIRRTL/FIRRTLTypes.h"

#define GET_ATTRDEF_CLASSES
#include "orbek/Dialect/FIRRTL/FIRRTLAttributes.h.inc"

#endif // ORBEK_DIALECT_FIRRTL_FIRRTLATTRIBUTES_H
