//===- IntrinsicLoweringChecksTest.cpp - Generic intrinsic checks --------===//
//
// Each case parses one generic intrinsic named N over the module's ports,
// runs one check of GenericIntrinsic on it and compares what it reports:
// nothing when the check passes, else the one error's text.
//
//===----------------------------------------------------------------------===//

#include "orbek/Dialect/FIRRTL/Transforms/FIRRTLGenericIntrinsic.h"
#include "mlir/AsmParser/AsmParser.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/Diagnostics.h"
#include "mlir/Parser/Parser.h"
#include "gtest/gtest.h"
#include <functional>
#include <string>

using namespace mlir;
using namespace orbek::firrtl;

namespace {

using Check = std::function<ParseResult(GenericIntrinsic &)>;

// One row of a test table. Both strings are borrowed pointers, so text built at run time must
// outlive the runCases call. `error` also decides the expected result: an empty one means the
// check must succeed.
struct CheckCase {
  const char *op; // the generic op, with its result named %r if it has one
  Check check;
  const char *error; // empty when the check passes
};

// Fixture for the tables below: parse builds the op, run applies one check under a diagnostic
// handler, and runCases compares both outcomes with the row. The parsed op lives in `module`, so
// it is valid only until the next parse.
class GenericIntrinsicTest : public ::testing::Test {
protected:
  // The dialect must be loaded before parsing, or the parser would not recognize the firrtl ops
  // and types in the source.
  GenericIntrinsicTest() { context.loadDialect<FIRRTLDialect>(); }

  /// Parses `op` into a module whose ports are the values the cases use.
  GenericIntrinsicOp parse(llvm::StringRef op) {
    // The ports supply the operands: besides plain types there are a const one, a uint without a
    // width and two aliases, so a case can show whether a check looks through them. A case may
    // name only these values.
    std::string source =
        "firrtl.circuit \"T\" {\n firrtl.module @T(in %u1: !firrtl.uint<1>, "
        "in %cu1: !firrtl.const.uint<1>, in %u2: !firrtl.uint<2>, "
        "in %u: !firrtl.uint, in %s1: !firrtl.sint<1>, in %clk: "
        "!firrtl.clock, in %aclk: !firrtl.alias<Clk, clock>, in %ar: "
        "!firrtl.alias<R, asyncreset>) {\n" +
        op.str() + "\n }\n}\n";
    // The assignment destroys the module of the previous parse, and with it the op that call
    // returned.
    module = parseSourceString<ModuleOp>(source, &context);
    // A syntax or verifier error ends here with a null op, which callers must test for before
    // wrapping it.
    if (!module)
      return {};
    GenericIntrinsicOp found;
    // The last generic op visited wins, so a case should contain just one. With none, `found`
    // stays null.
    module->walk([&](GenericIntrinsicOp generic) { found = generic; });
    return found;
  }

  /// Runs `check` on the parsed op: its result and the errors it reported.
  std::pair<bool, std::string> run(GenericIntrinsicOp op, const Check &check) {
    // Declared before the handler that captures it by reference, so it is still alive when the
    // handler is removed.
    std::string messages;
    // Installed after parsing, so only diagnostics of the check itself are collected. Returning
    // success marks each one as handled and keeps it from being passed on to other handlers.
    ScopedDiagnosticHandler handler(&context, [&](Diagnostic &diag) {
      // A warning or remark fails the test even if its text matches.
      EXPECT_EQ(diag.getSeverity(), DiagnosticSeverity::Error);
      // The newline goes between messages, not after them: one error gives exactly its text, while
      // two give "first\nsecond" and so cannot equal a row's single message.
      messages += (messages.empty() ? "" : "\n") + diag.str();
      return success();
    });
    GenericIntrinsic gi(op);
    // The result is kept apart from the text, so a check that fails silently, or reports an error
    // yet succeeds, is noticed.
    bool failedCheck = failed(check(gi));
    return {failedCheck, messages};
  }

  void runCases(llvm::ArrayRef<CheckCase> cases) {
    for (const CheckCase &c : cases) {
      // Adds the op's text to a failure message, since the expectations are shared by all rows.
      SCOPED_TRACE(c.op);
      GenericIntrinsicOp op = parse(c.op);
      // Leaves runCases at once, so the rows after an op that does not parse are not run.
      ASSERT_TRUE(op);
      auto [failedCheck, messages] = run(op, c.check);
      // An empty string begins with the terminator, so "" expects success and other text expects
      // failure.
      EXPECT_EQ(failedCheck, *c.error != '\0');
      EXPECT_EQ(messages, c.error);
    }
  }

  // Order matters: members are destroyed in reverse, so the module goes before the context that
  // owns its types and attributes.
  MLIRContext context;
  OwningOpRef<ModuleOp> module;
};

// The second number is how many more are allowed beyond the first: (1, 2) accepts 1 to 3, and (2,
// 2) accepts 2 to 4. With 0 the count is exact and the message names one number. The double space
// before "between" is part of the expected text.
TEST_F(GenericIntrinsicTest, Counts) {
  // The inner lambda copies `n` and `c`, because it runs after this call has returned.
  auto inputs = [](unsigned n, unsigned c) {
    return [=](GenericIntrinsic &gi) { return gi.hasNInputs(n, c); };
  };
  auto params = [](unsigned n, unsigned c) {
    return [=](GenericIntrinsic &gi) { return gi.hasNParam(n, c); };
  };
  const char *three = R"(firrtl.int.generic "N" %u1, %u1, %u1 : (!firrtl.uint<1>, !firrtl.uint<1>, !firrtl.uint<1>) -> ())";
  const char *four = R"(firrtl.int.generic "N" %u1, %u1, %u1, %u1 : (!firrtl.uint<1>, !firrtl.uint<1>, !firrtl.uint<1>, !firrtl.uint<1>) -> ())";
  const char *one = R"(firrtl.int.generic "N" %u1 : (!firrtl.uint<1>) -> ())";
  const char *none = R"(firrtl.int.generic "N" : () -> ())";
  const char *oneParam = R"(firrtl.int.generic "N" <A: i64 = 1> : () -> ())";
  runCases({
      {three, inputs(2, 0), "N has 3 inputs instead of 2"},
      {four, inputs(1, 2), "N has 4 inputs instead of  between 1 and 3"},
      {one, inputs(1, 2), ""},
      {three, inputs(1, 2), ""},
      {none, inputs(1, 2), "N has 0 inputs instead of  between 1 and 3"},
      {none, inputs(0, 0), ""},
      {oneParam, params(0, 0), "N has 1 parameters instead of 0"},
      {oneParam, params(2, 2), "N has 1 parameters instead of  between 2 and 4"},
      {oneParam, params(0, 1), ""},
      {none, params(0, 0), ""},
  });
}

// The rows fix the order of the checks: presence, then type, then width. A sint of width 32 is
// thus reported for its type, and a uint of width 16 for its size. A const uint passes, but an
// alias of clock does not count as a clock.
TEST_F(GenericIntrinsicTest, Outputs) {
  auto noOutput = [](GenericIntrinsic &gi) { return gi.hasNoOutput(); };
  auto output = [](GenericIntrinsic &gi) { return gi.hasOutput(); };
  auto clockOut = [](GenericIntrinsic &gi) {
    return gi.typedOutput<ClockType>();
  };
  auto size32 = [](GenericIntrinsic &gi) {
    return gi.sizedOutput<UIntType>(32);
  };
  const char *noResult = R"(firrtl.int.generic "N" : () -> ())";
  const char *u16 = R"(%r = firrtl.int.generic "N" : () -> !firrtl.uint<16>)";
  const char *u32 = R"(%r = firrtl.int.generic "N" : () -> !firrtl.uint<32>)";
  const char *cu32 = R"(%r = firrtl.int.generic "N" : () -> !firrtl.const.uint<32>)";
  const char *s32 = R"(%r = firrtl.int.generic "N" : () -> !firrtl.sint<32>)";
  const char *aliasClock = R"(%r = firrtl.int.generic "N" : () -> !firrtl.alias<C, clock>)";
  runCases({
      {noResult, noOutput, ""},
      {u16, noOutput, "N should not have outputs"},
      {noResult, output, "N missing output"},
      {noResult, clockOut, "N missing output"},
      {noResult, size32, "N missing output"},
      {u16, clockOut, "N output not of correct type"},
      {aliasClock, clockOut, "N output not of correct type"},
      {u16, size32, "N output not size 32"},
      {s32, size32, "N output not of correct type"},
      {u32, size32, ""},
      {cu32, size32, ""},
  });
}

// An index past the last operand is reported as a missing input. Unlike sizedOutput, sizedInput
// reports a sint of width 1 as a wrong size, not a wrong type.
TEST_F(GenericIntrinsicTest, Inputs) {
  auto bit = [](unsigned n) {
    return [=](GenericIntrinsic &gi) { return gi.sizedInput<UIntType>(n, 1); };
  };
  auto clock = [](unsigned n) {
    return [=](GenericIntrinsic &gi) { return gi.typedInput<ClockType>(n); };
  };
  // The reset check is looser than the clock one: it accepts an alias of asyncreset and a uint
  // with no width yet, but rejects a uint of width 2 and a clock.
  auto reset = [](unsigned n) {
    return [=](GenericIntrinsic &gi) { return gi.hasResetInput(n); };
  };
  auto op = [](const char *operand, const char *type) {
    return std::string("firrtl.int.generic \"N\" ") + operand + " : (" + type +
           ") -> ()";
  };
  // These strings are named locals because the rows keep only their c_str pointers; a temporary
  // would be gone before runCases read it.
  std::string u1 = op("%u1", "!firrtl.uint<1>");
  std::string cu1 = op("%cu1", "!firrtl.const.uint<1>");
  std::string u2 = op("%u2", "!firrtl.uint<2>");
  std::string u = op("%u", "!firrtl.uint");
  std::string s1 = op("%s1", "!firrtl.sint<1>");
  std::string clk = op("%clk", "!firrtl.clock");
  std::string aclk = op("%aclk", "!firrtl.alias<Clk, clock>");
  std::string ar = op("%ar", "!firrtl.alias<R, asyncreset>");
  runCases({
      {u1.c_str(), bit(0), ""},
      {cu1.c_str(), bit(0), ""},
      {u.c_str(), bit(0), "N input 0 not size 1"},
      {u2.c_str(), bit(0), "N input 0 not size 1"},
      {s1.c_str(), bit(0), "N input 0 not size 1"},
      {u1.c_str(), bit(1), "N missing input 1"},
      {clk.c_str(), clock(0), ""},
      {aclk.c_str(), clock(0), "N input 0 not of correct type"},
      {u1.c_str(), clock(0), "N input 0 not of correct type"},
      {clk.c_str(), clock(3), "N missing input 3"},
      {ar.c_str(), reset(0), ""},
      {u1.c_str(), reset(0), ""},
      {u.c_str(), reset(0), ""},
      {u2.c_str(), reset(0), "N input 0 must be reset type"},
      {clk.c_str(), reset(0), "N input 0 must be reset type"},
  });
}

// Optional excuses only absence: a parameter that is present without a value still fails with
// `optional` set.
TEST_F(GenericIntrinsicTest, Parameters) {
  auto str = [](const char *name, bool optional) {
    return [=](GenericIntrinsic &gi) { return gi.namedParam(name, optional); };
  };
  auto integer = [](const char *name, bool optional) {
    return [=](GenericIntrinsic &gi) {
      return gi.namedIntParam(name, optional);
    };
  };
  const char *intFormat = R"(firrtl.int.generic "N" <FORMAT: i64 = 1> : () -> ())";
  const char *strFormat = R"(firrtl.int.generic "N" <FORMAT: none = "x"> : () -> ())";
  // The first entry of a name decides, so this op passes as a string and fails as an integer,
  // although an integer follows.
  const char *twoFormats = R"(firrtl.int.generic "N" <FORMAT: none = "x", FORMAT: i64 = 1> : () -> ())";
  const char *valueless = R"(firrtl.int.generic "N" <FORMAT: i64> : () -> ())";
  const char *none = R"(firrtl.int.generic "N" : () -> ())";
  runCases({
      {intFormat, str("FORMAT", false),
       "N has parameter '\"FORMAT\"' which should be a string but is not"},
      {none, str("FORMAT", false), "N is missing parameter FORMAT"},
      {none, str("FORMAT", true), ""},
      {strFormat, str("FORMAT", false), ""},
      {twoFormats, str("FORMAT", false), ""},
      {twoFormats, integer("FORMAT", false),
       "N has parameter '\"FORMAT\"' which should be an integer but is not"},
      {intFormat, integer("FORMAT", true), ""},
      {none, integer("POW_2", false), "N is missing parameter POW_2"},
      {valueless, integer("FORMAT", false),
       "N has parameter '\"FORMAT\"' which should be an integer but has no "
       "value"},
      {valueless, str("FORMAT", true),
       "N has parameter '\"FORMAT\"' which should be a string but has no "
       "value"},
  });
}

// A result that is not a bundle gives the same error as no result. After that the index, the name
// and the width are tested in turn, so a wrong name at element 0 is reported before its size.
TEST_F(GenericIntrinsicTest, OutputBundles) {
  auto elements = [](unsigned n) {
    return [=](GenericIntrinsic &gi) { return gi.hasNOutputElements(n); };
  };
  auto found = [](unsigned n, const char *name) {
    return [=](GenericIntrinsic &gi) {
      return gi.sizedOutputElement<UIntType>(n, name, 1);
    };
  };
  // Checks position and name only, which is why the sint element `result` passes here.
  auto present = [](unsigned n, const char *name) {
    return [=](GenericIntrinsic &gi) { return gi.hasOutputElement(n, name); };
  };
  const char *uint = R"(%r = firrtl.int.generic "N" : () -> !firrtl.uint<1>)";
  const char *noResult = R"(firrtl.int.generic "N" : () -> ())";
  const char *three = R"(%r = firrtl.int.generic "N" : () -> !firrtl.bundle<a: uint<1>, b: uint<1>, c: uint<1>>)";
  const char *ok = R"(%r = firrtl.int.generic "N" : () -> !firrtl.bundle<ok: uint<1>, result: uint<8>>)";
  const char *pair = R"(%r = firrtl.int.generic "N" : () -> !firrtl.bundle<found: uint<1>, result: sint<8>>)";
  const char *constPair = R"(%r = firrtl.int.generic "N" : () -> !firrtl.const.bundle<found: uint<1>, result: sint<8>>)";
  // Element 0 has the right name but width 2, so the check gets past the name and fails on the
  // size.
  const char *wide = R"(%r = firrtl.int.generic "N" : () -> !firrtl.bundle<found: uint<2>, result: sint<8>>)";
  runCases({
      {uint, elements(2), "N missing output bundle"},
      {noResult, elements(2), "N missing output bundle"},
      {three, elements(2), "N has 3 output elements instead of 2"},
      {pair, elements(2), ""},
      {ok, found(0, "found"), "N output element 0 is named ok not found"},
      {uint, found(0, "found"), "N missing output bundle"},
      {pair, found(2, "found"), "N missing output element 2"},
      {wide, found(0, "found"), "N output element 0 not size 1"},
      {pair, found(0, "found"), ""},
      {constPair, found(0, "found"), ""},
      {pair, present(1, "result"), ""},
      {ok, present(0, "found"), "N output element 0 is named ok not found"},
  });
}

TEST_F(GenericIntrinsicTest, ParameterLookup) {
  // W is 2^64 + 2, too wide for 64 bits, and Z has no bits at all; together with the negative i8
  // they cover the conversion to 64 bits.
  GenericIntrinsicOp op = parse(
      R"(firrtl.int.generic "N" <A: i8 = -1, B: none = "s", A: i64 = 2, W: i128 = 18446744073709551618, Z: i0 = 0> : () -> ())");
  ASSERT_TRUE(op);
  GenericIntrinsic gi(op);
  EXPECT_EQ(gi.getName(), "N");
  EXPECT_EQ(gi.getNumInputs(), 0u);
  // The first parameter of a name decides.
  ASSERT_TRUE(gi.getParamByName("A"));
  // Read in its own type, the i8 keeps its sign, and the later A with value 2 is ignored.
  EXPECT_EQ(gi.getParamValue<IntegerAttr>("A").getInt(), -1);
  EXPECT_EQ(gi.getParamValue<StringAttr>("B").getValue(), "s");
  // Asking for the wrong kind yields null instead of asserting, just as for an absent name.
  EXPECT_FALSE(gi.getParamValue<IntegerAttr>("B"));
  EXPECT_FALSE(gi.getParamByName("C"));
  // Integers handed on are 64-bit signless: the low bits read as unsigned.
  IntegerAttr a = gi.getParamAsUInt64Attr("A");
  ASSERT_TRUE(a);
  EXPECT_TRUE(a.getType().isSignlessInteger(64));
  // The i8 value -1 has the bits 0xFF, which are zero-extended to 255; sign extension would give
  // 2^64 - 1.
  EXPECT_EQ(a.getValue().getZExtValue(), 255u);
  // Only the low 64 bits are kept, so 2^64 + 2 becomes 2.
  EXPECT_EQ(gi.getParamAsUInt64Attr("W").getValue().getZExtValue(), 2u);
  EXPECT_EQ(gi.getParamAsUInt64Attr("Z").getValue().getZExtValue(), 0u);
  // Neither a string parameter nor an unknown name converts; both give null.
  EXPECT_FALSE(gi.getParamAsUInt64Attr("B"));
  EXPECT_FALSE(gi.getParamAsUInt64Attr("C"));

  // This parse frees the first module, so `op` and `gi` must not be used from here on.
  GenericIntrinsicOp empty = parse(R"(firrtl.int.generic "E" : () -> ())");
  ASSERT_TRUE(empty);
  GenericIntrinsic emptyView(empty);
  // With no parameters at all, lookup still answers null.
  EXPECT_FALSE(emptyView.getParamByName("A"));
  EXPECT_FALSE(emptyView.getParamValue<StringAttr>("A"));
}

} // namespace
