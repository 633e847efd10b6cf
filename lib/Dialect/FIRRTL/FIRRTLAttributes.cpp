/*
 * Ties the generated enum and attribute definitions to the dialect's attribute hooks; parsing
 * accepts no attribute.
 */
#include "orbek/Dialect/FIRRTL/FIRRTLAttributes.h"

using namespace mlir;
using namespace orbek::firrtl;

#include "orbek/Dialect/FIRRTL/FIRRTLEnums.cpp.inc"

#define GET_ATTRDEF_CLASSES
#include "orbek/Dialect/FIRRTL/FIRRTLAttributes.cpp.inc"

void FIRRTLDialect::registerAttributes() {}

Attribute FIRRTLDialect::parseAttribute(DialectAsmParser &parser,
                                        Type type) const {
  // Returning the null attribute after the error is what tells the calling parser that parsing
  // failed.
  parser.emitError(parser.getNameLoc(), "unknown firrtl attribute");
  return {};
}

void FIRRTLDialect::printAttribute(Attribute attr,
                                   DialectAsmPrinter &printer) const {}
