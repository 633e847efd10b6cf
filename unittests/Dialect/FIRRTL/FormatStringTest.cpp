//===- FormatStringTest.cpp - Printf format strings -----------------------===//

#include "ParsedCircuitFixture.h"
#include "orbek/Dialect/FIRRTL/Utils/FIRRTLFormatString.h"

using namespace mlir;
using namespace orbek;
using namespace orbek::firrtl;

namespace {

// Feeds printf format strings to `parseFormatString` and compares a one-line rendering of the
// outcome. `SetUp` parses a circuit whose module offers two ports as operands, and `run` does the
// conversion and turns the rewritten string and operand list, or the errors, into text.
// Substitution ops are created in that module's body and stay there, so they pile up over several
// `run` calls within one test.
class FormatStringTest : public test::ParsedCircuitFixture {
protected:
  void SetUp() override {
    parse(R"mlir(
firrtl.circuit "Top" {
  firrtl.module @Top(in %a: !firrtl.uint<8>, in %b: !firrtl.uint<8>) {}
}
)mlir");
    // The circuit has a single module, so the walk leaves exactly that one in `module`.
    top->walk([&](FModuleOp op) { module = op; });
  }

  /// What `parseFormatString` gives for `text` with the first `numOperands`
  /// of the ports a, b: the format string and the operands ("a", "b",
  /// "time" or "hmn" for the substitution ops), or "error: <message>".
  std::string run(llvm::StringRef text, unsigned numOperands) {
    OpBuilder builder(&context);
    // Appending keeps the created ops in the order of their substitutions in the text.
    builder.setInsertionPointToEnd(module.getBodyBlock());
    SmallVector<Value> given(
        module.getBodyBlock()->getArguments().take_front(numOperands));
    StringAttr result;
    SmallVector<Value> operands;
    std::string messages;
    ParseResult parsed = failure();
    {
      // The inner block limits the handler to the parse. Messages are joined without a separator,
      // so a second error would show up as a mismatch in the expected text.
      ScopedDiagnosticHandler handler(&context, [&](Diagnostic &diag) {
        messages += diag.str();
        return success();
      });
      parsed = parseFormatString(builder, UnknownLoc::get(&context), text,
                                 given, result, operands);
    }
    if (failed(parsed)) {
      EXPECT_FALSE(result) << "a failure leaves the result unset";
      return "error: " + messages;
    }
    // Success has to be silent: a warning or remark would be caught here too.
    EXPECT_TRUE(messages.empty()) << messages;
    std::string out = result.getValue().str();
    for (Value operand : operands) {
      out += " | ";
      // Ports are recognized by value identity and substitutions by their defining op. The `?`
      // stands for anything else, and as no row expects it, a stray operand makes the comparison
      // fail.
      if (operand == module.getArgument(0))
        out += "a";
      else if (operand == module.getArgument(1))
        out += "b";
      else if (operand.getDefiningOp<TimeOp>())
        out += "time";
      else if (operand.getDefiningOp<HierarchicalModuleNameOp>())
        out += "hmn";
      else
        out += "?";
    }
    return out;
  }

  FModuleOp module;
};

// For `%d{{SimulationTime}}%x` with both ports, the name is cut out to leave `%d{{}}%x`, and the
// time value is placed between a and b, so operands follow the order of the text.
TEST_F(FormatStringTest, Conversions) {
  struct Case {
    const char *text;
    unsigned numOperands;
    const char *expected;
  } cases[] = {
      {"", 0, ""},
      {"x=%d y=%5x", 2, "x=%d y=%5x | a | b"},
      {"%b%c", 2, "%b%c | a | b"},
      {"%08d", 1, "%08d | a"},
      {"100%%", 0, "100%%"},
      {"{ } {x}", 0, "{ } {x}"},
      {"}", 0, "}"},
      // A lone `{` at the end is copied like any other.
      {"x{", 0, "x{"},
      // Operands beyond the conversions are dropped.
      {"%d", 2, "%d | a"},
      {"no conversions", 2, "no conversions"},
      {"t={{SimulationTime}} m={{HierarchicalModuleName}} v=%d", 1,
       "t={{}} m={{}} v=%d | time | hmn | a"},
      {"%d{{SimulationTime}}%x", 2, "%d{{}}%x | a | time | b"},
      {"x=%d y=%5x", 1, "error: not enough operands for format string"},
      {"%c", 0, "error: not enough operands for format string"},
      {"%3%", 0, "error: literal percents ('%%') may not specify a width"},
      {"%2c", 1,
       "error: ASCII character format specifiers ('%c') may not specify a "
       "width"},
      {"%s", 1, "error: unknown printf substitution '%s'"},
      {"%12q", 1, "error: unknown printf substitution '%12q'"},
      {"{{Time}}", 0,
       "error: unknown printf substitution 'Time' (did you misspell it?)"},
      // Texts that end inside a substitution are refused instead of being
      // read past their end.
      {"a%", 1, "error: unterminated printf substitution '%'"},
      {"a%12", 1, "error: unterminated printf substitution '%12'"},
      {"{{SimulationTime", 0,
       "error: unterminated printf substitution '{{SimulationTime'"},
      {"{{SimulationTime}", 0,
       "error: unterminated printf substitution '{{SimulationTime}'"},
  };
  // The rows share one module, but operands are rendered by kind, so ops left by earlier rows do
  // not affect later ones.
  for (const Case &c : cases)
    EXPECT_EQ(run(c.text, c.numOperands), c.expected) << c.text;
}

TEST_F(FormatStringTest, SubstitutionOpsAreMadeAtTheBuilder) {
  EXPECT_EQ(run("{{SimulationTime}}{{HierarchicalModuleName}}", 0),
            "{{}}{{}} | time | hmn");
  Block *body = module.getBodyBlock();
  // The parsed body is empty and each test gets its own fixture, so the two ops counted here both
  // come from the call above.
  ASSERT_EQ(body->getOperations().size(), 2u);
  EXPECT_TRUE(isa<TimeOp>(body->front()));
  EXPECT_TRUE(isa<HierarchicalModuleNameOp>(body->back()));
  EXPECT_TRUE(succeeded(verify(*top)));
}

} // namespace
