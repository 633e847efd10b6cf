//===- TypeTransformsTest.cpp - Type queries and derived forms -----------===//

#include "mlir/AsmParser/AsmParser.h"
#include "mlir/IR/MLIRContext.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLTypes.h"
#include "gtest/gtest.h"

using namespace mlir;
using namespace orbek::firrtl;

namespace {

// Each test gets a fresh context, so a derived form that was cached on a type in one test cannot
// answer a request in another.
class TypeTransformsTest : public ::testing::Test {
protected:
  TypeTransformsTest() { context.loadDialect<FIRRTLDialect>(); }

  // Parses text written without the "!firrtl." prefix and casts it to T, so that tests can call
  // methods of a specific type. T must be named for probes, strings and open aggregates, which are
  // not base types: the cast asserts on a mismatch. It also asserts on null, so bad syntax ends
  // the run there.
  template <typename T = FIRRTLBaseType> T parse(StringRef body) {
    auto type = mlir::parseType(("!firrtl." + body).str(), &context);
    EXPECT_TRUE(type) << body.str();
    return cast<T>(type);
  }

  MLIRContext context;
};

/// A transform applied to an input, and the expected result written as text;
/// "same" means the very same uniqued type.
struct TransformCase {
  const char *input;
  const char *expected;
};

// The passive form has no flips at any depth. An alias survives if its inner type is already
// passive; otherwise the result is the plain inner form, because the name would no longer describe
// it.
TEST_F(TypeTransformsTest, PassiveForms) {
  const TransformCase cases[] = {
      {"uint<1>", "same"},
      {"enum<a: uint<1>>", "same"},
      {"bundle<a: uint<1>>", "same"},
      {"bundle<a flip: uint<1>, b: sint>", "bundle<a: uint<1>, b: sint>"},
      {"bundle<a: bundle<b flip: uint<1>>>", "bundle<a: bundle<b: uint<1>>>"},
      {"const.vector<bundle<a flip: uint<1>>, 2>",
       "const.vector<bundle<a: uint<1>>, 2>"},
      {"alias<A, bundle<a: uint<1>>>", "same"},
      {"alias<A, bundle<a flip: uint<1>>>", "bundle<a: uint<1>>"},
  };
  for (const auto &c : cases) {
    auto type = parse(c.input);
    // The StringRef makes this a comparison of contents; comparing the bare pointers would not be
    // reliable.
    auto expected = StringRef(c.expected) == "same" ? type : parse(c.expected);
    EXPECT_EQ(type.getPassiveType(), expected) << c.input;
    // The free function has to agree with the method.
    EXPECT_EQ(getPassiveType(type), expected) << c.input;
    // The cached form is returned on the next request.
    EXPECT_EQ(type.getPassiveType(), expected) << c.input;
  }
}

// The anonymous form strips aliases at every depth, including an alias of an alias, and leaves
// flips, constness and enum tag values alone.
TEST_F(TypeTransformsTest, AnonymousForms) {
  const TransformCase cases[] = {
      {"uint<1>", "same"},
      {"bundle<a flip: uint<1>>", "same"},
      {"alias<A, uint<1>>", "uint<1>"},
      {"alias<B, alias<A, const.clock>>", "const.clock"},
      {"bundle<a flip: alias<A, uint<1>>>", "bundle<a flip: uint<1>>"},
      {"const.vector<alias<A, vector<alias<B, sint<2>>, 2>>, 3>",
       "const.vector<vector<sint<2>, 2>, 3>"},
      {"const.enum<a: alias<A, uint<1>>>", "const.enum<a: uint<1>>"},
      {"enum<a: uint<1>, b = 4>", "same"},
  };
  for (const auto &c : cases) {
    auto type = parse(c.input);
    auto expected = StringRef(c.expected) == "same" ? type : parse(c.expected);
    EXPECT_EQ(type.getAnonymousType(), expected) << c.input;
    // Asks again to check that a repeated request gives the same type.
    EXPECT_EQ(type.getAnonymousType(), expected) << c.input;
  }
}

TEST_F(TypeTransformsTest, ConstForms) {
  // Only the outer flag changes.
  auto bundle = parse<BundleType>("bundle<a: uint<4>, b: const.sint<2>>");
  auto constBundle = bundle.getConstType(true);
  EXPECT_NE(constBundle, bundle);
  EXPECT_TRUE(constBundle.isConst());
  EXPECT_EQ(constBundle.getElements(), bundle.getElements());
  EXPECT_EQ(constBundle.getConstType(true), constBundle);
  // Reading an element through a const aggregate adds the const that its declaration lacks: field
  // a is declared uint<4> and comes back as const.uint<4>.
  EXPECT_EQ(constBundle.getElementTypePreservingConst(0),
            parse("const.uint<4>"));

  // An alias survives a transform that leaves its inner type alone.
  auto alias = parse<BaseTypeAliasType>("alias<A, uint<4>>");
  EXPECT_EQ(alias.getConstType(false), alias);
  EXPECT_EQ(alias.getConstType(true), parse("const.uint<4>"));
  // The same request through the base class must also look into the alias.
  EXPECT_EQ(FIRRTLBaseType(alias).getConstType(true), parse("const.uint<4>"));

  // Unlike getConstType(false), this removes const at every depth, inside bundle fields, vector
  // elements and enum payloads too.
  const TransformCase dropped[] = {
      {"uint<3>", "same"},
      {"const.uint<3>", "uint<3>"},
      {"const.analog<2>", "analog<2>"},
      {"bundle<a: uint<1>>", "same"},
      {"const.bundle<a flip: const.uint<1>, b: vector<const.clock, 2>>",
       "bundle<a flip: uint<1>, b: vector<clock, 2>>"},
      {"const.vector<uint<1>, 2>", "vector<uint<1>, 2>"},
      {"const.enum<a = 2: const.uint<1>, b: uint<2>>",
       "enum<a = 2: uint<1>, b: uint<2>>"},
      {"alias<A, uint<1>>", "same"},
      {"alias<A, const.uint<1>>", "uint<1>"},
  };
  for (const auto &c : dropped) {
    auto type = parse(c.input);
    auto expected = StringRef(c.expected) == "same" ? type : parse(c.expected);
    EXPECT_EQ(type.getAllConstDroppedType(), expected) << c.input;
  }

  auto constEnum = parse<FEnumType>("const.enum<a: uint<1>, b: sint<2>>");
  EXPECT_EQ(constEnum.getElementTypePreservingConst(1), parse("const.sint<2>"));
  EXPECT_EQ(constEnum.getConstType(true), constEnum);

  // Open aggregates keep probes and property types as they are.
  auto open = parse<OpenBundleType>(
      "const.openbundle<a: uint<1>, b: string, c: openvector<uint<1>, 2>>");
  EXPECT_EQ(open.getElementTypePreservingConst(0), parse("const.uint<1>"));
  // Constness of the bundle does not spread to a string field, whereas the nested open vector
  // below does become const.
  EXPECT_EQ(open.getElementTypePreservingConst(1),
            Type(StringType::get(&context)));
  EXPECT_EQ(open.getElementTypePreservingConst(2),
            parse<OpenVectorType>("const.openvector<uint<1>, 2>"));
  EXPECT_EQ(
      open.getConstType(false),
      parse<OpenBundleType>(
          "openbundle<a: uint<1>, b: string, c: openvector<uint<1>, 2>>"));
  auto openProbe = parse<OpenBundleType>("openbundle<a: probe<uint<1>>>");
  // This bundle is not const, so the preserving lookup must match the plain one.
  EXPECT_EQ(openProbe.getElementTypePreservingConst(0),
            openProbe.getElementType(0));
  auto vector = parse<FVectorType>("const.vector<uint<1>, 2>");
  EXPECT_EQ(vector.getElementTypePreservingConst(), parse("const.uint<1>"));
}

// A mask has one uint<1> per ground leaf, without flips but with the outer const: bundle<a flip:
// sint<8>, b: vector<clock, 3>> becomes bundle<a: uint<1>, b: vector<uint<1>, 3>>. An enum counts
// as a single leaf.
TEST_F(TypeTransformsTest, MaskAndWidthlessForms) {
  const TransformCase masks[] = {
      {"const.bundle<a flip: sint<8>, b: vector<clock, 3>>",
       "const.bundle<a: uint<1>, b: vector<uint<1>, 3>>"},
      {"const.enum<a: uint<3>>", "const.uint<1>"},
      {"analog<4>", "uint<1>"},
      {"uint<1>", "same"},
      {"alias<A, uint<1>>", "same"},
      {"alias<A, sint<5>>", "uint<1>"},
  };
  for (const auto &c : masks) {
    auto type = parse(c.input);
    auto expected = StringRef(c.expected) == "same" ? type : parse(c.expected);
    EXPECT_EQ(type.getMaskType(), expected) << c.input;
  }

  // Widths go, while flips, vector lengths and enum tag values stay. An alias is kept if there was
  // no width to remove, as for clock.
  const TransformCase widthless[] = {
      {"uint<8>", "uint"},
      {"const.analog<2>", "const.analog"},
      {"bundle<a: sint<3>, b flip: clock>", "bundle<a: sint, b flip: clock>"},
      {"clock", "same"},
      {"vector<uint<2>, 4>", "vector<uint, 4>"},
      {"enum<a = 3: uint<2>, b: sint<1>>", "enum<a = 3: uint, b: sint>"},
      {"alias<A, clock>", "same"},
      {"alias<A, uint<1>>", "uint"},
  };
  for (const auto &c : widthless) {
    // Enum payloads of uninferred width fail verification, so compare the
    // unchecked result structurally through printing.
    auto type = parse(c.input);
    std::string expected = StringRef(c.expected) == "same"
                               ? std::string("!firrtl.") + c.input
                               : std::string("!firrtl.") + c.expected;
    std::string actual;
    llvm::raw_string_ostream os(actual);
    os << type.getWidthlessType();
    EXPECT_EQ(actual, expected) << c.input;
  }
  // The loop compares text alone; this checks that the unchanged alias is the identical type.
  auto alias = parse("alias<A, clock>");
  EXPECT_EQ(alias.getWidthlessType(), alias);
}

TEST_F(TypeTransformsTest, BitWidths) {
  struct WidthCase {
    const char *type;
    // Negative values stand for no number: -1 for a ground type of unknown width, -2 for bundles
    // and vectors, even those whose total width is known.
    int32_t sentinel;
    std::optional<int64_t> width, widthIgnoringFlip;
  };
  const std::nullopt_t none = std::nullopt;
  // Vectors multiply, 3 * 4 = 12, and bundles add, 3 + 5 = 8, but a flipped field leaves the
  // bundle without a width unless flips are ignored. That option covers the outer bundle alone: a
  // flip one level down still gives none. Aliases give none even where the sentinel query returns
  // a number.
  const WidthCase cases[] = {
      {"clock", 1, 1, 1},
      {"asyncreset", 1, 1, 1},
      {"uint", -1, none, none},
      {"sint<7>", 7, 7, 7},
      {"analog<8>", 8, none, none},
      {"bundle<>", -2, 0, 0},
      {"bundle<a: uint<3>, b flip: uint<5>>", -2, none, 8},
      {"bundle<a: bundle<b flip: uint<1>>>", -2, none, none},
      {"vector<sint<3>, 4>", -2, 12, 12},
      {"vector<uint, 4>", -2, none, none},
      {"alias<A, uint<4>>", 4, none, none},
      {"alias<A, bundle<a flip: uint<2>>>", -2, none, none},
      {"enum<a: uint<3>, b: uint<8>>", 9, 9, 9},
      {"enum<a, b: uint<8>, c: sint<3>>", 10, 10, 10},
      {"enum<>", 0, 0, 0},
      // A bundle payload has a width even though it has no sentinel width.
      {"enum<a: bundle<x: uint<2>, y: uint<3>>>", 5, 5, 5},
  };
  for (const auto &c : cases) {
    auto type = parse(c.type);
    EXPECT_EQ(type.getBitWidthOrSentinel(), c.sentinel) << c.type;
    EXPECT_EQ(getBitWidth(type), c.width) << c.type;
    EXPECT_EQ(getBitWidth(type, /*ignoreFlip=*/true), c.widthIgnoringFlip)
        << c.type;
  }

  // Three variants with tags 0 to 2 need 2 tag bits, and the widest payload among 0, 8 and 3 bits
  // needs 8. The total is the sum, 10.
  auto fenum = parse<FEnumType>("enum<a, b: uint<8>, c: sint<3>>");
  EXPECT_EQ(fenum.getTagWidth(), 2u);
  EXPECT_EQ(fenum.getDataWidth(), 8u);
  EXPECT_EQ(fenum.getBitWidth(), 10u);
  auto empty = parse<FEnumType>("enum<>");
  EXPECT_EQ(empty.getTagWidth(), 0u);
  EXPECT_EQ(empty.getDataWidth(), 0u);
}

TEST_F(TypeTransformsTest, Predicates) {
  struct PredicateCase {
    const char *type;
    bool isGround, isReset, isInOut, zeroWidth;
  };
  // An unknown width counts as zero width, which is why plain uint and analog<1> are true in the
  // last column. One zero-width field is enough to make a whole bundle true. For in-out, either a
  // flip or an analog inside suffices.
  const PredicateCase cases[] = {
      {"uint<1>", true, true, false, false},
      {"uint", true, true, false, true},
      {"const.uint<1>", true, true, false, false},
      {"uint<2>", true, false, false, false},
      {"sint<1>", true, false, false, false},
      {"uint<0>", true, false, false, true},
      {"reset", true, true, false, false},
      {"asyncreset", true, true, false, false},
      {"clock", true, false, false, false},
      {"analog<1>", true, false, true, true},
      {"alias<A, asyncreset>", true, true, false, true},
      {"alias<A, uint<0>>", true, false, false, true},
      // An alias of a ground type has no width, so it counts as zero-width.
      {"alias<A, uint<4>>", true, false, false, true},
      {"bundle<a: uint<1>, b: uint<0>>", false, false, false, true},
      {"bundle<a: uint<1>>", false, false, false, false},
      {"bundle<a flip: uint<1>>", false, false, true, false},
      {"bundle<a: analog<1>>", false, false, true, true},
      {"vector<uint<1>, 0>", false, false, false, true},
      {"alias<A, vector<uint<1>, 0>>", false, false, false, true},
      {"enum<a: uint<1>>", false, false, false, false},
  };
  for (const auto &c : cases) {
    auto type = parse(c.type);
    EXPECT_EQ(type.isGround(), c.isGround) << c.type;
    EXPECT_EQ(type.isResetType(), c.isReset) << c.type;
    EXPECT_EQ(isTypeInOut(type), c.isInOut) << c.type;
    EXPECT_EQ(hasZeroBitWidth(type), c.zeroWidth) << c.type;
  }

  // Types that are not base types.
  auto probe = parse<RefType>("probe<uint<0>>");
  // The query looks through the probe at the type it refers to: uint<0> gives true, uint<1> false.
  EXPECT_TRUE(hasZeroBitWidth(probe));
  EXPECT_FALSE(hasZeroBitWidth(parse<RefType>("probe<uint<1>>")));
  EXPECT_FALSE(hasZeroBitWidth(StringType::get(&context)));
  EXPECT_FALSE(isTypeInOut(probe));
  EXPECT_FALSE(isTypeInOut(IntegerType::get(&context, 1)));
  // The cast to the common base matters, since isGround has to answer false for non-base types too
  // instead of failing.
  EXPECT_FALSE(cast<FIRRTLType>(probe).isGround());
  EXPECT_FALSE(parse<FIRRTLType>("openbundle<>").isGround());
  EXPECT_FALSE(parse<FIRRTLType>("string").isGround());
}

TEST_F(TypeTransformsTest, ElementLookups) {
  // Lookups scan in order and take the first match, also in an unverified
  // bundle with a repeated name.
  auto u1 = UIntType::get(&context, 1);
  auto u2 = UIntType::get(&context, 2);
  auto a = StringAttr::get(&context, "a");
  auto b = StringAttr::get(&context, "b");
  // Built directly rather than parsed, so that the name "a" can occur twice. The second "a" has a
  // different type, which shows which of the two a lookup found.
  auto bundle = BundleType::get(
      &context, {{a, false, u1}, {b, true, u2}, {a, false, u2}});
  EXPECT_EQ(bundle.getElementIndex("a"), std::optional<unsigned>(0));
  EXPECT_EQ(bundle.getElementIndex(b), std::optional<unsigned>(1));
  EXPECT_EQ(bundle.getElementType("a"), FIRRTLBaseType(u1));
  // Access by index still reaches the repeated field that a lookup by name passes over.
  EXPECT_EQ(bundle.getElementType(2), FIRRTLBaseType(u2));
  // A missing name gives a null type here and an empty result from getElement, not an assertion.
  EXPECT_FALSE(bundle.getElementType("z"));
  EXPECT_FALSE(bundle.getElement(StringAttr::get(&context, "z")));
  EXPECT_TRUE(bundle.getElement("b")->isFlip);
  EXPECT_EQ(bundle.getElementName(1), "b");

  auto fenum = parse<FEnumType>("enum<x, y = 4: uint<3>>");
  EXPECT_EQ(fenum.getElementIndex("y"), std::optional<unsigned>(1));
  EXPECT_FALSE(fenum.getElementIndex("q"));
  // The largest tag value is 4, so tags are 3 bits wide. The expected APInt needs that same width,
  // because comparing APInts of different widths asserts.
  EXPECT_EQ(fenum.getElementValue(1), APInt(3, 4));
  EXPECT_EQ(fenum.getElementType("y"), parse("uint<3>"));
  EXPECT_FALSE(fenum.getElementType(StringAttr::get(&context, "q")));
  EXPECT_EQ(fenum.getElementNameAttr(0).getValue(), "x");
}

} // namespace
