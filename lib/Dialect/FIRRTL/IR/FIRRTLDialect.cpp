#include "orbek/Dialect/FIRRTL/IR/FIRRTLDialect.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLAttributes.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLTypes.h"
#include "orbek/Dialect/FIRRTL/Transforms/FIRRTLIntrinsicLowering.h"

using namespace mlir;
using namespace orbek::firrtl;

#include "orbek/Dialect/FIRRTL/IR/FIRRTLDialect.cpp.inc"

void FIRRTLDialect::initialize() {
  registerTypes();
  registerAttributes();
  registerOperations();
  addInterfaces<FIRRTLIntrinsicLoweringDialectInterface>();
}
