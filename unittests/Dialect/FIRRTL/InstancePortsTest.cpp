//===- FIRRTLInstancePortsTest.cpp - Inserting and erasing instance ports -------===//

#include "orbek/Dialect/FIRRTL/IR/FIRRTLDialect.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLOps.h"
#include "mlir/AsmParser/AsmParser.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/Verifier.h"
#include "mlir/Parser/Parser.h"
#include "gtest/gtest.h"

using namespace mlir;
using namespace orbek;
using namespace orbek::firrtl;

namespace {

// Checks how inserting and erasing ports rebuilds an instance or instance choice, with and without
// moving the uses of its results. Each test parses a small circuit, edits the op that parse
// returns and reads the ports, domains and annotations of the new op. An edit leaves the old op in
// place, and a test that needs it gone erases it. Insertion positions, and the domain indices in
// inserted ports, count in the port list before the edit; the new op holds them renumbered. The
// parsed module lives in owner, so another parse call destroys the ops returned by an earlier one.
class FIRRTLInstancePortsTest : public ::testing::Test {
protected:
  FIRRTLInstancePortsTest() {
    context.loadDialect<FIRRTLDialect>();
    // The bodies use "test.use", an op of no loaded dialect, to give the results a user; without
    // this setting they would not parse.
    context.allowUnregisteredDialects();
  }

  /// Parses `body` into module @Top of a circuit, without verifying (domain
  /// ports need domain declarations that this library does not have yet),
  /// and returns the first op of kind `OpTy` in it.
  template <typename OpTy = InstanceOp>
  OpTy parse(StringRef modules, StringRef body) {
    std::string text = ("firrtl.circuit \"Top\" {\n" + modules +
                        "\nfirrtl.module @Top() {\n" + body + "\n}\n}")
                           .str();
    ParserConfig config(&context, /*verifyAfterParse=*/false);
    owner = parseSourceString<ModuleOp>(text, config);
    // ASSERT macros need a function returning void, so a parse failure is recorded here and a null
    // op is returned, which the tests then assert on.
    EXPECT_TRUE(owner) << text;
    OpTy found;
    if (owner)
      owner->walk([&](OpTy op) {
        // The walk also covers the text in `modules`, which comes before @Top, so an op of this
        // kind there would be the one returned.
        if (!found)
          found = op;
      });
    return found;
  }

  StringAttr str(StringRef s) { return StringAttr::get(&context, s); }
  Type uint(int32_t width) { return UIntType::get(&context, width); }
  Type domain() { return parseType("!firrtl.domain<@D()>", &context); }
  // Attribute equality includes the integer type, so expected domain indices must be unsigned
  // 32-bit; a signless integer of the same value would compare unequal.
  IntegerAttr index(unsigned i) {
    return IntegerAttr::get(
        IntegerType::get(&context, 32, IntegerType::Unsigned), i);
  }
  // Builds the domain list of one port: the indices of the domain ports it is associated with.
  ArrayAttr indices(ArrayRef<unsigned> values) {
    SmallVector<Attribute> attrs;
    for (unsigned v : values)
      attrs.push_back(index(v));
    return ArrayAttr::get(&context, attrs);
  }
  ArrayAttr annos(StringRef cls) {
    NamedAttribute entry(str("class"), str(cls));
    return ArrayAttr::get(&context, {DictionaryAttr::get(&context, entry)});
  }
  // The symbol and location stay null. Missing annotations become an empty set tied to the
  // context, while missing domains stay a null attribute.
  PortInfo port(StringRef name, Type type, Direction direction,
                Attribute domains = {}, ArrayAttr annotations = {}) {
    return PortInfo(str(name), type, direction, /*sym=*/{}, /*location=*/{},
                    annotations ? AnnotationSet(annotations, &context)
                                : AnnotationSet(&context),
                    domains);
  }
  // One bit per port, set for each port to erase. `size` is the port count of the op being edited,
  // and the indices in `set` must be below it.
  BitVector mask(size_t size, ArrayRef<unsigned> set) {
    BitVector bits(size);
    for (unsigned i : set)
      bits.set(i);
    return bits;
  }

  static SmallVector<StringRef> names(FInstanceLike op) {
    SmallVector<StringRef> result;
    for (size_t i = 0, e = op.getNumPorts(); i != e; ++i)
      result.push_back(op.getPortName(i));
    return result;
  }
  static SmallVector<Type> types(Operation *op) {
    return SmallVector<Type>(op->getResultTypes());
  }

  // Members are destroyed in reverse order, so the context must be declared before `owner`: the IR
  // has to go while its context is still alive.
  MLIRContext context;
  OwningOpRef<ModuleOp> owner;
};

// Ports: a (uint<1>), d (domain), b (uint<2> in d), c (out uint<3> in d).
constexpr StringLiteral fourPorts =
    "%u_a, %u_d, %u_b, %u_c = firrtl.instance u {output_file = \"f\", keep} "
    "@Sub(in a: !firrtl.uint<1>, in d: !firrtl.domain<@D()>, "
    "in b: !firrtl.uint<2> domains [d] [{class = \"pb\"}], "
    "out c: !firrtl.uint<3> domains [d])\n"
    "\"test.use\"(%u_a, %u_d, %u_b, %u_c) : (!firrtl.uint<1>, "
    "!firrtl.domain<@D()>, !firrtl.uint<2>, !firrtl.uint<3>) -> ()";

TEST_F(FIRRTLInstancePortsTest, InsertsInListOrderAndRenumbersDomains) {
  InstanceOp old = parse("", fourPorts);
  ASSERT_TRUE(old);
  // Two ports before everything, one before old port 2 associated with old
  // port 1 (the domain), one appended.
  SmallVector<std::pair<unsigned, PortInfo>> insertions = {
      {0, port("x", uint(4), Direction::Out)},
      {0, port("y", uint(5), Direction::In, {}, annos("py"))},
      {2, port("z", uint(6), Direction::In, indices({1}))},
      {4, port("w", uint(7), Direction::Out)}};

  auto edited = cast<InstanceOp>(
      old.cloneWithInsertedPorts(insertions).getOperation());
  // The new op sits directly before the old one.
  EXPECT_EQ(edited->getNextNode(), old.getOperation());
  EXPECT_EQ(names(edited), (SmallVector<StringRef>{"x", "y", "a", "d", "z",
                                                   "b", "c", "w"}));
  // Result types follow the same order as the names: old a, d, b, c end up at 2, 3, 5 and 6.
  EXPECT_EQ(types(edited),
            (SmallVector<Type>{uint(4), uint(5), uint(1), domain(), uint(6),
                               uint(2), uint(3), uint(7)}));
  EXPECT_EQ(edited.getPortDirections(),
            ArrayRef<bool>({true, false, false, false, false, false, true,
                            true}));
  // The domain port moved from 1 to 3.
  auto none = ArrayAttr::get(&context, {});
  // Index 1 given for z counts old ports, just like the lists of b and c. Two ports went in before
  // the domain port, so all three lists become {3}.
  EXPECT_EQ(edited.getDomainInfo(),
            ArrayAttr::get(&context, {none, none, none, none, indices({3}),
                                      indices({3}), indices({3}), none}));
  EXPECT_EQ(edited.getPortAnnotations(),
            ArrayAttr::get(&context, {none, annos("py"), none, none, none,
                                      annos("pb"), none, none}));
  EXPECT_EQ(edited.getName(), "u");
  EXPECT_EQ(edited.getModuleName(), "Sub");
  // Only `output_file` of the discardable attributes is carried over.
  EXPECT_EQ(edited->getAttr("output_file"), str("f"));
  EXPECT_FALSE(edited->hasAttr("keep"));
  // No uses move, and the old op stays.
  EXPECT_TRUE(edited->use_empty());
  // "test.use" still reads the old result, since this form only makes the copy.
  EXPECT_EQ(old->getResult(0).getNumUses(), 1u);
}

TEST_F(FIRRTLInstancePortsTest, InsertionMovesUsesToTheShiftedResults) {
  InstanceOp old = parse("", fourPorts);
  ASSERT_TRUE(old);
  // The instance is followed directly by "test.use", whose operands show where the uses go.
  Operation *user = &*std::next(Block::iterator(old));
  // Old a, d, b, c with x before 1 and y before 3 gives a, x, d, b, y, c.
  auto edited = old.cloneWithInsertedPortsAndReplaceUses(
      {{1, port("x", uint(4), Direction::In)},
       {3, port("y", uint(5), Direction::In)}});
  // Old results 0..3 are now 0, 2, 3, 5.
  EXPECT_EQ(user->getOperand(0), edited->getResult(0));
  EXPECT_EQ(user->getOperand(1), edited->getResult(2));
  EXPECT_EQ(user->getOperand(2), edited->getResult(3));
  EXPECT_EQ(user->getOperand(3), edited->getResult(5));
  EXPECT_TRUE(old->use_empty());
  // The old op has lost its uses but is still in the block; removing it is left to the caller.
  EXPECT_EQ(old->getBlock(), edited->getBlock());
}

TEST_F(FIRRTLInstancePortsTest, EmptyInsertionCopiesTheInstance) {
  InstanceOp old = parse(
      "", "firrtl.instance u sym @s interesting_name {lowerToBind, "
          "annotations = [{class = \"i\"}], layers = [@L], other} @Sub()");
  ASSERT_TRUE(old);
  // An empty list still builds a new op, which makes this a check of what is copied besides ports.
  auto edited = cast<InstanceOp>(old.cloneWithInsertedPorts({}).getOperation());
  EXPECT_EQ(edited->getNumResults(), 0u);
  EXPECT_EQ(edited.getInnerSymAttr(), old.getInnerSymAttr());
  EXPECT_EQ(edited.getNameKind(), NameKindEnum::InterestingName);
  EXPECT_TRUE(edited.getLowerToBind());
  EXPECT_FALSE(edited.getDoNotPrint());
  EXPECT_EQ(edited.getAnnotationsAttr(), old.getAnnotationsAttr());
  EXPECT_EQ(edited.getLayersAttr(), old.getLayersAttr());
  // Compares the inherent attributes in one go, including ones not named above. The discardable
  // `other` is not part of the properties, so dropping it does not break the equality.
  EXPECT_EQ(edited.getProperties(), old.getProperties());
  EXPECT_FALSE(edited->hasAttr("other"));
}

TEST_F(FIRRTLInstancePortsTest, ErasingADomainPortDropsItsAssociations) {
  InstanceOp old = parse("", fourPorts);
  ASSERT_TRUE(old);
  Operation *user = &*std::next(Block::iterator(old));
  // Erase a and d: b and c lose their association and move down by two.
  auto edited = cast<InstanceOp>(
      old.cloneWithErasedPortsAndReplaceUses(mask(4, {0, 1})).getOperation());
  EXPECT_EQ(names(edited), (SmallVector<StringRef>{"b", "c"}));
  auto none = ArrayAttr::get(&context, {});
  // Both ports named old port 1, which is gone. Each keeps an entry, now empty, so the list still
  // has one element per port.
  EXPECT_EQ(edited.getDomainInfo(), ArrayAttr::get(&context, {none, none}));
  EXPECT_EQ(edited.getPortAnnotations(),
            ArrayAttr::get(&context, {annos("pb"), none}));
  EXPECT_EQ(edited.getPortDirections(), ArrayRef<bool>({false, true}));
  // Uses of kept results move; those of erased results stay.
  EXPECT_EQ(user->getOperand(2), edited->getResult(0));
  EXPECT_EQ(user->getOperand(3), edited->getResult(1));
  // The old op keeps these two uses, so it cannot be erased until they are gone.
  EXPECT_EQ(user->getOperand(0), old->getResult(0));
  EXPECT_EQ(user->getOperand(1), old->getResult(1));
}

TEST_F(FIRRTLInstancePortsTest, ErasureRenumbersSurvivingAssociations) {
  InstanceOp old = parse("", fourPorts);
  ASSERT_TRUE(old);
  auto edited =
      cast<InstanceOp>(old.cloneWithErasedPorts(mask(4, {0})).getOperation());
  EXPECT_EQ(names(edited), (SmallVector<StringRef>{"d", "b", "c"}));
  auto none = ArrayAttr::get(&context, {});
  // With a removed, the domain port moves from 1 to 0, and the lists of b and c change from {1} to
  // {0}.
  EXPECT_EQ(edited.getDomainInfo(),
            ArrayAttr::get(&context, {none, indices({0}), indices({0})}));
  // The form without use replacement leaves the use of b on the old op.
  EXPECT_EQ(old->getResult(2).getNumUses(), 1u);
}

TEST_F(FIRRTLInstancePortsTest, ErasingEveryPortLeavesEmptyLists) {
  InstanceOp old = parse("", fourPorts);
  ASSERT_TRUE(old);
  auto edited = cast<InstanceOp>(
      old.cloneWithErasedPorts(mask(4, {0, 1, 2, 3})).getOperation());
  EXPECT_EQ(edited->getNumResults(), 0u);
  // The per-port lists shrink with the ports down to length zero, leaving no entries behind.
  EXPECT_TRUE(edited.getPortNames().empty());
  EXPECT_TRUE(edited.getPortAnnotations().empty());
  EXPECT_TRUE(edited.getDomainInfo().empty());
  EXPECT_TRUE(edited.getPortDirections().empty());
}

TEST_F(FIRRTLInstancePortsTest, InsertedDomainsNameOldPorts) {
  InstanceOp old = parse("", "%u_a, %u_b, %u_c, %u_d = firrtl.instance u "
                             "@Sub(in a: !firrtl.uint<1>, in b: "
                             "!firrtl.uint<1>, in c: !firrtl.uint<1>, in d: "
                             "!firrtl.domain<@D()>)");
  ASSERT_TRUE(old);
  // The new port names old port 3, which ends at index 5.
  auto edited = cast<InstanceOp>(
      old.cloneWithInsertedPorts({{0, port("x", uint(1), Direction::In)},
                                  {1, port("y", uint(1), Direction::In,
                                           indices({3}))}})
          .getOperation());
  EXPECT_EQ(names(edited),
            (SmallVector<StringRef>{"x", "a", "y", "b", "c", "d"}));
  // Entry 2 is y. Both x and y land before old port 3, so d moves to 3 + 2 = 5; the insertion of y
  // itself counts too.
  EXPECT_EQ(cast<ArrayAttr>(edited.getDomainInfo()[2]), indices({5}));
}

// Editing a module and its instances the same way keeps them in agreement.
TEST_F(FIRRTLInstancePortsTest, EditedInstanceMatchesTheEditedModule) {
  auto instance = parse(
      "firrtl.module private @Sub(in %a: !firrtl.uint<1>, out %b: "
      "!firrtl.uint<2>) {}",
      "%u_a, %u_b = firrtl.instance u @Sub(in a: !firrtl.uint<1>, out b: "
      "!firrtl.uint<2>)");
  ASSERT_TRUE(instance);
  // No domain ports occur here, so the circuit can be verified, first as a baseline before any
  // edit.
  ASSERT_TRUE(succeeded(verify(*owner)));
  // The lookup starts from the instance, so it has to happen before the instance is erased below.
  auto module = cast<FModuleLike>(
      SymbolTable::lookupNearestSymbolFrom(instance, instance.getModuleNameAttr()));

  SmallVector<std::pair<unsigned, PortInfo>> insertions = {
      {1, port("c", uint(3), Direction::Out)}};
  // From here until the old instance is erased, the module and its instance disagree on their
  // ports, so verification waits for both edits.
  module.insertPorts(insertions);
  FInstanceLike inserted =
      instance.cloneWithInsertedPortsAndReplaceUses(insertions);
  // The old instance still has the ports from before the edit and would fail verification against
  // the changed module. Its uses have been moved, so it can go.
  instance.erase();
  EXPECT_TRUE(succeeded(verify(*owner)));

  // The ports are now a, c, b, so the mask has three bits and bit 0 removes a. The module and the
  // instance get the same mask.
  module.erasePorts(mask(3, {0}));
  FInstanceLike erased =
      inserted.cloneWithErasedPortsAndReplaceUses(mask(3, {0}));
  inserted.erase();
  EXPECT_TRUE(succeeded(verify(*owner)));
  EXPECT_EQ(names(erased), (SmallVector<StringRef>{"c", "b"}));
}

TEST_F(FIRRTLInstancePortsTest, InstanceChoiceKeepsItsAlternatives) {
  auto old = parse<InstanceChoiceOp>(
      "", "%c_a, %c_d = firrtl.instance_choice c sym @c "
          "{instance_macro = @M, output_file = \"f\", keep} @A "
          "alternatives @O { @X -> @B, @Y -> @C } "
          "(in a: !firrtl.uint<1> domains [d], in d: !firrtl.domain<@D()>)\n"
          "\"test.use\"(%c_a, %c_d) : (!firrtl.uint<1>, "
          "!firrtl.domain<@D()>) -> ()");
  ASSERT_TRUE(old);
  Operation *user = &*std::next(Block::iterator(old));

  // Old a, d with x before 0 and y before 1 gives x, a, y, d. The domain port moves from 1 to 3,
  // and so do the indices in the lists of a and y.
  auto inserted = cast<InstanceChoiceOp>(
      old.cloneWithInsertedPortsAndReplaceUses(
             {{0, port("x", uint(2), Direction::Out)},
              {1, port("y", uint(3), Direction::In, indices({1}))}})
          .getOperation());
  EXPECT_EQ(names(inserted), (SmallVector<StringRef>{"x", "a", "y", "d"}));
  auto none = ArrayAttr::get(&context, {});
  EXPECT_EQ(inserted.getDomainInfo(),
            ArrayAttr::get(&context,
                           {none, indices({3}), indices({3}), none}));
  // Port edits do not touch the choice itself: targets, cases, macro and symbol must equal those
  // of the old op.
  EXPECT_EQ(inserted.getModuleNames(), old.getModuleNames());
  EXPECT_EQ(inserted.getCaseNames(), old.getCaseNames());
  EXPECT_EQ(inserted.getInstanceMacroAttr(), old.getInstanceMacroAttr());
  EXPECT_EQ(inserted.getInnerSymAttr(), old.getInnerSymAttr());
  EXPECT_EQ(inserted->getAttr("output_file"), str("f"));
  EXPECT_FALSE(inserted->hasAttr("keep"));
  // Old results 0 and 1 are now 1 and 3.
  EXPECT_EQ(user->getOperand(0), inserted->getResult(1));
  EXPECT_EQ(user->getOperand(1), inserted->getResult(3));

  // Erasing the domain port removes the associations that name it.
  auto erased = cast<InstanceChoiceOp>(
      inserted.cloneWithErasedPortsAndReplaceUses(mask(4, {3})).getOperation());
  EXPECT_EQ(names(erased), (SmallVector<StringRef>{"x", "a", "y"}));
  EXPECT_EQ(erased.getDomainInfo(),
            ArrayAttr::get(&context, {none, none, none}));
  // The use of a moves a second time, while the use of the erased d stays on `inserted`, the op
  // this edit started from.
  EXPECT_EQ(user->getOperand(0), erased->getResult(1));
  EXPECT_EQ(user->getOperand(1), inserted->getResult(3));
  EXPECT_EQ(erased.getModuleNames(), old.getModuleNames());
}

} // namespace
