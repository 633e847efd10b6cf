//===- ModuleBuilderTest.cpp - Building module-like ops from port records ===//

#include "CircuitTestFixture.h"
#include "mlir/IR/ImplicitLocOpBuilder.h"
#include "mlir/IR/Verifier.h"
#include "mlir/Parser/Parser.h"
#include "gtest/gtest.h"

using namespace mlir;
using namespace orbek;
using namespace orbek::firrtl;

namespace {

// Builds module-like, layer and circuit ops through their `create` functions and checks the stored
// attributes, the accessors and the verifier's verdict. A typical test takes the records from
// `threePorts`, changes a symbol, annotation, domain list or location, creates an op from them and
// reads it back. The helpers make types and attributes in the one context of the fixture, where
// equal attributes are the same object, so EXPECT_EQ can compare them directly. Tests that look at
// validity finish with `verifyAll`, which covers all the ops created so far.
class ModuleBuilderTest : public orbek::firrtl::test::CircuitFixture {
protected:
  Type uint(int32_t width) { return UIntType::get(&context, width); }
  ArrayAttr empty() { return ArrayAttr::get(&context, {}); }
  // The element type is explicitly unsigned. A signless 32-bit integer is another type in MLIR, so
  // attributes made with it would compare unequal to these.
  ArrayAttr ui32s(ArrayRef<unsigned> values) {
    auto type = IntegerType::get(&context, 32, IntegerType::Unsigned);
    SmallVector<Attribute> attrs;
    for (unsigned v : values)
      attrs.push_back(IntegerAttr::get(type, v));
    return ArrayAttr::get(&context, attrs);
  }
  // A dictionary with just a `class` entry is enough here, since `hasAnnotation` looks annotations
  // up by class.
  DictionaryAttr anno(StringRef className) {
    return DictionaryAttr::get(
        &context, {NamedAttribute(str("class"), str(className))});
  }

  /// Three input ports a, b, c of uint<1>, uint<2>, uint<3>.
  SmallVector<PortInfo> threePorts() {
    // `b` is an output between two inputs, so the position among inputs or outputs differs from
    // the overall position: `c` is input 1 but port 2. PortListView and the direction check in
    // ModuleBodyFollowsPorts depend on this.
    return {PortInfo(str("a"), uint(1), Direction::In),
            PortInfo(str("b"), uint(2), Direction::Out),
            PortInfo(str("c"), uint(3), Direction::In)};
  }

  /// Verifies the whole circuit, collecting the messages.
  LogicalResult verifyAll(std::string *messages = nullptr) {
    // Starts as failure so that success has to come from the verifier. The text is appended to
    // `messages`, not assigned, and is dropped when the caller passes null.
    LogicalResult result = failure();
    std::string reported = diagnose([&] { result = verify(*top); });
    if (messages)
      *messages += reported;
    return result;
  }
};

// Creates the four kinds of module without ports and checks through the common FModuleLike
// interface that they answer alike: empty arrays, not null ones, for ports, annotations and
// layers.
TEST_F(ModuleBuilderTest, NoPorts) {
  auto module = FModuleOp::create(builder, loc("m"), str("M"), internal(), {});
  auto ext = FExtModuleOp::create(builder, loc("e"), str("E"), internal(), {});
  auto intr = FIntModuleOp::create(builder, loc("i"), str("I"), {}, "name");
  // The numbers are 1 read, 1 write and 0 read-write ports, 8 data bits, 1 mask bit, read latency
  // 0, write latency 1 and depth 16. The port counts are parameters only; the verifier accepts
  // them beside an empty port list.
  auto mem = FMemModuleOp::create(builder, loc("mm"), str("MM"), {}, 1, 1, 0,
                                  8, 1, 0, 1, 16, RUWBehavior::Old);
  for (FModuleLike op : {FModuleLike(module), FModuleLike(ext),
                         FModuleLike(intr), FModuleLike(mem)}) {
    SCOPED_TRACE(op->getName().getStringRef().str());
    EXPECT_TRUE(op.getPortDirections().empty());
    EXPECT_TRUE(op.getPortNames().empty());
    EXPECT_TRUE(op.getPortTypes().empty());
    EXPECT_TRUE(op.getPortSymbols().empty());
    EXPECT_TRUE(op.getPortLocations().empty());
    EXPECT_TRUE(op.getDomainInfo().empty());
    EXPECT_EQ(op.getPortAnnotationsAttr(), empty());
    EXPECT_EQ(op.getNumPorts(), 0u);
    EXPECT_TRUE(op.getPorts().empty());
    EXPECT_TRUE(op.getPortList().empty());
    // All bits set is the answer for an input that does not exist, as there is no valid port
    // number to give.
    EXPECT_EQ(op.getPortIdForInputId(0), ~size_t(0));
    EXPECT_EQ(op->getAttr("annotations"), empty());
    EXPECT_EQ(op->getAttr("layers"), empty());
  }
  // Only FModuleOp gets a body block, here without arguments. The other three kinds are created
  // with an empty region.
  EXPECT_EQ(module.getBodyBlock()->getNumArguments(), 0u);
  EXPECT_TRUE(ext.getBody().empty());
  EXPECT_TRUE(intr.getBody().empty());
  EXPECT_TRUE(mem.getBody().empty());
  EXPECT_TRUE(succeeded(verifyAll()));
}

TEST_F(ModuleBuilderTest, PortSymbolsAreCompressed) {
  // No port with a symbol that has a property: the empty array.
  auto ports = threePorts();
  // This symbol attribute is not null but has no properties, and it counts as no symbol when the
  // array is compressed.
  ports[1].sym = hw::InnerSymAttr::get(&context);
  auto none =
      FExtModuleOp::create(builder, loc("e"), str("None"), internal(), ports);
  EXPECT_TRUE(none.getPortSymbols().empty());

  // A symbol on port 1: one entry per port, the others empty symbols.
  ports[1].sym = hw::InnerSymAttr::get(str("s"));
  auto one =
      FExtModuleOp::create(builder, loc("e"), str("One"), internal(), ports);
  auto empty = hw::InnerSymAttr::get(&context);
  ASSERT_EQ(one.getPortSymbols().size(), 3u);
  EXPECT_EQ(one.getPortSymbols()[0], empty);
  EXPECT_EQ(one.getPortSymbols()[1], ports[1].sym);
  EXPECT_EQ(one.getPortSymbols()[2], empty);
  // The accessor for a single port turns an empty symbol into null, although the stored array
  // holds a non-null empty attribute for port 0.
  EXPECT_EQ(one.getPortSymbolAttr(1), ports[1].sym);
  EXPECT_FALSE(one.getPortSymbolAttr(0));
}

// Domain lists are stored only if at least one port has a non-empty list. Null and empty lists are
// treated alike, and otherwise the array has one entry per port.
TEST_F(ModuleBuilderTest, DomainInfoIsCompressed) {
  struct Case {
    const char *name;
    SmallVector<Attribute> domains;
    bool kept;
  };
  // Port 0 is a domain port so that [0] verifies.
  Type domain = DomainType::get(FlatSymbolRefAttr::get(str("D")), empty());
  Case cases[] = {
      {"AllNull", {Attribute(), Attribute(), Attribute()}, false},
      {"AllEmpty", {empty(), empty(), empty()}, false},
      {"OneList", {empty(), ui32s({0}), empty()}, true},
  };
  for (auto &c : cases) {
    SCOPED_TRACE(c.name);
    auto ports = threePorts();
    ports[0].type = domain;
    for (auto [port, domains] : llvm::zip(ports, c.domains))
      port.domains = domains;
    auto op =
        FExtModuleOp::create(builder, loc("e"), str(c.name), internal(), ports);
    if (!c.kept) {
      EXPECT_TRUE(op.getDomainInfo().empty());
      continue;
    }
    // Once one list is kept, the array covers all three ports: port 1 has the list {0}, which
    // refers to port 0, and port 2 has an empty list.
    ASSERT_EQ(op.getDomainInfo().size(), 3u);
    EXPECT_EQ(op.getDomainInfo()[1], ui32s({0}));
    EXPECT_EQ(op.getDomainInfo()[2], empty());
  }
}

// Port annotations are compressed in the same way: no annotated port gives an empty array, while a
// single one on port 2 gives three entries, with empty arrays for ports 0 and 1.
TEST_F(ModuleBuilderTest, PortAnnotations) {
  auto ports = threePorts();
  auto none =
      FModuleOp::create(builder, loc("m"), str("None"), internal(), ports);
  EXPECT_EQ(none.getPortAnnotationsAttr(), empty());

  ports[2].annotations = AnnotationSet(ArrayAttr::get(&context, {anno("x")}),
                                       &context);
  auto last =
      FModuleOp::create(builder, loc("m"), str("Last"), internal(), ports);
  ASSERT_EQ(last.getPortAnnotations().size(), 3u);
  EXPECT_EQ(last.getPortAnnotations()[0], empty());
  EXPECT_EQ(last.getPortAnnotations()[1], empty());
  EXPECT_EQ(last.getPortAnnotations()[2], ports[2].annotations.getArrayAttr());
  EXPECT_TRUE(AnnotationSet::forPort(last, 2).hasAnnotation("x"));
}

TEST_F(ModuleBuilderTest, ModuleBodyFollowsPorts) {
  auto ports = threePorts();
  // Each port gets its own location, so that a swapped port or one given the module's location
  // would be noticed.
  ports[0].loc = loc("pa");
  ports[1].loc = loc("pb");
  ports[2].loc = loc("pc");
  auto module = FModuleOp::create(builder, loc("m"), str("M"), internal(),
                                  ports, ArrayAttr::get(&context, {anno("m")}),
                                  ArrayAttr());
  Block *body = module.getBodyBlock();
  ASSERT_EQ(body->getNumArguments(), 3u);
  // Types and locations are held both by the block arguments and by the port attributes. The two
  // must agree, port by port.
  for (auto [i, port] : llvm::enumerate(ports)) {
    EXPECT_EQ(module.getArgument(i).getType(), port.type);
    EXPECT_EQ(module.getArgument(i).getLoc(), port.loc);
    EXPECT_EQ(module.getPortLocation(i), port.loc);
  }
  // True stands for an output, so In, Out, In reads as false, true, false.
  EXPECT_EQ(module.getPortDirections(), ArrayRef<bool>({false, true, false}));
  EXPECT_TRUE(AnnotationSet(module.getOperation()).hasAnnotation("m"));
  EXPECT_EQ(module.getConvention(), Convention::Internal);
  // An FModuleOp has no parameters and gives null, whereas an external or intrinsic module gives
  // an empty array.
  EXPECT_FALSE(module.getParameters());
  EXPECT_TRUE(succeeded(verifyAll()));
}

// The overload without a location takes it from the builder. The new op lands at the insertion
// point copied from `builder`, which is in the circuit body.
TEST_F(ModuleBuilderTest, ImplicitLocCreate) {
  ImplicitLocOpBuilder implicit(loc("implicit"), builder);
  auto module = FModuleOp::create(implicit, str("M"), internal(), threePorts());
  EXPECT_EQ(module.getLoc(), loc("implicit"));
  EXPECT_EQ(module->getBlock(), circuit.getBodyBlock());
}

TEST_F(ModuleBuilderTest, ExtModuleDefnameAndRequirements) {
  // An empty defname passed to `create` leaves the attribute unset, so the external name falls
  // back to the symbol name.
  auto plain = FExtModuleOp::create(builder, loc("e"), str("Plain"),
                                    internal(), {}, ArrayAttr(), "");
  EXPECT_FALSE(plain.getDefnameAttr());
  EXPECT_FALSE(plain.getDefname());
  EXPECT_EQ(plain.getExtModuleName(), "Plain");
  // The default-valued attribute takes its default when the op is created.
  EXPECT_EQ(plain.getExternalRequirementsAttr(), empty());
  EXPECT_EQ(plain.getKnownLayersAttr(), empty());
  EXPECT_EQ(plain.getParametersAttr(), empty());

  auto named = FExtModuleOp::create(
      builder, loc("e"), str("Named"), internal(), {}, ArrayAttr(), "Outside",
      ArrayAttr(), ArrayAttr(), ArrayAttr(),
      ArrayAttr::get(&context, {str("req")}));
  // A non-empty defname takes precedence over the symbol name as the name of the external module.
  EXPECT_EQ(named.getDefname(), std::optional<StringRef>("Outside"));
  EXPECT_EQ(named.getExtModuleName(), "Outside");
  EXPECT_EQ(named.getExternalRequirementsAttr(),
            ArrayAttr::get(&context, {str("req")}));

  // An empty defname that is present names nothing outside.
  named.setDefname(StringRef(""));
  EXPECT_EQ(named.getDefname(), std::optional<StringRef>(""));
  EXPECT_EQ(named.getExtModuleName(), "Named");
  EXPECT_TRUE(succeeded(verifyAll()));
}

// Unlike the defname of an external module, an empty intrinsic name is stored as an attribute. The
// convention is reported as Internal by the accessor although the op carries no such attribute.
TEST_F(ModuleBuilderTest, IntModuleAlwaysHasIntrinsic) {
  auto op = FIntModuleOp::create(builder, loc("i"), str("I"), threePorts(), "");
  ASSERT_TRUE(op.getIntrinsicAttr());
  EXPECT_EQ(op.getIntrinsic(), "");
  EXPECT_EQ(op.getConvention(), Convention::Internal);
  EXPECT_EQ(op.getParametersAttr(), empty());
  EXPECT_FALSE(op->getAttr("convention"));
}

TEST_F(ModuleBuilderTest, MemModuleParameters) {
  // 2^40 does not fit in 32 bits, so a depth cut to that width anywhere on the way would read back
  // as 0. The depth is therefore kept as a 64-bit attribute, while the data width has 32 bits.
  uint64_t depth = uint64_t(1) << 40;
  // The three port counts differ from one another, as do the two latencies, so arguments passed on
  // in the wrong order show up in the checks below.
  auto op = FMemModuleOp::create(builder, loc("m"), str("Mem"), threePorts(),
                                 1, 2, 3, 32, 4, 0, 1, depth, RUWBehavior::New);
  EXPECT_EQ(op.getNumReadPorts(), 1u);
  EXPECT_EQ(op.getNumWritePorts(), 2u);
  EXPECT_EQ(op.getNumReadWritePorts(), 3u);
  EXPECT_EQ(op.getDataWidth(), 32u);
  EXPECT_EQ(op.getMaskBits(), 4u);
  EXPECT_EQ(op.getReadLatency(), 0u);
  EXPECT_EQ(op.getWriteLatency(), 1u);
  EXPECT_EQ(op.getDepth(), depth);
  EXPECT_TRUE(op.getDepthAttr().getType().isUnsignedInteger(64));
  EXPECT_TRUE(op.getDataWidthAttr().getType().isUnsignedInteger(32));
  EXPECT_EQ(op.getRuw(), RUWBehavior::New);
  EXPECT_EQ(op.getExtraPorts(), empty());
  EXPECT_EQ(op.getAnnotations(), empty());
  EXPECT_TRUE(op.getLayers().empty());
  EXPECT_FALSE(op.getParameters());
  EXPECT_EQ(op.getConvention(), Convention::Internal);
  EXPECT_TRUE(succeeded(verifyAll()));
}

TEST_F(ModuleBuilderTest, PortListView) {
  // Inputs and outputs alternate: argument numbers are overall positions.
  auto ports = threePorts();
  ports[1].sym = hw::InnerSymAttr::get(str("b"));
  auto op = FExtModuleOp::create(builder, loc("e"), str("E"), internal(), ports);
  auto list = op.getPortList();
  // `argNum` must be the position among all ports, not among those of the same direction, because
  // it is used to index the port arrays.
  ASSERT_EQ(list.size(), 3u);
  for (auto [i, port] : llvm::enumerate(list)) {
    EXPECT_EQ(port.argNum, i);
    EXPECT_EQ(port.name, ports[i].name);
    EXPECT_EQ(port.type, ports[i].type);
  }
  EXPECT_TRUE(list[0].isInput());
  EXPECT_TRUE(list[1].isOutput());
  EXPECT_EQ(list[1].getSym(), ports[1].sym);
  // A port with neither symbol nor other extras has an empty attribute dictionary; the symbol of
  // port 1 is reached through `getSym`.
  EXPECT_TRUE(list[0].attrs.empty());
  EXPECT_EQ(op.getPort(1).getSym(), ports[1].sym);

  EXPECT_EQ(op.getNumInputPorts(), 2u);
  EXPECT_EQ(op.getNumOutputPorts(), 1u);
  // Input 1 is `c`, at overall position 2, and output 0 is `b`, at position 1. An index past the
  // last input or output gives the not-found value.
  EXPECT_EQ(op.getPortIdForInputId(1), 2u);
  EXPECT_EQ(op.getPortIdForOutputId(0), 1u);
  EXPECT_EQ(op.getPortIdForInputId(2), ~size_t(0));
  EXPECT_EQ(op.getPortIdForOutputId(1), ~size_t(0));
}

TEST_F(ModuleBuilderTest, PortRecordsRoundTrip) {
  // `getPorts` gives records that build the same op again.
  auto ports = threePorts();
  // Symbol, annotation and location are each set on a different port, so a record that lost one of
  // them or moved it to another port would make the two modules differ.
  ports[0].sym = hw::InnerSymAttr::get(str("a"));
  ports[1].annotations = AnnotationSet(ArrayAttr::get(&context, {anno("b")}),
                                       &context);
  ports[2].loc = loc("c");
  auto first =
      FModuleOp::create(builder, loc("m"), str("First"), internal(), ports);
  auto second = FModuleOp::create(builder, loc("m"), str("Second"), internal(),
                                  first.getPorts());
  EXPECT_EQ(first.getPorts(), second.getPorts());
  EXPECT_EQ(first.getPortSymbolsAttr(), second.getPortSymbolsAttr());
  EXPECT_EQ(first.getPortAnnotationsAttr(), second.getPortAnnotationsAttr());
}

TEST_F(ModuleBuilderTest, GenericCreationFillsDefaults) {
  // An op created from a generic state gets its default-valued attributes.
  OperationState state(loc("g"), FModuleOp::getOperationName());
  state.addAttribute("sym_name", str("G"));
  state.addAttribute("convention", internal());
  state.addAttribute("portDirections", DenseBoolArrayAttr::get(&context, {}));
  for (StringRef name : {"portLocations", "portAnnotations", "portSymbols",
                         "portNames", "portTypes"})
    state.addAttribute(name, empty());
  // The module needs a body block even without ports, and the generic path does not add one by
  // itself.
  state.addRegion()->push_back(new Block());
  auto op = cast<FModuleOp>(builder.create(state));
  auto dict = dyn_cast_or_null<DictionaryAttr>(op->getPropertiesAsAttribute());
  ASSERT_TRUE(dict);
  for (StringRef name : {"annotations", "layers", "domainInfo"})
    EXPECT_EQ(dict.get(name), empty()) << name.str();
  EXPECT_TRUE(succeeded(verifyAll()));
}

TEST_F(ModuleBuilderTest, PropertyConversion) {
  auto op = FModuleOp::create(builder, loc("m"), str("M"), internal(), {});
  std::string error;
  // Unknown keys are ignored; a member of the wrong kind fails and names the
  // member.
  ScopedDiagnosticHandler handler(&context, [&](Diagnostic &diag) {
    // Messages are appended without a separator, so `error` is cleared before the second half of
    // the test.
    error += diag.str();
    return success();
  });
  auto wrong = DictionaryAttr::get(
      &context, {NamedAttribute(str("unknown"), str("x"))});
  EXPECT_TRUE(succeeded(op->setPropertiesFromAttribute(
      wrong, [&]() { return mlir::emitError(op.getLoc()); })));
  // The dictionary has no `convention` entry, and the conversion leaves the existing value alone
  // instead of clearing it.
  EXPECT_EQ(op.getConventionAttr(), internal());

  // The value is a plain string attribute, which is a different kind from the convention attribute
  // even though its text spells a valid convention.
  auto badConvention = DictionaryAttr::get(
      &context, {NamedAttribute(str("convention"), str("internal"))});
  EXPECT_TRUE(failed(op->setPropertiesFromAttribute(
      badConvention, [&]() { return mlir::emitError(op.getLoc()); })));
  EXPECT_EQ(error, "Invalid attribute `convention` in property conversion: "
                   "\"internal\"");

  // Setting an inherent attribute of the wrong kind clears it, and the
  // verifier then misses it.
  error.clear();
  // This path reports nothing when the kind is wrong. The value just becomes null, and the error
  // surfaces only when the op is verified.
  op->setInherentAttr(str("convention"), str("internal"));
  EXPECT_FALSE(op.getConventionAttr());
  EXPECT_TRUE(failed(verify(op)));
  EXPECT_NE(error.find("'firrtl.module' op requires attribute 'convention'"),
            std::string::npos)
      << error;
}

TEST_F(ModuleBuilderTest, ModuleVerifiesLayersAgainstCircuit) {
  // Restores the builder's insertion point at the end of the test, as it is moved into the circuit
  // and then into a layer.
  OpBuilder::InsertionGuard guard(builder);
  builder.setInsertionPointToStart(circuit.getBodyBlock());
  auto layerA = LayerOp::create(builder, loc("A"), "A", LayerConvention::Bind);
  // `LayerOp::create` leaves the region empty, so the block has to be added before layer B can be
  // inserted inside A.
  layerA.getBody().push_back(new Block());
  builder.setInsertionPointToEnd(&layerA.getBody().front());
  auto layerB =
      LayerOp::create(builder, loc("B"), "B", LayerConvention::Inline);
  layerB.getBody().push_back(new Block());

  builder.setInsertionPointToEnd(circuit.getBodyBlock());
  // Refers to the nested layer as `@A::@B`: the root reference names the outer layer and the
  // nested one the layer inside it.
  auto nested = SymbolRefAttr::get(str("A"), {FlatSymbolRefAttr::get(str("B"))});
  FModuleOp::create(builder, loc("m"), str("M"), internal(), {}, ArrayAttr(),
                    ArrayAttr::get(&context, {nested}));
  EXPECT_TRUE(succeeded(verifyAll()));

  // The root `@A` exists but has no layer C inside, so the check has to resolve the full path and
  // not just its first part.
  auto missing = SymbolRefAttr::get(str("A"), {FlatSymbolRefAttr::get(str("C"))});
  FModuleOp::create(builder, loc("n"), str("N"), internal(), {}, ArrayAttr(),
                    ArrayAttr::get(&context, {missing}));
  std::string messages;
  EXPECT_TRUE(failed(verifyAll(&messages)));
  EXPECT_NE(messages.find("enables undefined layer '@A::@C'"),
            std::string::npos)
      << messages;
}

// A layer is created without its block and is invalid until the caller adds one. Verifying before
// and after the block is added shows that nothing else is wanting.
TEST_F(ModuleBuilderTest, LayerNeedsItsBlock) {
  OpBuilder::InsertionGuard guard(builder);
  builder.setInsertionPointToStart(circuit.getBodyBlock());
  auto layer = LayerOp::create(builder, loc("L"), "L", LayerConvention::Bind);
  EXPECT_EQ(layer.getConvention(), LayerConvention::Bind);
  EXPECT_TRUE(layer.getBody().empty());
  std::string messages;
  EXPECT_TRUE(failed(verifyAll(&messages)));
  EXPECT_NE(messages.find("'firrtl.layer' op region #0 ('body') failed to "
                          "verify constraint: region with 1 blocks"),
            std::string::npos)
      << messages;
  layer.getBody().push_back(new Block());
  EXPECT_TRUE(succeeded(verifyAll()));
}

TEST_F(ModuleBuilderTest, CircuitAccessors) {
  EXPECT_EQ(circuit.getName(), "Top");
  EXPECT_EQ(circuit.getAnnotations(), empty());
  EXPECT_FALSE(circuit.getEnableLayers());
  EXPECT_FALSE(circuit.getDefaultLayerSpecialization());
  circuit.setDefaultLayerSpecialization(LayerSpecialization::Disable);
  EXPECT_EQ(circuit.getDefaultLayerSpecialization(),
            std::optional<LayerSpecialization>(LayerSpecialization::Disable));
  // Setting nullopt removes the attribute altogether, so the circuit is back to having no default
  // and not to some particular specialization.
  circuit.setDefaultLayerSpecialization(std::nullopt);
  EXPECT_FALSE(circuit.getDefaultLayerSpecializationAttr());
  circuit.setName("Other");
  EXPECT_EQ(circuit.getNameAttr(), str("Other"));
}

TEST_F(ModuleBuilderTest, ParsedPortLocations) {
  // A port without a location specifier is located at its name.
  auto parsed = parseSourceString<ModuleOp>(R"mlir(
firrtl.circuit "P" {
  firrtl.module @P(in %a: !firrtl.uint<1>, out %b: !firrtl.uint<1> loc("b.fir":7:2)) {}
}
)mlir",
                                            &context, "ports.mlir");
  ASSERT_TRUE(parsed);
  FModuleOp module;
  parsed->walk([&](FModuleOp op) { module = op; });
  ASSERT_TRUE(module);
  auto nameLoc = dyn_cast<FileLineColLoc>(module.getPortLocation(0));
  ASSERT_TRUE(nameLoc);
  EXPECT_EQ(nameLoc.getLine(), 3u);
  EXPECT_EQ(nameLoc.getColumn(), 23u);
  EXPECT_EQ(module.getArgument(0).getLoc(), module.getPortLocation(0));
  auto given = dyn_cast<FileLineColLoc>(module.getPortLocation(1));
  ASSERT_TRUE(given);
  EXPECT_EQ(given.getFilename(), "b.fir");
  // With an explicit location, too, the block argument and the port attribute must carry the same
  // one.
  EXPECT_EQ(module.getArgument(1).getLoc(), module.getPortLocation(1));
}

} // namespace
