/*
 * Checks the hierarchical path op of the hw dialect and the width query for hw types. The path
 * tests either parse a module holding one path, edit it through the op's methods and compare the
 * new namepath as text, or build the op directly with a builder. The width test calls getBitWidth
 * on integers, nested structs and types that have no width. The context and the parse helper come
 * from the shared fixture base.
 */
#include "PlatformTestDialect.h"
#include "orbek/HW/HWOps.h"
#include "orbek/HW/HWTypes.h"
#include "mlir/IR/Verifier.h"
#include "gtest/gtest.h"

using namespace mlir;
using namespace ptest;
using orbek::hw::HierPathOp;
using orbek::hw::InnerRefAttr;
using orbek::hw::StructType;

namespace {

class HWOpsTest : public PlatformTestBase, public ::testing::Test {
protected:
  StringAttr str(StringRef text) { return StringAttr::get(&context, text); }
  /// The path of the one hierpath op in `text`, after `edit`, as text.
  std::string editPath(StringRef text,
                       function_ref<void(HierPathOp)> edit) {
    auto parsed = parse(text);
    EXPECT_TRUE(parsed);
    // EXPECT_TRUE does not leave the function, and ASSERT_TRUE cannot be used where a value is
    // returned, so a failed parse has to stop here before the dereference below.
    if (!parsed)
      return "";
    // Takes the first match unchecked, so the text must hold a hierpath op directly in the module
    // body; getOps does not search nested regions.
    auto path = *parsed->getBody()->getOps<HierPathOp>().begin();
    edit(path);
    std::string result;
    llvm::raw_string_ostream os(result);
    os << path.getNamepath();
    return result;
  }
};

TEST_F(HWOpsTest, HierPathUpdateModule) {
  constexpr StringLiteral text =
      "hw.hierpath @p [@Top::@a, @Mid::@b, @Mid, @Leaf::@b]";
  EXPECT_EQ(editPath(text,
                     [&](HierPathOp path) {
                       // Both mentions of Mid change, the inner reference and the bare symbol,
                       // while the inner name b stays.
                       path.updateModule(str("Mid"), str("New"));
                     }),
            "[#hw.innerNameRef<@Top::@a>, #hw.innerNameRef<@New::@b>, @New, "
            "#hw.innerNameRef<@Leaf::@b>]");

  // Inner names are renamed only in references into the old module.
  DenseMap<StringAttr, StringAttr> renames = {{str("b"), str("b2")},
                                              {str("zz"), str("zz2")}};
  EXPECT_EQ(editPath(text,
                     [&](HierPathOp path) {
                       // Leaf::b keeps its name although b is in the map, and the entry for zz
                       // matches nothing in the path.
                       path.updateModuleAndInnerRef(str("Mid"), str("New"),
                                                    renames);
                     }),
            "[#hw.innerNameRef<@Top::@a>, #hw.innerNameRef<@New::@b2>, @New, "
            "#hw.innerNameRef<@Leaf::@b>]");

  // Naming a module the path does not pass through changes nothing.
  EXPECT_EQ(editPath(text,
                     [&](HierPathOp path) {
                       ArrayAttr before = path.getNamepath();
                       path.updateModule(str("Other"), str("New"));
                       EXPECT_EQ(path.getNamepath(), before);
                     }),
            "[#hw.innerNameRef<@Top::@a>, #hw.innerNameRef<@Mid::@b>, @Mid, "
            "#hw.innerNameRef<@Leaf::@b>]");
}

TEST_F(HWOpsTest, HierPathCreate) {
  OpBuilder builder(&context);
  // This is a plain op handle with no owner, so the test must erase the module itself at the end.
  auto module = mlir::ModuleOp::create(builder.getUnknownLoc());
  builder.setInsertionPointToStart(module.getBody());
  auto path = HierPathOp::create(
      builder, builder.getUnknownLoc(), str("nla"),
      builder.getArrayAttr({InnerRefAttr::get(str("Top"), str("i")),
                            FlatSymbolRefAttr::get(str("Sub"))}));
  EXPECT_EQ(path.getSymName(), "nla");
  EXPECT_EQ(path.getNamepath().size(), 2u);
  // The symbol table can rename and hide it, as callers do.
  SymbolTable table(module);
  EXPECT_EQ(table.lookup("nla"), path.getOperation());
  SymbolTable::setSymbolVisibility(path, SymbolTable::Visibility::Private);
  EXPECT_EQ(path.getSymVisibility(), std::optional<StringRef>("private"));
  EXPECT_TRUE(succeeded(verify(module)));
  module->erase();
}

TEST_F(HWOpsTest, BitWidths) {
  auto i = [&](unsigned width) { return IntegerType::get(&context, width); };
  auto field = [&](StringRef name, Type type) {
    return StructType::FieldInfo{str(name), type};
  };
  auto inner = StructType::get(&context, {field("x", i(3)), field("y", i(4))});
  auto outer = StructType::get(&context, {field("a", i(1)), field("b", inner)});
  // A width of -1 means the type has none, which differs from a width of 0. The outer struct gives
  // 1 + (3 + 4) = 8, and a single f32 field leaves its whole struct without a width.
  struct Case {
    Type type;
    int64_t width;
  };
  Case cases[] = {
      {i(1), 1},
      {i(0), 0},
      {IntegerType::get(&context, 9, IntegerType::Signed), 9},
      {inner, 7},
      {outer, 8},
      {StructType::get(&context, {}), 0},
      {Float32Type::get(&context), -1},
      {StructType::get(&context, {field("f", Float32Type::get(&context))}),
       -1},
  };
  for (const Case &c : cases)
    EXPECT_EQ(orbek::hw::getBitWidth(c.type), c.width);

  EXPECT_EQ(outer.getElements().size(), 2u);
  EXPECT_EQ(outer.getElements()[1].type, inner);
  EXPECT_EQ(outer.getFieldIndex("b"), std::optional<unsigned>(1));
  EXPECT_EQ(outer.getFieldIndex("z"), std::nullopt);
}

} // namespace
