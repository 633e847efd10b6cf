//===- LogicPatternsTest.cpp - Bitwise, reduction and connect hooks -------===//
//
// The pattern hooks of the bitwise ops, the reductions and the connect-like
// statements add their patterns in a fixed order, with fixed benefits and
// debug names.
//
//===----------------------------------------------------------------------===//

#include "PatternRecords.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLDialect.h"

#include "mlir/IR/OperationSupport.h"
#include "mlir/IR/PatternMatch.h"

#include "gtest/gtest.h"

#include <string>
#include <utility>
#include <vector>

using namespace mlir;
using namespace orbek::firrtl;
using orbek::firrtl::test::describeHook;
using orbek::firrtl::test::PatternRecord;

namespace {
// Compares the patterns that the hooks of seven ops register with a table of debug names and
// benefits, position by position, and checks that three further statements register one pattern
// each. Both tests load the dialect into a context of their own, look up the registered op name
// and let `describeHook` turn the hook's patterns into records. A pattern that is added, removed,
// renamed or moved needs the same change in the table.
struct HookCase {
  // Serves for the lookup and also as the root that each pattern of the row must report.
  const char *op;
  // Debug name and benefit, in the order in which the hook adds the patterns.
  std::vector<std::pair<std::string, unsigned>> patterns;
};

// Adds the namespace that most of the debug names carry. `AndRCat`, `OrRCat` and `XorRCat` are
// written without it in the table.
std::string rule(const char *name) {
  return std::string("orbek::firrtl::patterns::") + name;
}

TEST(LogicPatternsTest, HooksAddTheirPatternsInOrder) {
  MLIRContext context;
  context.loadDialect<FIRRTLDialect>();
  const HookCase cases[] = {
      {"firrtl.and",
       {{rule("extendAnd"), 1},
        {rule("moveConstAnd"), 1},
        {rule("AndOfZero"), 2},
        {rule("AndOfAllOne"), 2},
        {rule("AndOfSelf"), 1},
        {rule("AndOfPad"), 2},
        {rule("AndOfAsSIntL"), 2},
        {rule("AndOfAsSIntR"), 2}}},
      {"firrtl.or",
       {{rule("extendOr"), 1},
        {rule("moveConstOr"), 1},
        {rule("OrOfZero"), 2},
        {rule("OrOfAllOne"), 2},
        {rule("OrOfSelf"), 1},
        {rule("OrOfPad"), 2},
        {rule("OrOrr"), 2}}},
      {"firrtl.xor",
       {{rule("extendXor"), 1},
        {rule("moveConstXor"), 1},
        {rule("XorOfZero"), 2},
        {rule("XorOfSelf"), 1},
        {rule("XorOfPad"), 2}}},
      {"firrtl.andr",
       {{rule("AndRasSInt"), 2},
        {rule("AndRasUInt"), 2},
        {rule("AndRPadU"), 2},
        {rule("AndRPadS"), 2},
        {rule("AndRCatAndR_left"), 3},
        {rule("AndRCatAndR_right"), 3},
        {"AndRCat", 0}}},
      {"firrtl.orr",
       {{rule("OrRasSInt"), 2},
        {rule("OrRasUInt"), 2},
        {rule("OrRPadU"), 2},
        {rule("OrRCatOrR_left"), 3},
        {rule("OrRCatOrR_right"), 3},
        {"OrRCat", 0}}},
      {"firrtl.xorr",
       {{rule("XorRasSInt"), 2},
        {rule("XorRasUInt"), 2},
        {rule("XorRPadU"), 2},
        {rule("XorRCatXorR_left"), 3},
        {rule("XorRCatXorR_right"), 3},
        {"XorRCat", 0}}},
      {"firrtl.connect",
       {{rule("ConnectExtension"), 1}, {rule("ConnectSameType"), 1}}},
  };
  for (const HookCase &hook : cases) {
    SCOPED_TRACE(hook.op);
    // The lookup finds an op only after its dialect has been loaded into this context; otherwise
    // the result is empty.
    auto name = RegisteredOperationName::lookup(hook.op, &context);
    ASSERT_TRUE(name);
    std::vector<PatternRecord> patterns = describeHook(context, *name);
    // Has to be an assertion, because the loop below uses one index for both vectors.
    ASSERT_EQ(patterns.size(), hook.patterns.size());
    for (size_t i = 0; i < patterns.size(); ++i) {
      EXPECT_EQ(patterns[i].debugName, hook.patterns[i].first);
      EXPECT_EQ(patterns[i].benefit, hook.patterns[i].second);
      EXPECT_EQ(patterns[i].root, hook.op);
    }
  }
}

// The statements whose rewrite is one function add that function alone.
TEST(LogicPatternsTest, StatementsAddOneFunction) {
  MLIRContext context;
  context.loadDialect<FIRRTLDialect>();
  for (const char *op :
       {"firrtl.matchingconnect", "firrtl.attach", "firrtl.when"}) {
    SCOPED_TRACE(op);
    auto name = RegisteredOperationName::lookup(op, &context);
    ASSERT_TRUE(name);
    std::vector<PatternRecord> patterns = describeHook(context, *name);
    // Stops the test unless there is exactly one record, which makes `patterns[0]` valid. The
    // debug name is left unchecked here.
    ASSERT_EQ(patterns.size(), 1u);
    EXPECT_EQ(patterns[0].benefit, 1u);
  }
}
} // namespace
