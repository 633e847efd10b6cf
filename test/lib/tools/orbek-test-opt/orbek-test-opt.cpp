// The test driver: the optimizer driver with the test-only dialects added,
// for tests that need ops the library itself does not define.

#include "FIRRTLTestDialect.h"
#include "mlir/IR/DialectRegistry.h"
#include "mlir/Tools/mlir-opt/MlirOptMain.h"
#include "mlir/Transforms/Passes.h"
#include "orbek/Dialect/FIRRTL/IR/CHIRRTLDialect.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLDialect.h"
#include "orbek/HW/HWDialect.h"
#include "orbek/OM/OMDialect.h"
#include "orbek/SV/SVDialect.h"
#include "orbek/Seq/SeqDialect.h"

int main(int argc, char **argv) {
  mlir::DialectRegistry registry;
  registry.insert<orbek::firrtl::FIRRTLDialect, orbek::chirrtl::CHIRRTLDialect,
                  orbek::hw::HWDialect, orbek::om::OMDialect, orbek::sv::SVDialect,
                  orbek::seq::SeqDialect, orbek::test::FIRRTLTestDialect>();

  mlir::registerCanonicalizerPass();
  mlir::registerCSEPass();

  return mlir::asMainReturnCode(
      mlir::MlirOptMain(argc, argv, "orbek test driver\n", registry));
}
