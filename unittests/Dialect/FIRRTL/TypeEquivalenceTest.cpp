//===- TypeEquivalenceTest.cpp - Type equivalence and castability --------===//

#include "mlir/AsmParser/AsmParser.h"
#include "mlir/IR/MLIRContext.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLTypes.h"
#include "gtest/gtest.h"

using namespace mlir;
using namespace orbek::firrtl;

namespace {

// Checks the functions that compare two FIRRTL types: equivalence, width ordering, const casts,
// probe casts, and equivalence that looks through aliases. Most of the work is table driven: a
// loop parses two type strings into the fixture's context, calls the predicate with the
// destination first and the source second, and compares the answer with the row. Types are uniqued
// per context, so both sides have to come from the same one for identity comparisons to hold. Rows
// are checked with EXPECT macros, so a wrong answer is reported with its two strings and the loop
// goes on.
class TypeEquivalenceTest : public ::testing::Test {
protected:
  TypeEquivalenceTest() { context.loadDialect<FIRRTLDialect>(); }

  // The body leaves out the "!firrtl." prefix, which is added here. T picks the view the result is
  // handed back in; the default admits probes and strings as well as base types. The expectation
  // prints the offending text before cast runs, because cast needs a non-null type that really is
  // a T.
  template <typename T = FIRRTLType> T parse(StringRef body) {
    auto type = mlir::parseType(("!firrtl." + body).str(), &context);
    EXPECT_TRUE(type) << body.str();
    return cast<T>(type);
  }

  MLIRContext context;
};

// The order of the two strings matters, since most of these relations are not symmetric: uint<1>
// accepts const.uint<1>, but const.uint<1> does not accept uint<1>.
struct PairCase {
  const char *dest;
  const char *src;
  bool expected;
};

// Runs one predicate in three modes: default arguments, equal widths required, and outer const
// flags set by hand. By default ground widths are ignored, so uint<3> takes uint<8>, but shape
// counts: field names, field order, flips and vector lengths have to agree.
TEST_F(TypeEquivalenceTest, Equivalence) {
  // Without requiring equal widths.
  const PairCase loose[] = {
      {"uint<3>", "uint<8>", true},
      {"uint<8>", "sint<8>", false},
      {"const.uint<1>", "uint<1>", false},
      {"uint<1>", "const.uint<1>", true},
      {"reset", "asyncreset", true},
      {"asyncreset", "reset", true},
      {"reset", "uint<1>", true},
      {"uint<1>", "reset", true},
      {"reset", "uint<2>", false},
      {"clock", "uint<1>", false},
      {"bundle<>", "bundle<>", true},
      {"bundle<a: uint<1>, b: uint<2>>", "bundle<b: uint<2>, a: uint<1>>",
       false},
      {"bundle<a: uint<1>>", "bundle<a flip: uint<1>>", false},
      {"bundle<a: uint<1>>", "bundle<b: uint<1>>", false},
      {"bundle<a: uint<1>>", "bundle<a: uint<1>, b: uint<1>>", false},
      {"bundle<a flip: uint<3>>", "bundle<a flip: uint<9>>", true},
      // A flipped field checks const in the other direction.
      {"bundle<a flip: uint<1>>", "bundle<a flip: const.uint<1>>", false},
      {"bundle<a flip: const.uint<1>>", "bundle<a flip: uint<1>>", true},
      {"bundle<a: const.uint<1>>", "bundle<a: uint<1>>", false},
      // An outer const covers the fields.
      {"bundle<a: uint<1>>", "const.bundle<a: uint<1>>", true},
      {"vector<uint<1>, 2>", "vector<uint<5>, 2>", true},
      {"vector<uint<1>, 2>", "vector<uint<1>, 3>", false},
      {"vector<uint<1>, 1>", "bundle<a: uint<1>>", false},
      // Tag values are ignored; payload widths must match exactly.
      {"enum<a, b = 3>", "enum<a = 1, b = 7>", true},
      {"enum<a: uint<1>>", "enum<a: uint<2>>", false},
      {"enum<a: uint<1>>", "enum<b: uint<1>>", false},
      {"enum<a: uint<1>>", "enum<a: uint<1>, b>", false},
      // Aliases name their inner types.
      {"alias<A, uint<4>>", "uint<4>", true},
      {"bundle<a: uint<1>>", "alias<A, bundle<a: uint<2>>>", true},
      // Non-base types must be identical.
      {"probe<uint<1>>", "probe<uint<1>>", true},
      {"probe<uint<1>>", "probe<uint<2>>", false},
      {"string", "string", true},
      {"string", "integer", false},
      {"uint<1>", "probe<uint<1>>", false},
  };
  // Width still matters for resets in this mode: reset pairs with uint<1> in both directions but
  // not with uint<2>, because an uninferred reset can only turn out to be a one-bit value or an
  // asyncreset.
  for (const auto &c : loose)
    EXPECT_EQ(areTypesEquivalent(parse(c.dest), parse(c.src)), c.expected)
        << c.dest << " <= " << c.src;

  // Requiring equal widths; an uninferred width matches any width.
  const PairCase exact[] = {
      {"uint<3>", "uint<8>", false},
      {"uint<8>", "uint<8>", true},
      {"uint", "uint<8>", true},
      {"uint<8>", "uint", true},
      {"bundle<a: sint<2>>", "bundle<a: sint<3>>", false},
      {"bundle<a: sint>", "bundle<a: sint<3>>", true},
      {"alias<A, uint<4>>", "uint<4>", true},
      {"uint<4>", "alias<A, uint<5>>", false},
  };
  // The two false arguments are the outer const flags of destination and source, spelled out to
  // reach the width flag behind them. The last row shows that the alias is opened before widths
  // are compared: 4 against the inner 5 fails.
  for (const auto &c : exact)
    EXPECT_EQ(areTypesEquivalent(parse(c.dest), parse(c.src), false, false,
                                 /*requireSameWidths=*/true),
              c.expected)
        << c.dest << " <= " << c.src;

  // Outer const flags passed by the caller.
  auto u1 = parse("uint<1>");
  // Both sides are the same type, so the flags alone decide. A destination inside a const
  // aggregate needs a const source, which a plain uint<1> is not; once the source is marked as
  // inside a const aggregate too, the pair matches.
  EXPECT_FALSE(areTypesEquivalent(u1, u1, /*destOuterTypeIsConst=*/true));
  EXPECT_TRUE(areTypesEquivalent(u1, u1, true, /*srcOuterTypeIsConst=*/true));
}

// The relation is "at least as wide", so sint<4> against itself passes, and an uninferred width on
// either side passes too. A flipped field is compared the other way round: b flip with 3 against 8
// passes, while 8 against 3 fails.
TEST_F(TypeEquivalenceTest, Larger) {
  // The enum payloads sit at the top of the signed 32-bit range. Telling a from b takes at least
  // one tag bit, and 2147483647 + 1 no longer fits, so a sum kept in 32 signed bits would turn
  // negative and reverse the answer.
  const PairCase cases[] = {
      {"uint<8>", "uint<3>", true},
      {"uint<3>", "uint<8>", false},
      {"uint", "uint<8>", true},
      {"uint<3>", "uint", true},
      {"sint<4>", "sint<4>", true},
      {"bundle<a: uint<8>, b flip: uint<3>>",
       "bundle<a: uint<2>, b flip: uint<8>>", true},
      {"bundle<a: uint<8>, b flip: uint<8>>",
       "bundle<a: uint<2>, b flip: uint<3>>", false},
      {"vector<uint<4>, 2>", "vector<uint<2>, 2>", true},
      {"vector<uint<1>, 2>", "vector<uint<2>, 2>", false},
      {"alias<A, bundle<a: uint<8>>>", "bundle<a: uint<2>>", true},
      {"alias<A, bundle<a: uint<1>>>", "bundle<a: uint<2>>", false},
      {"bundle<a: alias<A, uint<8>>>", "bundle<a: alias<B, uint<9>>>", false},
      // A source that is not the same shape is not larger.
      {"bundle<a: uint<8>, b: uint<1>>", "bundle<a: uint<1>>", false},
      {"vector<uint<8>, 1>", "uint<1>", false},
      // Enums are compared by their full widths, also past 32 bits.
      {"enum<a: uint<2147483646>, b: uint<2>>",
       "enum<a: uint<2147483647>, b: uint<2>>", false},
      {"enum<a: uint<2147483647>, b: uint<2>>",
       "enum<a: uint<2147483646>, b: uint<2>>", true},
      {"enum<a: alias<A, uint<3>>>", "enum<a: alias<A, uint<4>>>", false},
  };
  // Both sides are parsed as base types, so a row with a probe or a string would fail in the cast
  // inside parse, before any widths are compared.
  for (const auto &c : cases)
    EXPECT_EQ(isTypeLarger(parse<FIRRTLBaseType>(c.dest),
                           parse<FIRRTLBaseType>(c.src)),
              c.expected)
        << c.dest << " >= " << c.src;
}

// A const cast may drop const but not add it, and it changes nothing else: uint<4> from uint<5>
// fails, as do differing names or lengths. Unlike equivalence, it does not open aliases, so
// alias<A, uint<1>> from uint<1> fails.
TEST_F(TypeEquivalenceTest, ConstCastable) {
  const PairCase cases[] = {
      {"vector<uint<1>, 2>", "const.vector<uint<1>, 2>", true},
      {"const.uint<4>", "uint<4>", false},
      {"uint<4>", "const.uint<4>", true},
      {"uint<4>", "uint<5>", false},
      {"bundle<a: uint<1>>", "bundle<b: uint<1>>", false},
      {"bundle<a: uint<1>, b: sint<2>>",
       "const.bundle<a: const.uint<1>, b: sint<2>>", true},
      {"bundle<a: const.uint<1>>", "bundle<a: uint<1>>", false},
      // Const of the source's outer type reaches the fields.
      {"bundle<a: const.uint<1>>", "const.bundle<a: uint<1>>", true},
      {"bundle<a: uint<1>>", "vector<uint<1>, 1>", false},
      {"vector<uint<1>, 2>", "vector<uint<1>, 3>", false},
      {"bundle<a flip: uint<1>>", "bundle<a flip: uint<1>>", true},
      {"bundle<a flip: uint<1>>", "const.bundle<a flip: uint<1>>", false},
      {"enum<a: uint<1>>", "const.enum<a: uint<1>>", true},
      {"alias<A, uint<1>>", "uint<1>", false},
      {"probe<uint<1>>", "probe<uint<1>>", true},
      {"probe<uint<1>>", "probe<const.uint<1>>", false},
  };
  // The flipped row with a const source bundle fails because data in that field runs from
  // destination to source: the source's field is const through its outer type, and the plain
  // uint<1> on the other side cannot supply that. Probes have to be identical, so even dropping
  // const inside one is refused.
  for (const auto &c : cases)
    EXPECT_EQ(areTypesConstCastable(parse(c.dest), parse(c.src)), c.expected)
        << c.dest << " <- " << c.src;
  // Extra const on the source does no harm when the destination does not ask for it.
  EXPECT_TRUE(areTypesConstCastable(parse("uint<1>"), parse("uint<1>"),
                                    /*srcOuterTypeIsConst=*/true));
  // The same pair goes from false to true through the flag alone. This is the one-level form of
  // the const.bundle<a: uint<1>> row, where the outer const is handed down to the field.
  EXPECT_FALSE(areTypesConstCastable(parse("const.uint<1>"), parse("uint<1>")));
  EXPECT_TRUE(areTypesConstCastable(parse("const.uint<1>"), parse("uint<1>"),
                                    /*srcOuterTypeIsConst=*/true));
}

// A probe cast may give up knowledge but not gain it: rwprobe to probe, a known width to an
// uninferred one, asyncreset to reset and const to non-const pass, and the tested reverses of the
// first, second and fourth fail. Both sides must be probes, so uint<1> to uint<1> fails although
// the types are identical.
TEST_F(TypeEquivalenceTest, RefCastable) {
  const PairCase cases[] = {
      {"rwprobe<uint<1>>", "probe<uint<1>>", false},
      {"probe<uint<1>>", "rwprobe<uint<1>>", true},
      {"probe<uint>", "probe<uint<8>>", true},
      {"probe<uint<8>>", "probe<uint>", false},
      {"probe<uint<1>, @A>", "probe<uint<1>, @B>", true},
      {"probe<uint<1>>", "probe<const.uint<1>>", true},
      {"probe<const.uint<1>>", "probe<uint<1>>", false},
      {"probe<bundle<a: uint>>", "probe<const.bundle<a: uint<2>>>", true},
      {"probe<bundle<a: uint<1>>>", "probe<bundle<b: uint<1>>>", false},
      {"probe<vector<uint, 2>>", "probe<vector<uint<3>, 2>>", true},
      {"probe<vector<uint, 2>>", "probe<vector<uint<3>, 3>>", false},
      {"probe<enum<a = 3, b: uint<2>>>", "probe<enum<a, b: uint<2>>>", true},
      {"probe<reset>", "probe<asyncreset>", true},
      {"probe<reset>", "probe<uint<2>>", false},
      {"probe<alias<A, uint<1>>>", "probe<uint<1>>", true},
      {"probe<uint<1>>", "uint<1>", false},
      {"uint<1>", "uint<1>", false},
  };
  // The rule recurses into aggregates: vector<uint, 2> takes vector<uint<3>, 2> because uint takes
  // uint<3>, while a length of 3 fails. Differing layers and differing enum tag values do not
  // block the cast.
  for (const auto &c : cases)
    EXPECT_EQ(areTypesRefCastable(parse(c.dest), parse(c.src)), c.expected)
        << c.dest << " <- " << c.src;
}

// Aliases are removed at any depth tried here, and what remains is compared with widths included,
// so uint<1> and uint<2> differ. Two probes are judged by the type they probe; being forceable or
// carrying a layer does not count.
TEST_F(TypeEquivalenceTest, AnonymousEquivalence) {
  const PairCase cases[] = {
      {"alias<A, uint<1>>", "uint<1>", true},
      {"alias<A, uint<1>>", "alias<B, uint<1>>", true},
      {"bundle<a: alias<A, uint<1>>>", "bundle<a: uint<1>>", true},
      {"uint<1>", "uint<2>", false},
      {"probe<uint<1>>", "rwprobe<uint<1>>", true},
      {"probe<alias<A, uint<1>>, @L>", "probe<uint<1>>", true},
      {"probe<uint<1>>", "uint<1>", false},
      {"string", "string", true},
      {"string", "bool", false},
  };
  for (const auto &c : cases)
    EXPECT_EQ(
        areAnonymousTypesEquivalent(Type(parse(c.dest)), Type(parse(c.src))),
        c.expected)
        << c.dest << " ~ " << c.src;
  // Called with base types instead of plain ones. Neither side has a width, and two uninferred
  // widths match.
  EXPECT_TRUE(areAnonymousTypesEquivalent(
      parse<FIRRTLBaseType>("alias<A, sint>"), parse<FIRRTLBaseType>("sint")));
  // Types of other dialects compare by identity.
  EXPECT_TRUE(areAnonymousTypesEquivalent(IntegerType::get(&context, 1),
                                          IntegerType::get(&context, 1)));
}

} // namespace
