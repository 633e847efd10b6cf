//===- PortInfoTest.cpp - Port records and compressed port attributes -----===//

#include "InterfaceTestOps.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLDialect.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLOpInterfaces.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLOps.h"
#include "mlir/AsmParser/AsmParser.h"
#include "mlir/IR/Builders.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/Verifier.h"
#include "mlir/Parser/Parser.h"
#include "gtest/gtest.h"

using namespace mlir;
using namespace orbek;
using namespace orbek::firrtl;

namespace {

// Checks that port records, the port attributes of module-like ops and the hw::PortList view of
// the same op agree with one another. Most tests parse a small circuit, keep the tree in `owner`
// and read or rewrite ports through a handle into that tree, so a handle is good only until
// `owner` is assigned again. A recurring rule is the compressed form: an empty annotation, symbol
// or domain array stands for ports that have none, and the accessors must supply a value per port
// without indexing into it.
class PortInfoTest : public ::testing::Test {
protected:
  // Types and attributes of a dialect can be created only once it is loaded, so this runs before
  // the helpers below or a parse.
  PortInfoTest() {
    context.loadDialect<FIRRTLDialect, ifacetest::IfaceTestDialect>();
  }

  /// Parses a circuit and returns its first module-like op of name `name`.
  FModuleLike parseModule(StringRef text, StringRef name) {
    // The fixture keeps the tree because the returned handle does not own the op; a local owner
    // would destroy it on return.
    owner = parseSourceString<ModuleOp>(text, &context);
    EXPECT_TRUE(owner) << text.str();
    // EXPECT_TRUE records a failure but carries on, so a failed parse must leave here before the
    // walk dereferences a null op. The caller's ASSERT_TRUE then stops on the null handle.
    if (!owner)
      return {};
    FModuleLike found;
    owner->walk([&](FModuleLike module) {
      if (module.getModuleName() == name)
        found = module;
    });
    EXPECT_TRUE(found) << name.str();
    return found;
  }

  StringAttr str(StringRef s) { return StringAttr::get(&context, s); }
  Type uint(int32_t width) { return UIntType::get(&context, width); }
  hw::InnerSymAttr sym(StringRef name) { return hw::InnerSymAttr::get(str(name)); }
  // A non-null symbol without properties, which is the filler for ports without a symbol in a
  // full-length list.
  hw::InnerSymAttr emptySym() { return hw::InnerSymAttr::get(&context); }

  // Declared before `owner`: members are destroyed in reverse order, and the IR must go before the
  // context that holds its types and attributes.
  MLIRContext context;
  OwningOpRef<ModuleOp> owner;
};

// No port has a symbol, annotation or domain, so the tests that use this text start from the
// compressed form. The four widths differ, which keeps the ports distinguishable.
constexpr const char *fourPorts = R"mlir(
  firrtl.circuit "M" {
    firrtl.extmodule @M(in a: !firrtl.uint<1>, out b: !firrtl.uint<2>,
                        in c: !firrtl.uint<3>, out d: !firrtl.uint<4>)
  }
)mlir";

TEST_F(PortInfoTest, Defaults) {
  PortInfo port(str("a"), uint(1), Direction::Out);
  EXPECT_EQ(port.getName(), "a");
  EXPECT_FALSE(port.sym);
  EXPECT_EQ(port.loc, Location(UnknownLoc::get(&context)));
  // The annotation set wraps a real, empty array, while the symbol and the domains default to null
  // and need a check before use.
  ASSERT_TRUE(port.annotations.getArrayAttr());
  EXPECT_TRUE(port.annotations.empty());
  EXPECT_FALSE(port.domains);
  EXPECT_TRUE(port.isOutput());
  EXPECT_FALSE(port.isInput());
  EXPECT_FALSE(port.isInOut());

  // A bundle with a flipped field is in-out: neither an input nor an output.
  Type bidirectional =
      parseType("!firrtl.bundle<a: uint<1>, b flip: uint<1>>", &context);
  // The direction passed is Out, but the flipped field sends data both ways, so the type outranks
  // the stored direction.
  PortInfo inout(str("x"), bidirectional, Direction::Out);
  EXPECT_TRUE(inout.isInOut());
  EXPECT_FALSE(inout.isOutput());
  EXPECT_FALSE(inout.isInput());
}

TEST_F(PortInfoTest, GetPortsRoundTripsBuiltPorts) {
  OpBuilder builder(&context);
  auto circuit = CircuitOp::create(builder, UnknownLoc::get(&context), str("M"));
  // Without an insertion point the builder would leave the module op detached instead of placing
  // it in the circuit's body.
  builder.setInsertionPointToStart(circuit.getBodyBlock());
  // Pushing the circuit into this op hands over ownership, so the fixture frees the whole tree.
  owner = ModuleOp::create(UnknownLoc::get(&context));
  owner->push_back(circuit);

  Location locA = FileLineColLoc::get(&context, "a.fir", 1, 2);
  Location locB = FileLineColLoc::get(&context, "b.fir", 3, 4);
  auto anno = DictionaryAttr::get(
      &context, {NamedAttribute(str("class"), str("x"))});
  // The first port carries a symbol and an annotation and the second has neither, so reading back
  // must restore both a filled entry and a default one.
  SmallVector<PortInfo> ports = {
      PortInfo(str("a"), uint(1), Direction::In, sym("s"), locA,
               AnnotationSet(ArrayRef<Attribute>{anno}, &context)),
      PortInfo(str("b"), uint(2), Direction::Out, {}, locB)};
  auto module = FModuleOp::create(builder, UnknownLoc::get(&context), str("M"),
                                  ConventionAttr::get(&context,
                                                      Convention::Internal),
                                  ports);
  ASSERT_TRUE(succeeded(verify(*owner)));

  SmallVector<PortInfo> read = cast<FModuleLike>(*module).getPorts();
  ASSERT_EQ(read.size(), 2u);
  EXPECT_EQ(read[0], ports[0]);
  EXPECT_EQ(read[1], ports[1]);
  // The body argument of each port has its type and location.
  EXPECT_EQ(module.getArgument(1).getType(), uint(2));
  EXPECT_EQ(module.getArgument(1).getLoc(), locB);
}

TEST_F(PortInfoTest, IndexedAccessors) {
  FModuleLike module = parseModule(R"mlir(
    firrtl.circuit "M" {
      firrtl.extmodule @M(in a: !firrtl.uint<1> loc("x.fir":1:2),
                          out b: !firrtl.uint<2> [{class = "y"}])
    }
  )mlir", "M");
  ASSERT_TRUE(module);
  EXPECT_EQ(module.getPortDirection(0), Direction::In);
  EXPECT_EQ(module.getPortDirection(1), Direction::Out);
  // Directions are stored as booleans with true for an output, so (in, out) reads as {false,
  // true}.
  EXPECT_EQ(module.getPortDirections(), ArrayRef<bool>({false, true}));
  EXPECT_EQ(module.getPortName(1), "b");
  EXPECT_EQ(module.getPortNameAttr(0), str("a"));
  EXPECT_EQ(module.getPortType(1), uint(2));
  EXPECT_EQ(module.getPortTypeAttr(0), TypeAttr::get(uint(1)));
  EXPECT_EQ(module.getPortLocation(0),
            Location(FileLineColLoc::get(&context, "x.fir", 1, 2)));
  EXPECT_EQ(module.getAnnotationsForPort(0).size(), 0u);
  ASSERT_EQ(module.getAnnotationsForPort(1).size(), 1u);
  // One annotated port is enough to give the list an entry per port: here an empty one for `a` and
  // one annotation for `b`.
  EXPECT_EQ(module.getPortAnnotations().size(), 2u);
}

TEST_F(PortInfoTest, EmptyCompressedAttributes) {
  FModuleLike module = parseModule(fourPorts, "M");
  ASSERT_TRUE(module);
  // These three checks are the precondition of the loop: with empty arrays, reading entry `i`
  // directly would be out of bounds.
  ASSERT_TRUE(module.getPortAnnotationsAttr().empty());
  ASSERT_TRUE(module.getPortSymbolsAttr().empty());
  ASSERT_TRUE(module.getDomainInfoAttr().empty());
  auto empty = ArrayAttr::get(&context, {});
  SmallVector<PortInfo> ports = module.getPorts();
  for (size_t i = 0; i != 4; ++i) {
    SCOPED_TRACE(i);
    // Missing annotations and domain info come back as an empty array, a missing symbol as null.
    EXPECT_EQ(module.getAnnotationsAttrForPort(i), empty);
    EXPECT_FALSE(module.getPortSymbolAttr(i));
    EXPECT_EQ(module.getDomainInfoAttrForPort(i), empty);
    EXPECT_TRUE(ports[i].annotations.empty());
    EXPECT_FALSE(ports[i].sym);
    // The record holds null where getDomainInfoAttrForPort gives an empty array, so the two forms
    // of "no domains" differ between record and accessor.
    EXPECT_FALSE(ports[i].domains);
  }
}

TEST_F(PortInfoTest, SetPortSymbolAttr) {
  // Each step acts on the `portSymbols` left by the one before.
  FModuleLike module = parseModule(fourPorts, "M");
  ASSERT_TRUE(module);
  // Attributes are uniqued in the context, so an equal result below means the very same array.
  ArrayAttr before = module.getPortSymbolsAttr();

  // An empty symbol on an empty list: nothing to record, nothing written.
  module.setPortSymbolAttr(1, emptySym());
  EXPECT_EQ(module.getPortSymbolsAttr(), before);
  module.setPortSymbolAttr(1, {});
  EXPECT_EQ(module.getPortSymbolsAttr(), before);

  // A symbol with a property fills the list with empty symbols.
  module.setPortSymbolAttr(2, sym("x"));
  EXPECT_EQ(module.getPortSymbolsAttr(),
            ArrayAttr::get(&context,
                           {emptySym(), emptySym(), sym("x"), emptySym()}));
  // Entry 1 now holds the empty symbol, yet the getter still reports null, so callers see no
  // difference between the two forms.
  EXPECT_FALSE(module.getPortSymbolAttr(1));
  EXPECT_EQ(module.getPortSymbolAttr(2), sym("x"));

  // A null symbol on a non-empty list is stored as the empty symbol.
  module.setPortSymbolAttr(0, sym("y"));
  // Port 0 loses `y`, but port 2 still has `x`, so the list must keep its four entries.
  module.setPortSymbolAttr(0, {});
  EXPECT_EQ(module.getPortSymbolsAttr(),
            ArrayAttr::get(&context,
                           {emptySym(), emptySym(), sym("x"), emptySym()}));

  // Replacing the only symbol by the empty one collapses the list.
  module.setPortSymbolAttr(2, emptySym());
  // With `x` gone all four entries are empty symbols, and the list returns to the zero-length form
  // it began with.
  EXPECT_TRUE(module.getPortSymbolsAttr().empty());
}

TEST_F(PortInfoTest, SetPortSymbolsKeepsGivenForm) {
  FModuleLike module = parseModule(fourPorts, "M");
  ASSERT_TRUE(module);
  SmallVector<Attribute> allEmpty(4, emptySym());
  // Unlike setPortSymbolAttr, this setter stores the list as given: four empty symbols stay four
  // entries, and that form verifies too.
  module.setPortSymbols(allEmpty);
  EXPECT_EQ(module.getPortSymbols().size(), 4u);
  EXPECT_FALSE(module.getPortSymbolAttr(3));
  EXPECT_TRUE(succeeded(verify(owner->getOperation())));

  SmallVector<Attribute> symbols = {Attribute(), sym("a"), Attribute(),
                                    emptySym()};
  // Works in place. Null entries become empty symbols, and because `sym("a")` has a property the
  // length of four is kept.
  FModuleLike::fixupPortSymsArray(symbols, &context);
  EXPECT_EQ(symbols, SmallVector<Attribute>(
                         {emptySym(), sym("a"), emptySym(), emptySym()}));
  SmallVector<Attribute> none = {Attribute(), emptySym()};
  // No entry has a property here, so the vector is cleared and not filled with two empty symbols.
  FModuleLike::fixupPortSymsArray(none, &context);
  EXPECT_TRUE(none.empty());
}

TEST_F(PortInfoTest, ModuleLevelValues) {
  // Verification after parsing is off, so these ops only need to parse for their accessors to be
  // read.
  owner = parseSourceString<ModuleOp>(R"mlir(
    firrtl.circuit "M" {
      firrtl.layer @A bind {}
      firrtl.module @M() attributes {convention = #firrtl<convention scalarized>, layers = [@A]} {}
      firrtl.extmodule @E()
      firrtl.intmodule @I() attributes {intrinsic = "x"}
      firrtl.memmodule @Mem() attributes {dataWidth = 1 : ui32, depth = 1 : ui64, extraPorts = [], maskBits = 1 : ui32, numReadPorts = 0 : ui32, numReadWritePorts = 0 : ui32, numWritePorts = 0 : ui32, readLatency = 0 : ui32, writeLatency = 1 : ui32}
      firrtl.class @C() {}
      firrtl.extclass @X()
    }
  )mlir", ParserConfig(&context, /*verifyAfterParse=*/false));
  ASSERT_TRUE(owner);
  llvm::StringMap<FModuleLike> modules;
  owner->walk([&](FModuleLike module) {
    modules[module.getModuleName()] = module;
  });
  // Guards the lookups below: operator[] on the map would insert a null handle for a missing name,
  // and calling through it would fail.
  ASSERT_EQ(modules.size(), 6u);

  // Null means the op has no parameter list at all, whereas the external module `E` has one that
  // is merely empty.
  EXPECT_FALSE(modules["M"].getParameters());
  ASSERT_TRUE(modules["E"].getParameters());
  EXPECT_TRUE(modules["E"].getParameters().empty());
  EXPECT_FALSE(modules["Mem"].getParameters());
  EXPECT_FALSE(modules["C"].getParameters());

  EXPECT_EQ(modules["M"].getConvention(), Convention::Scalarized);
  // None of these four states a convention in the text, so the accessor has to fall back to
  // Internal, both as enum value and as attribute.
  for (StringRef name : {"I", "Mem", "C", "X"}) {
    SCOPED_TRACE(name.str());
    EXPECT_EQ(modules[name].getConvention(), Convention::Internal);
    EXPECT_EQ(modules[name].getConventionAttr(),
              ConventionAttr::get(&context, Convention::Internal));
  }

  EXPECT_EQ(modules["M"].getLayers().size(), 1u);
  for (StringRef name : {"C", "X"}) {
    SCOPED_TRACE(name.str());
    // Classes must answer with non-null empty arrays, so that generic code can iterate over them
    // without a special case.
    ASSERT_TRUE(modules[name].getLayersAttr());
    EXPECT_TRUE(modules[name].getLayers().empty());
    ASSERT_TRUE(modules[name].getPortAnnotationsAttr());
    EXPECT_TRUE(modules[name].getPortAnnotations().empty());
  }
}

TEST_F(PortInfoTest, PortListView) {
  FModuleLike module = parseModule(R"mlir(
    firrtl.circuit "M" {
      firrtl.extmodule @M(out a: !firrtl.uint<1> sym @s, in b: !firrtl.uint<2>,
                          out c: !firrtl.uint<3>, in d: !firrtl.uint<4>)
    }
  )mlir", "M");
  ASSERT_TRUE(module);
  auto ports = cast<hw::PortList>(module.getOperation());
  SmallVector<hw::PortInfo> list = ports.getPortList();
  ASSERT_EQ(list.size(), 4u);
  for (size_t i = 0; i != 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(list[i].argNum, i);
    EXPECT_EQ(list[i].name, module.getPortNameAttr(i));
    EXPECT_EQ(list[i].type, module.getPortType(i));
    // The text alternates out, in, out, in, so odd indices are inputs.
    EXPECT_EQ(list[i].dir, i % 2 ? hw::ModulePort::Input
                                 : hw::ModulePort::Output);
    EXPECT_EQ(list[i].loc, module.getPortLocationAttr(i));
  }
  // The port symbol travels in the attribute dictionary under `hw.exportPort`; a port without a
  // symbol gets an empty dictionary.
  EXPECT_EQ(list[0].attrs,
            DictionaryAttr::get(&context, {NamedAttribute(
                                              str("hw.exportPort"), sym("s"))}));
  EXPECT_TRUE(list[1].attrs.empty());
  EXPECT_EQ(ports.getPort(2).argNum, 2u);

  EXPECT_EQ(ports.getNumPorts(), 4u);
  EXPECT_EQ(ports.getNumInputPorts(), 2u);
  EXPECT_EQ(ports.getNumOutputPorts(), 2u);
  // Input ids count inputs only: `b` at port 1 is input 0 and `d` at port 3 is input 1. Likewise
  // `c` at port 2 is output 1, after `a`.
  EXPECT_EQ(ports.getPortIdForInputId(0), 1u);
  EXPECT_EQ(ports.getPortIdForInputId(1), 3u);
  EXPECT_EQ(ports.getPortIdForOutputId(1), 2u);
  // An id past the last input or output yields the largest size_t, which a caller must test for
  // before using it as an index.
  EXPECT_EQ(ports.getPortIdForInputId(2), ~size_t(0));
  EXPECT_EQ(ports.getPortIdForOutputId(7), ~size_t(0));
}

TEST_F(PortInfoTest, ZeroPorts) {
  FModuleLike module = parseModule(R"mlir(
    firrtl.circuit "M" {
      firrtl.module @M() {}
    }
  )mlir", "M");
  ASSERT_TRUE(module);
  EXPECT_TRUE(module.getPorts().empty());
  auto ports = cast<hw::PortList>(module.getOperation());
  EXPECT_TRUE(ports.getPortList().empty());
  // With no ports even id 0 is past the end and gives the same marker.
  EXPECT_EQ(ports.getPortIdForInputId(0), ~size_t(0));
  EXPECT_EQ(getNumPorts(module), 0u);
}

TEST_F(PortInfoTest, NumPortsOfAnyOp) {
  owner = parseSourceString<ModuleOp>(R"mlir(
    firrtl.circuit "M" {
      firrtl.extmodule @M(in a: !firrtl.uint<1>, out b: !firrtl.uint<2>)
    }
    %0:3 = "ifacetest.instance"() : () -> (!firrtl.uint<1>, !firrtl.uint<1>, !firrtl.uint<1>)
  )mlir", ParserConfig(&context, /*verifyAfterParse=*/false));
  ASSERT_TRUE(owner);
  // The instance follows the circuit in the text, so it is the last op of the body.
  Operation *instance = &owner->getBody()->back();
  // The instance declares no port list in its text, and its count equals its three results; the
  // module-like op below counts its two declared ports.
  EXPECT_EQ(getNumPorts(instance), 3u);
  owner->walk([&](FModuleLike module) { EXPECT_EQ(getNumPorts(module), 2u); });
}

} // namespace
