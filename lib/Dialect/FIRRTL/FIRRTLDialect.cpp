/*
 * Includes the generated dialect definitions and sets the dialect up by registering types,
 * attributes and operations in turn.
 */
#include "orbek/Dialect/FIRRTL/FIRRTLDialect.h"
#include "orbek/Dialect/FIRRTL/FIRRTLAttributes.h"
#include "orbek/Dialect/FIRRTL/FIRRTLTypes.h"

using namespace mlir;
using namespace orbek::firrtl;

#include "orbek/Dialect/FIRRTL/FIRRTLDialect.cpp.inc"

void FIRRTLDialect::initialize() {
  registerTypes();
  registerAttributes();
  registerOperations();
}
