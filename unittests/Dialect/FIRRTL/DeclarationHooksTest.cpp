//===- DeclarationHooksTest.cpp - Patterns of declaration hooks -----------===//
//
// The canonicalization hooks of nodes, wires, registers and the constant
// aggregate accesses add their patterns in a fixed order, each rooted at
// the hook's own op with its benefit; only the declarative register rule
// declares an op it creates.
//
//===----------------------------------------------------------------------===//

#include "PatternRecords.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLCanonicalization.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLOps.h"

#include "mlir/IR/PatternMatch.h"
#include "gtest/gtest.h"

#include <algorithm>

using namespace mlir;
using namespace orbek::firrtl;
using orbek::firrtl::test::describeHook;
using orbek::firrtl::test::describePatterns;
using orbek::firrtl::test::PatternRecord;

namespace {

/// Root, benefit, debug name and created op names of each pattern, as text.
std::vector<std::string> describe(const std::vector<PatternRecord> &records) {
  std::vector<std::string> result;
  for (const PatternRecord &record : records)
    result.push_back(record.str());
  return result;
}

class DeclarationHooksTest : public ::testing::Test {
protected:
  DeclarationHooksTest() { context.loadDialect<FIRRTLDialect>(); }

  template <typename Op> std::vector<std::string> hook() {
    return describe(describeHook<Op>(context));
  }

  MLIRContext context;
};

TEST_F(DeclarationHooksTest, Hooks) {
  using V = std::vector<std::string>;
  // The hand-written classes are file-local; their debug names are what
  // MLIR makes of the class, so only their presence is compared here.
  auto local = [](std::vector<std::string> described) {
    for (std::string &text : described) {
      size_t open = text.find('\'');
      size_t close = text.rfind('\'');
      std::string name = text.substr(open + 1, close - open - 1);
      size_t colons = name.rfind("::");
      if (colons != std::string::npos && name.find("patterns::") == std::string::npos)
        name = name.substr(colons + 2);
      text = text.substr(0, open + 1) + name + text.substr(close);
    }
    return described;
  };
  EXPECT_EQ(local(hook<NodeOp>()),
            (V{"firrtl.node 1 'FoldNodeName'", "firrtl.node 1 ''"}));
  EXPECT_EQ(local(hook<WireOp>()),
            (V{"firrtl.wire 0 'WireAggOneShot'", "firrtl.wire 1 ''"}));
  EXPECT_EQ(local(hook<SubindexOp>()),
            (V{"firrtl.subindex 0 'SubindexAggOneShot'"}));
  EXPECT_EQ(local(hook<SubfieldOp>()),
            (V{"firrtl.subfield 0 'SubfieldAggOneShot'"}));
  EXPECT_EQ(local(hook<RegResetOp>()),
            (V{"firrtl.regreset 1 "
               "'orbek::firrtl::patterns::RegResetWithZeroReset' firrtl.reg",
               "firrtl.regreset 1 'FoldResetMux'", "firrtl.regreset 1 ''",
               "firrtl.regreset 1 ''"}));
  EXPECT_EQ(local(hook<RegOp>()), (V{"firrtl.reg 1 ''"}));
}

// The register rule is also one of the generated set, with the same record.
TEST_F(DeclarationHooksTest, GeneratedSetHoldsTheRule) {
  RewritePatternSet set(&context);
  orbek::firrtl::patterns::populateWithGenerated(set);
  std::vector<std::string> all = describe(describePatterns(set));
  EXPECT_EQ(std::count(all.begin(), all.end(),
                       "firrtl.regreset 1 "
                       "'orbek::firrtl::patterns::RegResetWithZeroReset' "
                       "firrtl.reg"),
            1);
}

} // namespace
