//===- FIRRTLTestDialect.cpp - Ops that exercise the shared constraints ---===//

#include "FIRRTLTestDialect.h"
#include "mlir/IR/Builders.h"
#include "mlir/IR/ImplicitLocOpBuilder.h"

using namespace mlir;
using namespace orbek::test;

#include "FIRRTLTestDialect.cpp.inc"

// The generated file is included twice: here for the list of op classes, and below for their
// definitions.
void FIRRTLTestDialect::initialize() {
  addOperations<
#define GET_OP_LIST
#include "FIRRTLTestOps.cpp.inc"
      >();
}

#define GET_OP_CLASSES
#include "FIRRTLTestOps.cpp.inc"
