//===- PortLocationPrintingTest.cpp - Port locations and printer flags ----===//
//
// The port list prints its locations by the flags the IR is printed with,
// for ops with a body (ports named by block arguments), without one, and
// for instances (which keep no port locations).
//
//===----------------------------------------------------------------------===//

#include "orbek/Dialect/FIRRTL/IR/FIRRTLDialect.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLOps.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/Parser/Parser.h"
#include "gtest/gtest.h"

using namespace mlir;
using namespace orbek::firrtl;

namespace {

constexpr StringLiteral circuitIR = R"mlir(
firrtl.circuit "Top" {
  firrtl.extmodule private @Ext(in a: !firrtl.uint<1> loc("ext.fir":1:2))
  firrtl.module @Top(in %b: !firrtl.uint<1> loc("top.fir":3:4),
                     out %c: !firrtl.uint<2> loc("top.fir":5:6)) {
    %e_a = firrtl.instance e @Ext(in a: !firrtl.uint<1>)
  }
}
)mlir";

class PortLocationPrintingTest : public ::testing::Test {
protected:
  PortLocationPrintingTest() { context.loadDialect<FIRRTLDialect>(); }

  std::string print(Operation *op, OpPrintingFlags flags) {
    std::string text;
    llvm::raw_string_ostream os(text);
    op->print(os, flags);
    return text;
  }

  MLIRContext context;
};

TEST_F(PortLocationPrintingTest, FollowsThePrintersFlags) {
  OwningOpRef<ModuleOp> module =
      parseSourceString<ModuleOp>(circuitIR, &context);
  ASSERT_TRUE(module);

  // With debug information every port location is printed, on the ports of
  // the op with a body and on those of the external module.
  std::string withLocs = print(*module, OpPrintingFlags().enableDebugInfo());
  for (StringRef loc : {R"("ext.fir":1:2)", R"("top.fir":3:4)",
                        R"("top.fir":5:6)"})
    EXPECT_NE(withLocs.find(loc.str()), std::string::npos)
        << "missing " << loc.str() << " in:\n"
        << withLocs;

  // The printed text reads back with the same port locations.
  OwningOpRef<ModuleOp> reparsed =
      parseSourceString<ModuleOp>(withLocs, &context);
  ASSERT_TRUE(reparsed);
  auto circuit = cast<CircuitOp>(reparsed->getBody()->front());
  auto ext = cast<FExtModuleOp>(circuit.getBodyBlock()->front());
  auto top = cast<FModuleOp>(*std::next(circuit.getBodyBlock()->begin()));
  EXPECT_EQ(ext.getPortLocations(),
            cast<FExtModuleOp>(cast<CircuitOp>(module->getBody()->front())
                                   .getBodyBlock()
                                   ->front())
                .getPortLocations());
  auto loc = dyn_cast<FileLineColLoc>(cast<LocationAttr>(top.getPortLocations()[1]));
  ASSERT_TRUE(loc);
  EXPECT_EQ(loc.getFilename(), "top.fir");
  EXPECT_EQ(loc.getLine(), 5u);

  // Without, there is neither a location nor an alias of one.
  std::string withoutLocs = print(*module, OpPrintingFlags());
  EXPECT_EQ(withoutLocs.find("loc"), std::string::npos) << withoutLocs;
  EXPECT_EQ(withoutLocs.find(".fir"), std::string::npos) << withoutLocs;
}

} // namespace
