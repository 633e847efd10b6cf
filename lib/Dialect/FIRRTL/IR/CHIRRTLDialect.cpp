//===- CHIRRTLDialect.cpp - The chirrtl dialect ---------------------------===//

#include "orbek/Dialect/FIRRTL/IR/CHIRRTLDialect.h"
#include "orbek/Dialect/FIRRTL/IR/CHIRRTLOps.h"
#include "orbek/Dialect/FIRRTL/IR/CHIRRTLTypes.h"
#include "mlir/IR/OpImplementation.h"

using namespace mlir;
using namespace orbek::chirrtl;

#include "orbek/Dialect/FIRRTL/IR/CHIRRTLDialect.cpp.inc"

namespace {
/// Declares no aliases and no resources of its own.
struct CHIRRTLOpAsmDialectInterface : public OpAsmDialectInterface {
  using OpAsmDialectInterface::OpAsmDialectInterface;
};
} // namespace

void CHIRRTLDialect::initialize() {
  addOperations<
#define GET_OP_LIST
#include "orbek/Dialect/FIRRTL/IR/CHIRRTL.cpp.inc"
      >();
  registerTypes();
  addInterfaces<CHIRRTLOpAsmDialectInterface>();
}
