// The name directives of statements, driven through MLIR's real parser and
// printer by an op of a dialect that exists only in this test:
//
//   verifsyntest.stmt "message" {attr-dict}

#include "orbek/Dialect/FIRRTL/IR/FIRRTLVerifSyntax.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/MLIRContext.h"
#include "mlir/IR/OpDefinition.h"
#include "mlir/Parser/Parser.h"
#include "gtest/gtest.h"

using namespace mlir;
using namespace orbek::firrtl;

namespace {

/// A statement with a message printed in front of its dictionary.
class StmtOp : public Op<StmtOp, OpTrait::ZeroRegions, OpTrait::ZeroResults,
                         OpTrait::ZeroSuccessors, OpTrait::ZeroOperands> {
public:
  using Op::Op;
  MLIR_DEFINE_EXPLICIT_INTERNAL_INLINE_TYPE_ID(StmtOp)
  static StringRef getOperationName() { return "verifsyntest.stmt"; }
  static ArrayRef<StringRef> getAttributeNames() { return {}; }

  static ParseResult parse(OpAsmParser &parser, OperationState &result) {
    StringAttr message;
    if (parser.parseAttribute(message))
      return failure();
    result.addAttribute("message", message);
    return parseVerifAttrs(parser, result.attributes);
  }

  void print(OpAsmPrinter &p) {
    p << ' ' << (*this)->getAttr("message");
    printElideEmptyName(p, *this, DictionaryAttr(), {"message"});
  }
};

class VerifSynTestDialect : public Dialect {
public:
  MLIR_DEFINE_EXPLICIT_INTERNAL_INLINE_TYPE_ID(VerifSynTestDialect)
  explicit VerifSynTestDialect(MLIRContext *context)
      : Dialect(getDialectNamespace(), context,
                TypeID::get<VerifSynTestDialect>()) {
    addOperations<StmtOp>();
  }
  static StringRef getDialectNamespace() { return "verifsyntest"; }
};

class VerifSyntaxTest : public ::testing::Test {
protected:
  VerifSyntaxTest() {
    context.loadDialect<VerifSynTestDialect>();
    context.getDiagEngine().registerHandler(
        [this](Diagnostic &diag) { diagnostics.push_back(diag.str()); });
  }

  OwningOpRef<ModuleOp> parse(StringRef source) {
    diagnostics.clear();
    return parseSourceString<ModuleOp>(source, &context);
  }

  static Operation *first(ModuleOp module) {
    return &module.getBody()->front();
  }

  static std::string print(Operation *op) {
    std::string text;
    llvm::raw_string_ostream os(text);
    op->print(os, OpPrintingFlags().assumeVerified());
    return text;
  }

  MLIRContext context;
  std::vector<std::string> diagnostics;
};

TEST_F(VerifSyntaxTest, EmptyNameIsFilledInAndLeftOut) {
  struct Case {
    const char *source;
    const char *name;
    const char *printed;
  };
  Case cases[] = {
      // No dictionary: the name is empty and nothing is printed.
      {R"(verifsyntest.stmt "m")", "", R"(verifsyntest.stmt "m")"},
      // An empty name written out is not printed again.
      {R"(verifsyntest.stmt "m" {name = ""})", "", R"(verifsyntest.stmt "m")"},
      // A dictionary without a name keeps its entries and gains an empty one.
      {R"(verifsyntest.stmt "m" {x = 1 : i8})", "",
       R"(verifsyntest.stmt "m" {x = 1 : i8})"},
      // A non-empty name stays.
      {R"(verifsyntest.stmt "m" {name = "n", x = 1 : i8})", "n",
       R"(verifsyntest.stmt "m" {name = "n", x = 1 : i8})"},
  };
  for (const Case &c : cases) {
    auto module = parse(c.source);
    ASSERT_TRUE(module) << c.source;
    Operation *op = first(*module);
    auto name = op->getAttrOfType<StringAttr>("name");
    ASSERT_TRUE(name) << c.source;
    EXPECT_EQ(name.getValue(), c.name) << c.source;
    std::string printed = print(op);
    EXPECT_EQ(printed, c.printed);
    // The printed text reads back to the same dictionary.
    auto reparsed = parse(printed);
    ASSERT_TRUE(reparsed) << printed;
    EXPECT_EQ(first(*reparsed)->getAttrDictionary(), op->getAttrDictionary());
  }
}

TEST_F(VerifSyntaxTest, NameOfAnotherKindIsPrinted) {
  // Only an empty string is left out; a name of another kind must survive
  // printing so that the verifier can report it.
  auto module = parse(R"(verifsyntest.stmt "m" {name = 0 : i8})");
  ASSERT_TRUE(module);
  EXPECT_EQ(print(first(*module)), R"(verifsyntest.stmt "m" {name = 0 : i8})");
  first(*module)->removeAttr("name");
  EXPECT_EQ(print(first(*module)), R"(verifsyntest.stmt "m")");
}

TEST_F(VerifSyntaxTest, BrokenDictionaryFails) {
  auto module = parse(R"(verifsyntest.stmt "m" {name = })");
  EXPECT_FALSE(module);
  EXPECT_FALSE(diagnostics.empty());
}

} // namespace
