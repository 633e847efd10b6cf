//===- TypeCacheTest.cpp - Derived-form caches under concurrent requests --===//

#include "mlir/AsmParser/AsmParser.h"
#include "mlir/IR/MLIRContext.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLTypes.h"
#include "gtest/gtest.h"
#include <atomic>
#include <functional>
#include <thread>

using namespace mlir;
using namespace orbek::firrtl;

namespace {

constexpr unsigned numThreads = 8;
// A race shows only when requests overlap, so each form is asked for in many rounds.
// `PassiveForms`, for example, makes 50 rounds of 2 forms on 8 threads, or 800 requests.
constexpr unsigned numRounds = 50;

/// Runs `request` on several threads released at the same moment and returns
/// what each of them got.
std::vector<Type> askConcurrently(const std::function<Type()> &request) {
  // Sized up front so that each thread writes only its own element; no lock is needed because the
  // vector never grows.
  std::vector<Type> results(numThreads);
  std::atomic<unsigned> ready{0};
  std::atomic<bool> go{false};
  std::vector<std::thread> threads;
  for (unsigned i = 0; i < numThreads; ++i)
    threads.emplace_back([&, i] {
      // Each thread reports in before it spins on `go`, and captures `i` by value since the loop
      // keeps changing it.
      ++ready;
      while (!go.load())
        std::this_thread::yield();
      results[i] = request();
    });
  // Without this wait, the first threads could finish and fill the cache before the last ones had
  // started.
  while (ready.load() != numThreads)
    std::this_thread::yield();
  go = true;
  // Joining makes the writes to `results` visible here and keeps the locals captured by reference
  // alive until no thread uses them.
  for (auto &thread : threads)
    thread.join();
  return results;
}

class TypeCacheTest : public ::testing::Test {
protected:
  TypeCacheTest() {
    context.loadDialect<FIRRTLDialect>();
    // MLIR skips the locking of its type storage when multithreading is disabled, so the
    // concurrent requests depend on this.
    EXPECT_TRUE(context.isMultithreadingEnabled());
  }

  /// A type never asked before: each round uses fresh field and alias names.
  FIRRTLBaseType fresh(StringRef pattern, unsigned round) {
    std::string body = pattern.str();
    // Replaces every `#`, so in round 7 `alias<#b, clock>` becomes `alias<r7b, clock>`. The loop
    // ends because the replacement holds no `#`. Equal pattern and round give the same type again,
    // which lets expected types be spelled the same way.
    for (size_t pos; (pos = body.find('#')) != std::string::npos;)
      body.replace(pos, 1, "r" + std::to_string(round));
    auto type = mlir::parseType("!firrtl." + body, &context);
    EXPECT_TRUE(type) << body;
    return cast<FIRRTLBaseType>(type);
  }

  /// Every thread gets one type, and it is the expected one.
  void expectAllSame(const std::vector<Type> &results, Type expected) {
    // Types are uniqued in the context, so equality means the same storage, not just the same
    // structure.
    for (Type result : results)
      EXPECT_EQ(result, expected);
  }

  MLIRContext context;
};

TEST_F(TypeCacheTest, PassiveForms) {
  for (unsigned round = 0; round < numRounds; ++round) {
    // Flips sit on an outer and on a nested field, and the expected form has neither. Expected
    // types are parsed from text, so they do not depend on the call under test.
    auto bundle =
        fresh("bundle<#: uint<1>, b flip: bundle<c flip: sint<2>>>", round);
    auto vector = fresh("vector<bundle<# flip: uint<1>>, 3>", round);
    auto expectedBundle =
        fresh("bundle<#: uint<1>, b: bundle<c: sint<2>>>", round);
    auto expectedVector = fresh("vector<bundle<#: uint<1>>, 3>", round);
    expectAllSame(askConcurrently([&] { return bundle.getPassiveType(); }),
                  expectedBundle);
    expectAllSame(askConcurrently([&] { return vector.getPassiveType(); }),
                  expectedVector);
  }
}

TEST_F(TypeCacheTest, AnonymousForms) {
  for (unsigned round = 0; round < numRounds; ++round) {
    // The anonymous form drops aliases but keeps the flip. The expected types contain no `#` and
    // are the same in every round; only the types being asked are new.
    auto bundle = fresh("bundle<a flip: alias<#, uint<1>>>", round);
    auto vector = fresh("vector<alias<#, sint<2>>, 2>", round);
    auto fenum = fresh("enum<a: alias<#, uint<3>>>", round);
    auto alias = fresh("alias<#, bundle<a: alias<#b, clock>>>", round);
    expectAllSame(askConcurrently([&] { return bundle.getAnonymousType(); }),
                  fresh("bundle<a flip: uint<1>>", round));
    expectAllSame(askConcurrently([&] { return vector.getAnonymousType(); }),
                  fresh("vector<sint<2>, 2>", round));
    expectAllSame(askConcurrently([&] { return fenum.getAnonymousType(); }),
                  fresh("enum<a: uint<3>>", round));
    expectAllSame(askConcurrently([&] { return alias.getAnonymousType(); }),
                  fresh("bundle<a: clock>", round));
  }
}

// The first answer is kept: later requests return the same type.
TEST_F(TypeCacheTest, CachedFormIsStable) {
  // The pattern has no `#`, so the round number has no effect. The flip makes the passive form
  // differ from the bundle and the alias makes the anonymous form differ, so neither answer can be
  // the bundle itself.
  auto bundle = fresh("bundle<a flip: alias<X, uint<1>>>", 0);
  auto passive = bundle.getPassiveType();
  auto anonymous = bundle.getAnonymousType();
  EXPECT_NE(passive, bundle);
  EXPECT_NE(anonymous, bundle);
  EXPECT_EQ(bundle.getPassiveType(), passive);
  EXPECT_EQ(bundle.getAnonymousType(), anonymous);
  // A passive bundle is its own passive form.
  EXPECT_EQ(passive.getPassiveType(), passive);
}

} // namespace
