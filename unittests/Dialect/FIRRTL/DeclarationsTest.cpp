//===- DeclarationsTest.cpp - Builders and helpers of declarations --------===//

#include "CircuitTestFixture.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLDeclarations.h"
#include "mlir/IR/Verifier.h"
#include "llvm/Support/raw_ostream.h"

using namespace mlir;
using namespace orbek;
using namespace orbek::firrtl;

namespace {

/// A module `M(in clk: clock, in rst: uint<1>, in x: uint<8>)` whose body
/// the builder fills.
class DeclarationsTest : public orbek::firrtl::test::CircuitFixture {
protected:
  // Builds the module first and then moves the insertion point into its body, so whatever a test
  // creates lands inside `M` and can use its ports as operands.
  DeclarationsTest() {
    SmallVector<PortInfo> ports = {
        PortInfo(str("clk"), ClockType::get(&context), Direction::In),
        PortInfo(str("rst"), uint(1), Direction::In),
        PortInfo(str("x"), uint(8), Direction::In)};
    module = FModuleOp::create(builder, loc("m"), str("M"), internal(), ports);
    builder.setInsertionPointToEnd(module.getBodyBlock());
  }

  UIntType uint(int32_t width, bool isConst = false) {
    return UIntType::get(&context, width, isConst);
  }
  // These accessors rely on the order of `ports` in the constructor, because block arguments are
  // numbered the same way. Inserting a port there means renumbering here.
  Value clk() { return module.getArgument(0); }
  Value rst() { return module.getArgument(1); }
  Value x() { return module.getArgument(2); }

  /// The single error `op` reports when verified; empty when it verifies.
  std::string verifyError(Operation *op) {
    // The result of `verify` can be discarded because the collected text already tells the
    // outcome: it is empty when nothing was reported.
    std::string messages = diagnose([&] { (void)verify(op); });
    // Cuts the text at the first newline. If there is none, `find` returns `npos` and `substr`
    // keeps the whole string, so an empty text stays empty.
    return messages.substr(0, messages.find('\n'));
  }

  std::string print(Operation *op) {
    std::string text;
    llvm::raw_string_ostream os(text);
    op->print(os);
    return text;
  }

  // A handle to the op, not its owner.
  FModuleOp module;
};

// Goes through the builder forms of wires, nodes and registers with one rule in mind: a
// declaration has a second, probe result exactly when it is marked forceable.
TEST_F(DeclarationsTest, ForceableBuilders) {
  auto anno = DictionaryAttr::get(
      &context, {NamedAttribute(str("class"), str("a"))});
  // The probe type expected of each forceable `uint<8>` declaration below.
  RefType probe = RefType::get(uint(8), /*forceable=*/true);

  // The full builder adds the probe of the passive type exactly when asked.
  auto bundle = BundleType::get(
      &context, {BundleType::BundleElement(str("a"), true, uint(1))});
  auto full = WireOp::create(builder, loc("w"), bundle, str("w"),
                             NameKindEnumAttr::get(&context,
                                                   NameKindEnum::InterestingName),
                             builder.getArrayAttr({anno}), hw::InnerSymAttr(),
                             builder.getUnitAttr(), ValueRange());
  // Must hold before `getRef` reads the second result.
  ASSERT_EQ(full->getNumResults(), 2u);
  EXPECT_TRUE(full.getForceable());
  EXPECT_EQ(full.getRef().getType(),
            RefType::get(bundle.getPassiveType(), true));
  EXPECT_EQ(full.getNameKind(), NameKindEnum::InterestingName);
  EXPECT_EQ(full.getAnnotations().size(), 1u);
  EXPECT_FALSE(full.getInnerSym());

  // The short forms default everything after the name; a symbol given by
  // its name names the whole value.
  auto wire = WireOp::create(builder, loc("v"), uint(8), "v");
  EXPECT_EQ(wire->getNumResults(), 1u);
  EXPECT_FALSE(wire.getForceable());
  EXPECT_EQ(wire.getNameKind(), NameKindEnum::DroppableName);
  EXPECT_TRUE(wire.getAnnotations().empty());
  // The symbol is passed as a bare name and the builder wraps it into an inner symbol attribute;
  // the final `true` asks for the probe.
  auto symWire = WireOp::create(builder, loc("s"), uint(8), "s",
                                NameKindEnum::DroppableName, {anno},
                                str("sym"), true);
  ASSERT_TRUE(symWire.getInnerSym());
  EXPECT_EQ(symWire.getInnerNameAttr(), str("sym"));
  EXPECT_EQ(symWire.getDataRef().getType(), probe);

  // No type is passed: a node takes its type from its input, here the `uint<8>` of `x`.
  auto node = NodeOp::create(builder, loc("n"), x(), "n",
                             NameKindEnum::DroppableName, ArrayAttr(
                                 builder.getArrayAttr({})),
                             str("nsym"), true);
  ASSERT_EQ(node->getNumResults(), 2u);
  EXPECT_EQ(node.getResult().getType(), uint(8));
  EXPECT_EQ(node.getRef().getType(), probe);
  EXPECT_EQ(node.getInnerNameAttr(), str("nsym"));

  auto reg = RegOp::create(builder, loc("r"), uint(8), clk(), "r",
                           NameKindEnum::InterestingName, ArrayRef<Attribute>{},
                           StringAttr(),
                           true);
  EXPECT_EQ(reg.getClock(), clk());
  EXPECT_EQ(reg.getDataRef().getType(), probe);
  // The three operands are the clock, the reset and the reset value.
  auto regReset = RegResetOp::create(builder, loc("rr"), uint(8), clk(), rst(),
                                     x(), "rr");
  EXPECT_EQ(regReset->getNumOperands(), 3u);
  EXPECT_EQ(regReset.getResetValue(), x());
  EXPECT_EQ(regReset->getNumResults(), 1u);
  // Verifies everything built so far at once. It has to come before the const wire below, which is
  // invalid on purpose.
  EXPECT_TRUE(succeeded(verify(module)));

  // A type that cannot be forced gets the attribute but no probe, which the
  // verifier reports.
  auto constWire = WireOp::create(builder, loc("c"), uint(1, true), "c",
                                  NameKindEnum::DroppableName,
                                  ArrayRef<Attribute>{}, StringAttr(), true);
  EXPECT_EQ(constWire->getNumResults(), 1u);
  EXPECT_EQ(verifyError(constWire),
            "'firrtl.wire' op must have ref result iff marked forceable");
  constWire->erase();
}

// The number of results is fixed when an op is created, so the setter can change only the
// attribute. Until the op is replaced, the attribute and the results may disagree, and the
// verifier reports that in both directions.
TEST_F(DeclarationsTest, SetForceableChangesOnlyTheAttribute) {
  auto wire = WireOp::create(builder, loc("w"), uint(8), "w");
  wire.setForceable(true);
  EXPECT_TRUE(wire.isForceable());
  EXPECT_EQ(wire->getNumResults(), 1u);
  EXPECT_EQ(verifyError(wire),
            "'firrtl.wire' op must have ref result iff marked forceable");
  // The wire never gained a probe, so clearing the attribute is enough to make it valid again.
  wire.setForceable(false);
  EXPECT_FALSE(wire.isForceable());
  EXPECT_EQ(verifyError(wire), "");

  auto reg = RegOp::create(builder, loc("r"), uint(8), clk(), "r",
                           NameKindEnum::DroppableName, ArrayRef<Attribute>{},
                           StringAttr(), true);
  // The opposite mismatch: the probe result is still there but the mark is gone.
  reg.setForceable(false);
  EXPECT_EQ(reg->getNumResults(), 2u);
  EXPECT_EQ(verifyError(reg),
            "'firrtl.reg' op must have ref result iff marked forceable");

  // Switching both goes through `replaceWithNewForceability`, which keeps
  // the properties.
  reg.setForceable(true);
  // The attribute was restored first, so the switch starts from a consistent op. The checks go on
  // with the returned op, which has lost the probe but kept its name and clock.
  auto replaced = cast<RegOp>(
      firrtl::detail::replaceWithNewForceability(reg, false).getOperation());
  EXPECT_EQ(replaced->getNumResults(), 1u);
  EXPECT_EQ(replaced.getName(), "r");
  EXPECT_EQ(replaced.getClock(), clk());
  EXPECT_EQ(verifyError(replaced), "");
}

// Works through the interface and reads back through the wire, which shows that both see the same
// attribute.
TEST_F(DeclarationsTest, SetInnerSymbolAttr) {
  auto wire = WireOp::create(builder, loc("w"), uint(8), "w");
  auto iface = cast<hw::InnerSymbolOpInterface>(wire.getOperation());
  EXPECT_TRUE(iface.supportsPerFieldSymbols());
  // The symbol belongs to the data result at index 0, never to the probe.
  EXPECT_EQ(iface.getTargetResultIndex(), std::optional<size_t>(0));
  EXPECT_EQ(iface.getTargetResult(), wire.getResult());

  auto sym = hw::InnerSymAttr::get(str("s"));
  iface.setInnerSymbolAttr(sym);
  EXPECT_EQ(wire.getInnerSymAttr(), sym);
  EXPECT_EQ(iface.getInnerName(), std::optional<StringRef>("s"));
  // An inner reference pairs the name of the enclosing module, `M`, with the symbol, so it depends
  // on where the wire sits.
  EXPECT_EQ(iface.getInnerRef(), hw::InnerRefAttr::get(str("M"), str("s")));

  // A list without symbols removes the attribute, as does null.
  iface.setInnerSymbolAttr(hw::InnerSymAttr::get(&context, {}));
  EXPECT_FALSE(wire.getInnerSym());
  // Takes just a name and makes it the symbol of the whole value.
  iface.setInnerSymbol(str("t"));
  EXPECT_EQ(wire.getInnerNameAttr(), str("t"));
  iface.setInnerSymbolAttr(hw::InnerSymAttr());
  EXPECT_FALSE(wire.getInnerSym());
  // With no symbol there is nothing to refer to, so the reference is null.
  EXPECT_FALSE(iface.getInnerRef());
}

// Calls the inference directly, without building a node, to cover inputs a builder would not
// normally pass: no operands, null properties and no location.
TEST_F(DeclarationsTest, NodeInference) {
  SmallVector<Type> types;
  NodeOp::Properties props;
  // No operands: no types, and no message.
  std::string messages = diagnose([&] {
    EXPECT_TRUE(failed(NodeOp::inferReturnTypes(
        &context, loc("n"), ValueRange(), DictionaryAttr(), &props,
        RegionRange(), types)));
  });
  EXPECT_EQ(messages, "");
  // Without properties the node is not forceable.
  EXPECT_TRUE(succeeded(NodeOp::inferReturnTypes(
      &context, loc("n"), ValueRange{x()}, DictionaryAttr(), nullptr,
      RegionRange(), types)));
  // A single type, so no probe was inferred.
  EXPECT_EQ(types, SmallVector<Type>{uint(8)});

  // A const value cannot be forced, which makes it the failing input for both calls below.
  auto c = ConstantOp::create(builder, loc("c"), uint(1, true),
                              APInt(1, 1));
  // Forceable is a unit attribute, so its presence alone means true. It stays set in `props` for
  // the call without a location too.
  props.setForceable(builder.getUnitAttr());
  // `types` still holds the `uint<8>` of the earlier call.
  types.clear();
  messages = diagnose([&] {
    EXPECT_TRUE(failed(NodeOp::inferReturnTypes(
        &context, loc("n"), ValueRange{c.getResult()}, DictionaryAttr(),
        &props, RegionRange(), types)));
  });
  // The final newline is added by `diagnose`, which ends each message with one.
  EXPECT_EQ(messages, "cannot force a node of type '!firrtl.const.uint<1>'\n");
  // Without a location nothing is reported.
  messages = diagnose([&] {
    types.clear();
    EXPECT_TRUE(failed(NodeOp::inferReturnTypes(
        &context, std::nullopt, ValueRange{c.getResult()}, DictionaryAttr(),
        &props, RegionRange(), types)));
  });
  EXPECT_EQ(messages, "");
}

// An empty data flow says that no operand reaches a result within the same cycle. For `regReset`
// that covers the reset and the reset value as well as the clock.
TEST_F(DeclarationsTest, RegistersHaveNoCombinationalPaths) {
  auto reg = RegOp::create(builder, loc("r"), uint(8), clk(), "r",
                           NameKindEnum::DroppableName, ArrayRef<Attribute>{},
                           StringAttr(), true);
  auto regReset = RegResetOp::create(builder, loc("rr"), uint(8), clk(),
                                     rst(), x(), "rr");
  // The two ops have different C++ classes, so both are cast to `Operation *` to give the list one
  // element type.
  for (Operation *op : {static_cast<Operation *>(reg),
                        static_cast<Operation *>(regReset)})
    EXPECT_TRUE(cast<hw::CombDataFlow>(op).computeDataFlow().empty());
}

TEST_F(DeclarationsTest, ResultNames) {
  // Named after `name`; an empty name leaves the results numbered, and a
  // declaration that lost its name still prints.
  auto forced = WireOp::create(builder, loc("w"), uint(8), "w",
                               NameKindEnum::DroppableName,
                               ArrayRef<Attribute>{}, StringAttr(), true);
  auto unnamed = NodeOp::create(builder, loc("n"), x(), "");
  auto lost = WireOp::create(builder, loc("l"), uint(8), "l");
  // Removing the attribute behind the op's back leaves a state the builders do not produce, and
  // the naming hook has to cope with it.
  lost->removeAttr("name");
  (void)forced;
  (void)unnamed;

  OpPrintingFlags flags;
  // Keeps the printer from verifying the module first and switching to the generic form, which
  // would lose the names checked below.
  flags.assumeVerified();
  std::string text;
  llvm::raw_string_ostream os(text);
  module->print(os, flags);
  // The probe result is named after the data result with `_ref` appended.
  EXPECT_NE(text.find("%w, %w_ref = firrtl.wire forceable"), std::string::npos)
      << text;
  // Unnamed results are numbered in order of appearance: the node comes first and gets `%0`, the
  // wire without a name gets `%1`.
  EXPECT_NE(text.find("%0 = firrtl.node %x"), std::string::npos) << text;
  EXPECT_NE(text.find("%1 = firrtl.wire"), std::string::npos) << text;
}

// The name is the identifier at the start of the text, after one optional backtick. It ends at the
// first character that does not fit, so `a.b` gives `a` and `_x1 y` gives `_x1`; a text that
// starts with anything else, such as `(x)`, gives an empty name.
TEST_F(DeclarationsTest, VerbatimResultNames) {
  struct {
    StringRef text, name;
  } cases[] = {{"`MY_DEFINE", "MY_DEFINE"}, {"a.b", "a"}, {"(x)", ""},
               {"", ""},                   {"`", ""},    {"_x1 y", "_x1"}};
  for (auto c : cases)
    EXPECT_EQ(getVerbatimResultName(c.text), c.name) << c.text.str();

  // The operand is counted as a substitution for the text, and the empty symbol list must read
  // back as empty.
  auto wire = VerbatimWireOp::create(builder, loc("v"), uint(8), "`FOO",
                                     ValueRange{x()}, ArrayRef<Attribute>{});
  EXPECT_EQ(wire.getText(), "`FOO");
  EXPECT_TRUE(wire.getSymbols().empty());
  EXPECT_EQ(wire.getSubstitutions().size(), 1u);
  EXPECT_TRUE(succeeded(verify(wire)));
}

} // namespace
