//===- MemoryCanonicalizationTest.cpp - The patterns of firrtl.mem --------===//

#include "mlir/IR/PatternMatch.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLDialect.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLOps.h"
#include "gtest/gtest.h"

using namespace mlir;
using namespace orbek::firrtl;

namespace {

// The hook adds its six patterns in the order the driver tries them among
// patterns of equal benefit: all rooted at the memory, benefit 1.
TEST(MemoryCanonicalizationTest, HookAddsSixPatternsInOrder) {
  MLIRContext context;
  context.loadDialect<FIRRTLDialect>();
  RewritePatternSet patterns(&context);
  MemOp::getCanonicalizationPatterns(patterns, &context);

  const auto &native = patterns.getNativePatterns();
  ASSERT_EQ(native.size(), 6u);
  const char *names[] = {"FoldZeroWidthMemory", "FoldReadOrWriteOnlyMemory",
                         "FoldReadWritePorts",  "FoldUnusedPorts",
                         "FoldUnusedBits",      "FoldRegMems"};
  for (size_t i = 0; i != native.size(); ++i) {
    const RewritePattern &pattern = *native[i];
    EXPECT_EQ(pattern.getDebugName(), names[i]);
    ASSERT_TRUE(pattern.getRootKind().has_value());
    EXPECT_EQ(pattern.getRootKind()->getStringRef(), "firrtl.mem");
    EXPECT_EQ(pattern.getBenefit(), PatternBenefit(1));
    EXPECT_TRUE(pattern.getGeneratedOps().empty());
  }
}

} // namespace
