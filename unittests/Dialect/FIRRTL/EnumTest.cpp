/*
 * Tests the enumerations of the FIRRTL dialect and the attributes that carry them. A shared
 * template walks a list of case texts and checks text to number, number to text, and the rejection
 * of near misses. The later tests cover two kinds of attribute: those that are plain builtin
 * 32-bit integers recognised by type and range, and those that belong to the dialect and need it
 * loaded first.
 */
#include "orbek/Dialect/FIRRTL/IR/FIRRTLAttributes.h"
#include "mlir/IR/Builders.h"
#include "mlir/IR/MLIRContext.h"
#include "gtest/gtest.h"

using namespace mlir;
using namespace orbek::firrtl;

namespace {

/// The text of every case of one enumeration, in case order, checked in both
/// directions and against the numbers just outside the table.
template <typename Enum>
void checkCases(ArrayRef<StringRef> texts,
                std::optional<Enum> (*symbolizeText)(StringRef),
                std::optional<Enum> (*symbolizeNumber)(uint32_t),
                StringRef (*stringify)(Enum)) {
  // The position in the list is the expected number, so each list must follow the numbering of its
  // enumeration. For EventControl, "negedge" at index 1 must convert to 1 and back.
  for (auto [number, text] : llvm::enumerate(texts)) {
    auto fromText = symbolizeText(text);
    // The optional is dereferenced on the next line, so a failure has to leave this function. It
    // returns from checkCases alone; the calling test goes on with the next enumeration.
    ASSERT_TRUE(fromText.has_value()) << text.str();
    EXPECT_EQ(static_cast<uint32_t>(*fromText), number) << text.str();
    auto fromNumber = symbolizeNumber(number);
    ASSERT_TRUE(fromNumber.has_value()) << number;
    EXPECT_EQ(stringify(*fromNumber), text);
    // Text forms are case-sensitive and must match in full.
    EXPECT_FALSE(symbolizeText(text.upper()).has_value()) << text.str();
    // Dropping the last letter must not produce another case's text, so a new case that is one
    // letter shorter than an existing one would fail here.
    EXPECT_FALSE(symbolizeText(text.drop_back()).has_value()) << text.str();
    EXPECT_FALSE(symbolizeText((text + " ").str()).has_value()) << text.str();
  }
  // The list must be complete: with three texts, 3 is the first number that must be refused. A
  // case added to the enumeration but not to its list fails at this point.
  EXPECT_FALSE(symbolizeNumber(texts.size()).has_value());
  EXPECT_FALSE(symbolizeNumber(~0u).has_value());
  // A number outside the table gives an empty text rather than an error.
  EXPECT_EQ(stringify(static_cast<Enum>(texts.size())), "");
}

TEST(FIRRTLEnumTest, TextAndNumberConversions) {
  // The same function name is passed twice; the parameter types, StringRef and uint32_t, select
  // the overload for each slot.
  checkCases<Convention>({"internal", "scalarized"}, symbolizeConvention,
                         symbolizeConvention, stringifyConvention);
  checkCases<EventControl>({"posedge", "negedge", "edge"},
                           symbolizeEventControl, symbolizeEventControl,
                           stringifyEventControl);
  checkCases<LayerConvention>({"bind", "inline"}, symbolizeLayerConvention,
                              symbolizeLayerConvention,
                              stringifyLayerConvention);
  checkCases<LayerSpecialization>(
      {"enable", "disable"}, symbolizeLayerSpecialization,
      symbolizeLayerSpecialization, stringifyLayerSpecialization);
  checkCases<MemDirAttr>({"Infer", "Read", "Write", "ReadWrite"},
                         symbolizeMemDirAttr, symbolizeMemDirAttr,
                         stringifyMemDirAttr);
  checkCases<NameKindEnum>({"droppable_name", "interesting_name"},
                           symbolizeNameKindEnum, symbolizeNameKindEnum,
                           stringifyNameKindEnum);
  checkCases<RUWBehavior>({"Undefined", "Old", "New"}, symbolizeRUWBehavior,
                          symbolizeRUWBehavior, stringifyRUWBehavior);
  checkCases<TargetKind>({"dont_touch", "instance", "member_instance",
                          "member_reference", "reference"},
                         symbolizeTargetKind, symbolizeTargetKind,
                         stringifyTargetKind);
}

// The template compares texts with numbers and does not mention enumerators, so two swapped
// enumerator names would pass it. These checks tie enumerators to their text or number.
TEST(FIRRTLEnumTest, SpotChecks) {
  EXPECT_EQ(symbolizeRUWBehavior(2u), RUWBehavior::New);
  EXPECT_EQ(symbolizeMemDirAttr("ReadWrite"), MemDirAttr::ReadWrite);
  EXPECT_FALSE(symbolizeMemDirAttr("readwrite").has_value());
  EXPECT_EQ(symbolizeEventControl("negedge"), EventControl::AtNegEdge);
  EXPECT_EQ(symbolizeTargetKind("member_reference"),
            TargetKind::MemberReference);
}

// Classification depends on both type and value: the attribute must be a signless 32-bit integer
// whose value is a case of the enumeration. No FIRRTL dialect is loaded, as builtin integers do
// not need one.
TEST(FIRRTLEnumTest, IntegerEnumAttrClassTest) {
  MLIRContext context;
  Builder b(&context);
  auto i32 = [&](int64_t v) { return b.getI32IntegerAttr(v); };

  struct Case {
    Attribute attr;
    bool eventControl, memDir, targetKind;
  };
  // The values step over each upper bound. EventControl ends at 2, MemDirAttr at 3 and TargetKind
  // at 4, so 3 is refused by the first, 4 by the first two and 5 by all three. Zero is then
  // repeated as i64, si32, ui32 and index, where the type alone causes the refusal.
  Case cases[] = {
      {i32(0), true, true, true},
      {i32(2), true, true, true},
      {i32(3), false, true, true},
      {i32(4), false, false, true},
      {i32(5), false, false, false},
      {i32(-1), false, false, false},
      {b.getI64IntegerAttr(0), false, false, false},
      {b.getIntegerAttr(b.getIntegerType(32, /*isSigned=*/true), 0), false,
       false, false},
      {b.getIntegerAttr(b.getIntegerType(32, /*isSigned=*/false), 0), false,
       false, false},
      {b.getIndexAttr(0), false, false, false},
      {b.getStringAttr("posedge"), false, false, false},
  };
  for (auto [index, c] : llvm::enumerate(cases)) {
    EXPECT_EQ(isa<EventControlAttr>(c.attr), c.eventControl) << index;
    EXPECT_EQ(isa<MemDirAttrAttr>(c.attr), c.memDir) << index;
    EXPECT_EQ(isa<TargetKindAttr>(c.attr), c.targetKind) << index;
  }
}

TEST(FIRRTLEnumTest, IntegerEnumAttrsAreBuiltinIntegers) {
  MLIRContext context;
  Builder b(&context);
  // The same uniqued attribute, not a wrapper around it.
  Attribute negedge = EventControlAttr::get(&context, EventControl::AtNegEdge);
  // Attributes compare by identity, so this holds only if get returns the builtin integer itself.
  EXPECT_EQ(negedge, b.getI32IntegerAttr(1));
  EXPECT_EQ(cast<EventControlAttr>(negedge).getValue(),
            EventControl::AtNegEdge);

  Attribute readWrite = MemDirAttrAttr::get(&context, MemDirAttr::ReadWrite);
  EXPECT_EQ(readWrite, b.getI32IntegerAttr(3));
  EXPECT_EQ(cast<MemDirAttrAttr>(readWrite).getValue(), MemDirAttr::ReadWrite);

  Attribute reference = TargetKindAttr::get(&context, TargetKind::Reference);
  EXPECT_EQ(reference, b.getI32IntegerAttr(4));
  // The cast accepts an integer built without TargetKindAttr, which is what lets plain integers
  // stand for cases.
  EXPECT_EQ(cast<TargetKindAttr>(b.getI32IntegerAttr(2)).getValue(),
            TargetKind::MemberInstance);
}

TEST(FIRRTLEnumTest, DialectEnumAttrsAreUniqued) {
  MLIRContext context;
  // These attributes have storage registered by the dialect, so it must be loaded before the first
  // get, unlike the integer-backed ones above.
  context.getOrLoadDialect<FIRRTLDialect>();
  auto ruw = RUWBehaviorAttr::get(&context, RUWBehavior::Old);
  EXPECT_EQ(ruw, RUWBehaviorAttr::get(&context, RUWBehavior::Old));
  EXPECT_NE(ruw, RUWBehaviorAttr::get(&context, RUWBehavior::New));
  EXPECT_EQ(ruw.getValue(), RUWBehavior::Old);
  EXPECT_EQ(NameKindEnumAttr::get(&context, NameKindEnum::InterestingName)
                .getValue(),
            NameKindEnum::InterestingName);
  EXPECT_EQ(ConventionAttr::get(&context, Convention::Scalarized).getValue(),
            Convention::Scalarized);
  EXPECT_EQ(LayerConventionAttr::get(&context, LayerConvention::Inline)
                .getValue(),
            LayerConvention::Inline);
  EXPECT_EQ(LayerSpecializationAttr::get(&context,
                                         LayerSpecialization::Disable)
                .getValue(),
            LayerSpecialization::Disable);
}

} // namespace
