//===- TypeHierarchyTest.cpp - Views, ground types and verifiers ---------===//

#include "mlir/AsmParser/AsmParser.h"
#include "mlir/IR/Diagnostics.h"
#include "mlir/IR/MLIRContext.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLTypes.h"
#include "gtest/gtest.h"

using namespace mlir;
using namespace orbek::firrtl;

namespace {

// Checks which broad views admit which FIRRTL types, and how types behave when built directly with
// get, getChecked or verify instead of from text. Handles are compared with plain equality, which
// works because equal keys give one uniqued type per context. The fixture's diagnostic handler
// stores error texts in messages; verifier tests pass emitter() to the code under test and then
// look at that list. The list grows through a test and is not cleared between checks, so expected
// counts are running totals.
class TypeHierarchyTest : public ::testing::Test {
protected:
  TypeHierarchyTest() {
    context.loadDialect<FIRRTLDialect>();
    // Returning success marks the diagnostic as handled, so expected errors are recorded here and
    // not passed on to other handlers or printed.
    handler.emplace(&context, [this](Diagnostic &diag) {
      messages.push_back(diag.str());
      return success();
    });
  }

  // Returns the plain type without a cast, so that tests can ask isa about the views themselves.
  Type parse(StringRef body) {
    auto type = mlir::parseType(("!firrtl." + body).str(), &context);
    EXPECT_TRUE(type) << body.str();
    return type;
  }

  // Verifiers take a callable and invoke it when a rule fails. The diagnostic it returns is
  // reported when it goes out of scope, which is when its text reaches messages. The lambda holds
  // this, so it must not outlive the fixture.
  auto emitter() {
    return [this] { return mlir::emitError(UnknownLoc::get(&context)); };
  }

  MLIRContext context;
  std::vector<std::string> messages;
  // Optional, so that it can be set up in the constructor body once the dialect is loaded. It is
  // declared last and therefore destroyed first, which unregisters the handler while messages and
  // the context still exist.
  std::optional<ScopedDiagnosticHandler> handler;
};

// Which views admit each of the 24 classes.
TEST_F(TypeHierarchyTest, ViewsAdmitTheirClasses) {
  // There is no column for FIRRTLType, because each row is expected to be one.
  struct Case {
    const char *body;
    bool isBase, isProperty, isInt;
  };
  const Case cases[] = {
      {"sint<1>", true, false, true},
      {"uint", true, false, true},
      {"clock", true, false, false},
      {"reset", true, false, false},
      {"asyncreset", true, false, false},
      {"analog<2>", true, false, false},
      {"vector<uint<1>, 2>", true, false, false},
      {"openvector<uint<1>, 2>", false, false, false},
      {"bundle<a: uint<1>>", true, false, false},
      {"openbundle<a: uint<1>>", false, false, false},
      {"enum<a>", true, false, false},
      {"probe<uint<1>>", false, false, false},
      {"lhs<uint<1>>", false, false, false},
      {"alias<A, uint<1>>", true, false, false},
      {"class<@C()>", false, true, false},
      {"anyref", false, true, false},
      {"string", false, true, false},
      {"integer", false, true, false},
      {"list<string>", false, true, false},
      {"path", false, true, false},
      {"bool", false, true, false},
      {"double", false, true, false},
      {"fstring", false, false, false},
      {"domain<@D()>", false, false, false},
  };
  // Being neither base nor property is a valid outcome: open aggregates, probes, lhs, fstring and
  // domain end up there. An openvector of uint<1> is not a base type even though its element is.
  // An alias of a uint is a base type but not an IntType.
  for (const auto &c : cases) {
    Type type = parse(c.body);
    EXPECT_TRUE(isa<FIRRTLType>(type)) << c.body;
    EXPECT_EQ(isa<FIRRTLBaseType>(type), c.isBase) << c.body;
    EXPECT_EQ(isa<PropertyType>(type), c.isProperty) << c.body;
    EXPECT_EQ(isa<IntType>(type), c.isInt) << c.body;
  }

  // A type of another dialect is in no view.
  Type builtin = IntegerType::get(&context, 8);
  EXPECT_FALSE(isa<FIRRTLType>(builtin));
  EXPECT_FALSE(isa<FIRRTLBaseType>(builtin));
  EXPECT_FALSE(isa<PropertyType>(builtin));
}

TEST_F(TypeHierarchyTest, WidthTypes) {
  // Zero is a real width, distinct from an absent one. Code that asks whether a width is known
  // must not treat 0 as missing.
  auto zero = SIntType::get(&context, 0);
  EXPECT_EQ(zero.getWidthOrSentinel(), 0);
  EXPECT_EQ(zero.getWidth(), std::optional<int32_t>(0));
  EXPECT_FALSE(zero.isConst());

  // The context alone and an absent width give the same uninferred type.
  auto uninferred = UIntType::get(&context);
  EXPECT_EQ(uninferred, UIntType::get(&context, std::nullopt));
  // An uninferred width is represented as -1, which callers of the sentinel getter have to rule
  // out before doing arithmetic on it.
  EXPECT_EQ(uninferred.getWidthOrSentinel(), -1);
  EXPECT_FALSE(uninferred.hasWidth());

  // The const flag is part of the key.
  auto u8 = UIntType::get(&context, 8);
  auto constU8 = UIntType::get(&context, 8, true);
  EXPECT_NE(u8, constU8);
  EXPECT_TRUE(constU8.isConst());
  // Asking for the flag a type already has returns the same uniqued type, and switching it on and
  // off leads back to the original.
  EXPECT_EQ(u8.getConstType(true), constU8);
  EXPECT_EQ(constU8.getConstType(true), constU8);
  EXPECT_EQ(constU8.getConstType(false), u8);

  // The trait tells whether a kind of type carries a width at all: analog does, clock does not.
  EXPECT_TRUE(AnalogType::get(&context, 3).hasTrait<WidthQualifiedTypeTrait>());
  EXPECT_FALSE(ClockType::get(&context).hasTrait<WidthQualifiedTypeTrait>());
}

TEST_F(TypeHierarchyTest, GetCheckedRejectsInvalidWidth) {
  // A failed check yields a null type plus one diagnostic. The limit is -1, which passes because
  // it stands for uninferred; -2 and anything lower is refused.
  EXPECT_FALSE(AnalogType::getChecked(emitter(), &context, -2, false));
  // An ASSERT, because the next line indexes into the list and must not run when it is empty.
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "invalid width");
  EXPECT_TRUE(AnalogType::getChecked(emitter(), &context, -1, false));
  EXPECT_FALSE(UIntType::getChecked(emitter(), &context, -7, true));
  EXPECT_FALSE(SIntType::getChecked(emitter(), &context, INT32_MIN, false));
  // Three refusals, for -2, -7 and INT32_MIN, and nothing added by the accepted -1.
  EXPECT_EQ(messages.size(), 3u);
}

// These types have no width, so const is what tells two of the same kind apart, and getConstType
// has to land on the same instance that get returns.
TEST_F(TypeHierarchyTest, ClockAndResets) {
  auto clock = ClockType::get(&context);
  auto constClock = ClockType::get(&context, true);
  EXPECT_NE(clock, constClock);
  EXPECT_EQ(constClock.getConstType(false), clock);
  EXPECT_EQ(constClock.getConstType(true), constClock);
  EXPECT_EQ(ResetType::get(&context).getConstType(true),
            ResetType::get(&context, true));
  EXPECT_EQ(AsyncResetType::get(&context, true).getConstType(false),
            AsyncResetType::get(&context));
}

TEST_F(TypeHierarchyTest, IntTypeLooksThroughAliases) {
  // The first flag selects signedness: true gives a sint, false a uint. The optional last one is
  // const.
  EXPECT_EQ(IntType::get(&context, true, 5), SIntType::get(&context, 5));
  EXPECT_EQ(IntType::get(&context, false, 5, true),
            UIntType::get(&context, 5, true));

  // A handle holding an alias chain of a uint reads the uint's width.
  auto alias = cast<BaseTypeAliasType>(parse("alias<B, alias<A, uint<3>>>"));
  // Builds the handle straight from the storage pointer, since a checked cast would refuse:
  // isa<IntType> is false for an alias. The getters then have to follow both alias levels down to
  // uint<3>.
  IntType viaAlias(Type(alias).getImpl());
  EXPECT_EQ(viaAlias.getWidthOrSentinel(), 3);
  EXPECT_FALSE(viaAlias.isSigned());
  // Changing const through such a handle gives a plain const uint<3>; the alias names are not
  // kept.
  EXPECT_EQ(viaAlias.getConstType(true), UIntType::get(&context, 3, true));

  EXPECT_EQ(cast<IntType>(SIntType::get(&context)).getWidthOrSentinel(), -1);
}

// Verifier rules that no text reaches: the parser gives every enum value one
// type, and the base-type view keeps a left-hand-side type out of another.
TEST_F(TypeHierarchyTest, VerifierRulesBeyondTheParser) {
  auto name = [&](StringRef text) { return StringAttr::get(&context, text); };
  auto u0 = UIntType::get(&context, 0);
  auto ui2 = IntegerType::get(&context, 2, IntegerType::Unsigned);
  auto ui3 = IntegerType::get(&context, 3, IntegerType::Unsigned);
  FEnumType::EnumElement elements[] = {
      {name("a"), IntegerAttr::get(ui2, 0), u0},
      {name("b"), IntegerAttr::get(ui3, 1), u0}};
  // Tag types are compared from one variant to the next, so the ui2 of a passes and the ui3 of b
  // is the one reported.
  EXPECT_FALSE(
      FEnumType::getChecked(emitter(), &context, ArrayRef(elements), false));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "enum variant \"b\" has type'ui3' which is "
                         "different than previous variant 'ui2'");

  // LHSType is not a base type, so a cast to the base view would fail. Wrapping the storage
  // pointer gets past that and lets the nesting rule itself be exercised.
  auto lhs = LHSType::get(UIntType::get(&context, 1));
  EXPECT_TRUE(
      failed(LHSType::verify(emitter(), FIRRTLBaseType(Type(lhs).getImpl()))));
  // The enum error is still in the list, so this one is the second.
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[1], "lhs type cannot contain a lhs type");

  // Unchecked construction goes through no rule.
  auto unchecked = FEnumType::get(&context, elements);
  EXPECT_EQ(unchecked.getNumElements(), 2u);
  EXPECT_EQ(messages.size(), 2u);
}

TEST_F(TypeHierarchyTest, ProbesAndLists) {
  auto u1 = UIntType::get(&context, 1);
  auto layerA = SymbolRefAttr::get(&context, "A");
  auto layerB = SymbolRefAttr::get(&context, "B");
  // Leaving out the last two arguments means read-only and without a layer. Both are part of the
  // key, as the next two checks show.
  EXPECT_EQ(RefType::get(u1), RefType::get(u1, false, {}));
  EXPECT_NE(RefType::get(u1, false, layerA), RefType::get(u1, false, layerB));
  EXPECT_NE(RefType::get(u1, true), RefType::get(u1, false));
  auto probe = RefType::get(u1, true, layerA);
  EXPECT_EQ(probe.getType(), u1);
  EXPECT_TRUE(probe.getForceable());
  EXPECT_EQ(probe.getLayer(), layerA);

  // A read-only probe may hold const; a read-write one may not.
  auto constU1 = UIntType::get(&context, 1, true);
  // A read-write probe allows its target to be forced, which conflicts with a const value; reading
  // one is fine.
  EXPECT_TRUE(succeeded(RefType::verify(emitter(), constU1, false, {})));
  EXPECT_TRUE(failed(RefType::verify(emitter(), constU1, true, {})));

  // List elements must be property types, hence the cast. A list is itself a property, so lists
  // can be nested.
  auto strings =
      ListType::get(&context, cast<PropertyType>(StringType::get(&context)));
  auto list = ListType::get(&context, cast<PropertyType>(Type(strings)));
  EXPECT_TRUE(isa<ListType>(list.getElementType()));
}

} // namespace
