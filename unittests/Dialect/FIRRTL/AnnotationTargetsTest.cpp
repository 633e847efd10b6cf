//===- AnnotationTargetsTest.cpp - Tokenizing target paths ----------------===//

#include "orbek/Dialect/FIRRTL/Utils/FIRRTLAnnotationTargets.h"
#include "gtest/gtest.h"
#include <string>
#include <vector>

using namespace orbek::firrtl;

namespace {

/// A tokenized path written out field by field: "circuit|mod/inst:...|module|
/// name|tokens", tokens as ".f" and "[i]".
std::string describe(const TokenAnnoTarget &t) {
  std::string out = t.circuit.str() + "|";
  // Each step ends in ':', and without instances nothing stands between the bars: "~Top|Leaf>r[3"
  // is described as "Top||Leaf|r|[3]".
  for (auto &[mod, inst] : t.instances)
    out += mod.str() + "/" + inst.str() + ":";
  out += "|" + t.module.str() + "|" + t.name.str() + "|";
  for (const TargetToken &token : t.component)
    out += token.isIndex ? "[" + token.name.str() + "]" : "." + token.name.str();
  return out;
}

TEST(AnnotationTargetsTest, Tokenize) {
  struct Case {
    const char *path;
    const char *tokens;  // null: malformed
    const char *printed; // how the tokens print back
  } cases[] = {
      {"~Foo", "Foo||||", "~Foo|"},
      {"Foo", "Foo||||", "~Foo|"},
      {"~Top|Top/a:Sub/b:Leaf>r.f[3]", "Top|Top/a:Sub/b:|Leaf|r|.f[3]",
       "~Top|Top/a:Sub/b:Leaf>r.f[3]"},
      {"~Top|Sub:Leaf", "Top|Sub/:|Leaf||", "~Top|Sub/:Leaf"},
      {"~Top|Sub/a:", "Top|Sub/a:|||", "~Top|Sub/a:"},
      {"~Top|Leaf>a>b", "Top||Leaf|a>b|", "~Top|Leaf>a>b"},
      // Without a name the component is kept but not printed.
      {"~Top|Leaf.f", "Top||Leaf||.f", "~Top|Leaf"},
      {"~Top|Leaf>r[3", "Top||Leaf|r|[3]", "~Top|Leaf>r[3]"},
      {"~Top|Leaf>r[", "Top||Leaf|r|[]", "~Top|Leaf>r[]"},
      {"~Top|Leaf>r[3].x[4]", "Top||Leaf|r|[3].x[4]", "~Top|Leaf>r[3].x[4]"},
      {"~Top|Leaf>r..x", "Top||Leaf|r|..x", "~Top|Leaf>r..x"},
      // Characters before a ':' belong to the step.
      {"~Top|A.b>c:Leaf", "Top|A.b>c/:|Leaf||", "~Top|A.b>c/:Leaf"},
      {"~Top|Leaf>r[3]x", nullptr, nullptr},
      {"~Top|Leaf>r[1][2]]", nullptr, nullptr},
      {"", nullptr, nullptr},
  };
  for (const Case &c : cases) {
    std::optional<TokenAnnoTarget> tokens = tokenizePath(c.path);
    // A null expectation marks a path the tokenizer must refuse, so there is nothing to describe
    // or print and the loop moves on.
    if (!c.tokens) {
      EXPECT_FALSE(tokens) << c.path;
      continue;
    }
    // The fatal form leaves the test here on failure, before the empty optional would be
    // dereferenced below.
    ASSERT_TRUE(tokens) << c.path;
    EXPECT_EQ(describe(*tokens), c.tokens) << c.path;
    // Printing gives a normalised path, not the input: "Foo" comes back as "~Foo|", and the
    // unclosed "r[3" as "r[3]".
    EXPECT_EQ(tokens->str(), c.printed) << c.path;
  }
}

TEST(AnnotationTargetsTest, Canonicalize) {
  // In the dotted form the first dot becomes '|' and the second '>', while later ones stay field
  // accesses: "Top.Leaf.r.f.g" turns into "~Top|Leaf>r.f.g". Text already starting with '~' comes
  // back unchanged, even with a dot after the module, as in "~Top|Leaf.x".
  struct Case {
    const char *target, *canonical;
  } cases[] = {
      {"", ""},
      {"Top", "~Top"},
      {"Top.Leaf", "~Top|Leaf"},
      {"Top.Leaf.r.f[2]", "~Top|Leaf>r.f[2]"},
      {"Top.Leaf.r.f.g", "~Top|Leaf>r.f.g"},
      {"~Top|Leaf.x", "~Top|Leaf.x"},
      {"~", "~"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(canonicalizeTarget(c.target), c.canonical) << c.target;
}

} // namespace
