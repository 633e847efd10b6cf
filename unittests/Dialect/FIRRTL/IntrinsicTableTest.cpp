//===- IntrinsicTableTest.cpp - The firrtl dialect's intrinsic names ------===//
//
// The dialect's interface registers every intrinsic of its table under both
// name forms, each form with an object of its own of the row's converter
// class, and nothing else.
//
//===----------------------------------------------------------------------===//

#include "mlir/IR/MLIRContext.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLDialect.h"
#include "orbek/Dialect/FIRRTL/Transforms/FIRRTLIntrinsicLowering.h"
#include "gtest/gtest.h"

#include <set>
#include <string>
#include <typeindex>

using namespace mlir;
using namespace orbek::firrtl;

namespace {

/// The base names of the table, in the order of its rows.
const char *const tableNames[] = {
    "hdl_assert",
    "hdl_assume",
    "hdl_ifelsefatal",
    "clock_div",
    "clock_gate",
    "clock_inv",
    "hdl_cover",
    "dpi_call",
    "has_been_reset",
    "isX",
    "ltl.and",
    "ltl.clock",
    "ltl.concat",
    "ltl.delay",
    "ltl.eventually",
    "ltl.goto_repeat",
    "ltl.implication",
    "ltl.intersect",
    "ltl.non_consecutive_repeat",
    "ltl.not",
    "ltl.or",
    "ltl.past",
    "ltl.repeat",
    "ltl.until",
    "mux2cell",
    "mux4cell",
    "plusargs.test",
    "plusargs.value",
    "fpga_probe",
    "sizeof",
    "unclocked_assume",
    "verif.assert",
    "verif.assume",
    "verif.cover",
    "verif.ensure",
    "verif.require",
    "view",
};

std::string underscored(StringRef base) {
  std::string name = ("orbek_" + base).str();
  for (char &c : name)
    if (c == '.')
      c = '_';
  return name;
}

TEST(IntrinsicTableTest, EveryRowUnderBothNames) {
  MLIRContext context;
  context.loadDialect<FIRRTLDialect>();
  IntrinsicLowerings lowering(&context);
  IntrinsicLoweringInterfaceCollection(&context).populateIntrinsicLowerings(
      lowering);

  ASSERT_EQ(std::size(tableNames), 37u);
  EXPECT_EQ(lowering.size(), 74u);
  std::set<std::type_index> classes;
  for (const char *base : tableNames) {
    SCOPED_TRACE(base);
    std::string dottedName = ("orbek." + StringRef(base)).str();
    const IntrinsicConverter *dotted = lowering.lookup(dottedName);
    const IntrinsicConverter *underscore = lowering.lookup(underscored(base));
    ASSERT_TRUE(dotted);
    ASSERT_TRUE(underscore);
    // One class per row, one object per name.
    EXPECT_NE(dotted, underscore);
    EXPECT_EQ(typeid(*dotted), typeid(*underscore));
    classes.insert(typeid(*dotted));
  }
  // No two rows share a converter class: the assert forms, the verification
  // ops and the temporal-logic operators each have an instantiation of
  // their own.
  EXPECT_EQ(classes.size(), 37u);
}

TEST(IntrinsicTableTest, OnlyTheExactForms) {
  MLIRContext context;
  context.loadDialect<FIRRTLDialect>();
  IntrinsicLowerings lowering(&context);
  populateFIRRTLIntrinsicLowerings(lowering);
  EXPECT_TRUE(lowering.lookup("orbek.plusargs.test"));
  EXPECT_TRUE(lowering.lookup("orbek_plusargs_test"));
  for (const char *name :
       {"orbek_plusargs.test", "orbek.plusargs_test", "orbek.isx", "orbek_isx",
        "orbek.ISX", "orbek.view.", "orbek_", "orbek.", "view", "plusargs.test",
        "orbek.verif_assert"})
    EXPECT_FALSE(lowering.lookup(name)) << name;
}

} // namespace
