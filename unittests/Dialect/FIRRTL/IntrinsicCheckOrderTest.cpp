//===- IntrinsicCheckOrderTest.cpp - Order of the converters' checks ------===//
//
// Each case is one generic intrinsic with two faults, lowered through the
// firrtl dialect's table; the converter must report the fault its check
// sequence meets first, and only that one. The width checks a converter
// makes beyond its standard sequence (the enable of the property-level
// verification intrinsics, the selector of the mux cells) come last.
//
//===----------------------------------------------------------------------===//

#include "orbek/Dialect/FIRRTL/Transforms/FIRRTLIntrinsicLowering.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/Diagnostics.h"
#include "mlir/Parser/Parser.h"
#include "gtest/gtest.h"
#include <string>

using namespace mlir;
using namespace orbek::firrtl;

namespace {

struct OrderCase {
  const char *op;    // one generic intrinsic over the module's ports
  const char *error; // the one error it must report
};

class IntrinsicCheckOrderTest : public ::testing::Test {
protected:
  IntrinsicCheckOrderTest() : lowering(&context) {
    context.loadDialect<FIRRTLDialect>();
    populateFIRRTLIntrinsicLowerings(lowering);
  }

  /// Lowers `op` in a module of its own; the errors reported, one a line,
  /// without the driver's closing failure.
  std::string lower(llvm::StringRef op) {
    std::string source =
        "firrtl.circuit \"T\" {\n firrtl.module @T(in %clk: !firrtl.clock, "
        "in %p: !firrtl.uint<1>, in %w: !firrtl.uint<2>, in %w3: "
        "!firrtl.uint<3>, in %s: !firrtl.sint<1>, in %a: !firrtl.uint<8>, "
        "in %b: !firrtl.bundle<x: uint<1>>, in %r: !firrtl.asyncreset) {\n" +
        op.str() + "\n }\n}\n";
    OwningOpRef<ModuleOp> module = parseSourceString<ModuleOp>(source, &context);
    if (!module)
      return "<parse failure>";
    FModuleOp fmodule;
    module->walk([&](FModuleOp m) { fmodule = m; });
    std::string errors;
    ScopedDiagnosticHandler handler(&context, [&](Diagnostic &diag) {
      errors += diag.str() + "\n";
      return success();
    });
    if (succeeded(lowering.lower(fmodule)))
      errors += "<converted>\n";
    size_t generics = 0;
    fmodule.walk([&](GenericIntrinsicOp) { ++generics; });
    if (generics != 1)
      errors += "<generic op not left in place>\n";
    return errors;
  }

  MLIRContext context;
  IntrinsicLowerings lowering;
};

TEST_F(IntrinsicCheckOrderTest, FirstFaultIsReported) {
  const OrderCase cases[] = {
      // Property-level verification: label, parameter count and output
      // come before the width of the enable.
      {R"(%o = firrtl.int.generic "orbek.verif.assert" %p, %w : (!firrtl.uint<1>, !firrtl.uint<2>) -> !firrtl.uint<1>)",
       "orbek.verif.assert should not have outputs"},
      {R"(firrtl.int.generic "orbek_verif_cover" <label: i64 = 1> %p, %w : (!firrtl.uint<1>, !firrtl.uint<2>) -> ())",
       "orbek_verif_cover has parameter '\"label\"' which should be a string "
       "but is not"},
      {R"(firrtl.int.generic "orbek.verif.require" <label: none = "a", x: none = "b"> %p, %w : (!firrtl.uint<1>, !firrtl.uint<2>) -> ())",
       "orbek.verif.require has 2 parameters instead of  between 0 and 1"},
      {R"(firrtl.int.generic "orbek.verif.ensure" %w, %w : (!firrtl.uint<2>, !firrtl.uint<2>) -> ())",
       "orbek.verif.ensure input 0 not size 1"},
      // Mux cells: parameter count and output come before the width of the
      // selector, which comes before the values' common type.
      {R"(%o = firrtl.int.generic "orbek.mux2cell" <x: i64 = 1> %w, %a, %a : (!firrtl.uint<2>, !firrtl.uint<8>, !firrtl.uint<8>) -> !firrtl.uint<8>)",
       "orbek.mux2cell has 1 parameters instead of 0"},
      {R"(firrtl.int.generic "orbek_mux4cell" %w3, %a, %a, %a, %a : (!firrtl.uint<3>, !firrtl.uint<8>, !firrtl.uint<8>, !firrtl.uint<8>, !firrtl.uint<8>) -> ())",
       "orbek_mux4cell missing output"},
      {R"(%o = firrtl.int.generic "orbek.mux2cell" %s, %a : (!firrtl.sint<1>, !firrtl.uint<8>) -> !firrtl.uint<8>)",
       "orbek.mux2cell has 2 inputs instead of 3"},
      {R"(%o = firrtl.int.generic "orbek.mux2cell" %w, %a, %b : (!firrtl.uint<2>, !firrtl.uint<8>, !firrtl.bundle<x: uint<1>>) -> !firrtl.uint<8>)",
       "orbek.mux2cell input 0 must be at most 1 bit wide"},
      // The front-end assertions test inputs before parameters and output;
      // the cover tests its count and output before the inputs.
      {R"(%o = firrtl.int.generic "orbek.hdl_assert" %p, %p, %p : (!firrtl.uint<1>, !firrtl.uint<1>, !firrtl.uint<1>) -> !firrtl.uint<1>)",
       "orbek.hdl_assert input 0 not of correct type"},
      {R"(firrtl.int.generic "orbek_hdl_assume" <a: none = "", b: none = "", c: none = "", d: none = ""> %clk, %w, %p : (!firrtl.clock, !firrtl.uint<2>, !firrtl.uint<1>) -> ())",
       "orbek_hdl_assume input 1 not size 1"},
      {R"(firrtl.int.generic "orbek.hdl_ifelsefatal" <label: i64 = 1, a: none = "", b: none = "", c: none = ""> %clk, %p, %p : (!firrtl.clock, !firrtl.uint<1>, !firrtl.uint<1>) -> ())",
       "orbek.hdl_ifelsefatal has parameter '\"label\"' which should be a "
       "string but is not"},
      {R"(%o = firrtl.int.generic "orbek.hdl_cover" %p, %p, %p : (!firrtl.uint<1>, !firrtl.uint<1>, !firrtl.uint<1>) -> !firrtl.uint<1>)",
       "orbek.hdl_cover should not have outputs"},
      {R"(firrtl.int.generic "orbek.unclocked_assume" <format: i64 = 1, a: none = "", b: none = "", c: none = ""> %p, %p : (!firrtl.uint<1>, !firrtl.uint<1>) -> ())",
       "orbek.unclocked_assume has parameter '\"format\"' which should be a "
       "string but is not"},
      // Clocks, resets and the rest.
      {R"(%o = firrtl.int.generic "orbek.clock_div" %clk : (!firrtl.clock) -> !firrtl.uint<1>)",
       "orbek.clock_div output not of correct type"},
      {R"(%o = firrtl.int.generic "orbek.clock_gate" <x: i64 = 1> %clk : (!firrtl.clock) -> !firrtl.clock)",
       "orbek.clock_gate has 1 inputs instead of  between 2 and 3"},
      {R"(%o = firrtl.int.generic "orbek.clock_inv" %p : (!firrtl.uint<1>) -> !firrtl.uint<1>)",
       "orbek.clock_inv input 0 not of correct type"},
      {R"(firrtl.int.generic "orbek.dpi_call" <isClocked: i64 = 0> %w : (!firrtl.uint<2>) -> ())",
       "orbek.dpi_call has 1 parameters instead of  between 2 and 4"},
      {R"(firrtl.int.generic "orbek.dpi_call" <isClocked: i64 = 1, functionName: none = "f"> %p, %w : (!firrtl.uint<1>, !firrtl.uint<2>) -> ())",
       "orbek.dpi_call input 0 not of correct type"},
      {R"(firrtl.int.generic "orbek.dpi_call" <isClocked: i64 = 0, functionName: none = "f", inputNames: none = "x;y"> %w, %a : (!firrtl.uint<2>, !firrtl.uint<8>) -> ())",
       "orbek.dpi_call input 0 not size 1"},
      {R"(%o = firrtl.int.generic "orbek.has_been_reset" %clk, %w : (!firrtl.clock, !firrtl.uint<2>) -> !firrtl.uint<2>)",
       "orbek.has_been_reset input 1 must be reset type"},
      {R"(%o = firrtl.int.generic "orbek.isX" %a, %a : (!firrtl.uint<8>, !firrtl.uint<8>) -> !firrtl.uint<2>)",
       "orbek.isX has 2 inputs instead of 1"},
      {R"(%o = firrtl.int.generic "orbek.plusargs.test" %p : (!firrtl.uint<1>) -> !firrtl.uint<2>)",
       "orbek.plusargs.test has 1 inputs instead of 0"},
      {R"(%o = firrtl.int.generic "orbek.plusargs.value" : () -> !firrtl.bundle<found: uint<1>, value: uint<8>>)",
       "orbek.plusargs.value output element 1 is named value not result"},
      {R"(%o = firrtl.int.generic "orbek.fpga_probe" %a, %a : (!firrtl.uint<8>, !firrtl.uint<8>) -> !firrtl.uint<1>)",
       "orbek.fpga_probe input 1 not of correct type"},
      {R"(%o = firrtl.int.generic "orbek.sizeof" <x: i64 = 1> %a : (!firrtl.uint<8>) -> !firrtl.uint<16>)",
       "orbek.sizeof output not size 32"},
  };
  const std::string failure = "failed to legalize operation "
                              "'firrtl.int.generic' that was explicitly "
                              "marked illegal\n";
  for (const OrderCase &c : cases) {
    SCOPED_TRACE(c.op);
    EXPECT_EQ(lower(c.op), c.error + ("\n" + failure));
  }
}

} // namespace
