//===- NLATableTest.cpp - The hierarchical-path table ---------------------===//

#include "orbek/Dialect/FIRRTL/IR/FIRRTLDialect.h"
#include "orbek/Dialect/FIRRTL/Utils/NLATable.h"
#include "orbek/HW/HWDialect.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/Parser/Parser.h"
#include "gtest/gtest.h"
#include <string>

using namespace mlir;
using namespace orbek;
using namespace orbek::firrtl;

namespace {

// P goes through A (an inner reference) into B; Q names B only; R names C
// twice. D is named by no path.
constexpr StringLiteral circuitIR = R"mlir(
firrtl.circuit "A" {
  hw.hierpath private @P [@A::@b, @B]
  firrtl.module @A() {
    firrtl.instance b sym @b @B()
  }
  firrtl.module private @B() {}
  hw.hierpath private @Q [@B]
  firrtl.module private @C() {}
  hw.hierpath private @R [@C::@x, @C::@y]
  firrtl.module private @D() {}
}
)mlir";

class NLATableTest : public ::testing::Test {
protected:
  NLATableTest() {
    context.loadDialect<FIRRTLDialect, hw::HWDialect>();
    module = parseSourceString<ModuleOp>(circuitIR, &context);
    circuit = *module->getBody()->getOps<CircuitOp>().begin();
  }
  StringAttr str(StringRef s) { return StringAttr::get(&context, s); }
  /// The symbol names of the paths through `mod`, space-separated.
  std::string paths(NLATable &table, StringRef mod) {
    std::string out;
    for (hw::HierPathOp nla : table.lookup(str(mod)))
      out += (out.empty() ? "" : " ") + nla.getSymName().str();
    return out;
  }
  std::string namepath(StringRef nla) {
    std::string out;
    llvm::raw_string_ostream os(out);
    os << SymbolTable::lookupSymbolIn(circuit, nla)
              ->getAttrOfType<ArrayAttr>("namepath");
    return out;
  }
  Operation *symbol(StringRef name) {
    return SymbolTable::lookupSymbolIn(circuit, name);
  }

  MLIRContext context;
  OwningOpRef<ModuleOp> module;
  CircuitOp circuit;
};

TEST_F(NLATableTest, Lookups) {
  // Built from the builtin module or from the circuit, the table is the same.
  for (Operation *root : {module->getOperation(), circuit.getOperation()}) {
    NLATable table(root);
    EXPECT_EQ(paths(table, "A"), "P");
    EXPECT_EQ(paths(table, "B"), "P Q");
    EXPECT_EQ(paths(table, "C"), "R R");
    EXPECT_EQ(paths(table, "D"), "");
    EXPECT_EQ(table.lookup(symbol("B")).size(), 2u);
    // An op without a symbol name names no paths.
    EXPECT_TRUE(table.lookup(circuit.getOperation()).empty());
    EXPECT_EQ(table.getNLA(str("P")).getOperation(), symbol("P"));
    EXPECT_EQ(table.getModule(str("A")).getOperation(), symbol("A"));
    EXPECT_FALSE(table.getNLA(str("A")));
    EXPECT_FALSE(table.getModule(str("P")));
    EXPECT_FALSE(table.getModule(str("nothing")));
  }
  // Without a circuit the table is empty.
  OwningOpRef<ModuleOp> empty = ModuleOp::create(UnknownLoc::get(&context));
  NLATable none(empty->getOperation());
  EXPECT_FALSE(none.getModule(str("A")));
  NLATable null(nullptr);
  EXPECT_TRUE(null.lookup(str("A")).empty());
}

TEST_F(NLATableTest, Erase) {
  NLATable table(circuit);
  // A null path is no path.
  table.erase(hw::HierPathOp());
  table.updateModuleInNLA(hw::HierPathOp(), str("B"), str("D"));
  EXPECT_EQ(paths(table, "B"), "P Q");
  // Without a symbol table only the index changes.
  table.erase(table.getNLA(str("R")));
  EXPECT_EQ(paths(table, "C"), "");
  EXPECT_FALSE(table.getNLA(str("R")));
  EXPECT_TRUE(symbol("R"));

  SymbolTable symbolTable(circuit);
  table.erase(table.getNLA(str("P")), &symbolTable);
  EXPECT_EQ(paths(table, "A"), "");
  EXPECT_EQ(paths(table, "B"), "Q");
  EXPECT_FALSE(symbol("P"));

  // A's emptied list still counts as an entry: the rename goes through.
  table.renameModule(str("A"), str("Z"));
  EXPECT_EQ(table.getModule(str("Z")).getOperation(), symbol("A"));
  EXPECT_FALSE(table.getModule(str("A")));
}

TEST_F(NLATableTest, UpdateModuleInNLA) {
  NLATable table(circuit);
  hw::HierPathOp q = table.getNLA(str("Q"));
  table.updateModuleInNLA(q, str("B"), str("D"));
  EXPECT_EQ(namepath("Q"), "[@D]");
  EXPECT_EQ(paths(table, "B"), "P");
  EXPECT_EQ(paths(table, "D"), "Q");

  // A path not listed under the old module is rewritten but not moved.
  table.updateModuleInNLA(str("P"), str("C"), str("D"));
  EXPECT_EQ(paths(table, "D"), "Q");
  // By name; moving the last path away drops the module's entry.
  table.updateModuleInNLA(str("P"), str("A"), str("D"));
  EXPECT_EQ(namepath("P"), "[#hw.innerNameRef<@D::@b>, @B]");
  EXPECT_EQ(paths(table, "A"), "");
  EXPECT_EQ(paths(table, "D"), "Q P");
  // A name that is not a path does nothing.
  table.updateModuleInNLA(str("A"), str("B"), str("D"));
  EXPECT_EQ(paths(table, "B"), "P");
}

TEST_F(NLATableTest, RenameModule) {
  NLATable table(circuit);
  table.renameModule(str("B"), str("B"));
  EXPECT_EQ(paths(table, "B"), "P Q");

  // A module no path names keeps its entry under the old name.
  table.renameModule(str("D"), str("E"));
  EXPECT_TRUE(table.getModule(str("D")));
  EXPECT_FALSE(table.getModule(str("E")));

  table.renameModule(str("B"), str("X"));
  EXPECT_EQ(paths(table, "B"), "");
  EXPECT_EQ(paths(table, "X"), "P Q");
  EXPECT_EQ(namepath("P"), "[#hw.innerNameRef<@A::@b>, @X]");
  EXPECT_EQ(namepath("Q"), "[@X]");
  EXPECT_EQ(table.getModule(str("X")).getOperation(), symbol("B"));
  EXPECT_FALSE(table.getModule(str("B")));
}

TEST_F(NLATableTest, RenameModuleAndInnerRef) {
  NLATable table(circuit);
  DenseMap<StringAttr, StringAttr> renames;
  renames[str("x")] = str("x2");
  table.renameModuleAndInnerRef(str("C"), str("C"), renames);
  EXPECT_EQ(paths(table, "C"), "R R");
  EXPECT_EQ(namepath("R"), "[#hw.innerNameRef<@C::@x>, #hw.innerNameRef<@C::@y>]");

  // B keeps its own paths first; C's entry goes, its symbol entry stays.
  table.renameModuleAndInnerRef(str("B"), str("C"), renames);
  EXPECT_EQ(paths(table, "B"), "P Q R R");
  EXPECT_EQ(paths(table, "C"), "");
  EXPECT_EQ(namepath("R"),
            "[#hw.innerNameRef<@B::@x2>, #hw.innerNameRef<@B::@y>]");
  EXPECT_EQ(table.getModule(str("C")).getOperation(), symbol("C"));
}

} // namespace
