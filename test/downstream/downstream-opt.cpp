// A downstream tool: registers the firrtl dialect and a dialect of its own
// whose op takes firrtl types, then runs MLIR's optimizer driver.

#include "mlir/IR/Builders.h"
#include "mlir/IR/Dialect.h"
#include "mlir/IR/ImplicitLocOpBuilder.h"
#include "mlir/IR/OpImplementation.h"
#include "mlir/IR/OpDefinition.h"
#include "mlir/Interfaces/SideEffectInterfaces.h"
#include "mlir/Tools/mlir-opt/MlirOptMain.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLDialect.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLTypes.h"

#include "DownstreamDialect.h.inc"
#define GET_OP_CLASSES
#include "DownstreamOps.h.inc"

#include "DownstreamDialect.cpp.inc"
#define GET_OP_CLASSES
#include "DownstreamOps.cpp.inc"

void downstream::DownstreamDialect::initialize() {
  addOperations<
#define GET_OP_LIST
#include "DownstreamOps.cpp.inc"
      >();
}

int main(int argc, char **argv) {
  mlir::DialectRegistry registry;
  registry.insert<orbek::firrtl::FIRRTLDialect, downstream::DownstreamDialect>();
  return mlir::asMainReturnCode(
      mlir::MlirOptMain(argc, argv, "downstream driver\n", registry));
}
