//===- IntrinsicOpsTest.cpp - Builders and hooks of the intrinsic ops -----===//
//
// What textual tests cannot reach: builders through `ImplicitLocOpBuilder`,
// null arguments that leave optional parts out or defaults in place, the
// accessors of integer properties, the segment sizes of the DPI call and its
// combinational data flow.
//
//===----------------------------------------------------------------------===//

#include "mlir/IR/Builders.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/Diagnostics.h"
#include "mlir/IR/ImplicitLocOpBuilder.h"
#include "mlir/IR/MLIRContext.h"
#include "mlir/IR/Verifier.h"
#include "mlir/Parser/Parser.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLOps.h"
#include "gtest/gtest.h"

using namespace mlir;
using namespace orbek;
using namespace orbek::firrtl;

namespace {

// Builds intrinsic ops straight from C++ into the body of one small parsed module, then reads back
// their types, operands, attributes and data flow. The constructor loads the dialect, parses the
// module and leaves the builder at the end of its body, so each op a test creates joins the IR
// that `verify(*module)` later walks. The port accessors supply operands with known types. Ops
// meant to be invalid are verified singly, under a handler that takes their diagnostics.
class IntrinsicOpsTest : public ::testing::Test {
protected:
  IntrinsicOpsTest() {
    // The dialect has to be loaded before parsing, or the parser could not resolve the `firrtl`
    // ops and types in the text.
    context.getOrLoadDialect<FIRRTLDialect>();
    module = parseSourceString<ModuleOp>(R"mlir(
      firrtl.circuit "M" {
        firrtl.module @M(in %clk: !firrtl.clock, in %en: !firrtl.uint<1>,
                         in %x: !firrtl.uint<8>,
                         in %b: !firrtl.bundle<a: uint<8>, b: vector<uint<8>, 2>>) {}
      })mlir",
                                         &context);
    // Steps from the builtin module to its first op, the circuit, then to the circuit's first op,
    // `@M`, and takes the address of that module's only block. The pointer stays valid only as
    // long as `module` owns the IR.
    body = &cast<FModuleOp>(&cast<CircuitOp>(&module->getBody()->front())
                                 .getBodyBlock()
                                 ->front())
                .getBody()
                .front();
    builder.setInsertionPointToEnd(body);
  }

  // The argument indices follow the port order in the parsed text, so a port added there must go
  // last or these accessors shift.
  Value clock() { return body->getArgument(0); }
  Value enable() { return body->getArgument(1); }
  Value x() { return body->getArgument(2); }
  Value bundle() { return body->getArgument(3); }
  // Types are uniqued in the context, so the result compares equal to a type that a builder
  // inferred on its own.
  Type uint(int32_t width) { return UIntType::get(&context, width, false); }

  // Declared first so that it is destroyed last: the module and the builder below both refer to
  // it.
  MLIRContext context;
  OwningOpRef<ModuleOp> module;
  Block *body = nullptr;
  ImplicitLocOpBuilder builder{UnknownLoc::get(&context), &context};
};

TEST_F(IntrinsicOpsTest, InferringBuildersGiveTheFixedTypes) {
  // The null test enable adds no operand, which leaves two; the next gate passes one and reads it
  // back.
  auto gate = ClockGateIntrinsicOp::create(builder, clock(), enable(), Value());
  EXPECT_EQ(gate.getNumOperands(), 2u);
  EXPECT_EQ(gate.getType(), ClockType::get(&context));
  auto gated = ClockGateIntrinsicOp::create(builder, clock(), enable(),
                                            enable());
  EXPECT_EQ(gated.getTestEnable(), enable());
  auto inv = ClockInverterIntrinsicOp::create(builder, clock());
  EXPECT_EQ(inv.getType(), ClockType::get(&context));
  auto isX = IsXIntrinsicOp::create(builder, x());
  EXPECT_EQ(isX.getType(), uint(1));
  auto size = SizeOfIntrinsicOp::create(builder, bundle());
  EXPECT_EQ(size.getType(), uint(32));
  auto reset = HasBeenResetIntrinsicOp::create(builder, clock(), enable());
  EXPECT_EQ(reset.getType(), uint(1));
  auto test = PlusArgsTestIntrinsicOp::create(builder, "");
  EXPECT_EQ(test.getFormatString(), "");
  // The two data inputs are 8 bits and 1 bit wide, and the inferred result takes the wider width,
  // 8.
  auto mux = Mux2CellIntrinsicOp::create(builder, enable(), x(), enable());
  EXPECT_EQ(mux.getType(), uint(8));
  auto delay = LTLDelayIntrinsicOp::create(builder, enable(), uint64_t(2),
                                           IntegerAttr());
  EXPECT_EQ(delay.getType(), uint(1));
  auto clocked = LTLClockIntrinsicOp::create(builder, enable(), clock());
  EXPECT_EQ(clocked.getType(), uint(1));
  EXPECT_TRUE(succeeded(verify(*module)));
}

TEST_F(IntrinsicOpsTest, IntegerProperties) {
  auto div = ClockDividerIntrinsicOp::create(builder, clock(), uint64_t(3));
  EXPECT_EQ(div.getPow2(), 3u);
  div.setPow2(0);
  EXPECT_EQ(div.getPow2(), 0u);

  auto delay = LTLDelayIntrinsicOp::create(builder, enable(), uint64_t(2),
                                           IntegerAttr());
  EXPECT_EQ(delay.getDelay(), 2u);
  EXPECT_FALSE(delay.getLength().has_value());
  // Zero is a real length, distinct from no length: the optional then holds 0, and only
  // `std::nullopt` removes the attribute.
  delay.setLength(uint64_t(0));
  EXPECT_EQ(delay.getLength(), std::optional<uint64_t>(0));
  delay.setLength(std::nullopt);
  EXPECT_FALSE(delay.getLengthAttr());
  // The largest value reads back as unsigned 64 bits.
  delay.setDelay(~uint64_t(0));
  EXPECT_EQ(delay.getDelay(), ~uint64_t(0));

  auto repeat = LTLRepeatIntrinsicOp::create(builder, enable(), uint64_t(1),
                                             IntegerAttr());
  EXPECT_FALSE(repeat.getMore().has_value());
  auto go = LTLGoToRepeatIntrinsicOp::create(builder, enable(), uint64_t(1),
                                             uint64_t(4));
  EXPECT_EQ(go.getMore(), 4u);
  auto past = LTLPastIntrinsicOp::create(builder, enable(), uint64_t(5),
                                         clock());
  EXPECT_EQ(past.getDelay(), 5u);
  // Also shows that the all-ones delay set above and the zero exponent are accepted by the
  // verifiers.
  EXPECT_TRUE(succeeded(verify(*module)));
}

TEST_F(IntrinsicOpsTest, WideIntegerPropertyReadsLowBits) {
  // An attribute wider than 64 bits fails verification; reading it before
  // gives the low 64 bits instead of stopping.
  auto div = ClockDividerIntrinsicOp::create(builder, clock(), uint64_t(0));
  // The value is 2^64 + 7: bit 64 is dropped by the read and the low word is 7.
  div.setPow2Attr(
      builder.getIntegerAttr(builder.getIntegerType(128),
                             APInt(128, 1).shl(64) + APInt(128, 7)));
  EXPECT_EQ(div.getPow2(), 7u);
  // Returning success marks the diagnostic as handled, so the expected error is not printed.
  ScopedDiagnosticHandler handler(&context, [](Diagnostic &) {
    return success();
  });
  EXPECT_TRUE(failed(verify(div)));
}

TEST_F(IntrinsicOpsTest, NullParametersAndOptionalsStayAbsent) {
  // The null result type means no result, while the null parameter list is replaced by an empty
  // array, so the attribute itself is present.
  auto generic = GenericIntrinsicOp::create(
      builder, Type(), builder.getStringAttr("orbek_x"), ValueRange{x()},
      ArrayAttr());
  ASSERT_TRUE(generic.getParametersAttr());
  EXPECT_TRUE(generic.getParameters().empty());
  EXPECT_EQ(generic.getNumResults(), 0u);

  auto withResult = GenericIntrinsicOp::create(builder, uint(32), "orbek_y",
                                               ValueRange{});
  EXPECT_EQ(withResult.getNumResults(), 1u);
  EXPECT_TRUE(withResult.getParameters().empty());

  auto assertOp = VerifAssertIntrinsicOp::create(builder, enable(), Value(),
                                                 StringAttr());
  EXPECT_EQ(assertOp.getNumOperands(), 1u);
  EXPECT_FALSE(assertOp.getLabel().has_value());
  // An empty label still counts as present; clearing it takes `std::nullopt`.
  assertOp.setLabel(StringRef(""));
  EXPECT_EQ(assertOp.getLabel(), std::optional<StringRef>(""));
  assertOp.setLabel(std::nullopt);
  EXPECT_FALSE(assertOp.getLabelAttr());

  auto assume = UnclockedAssumeIntrinsicOp::create(builder, enable(), enable(),
                                                   "m", ValueRange{x()}, "");
  EXPECT_EQ(assume.getName(), "");
  // Counts only the trailing `x()`; the predicate and the enable are operands of their own.
  EXPECT_EQ(assume.getSubstitutions().size(), 1u);
  EXPECT_TRUE(succeeded(verify(*module)));
}

TEST_F(IntrinsicOpsTest, NullMessageFailsVerification) {
  // Creation goes through with the null message, and only the verifier notices that the required
  // attribute is absent.
  auto assume = UnclockedAssumeIntrinsicOp::create(
      builder, enable(), enable(), StringAttr(), ValueRange{}, StringAttr());
  std::string message;
  ScopedDiagnosticHandler handler(&context, [&](Diagnostic &diag) {
    message = diag.str();
    return success();
  });
  EXPECT_TRUE(failed(verify(assume)));
  EXPECT_EQ(message, "'firrtl.int.unclocked_assume' op requires attribute "
                     "'message'");
}

TEST_F(IntrinsicOpsTest, DPISegmentSizes) {
  struct Case {
    bool withClock, withEnable;
    size_t numInputs;
  };
  // The operands form one flat list of clock, enable and inputs, so the segment sizes alone tell a
  // lone clock from a lone enable. The second case, for example, gives sizes 1, 0, 2, and the
  // third gives 0, 1, 1.
  for (Case c : {Case{false, false, 0}, Case{true, false, 2},
                 Case{false, true, 1}, Case{true, true, 3}}) {
    SmallVector<Value> inputs(c.numInputs, x());
    auto call = DPICallIntrinsicOp::create(
        builder, Type(), "f", ArrayAttr(), StringAttr(),
        c.withClock ? clock() : Value(), c.withEnable ? enable() : Value(),
        inputs);
    auto sizes = call.getProperties().operandSegmentSizes;
    EXPECT_EQ(sizes[0], c.withClock ? 1 : 0);
    EXPECT_EQ(sizes[1], c.withEnable ? 1 : 0);
    EXPECT_EQ(sizes[2], int32_t(c.numInputs));
    EXPECT_EQ(call.getInputs().size(), c.numInputs);
    // An empty segment reads back as a null value, which converts to false.
    EXPECT_EQ(bool(call.getClock()), c.withClock);
    EXPECT_EQ(bool(call.getEnable()), c.withEnable);
    EXPECT_FALSE(call.getInputNamesAttr());
    EXPECT_FALSE(call.getOutputName().has_value());
  }
  EXPECT_TRUE(succeeded(verify(*module)));
}

TEST_F(IntrinsicOpsTest, DPIDataFlow) {
  // A clocked call has no combinational path.
  auto clocked = DPICallIntrinsicOp::create(builder, uint(8), "f", ArrayAttr(),
                                            StringAttr(), clock(), enable(),
                                            ValueRange{x()});
  EXPECT_TRUE(clocked.computeDataFlow().empty());

  // Enable then input, each a single leaf, both reach the result.
  auto call = DPICallIntrinsicOp::create(builder, uint(8), "f", ArrayAttr(),
                                         StringAttr(), Value(), enable(),
                                         ValueRange{x()});
  auto deps = call.computeDataFlow();
  ASSERT_EQ(deps.size(), 2u);
  // Each pair is a result leaf followed by the source leaf it depends on. A ground type such as
  // `uint<8>` is its own single leaf, with field ID 0.
  EXPECT_EQ(deps[0].first, FieldRef(call.getResult(), 0));
  EXPECT_EQ(deps[0].second, FieldRef(enable(), 0));
  EXPECT_EQ(deps[1].second, FieldRef(x(), 0));

  // A bundle input contributes its three leaves (IDs 1, 3, 4); a subfield of
  // it is the field of the bundle port it accesses.
  auto sub = SubfieldOp::create(builder, bundle(), 1);
  auto aggregate = DPICallIntrinsicOp::create(
      builder, Type(bundle().getType()), "g", ArrayAttr(), StringAttr(),
      Value(), Value(), ValueRange{bundle(), sub});
  deps = aggregate.computeDataFlow();
  // 3 result leaves times (3 + 2) source leaves.
  ASSERT_EQ(deps.size(), 15u);
  // Pairs are grouped by result leaf: entries 0 to 4 belong to leaf 1, 5 to 9 to leaf 3 and 10 to
  // 14 to leaf 4. Within a group the sources follow operand order.
  EXPECT_EQ(deps[0].first, FieldRef(aggregate.getResult(), 1));
  EXPECT_EQ(deps[0].second, FieldRef(bundle(), 1));
  EXPECT_EQ(deps[1].second, FieldRef(bundle(), 3));
  EXPECT_EQ(deps[2].second, FieldRef(bundle(), 4));
  // The subfield `b` has ID 2 in the bundle and its two vector elements have IDs 3 and 4. These
  // pairs repeat entries 1 and 2, since sources reached through two inputs are not merged.
  EXPECT_EQ(deps[3].second, FieldRef(bundle(), 3));
  EXPECT_EQ(deps[4].second, FieldRef(bundle(), 4));
  EXPECT_EQ(deps[14].first, FieldRef(aggregate.getResult(), 4));
  EXPECT_TRUE(succeeded(verify(*module)));
}

TEST_F(IntrinsicOpsTest, AttributeListBuilderConvertsProperties) {
  // This generic builder infers nothing: the caller supplies the result type, and the named
  // `delay` attribute has to end up where the typed accessor reads it. The unnamed `length` stays
  // absent.
  auto delay = LTLDelayIntrinsicOp::create(
      builder, TypeRange{uint(1)}, ValueRange{enable()},
      {builder.getNamedAttr("delay", builder.getI64IntegerAttr(4))});
  EXPECT_EQ(delay.getDelay(), 4u);
  EXPECT_FALSE(delay.getLength().has_value());
  // The null `StringAttr` stands for the YAML file and reads back as an empty optional.
  auto view = ViewIntrinsicOp::create(
      builder, "v", StringAttr(),
      AugmentedBundleTypeAttr::get(&context, builder.getDictionaryAttr({})),
      ValueRange{x()});
  EXPECT_EQ(view.getName(), "v");
  EXPECT_FALSE(view.getYamlFile().has_value());
}

} // namespace
