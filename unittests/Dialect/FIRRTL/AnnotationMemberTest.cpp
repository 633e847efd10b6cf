//===- AnnotationMemberTest.cpp - Typed members of annotations ------------===//

#include "orbek/Dialect/FIRRTL/Utils/FIRRTLAnnotationHelper.h"
#include "mlir/AsmParser/AsmParser.h"
#include "gtest/gtest.h"

using namespace mlir;
using namespace orbek;
using namespace orbek::firrtl;

namespace {

// Checks the typed lookup of annotation members, covering both the attribute it returns and the
// exact text it reports. The fixture parses one root dictionary, and its helper runs a lookup
// under a temporary diagnostic handler that turns errors and notes into one string. An empty
// string therefore means success, and failures are compared word for word.
class AnnotationMemberTest : public ::testing::Test {
protected:
  AnnotationMemberTest() {
    context.loadDialect<FIRRTLDialect>();
    root = cast<DictionaryAttr>(parseAttribute(
        R"({class = "C", name = "n", list = [1], nested = {x = "y"}})",
        &context));
  }

  /// Looks `key` up as an `A` and gives the diagnostics, each message then
  /// its notes, one per line.
  template <typename A>
  std::string lookup(DictionaryAttr dict, llvm::StringRef key, A &result,
                     llvm::StringRef path = {}) {
    std::string messages;
    ScopedDiagnosticHandler handler(&context, [&](Diagnostic &diag) {
      messages += diag.str() + "\n";
      for (Diagnostic &note : diag.getNotes())
        messages += "note: " + note.str() + "\n";
      return success();
    });
    // The dictionary searched and the root are passed separately: the first is where the key is
    // looked up, the second is what the note prints.
    result = tryGetAsBase<A>(dict, root, key, UnknownLoc::get(&context),
                             "Annotation 'C'", "Annotation", path);
    return messages;
  }

  MLIRContext context;
  DictionaryAttr root;
};

TEST_F(AnnotationMemberTest, MembersOfTheRightKind) {
  StringAttr name;
  EXPECT_EQ(lookup(root, "name", name), "");
  EXPECT_EQ(name.getValue(), "n");
  ArrayAttr list;
  EXPECT_EQ(lookup(root, "list", list), "");
  EXPECT_EQ(list.size(), 1u);
  DictionaryAttr nested;
  EXPECT_EQ(lookup(root, "nested", nested), "");
  ASSERT_TRUE(nested);
  StringAttr x;
  // The path takes no part in finding the key; the nested dictionary is already given, and the
  // path just enters the error text.
  EXPECT_EQ(lookup(nested, "x", x, ".nested"), "");
  EXPECT_EQ(x.getValue(), "y");
}

TEST_F(AnnotationMemberTest, MissingAndMistypedMembers) {
  // Dictionary attributes are kept sorted by key, so the note prints list before name although the
  // source text has them the other way round.
  std::string note = "note: The full Annotation is reproduced here: {class = "
                     "\"C\", list = [1], name = \"n\", nested = {x = \"y\"}}\n";
  StringAttr str;
  EXPECT_EQ(lookup(root, "source", str),
            "Annotation 'C' did not contain required key 'source'.\n" + note);
  // A failed lookup hands back a null attribute, so callers can test the result itself.
  EXPECT_FALSE(str);
  ArrayAttr array;
  // The key exists but holds a string where an array is asked for, which gives a different message
  // from a missing key.
  EXPECT_EQ(lookup(root, "name", array),
            "Annotation 'C' did not contain the correct type for key "
            "'name'.\n" +
                note);
  EXPECT_FALSE(array);

  // Inside a nested member the path is named; the note shows the root.
  DictionaryAttr nested = cast<DictionaryAttr>(root.get("nested"));
  EXPECT_EQ(lookup(nested, "z", str, ".nested"),
            "Annotation 'C' with path '.nested' did not contain required key "
            "'z'.\n" +
                note);
  // The value of x is the string "y", so asking for a dictionary is a type mismatch inside the
  // nested member.
  DictionaryAttr dict;
  EXPECT_EQ(lookup(nested, "x", dict, ".nested"),
            "Annotation 'C' with path '.nested' did not contain the correct "
            "type for key 'x'.\n" +
                note);
  EXPECT_FALSE(dict);

  // A null dictionary holds nothing.
  EXPECT_EQ(lookup(DictionaryAttr(), "name", str),
            "Annotation 'C' did not contain required key 'name'.\n" + note);
}

} // namespace
