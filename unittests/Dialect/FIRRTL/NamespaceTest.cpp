#include "orbek/Dialect/FIRRTL/IR/Namespace.h"
#include "gtest/gtest.h"

using namespace orbek;

namespace {

TEST(NamespaceTest, SuffixesTakenNames) {
  Namespace ns;
  EXPECT_EQ(ns.newName("a"), "a");
  EXPECT_EQ(ns.newName("a"), "a_0");
  EXPECT_EQ(ns.newName("a"), "a_1");
  // The counter belongs to the requested name, not to the derived one.
  EXPECT_EQ(ns.newName("a_0"), "a_0_0");
  EXPECT_EQ(ns.newName("b"), "b");
  EXPECT_EQ(ns.newName("a"), "a_2");
}

TEST(NamespaceTest, SkipsSuffixesTakenOnTheirOwn) {
  Namespace ns;
  EXPECT_EQ(ns.newName("foo_1"), "foo_1");
  EXPECT_EQ(ns.newName("foo"), "foo");
  EXPECT_EQ(ns.newName("foo"), "foo_0");
  // foo_1 is held, so suffix 1 is used up without being handed out.
  EXPECT_EQ(ns.newName("foo"), "foo_2");
  EXPECT_EQ(ns.newName("foo"), "foo_3");
}

TEST(NamespaceTest, SeededNamesKeepCounters) {
  Namespace ns;
  ns.add("x");
  ns.add("x_0");
  EXPECT_TRUE(ns.contains("x"));
  EXPECT_EQ(ns.newName("x"), "x_1");
  // Seeding a held name again does not reset its counter (now 2).
  ns.add("x");
  EXPECT_EQ(ns.newName("x"), "x_2");
}

TEST(NamespaceTest, NeverReturnsTheEmptyName) {
  Namespace ns;
  EXPECT_TRUE(ns.contains(""));
  EXPECT_EQ(ns.newName(""), "_0");
  EXPECT_EQ(ns.newName(""), "_1");
  EXPECT_EQ(ns.newName("_0"), "_0_0");
}

TEST(NamespaceTest, TwinePiecesAndLongNames) {
  Namespace ns;
  EXPECT_EQ(ns.newName(llvm::Twine("sym") + "_" + llvm::Twine(7)), "sym_7");
  // Longer than the in-place buffer: still exact, and the returned text
  // stays valid while many more names are entered.
  std::string longName(200, 'n');
  llvm::StringRef first = ns.newName(longName);
  llvm::StringRef second = ns.newName(longName);
  for (int i = 0; i < 1000; ++i)
    ns.newName("fill");
  EXPECT_EQ(first, longName);
  EXPECT_EQ(second, longName + "_0");
  EXPECT_EQ(ns.newName("fill"), "fill_999");
}

} // namespace
