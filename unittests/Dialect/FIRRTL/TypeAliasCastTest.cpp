//===- TypeAliasCastTest.cpp - Alias-aware type tests and casts ----------===//

#include "mlir/AsmParser/AsmParser.h"
#include "mlir/IR/MLIRContext.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLTypes.h"
#include "gtest/gtest.h"

using namespace mlir;
using namespace orbek::firrtl;

namespace {

class TypeAliasCastTest : public ::testing::Test {
protected:
  TypeAliasCastTest() { context.loadDialect<FIRRTLDialect>(); }

  Type parse(StringRef body) {
    auto type = mlir::parseType(("!firrtl." + body).str(), &context);
    EXPECT_TRUE(type) << body.str();
    return type;
  }

  MLIRContext context;
};

TEST_F(TypeAliasCastTest, TestsLookThroughAliasChains) {
  Type uint = parse("uint<3>");
  Type chain = parse("alias<B, alias<A, uint<3>>>");
  EXPECT_TRUE(type_isa<UIntType>(chain));
  EXPECT_FALSE(isa<UIntType>(chain));
  EXPECT_EQ(type_cast<UIntType>(chain), uint);
  EXPECT_EQ(type_cast<UIntType>(uint), uint);
  EXPECT_TRUE(type_isa<IntType>(chain));
  EXPECT_EQ(type_cast<IntType>(chain), uint);
  EXPECT_FALSE(type_isa<SIntType>(chain));
  EXPECT_FALSE(type_isa<ClockType>(parse("alias<A, uint<1>>")));

  EXPECT_TRUE(type_isa<IntType>(parse("sint")));
  EXPECT_FALSE(type_isa<IntType>(parse("clock")));
  EXPECT_FALSE(type_isa<IntType>(IntegerType::get(&context, 8)));

  // Several classes are tested at each step of the chain.
  Type aliasVector = parse("alias<V, vector<uint<1>, 2>>");
  EXPECT_TRUE((type_isa<BundleType, FVectorType>(aliasVector)));
  EXPECT_TRUE((type_isa<FVectorType, BundleType, FEnumType>(
      parse("alias<E, alias<F, enum<a>>>"))));
  EXPECT_FALSE((type_isa<BundleType, FEnumType>(aliasVector)));

  // An alias of an alias is itself found before its inner alias.
  auto outer = type_cast<BaseTypeAliasType>(chain);
  EXPECT_EQ(outer, chain);
  EXPECT_EQ(outer.getName().getValue(), "B");

  // A cast to a class of another dialect reduces to the plain cast.
  Type builtin = IntegerType::get(&context, 4);
  EXPECT_TRUE(type_isa<IntegerType>(builtin));
  EXPECT_EQ(type_cast<IntegerType>(builtin), builtin);
}

TEST_F(TypeAliasCastTest, DynCasts) {
  EXPECT_FALSE(type_dyn_cast<BundleType>(parse("vector<uint<1>, 2>")));
  Type bundle = parse("bundle<a: uint<1>>");
  EXPECT_EQ(type_dyn_cast<BundleType>(parse("alias<A, bundle<a: uint<1>>>")),
            bundle);
  EXPECT_EQ(type_dyn_cast<FVectorType>(
                parse("alias<A, alias<B, vector<uint<1>, 2>>>")),
            parse("vector<uint<1>, 2>"));

  // An alias is a base type in its own right.
  Type alias = parse("alias<A, uint<1>>");
  EXPECT_EQ(type_dyn_cast<FIRRTLBaseType>(alias), alias);
  EXPECT_FALSE(type_dyn_cast<FIRRTLBaseType>(parse("string")));
}

TEST_F(TypeAliasCastTest, BaseTypeAliasOr) {
  using AliasOrUInt = BaseTypeAliasOr<UIntType>;
  Type chain = parse("alias<B, alias<A, uint<3>>>");
  EXPECT_TRUE(isa<AliasOrUInt>(parse("uint")));
  EXPECT_TRUE(isa<AliasOrUInt>(chain));
  EXPECT_FALSE(isa<AliasOrUInt>(parse("sint")));
  EXPECT_FALSE(isa<AliasOrUInt>(parse("probe<uint<1>>")));
  EXPECT_FALSE(isa<AliasOrUInt>(IntegerType::get(&context, 1)));

  // The wrapper keeps the alias and reads the uint through it.
  auto wrapped = cast<AliasOrUInt>(chain);
  EXPECT_EQ(Type(wrapped), chain);
  EXPECT_EQ(wrapped.get(), parse("uint<3>"));
  EXPECT_TRUE(isa<BaseTypeAliasOr<IntType>>(chain));
  EXPECT_TRUE((isa<BaseTypeAliasOr<ClockType>>(parse("alias<C, clock>"))));
  EXPECT_FALSE(dyn_cast<BaseTypeAliasOr<BundleType>>(chain));
}

} // namespace
