/*
 * Joins the generated type definitions to the dialect's type hooks; parsing reports an error and
 * yields the null type.
 */
#include "orbek/Dialect/FIRRTL/FIRRTLTypes.h"

using namespace mlir;
using namespace orbek::firrtl;

#define GET_TYPEDEF_CLASSES
#include "orbek/Dialect/FIRRTL/FIRRTLTypes.cpp.inc"

void FIRRTLDialect::registerTypes() {}

Type FIRRTLDialect::parseType(DialectAsmParser &parser) const {
  parser.emitError(parser.getNameLoc(), "unknown firrtl type");
  return {};
}

void FIRRTLDialect::printType(Type type, DialectAsmPrinter &printer) const {}
