//===- StatementProbeHooksTest.cpp - Patterns of statement and probe hooks ===//
//
// The canonicalization hooks of the verification statements, the probe ops
// and the layer block add their patterns in a fixed order, each rooted at
// the hook's own op with its benefit; the declarative ones carry their
// class name as debug name.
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

namespace {

using Added = orbek::firrtl::test::PatternRecord;
using orbek::firrtl::test::describeHook;
using orbek::firrtl::test::describePatterns;

class StatementProbeHooksTest : public ::testing::Test {
protected:
  StatementProbeHooksTest() { context.loadDialect<FIRRTLDialect>(); }

  template <typename Op> std::vector<Added> hook() {
    std::vector<Added> added = describeHook<Op>(context);
    for (const Added &record : added)
      EXPECT_TRUE(record.generatedOps.empty());
    return added;
  }

  MLIRContext context;
};

TEST_F(StatementProbeHooksTest, VerificationStatements) {
  const std::string rules = "orbek::firrtl::patterns::";
  using V = std::vector<Added>;
  EXPECT_EQ(hook<AssertOp>(),
            (V{{"firrtl.assert", 1, ""},
               {"firrtl.assert", 1, rules + "AssertXWhenX"}}));
  EXPECT_EQ(hook<AssumeOp>(),
            (V{{"firrtl.assume", 1, ""},
               {"firrtl.assume", 1, rules + "AssumeXWhenX"}}));
  EXPECT_EQ(hook<UnclockedAssumeIntrinsicOp>(),
            (V{{"firrtl.int.unclocked_assume", 1, ""},
               {"firrtl.int.unclocked_assume", 1,
                rules + "UnclockedAssumeIntrinsicXWhenX"}}));
  EXPECT_EQ(hook<CoverOp>(), (V{{"firrtl.cover", 1, ""}}));
}

TEST_F(StatementProbeHooksTest, ProbesAndLayerBlocks) {
  using V = std::vector<Added>;
  EXPECT_EQ(hook<RefResolveOp>(),
            (V{{"firrtl.ref.resolve", 2,
                "orbek::firrtl::patterns::RefResolveOfRefSend"},
               {"firrtl.ref.resolve", 1, "FnPattern"}}));
  EXPECT_EQ(hook<RefForceOp>(), (V{{"firrtl.ref.force", 1, ""}}));
  EXPECT_EQ(hook<RefForceInitialOp>(),
            (V{{"firrtl.ref.force_initial", 1, ""}}));
  EXPECT_EQ(hook<RefReleaseOp>(), (V{{"firrtl.ref.release", 1, ""}}));
  EXPECT_EQ(hook<RefReleaseInitialOp>(),
            (V{{"firrtl.ref.release_initial", 1, ""}}));
  EXPECT_EQ(hook<LayerBlockOp>(), (V{{"firrtl.layerblock", 1, ""}}));
}

// The declarative rules join the generated set with the records the hooks
// give them.
TEST_F(StatementProbeHooksTest, GeneratedSetHoldsTheRules) {
  RewritePatternSet set(&context);
  orbek::firrtl::patterns::populateWithGenerated(set);
  std::vector<Added> all = describePatterns(set);
  const std::string rules = "orbek::firrtl::patterns::";
  for (Added expected :
       {Added{"firrtl.assert", 1, rules + "AssertXWhenX"},
        Added{"firrtl.assume", 1, rules + "AssumeXWhenX"},
        Added{"firrtl.int.unclocked_assume", 1,
              rules + "UnclockedAssumeIntrinsicXWhenX"},
        Added{"firrtl.ref.resolve", 2, rules + "RefResolveOfRefSend"}})
    EXPECT_EQ(std::count(all.begin(), all.end(), expected), 1) << expected;
}

} // namespace
