// Widths, checks and accessors of the hw aggregate types and the seq clock,
// and JSON text read into attributes.

#include "orbek/HW/HWDialect.h"
#include "orbek/HW/HWTypes.h"
#include "orbek/Seq/SeqDialect.h"
#include "orbek/Seq/SeqTypes.h"
#include "orbek/Support/JSON.h"
#include "mlir/AsmParser/AsmParser.h"
#include "mlir/IR/BuiltinAttributes.h"
#include "mlir/IR/BuiltinTypes.h"
#include "mlir/IR/Diagnostics.h"
#include "mlir/IR/MLIRContext.h"
#include "gtest/gtest.h"
#include <string>

using namespace mlir;
namespace hw = orbek::hw;

namespace {

class HWTypesTest : public ::testing::Test {
protected:
  HWTypesTest() {
    // The dialects must be loaded before any text is parsed, since the parser can resolve the !hw
    // and !seq prefixes only for dialects that the context knows.
    context.loadDialect<hw::HWDialect, orbek::seq::SeqDialect>();
  }
  Type type(StringRef text) {
    Type t = parseType(text, &context);
    // A failed parse marks the test as failed but does not stop it; the null type is still
    // returned to the caller.
    EXPECT_TRUE(t) << text.str();
    return t;
  }
  std::string print(Attribute attr) {
    std::string text;
    llvm::raw_string_ostream os(text);
    os << attr;
    return text;
  }
  /// Runs `fn` and gives the messages of the diagnostics it reports.
  std::string diagnose(function_ref<void()> fn) {
    std::string messages;
    // The handler is active only until this function returns. Returning success marks a diagnostic
    // as handled, so it is not passed on to other handlers. Each message gets a newline, which is
    // why the expected strings end in one.
    ScopedDiagnosticHandler handler(&context, [&](Diagnostic &diag) {
      messages += diag.str() + "\n";
      return success();
    });
    fn();
    return messages;
  }
  MLIRContext context;
};

TEST_F(HWTypesTest, BitWidths) {
  // Arrays multiply, so three structs of 1 + 2 bits give 9. Unions take the furthest end of any
  // member and not the sum: b ends at 4 + 8 = 12, past a and c. An element or member without a
  // width makes the whole type -1, as do a product or an offset plus width that overflows.
  struct Case {
    const char *type;
    int64_t width;
  } cases[] = {
      {"!hw.array<4xi8>", 32},
      {"!hw.array<0xi8>", 0},
      {"!hw.array<3x!hw.struct<a: i1, b: i2>>", 9},
      {"!hw.union<a: i1, b: i8 offset 4, c: i3>", 12},
      {"!hw.union<>", 0},
      {"!hw.typealias<@T::@a, !hw.array<2xi5>>", 10},
      {"!hw.array<2x!seq.clock>", -1},
      {"!hw.union<a: f32>", -1},
      // Widths beyond 64 bits are no widths.
      {"!hw.array<9223372036854775807xi2>", -1},
      {"!hw.union<a: i2 offset 9223372036854775807>", -1},
  };
  for (const Case &c : cases)
    EXPECT_EQ(hw::getBitWidth(type(c.type)), c.width) << c.type;
}

TEST_F(HWTypesTest, AccessorsAndChecks) {
  auto i8 = IntegerType::get(&context, 8);
  auto array = hw::ArrayType::get(i8, 4);
  EXPECT_EQ(array, type("!hw.array<4xi8>"));
  EXPECT_EQ(array.getElementType(), i8);
  EXPECT_EQ(array.getSize(), 4u);

  auto unionType = cast<hw::UnionType>(type("!hw.union<a: i1, b: i8 offset 4>"));
  ASSERT_EQ(unionType.getElements().size(), 2u);
  EXPECT_EQ(unionType.getElements()[1].offset, 4u);
  EXPECT_EQ(unionType.getFieldIndex("b"), 1u);
  EXPECT_EQ(unionType.getFieldIndex("c"), std::nullopt);

  // The alias b wraps the alias a, so reaching i8 shows that both levels are stripped.
  auto alias = cast<hw::TypeAliasType>(
      type("!hw.typealias<@T::@b, !hw.typealias<@T::@a, i8>>"));
  EXPECT_EQ(alias.getCanonicalType(), i8);

  EXPECT_TRUE(isa<orbek::seq::ClockType>(type("!seq.clock")));

  auto loc = UnknownLoc::get(&context);
  // An array too large to be read back is refused when checked.
  EXPECT_EQ(diagnose([&] {
              // getChecked reports a diagnostic and returns a null type where get would assert.
              // The size is 2^63, one more than the largest signed 64-bit value.
              EXPECT_FALSE(hw::ArrayType::getChecked(loc, i8,
                                                     uint64_t(1) << 63));
            }),
            "array size 9223372036854775808 is too large\n");
  StringAttr a = StringAttr::get(&context, "a");
  EXPECT_EQ(diagnose([&] {
              // The offsets differ, so the repeated name is the only clash.
              EXPECT_FALSE(hw::UnionType::getChecked(
                  loc, &context,
                  ArrayRef<hw::UnionType::FieldInfo>{{a, i8, 0}, {a, i8, 1}}));
            }),
            "duplicate member name 'a' in union\n");
}

TEST_F(HWTypesTest, JSONToAttributes) {
  auto loc = UnknownLoc::get(&context);
  // Dictionary attributes are sorted by name, so a prints before b whatever the JSON order.
  // Integers become i64 when they fit, as -2^63 does; 2^64 - 1 does not fit and becomes ui64.
  struct Case {
    const char *json;
    const char *attr;
  } cases[] = {
      {R"({"b": 1, "a": [true, null, "x"]})",
       R"({a = [true, unit, "x"], b = 1 : i64})"},
      {"-9223372036854775808", "-9223372036854775808 : i64"},
      {"18446744073709551615", "18446744073709551615 : ui64"},
      {"2.5", "2.500000e+00 : f64"},
      {"[]", "[]"},
      {"{}", "{}"},
      {R"({"nested": {"z": {}, "y": [[1]]}})",
       R"({nested = {y = [[1]], z = {}}})"},
  };
  for (const Case &c : cases) {
    Attribute attr = orbek::convertJSONToAttribute(&context, c.json, loc);
    ASSERT_TRUE(attr) << c.json;
    EXPECT_EQ(print(attr), c.attr) << c.json;
    // The attribute reads back from its text unchanged.
    EXPECT_EQ(parseAttribute(print(attr), &context), attr) << c.json;
  }
}

TEST_F(HWTypesTest, MalformedJSON) {
  auto loc = UnknownLoc::get(&context);
  // Text after the value, unterminated values and bad literals are refused.
  for (const char *json : {"{} x", "[1, 2", "", "tru", "{\"a\" 1}"}) {
    std::string messages = diagnose([&] {
      EXPECT_FALSE(orbek::convertJSONToAttribute(&context, json, loc)) << json;
    });
    // Searching backwards from position 0 can match only at the start, so this is a prefix test
    // that leaves the parser's own wording open.
    EXPECT_EQ(messages.rfind("invalid JSON: ", 0), 0u) << json << messages;
  }
}

} // namespace
