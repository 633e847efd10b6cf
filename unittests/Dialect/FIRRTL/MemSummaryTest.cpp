//===- MemSummaryTest.cpp - Summaries and module names of firrtl.mem ------===//

#include "orbek/Dialect/FIRRTL/IR/FIRRTLMemories.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/Diagnostics.h"
#include "mlir/IR/Verifier.h"
#include "mlir/Parser/Parser.h"
#include "gtest/gtest.h"

#include <limits>

using namespace mlir;
using namespace orbek;
using namespace orbek::firrtl;

namespace {

// Checks the summary that `getSummary` builds for a `firrtl.mem`, above all the module name
// derived from it, and the errors it reports. Free functions write the memory and its clock
// connections as text, and the fixture places that text in a circuit with two clock inputs and
// parses it. The fixture's handler gathers diagnostics for the whole test. `parseMem` empties the
// list before it returns, so what a test finds in `errors` was reported afterwards.
constexpr StringLiteral readType =
    "!firrtl.bundle<addr: uint<4>, en: uint<1>, clk: clock, data flip: uint<8>>";
constexpr StringLiteral writeType =
    "!firrtl.bundle<addr: uint<4>, en: uint<1>, clk: clock, data: uint<8>, "
    "mask: uint<1>>";
constexpr StringLiteral debugType = "!firrtl.probe<vector<uint<8>, 16>>";

/// One port of a memory: its name and type.
struct Port {
  // Also forms the result name, so that port "w" is the value `%m_w` that `clock` refers to.
  StringRef name;
  StringRef type;
};

/// `firrtl.mem` named m, depth 16, latencies 0 and 1, with the given ports;
/// port p is the value %m_p. `attrs` goes into the attribute dictionary.
std::string mem(ArrayRef<Port> ports, StringRef attrs = "",
                StringRef ruw = "Undefined") {
  std::string results, names, types;
  for (const Port &port : ports) {
    // Names, types and results grow together, so one check on `results` decides the comma for the
    // three lists.
    if (!results.empty()) {
      results += ", ";
      names += ", ";
      types += ", ";
    }
    results += ("%m_" + port.name).str();
    names += ("\"" + port.name + "\"").str();
    types += port.type.str();
  }
  return (results + " = firrtl.mem " + ruw +
          " {depth = 16 : i64, name = \"m\", portNames = [" + names +
          "], readLatency = 0 : i32, writeLatency = 1 : i32" +
          (attrs.empty() ? "" : ", ") + attrs + "} : " + types + "\n")
      .str();
}

/// Connects the clock of write port `port` (of type `type`) from `src`.
std::string clock(StringRef port, StringRef src,
                  StringRef type = writeType) {
  // Counts across calls, so two connections in one body never define the same `%clk` value twice.
  // The number itself has no bearing on the summary.
  static unsigned count = 0;
  std::string clk = "%clk" + std::to_string(count++);
  // `type` must be the exact type of the port, as the subfield op spells out its input type and a
  // mismatch fails to parse.
  return (clk + " = firrtl.subfield %m_" + port + "[clk] : " + type +
          "\nfirrtl.matchingconnect " + clk + ", " + src +
          " : !firrtl.clock\n")
      .str();
}

class MemSummaryTest : public ::testing::Test {
protected:
  // The callback returns nothing, which MLIR takes as handled, so expected errors are not printed.
  MemSummaryTest() : handler(&context, [this](Diagnostic &diag) {
    errors.push_back(diag.str());
  }) {
    context.loadDialect<FIRRTLDialect>();
  }

  /// The first memory of a module with clock inputs %c1 and %c2 and body
  /// `body`. With `mustVerify` the circuit must verify; no error is kept
  /// from parsing or verification.
  MemOp parseMem(StringRef body, bool mustVerify = true) {
    // `%c1` and `%c2` are module ports, which gives the tests two distinct drivers for write
    // clocks.
    std::string source =
        ("firrtl.circuit \"Top\" {\n firrtl.module @Top(in %c1: "
         "!firrtl.clock, in %c2: !firrtl.clock) {\n" +
         body + "\n }\n}\n")
            .str();
    module = parseSourceString<ModuleOp>(
        source, ParserConfig(&context, /*verifyAfterParse=*/false));
    EXPECT_TRUE(module) << source;
    if (!module)
      return {};
    // Bodies that are meant to be invalid skip this step, since the verifier's complaint would
    // fail the test.
    if (mustVerify) {
      EXPECT_TRUE(succeeded(verify(*module))) << source;
    }
    // Drops what parsing and verification reported, which leaves the list to the call under test.
    errors.clear();
    MemOp found;
    module->walk([&](MemOp op) {
      if (!found)
        found = op;
    });
    EXPECT_TRUE(found) << source;
    return found;
  }

  // A null name is shown as text, so the table can expect it like an ordinary string.
  std::string modName(const FirMemory &summary) {
    return summary.modName ? summary.modName.getValue().str() : "<null>";
  }

  MLIRContext context;
  std::vector<std::string> errors;
  // Declared after `errors` and `context`: it is built once both exist and is unregistered before
  // either is destroyed.
  ScopedDiagnosticHandler handler;
  OwningOpRef<ModuleOp> module;
};

TEST_F(MemSummaryTest, ReadAndWritePort) {
  MemOp op = parseMem(mem({{"r", readType}, {"w", writeType}}) +
                      clock("w", "%c1"));
  ASSERT_TRUE(op);
  FirMemory summary = op.getSummary();
  // The numbers are, in order: 1 read, 1 write and 0 read-write ports, data width 8, depth 16,
  // read latency 0, write latency 1, 1 mask bit, read-under-write 0 and write-under-write 1. Then
  // comes a letter for each write clock ID, here `a` for 0.
  EXPECT_EQ(modName(summary), "FIRRTLMem_1_1_0_8_16_0_1_1_0_1_a");
  EXPECT_EQ(summary.getFirMemoryName(), summary.modName);
  EXPECT_EQ(summary.numReadPorts, 1u);
  EXPECT_EQ(summary.numWritePorts, 1u);
  EXPECT_EQ(summary.numReadWritePorts, 0u);
  EXPECT_EQ(summary.dataWidth, 8u);
  EXPECT_EQ(summary.depth, 16u);
  EXPECT_EQ(summary.readLatency, 0u);
  EXPECT_EQ(summary.writeLatency, 1u);
  EXPECT_EQ(summary.maskBits, 1u);
  // One mask bit covers the whole word, so the memory does not count as masked although `maskBits`
  // is 1.
  EXPECT_FALSE(summary.isMasked);
  EXPECT_EQ(summary.readUnderWrite, seq::RUW::Undefined);
  EXPECT_EQ(summary.writeUnderWrite, 1u);
  EXPECT_EQ(summary.writeClockIDs, (SmallVector<int32_t>{0}));
  EXPECT_FALSE(summary.init);
  EXPECT_FALSE(summary.prefix);
  EXPECT_EQ(summary.loc, op.getLoc());
  EXPECT_FALSE(summary.consumerFlag);
  EXPECT_EQ(summary.consumerOp, nullptr);
  EXPECT_TRUE(errors.empty());
}

TEST_F(MemSummaryTest, InitialisedFromFile) {
  MemOp op = parseMem(
      mem({{"r", readType}, {"w", writeType}},
          "init = #firrtl.meminit<\"mem.hex\", false, true>") +
      clock("w", "%c1"));
  ASSERT_TRUE(op);
  FirMemory summary = op.getSummary();
  // The file name follows the clock letter directly and loses its dot, so `a` and `mem.hex` give
  // `amemhex`. The two flags of the attribute come next, false as `f` and true as `t`.
  EXPECT_EQ(modName(summary), "FIRRTLMem_1_1_0_8_16_0_1_1_0_1_amemhex_f_t");
  EXPECT_EQ(summary.init, op.getInitAttr());
}

TEST_F(MemSummaryTest, ModuleNames) {
  // Shared by the rows that compare two write clocks; its name part begins with `0_2_0`, for no
  // read and two write ports.
  std::string twoWrites = mem({{"w", writeType}, {"v", writeType}});
  struct Case {
    const char *what;
    std::string body;
    // The generated name ends in letters that follow the clock IDs: {0, 1, 0} gives `aba`, and no
    // IDs give no suffix at all. A `modName` string replaces the generated name entirely.
    StringRef expected;
    // One entry for each connection that is counted, not for each port: a clock connected twice
    // gives {0, 0}, and an unconnected one gives nothing. A driver met before gets its earlier
    // number again.
    SmallVector<int32_t> clockIDs;
    // Set to false for the row whose body breaks the flow check; the other rows must pass the
    // verifier.
    bool verifies = true;
  } cases[] = {
      {"unconnected clock", mem({{"r", readType}, {"w", writeType}}),
       "FIRRTLMem_1_1_0_8_16_0_1_1_0_1",
       {}},
      {"same clock", twoWrites + clock("w", "%c1") + clock("v", "%c1"),
       "FIRRTLMem_0_2_0_8_16_0_1_1_0_1_aa",
       {0, 0}},
      {"two clocks", twoWrites + clock("w", "%c1") + clock("v", "%c2"),
       "FIRRTLMem_0_2_0_8_16_0_1_1_0_1_ab",
       {0, 1}},
      {"clock connected twice from one driver",
       mem({{"w", writeType}}) + "%k = firrtl.subfield %m_w[clk] : " +
           writeType.str() +
           "\nfirrtl.connect %k, %c1 : !firrtl.clock"
           "\nfirrtl.connect %k, %c1 : !firrtl.clock\n",
       "FIRRTLMem_0_1_0_8_16_0_1_1_0_1_aa",
       {0, 0}},
      // Only the first subfield of the clock, in use-list order, counts.
      {"clock field taken twice",
       mem({{"w", writeType}}) + clock("w", "%c1") + clock("w", "%c2"),
       "FIRRTLMem_0_1_0_8_16_0_1_1_0_1_a",
       {0}},
      // Read ports in between do not count as write-port numbers.
      {"write ports 0 and 2 share a clock",
       mem({{"w", writeType},
            {"r", readType},
            {"v", writeType},
            {"s", readType},
            {"u", writeType}}) +
           clock("w", "%c1") + clock("v", "%c2") + clock("u", "%c1"),
       "FIRRTLMem_2_3_0_8_16_0_1_1_0_1_aba",
       {0, 1, 0}},
      // Wires and nodes are looked through to the port that drives them.
      {"clock through a wire and a node",
       twoWrites + "%cw = firrtl.wire : !firrtl.clock\n"
                   "firrtl.matchingconnect %cw, %c1 : !firrtl.clock\n"
                   "%cn = firrtl.node %c1 : !firrtl.clock\n" +
           clock("w", "%cw") + clock("v", "%cn"),
       "FIRRTLMem_0_2_0_8_16_0_1_1_0_1_aa",
       {0, 0}},
      // Two clocks without a driver share the number of the first.
      {"undriven clocks",
       twoWrites + "%cx = firrtl.wire : !firrtl.clock\n"
                   "%cy = firrtl.wire : !firrtl.clock\n" +
           clock("w", "%cx") + clock("v", "%cy"),
       "FIRRTLMem_0_2_0_8_16_0_1_1_0_1_aa",
       {0, 0}},
      // Reading the clock field (which fails the flow check) is no
      // connection of it.
      {"clock field read",
       mem({{"w", writeType}}) + "%cw = firrtl.wire : !firrtl.clock\n"
                                 "%k = firrtl.subfield %m_w[clk] : " +
           writeType.str() +
           "\nfirrtl.matchingconnect %k, %c1 : !firrtl.clock"
           "\nfirrtl.matchingconnect %cw, %k : !firrtl.clock\n",
       "FIRRTLMem_0_1_0_8_16_0_1_1_0_1_a",
       {0},
       /*verifies=*/false},
      {"debug port counts as read-write",
       mem({{"r", readType}, {"d", debugType}}),
       "FIRRTLMem_1_0_1_8_16_0_1_0_0_1",
       {}},
      {"prefix", mem({{"r", readType}}, "prefix = \"pre_\""),
       "pre_FIRRTLMem_1_0_0_8_16_0_1_0_0_1",
       {}},
      {"read old", mem({{"r", readType}}, "", "Old"),
       "FIRRTLMem_1_0_0_8_16_0_1_0_1_1",
       {}},
      {"read new", mem({{"r", readType}}, "", "New"),
       "FIRRTLMem_1_0_0_8_16_0_1_0_2_1",
       {}},
      {"init file name without letters",
       mem({{"w", writeType}}, "init = #firrtl.meminit<\"./-\", true, false>") +
           clock("w", "%c1"),
       "FIRRTLMem_0_1_0_8_16_0_1_1_0_1_a_t_f",
       {0}},
      {"given module name",
       mem({{"r", readType}}, "modName = \"MyMemory\""),
       "MyMemory",
       {}},
      {"module name of another kind", mem({{"r", readType}}, "modName = 1"),
       "<null>",
       {}},
  };
  for (const Case &c : cases) {
    MemOp op = parseMem(c.body, c.verifies);
    ASSERT_TRUE(op) << c.what;
    FirMemory summary = op.getSummary();
    EXPECT_EQ(modName(summary), c.expected) << c.what;
    // Compared apart from the name, so that a wrong suffix can be traced either to the IDs or to
    // their spelling.
    EXPECT_EQ(summary.writeClockIDs, c.clockIDs) << c.what;
    // Summarising must be silent for each row, including the one that does not verify.
    EXPECT_TRUE(errors.empty()) << c.what;
  }
}

TEST_F(MemSummaryTest, ReadUnderWriteOfTheSequentialLibrary) {
  struct Case {
    StringRef ruw;
    // The value in terms of the sequential dialect, whose names differ: `Old` becomes `ReadOld`
    // and `New` becomes `ReadNew`.
    seq::RUW expected;
  } cases[] = {{"Undefined", seq::RUW::Undefined},
               {"Old", seq::RUW::ReadOld},
               {"New", seq::RUW::ReadNew}};
  for (const Case &c : cases) {
    MemOp op = parseMem(mem({{"r", readType}}, "", c.ruw));
    ASSERT_TRUE(op);
    EXPECT_EQ(op.getSummary().readUnderWrite, c.expected) << c.ruw.str();
  }
  // A raw value of 3 names no case of the enumeration, so the conversion gives an empty result.
  EXPECT_FALSE(seq::symbolizeRUW(3u));
}

TEST_F(MemSummaryTest, MaskWidths) {
  constexpr StringLiteral wideMask =
      "!firrtl.bundle<addr: uint<4>, en: uint<1>, clk: clock, data: uint<8>, "
      "mask: uint<4>>";
  constexpr StringLiteral uninferredMask =
      "!firrtl.bundle<addr: uint<4>, en: uint<1>, clk: clock, data: uint<8>, "
      "mask: uint>";
  // The mask has one bit for each field of the data bundle. As it is no plain integer, the summary
  // gives it a width of 0.
  constexpr StringLiteral aggregateMask =
      "!firrtl.bundle<addr: uint<4>, en: uint<1>, clk: clock, data: "
      "bundle<a: uint<4>, b: uint<4>>, mask: bundle<a: uint<1>, b: uint<1>>>";
  // The value that `getMaskBits` gives for a mask without an inferred width; the name carries it
  // as a full decimal number.
  constexpr size_t uninferred = std::numeric_limits<size_t>::max();
  struct Case {
    StringRef type;
    bool verifies;
    size_t maskBits;
    // True for widths above one: the table has 4 and the largest value as masked, 1 and 0 as not
    // masked.
    bool isMasked;
    // An owning string, because the row for the uninferred mask puts its text together at run
    // time.
    std::string expected;
  } cases[] = {
      {writeType, true, 1, false, "FIRRTLMem_0_1_0_8_16_0_1_1_0_1"},
      {wideMask, true, 4, true, "FIRRTLMem_0_1_0_8_16_0_1_4_0_1"},
      // Wider than any known data width: the memory fails verification,
      // and the summary still writes the width in full.
      {uninferredMask, false, uninferred, true,
       "FIRRTLMem_0_1_0_8_16_0_1_" + std::to_string(uninferred) + "_0_1"},
      {aggregateMask, true, 0, false, "FIRRTLMem_0_1_0_8_16_0_1_0_0_1"},
  };
  for (const Case &c : cases) {
    // No clock is connected in these bodies, so the expected names end without letters.
    MemOp op = parseMem(mem({{"w", c.type}}), c.verifies);
    ASSERT_TRUE(op);
    FirMemory summary = op.getSummary();
    EXPECT_EQ(summary.maskBits, c.maskBits) << c.type.str();
    EXPECT_EQ(summary.isMasked, c.isMasked) << c.type.str();
    EXPECT_EQ(modName(summary), c.expected) << c.type.str();
  }
}

TEST_F(MemSummaryTest, UnknownDataWidthIsReported) {
  constexpr StringLiteral uninferredRead =
      "!firrtl.bundle<addr: uint<4>, en: uint<1>, clk: clock, data flip: uint>";
  // Verification passes although the data width is unknown; the problem comes up first when the
  // summary is built.
  MemOp op = parseMem(mem({{"r", uninferredRead}}));
  ASSERT_TRUE(op);
  // The error does not stop the summary: it is still returned, with data width 0, and the module
  // name has that 0 in its fourth number.
  FirMemory summary = op.getSummary();
  EXPECT_EQ(summary.dataWidth, 0u);
  EXPECT_EQ(modName(summary), "FIRRTLMem_1_0_0_0_16_0_1_0_0_1");
  EXPECT_EQ(errors, (std::vector<std::string>{
                        "'firrtl.mem' should have simple type and known "
                        "width"}));
}

TEST_F(MemSummaryTest, UnverifiedMemories) {
  struct Case {
    const char *what;
    std::string body;
    // Each of these names has a data width of 0 while the port counts stay right; in the last row
    // 0, 1 and 1 stand for one write port and the ground port counted as read-write.
    StringRef expected;
  } cases[] = {
      // No port to read a data type from.
      {"no ports",
       "\"firrtl.mem\"() <{annotations = [], depth = 16 : i64, name = "
       "\"m\", nameKind = #firrtl<name_kind droppable_name>, "
       "portAnnotations = [], portNames = [], readLatency = 0 : i32, ruw = "
       "#firrtl<ruwbehavior Undefined>, writeLatency = 1 : i32}> : () -> ()",
       "FIRRTLMem_0_0_0_0_16_0_1_0_0_1"},
      // Port types that are no bundles are debug ports without data.
      {"ground port",
       "%m_a = firrtl.mem Undefined {depth = 16 : i64, name = \"m\", "
       "portNames = [], readLatency = 0 : i32, writeLatency = 1 : i32} : "
       "!firrtl.uint<1>",
       "FIRRTLMem_0_0_1_0_16_0_1_0_0_1"},
      // A write port's clock field taken from a port of another kind.
      {"write port behind a ground port",
       "%m_a, %m_w = firrtl.mem Undefined {depth = 16 : i64, name = \"m\", "
       "portNames = [\"a\"], readLatency = 0 : i32, writeLatency = 1 : i32} "
       ": !firrtl.clock, " +
           writeType.str() + "\n" + clock("w", "%m_a"),
       "FIRRTLMem_0_1_1_0_16_0_1_1_0_1_a"},
  };
  for (const Case &c : cases) {
    MemOp op = parseMem(c.body, /*mustVerify=*/false);
    ASSERT_TRUE(op) << c.what;
    // Confirms that the row really is malformed. This call reports errors of its own.
    ASSERT_TRUE(failed(verify(op))) << c.what;
    // Has to come between the verifier and the summary, or the verifier's messages would end up in
    // the comparison below.
    errors.clear();
    FirMemory summary = op.getSummary();
    EXPECT_EQ(modName(summary), c.expected) << c.what;
    // The whole list is compared, so the width error must appear exactly once and with nothing
    // beside it.
    EXPECT_EQ(errors, (std::vector<std::string>{
                          "'firrtl.mem' should have simple type and known "
                          "width"}))
        << c.what;
  }
}

} // namespace
