//===- TestIntrinsicLowering.cpp - Intrinsic lowering for lit tests ------===//
//
// Runs intrinsic lowering over every firrtl module with the converters of all
// loaded dialects, so that lit tests can reach it.
//
//===----------------------------------------------------------------------===//

#include "TestPasses.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLOps.h"
#include "orbek/Dialect/FIRRTL/Transforms/FIRRTLIntrinsicLowering.h"
#include "mlir/Pass/Pass.h"

using namespace mlir;
using namespace orbek::firrtl;

namespace {
/// "test.forward": replaces the op's result by its first input, whatever its
/// type, so that tests can reach the wire bridge of changed result types.
struct TestForwardConverter : public IntrinsicConverter {
  bool check(GenericIntrinsic gi) override {
    return gi.hasNInputs(1) || gi.hasOutput();
  }
  void convert(GenericIntrinsic gi, GenericIntrinsicOpAdaptor adaptor,
               PatternRewriter &rewriter) override {
    // Operand 0 is read without a test of its own, so an intrinsic without inputs must not get
    // this far.
    rewriter.replaceOp(gi.getOp(), adaptor.getOperands()[0]);
  }
};

struct TestIntrinsicLoweringPass
    : public PassWrapper<TestIntrinsicLoweringPass, OperationPass<>> {
  // A class in an anonymous namespace needs an explicit type ID, because MLIR cannot derive one
  // from its name.
  MLIR_DEFINE_EXPLICIT_INTERNAL_INLINE_TYPE_ID(TestIntrinsicLoweringPass)

  TestIntrinsicLoweringPass() = default;
  // MLIR clones passes, but Option members cannot be copied. This constructor copies only the base
  // and lets the member initializers register fresh options; the pass infrastructure then carries
  // their values over.
  TestIntrinsicLoweringPass(const TestIntrinsicLoweringPass &other)
      : PassWrapper(other) {}

  StringRef getArgument() const final { return "test-lower-intrinsics"; }
  StringRef getDescription() const final {
    return "Lower the generic intrinsics of every firrtl module";
  }
  void getDependentDialects(DialectRegistry &registry) const override {
    // Dialects have to be loaded before the pass runs, even when the input does not mention them.
    registry.insert<FIRRTLDialect>();
  }

  void runOnOperation() override {
    MLIRContext *context = &getContext();
    // One set of converters serves all the modules: the test converter first, then those that the
    // loaded dialects contribute.
    IntrinsicLowerings lowering(context);
    lowering.addConverter<TestForwardConverter>("test.forward");
    IntrinsicLoweringInterfaceCollection(context).populateIntrinsicLowerings(
        lowering);
    // Gather the modules first, so that the walk does not run over IR that lowering is rewriting.
    SmallVector<FModuleOp> modules;
    getOperation()->walk([&](FModuleOp module) { modules.push_back(module); });
    for (FModuleOp module : modules) {
      FailureOr<size_t> count = lowering.lower(module, allowUnknown);
      // A failure does not end the loop: the remaining modules are still lowered, and with
      // keepGoing the pass itself succeeds.
      if (failed(count)) {
        if (keepGoing)
          module.emitRemark("lowering failed");
        else
          signalPassFailure();
        continue;
      }
      // Failed modules have already been skipped, so only successful ones get a count, including a
      // count of zero.
      if (reportCount)
        module.emitRemark() << *count << " intrinsics converted";
    }
  }

  Option<bool> allowUnknown{*this, "allow-unknown",
                            llvm::cl::desc("Leave intrinsics of unknown names"),
                            llvm::cl::init(false)};
  Option<bool> reportCount{
      *this, "report-count",
      llvm::cl::desc("Remark on each module how many intrinsics it converted"),
      llvm::cl::init(false)};
  Option<bool> keepGoing{
      *this, "keep-going",
      llvm::cl::desc("Remark on a failed module instead of failing the pass, "
                     "so that the module is printed as the lowering left it"),
      llvm::cl::init(false)};
};
} // namespace

// Call this before the command line is parsed, or `test-lower-intrinsics` will not be known as a
// pass.
void orbek::test::registerTestIntrinsicLoweringPass() {
  PassRegistration<TestIntrinsicLoweringPass>();
}
