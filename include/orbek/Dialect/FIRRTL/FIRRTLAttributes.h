/*
 * Pulls in the TableGen-generated attribute class declarations, which GET_ATTRDEF_CLASSES selects
 * from the .inc file, after the dialect, enum and type headers.
 */
#ifndef ORBEK_DIALECT_FIRRTL_FIRRTLATTRIBUTES_H
#define ORBEK_DIALECT_FIRRTL_FIRRTLATTRIBUTES_H

#include "mlir/IR/Attributes.h"
#include "mlir/IR/BuiltinAttributeInterfaces.h"
#include "mlir/IR/BuiltinAttributes.h"
#include "mlir/IR/DialectImplementation.h"
#include "orbek/Dialect/FIRRTL/FIRRTLDialect.h"
#include "orbek/Dialect/FIRRTL/FIRRTLEnums.h"
#include "orbek/Dialect/FIRRTL/FIRRTLTypes.h"

namespace orbek::firrtl {
// Lets the generated declarations below name this type in signatures; redeclaring a class is
// harmless.
class PropertyType;
// The view-description attributes name their dictionary parameter unqualified.
using mlir::DictionaryAttr;
} // namespace orbek::firrtl

#define GET_ATTRDEF_CLASSES
#include "orbek/Dialect/FIRRTL/FIRRTLAttributes.h.inc"

#endif // ORBEK_DIALECT_FIRRTL_FIRRTLATTRIBUTES_H
