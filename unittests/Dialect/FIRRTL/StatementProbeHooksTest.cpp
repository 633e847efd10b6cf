//===- StatementProbeHooksTest.cpp - Patterns of statement and probe hooks ===//
//
// The canonicalization hooks of the verification statements, the probe ops
// and the layer block add their patterns in a fixed order, each rooted at
// the hook's own op with its benefit; the declarative ones carry their
// class name as debug name.
//
//===----------------------------------------------------------------------===//

#include "orbek/Dialect/FIRRTL/IR/FIRRTLCanonicalization.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLOps.h"

#include "mlir/IR/PatternMatch.h"
#include "gtest/gtest.h"

#include <algorithm>

using namespace mlir;
using namespace orbek::firrtl;

namespace {

/// What a hook added: root name, benefit and debug name of each pattern.
struct Added {
  std::string root;
  unsigned benefit;
  std::string debugName;
  bool operator==(const Added &other) const {
    return root == other.root && benefit == other.benefit &&
           debugName == other.debugName;
  }
};

std::ostream &operator<<(std::ostream &os, const Added &added) {
  return os << added.root << "/" << added.benefit << "/'" << added.debugName
            << "'";
}

/// The patterns of `set`. The function pattern of the older `insert` form is
/// named after its class, which MLIR spells in full; it is listed as
/// "FnPattern".
std::vector<Added> describe(RewritePatternSet &set) {
  std::vector<Added> result;
  for (const auto &pattern : set.getNativePatterns()) {
    std::optional<OperationName> root = pattern->getRootKind();
    StringRef name = pattern->getDebugName();
    if (name.ends_with("::FnPattern"))
      name = "FnPattern";
    result.push_back({root ? root->getStringRef().str() : "",
                      pattern->getBenefit().getBenefit(), name.str()});
  }
  return result;
}

class StatementProbeHooksTest : public ::testing::Test {
protected:
  StatementProbeHooksTest() { context.loadDialect<FIRRTLDialect>(); }

  template <typename Op> std::vector<Added> hook() {
    RewritePatternSet set(&context);
    Op::getCanonicalizationPatterns(set, &context);
    for (const auto &pattern : set.getNativePatterns())
      EXPECT_TRUE(pattern->getGeneratedOps().empty());
    return describe(set);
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
  std::vector<Added> all = describe(set);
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
