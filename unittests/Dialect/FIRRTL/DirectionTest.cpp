/*
 * Checks the direction helpers and the integer attribute builders of the FIRRTL dialect. Port
 * directions are packed into a boolean array attribute, read back and compared, then flipped and
 * printed. The integer tests build FIRRTL types of known, unknown and zero width and check the
 * width, signedness and value of the attributes made for them. Every test takes its uniqued types
 * and attributes from the fixture's context, so equal contents compare equal.
 */
#include "orbek/Dialect/FIRRTL/IR/FIRRTLDirection.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLIntegerAttrs.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLTypes.h"
#include "mlir/IR/Builders.h"
#include "mlir/IR/MLIRContext.h"
#include "gtest/gtest.h"

using namespace mlir;
using namespace orbek::firrtl;

namespace {

class DirectionTest : public ::testing::Test {
protected:
  // The context member is constructed before this body runs. The dialect must be loaded here
  // because the integer test creates FIRRTL types, which need it registered.
  DirectionTest() { context.getOrLoadDialect<FIRRTLDialect>(); }
  MLIRContext context;
};

TEST_F(DirectionTest, PackAndUnpack) {
  using D = Direction;
  SmallVector<Direction> cases[] = {
      {}, {D::In}, {D::Out}, {D::In, D::Out, D::Out}, {D::Out, D::In, D::In}};
  for (auto &directions : cases) {
    auto packed = direction::packAttribute(&context, directions);
    // This has to stop the test on a mismatch, since zip_equal below requires equal lengths.
    ASSERT_EQ(packed.size(), static_cast<int64_t>(directions.size()));
    for (auto [dir, isOutput] : llvm::zip_equal(directions, packed.asArrayRef()))
      EXPECT_EQ(isOutput, dir == D::Out);
    EXPECT_EQ(direction::unpackAttribute(packed), directions);
  }

  // The boolean form makes the same uniqued attribute.
  EXPECT_EQ(direction::packAttribute(&context, {D::In, D::Out, D::Out}),
            direction::packAttribute(&context,
                                     ArrayRef<bool>{false, true, true}));
  EXPECT_EQ(direction::packAttribute(&context, ArrayRef<Direction>{}),
            DenseBoolArrayAttr::get(&context, {}));
}

TEST_F(DirectionTest, FlipAndPrint) {
  EXPECT_EQ(direction::flip(Direction::In), Direction::Out);
  EXPECT_EQ(direction::flip(Direction::Out), Direction::In);

  auto print = [](Direction dir) {
    std::string text;
    // The stream is a temporary that ends with this statement, so text is complete before it is
    // returned.
    llvm::raw_string_ostream(text) << dir;
    return text;
  };
  EXPECT_EQ(print(Direction::In), "in");
  EXPECT_EQ(print(Direction::Out), "out");
}

TEST_F(DirectionTest, IntegerAttrsFollowTheType) {
  auto uint8 = UIntType::get(&context, 8);
  auto sint8 = SIntType::get(&context, 8);
  auto uint4 = UIntType::get(&context, 4);
  auto sint4 = SIntType::get(&context, 4);
  auto uintUnknown = UIntType::get(&context, -1);
  auto uint0 = UIntType::get(&context, 0);
  auto alias = [&](StringRef name, FIRRTLBaseType inner) {
    return BaseTypeAliasType::get(StringAttr::get(&context, name), inner);
  };
  // An alias of an alias of an sint still gives signed attributes.
  auto aliasedSInt8 = alias("outer", alias("inner", sint8));

  auto check = [&](IntegerAttr attr, unsigned width, bool isSigned,
                   int64_t value) {
    ASSERT_TRUE(attr);
    auto type = cast<IntegerType>(attr.getType());
    EXPECT_EQ(type.getWidth(), width);
    EXPECT_EQ(type.isSigned(), isSigned);
    EXPECT_EQ(type.isUnsigned(), !isSigned);
    // APInt equality requires equal widths, so the width is checked first. For sint4, -1 becomes
    // the four bits 1111.
    EXPECT_EQ(attr.getValue(), APInt(width, value, isSigned));
  };

  check(getIntZerosAttr(aliasedSInt8), 8, true, 0);
  // A width of -1 means unknown here, and the attribute falls back to one bit.
  check(getIntZerosAttr(uintUnknown), 1, false, 0);
  check(getIntOnesAttr(uintUnknown), 1, false, 1);
  check(getIntOnesAttr(uint4), 4, false, 15);
  check(getIntOnesAttr(sint4), 4, true, -1);
  check(getIntZerosAttr(uint0), 0, false, 0);
  // With no bits to set, all ones at width zero is still 0.
  check(getIntOnesAttr(uint0), 0, false, 0);

  // The value's width wins over the type's.
  check(getIntAttr(uint8, APInt(16, 300)), 16, false, 300);
  check(getIntAttr(aliasedSInt8, APInt(3, -2, true)), 3, true, -2);
}

} // namespace
