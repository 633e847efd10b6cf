//===- FoldEngineTest.cpp - Constant folding engine and materializer ------===//

#include "orbek/Dialect/FIRRTL/IR/FIRRTLDialect.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLFolding.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLIntegerAttrs.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLOps.h"
#include "orbek/Support/APIntZeroWidth.h"

#include "mlir/IR/Builders.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/Verifier.h"

#include "gtest/gtest.h"

using namespace mlir;
using namespace orbek;
using namespace orbek::firrtl;
using llvm::APInt;
using llvm::APSInt;

namespace {
// Supplies a context, a builder and an empty module, into which the tests put real ops so that the
// folding code can read operand and result types. Constants are mostly passed next to the ops as
// attributes, not as constant ops. No parser is involved.
struct FoldEngineTest : public ::testing::Test {
  FoldEngineTest() : builder(&context) {
    // The dialect must be loaded before its types and ops are created.
    context.loadDialect<FIRRTLDialect>();
    module = ModuleOp::create(UnknownLoc::get(&context));
    builder.setInsertionPointToEnd(module->getBody());
  }
  Location loc() { return builder.getUnknownLoc(); }
  // A width of -1 stands for a width not yet inferred.
  UIntType uint(int32_t w, bool isConst = false) {
    return UIntType::get(&context, w, isConst);
  }
  SIntType sint(int32_t w) { return SIntType::get(&context, w); }
  Value constant(IntType type, int64_t v) {
    return ConstantOp::create(builder, loc(), type,
                              APInt(type.getWidthOrSentinel(), v, true));
  }
  // Yields a plain operand of the given type from an invalid value op, not a wire op. It carries
  // no constant, so tests hand the folder the attributes they want it to see.
  Value wire(Type type) {
    return InvalidValueOp::create(builder, loc(), type);
  }

  // Declared first and so destroyed last: the builder and the module both refer to the context.
  MLIRContext context;
  OpBuilder builder;
  OwningOpRef<ModuleOp> module;
};
} // namespace

TEST_F(FoldEngineTest, ZeroWidthHelpers) {
  // There is no sign bit to copy at width zero, so the value widens to zero even when signed.
  EXPECT_EQ(extOrTruncZeroWidth(APSInt(APInt::getZero(0), false), 4),
            APSInt(APInt(4, 0), false));
  // Signed two-bit 3 is 0b11, which extends to 0b1111, 15. The unsigned case below pads with zeros
  // and stays 3.
  EXPECT_EQ(extOrTruncZeroWidth(APSInt(APInt(2, 3), false), 4).getZExtValue(),
            15u);
  EXPECT_EQ(extOrTruncZeroWidth(APSInt(APInt(2, 3), true), 4).getZExtValue(),
            3u);
  // Narrowing keeps the low bits: 0x1f cut to four bits is 0xf.
  EXPECT_EQ(extOrTruncZeroWidth(APSInt(APInt(8, 0x1f), true), 4).getZExtValue(),
            15u);
  EXPECT_EQ(sextZeroWidth(APInt::getZero(0), 3), APInt(3, 0));
  // A single set bit is -1 as a signed number, so it fills three bits: 0b111, 7.
  EXPECT_EQ(sextZeroWidth(APInt(1, 1), 3), APInt(3, 7));
}

TEST_F(FoldEngineTest, ConstantPredicatesAndRanges) {
  EXPECT_TRUE(isConstantZero(getIntAttr(uint(0), APInt::getZero(0))));
  // A zero-width value counts as zero and never as one.
  EXPECT_FALSE(isConstantOne(getIntAttr(uint(0), APInt::getZero(0))));
  EXPECT_TRUE(isConstantOne(builder.getBoolAttr(true)));
  EXPECT_TRUE(isConstantZero(builder.getBoolAttr(false)));
  // A null attribute and one that is not an integer are both answered with false, so callers can
  // pass an operand that is not known.
  EXPECT_FALSE(isConstantZero(Attribute()));
  EXPECT_FALSE(isConstantZero(builder.getStringAttr("0")));
  // For width zero the range helpers return a one-bit zero, not a zero-width number.
  EXPECT_EQ(getMinSignedValue(0), APInt(1, 0));
  EXPECT_EQ(getMaxSignedValue(0), APInt(1, 0));
  EXPECT_EQ(getMinSignedValue(8).getSExtValue(), -128);
  EXPECT_EQ(getMaxSignedValue(8).getSExtValue(), 127);
}

TEST_F(FoldEngineTest, ExtendedConstant) {
  Value u4 = wire(uint(4)), s0 = wire(sint(0)), u0 = wire(uint(0));
  // Nothing is known about a four-bit operand without an attribute. The next line fails for the
  // other reason: the target width is not inferred.
  EXPECT_FALSE(getExtendedConstant(u4, {}, 8));
  EXPECT_FALSE(getExtendedConstant(u4, getIntAttr(uint(4), APInt(4, 1)), -1));
  // The signed attribute decides the extension, not the unsigned operand: 0b11 is -1 and stays -1
  // at eight bits. Zero extension would give 3.
  auto sext = getExtendedConstant(u4, getIntAttr(sint(2), APInt(2, 3)), 8);
  ASSERT_TRUE(sext);
  EXPECT_EQ(sext->getSExtValue(), -1);
  // A zero-width operand is known to be zero without an attribute. The signedness then comes from
  // the operand's type, signed here and unsigned below.
  auto zero = getExtendedConstant(s0, {}, 5);
  ASSERT_TRUE(zero);
  EXPECT_TRUE(zero->isSigned());
  EXPECT_EQ(zero->getBitWidth(), 5u);
  EXPECT_TRUE(getExtendedConstant(u0, {}, 3)->isUnsigned());
}

TEST_F(FoldEngineTest, BinaryFoldWidthModes) {
  // APInt addition requires equal widths, so this callback relies on the engine having extended
  // both operands first.
  auto add = [](const APSInt &a, const APSInt &b) -> APInt {
    return static_cast<const APInt &>(a) + b;
  };
  Value x = wire(uint(4)), y = wire(uint(4));
  // Normal: at the result width.
  auto op = AddPrimOp::create(builder, loc(), x, y);
  // The sum of two four-bit values has five bits. Extended first, 15 + 15 gives 30; added at four
  // bits it would wrap to 14.
  Attribute c15 = getIntAttr(uint(4), APInt(4, 15));
  auto sum = dyn_cast_or_null<IntegerAttr>(dyn_cast<Attribute>(
      constFoldFIRRTLBinaryOp(op, {c15, c15}, BinOpKind::Normal, add)));
  ASSERT_TRUE(sum);
  EXPECT_EQ(sum.getValue(), APInt(5, 30));
  // An unknown operand gives nothing.
  EXPECT_FALSE(constFoldFIRRTLBinaryOp(op, {c15, {}}, BinOpKind::Normal, add));

  // Compare: operands at the wider width, at least one bit.
  Value z0 = wire(uint(0)), z1 = wire(uint(0));
  // Neither operand has an attribute, yet both are known because of their zero width.
  auto eq = EQPrimOp::create(builder, loc(), z0, z1);
  auto same = dyn_cast_or_null<IntegerAttr>(dyn_cast<Attribute>(
      constFoldFIRRTLBinaryOp(eq, {{}, {}}, BinOpKind::Compare,
                              [](const APSInt &a, const APSInt &b) {
                                // The wider operand has width 0, which is raised to 1. Both sides
                                // arrive as one-bit zeros, so the comparison yields true.
                                EXPECT_EQ(a.getBitWidth(), 1u);
                                return APInt(1, a.eq(b));
                              })));
  ASSERT_TRUE(same);
  EXPECT_TRUE(same.getValue().isOne());

  // DivideOrShift: 12 >> 2 computed at 8 bits, cut to 4.
  Value s8 = wire(uint(8));
  // The shift amount is wider than the value, so the work is done at max(4, 8) = 8 bits. Then 12
  // >> 2 = 3 is cut back to the four bits of the result.
  auto dshr = DShrPrimOp::create(builder, loc(), x, s8);
  auto shifted = dyn_cast_or_null<IntegerAttr>(dyn_cast<Attribute>(
      constFoldFIRRTLBinaryOp(dshr,
                              {getIntAttr(uint(4), APInt(4, 12)),
                               getIntAttr(uint(8), APInt(8, 2))},
                              BinOpKind::DivideOrShift,
                              [](const APSInt &a, const APSInt &b) {
                                EXPECT_EQ(a.getBitWidth(), 8u);
                                return a.lshr(b.getZExtValue());
                              })));
  ASSERT_TRUE(shifted);
  EXPECT_EQ(shifted.getValue(), APInt(4, 3));

  // A zero-width result folds whatever the operands; an uninferred one never.
  auto zw = AndPrimOp::create(builder, loc(), z0, z1);
  EXPECT_TRUE(constFoldFIRRTLBinaryOp(zw, {{}, {}}, BinOpKind::Normal, add));
  Value u = wire(uint(-1));
  // Both operands are given as constants, so the uninferred result width alone prevents the fold.
  auto uw = AddPrimOp::create(builder, loc(), u, u);
  Attribute one = getIntAttr(uint(1), APInt(1, 1));
  EXPECT_FALSE(constFoldFIRRTLBinaryOp(uw, {one, one}, BinOpKind::Normal, add));
}

TEST_F(FoldEngineTest, MaterializerDecisions) {
  auto *dialect = context.getLoadedDialect<FIRRTLDialect>();
  // Calls the dialect hook directly. A null result means that it refused to build an op, which the
  // negative cases below test for.
  auto build = [&](Attribute value, Type type) {
    return dialect->materializeConstant(builder, value, type, loc());
  };
  auto clock = ClockType::get(&context);
  auto reset = ResetType::get(&context);
  EXPECT_TRUE(isa_and_nonnull<SpecialConstantOp>(
      build(builder.getBoolAttr(true), clock)));
  // A special constant of an integer type would not verify.
  EXPECT_TRUE(isa_and_nonnull<ConstantOp>(
      build(builder.getBoolAttr(true), uint(1))));
  // A one-bit integer attribute is accepted for a clock just as a bool attribute is, and its value
  // carries over.
  auto *special = build(getIntAttr(uint(1), APInt(1, 1)), clock);
  ASSERT_TRUE(isa_and_nonnull<SpecialConstantOp>(special));
  EXPECT_TRUE(cast<SpecialConstantOp>(special).getValue());
  // A reset holds one bit, so a two-bit attribute is refused even though its value is 1.
  EXPECT_FALSE(build(getIntAttr(uint(2), APInt(2, 1)), reset));
  EXPECT_TRUE(isa_and_nonnull<ConstantOp>(
      build(getIntAttr(uint(4), APInt(4, 1)), uint(4))));
  // Width or sign that the type does not have gives nothing.
  EXPECT_FALSE(build(getIntAttr(uint(4), APInt(4, 1)), uint(5)));
  EXPECT_FALSE(build(getIntAttr(uint(4), APInt(4, 1)), sint(4)));
  auto vec = FVectorType::get(uint(1), 2);
  Attribute bit = getIntAttr(uint(1), APInt(1, 1));
  EXPECT_TRUE(isa_and_nonnull<AggregateConstantOp>(
      build(builder.getArrayAttr({bit, bit}), vec)));
  // The array must have as many entries as the vector has elements: two build a constant, one does
  // not.
  EXPECT_FALSE(build(builder.getArrayAttr({bit}), vec));
  EXPECT_FALSE(build(builder.getStringAttr("a"), uint(1)));
  EXPECT_FALSE(build(builder.getF64FloatAttr(1.0), uint(1)));
  // Checks the ops that the accepted cases inserted in the module, so a constant that was built
  // but is malformed fails here.
  EXPECT_TRUE(succeeded(verify(*module)));
}

TEST_F(FoldEngineTest, NameCarrying) {
  PatternRewriter rewriter(&context);
  // The rewriter is a builder of its own and needs its own insertion point; the fixture's does not
  // carry over.
  rewriter.setInsertionPointToEnd(module->getBody());
  Value x = wire(uint(4));
  auto named = NotPrimOp::create(builder, loc(), x);
  named->setAttr("name", builder.getStringAttr("keep"));
  auto target = NotPrimOp::create(builder, loc(), x);
  // An empty or absent name is not carried.
  updateName(rewriter, target, builder.getStringAttr(""));
  EXPECT_FALSE(getNameAttr(target));
  // The target has no name yet, so even one with a leading underscore is taken.
  updateName(rewriter, target, builder.getStringAttr("_tmp"));
  EXPECT_EQ(getNameAttr(target).getValue(), "_tmp");
  // updateName keeps the better name; moveNameHint overwrites.
  updateName(rewriter, target, builder.getStringAttr("good"));
  // A leading underscore marks a name as droppable, so "good" replaces "_tmp", while "_worse" does
  // not replace "good".
  EXPECT_EQ(getNameAttr(target).getValue(), "good");
  updateName(rewriter, target, builder.getStringAttr("_worse"));
  EXPECT_EQ(getNameAttr(target).getValue(), "good");
  // "good" is not droppable, yet it is replaced, because this call does not compare the two names.
  moveNameHint(named->getResult(0), target.getResult());
  EXPECT_EQ(getNameAttr(target).getValue(), "keep");
  // An op with side effects never takes a name.
  auto invalid = InvalidValueOp::create(builder, loc(), uint(1));
  // Both ways of passing a name are tried on the op, and neither may leave an attribute behind.
  updateName(rewriter, invalid, builder.getStringAttr("n"));
  moveNameHint(named->getResult(0), invalid.getResult());
  EXPECT_FALSE(getNameAttr(invalid));
  EXPECT_FALSE(hasDroppableName(named));
}
