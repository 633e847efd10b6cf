// The test driver: the optimizer driver with the test-only dialects added,
// for tests that need ops the library itself does not define.

#include "FIRRTLTestDialect.h"
#include "TestPasses.h"
#include "orbek/InitAllDialects.h"
#include "mlir/IR/DialectRegistry.h"
#include "mlir/Tools/mlir-opt/MlirOptMain.h"
#include "mlir/Transforms/Passes.h"

int main(int argc, char **argv) {
  mlir::DialectRegistry registry;
  orbek::registerAllDialects(registry);
  registry.insert<orbek::test::FIRRTLTestDialect>();

  mlir::registerCanonicalizerPass();
  mlir::registerCSEPass();
  orbek::test::registerTestIntrinsicLoweringPass();

  return mlir::asMainReturnCode(
      mlir::MlirOptMain(argc, argv, "orbek test driver\n", registry));
}
