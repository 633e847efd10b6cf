//===- InstanceBuildersTest.cpp - Building instances, objects and tests ---===//

#include "ParsedCircuitFixture.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLDialect.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLOps.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/Verifier.h"
#include "mlir/Parser/Parser.h"
#include "gtest/gtest.h"

using namespace mlir;
using namespace orbek;
using namespace orbek::firrtl;

namespace {

// Checks the builders and interface methods of instances, instance choices, objects, options and
// formal tests against one small parsed circuit. Before each test the fixture parses this text,
// then keeps the circuit, @Sub and a builder that appends to the empty body of @Top. @Sub and @Alt
// have the same ports and layers, so either can be a target of one instance choice. Attributes are
// uniqued in the context, so expectations compare whole attributes by equality. Tests whose ops
// agree with their targets also verify the IR, while others build mismatched ops and look only at
// what was stored.
constexpr StringLiteral circuitIR = R"mlir(
firrtl.circuit "Top" {
  firrtl.layer @L bind {}
  firrtl.option @O {
    firrtl.option_case @X
    firrtl.option_case @Y
  }
  firrtl.module @Top() attributes {layers = [@L]} {}
  firrtl.module private @Sub(in %a: !firrtl.uint<1>, out %b: !firrtl.uint<2>)
      attributes {layers = [@L]} {}
  firrtl.module private @Alt(in %a: !firrtl.uint<1>, out %b: !firrtl.uint<2>)
      attributes {layers = [@L]} {}
  firrtl.class private @Counter(in %width: !firrtl.integer,
                                out %count: !firrtl.integer) {}
}
)mlir";

class FIRRTLInstanceBuildersTest
    : public orbek::firrtl::test::ParsedCircuitFixture {
protected:
  // A fatal failure inside parse returns from SetUp at once, before the lookups below, and
  // GoogleTest then skips the test body.
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(parse(circuitIR));
    circuit = getCircuit();
    sub = lookup<FModuleOp>("Sub");
    // The builder is optional because an OpBuilder has no default constructor and its block exists
    // only after parsing. It appends, so ops appear in @Top in creation order.
    builder.emplace(
        OpBuilder::atBlockEnd(lookup<FModuleOp>("Top").getBodyBlock()));
  }

  // Searches the circuit's own symbol table. A missing name or a symbol of another kind gives a
  // null op, and callers use the result unchecked, so the name must be in circuitIR with that
  // kind.
  template <typename OpTy>
  OpTy lookup(StringRef name) {
    return circuit.lookupSymbol<OpTy>(name);
  }
  // Cases are symbols of @O and not of the circuit, so the lookup takes two steps.
  OptionCaseOp optionCase(StringRef name) {
    return lookup<OptionOp>("O").lookupSymbol<OptionCaseOp>(name);
  }
  StringAttr str(StringRef s) { return StringAttr::get(&context, s); }
  ArrayAttr emptyArray() { return ArrayAttr::get(&context, {}); }
  Location loc() { return UnknownLoc::get(&context); }
  // Starts at the outermost op, so checks made by enclosing ops take part as well as those of the
  // newly built op.
  bool verifies() { return succeeded(verify(*top)); }

  CircuitOp circuit;
  FModuleOp sub;
  std::optional<OpBuilder> builder;
};

TEST_F(FIRRTLInstanceBuildersTest, FromModuleSharesItsPortAttributes) {
  // The cast to the interface picks the builder that takes ports and layers from the module; only
  // the name and its kind are given here.
  auto instance = InstanceOp::create(*builder, loc(), cast<FModuleLike>(*sub),
                                     "u", NameKindEnum::InterestingName);
  EXPECT_EQ(instance.getModuleName(), "Sub");
  // Equality here means the instance holds the very same uniqued attribute as the module, not a
  // converted form of it.
  EXPECT_EQ(instance.getPortDirectionsAttr(), sub.getPortDirectionsAttr());
  EXPECT_EQ(instance.getPortNamesAttr(), sub.getPortNamesAttr());
  EXPECT_EQ(instance.getLayersAttr(), sub.getLayersAttr());
  EXPECT_EQ(SmallVector<Type>(instance->getResultTypes()),
            (SmallVector<Type>{sub.getPortType(0), sub.getPortType(1)}));
  // The module has no domain information: one empty array per port, and the
  // same for the port annotations.
  EXPECT_EQ(instance.getDomainInfo(),
            ArrayAttr::get(&context, {emptyArray(), emptyArray()}));
  EXPECT_EQ(instance.getPortAnnotations(),
            ArrayAttr::get(&context, {emptyArray(), emptyArray()}));
  EXPECT_TRUE(instance.getAnnotations().empty());
  EXPECT_FALSE(instance.getLowerToBind());
  EXPECT_FALSE(instance.getInnerSym());
  EXPECT_EQ(instance.getNameKind(), NameKindEnum::InterestingName);
  EXPECT_TRUE(verifies());
}

TEST_F(FIRRTLInstanceBuildersTest, PlainFormFillsPerPortDefaults) {
  Type bit = UIntType::get(&context, 1);
  // Both results are uint<1> although port b of @Sub is uint<2>, and no layers are given. The op
  // does not match its module, so this test reads attributes back and never verifies.
  auto instance = InstanceOp::create(
      *builder, loc(), TypeRange{bit, bit}, "Sub", "u",
      NameKindEnum::DroppableName, {Direction::In, Direction::Out},
      {str("a"), str("b")}, /*domainInfo=*/{}, /*annotations=*/{},
      /*portAnnotations=*/{}, /*layers=*/{}, /*lowerToBind=*/true,
      /*doNotPrint=*/false, str("sym"));
  // Directions are stored as one bool per port with Out as true, so {In, Out} reads back as
  // {false, true}.
  EXPECT_EQ(instance.getPortDirections(), ArrayRef<bool>({false, true}));
  // The empty lists passed for domains and port annotations come back with one entry for each of
  // the two ports.
  EXPECT_EQ(instance.getDomainInfo().size(), 2u);
  EXPECT_EQ(instance.getPortAnnotations().size(), 2u);
  EXPECT_TRUE(instance.getLowerToBind());
  EXPECT_FALSE(instance->hasAttr("doNotPrint"));
  // This form takes a plain string and wraps it in an inner symbol attribute.
  EXPECT_EQ(instance.getInnerSymAttr(), hw::InnerSymAttr::get(str("sym")));

  // `false` removes a flag rather than storing it.
  instance.setLowerToBind(false);
  EXPECT_FALSE(instance.getLowerToBindAttr());

  // The unwrapped form fills in nothing.
  auto bare = InstanceOp::create(
      *builder, loc(), TypeRange{bit}, "Sub", "v", NameKindEnum::DroppableName,
      ArrayRef<bool>{false}, ArrayAttr::get(&context, {str("a")}),
      emptyArray(), emptyArray(), emptyArray(), ArrayRef<Attribute>{},
      /*lowerToBind=*/false, /*doNotPrint=*/false, hw::InnerSymAttr());
  // There is one port, yet both lists keep the zero length they were given, so a caller of this
  // form has to supply per-port entries itself.
  EXPECT_TRUE(bare.getDomainInfo().empty());
  EXPECT_TRUE(bare.getPortAnnotations().empty());
}

TEST_F(FIRRTLInstanceBuildersTest, FromPortRecordsDropsSymbolsAndLocations) {
  // This is a local list, so changing its records leaves the ports of @Sub alone.
  SmallVector<PortInfo> ports = sub.getPorts();
  ports[0].sym = hw::InnerSymAttr::get(str("x"));
  // A null domain entry must come out as an empty array, as the domain check below expects.
  ports[1].domains = {};
  // Port records carry no layers, so those of @Sub are passed separately.
  auto instance = InstanceOp::create(*builder, loc(), ports, "Sub", "u",
                                     NameKindEnum::DroppableName, {},
                                     sub.getLayers());
  EXPECT_EQ(instance.getPortNamesAttr(), sub.getPortNamesAttr());
  EXPECT_EQ(instance.getPortDirectionsAttr(), sub.getPortDirectionsAttr());
  EXPECT_EQ(instance.getDomainInfo(),
            ArrayAttr::get(&context, {emptyArray(), emptyArray()}));
  // The symbol "x" set on port 0 does not become the symbol of the instance.
  EXPECT_FALSE(instance.getInnerSym());
  EXPECT_TRUE(verifies());
}

TEST_F(FIRRTLInstanceBuildersTest, InstanceInterfaces) {
  auto instance = InstanceOp::create(*builder, loc(), cast<FModuleLike>(*sub),
                                     "u", NameKindEnum::DroppableName, {}, {},
                                     false, false,
                                     hw::InnerSymAttr::get(str("s")));
  auto graphInstance = cast<igraph::InstanceOpInterface>(*instance);
  EXPECT_EQ(graphInstance.getInstanceName(), "u");
  EXPECT_EQ(graphInstance.getReferencedModuleNames(),
            (SmallVector<StringRef, 1>{"Sub"}));

  auto instanceLike = cast<FInstanceLike>(*instance);
  EXPECT_EQ(instanceLike.getNumPorts(), 2u);
  EXPECT_EQ(instanceLike.getPortDirection(1), Direction::Out);
  EXPECT_EQ(instanceLike.getPortName(0), "a");
  // An instance keeps no location per port; the interface answers with that of the instance.
  EXPECT_EQ(instanceLike.getPortLocation(1), instance.getLoc());

  auto named = cast<FNamableOp>(*instance);
  EXPECT_TRUE(named.hasDroppableName());
  named.setName("w");
  EXPECT_EQ(instance.getInstanceName(), "w");

  auto symbol = cast<hw::InnerSymbolOpInterface>(*instance);
  EXPECT_EQ(symbol.getInnerName(), std::optional<StringRef>("s"));
  // The reference pairs the symbol with the enclosing module @Top, not with the instantiated @Sub.
  EXPECT_EQ(symbol.getInnerRef(), hw::InnerRefAttr::get(str("Top"), str("s")));
  EXPECT_FALSE(symbol.supportsPerFieldSymbols());
  // The symbol names the instance as a whole, so there is no target result, unlike a declaration
  // whose symbol stands for its result.
  EXPECT_FALSE(symbol.getTargetResultIndex());
  // Setting a symbol attribute without entries clears the symbol, so the getter gives null and not
  // an empty attribute.
  symbol.setInnerSymbolAttr(hw::InnerSymAttr::get(&context, {}));
  EXPECT_FALSE(instance.getInnerSym());
}

TEST_F(FIRRTLInstanceBuildersTest, InstanceChoiceFromModules) {
  auto alt = lookup<FModuleOp>("Alt");
  auto choice = InstanceChoiceOp::create(
      *builder, loc(), cast<FModuleLike>(*sub),
      {{optionCase("X"), cast<FModuleLike>(*alt)},
       {optionCase("Y"), cast<FModuleLike>(*sub)}},
      "c", NameKindEnum::DroppableName, {}, {}, str("cs"),
      FlatSymbolRefAttr::get(str("Alt")));
  // There is one more module name than case names: entry 0 is the default and entry i + 1 belongs
  // to case i. X (case 0) maps to entry 1, @Alt, and Y (case 1) to entry 2, @Sub.
  EXPECT_EQ(choice.getModuleNames(),
            ArrayAttr::get(&context, {FlatSymbolRefAttr::get(str("Sub")),
                                      FlatSymbolRefAttr::get(str("Alt")),
                                      FlatSymbolRefAttr::get(str("Sub"))}));
  // The builder was given case ops, and stores them as nested references through their option,
  // such as @O::@X.
  auto caseRef = [&](StringRef name) {
    return SymbolRefAttr::get(str("O"), {FlatSymbolRefAttr::get(str(name))});
  };
  EXPECT_EQ(choice.getCaseNames(),
            ArrayAttr::get(&context, {caseRef("X"), caseRef("Y")}));
  EXPECT_EQ(choice.getPortNamesAttr(), sub.getPortNamesAttr());
  EXPECT_EQ(choice.getPortAnnotations().size(), 2u);
  EXPECT_EQ(choice.getInstanceMacro(), std::optional<StringRef>("Alt"));
  EXPECT_TRUE(verifies());

  // Duplicates remain among the referenced modules, default first.
  EXPECT_EQ(cast<igraph::InstanceOpInterface>(*choice)
                .getReferencedModuleNames(),
            (SmallVector<StringRef, 1>{"Sub", "Alt", "Sub"}));
  auto choices = choice.getTargetChoices();
  // The default is left out here, so two pairs remain of three module names. The assertion guards
  // the indexing below.
  ASSERT_EQ(choices.size(), 2u);
  EXPECT_EQ(choices[0].first, caseRef("X"));
  EXPECT_EQ(choices[0].second.getValue(), "Alt");
  EXPECT_EQ(choices[1].second.getValue(), "Sub");
}

TEST_F(FIRRTLInstanceBuildersTest, TargetOrDefault) {
  auto moduleRef = [&](StringRef name) {
    return FlatSymbolRefAttr::get(str(name));
  };
  auto caseRef = [&](StringRef option, StringRef name) {
    return SymbolRefAttr::get(str(option), {moduleRef(name)});
  };
  // Y is chosen twice (the first wins); the option part is not compared.
  auto choice = InstanceChoiceOp::create(
      *builder, loc(), sub.getPorts(),
      ArrayAttr::get(&context, {moduleRef("Sub"), moduleRef("Alt"),
                                moduleRef("Top"), moduleRef("Sub")}),
      ArrayAttr::get(&context,
                     {caseRef("O", "Y"), caseRef("Other", "Y"),
                      caseRef("O", "Z")}),
      "c", NameKindEnum::DroppableName, emptyArray(), sub.getLayersAttr());
  // The cases are Y, Y, Z. The first match is case 0, which gives module entry 1, @Alt; the second
  // Y would have given entry 2, @Top.
  EXPECT_EQ(choice.getTargetOrDefaultAttr(optionCase("Y")), moduleRef("Alt"));
  // No case is named X, so the answer is module entry 0, the default.
  EXPECT_EQ(choice.getTargetOrDefaultAttr(optionCase("X")), moduleRef("Sub"));
  EXPECT_EQ(choice.getPortDirectionsAttr(), sub.getPortDirectionsAttr());
}

TEST_F(FIRRTLInstanceBuildersTest, ObjectOfAClass) {
  auto counter = lookup<ClassOp>("Counter");
  auto object = ObjectOp::create(*builder, loc(), cast<ClassLike>(*counter),
                                 "obj");
  EXPECT_EQ(object.getType(), counter.getInstanceType());
  EXPECT_EQ(object.getClassName(), "Counter");
  EXPECT_EQ(object.getInstanceName(), "obj");
  SymbolTable table(circuit);
  EXPECT_EQ(object.getReferencedClass(table).getOperation(),
            counter.getOperation());
  EXPECT_EQ(object.getReferencedOperation(table), counter.getOperation());
  EXPECT_EQ(cast<igraph::InstanceOpInterface>(*object)
                .getReferencedModuleNames(),
            (SmallVector<StringRef, 1>{"Counter"}));
  EXPECT_TRUE(verifies());

  // An object typed as a module names no class.
  auto stray = ObjectOp::create(
      *builder, loc(), ClassType::get(FlatSymbolRefAttr::get(str("Sub")), {}),
      "stray");
  // The name @Sub does resolve in the table, but to a module, so the result is null.
  EXPECT_FALSE(stray.getReferencedClass(table));
  EXPECT_FALSE(stray.getReferencedOperation(table));
  // Verification ran before this op was added; erasing it leaves @Top as it was verified.
  stray.erase();
}

TEST_F(FIRRTLInstanceBuildersTest, OptionsAndTests) {
  OpBuilder atCircuit = OpBuilder::atBlockEnd(circuit.getBodyBlock());
  auto option = OptionOp::create(atCircuit, loc(), "Mode");
  // Builders leave the body without a block.
  EXPECT_TRUE(option.getBody().empty());
  // The cases need a block to go into, and front() below is not valid on an empty region.
  option.getBody().emplaceBlock();
  OpBuilder inOption = OpBuilder::atBlockEnd(&option.getBody().front());
  auto plain = OptionCaseOp::create(inOption, loc(), "Fast");
  EXPECT_FALSE(plain.getCaseMacro());
  auto unset = OptionCaseOp::create(inOption, loc(), str("Slow"),
                                    FlatSymbolRefAttr());
  // Passing a null reference has the same effect as the form without a macro: the attribute stays
  // unset.
  EXPECT_FALSE(unset.getCaseMacroAttr());

  auto formal = FormalOp::create(atCircuit, loc(), "proof", "Sub",
                                 DictionaryAttr::get(&context, {}));
  EXPECT_EQ(formal.getModuleName(), "Sub");
  formal.setModuleName("Top");
  // The setter takes a plain string and stores it as a symbol reference.
  EXPECT_EQ(formal.getModuleNameAttr(), FlatSymbolRefAttr::get(str("Top")));
  EXPECT_TRUE(verifies());
}

} // namespace
