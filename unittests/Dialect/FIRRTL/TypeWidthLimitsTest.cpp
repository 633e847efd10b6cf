//===- TypeWidthLimitsTest.cpp - Widths and field IDs at their limits -----===//
//
// Bit widths and field IDs of aggregates never wrap around: a type whose
// field IDs do not fit is rejected by its verifier (and saturates when built
// without one), and a bit width that does not fit is no width.
//
//===----------------------------------------------------------------------===//

#include "mlir/AsmParser/AsmParser.h"
#include "mlir/IR/Diagnostics.h"
#include "mlir/IR/MLIRContext.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLAttributes.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLTypes.h"
#include "orbek/HW/HWTypes.h"
#include "gtest/gtest.h"

using namespace mlir;
using namespace orbek;
using namespace orbek::firrtl;

namespace {

constexpr uint64_t kMax = UINT64_MAX;
using IDPair = std::pair<uint64_t, uint64_t>;

class TypeWidthLimitsTest : public ::testing::Test {
protected:
  TypeWidthLimitsTest() {
    context.loadDialect<FIRRTLDialect>();
    handler.emplace(&context, [this](Diagnostic &diag) {
      messages.push_back(diag.str());
      return success();
    });
  }

  template <typename T = FIRRTLBaseType> T parse(StringRef body) {
    auto type = mlir::parseType(("!firrtl." + body).str(), &context);
    EXPECT_TRUE(type) << body.str();
    return dyn_cast_or_null<T>(type);
  }

  auto emitter() {
    return [this] { return mlir::emitError(UnknownLoc::get(&context)); };
  }

  UIntType u(int32_t width) { return UIntType::get(&context, width); }
  StringAttr name(StringRef text) { return StringAttr::get(&context, text); }

  MLIRContext context;
  std::vector<std::string> messages;
  std::optional<ScopedDiagnosticHandler> handler;
};

//===----------------------------------------------------------------------===//
// Field IDs
//===----------------------------------------------------------------------===//

// Every aggregate kind accepts a largest field ID of 2^64 - 2 and rejects
// one more, through `getChecked`.
TEST_F(TypeWidthLimitsTest, FieldIDLimitOfEveryKind) {
  auto edge = FVectorType::get(u(1), kMax - 1); // largest field ID 2^64 - 2
  auto below = FVectorType::get(u(1), kMax - 2);
  auto flat = FlatSymbolRefAttr::get(&context, "C");

  EXPECT_EQ(edge.getMaxFieldID(), kMax - 1);
  EXPECT_TRUE(FVectorType::getChecked(emitter(), u(1), kMax - 1));
  EXPECT_TRUE(OpenVectorType::getChecked(emitter(), u(1), kMax - 1));
  EXPECT_TRUE(BundleType::getChecked(emitter(), &context,
                                     {{name("a"), false, below}}));
  EXPECT_TRUE(OpenBundleType::getChecked(emitter(), &context,
                                         {{name("a"), true, below}}));
  EXPECT_TRUE(ClassType::getChecked(emitter(), flat,
                                    {{name("a"), below, Direction::In}}));
  EXPECT_TRUE(messages.empty());

  struct Rejected {
    std::function<Type()> build;
    const char *kind;
  };
  const Rejected cases[] = {
      {[&] { return FVectorType::getChecked(emitter(), u(1), kMax); },
       "vector"},
      {[&] { return FVectorType::getChecked(emitter(), edge, 2); }, "vector"},
      {[&] { return OpenVectorType::getChecked(emitter(), edge, 1); },
       "openvector"},
      {[&] {
         return BundleType::getChecked(emitter(), &context,
                                       {{name("a"), false, edge}});
       },
       "bundle"},
      {[&] {
         return OpenBundleType::getChecked(
             emitter(), &context,
             {{name("a"), false, u(1)}, {name("b"), false, below}});
       },
       "openbundle"},
      {[&] {
         return ClassType::getChecked(emitter(), flat,
                                      {{name("a"), edge, Direction::Out}});
       },
       "class"},
  };
  for (const auto &c : cases) {
    messages.clear();
    EXPECT_FALSE(c.build()) << c.kind;
    ASSERT_EQ(messages.size(), 1u) << c.kind;
    EXPECT_EQ(messages[0], std::string(c.kind) +
                               " has too many field IDs: its largest field "
                               "ID would exceed 18446744073709551614 "
                               "(2^64 - 2)");
  }
}

// Built without verification, a type with too many field IDs saturates: no
// stride becomes 0 and no field ID wraps onto another field's.
TEST_F(TypeWidthLimitsTest, UncheckedTypesSaturate) {
  // 2^32 * (2^32 + 1) used to wrap to 2^32.
  auto square = FVectorType::get(FVectorType::get(u(1), 1ull << 32), 1ull << 32);
  EXPECT_EQ(square.getMaxFieldID(), kMax);

  // Its stride in a parent would be 2^64, which wrapped to 0 and divided by
  // zero.
  auto outer = FVectorType::get(square, 3);
  EXPECT_EQ(outer.getMaxFieldID(), kMax);
  EXPECT_EQ(outer.getIndexForFieldID(12345), 0u);
  EXPECT_EQ(outer.getFieldID(1), kMax);
  EXPECT_EQ(outer.projectToChildFieldID(5, 0), std::make_pair(uint64_t(4), true));
  auto openOuter = OpenVectorType::get(square, 2);
  EXPECT_EQ(openOuter.getMaxFieldID(), kMax);
  EXPECT_EQ(openOuter.getIndexAndSubfieldID(7), IDPair(0, 6));

  // Records keep their field IDs ascending, at the top once they overflow.
  auto bundle = BundleType::get(
      &context, {{name("a"), false, square}, {name("b"), false, u(1)}});
  EXPECT_EQ(bundle.getFieldID(0), 1u);
  EXPECT_EQ(bundle.getFieldID(1), kMax);
  EXPECT_EQ(bundle.getMaxFieldID(), kMax);
  auto cls = ClassType::get(FlatSymbolRefAttr::get(&context, "C"),
                            {{name("a"), square, Direction::In},
                             {name("b"), square, Direction::In}});
  EXPECT_EQ(cls.getMaxFieldID(), kMax);
  EXPECT_EQ(cls.getIndexForFieldID(99), 0u);
}

// Field IDs outside a type's range give answers inside the element list.
TEST_F(TypeWidthLimitsTest, FieldIDsOutOfRange) {
  auto empty = parse<BundleType>("bundle<>");
  EXPECT_EQ(empty.getSubTypeByFieldID(1), std::make_pair(Type(), uint64_t(1)));
  EXPECT_EQ(empty.getIndexAndSubfieldID(3), IDPair(0, 0));
  EXPECT_FALSE(empty.projectToChildFieldID(1, 0).second);
  EXPECT_FALSE(hw::FieldIdImpl::getFinalTypeByFieldID(empty, 2));

  auto bundle = parse<BundleType>("bundle<a: uint<1>, b: uint<2>>");
  EXPECT_EQ(bundle.getIndexForFieldID(0), 0u);
  EXPECT_EQ(bundle.getIndexAndSubfieldID(0), IDPair(0, 0));
  EXPECT_FALSE(bundle.projectToChildFieldID(2, 5).second);

  // A domain type names no type past its fields; the walk down stops there.
  auto domain = parse<DomainType>(
      "domain<@D(a: !firrtl.string, b: !firrtl.string, c: !firrtl.string)>");
  ASSERT_TRUE(domain);
  EXPECT_FALSE(hw::FieldIdImpl::getFinalTypeByFieldID(domain, 4));
  auto inBundle = BundleType::get(
      &context, {{name("a"), false, u(1)}, {name("b"), false, empty}});
  EXPECT_FALSE(hw::FieldIdImpl::getFinalTypeByFieldID(inBundle, 3));
}

//===----------------------------------------------------------------------===//
// Bit widths
//===----------------------------------------------------------------------===//

// `getBitWidth` in signed 64 bits: what does not fit is no width.
TEST_F(TypeWidthLimitsTest, BitWidthsThatDoNotFit) {
  struct WidthCase {
    const char *type;
    std::optional<int64_t> width;
  };
  const WidthCase cases[] = {
      // 2^64 bits, which used to wrap to 0.
      {"vector<uint<8>, 2305843009213693952>", std::nullopt},
      // (2^31 - 1) * 2^33, which used to read as -8589934592.
      {"vector<uint<2147483647>, 8589934592>", std::nullopt},
      {"vector<uint<8>, 1152921504606846975>", 9223372036854775800},
      {"vector<uint<1>, 9223372036854775807>", INT64_MAX},
      {"vector<uint<1>, 9223372036854775808>", std::nullopt},
      // Nothing times any count is nothing.
      {"vector<uint<0>, 18446744073709551614>", 0},
      {"vector<bundle<>, 18446744073709551614>", 0},
      // Each field fits, the sum does not.
      {"bundle<a: vector<uint<2>, 2305843009213693952>, "
       "b: vector<uint<2>, 2305843009213693952>>",
       std::nullopt},
      {"bundle<a: vector<uint<2>, 2305843009213693951>, "
       "b: vector<uint<2>, 2305843009213693952>>",
       INT64_MAX - 1},
      // An overflow inside is no width outside.
      {"vector<vector<uint<8>, 2305843009213693952>, 0>", 0},
      {"vector<vector<uint<8>, 2305843009213693952>, 1>", std::nullopt},
      {"enum<a: vector<uint<8>, 2305843009213693952>>", std::nullopt},
      {"enum<a: vector<uint<1>, 9223372036854775807>, b>", std::nullopt},
  };
  for (const auto &c : cases) {
    auto type = parse(c.type);
    ASSERT_TRUE(type) << c.type;
    EXPECT_EQ(getBitWidth(type), c.width) << c.type;
    EXPECT_EQ(getBitWidth(type, true), c.width) << c.type;
  }
}

// A width too large to count is no width, but not a zero width.
TEST_F(TypeWidthLimitsTest, ZeroWidthsAtTheLimits) {
  const std::pair<const char *, bool> cases[] = {
      {"enum<a: vector<uint<8>, 2305843009213693952>>", false},
      {"enum<a: vector<uint<1>, 9223372036854775807>, b>", false},
      {"vector<uint<0>, 18446744073709551614>", true},
      {"vector<vector<uint<8>, 2305843009213693952>, 0>", true},
      {"bundle<a: vector<uint<2>, 2305843009213693952>, "
       "b: vector<uint<2>, 2305843009213693952>>",
       false},
  };
  for (const auto &[text, zero] : cases) {
    auto type = parse(text);
    ASSERT_TRUE(type) << text;
    EXPECT_EQ(hasZeroBitWidth(type), zero) << text;
  }
}

// An enum counts the bits of its payload aliases in its data width; the
// free `getBitWidth` keeps seeing no width in an alias, also inside an enum.
TEST_F(TypeWidthLimitsTest, EnumWidthsOfAliasPayloads) {
  struct EnumCase {
    const char *type;
    uint64_t dataWidth;
    uint64_t bitWidth;
    int32_t sentinel;
    std::optional<int64_t> freeWidth;
  };
  const EnumCase cases[] = {
      {"enum<a: uint<3>, b: uint<8>>", 8, 9, 9, 9},
      {"enum<a: alias<B, uint<8>>, b>", 8, 9, 9, std::nullopt},
      {"enum<a: alias<A, alias<B, sint<5>>>>", 5, 5, 5, std::nullopt},
      {"enum<a: bundle<x: alias<B, uint<8>>, y: uint<2>>, b>", 10, 11, 11,
       std::nullopt},
      {"enum<a: vector<alias<B, uint<3>>, 4>>", 12, 12, 12, std::nullopt},
      {"enum<a: enum<x: alias<B, uint<6>>, y>, b, c>", 7, 9, 9, std::nullopt},
      // Wider than a 32-bit width, which used to be cut to -2^31.
      {"enum<a: uint<2147483647>, b: uint<1>>", 2147483647, 2147483648, -2,
       2147483648},
      {"enum<a: uint<2147483646>, b: uint<1>>", 2147483646, 2147483647,
       2147483647, 2147483647},
      // Too wide to count at all: the widths stay at the top.
      {"enum<a: vector<uint<8>, 2305843009213693952>, b>", kMax, kMax, -2,
       std::nullopt},
  };
  for (const auto &c : cases) {
    auto fenum = parse<FEnumType>(c.type);
    ASSERT_TRUE(fenum) << c.type;
    EXPECT_EQ(fenum.getDataWidth(), c.dataWidth) << c.type;
    EXPECT_EQ(fenum.getBitWidth(), c.bitWidth) << c.type;
    EXPECT_EQ(fenum.getBitWidthOrSentinel(), c.sentinel) << c.type;
    EXPECT_EQ(getBitWidth(fenum), c.freeWidth) << c.type;
    EXPECT_EQ(getBitWidthOrSentinel64(fenum),
              c.bitWidth <= uint64_t(INT64_MAX) ? int64_t(c.bitWidth) : -2)
        << c.type;
    // The anonymous form has the same widths, and no alias to hide them.
    auto anonymous = cast<FEnumType>(fenum.getAnonymousType());
    EXPECT_EQ(anonymous.getBitWidth(), c.bitWidth) << c.type;
    if (c.bitWidth <= uint64_t(INT64_MAX)) {
      EXPECT_EQ(getBitWidth(anonymous), int64_t(c.bitWidth)) << c.type;
    }
    // An alias of the enum reads the enum's widths.
    auto alias = BaseTypeAliasType::get(name("E"), fenum);
    EXPECT_EQ(alias.getBitWidthOrSentinel(), c.sentinel) << c.type;
  }
}

// The width of a hardware struct is counted in signed 64 bits as well.
TEST_F(TypeWidthLimitsTest, StructWidthsThatDoNotFit) {
  auto widest = IntegerType::get(&context, (1 << 24) - 1);
  Type type = hw::StructType::get(&context, {{name("a"), widest}});
  // Doubling 39 times stays below 2^63; once more does not.
  for (int i = 0; i < 39; ++i)
    type = hw::StructType::get(&context, {{name("a"), type}, {name("b"), type}});
  EXPECT_EQ(hw::getBitWidth(type), int64_t((1 << 24) - 1) << 39);
  type = hw::StructType::get(&context, {{name("a"), type}, {name("b"), type}});
  EXPECT_EQ(hw::getBitWidth(type), -1);
}

} // namespace
