//===- TypePropertiesTest.cpp - Recursive type properties ----------------===//

#include "mlir/AsmParser/AsmParser.h"
#include "mlir/IR/MLIRContext.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLTypes.h"
#include "gtest/gtest.h"

using namespace mlir;
using namespace orbek::firrtl;

namespace {

/// The flags as a string of letters, one per set flag, in declaration order:
/// P passive, R reference, A analog, C const, T alias, W uninferred width,
/// S uninferred reset.
std::string flags(RecursiveTypeProperties props) {
  std::string result;
  if (props.isPassive)
    result += 'P';
  if (props.containsReference)
    result += 'R';
  if (props.containsAnalog)
    result += 'A';
  if (props.containsConst)
    result += 'C';
  if (props.containsTypeAlias)
    result += 'T';
  if (props.hasUninferredWidth)
    result += 'W';
  if (props.hasUninferredReset)
    result += 'S';
  return result;
}

TEST(TypePropertiesTest, EveryTypeAnswers) {
  MLIRContext context;
  context.loadDialect<FIRRTLDialect>();
  struct Case {
    const char *body;
    const char *flags;
  };
  const Case cases[] = {
      // Ground types.
      {"uint", "PW"},
      {"const.uint<8>", "PC"},
      {"sint<0>", "P"},
      {"reset", "PS"},
      {"const.reset", "PCS"},
      {"asyncreset", "P"},
      {"clock", "P"},
      {"const.clock", "PC"},
      {"analog<1>", "PA"},
      {"analog", "PAW"},
      // Bundles: a flip anywhere clears passive, two flips do not cancel.
      {"bundle<>", "P"},
      {"const.bundle<>", "PC"},
      {"bundle<a flip: uint<1>>", ""},
      {"bundle<a: uint<1>>", "P"},
      {"bundle<a flip: bundle<b flip: uint<1>>>", ""},
      {"bundle<a: bundle<b flip: uint<1>>>", ""},
      {"bundle<a: const.uint<1>, b: reset>", "PCS"},
      {"bundle<a: analog, b flip: uint<2>>", "AW"},
      // Vectors take the element's flags, plus their own const.
      {"const.vector<uint<1>, 2>", "PC"},
      {"vector<bundle<a flip: reset>, 0>", "S"},
      // Enums collect only const and aliases from their payloads.
      {"enum<a: uint<1>>", "P"},
      {"const.enum<a: const.uint<1>>", "PC"},
      {"enum<a: alias<A, uint<1>>>", "PT"},
      // A probe is never passive.
      {"probe<uint<1>>", "R"},
      {"rwprobe<uint>", "RW"},
      {"openbundle<a: probe<uint<1>>>", "R"},
      {"openbundle<a: string>", "P"},
      {"openvector<openbundle<a: probe<const.uint<1>>>, 2>", "RC"},
      {"const.openvector<uint<1>, 2>", "PC"},
      // Aliases add the alias flag; left-hand sides are transparent.
      {"alias<A, bundle<a: analog<1>>>", "PAT"},
      {"alias<B, alias<A, uint<1>>>", "PT"},
      {"alias<A, const.uint>", "PCTW"},
      {"lhs<uint>", "PW"},
      {"lhs<const.bundle<a: reset>>", "PCS"},
      // Everything else is passive only.
      {"string", "P"},
      {"class<@C(in a: !firrtl.string)>", "P"},
      {"domain<@D(a: !firrtl.string)>", "P"},
      {"list<string>", "P"},
      {"fstring", "P"},
      {"anyref", "P"},
      {"integer", "P"},
      {"path", "P"},
      {"bool", "P"},
      {"double", "P"},
  };
  for (const auto &c : cases) {
    auto type = cast<FIRRTLType>(
        mlir::parseType(("!firrtl." + StringRef(c.body)).str(), &context));
    EXPECT_EQ(flags(type.getRecursiveTypeProperties()), c.flags) << c.body;
  }
}

TEST(TypePropertiesTest, ContainsConstAndIsConst) {
  MLIRContext context;
  context.loadDialect<FIRRTLDialect>();
  auto parse = [&](StringRef body) {
    return mlir::parseType(("!firrtl." + body).str(), &context);
  };
  // Own flag versus anywhere-inside flag.
  Type nested = parse("bundle<a: const.uint<1>>");
  EXPECT_FALSE(isConst(nested));
  EXPECT_TRUE(containsConst(nested));
  Type constVector = parse("const.vector<uint<1>, 2>");
  EXPECT_TRUE(isConst(constVector));
  EXPECT_TRUE(containsConst(constVector));
  Type constOpen = parse("const.openbundle<a: uint<1>>");
  EXPECT_TRUE(isConst(constOpen));
  EXPECT_TRUE(containsConst(constOpen));
  // Probes and left-hand sides have no const of their own.
  Type probe = parse("probe<const.uint<1>>");
  EXPECT_FALSE(isConst(probe));
  EXPECT_FALSE(containsConst(probe));
  EXPECT_FALSE(containsConst(parse("lhs<const.uint<1>>")));
  EXPECT_FALSE(isConst(IntegerType::get(&context, 1)));
  EXPECT_FALSE(containsConst(IntegerType::get(&context, 1)));
  // An alias is const exactly when its inner type is.
  EXPECT_TRUE(isConst(parse("alias<A, const.uint<4>>")));
  EXPECT_FALSE(isConst(parse("alias<A, uint<4>>")));
}

} // namespace
