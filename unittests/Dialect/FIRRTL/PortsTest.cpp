//===- PortsTest.cpp - Inserting and erasing ports ------------------------===//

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

// Edits port lists and checks that everything indexed by port stays in step: names, types,
// directions, annotations, symbols, domain info and the body's block arguments. The first tests
// call the free helpers directly; the later ones parse an op `M` into `owner` and run insertPorts
// and erasePorts on it. Domain info is the delicate part, since its entries are themselves port
// indices and must be renumbered when a port they name moves. Edits build on one another within a
// test, so their order matters.
class PortsTest : public ::testing::Test {
protected:
  PortsTest() { context.loadDialect<FIRRTLDialect>(); }

  /// Parses a circuit holding the module-like op `M` and returns it.
  FModuleLike parseModule(StringRef body) {
    // The prefix declares the domain `@D`, which the port types in the test bodies refer to. The
    // concatenation must become a std::string in this same expression, because the temporaries it
    // refers to die at its end.
    std::string text =
        ("firrtl.circuit \"M\" {\nfirrtl.domain @D\n" + body + "\n}").str();
    owner = parseSourceString<ModuleOp>(text, &context);
    EXPECT_TRUE(owner) << text;
    // A failed EXPECT_TRUE does not return, and the walk below would dereference a null op.
    if (!owner)
      return {};
    FModuleLike found;
    owner->walk([&](FModuleLike module) {
      if (module.getModuleName() == "M")
        found = module;
    });
    // Null if the text has no op named `M`; the tests assert on the handle before using it.
    return found;
  }

  StringAttr str(StringRef s) { return StringAttr::get(&context, s); }
  Type uint(int32_t width) { return UIntType::get(&context, width); }
  Type domain() { return parseType("!firrtl.domain<@D()>", &context); }
  ArrayAttr empty() { return ArrayAttr::get(&context, {}); }
  // Signedness and width are part of the attribute's type, so an index built as a signless or
  // 64-bit integer would not compare equal to these.
  IntegerAttr index(unsigned i) {
    return IntegerAttr::get(
        IntegerType::get(&context, 32, IntegerType::Unsigned), i);
  }
  ArrayAttr indices(ArrayRef<unsigned> values) {
    SmallVector<Attribute> attrs;
    for (unsigned v : values)
      attrs.push_back(index(v));
    return ArrayAttr::get(&context, attrs);
  }
  hw::InnerSymAttr sym(StringRef name) { return hw::InnerSymAttr::get(str(name)); }
  // `set` lists the port indices to mark; they must be below `size`.
  BitVector mask(size_t size, ArrayRef<unsigned> set) {
    BitVector bits(size);
    for (unsigned i : set)
      bits.set(i);
    return bits;
  }

  static SmallVector<StringRef> names(FModuleLike module) {
    SmallVector<StringRef> result;
    for (size_t i = 0, e = getNumPorts(module); i != e; ++i)
      result.push_back(module.getPortName(i));
    return result;
  }

  /// Every port attribute of the op, in name order.
  static SmallVector<NamedAttribute> portAttributes(FModuleLike module) {
    SmallVector<NamedAttribute> result;
    // `domainInfo` lacks the common prefix and so is matched by its full name. Values are uniqued,
    // so comparing two such lists shows whether an edit changed an attribute.
    for (NamedAttribute attr : module->getAttrs())
      if (attr.getName().getValue().starts_with("port") ||
          attr.getName() == "domainInfo")
        result.push_back(attr);
    return result;
  }

  // Starts at the outermost op, so the circuit around `M` is verified along with it.
  bool verifies() { return succeeded(verify(owner->getOperation())); }

  // Must outlive `owner`, whose IR refers to types and attributes held here, and therefore comes
  // first.
  MLIRContext context;
  OwningOpRef<ModuleOp> owner;
};

TEST_F(PortsTest, RemoveElementsAtIndices) {
  SmallVector<int> input = {0, 1, 2, 3, 4, 5};
  // A set bit drops the element at that index: 0, 2 and 3 go, and 1, 4 and 5 keep their order.
  EXPECT_EQ(removeElementsAtIndices<int>(input, mask(6, {0, 2, 3})),
            SmallVector<int>({1, 4, 5}));
  EXPECT_EQ(removeElementsAtIndices<int>(input, mask(6, {5})),
            SmallVector<int>({0, 1, 2, 3, 4}));
  EXPECT_EQ(removeElementsAtIndices<int>(input, mask(6, {})), input);
  // A shorter mask keeps the tail; an empty input stays empty.
  EXPECT_EQ(removeElementsAtIndices<int>(input, mask(2, {1})),
            SmallVector<int>({0, 2, 3, 4, 5}));
  // A mask may also be longer than the input; its bits past the end have nothing to drop.
  EXPECT_TRUE(removeElementsAtIndices<int>({}, mask(3, {0, 2})).empty());

  SmallVector<Direction> directions = {Direction::In, Direction::Out,
                                       Direction::In};
  EXPECT_EQ(removeElementsAtIndices<Direction>(directions, mask(3, {0})),
            SmallVector<Direction>({Direction::Out, Direction::In}));
}

TEST_F(PortsTest, FixDomainInfoDeletions) {
  // (D0, a, D1, b) with ([], [0], [], [0, 2]), erasing D0.
  ArrayAttr domainInfo = ArrayAttr::get(
      &context, {empty(), indices({0}), empty(), indices({0, 2})});
  // The entry of D0 itself goes. In the others index 0 is dropped and index 2 becomes 1, so [0]
  // turns into [] and [0, 2] into [1].
  ArrayAttr result = fixDomainInfoDeletions(&context, domainInfo,
                                            mask(4, {0}), true);
  EXPECT_EQ(result, ArrayAttr::get(&context, {empty(), empty(), indices({1})}));

  // An index that keeps its number keeps its attribute.
  IntegerAttr zero = cast<IntegerAttr>(cast<ArrayAttr>(domainInfo[1])[0]);
  // Erasing D1 at port 2 leaves index 0 in place, so `a` keeps [0] and the list of `b` shrinks
  // from [0, 2] to [0].
  ArrayAttr kept = fixDomainInfoDeletions(&context, domainInfo,
                                          mask(4, {2}), true);
  EXPECT_EQ(cast<ArrayAttr>(kept[1])[0], zero);
  EXPECT_EQ(kept[2], indices({0}));

  // Empty means none unless the flag says otherwise.
  EXPECT_EQ(fixDomainInfoDeletions(&context, empty(), mask(3, {1}), true),
            empty());
  // With the flag false an empty input is spelled out: three ports less one erased give two empty
  // entries.
  EXPECT_EQ(fixDomainInfoDeletions(&context, empty(), mask(3, {1}), false),
            ArrayAttr::get(&context, {empty(), empty()}));
}

TEST_F(PortsTest, FixDomainInfoInsertions) {
  // Maps an old port index to its new one: old port 0 is now 1 and old port 1 is now 3.
  SmallVector<unsigned> oldToNew = {1, 3};
  EXPECT_EQ(fixDomainInfoInsertions(&context, indices({0, 1}), oldToNew),
            indices({1, 3}));
  EXPECT_EQ(fixDomainInfoInsertions(&context, empty(), oldToNew), empty());
  // Null and attributes that are not arrays pass through unchanged, so callers may hand over an
  // unset domain entry.
  EXPECT_FALSE(fixDomainInfoInsertions(&context, Attribute(), oldToNew));
  Attribute notAnArray = str("x");
  EXPECT_EQ(fixDomainInfoInsertions(&context, notAnArray, oldToNew),
            notAnArray);
  // Nothing renumbered: the same uniqued array.
  SmallVector<unsigned> identity = {0, 1};
  ArrayAttr same = indices({1});
  EXPECT_EQ(fixDomainInfoInsertions(&context, same, identity), same);
}

TEST_F(PortsTest, ErasureWorkedExample) {
  FModuleLike module = parseModule(R"mlir(
    firrtl.extmodule @M(in D0: !firrtl.domain<@D()>,
                        in a: !firrtl.uint<1> domains [D0],
                        in D1: !firrtl.domain<@D()>,
                        out b: !firrtl.uint<1> domains [D0, D1])
  )mlir");
  ASSERT_TRUE(module);
  ArrayAttr domainInfo = module.getDomainInfoAttr();
  ASSERT_EQ(domainInfo, ArrayAttr::get(&context, {empty(), indices({0}),
                                                  empty(), indices({0, 2})}));
  // The mask is sized by the current four ports, and bit 0 marks D0.
  module.erasePorts(mask(4, {0}));
  EXPECT_EQ(names(module), SmallVector<StringRef>({"a", "D1", "b"}));
  // `a` loses its only domain and gets an empty entry. D1 moved from port 2 to port 1, so `b` goes
  // from [0, 2] to [1].
  EXPECT_EQ(module.getDomainInfoAttr(),
            ArrayAttr::get(&context, {empty(), empty(), indices({1})}));
  EXPECT_EQ(module.getPortDirections(), ArrayRef<bool>({false, false, true}));
  EXPECT_EQ(module.getPortType(1), domain());
  EXPECT_TRUE(verifies());
}

TEST_F(PortsTest, InsertionWorkedExample) {
  FModuleLike module = parseModule(R"mlir(
    firrtl.extmodule @M(in D0: !firrtl.domain<@D()>,
                        in a: !firrtl.uint<1> domains [D0])
  )mlir");
  ASSERT_TRUE(module);
  // The entry belongs to the context and not to the op, so it stays valid after the edit.
  Attribute oldEntryOfD0 = module.getDomainInfoAttr()[0];
  PortInfo e(str("E"), domain(), Direction::In);
  // The domain index of a new port uses the numbering before the insertion: 0 means D0, not the
  // port E that ends up there.
  PortInfo c(str("c"), uint(1), Direction::Out, {}, {}, {}, indices({0}));
  // Insertion points use the old numbering too; 2 is the old port count, so `c` is appended.
  module.insertPorts({{0, e}, {2, c}});
  EXPECT_EQ(names(module), SmallVector<StringRef>({"E", "D0", "a", "c"}));
  // E pushes D0 from port 0 to port 1, so the existing reference of `a` and the new one of `c`
  // both become [1].
  EXPECT_EQ(module.getDomainInfoAttr(),
            ArrayAttr::get(&context, {empty(), empty(), indices({1}),
                                      indices({1})}));
  EXPECT_EQ(module.getDomainInfoAttr()[1], oldEntryOfD0);
  EXPECT_EQ(module.getPortDirections(),
            ArrayRef<bool>({false, false, false, true}));
  EXPECT_TRUE(verifies());
}

TEST_F(PortsTest, EmptyEditsChangeNothing) {
  FModuleLike module = parseModule(R"mlir(
    firrtl.module @M(in %a: !firrtl.uint<1>, out %b: !firrtl.uint<2>) {}
  )mlir");
  ASSERT_TRUE(module);
  auto before = portAttributes(module);
  Block &body = module->getRegion(0).front();
  module.insertPorts({});
  // The mask has the right size but no bit set, which must leave attributes and block arguments as
  // they were.
  module.erasePorts(mask(2, {}));
  EXPECT_EQ(portAttributes(module), before);
  EXPECT_EQ(body.getNumArguments(), 2u);
}

TEST_F(PortsTest, InsertionOrderAndBodyArguments) {
  FModuleLike module = parseModule(R"mlir(
    firrtl.module @M(in %a: !firrtl.uint<1>, out %b: !firrtl.uint<2>) {}
  )mlir");
  ASSERT_TRUE(module);
  Location loc = FileLineColLoc::get(&context, "new.fir", 7, 8);
  // There are two old ports: `x` and `y` share index 1 and go before `b`, while 2 and 9 both fall
  // at or past the end and append in list order.
  module.insertPorts({{1, PortInfo(str("x"), uint(3), Direction::In, {}, loc)},
                      {1, PortInfo(str("y"), uint(4), Direction::Out)},
                      {2, PortInfo(str("z"), uint(5), Direction::In)},
                      {9, PortInfo(str("w"), uint(6), Direction::Out)}});
  // Equal indices in list order, before the old port of that index; an
  // index past the end appends.
  EXPECT_EQ(names(module),
            SmallVector<StringRef>({"a", "x", "y", "b", "z", "w"}));
  // The edits change the block's argument list and not the block, so this reference is used again
  // after the erasure below.
  Block &body = module->getRegion(0).front();
  ASSERT_EQ(body.getNumArguments(), 6u);
  for (unsigned i = 0; i != 6; ++i) {
    SCOPED_TRACE(i);
    // The body sees its ports as block arguments, so argument `i` must match port `i` in type and
    // location after an edit.
    EXPECT_EQ(body.getArgument(i).getType(), module.getPortType(i));
    EXPECT_EQ(body.getArgument(i).getLoc(), module.getPortLocation(i));
  }
  EXPECT_EQ(body.getArgument(1).getLoc(), loc);
  // None of the new ports has an annotation, symbol or domain, so the three lists stay in their
  // compressed form.
  EXPECT_TRUE(module.getPortAnnotationsAttr().empty());
  EXPECT_TRUE(module.getPortSymbolsAttr().empty());
  EXPECT_TRUE(module.getDomainInfoAttr().empty());
  EXPECT_TRUE(verifies());

  // The mask now counts six ports: `a`, `b` and `w` go, and `z` moves from index 4 to 2.
  module.erasePorts(mask(6, {0, 3, 5}));
  EXPECT_EQ(names(module), SmallVector<StringRef>({"x", "y", "z"}));
  ASSERT_EQ(body.getNumArguments(), 3u);
  EXPECT_EQ(body.getArgument(2).getType(), uint(5));
  EXPECT_TRUE(verifies());
}

TEST_F(PortsTest, AnnotationsLeaveAndEnterCompressedForm) {
  FModuleLike module = parseModule(R"mlir(
    firrtl.extmodule @M(in a: !firrtl.uint<1>, in b: !firrtl.uint<1>,
                        in c: !firrtl.uint<1>)
  )mlir");
  ASSERT_TRUE(module);
  auto anno =
      DictionaryAttr::get(&context, {NamedAttribute(str("class"), str("x"))});
  PortInfo annotated(str("n"), uint(1), Direction::In, {}, {},
                     AnnotationSet(ArrayRef<Attribute>{anno}, &context));
  module.insertPorts({{3, annotated}});
  ArrayAttr annotations = module.getPortAnnotationsAttr();
  // One annotated port forces an entry per port, so the three older ports receive empty arrays.
  ASSERT_EQ(annotations.size(), 4u);
  EXPECT_EQ(annotations[0], empty());
  EXPECT_EQ(annotations[2], empty());
  EXPECT_EQ(annotations[3], ArrayAttr::get(&context, {anno}));

  // Erasing the only annotated port keeps one empty array per port.
  module.erasePorts(mask(4, {3}));
  // Annotations do not collapse on erasure, unlike port symbols; code reading them has to accept
  // both forms.
  EXPECT_EQ(module.getPortAnnotationsAttr(),
            ArrayAttr::get(&context, {empty(), empty(), empty()}));
  EXPECT_TRUE(verifies());
}

TEST_F(PortsTest, SymbolsLeaveAndEnterCompressedForm) {
  FModuleLike module = parseModule(R"mlir(
    firrtl.extmodule @M(in a: !firrtl.uint<1>, in b: !firrtl.uint<1>)
  )mlir");
  ASSERT_TRUE(module);
  module.insertPorts(
      {{1, PortInfo(str("s"), uint(1), Direction::In, sym("s"))}});
  // The filler for ports without a symbol is an empty symbol attribute, not null.
  auto none = hw::InnerSymAttr::get(&context);
  EXPECT_EQ(module.getPortSymbolsAttr(),
            ArrayAttr::get(&context, {none, sym("s"), none}));
  EXPECT_TRUE(verifies());
  module.erasePorts(mask(3, {1}));
  // Once the only port with a symbol is gone, the list collapses to zero length and not to two
  // empty symbols.
  EXPECT_TRUE(module.getPortSymbolsAttr().empty());
  EXPECT_TRUE(verifies());
}

TEST_F(PortsTest, DomainInfoLeavesCompressedFormOnlyWhenNeeded) {
  FModuleLike module = parseModule(R"mlir(
    firrtl.extmodule @M(in d: !firrtl.domain<@D()>, in a: !firrtl.uint<1>)
  )mlir");
  ASSERT_TRUE(module);
  ASSERT_TRUE(module.getDomainInfoAttr().empty());
  // Nothing refers to a domain yet, so neither this erasure nor the plain insertion after it may
  // expand the list.
  module.erasePorts(mask(2, {1}));
  EXPECT_TRUE(module.getDomainInfoAttr().empty());
  module.insertPorts({{1, PortInfo(str("x"), uint(1), Direction::In)}});
  EXPECT_TRUE(module.getDomainInfoAttr().empty());
  // Index 0 names `d` in the old numbering. Inserting `y` at the front moves `d` to port 1, hence
  // the [1] below.
  module.insertPorts(
      {{0, PortInfo(str("y"), uint(1), Direction::In, {}, {}, {},
                    indices({0}))}});
  // Every port gets an entry; y's association with d is renumbered.
  EXPECT_EQ(module.getDomainInfoAttr(),
            ArrayAttr::get(&context, {indices({1}), empty(), empty()}));
  EXPECT_TRUE(verifies());
}

TEST_F(PortsTest, ClassPortAnnotationsLandInDiscardableAttributes) {
  FModuleLike module = parseModule(R"mlir(
    firrtl.class @M(in %a: !firrtl.string, out %b: !firrtl.string) {}
  )mlir");
  ASSERT_TRUE(module);
  // A class parsed without port annotations does not carry the attribute at all; the insertion
  // below is what adds it.
  EXPECT_FALSE(module->getDiscardableAttr("portAnnotations"));
  module.insertPorts({{2, PortInfo(str("c"), StringType::get(&context),
                                   Direction::In)}});
  // Written even though the new port has no annotation, as an empty array in the op's discardable
  // attributes.
  EXPECT_EQ(module->getDiscardableAttr("portAnnotations"), empty());
  EXPECT_EQ(module->getRegion(0).front().getNumArguments(), 3u);
  // Erasing `a` must also remove its block argument, which leaves two of the three.
  module.erasePorts(mask(3, {0}));
  EXPECT_EQ(names(module), SmallVector<StringRef>({"b", "c"}));
  EXPECT_EQ(module->getRegion(0).front().getNumArguments(), 2u);
  EXPECT_TRUE(module.getPortAnnotationsAttr().empty());
}

} // namespace
