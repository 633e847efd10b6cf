/*
 * Brings the generated attribute class declarations into scope, after the headers and
 * namespace-level names that their text, compiled in place, may refer to.
 */
#ifndef ORBEK_DIALECT_FIRRTL_FIRRTLATTRIBUTES_H
#define ORBEK_DIALECT_FIRRTL_FIRRTLATTRIBUTES_H

#include "mlir/IR/Attributes.h"
#include "mlir/IR/BuiltinAttributeInterfaces.h"
#include "mlir/IR/BuiltinAttributes.h"
#include "mlir/IR/DialectImplementation.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLDialect.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLEnums.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLTypes.h"

namespace orbek::firrtl {
// A forward declaration is enough for pointers, references and function signatures; it must stay
// above the generated include to be visible there.
class PropertyType;
// The view-description attributes name their dictionary parameter unqualified.
using mlir::DictionaryAttr;
} // namespace orbek::firrtl

#define GET_ATTRDEF_CLASSES
#include "orbek/Dialect/FIRRTL/IR/FIRRTLAttributes.h.inc"

#endif // ORBEK_DIALECT_FIRRTL_FIRRTLATTRIBUTES_H
