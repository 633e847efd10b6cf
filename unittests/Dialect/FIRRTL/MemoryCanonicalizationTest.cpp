//===- MemoryCanonicalizationTest.cpp - The patterns of firrtl.mem --------===//

#include "PatternRecords.h"
#include "mlir/IR/PatternMatch.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLDialect.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLOps.h"
#include "gtest/gtest.h"

using namespace mlir;
using namespace orbek::firrtl;
using orbek::firrtl::test::describeHook;
using orbek::firrtl::test::PatternRecord;

namespace {

// The hook adds its six patterns in the order the driver tries them among
// patterns of equal benefit: all rooted at the memory, benefit 1.
TEST(MemoryCanonicalizationTest, HookAddsSixPatternsInOrder) {
  MLIRContext context;
  context.loadDialect<FIRRTLDialect>();
  std::vector<PatternRecord> expected;
  for (const char *name : {"FoldZeroWidthMemory", "FoldReadOrWriteOnlyMemory",
                           "FoldReadWritePorts", "FoldUnusedPorts",
                           "FoldUnusedBits", "FoldRegMems"})
    expected.push_back({"firrtl.mem", 1, name});
  EXPECT_EQ(describeHook<MemOp>(context), expected);
}

} // namespace
