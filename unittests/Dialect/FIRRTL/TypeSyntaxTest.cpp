//===- TypeSyntaxTest.cpp - Textual type syntax beyond lit ---------------===//

#include "mlir/AsmParser/AsmParser.h"
#include "mlir/IR/Diagnostics.h"
#include "mlir/IR/MLIRContext.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLTypes.h"
#include "gtest/gtest.h"

using namespace mlir;
using namespace orbek::firrtl;

namespace {

class TypeSyntaxTest : public ::testing::Test {
protected:
  TypeSyntaxTest() {
    context.loadDialect<FIRRTLDialect>();
    handler.emplace(&context, [this](Diagnostic &diag) {
      messages.push_back(diag.str());
      return success();
    });
  }

  std::string print(Type type) {
    std::string text;
    llvm::raw_string_ostream os(text);
    os << type;
    return text;
  }

  MLIRContext context;
  std::vector<std::string> messages;
  std::optional<ScopedDiagnosticHandler> handler;
};

std::string nestedVectors(unsigned depth) {
  std::string text = "!firrtl.";
  for (unsigned i = 0; i < depth; ++i)
    text += "vector<";
  text += "uint<1>";
  for (unsigned i = 0; i < depth; ++i)
    text += ", 1>";
  return text;
}

// Deep nesting fails with a diagnostic rather than exhausting the stack, and
// the bound does not leak into later parses.
TEST_F(TypeSyntaxTest, NestingIsBounded) {
  // Vectors around a uint: one level more than the vectors.
  EXPECT_TRUE(mlir::parseType(nestedVectors(999), &context));
  EXPECT_TRUE(messages.empty());
  EXPECT_FALSE(mlir::parseType(nestedVectors(1000), &context));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "type nesting is deeper than 1000 levels");
  EXPECT_FALSE(mlir::parseType(nestedVectors(100000), &context));
  EXPECT_TRUE(mlir::parseType(nestedVectors(999), &context));
}

// Types built without the parser may hold names that are no bare keywords;
// they print quoted so that they read back.
TEST_F(TypeSyntaxTest, BuiltNamesReadBack) {
  auto u1 = UIntType::get(&context, 1);
  auto name = [&](StringRef text) { return StringAttr::get(&context, text); };
  auto ui2 = IntegerType::get(&context, 2, IntegerType::Unsigned);
  Type types[] = {
      BundleType::get(&context, {{name(""), false, u1},
                                 {name("with \"quote\""), true, u1},
                                 {name("9lives"), false, u1}}),
      FEnumType::get(&context, {{name("a-b"), IntegerAttr::get(ui2, 1), u1},
                                {name("c"), IntegerAttr::get(ui2, 3), u1}}),
      BaseTypeAliasType::get(name("my alias"), u1),
  };
  for (Type type : types) {
    std::string text = print(type);
    EXPECT_EQ(mlir::parseType(text, &context), type) << text;
  }
  EXPECT_EQ(print(types[0]),
            "!firrtl.bundle<\"\": uint<1>, \"with \\22quote\\22\" flip: "
            "uint<1>, \"9lives\": uint<1>>");
  EXPECT_TRUE(messages.empty());
}

// Implicit tag values count up from the previous one; the tag type is the
// unsigned type just wide enough for the largest value.
TEST_F(TypeSyntaxTest, EnumTagValues) {
  auto fenum = cast<FEnumType>(
      mlir::parseType("!firrtl.enum<a, b, c = 5, d>", &context));
  auto tagType = IntegerType::get(&context, 3, IntegerType::Unsigned);
  const uint64_t values[] = {0, 1, 5, 6};
  ASSERT_EQ(fenum.getNumElements(), 4u);
  for (unsigned i = 0; i < 4; ++i) {
    EXPECT_EQ(fenum.getElementValueAttr(i).getType(), tagType);
    EXPECT_EQ(fenum.getElementValue(i).getZExtValue(), values[i]);
    EXPECT_EQ(fenum.getElementType(i), UIntType::get(&context, 0));
  }
  EXPECT_EQ(fenum.getTagWidth(), 3u);

  // An all-ones value is widened before the increment, so it never wraps.
  auto widened = cast<FEnumType>(
      mlir::parseType("!firrtl.enum<a = 3, b, c = 1000000000000000000000>",
                      &context));
  EXPECT_EQ(widened.getElementValue(1).getZExtValue(), 4u);
  EXPECT_EQ(widened.getTagWidth(), 70u);

  // All-zero values give a zero-width tag.
  auto single = cast<FEnumType>(mlir::parseType("!firrtl.enum<a>", &context));
  EXPECT_EQ(single.getTagWidth(), 0u);
  EXPECT_EQ(single.getBitWidth(), 0u);
  EXPECT_TRUE(messages.empty());
}

} // namespace
