//===- FIRRTLUtilsTest.cpp - Locators, type lowering, prefixes, macros ----===//

#include "orbek/Dialect/FIRRTL/IR/FIRRTLDialect.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLOps.h"
#include "orbek/Dialect/FIRRTL/Utils/FIRRTLUtils.h"
#include "orbek/Dialect/FIRRTL/Utils/InstanceChoiceMacroTable.h"
#include "orbek/HW/HWDialect.h"
#include "orbek/SV/SVDialect.h"
#include "orbek/Seq/SeqDialect.h"
#include "mlir/AsmParser/AsmParser.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/Parser/Parser.h"
#include "gtest/gtest.h"
#include <string>

using namespace mlir;
using namespace orbek;
using namespace orbek::firrtl;

namespace {

// Fixture whose context holds the dialects on both sides of the conversions: FIRRTL types are
// parsed as input, HW and Seq types appear in the lowered results, and SV supplies the macro
// declarations in the parsed circuit.
class FIRRTLUtilsTest : public ::testing::Test {
protected:
  FIRRTLUtilsTest() {
    context.loadDialect<FIRRTLDialect, hw::HWDialect, seq::SeqDialect,
                        sv::SVDialect>();
  }
  template <typename T>
  std::string print(T value) {
    // Results are compared in printed form, which lets the tables below hold expected locations
    // and types as plain strings.
    std::string text;
    llvm::raw_string_ostream os(text);
    os << value;
    return text;
  }
  Type type(StringRef text) {
    Type t = parseType(text, &context);
    // ASSERT_TRUE cannot be used in a function that returns a value, so a failed parse is reported
    // here and the null type still reaches the caller.
    EXPECT_TRUE(t) << text.str();
    return t;
  }
  MLIRContext context;
};

TEST_F(FIRRTLUtilsTest, Locators) {
  // Accepted rows show that a file name may contain spaces, a missing column becomes 0, and a
  // column list keeps its first entry, so {4,7} gives 4. Several positions become one fused
  // location. Line numbers must fit 32 unsigned bits: 4294967295 is accepted and 4294967296 is
  // not.
  struct Case {
    const char *text;
    bool isLocator;
    const char *loc; // printed location, when there is one
  } cases[] = {
      {"@[a.fir 10:5]", true, "loc(\"a.fir\":10:5)"},
      {"@[a.fir 10:5 b.fir 20:1]", true,
       "loc(fused[\"a.fir\":10:5, \"b.fir\":20:1])"},
      {"@[my file.fir 3:4]", true, "loc(\"my file.fir\":3:4)"},
      {"@[f 3]", true, "loc(\"f\":3:0)"},
      {"@[f 3:{4,7}]", true, "loc(\"f\":3:4)"},
      {"@[f 4294967295:1]", true, "loc(\"f\":4294967295:1)"},
      {"@[]", false, nullptr},
      {"@[x]", false, nullptr},
      {"@[ 1:2]", false, nullptr},
      {"@[f 1:{2}]", false, nullptr},
      {"@[f 4294967296:1]", false, nullptr},
      {"@[f -1:1]", false, nullptr},
      {"@[f 1:2", false, nullptr},
      {"[f 1:2]", false, nullptr},
      {"@", false, nullptr},
  };
  for (const Case &c : cases) {
    // Both caches start fresh for each row, so no result can come from an earlier locator.
    StringAttr filename = StringAttr::get(&context, "");
    FileLineColLoc cached;
    auto [isLocator, loc] =
        maybeStringToLocation(c.text, false, filename, cached, &context);
    EXPECT_EQ(isLocator, c.isLocator) << c.text;
    if (c.loc) {
      ASSERT_TRUE(loc) << c.text;
      EXPECT_EQ(print(*loc), c.loc) << c.text;
    } else {
      EXPECT_FALSE(loc) << c.text;
    }
  }
}

TEST_F(FIRRTLUtilsTest, LocatorCaches) {
  StringAttr filename = StringAttr::get(&context, "");
  FileLineColLoc cached;
  // Skipping the parse leaves the caches alone.
  auto skipped = maybeStringToLocation("@[f 3:4]", true, filename, cached,
                                       &context);
  // The flag and the location are separate answers: a skipped parse still recognises the text as a
  // locator but returns no location.
  EXPECT_TRUE(skipped.first);
  EXPECT_FALSE(skipped.second);
  EXPECT_EQ(filename.getValue(), "");
  EXPECT_FALSE(cached);

  auto first = maybeStringToLocation("@[f 3:4]", false, filename, cached,
                                     &context);
  // The caller's variables are updated through the call, ready to be passed to the next one.
  EXPECT_EQ(filename.getValue(), "f");
  EXPECT_EQ(cached, *first.second);
  auto again = maybeStringToLocation("@[f 3:4]", false, filename, cached,
                                     &context);
  // Locations are uniqued, so this shows that a cached answer is the right one, not that the cache
  // was used.
  EXPECT_EQ(*again.second, *first.second);
  maybeStringToLocation("@[g 1:1]", false, filename, cached, &context);
  EXPECT_EQ(filename.getValue(), "g");
}

TEST_F(FIRRTLUtilsTest, LowerType) {
  // A type without a known width makes the bundle around it fail too, and flips vanish in the
  // struct. An enum whose variants all have width 0 lowers to its tag alone: three variants need
  // two bits, hence i2. With a data variant it becomes a struct of tag and union. The limits are
  // tested at their edges: 16777216 is one more than the widest MLIR integer, and
  // 9223372036854775807 is the largest signed 64-bit array length.
  struct Case {
    const char *type;
    const char *lowered; // null: cannot be lowered
  } cases[] = {
      {"!firrtl.uint<8>", "i8"},
      {"!firrtl.sint<3>", "i3"},
      {"!firrtl.const.uint<0>", "i0"},
      {"!firrtl.reset", "i1"},
      {"!firrtl.asyncreset", "i1"},
      {"!firrtl.analog<5>", "i5"},
      {"!firrtl.clock", "!seq.clock"},
      {"!firrtl.uint", nullptr},
      {"!firrtl.bundle<a: uint<1>, b flip: uint<2>>", "!hw.struct<a: i1, b: i2>"},
      {"!firrtl.bundle<a: uint<1>, b: uint>", nullptr},
      {"!firrtl.vector<uint<8>, 4>", "!hw.array<4xi8>"},
      {"!firrtl.vector<bundle<c: clock>, 2>", "!hw.array<2x!hw.struct<c: !seq.clock>>"},
      {"!firrtl.enum<A: uint<0>, B: uint<0>, C: uint<0>>", "i2"},
      {"!firrtl.enum<A: uint<0>, B: uint<8>>",
       "!hw.struct<tag: i1, body: !hw.union<A: i0, B: i8>>"},
      {"!firrtl.alias<Word, uint<32>>", "i32"},
      {"!firrtl.vector<alias<Word, uint<32>>, 2>", "!hw.array<2xi32>"},
      // Not hardware types of the dialect: unchanged.
      {"!firrtl.string", "!firrtl.string"},
      {"!firrtl.probe<uint<1>>", "!firrtl.probe<uint<1>>"},
      {"i7", "i7"},
      // Too wide for an integer type.
      {"!firrtl.uint<16777216>", nullptr},
      // Too long for an array type.
      {"!firrtl.vector<uint<1>, 9223372036854775807>",
       "!hw.array<9223372036854775807xi1>"},
      {"!firrtl.vector<uint<1>, 9223372036854775808>", nullptr},
  };
  // A null type is accepted and gives null back.
  EXPECT_FALSE(lowerType(Type()));
  for (const Case &c : cases) {
    Type lowered = lowerType(type(c.type));
    if (!c.lowered) {
      EXPECT_FALSE(lowered) << c.type;
      continue;
    }
    ASSERT_TRUE(lowered) << c.type;
    EXPECT_EQ(print(lowered), c.lowered) << c.type;
  }
}

TEST_F(FIRRTLUtilsTest, LowerTypeAliases) {
  SmallVector<std::string> seen;
  // Stands in for a caller that declares aliases. It records each call before looking at the inner
  // type, so calls for types that failed to lower are visible in seen as well.
  auto declare = [&](Type inner, BaseTypeAliasType alias,
                     Location loc) -> hw::TypeAliasType {
    seen.push_back(alias.getName().str() + ":" + print(loc));
    if (!inner)
      return {};
    return hw::TypeAliasType::get(
        SymbolRefAttr::get(&context, "Types",
                           {FlatSymbolRefAttr::get(alias.getName())}),
        inner);
  };
  Type lowered = lowerType(
      type("!firrtl.bundle<x: alias<Outer, vector<alias<Inner, uint<2>>, 3>>>"),
      std::nullopt, declare);
  ASSERT_TRUE(lowered);
  EXPECT_EQ(print(lowered),
            "!hw.struct<x: !hw.typealias<@Types::@Outer, "
            "!hw.array<3x!hw.typealias<@Types::@Inner, i2>>>>");
  // Inner comes first because the callback for Outer receives the already lowered array, which
  // contains the alias made for Inner. With no location given, the callback gets the unknown one.
  EXPECT_EQ(seen, (SmallVector<std::string>{"Inner:loc(unknown)",
                                            "Outer:loc(unknown)"}));
  // The callback sees a null inner type and decides.
  seen.clear();
  // uint has no width, so the inner type is null, yet the callback still runs with the location
  // passed in. Its null result becomes the result of the whole lowering.
  EXPECT_FALSE(lowerType(type("!firrtl.alias<W, uint>"),
                         NameLoc::get(StringAttr::get(&context, "here")),
                         declare));
  EXPECT_EQ(seen, (SmallVector<std::string>{"W:loc(\"here\")"}));
}

TEST_F(FIRRTLUtilsTest, CommonPrefix) {
  // The result ends at a separator, not at the last equal character: "/a/b/c.txt" and "/a/bd/e"
  // share "/a/b" but give "/a/". Equal paths lose their last component for the same reason, and
  // names with no separator give an empty prefix.
  struct Case {
    const char *prefix, *other, *result;
  } cases[] = {
      {"/a/b/c.txt", "/a/bd/e", "/a/"},
      {"/a/b/", "/a/b/c", "/a/b/"},
      {"/a/b/c", "/a/b/c", "/a/b/"},
      {"abc", "xyz", ""},
      {"abc", "abd", ""},
      {"", "/a", ""},
  };
  for (const Case &c : cases) {
    SmallString<64> prefix(c.prefix);
    // The first argument is shortened in place, so each row works on its own copy.
    makeCommonPrefix(prefix, c.other);
    EXPECT_EQ(prefix.str(), c.result) << c.prefix << " " << c.other;
  }
}

TEST_F(FIRRTLUtilsTest, InstanceChoiceMacros) {
  // Both options have a case named X with different macros, and Z has no macro, so lookups must
  // use the option and case together and cope with a missing macro.
  constexpr StringLiteral ir = R"mlir(
firrtl.circuit "Top" {
  sv.macro.decl @M_X
  sv.macro.decl @M_Y
  sv.macro.decl @N_X
  firrtl.module @Top() {}
  firrtl.option @O {
    firrtl.option_case @X {case_macro = @M_X}
    firrtl.option_case @Z
    firrtl.option_case @Y {case_macro = @M_Y}
  }
  firrtl.option @N {
    firrtl.option_case @X {case_macro = @N_X}
  }
}
)mlir";
  OwningOpRef<ModuleOp> module = parseSourceString<ModuleOp>(ir, &context);
  ASSERT_TRUE(module);
  auto circuit = *module->getBody()->getOps<CircuitOp>().begin();
  auto s = [&](StringRef text) { return StringAttr::get(&context, text); };
  // Writes the entries in table order, with "-" for a null macro, so one string checks contents
  // and order. The expected X, Z, Y is declaration order, not alphabetical.
  auto describe = [&](const InstanceChoiceMacroTable &table) {
    std::string out;
    for (auto &[key, macro] : table.getEntries())
      out += key.first.str() + "." + key.second.str() + "=" +
             (macro ? macro.getValue().str() : "-") + " ";
    return out;
  };
  // The table can be built from the enclosing module or from the circuit itself, with the same
  // entries.
  InstanceChoiceMacroTable fromModule(module->getOperation());
  InstanceChoiceMacroTable fromCircuit(circuit);
  EXPECT_EQ(describe(fromCircuit), "O.X=M_X O.Z=- O.Y=M_Y N.X=N_X ");
  EXPECT_EQ(describe(fromModule), describe(fromCircuit));
  EXPECT_EQ(fromCircuit.getMacro(s("O"), s("X")).getValue(), "M_X");
  EXPECT_EQ(fromCircuit.getMacro(s("N"), s("X")).getValue(), "N_X");
  // Null has two meanings for a caller: here the case exists without a macro, while on the next
  // line the case W is not declared at all.
  EXPECT_FALSE(fromCircuit.getMacro(s("O"), s("Z")));
  EXPECT_FALSE(fromCircuit.getMacro(s("O"), s("W")));
  // The key is ordered, option first and case second, so swapping them finds nothing.
  EXPECT_FALSE(fromCircuit.getMacro(s("X"), s("O")));

  // A module without a circuit gives an empty table.
  OwningOpRef<ModuleOp> empty = ModuleOp::create(UnknownLoc::get(&context));
  EXPECT_TRUE(InstanceChoiceMacroTable(empty->getOperation()).getEntries().empty());
}

} // namespace
