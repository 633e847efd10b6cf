//===- FlowTest.cpp - Flow of values --------------------------------------===//

#include "ParsedCircuitFixture.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLFlow.h"

using namespace mlir;
using namespace orbek::firrtl;

namespace {

// Parses one module holding the kinds of root and access whose flow is asked for, and lets the
// tests fetch them by name. Results and block arguments that a name does not single out are
// reached through a neighbouring op.
class FlowTest : public test::ParsedCircuitFixture {
protected:
  void SetUp() override {
    parse(R"mlir(
firrtl.circuit "M" {
firrtl.extmodule private @Ext(in i: !firrtl.uint<1>, out o: !firrtl.uint<1>)
firrtl.option @O {
  firrtl.option_case @X
}
firrtl.module @M(in %in: !firrtl.bundle<a: uint<1>, b flip: uint<1>>,
                 out %out: !firrtl.bundle<a: uint<1>, b flip: uint<1>>,
                 in %clk: !firrtl.clock, in %x: !firrtl.uint<1>,
                 out %ob: !firrtl.openbundle<a: uint<1>, b flip: uint<1>>) {
  %in_a = firrtl.subfield %in[a] {tag = "in.a"} : !firrtl.bundle<a: uint<1>, b flip: uint<1>>
  %in_b = firrtl.subfield %in[b] {tag = "in.b"} : !firrtl.bundle<a: uint<1>, b flip: uint<1>>
  %out_a = firrtl.subfield %out[a] {tag = "out.a"} : !firrtl.bundle<a: uint<1>, b flip: uint<1>>
  %out_b = firrtl.subfield %out[b] {tag = "out.b"} : !firrtl.bundle<a: uint<1>, b flip: uint<1>>
  %ob_b = firrtl.opensubfield %ob[b] {tag = "ob.b"} : !firrtl.openbundle<a: uint<1>, b flip: uint<1>>
  %w = firrtl.wire : !firrtl.vector<bundle<a flip: uint<1>>, 2>
  %w0 = firrtl.subindex %w[0] {tag = "w[0]"} : !firrtl.vector<bundle<a flip: uint<1>>, 2>
  %w0a = firrtl.subfield %w0[a] {tag = "w[0].a"} : !firrtl.bundle<a flip: uint<1>>
  %wx = firrtl.subaccess %w[%x] {tag = "w[x]"} : !firrtl.vector<bundle<a flip: uint<1>>, 2>, !firrtl.uint<1>
  %r = firrtl.reg %clk : !firrtl.clock, !firrtl.uint<1>
  %rr = firrtl.regreset %clk, %x, %x : !firrtl.clock, !firrtl.uint<1>, !firrtl.uint<1>, !firrtl.uint<1>
  %n = firrtl.node %x : !firrtl.uint<1>
  %not = firrtl.not %x {tag = "not"} : (!firrtl.uint<1>) -> !firrtl.uint<1>
  %u_i, %u_o = firrtl.instance u @Ext(in i: !firrtl.uint<1>, out o: !firrtl.uint<1>)
  %c_i, %c_o = firrtl.instance_choice c @Ext alternatives @O { @X -> @Ext } (in i: !firrtl.uint<1>, out o: !firrtl.uint<1>)
  %k = firrtl.contract %x : !firrtl.uint<1> {
  ^bb0(%arg: !firrtl.uint<1>):
    %kn = firrtl.node %arg {tag = "contract.arg"} : !firrtl.uint<1>
  }
}
}
)mlir");
  }

  // Goes back from the named value to its op and picks a result by port order: for u and c, index
  // 0 is the input i and index 1 the output o.
  Value instanceResult(StringRef name, unsigned index) {
    return value(name).getDefiningOp()->getResult(index);
  }
  // A block argument carries no tag of its own, so it is reached as the first operand of a tagged
  // node that reads it.
  Value nodeInput(StringRef name) {
    return value(name).getDefiningOp()->getOperand(0);
  }
};

TEST_F(FlowTest, FoldFlowTable) {
  // A flip swaps the flow of its parent: in.b turns from source to sink, out.b from sink to
  // source. For w[0].a the flip changes nothing, because swapping duplex gives duplex.
  struct Case {
    const char *value;
    Flow flow;
  } cases[] = {
      {"in", Flow::Source},     {"out", Flow::Sink},
      {"in.a", Flow::Source},   {"in.b", Flow::Sink},
      {"out.a", Flow::Sink},    {"out.b", Flow::Source},
      {"ob.b", Flow::Source},   {"w", Flow::Duplex},
      {"w[0]", Flow::Duplex},   {"w[0].a", Flow::Duplex},
      {"w[x]", Flow::Duplex},   {"r", Flow::Duplex},
      {"rr", Flow::Duplex},     {"n", Flow::Source},
      {"not", Flow::Source},
  };
  // The name is streamed into the expectation so that a failing row can be told from the others.
  for (const Case &c : cases)
    EXPECT_EQ(foldFlow(value(c.value)), c.flow) << c.value;

  // Instance ports: outputs read, inputs written; the same for a choice.
  EXPECT_EQ(foldFlow(instanceResult("u", 0)), Flow::Sink);
  EXPECT_EQ(foldFlow(instanceResult("u", 1)), Flow::Source);
  EXPECT_EQ(foldFlow(instanceResult("c", 0)), Flow::Sink);
  EXPECT_EQ(foldFlow(instanceResult("c", 1)), Flow::Source);

  // A block argument of a region that is not a module keeps the flow.
  Value arg = nodeInput("contract.arg");
  // Without a second argument the walk starts from source, so the two lines together show that the
  // starting flow is handed back unchanged.
  EXPECT_EQ(foldFlow(arg), Flow::Source);
  EXPECT_EQ(foldFlow(arg, Flow::Sink), Flow::Sink);

  // The accumulated flow is swapped by an output root, kept by an input,
  // and overridden by a duplex declaration.
  EXPECT_EQ(foldFlow(value("out"), Flow::Sink), Flow::Source);
  EXPECT_EQ(foldFlow(value("in"), Flow::Sink), Flow::Sink);
  // The wire ignores the starting flow, here none, while the node on the next line passes it
  // through as an input port does.
  EXPECT_EQ(foldFlow(value("w"), Flow::None), Flow::Duplex);
  EXPECT_EQ(foldFlow(value("n"), Flow::Sink), Flow::Sink);
  // A null value is accepted and gives the default flow.
  EXPECT_EQ(foldFlow(Value()), Flow::Source);
}

TEST_F(FlowTest, SwapFlowAndText) {
  EXPECT_EQ(swapFlow(Flow::None), Flow::None);
  EXPECT_EQ(swapFlow(Flow::Source), Flow::Sink);
  EXPECT_EQ(swapFlow(Flow::Sink), Flow::Source);
  EXPECT_EQ(swapFlow(Flow::Duplex), Flow::Duplex);
  // Swapping twice must restore the flow, since nested flips cancel: a flipped field inside a
  // flipped field has its root's flow.
  for (Flow flow : {Flow::None, Flow::Source, Flow::Sink, Flow::Duplex})
    EXPECT_EQ(swapFlow(swapFlow(flow)), flow);
  // These strings end up in the connect diagnostics, so a change of wording also changes the
  // message expected further down.
  EXPECT_EQ(toString(Flow::None), "no flow");
  EXPECT_EQ(toString(Flow::Source), "source flow");
  EXPECT_EQ(toString(Flow::Sink), "sink flow");
  EXPECT_EQ(toString(Flow::Duplex), "duplex flow");
  // The values are the bit sets the connect checks test.
  EXPECT_EQ(static_cast<int>(Flow::Duplex),
            static_cast<int>(Flow::Source) | static_cast<int>(Flow::Sink));
}

TEST_F(FlowTest, DuplexValuesAndDeclarationKinds) {
  // Duplex is inherited from the root: elements and fields of the wire count as well as the wire
  // itself, whether the index is static or dynamic.
  for (const char *name : {"w", "w[0]", "w[0].a", "w[x]", "r", "rr"})
    EXPECT_TRUE(isDuplexValue(value(name))) << name;
  for (const char *name : {"n", "in", "in.a", "not", "ob.b"})
    EXPECT_FALSE(isDuplexValue(value(name))) << name;

  // The kind belongs to the root of the access, so the subfield is looked through to the port, for
  // open bundles too.
  EXPECT_EQ(getDeclarationKind(value("in.b")), DeclarationKind::Port);
  EXPECT_EQ(getDeclarationKind(value("ob.b")), DeclarationKind::Port);
  EXPECT_EQ(getDeclarationKind(instanceResult("u", 0)),
            DeclarationKind::Instance);
  // A choice is not reported as an instance, although its results have the same flows as an
  // instance's.
  EXPECT_EQ(getDeclarationKind(instanceResult("c", 0)),
            DeclarationKind::Other);
  EXPECT_EQ(getDeclarationKind(value("w[0].a")), DeclarationKind::Other);
  EXPECT_EQ(getDeclarationKind(value("not")), DeclarationKind::Other);
}

// The connect checks read operands whose defining ops failed verification:
// an out-of-range field index names nothing and flips nothing.
TEST(FlowUnverifiedTest, BadFieldIndexGivesADiagnostic) {
  // A local context is used instead of the fixture, because the parser must be configured not to
  // verify.
  MLIRContext context;
  context.loadDialect<FIRRTLDialect>();
  // With verification on, parsing would fail on the subfield, whose index 5 lies outside a bundle
  // of one field. The generic op syntax in the text allows that raw index to be written.
  ParserConfig config(&context, /*verifyAfterParse=*/false);
  OwningOpRef<ModuleOp> top = parseSourceString<ModuleOp>(R"mlir(
firrtl.circuit "M" {
firrtl.module @M(in %in: !firrtl.bundle<a flip: uint<1>>, in %c: !firrtl.uint<1>) {
  %0 = "firrtl.subfield"(%in) <{fieldIndex = 5 : i32}> : (!firrtl.bundle<a flip: uint<1>>) -> !firrtl.uint<1>
  firrtl.connect %0, %c : !firrtl.uint<1>
}
}
)mlir", config);
  ASSERT_TRUE(top);
  ConnectOp connect;
  top->walk([&](ConnectOp op) { connect = op; });
  ASSERT_TRUE(connect);
  std::string messages;
  // Installed after parsing, so it collects just what verify() reports. Notes hang on their
  // diagnostic and must be read separately. Returning success marks the diagnostic as handled and
  // stops it from reaching other handlers.
  ScopedDiagnosticHandler handler(&context, [&](Diagnostic &diag) {
    messages += diag.str() + "\n";
    for (Diagnostic &note : diag.getNotes())
      messages += note.str() + "\n";
    return success();
  });
  // The input port is a source. Had the access been taken for the flipped field a, the result
  // would be sink and the connect would have a valid destination.
  EXPECT_EQ(foldFlow(connect.getDest()), Flow::Source);
  // The op's verifier is called directly, so the bad subfield is not itself verified first.
  EXPECT_TRUE(failed(connect.verify()));
  EXPECT_EQ(messages, "connect has invalid flow: the destination expression "
                      "has source flow, expected sink or duplex flow\n"
                      "the destination was defined here\n");
}

TEST(ConstFieldDrivenTest, Directions) {
  MLIRContext context;
  context.loadDialect<FIRRTLDialect>();
  // Two types that differ just in being const, so the results below depend on const and direction
  // and not on width.
  auto u = UIntType::get(&context, 4);
  auto cu = UIntType::get(&context, 4, /*isConst=*/true);
  auto str = [&](StringRef s) { return StringAttr::get(&context, s); };
  // The elements are given as name, flip, type.
  auto plainConst = BundleType::get(&context, {{str("a"), false, cu}});
  auto flippedConst = BundleType::get(&context, {{str("a"), true, cu},
                                                 {str("b"), false, u}});
  auto constOuter = BundleType::get(&context, {{str("a"), true, u}},
                                    /*isConst=*/true);

  EXPECT_TRUE(isConstFieldDriven(cu));
  // A flip around the type reverses the direction, so the const value is no longer on the driven
  // side.
  EXPECT_FALSE(isConstFieldDriven(cu, /*isFlip=*/true));
  EXPECT_FALSE(isConstFieldDriven(u));
  // A type that is not const itself counts as const when an enclosing type is.
  EXPECT_TRUE(isConstFieldDriven(u, false, /*outerTypeIsConst=*/true));
  EXPECT_TRUE(isConstFieldDriven(plainConst));
  EXPECT_FALSE(isConstFieldDriven(plainConst, true));
  EXPECT_FALSE(isConstFieldDriven(flippedConst));
  // The outer flip and the flip of field a cancel, so const a is driven. Without the outer flip, a
  // points the other way and b is not const, which gives false above.
  EXPECT_TRUE(isConstFieldDriven(flippedConst, true));
  // The const of an outer, non-passive bundle reaches its flipped field.
  EXPECT_FALSE(isConstFieldDriven(constOuter));
  // Field a is const through the bundle. Its own flip and the one passed in cancel, so it is
  // driven.
  EXPECT_TRUE(isConstFieldDriven(constOuter, true));
  // A vector's own const reaches its element.
  EXPECT_TRUE(isConstFieldDriven(FVectorType::get(flippedConst, 2, true), true));
}

} // namespace
