//===- GeneratedRulesTest.cpp - The full set of declarative rules ---------===//

#include "orbek/Dialect/FIRRTL/IR/FIRRTLCanonicalization.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLDialect.h"
#include "mlir/IR/MLIRContext.h"
#include "mlir/IR/PatternMatch.h"
#include "gtest/gtest.h"
#include <string>
#include <vector>

using namespace mlir;

namespace {

// `populateWithGenerated` adds every declarative rule of every op family,
// once each, in byte order of the rule names.
TEST(GeneratedRulesTest, FullSetInNameOrder) {
  MLIRContext context;
  context.loadDialect<orbek::firrtl::FIRRTLDialect>();
  RewritePatternSet set(&context);
  orbek::firrtl::patterns::populateWithGenerated(set);

  std::vector<std::string> names;
  for (const std::unique_ptr<RewritePattern> &pattern : set.getNativePatterns())
    names.push_back(pattern->getDebugName().str());
  ASSERT_EQ(names.size(), 90u);
  EXPECT_EQ(names.front(), "orbek::firrtl::patterns::AddOfPad");
  EXPECT_EQ(names.back(), "orbek::firrtl::patterns::moveConstXor");
  for (size_t i = 1; i < names.size(); ++i)
    EXPECT_LT(names[i - 1], names[i]) << "at " << i;
}

} // namespace
