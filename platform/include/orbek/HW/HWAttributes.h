#ifndef ORBEK_HW_HWATTRIBUTES_H
#define ORBEK_HW_HWATTRIBUTES_H

#include "mlir/IR/Attributes.h"
#include "mlir/IR/BuiltinAttributeInterfaces.h"
#include "mlir/IR/BuiltinAttributes.h"
#include "mlir/IR/OpImplementation.h"

#define GET_ATTRDEF_CLASSES
#include "orbek/HW/HWAttributes.h.inc"

#endif // ORBEK_HW_HWATTRIBUTES_H
