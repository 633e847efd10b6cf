//===- FIRRTLTestDialect.h - Ops that exercise the shared constraints -----===//

#ifndef ORBEK_TEST_FIRRTLTESTDIALECT_H
#define ORBEK_TEST_FIRRTLTESTDIALECT_H

#include "mlir/Bytecode/BytecodeOpInterface.h"
#include "mlir/IR/BuiltinAttributes.h"
#include "mlir/IR/Dialect.h"
#include "mlir/IR/OpDefinition.h"
#include "mlir/IR/OpImplementation.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLAttributes.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLConstraints.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLDialect.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLTypes.h"
#include "orbek/HW/HWAttributes.h"
#include "llvm/ADT/APSInt.h"

#include "FIRRTLTestDialect.h.inc"

#define GET_OP_CLASSES
#include "FIRRTLTestOps.h.inc"

#endif // ORBEK_TEST_FIRRTLTESTDIALECT_H
