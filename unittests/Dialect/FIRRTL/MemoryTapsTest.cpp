//===- MemoryTapsTest.cpp - Memory-tap annotations ------------------------===//

#include "ParsedCircuitFixture.h"
#include "orbek/Dialect/FIRRTL/IR/CHIRRTLDialect.h"
#include "orbek/Dialect/FIRRTL/IR/CHIRRTLOps.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLInstanceGraph.h"
#include "orbek/Dialect/FIRRTL/Utils/FIRRTLMemoryTaps.h"
#include "mlir/AsmParser/AsmParser.h"
#include "mlir/IR/AsmState.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/Verifier.h"
#include "mlir/Parser/Parser.h"
#include "gtest/gtest.h"
#include <memory>

using namespace mlir;
using namespace orbek;
using namespace orbek::firrtl;

namespace {

// `mem` has two accesses clocked by `clock`; `twoClocks` is read at two
// clocks; `noAccess` has no port. Child is
// instantiated twice.
constexpr StringLiteral circuitIR = R"mlir(
firrtl.circuit "Top" {
  firrtl.module @Top(in %clock: !firrtl.clock, in %clock2: !firrtl.clock,
                     in %addr: !firrtl.uint<1>) {
    %mem = chirrtl.combmem : !chirrtl.cmemory<uint<8>, 2>
    %r_data, %r_port = chirrtl.memoryport Read %mem {name = "r"} : (!chirrtl.cmemory<uint<8>, 2>) -> (!firrtl.uint<8>, !chirrtl.cmemoryport)
    chirrtl.memoryport.access %r_port[%addr], %clock : !chirrtl.cmemoryport, !firrtl.uint<1>, !firrtl.clock
    %w_data, %w_port = chirrtl.memoryport Read %mem {name = "w"} : (!chirrtl.cmemory<uint<8>, 2>) -> (!firrtl.uint<8>, !chirrtl.cmemoryport)
    chirrtl.memoryport.access %w_port[%addr], %clock : !chirrtl.cmemoryport, !firrtl.uint<1>, !firrtl.clock
    %twoClocks = chirrtl.combmem : !chirrtl.cmemory<uint<8>, 2>
    %a_data, %a_port = chirrtl.memoryport Read %twoClocks {name = "a"} : (!chirrtl.cmemory<uint<8>, 2>) -> (!firrtl.uint<8>, !chirrtl.cmemoryport)
    chirrtl.memoryport.access %a_port[%addr], %clock : !chirrtl.cmemoryport, !firrtl.uint<1>, !firrtl.clock
    %b_data, %b_port = chirrtl.memoryport Read %twoClocks {name = "b"} : (!chirrtl.cmemory<uint<8>, 2>) -> (!firrtl.uint<8>, !chirrtl.cmemoryport)
    chirrtl.memoryport.access %b_port[%addr], %clock2 : !chirrtl.cmemoryport, !firrtl.uint<1>, !firrtl.clock
    %noAccess = chirrtl.combmem : !chirrtl.cmemory<uint<8>, 2>
    %agg = chirrtl.combmem : !chirrtl.cmemory<bundle<a: uint<1>>, 2>
    %empty = chirrtl.combmem : !chirrtl.cmemory<uint<8>, 0>
    %tap = firrtl.wire : !firrtl.vector<uint<8>, 2>
    %tap2 = firrtl.wire : !firrtl.vector<uint<8>, 2>
    %badTap = firrtl.wire : !firrtl.vector<uint<4>, 2>
    firrtl.instance c1 @Child()
    firrtl.instance c2 @Child()
  }
  firrtl.module private @Child() {
    %cm = chirrtl.combmem : !chirrtl.cmemory<uint<8>, 1>
    %ctap = firrtl.wire : !firrtl.vector<uint<8>, 1>
  }
}
)mlir";

// Applies memory-tap annotations to a parsed circuit and checks the diagnostics, the ops created
// and the wiring problems recorded. SetUp parses the circuit, then builds the symbol table,
// instance graph and path cache from it, in that order. `apply` wraps annotation members into a
// dictionary, hands it to applyMRTMemTaps with a lazily made ApplyState and returns the diagnostic
// text. Tests then inspect the IR through `named`, `print` and `numOps`, and the requested
// connections through `state->wiringProblems`. The state outlives a single `apply`, so problems
// accumulate until a test resets it.
class MemoryTapsTest : public orbek::firrtl::test::ParsedCircuitFixture {
protected:
  // The CHIRRTL dialect is loaded first because circuitIR uses its ops and types. A fatal failure
  // while parsing returns from here, so the tables are not built on a circuit that did not parse.
  // The path cache is built on the graph and has to come after it.
  void SetUp() override {
    context.loadDialect<chirrtl::CHIRRTLDialect>();
    ASSERT_NO_FATAL_FAILURE(parse(circuitIR));
    circuit = getCircuit();
    symTbl.emplace(circuit);
    graph = std::make_unique<InstanceGraph>(circuit);
    paths = std::make_unique<igraph::InstancePathCache>(*graph);
  }

  /// Applies the annotation whose members (without "class") are `members`;
  /// gives the diagnostics, each message then its notes, one per line.
  std::string apply(StringRef members, bool noRefTypePorts,
                    LogicalResult *result = nullptr) {
    // The state is made by the first call and then kept, so a different `noRefTypePorts` on a
    // later call has no effect unless the test resets `state` in between, as the loop in Messages
    // does.
    if (!state)
      state.emplace(circuit, *symTbl, *paths, noRefTypePorts);
    // The separator appears only when there are members: `sink = []` gives the class entry, a
    // comma and the sink list, while an empty string gives the class entry alone.
    std::string text =
        ("{class = \"" + memTapClass + "\"" + (members.empty() ? "" : ", ") +
         members + "}")
            .str();
    // The cast requires text that parses to a dictionary. Malformed `members` are a mistake in the
    // test itself, and since the handler is installed only afterwards, a parse error does not end
    // up in the returned messages.
    auto anno = cast<DictionaryAttr>(parseAttribute(text, &context));
    std::string messages;
    // Diagnostics are collected in emission order. Notes starting with "see current operation" are
    // dropped because they carry the printed op, which would tie the expected strings to the IR
    // text.
    ScopedDiagnosticHandler handler(&context, [&](Diagnostic &diag) {
      messages += diag.str() + "\n";
      for (Diagnostic &note : diag.getNotes())
        if (!StringRef(note.str()).starts_with("see current operation"))
          messages += "note: " + note.str() + "\n";
      // Success marks the diagnostic as handled, so it is not passed on to handlers registered
      // earlier.
      return success();
    });
    // The target argument is a default AnnoPathValue; the memory and the sink are named by the
    // `source` and `sink` members of the dictionary.
    LogicalResult applied = applyMRTMemTaps(AnnoPathValue(), anno, *state);
    // Without `result`, the call also checks that failure and diagnostics go together: a failure
    // must report something and a success must be silent. A caller that passes `result` takes over
    // checking the outcome.
    if (result)
      *result = applied;
    else
      EXPECT_EQ(failed(applied), !messages.empty()) << messages;
    return messages;
  }

  // Finds the first op in walk order whose `name` attribute matches, or null if there is none. The
  // callback returns nothing and so cannot stop the walk; the `!found` test is what keeps a later
  // op of the same name from replacing the first.
  Operation *named(StringRef name) {
    Operation *found = nullptr;
    circuit.walk([&](Operation *op) {
      if (auto attr = op->getAttrOfType<StringAttr>("name"))
        if (attr.getValue() == name && !found)
          found = op;
    });
    return found;
  }

  /// The ops of `block` from `from` on, printed one per entry.
  std::vector<std::string> print(Operation *from) {
    // One AsmState over the whole circuit serves all the lines, so a value has the same SSA name
    // where it is defined and where it is used. The IR must not change while it is in use.
    AsmState asmState(circuit);
    std::vector<std::string> lines;
    for (Operation *op = from; op; op = op->getNextNode()) {
      std::string line;
      llvm::raw_string_ostream os(line);
      op->print(os, asmState);
      lines.push_back(line);
    }
    return lines;
  }

  // Counts the circuit op itself and everything nested in it. Comparing two counts shows added or
  // erased ops, but not changed attributes or operands.
  size_t numOps() {
    size_t count = 0;
    circuit.walk([&](Operation *) { ++count; });
    return count;
  }

  // Members are destroyed in reverse order of declaration, so `state` goes before the symbol table
  // and path cache it was built from, and `paths` goes before `graph`. Keep that order when adding
  // fields.
  CircuitOp circuit;
  std::optional<SymbolTable> symTbl;
  std::unique_ptr<InstanceGraph> graph;
  std::unique_ptr<igraph::InstancePathCache> paths;
  std::optional<ApplyState> state;
};

// Runs a table of rejected annotations and compares the complete text of the diagnostics,
// including their order and blank lines.
TEST_F(MemoryTapsTest, Messages) {
  // The dictionary is printed with its keys sorted, so `sink` comes before `source` in the
  // expected notes even where the case lists `source` first.
  const std::string anno =
      "{class = \"velmar.enterprise.meridor.MemTapAnnotation\"";
  const std::string cls =
      "Annotation 'velmar.enterprise.meridor.MemTapAnnotation'";
  // A sink that is absent or of the wrong type yields the message about the key and then this one;
  // an empty list yields this one alone.
  const std::string mustHaveSink = "sink must have at least one entry\n";
  // `members` is the annotation text after the class, `noRefTypePorts` selects the port-based
  // mode, and `messages` is the exact output of `apply`. The clock errors appear in cases that set
  // the flag, since that mode has to clock the read ports it adds.
  struct Case {
    std::string members;
    bool noRefTypePorts;
    std::string messages;
  } cases[] = {
      {R"(sink = ["~Top|Top>tap"])", false,
       cls + " did not contain required key 'source'.\n" +
           "note: The full Annotation is reproduced here: " + anno +
           ", sink = [\"~Top|Top>tap\"]}\n"},
      {R"(source = "~Top|Top>nope", sink = ["~Top|Top>tap"])", false,
       "cannot find name 'nope' in Top\n"
       "cannot resolve source target path '~Top|Top>nope'\n"},
      {R"(source = "~Top|Top>mem")", false,
       cls + " did not contain required key 'sink'.\n" +
           "note: The full Annotation is reproduced here: " + anno +
           ", source = \"~Top|Top>mem\"}\n" + mustHaveSink},
      {R"(source = "~Top|Top>mem", sink = "~Top|Top>tap")", false,
       cls + " did not contain the correct type for key 'sink'.\n" +
           "note: The full Annotation is reproduced here: " + anno +
           ", sink = \"~Top|Top>tap\", source = \"~Top|Top>mem\"}\n" +
           mustHaveSink},
      {R"(source = "~Top|Top>mem", sink = [])", false, mustHaveSink},
      {R"(source = "~Top|Top>mem", sink = [1, 2])", false,
       cls + " with path '.taps[0]' contained an unexpected type (expected a "
             "string).\n" +
           "note: The full Annotation is reprodcued here: " + anno +
           ", sink = [1, 2], source = \"~Top|Top>mem\"}\n\n"},
      {R"(source = "~Top|Top>mem", sink = ["~Top|Top>nope", "x"])", false,
       "cannot find name 'nope' in Top\n" + cls +
           " with path '.taps[0]' contains target '~Top|Top>nope' that "
           "cannot be resolved.\n" +
           "note: The full Annotation is reproduced here: " + anno +
           ", sink = [\"~Top|Top>nope\", \"x\"], source = \"~Top|Top>mem\"}"
           "\n\n"},
      // A sink that does not even tokenize gets the tokenizer's message
      // alone, also when its dotted form is rewritten first.
      {R"(source = "~Top|Top>mem", sink = ["~Top|Top>tap[0]x", "x"])", false,
       "Cannot tokenize annotation path ~Top|Top>tap[0]x\n"},
      {R"(source = "~Top|Top>mem", sink = ["", "x"])", false,
       "Cannot tokenize annotation path \n"},
      {R"(source = "~Top|Top>tap", sink = ["~Top|Top>tap", "x"])", false,
       "'firrtl.wire' op unsupported operation, only CombMem can be used as "
       "the source of MemTap\n"},
      {R"(source = "~Top|Top>agg", sink = ["~Top|Top>tap", "x"])", false,
       "'chirrtl.combmem' op cannot generate MemTap to a memory with "
       "aggregate data type\n"},
      // The sink list must match the depth, also when it is shorter.
      {R"(source = "~Top|Top>mem", sink = ["~Top|Top>tap"])", false,
       "sink cannot specify more taps than the depth of the memory\n"},
      {R"(source = "~Top|Top>mem", sink = ["~Top|Top>tap", "x", "y"])", false,
       "sink cannot specify more taps than the depth of the memory\n"},
      {R"(source = "~Top|Top>empty", sink = ["~Top|Top>tap"])", false,
       "sink cannot specify more taps than the depth of the memory\n"},
      {R"(source = "~Top|Child>cm", sink = ["~Top|Child>ctap"])", false,
       "'chirrtl.combmem' op cannot be resolved as source for MemTap, "
       "multiple paths from top exist and unique instance cannot be "
       "resolved\n"},
      {R"(source = "~Top|Top>twoClocks", sink = ["~Top|Top>tap", "x"])", true,
       "'chirrtl.combmem' op has different clocks on different ports (this "
       "is ambiguous when compiling without reference types)\n"},
      {R"(source = "~Top|Top>noAccess", sink = ["~Top|Top>tap", "x"])", true,
       "'chirrtl.combmem' op does not have an access port to determine a "
       "clock connection (this is necessary when compiling without "
       "reference types)\n"},
      // A sink that names a port has no value of its own to receive the tap.
      {R"(source = "~Top|Top>mem", sink = ["~Top|Top>addr", "x"])", false,
       "sink target '~Top|Top>addr' of MemTap does not name a value\n"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.members);
    // Forces `apply` to build a new state with this case's flag and an empty list of wiring
    // problems.
    state.reset();
    size_t before = numOps();
    EXPECT_EQ(apply(c.members, c.noRefTypePorts), c.messages);
    // Failures before the tap is built change nothing.
    EXPECT_EQ(numOps(), before);
    EXPECT_TRUE(state->wiringProblems.empty());
  }
}

// Taps one memory twice through debug ports. The first annotation uses dotted paths and the second
// the `~Top|Top>mem` form; both must resolve to the same memory. The second sink entry "x" names
// nothing in the circuit and still causes no error: it only brings the list to the depth of 2.
TEST_F(MemoryTapsTest, DebugPortTap) {
  EXPECT_EQ(apply(R"(source = "Top.Top.mem", sink = ["Top.Top.tap", "x"])",
                  false),
            "");
  // A second tap of the same module gets a name of its own.
  EXPECT_EQ(apply(R"(source = "~Top|Top>mem", sink = ["~Top|Top>tap2", "x"])",
                  false),
            "");
  // Each debug port is inserted directly after the memory, so the newer one pushes the older one
  // down and the block reads `mem`, second, first.
  auto mem = cast<chirrtl::CombMemOp>(named("mem"));
  auto second = dyn_cast_or_null<chirrtl::MemoryDebugPortOp>(mem->getNextNode());
  ASSERT_TRUE(second);
  auto first =
      dyn_cast_or_null<chirrtl::MemoryDebugPortOp>(second->getNextNode());
  ASSERT_TRUE(first);
  EXPECT_EQ(first.getName(), "memTap");
  EXPECT_NE(second.getName(), first.getName());
  // The reference is to a vector with one element per address: depth 2 and uint<8> data give a
  // vector of two uint<8>.
  EXPECT_EQ(first.getType(),
            RefType::get(FVectorType::get(UIntType::get(&context, 8), 2)));
  EXPECT_EQ(first.getMemory(), mem.getResult());

  // Wiring problems are kept in the order of the `apply` calls, the reverse of the order of the
  // debug ports in the block.
  ASSERT_EQ(state->wiringProblems.size(), 2u);
  const WiringProblem &problem = state->wiringProblems[0];
  EXPECT_EQ(problem.source, first.getResult());
  EXPECT_EQ(problem.sink, named("tap")->getResult(0));
  EXPECT_EQ(problem.newNameHint, "memTap");
  EXPECT_EQ(problem.refTypeUsage, WiringProblem::RefTypeUsage::Prefer);
  EXPECT_EQ(state->wiringProblems[1].source, second.getResult());
  EXPECT_TRUE(succeeded(verify(circuit)));
}

// The memory holds uint<8> but `badTap` has uint<4> elements, so the debug port's vector type
// cannot match the sink.
TEST_F(MemoryTapsTest, DebugPortTapOfTheWrongType) {
  // Starts as success so that the failure checked below can only have come from `apply`.
  LogicalResult result = success();
  EXPECT_EQ(apply(R"(source = "~Top|Top>mem", sink = ["~Top|Top>badTap", "x"])",
                  false, &result),
            "cannot generate the MemTap, wiretap Type does not match the "
            "memory type\n");
  EXPECT_TRUE(failed(result));
  EXPECT_TRUE(state->wiringProblems.empty());
  // The debug port made before the check stays behind.
  EXPECT_TRUE(isa<chirrtl::MemoryDebugPortOp>(named("mem")->getNextNode()));
}

// With `noRefTypePorts` set, the tap becomes one read port per address, and the data values are
// joined into a vector. For depth 2 that is `memTap_0` at address 0 and `memTap_1` at address 1,
// both on `%clock`, the one clock shared by the existing accesses of `mem`.
TEST_F(MemoryTapsTest, PortTapReadsEveryAddress) {
  Block *body = named("mem")->getBlock();
  // Remembers the end of the module before the tap is applied. The new ops are appended to the
  // block, so all that follows `last` was made by the tap.
  Operation *last = &body->back();
  // The port-based mode does not compare the sink's type.
  EXPECT_EQ(apply(R"(source = "~Top|Top>mem", sink = ["~Top|Top>badTap", "x"])",
                  true),
            "");
  EXPECT_EQ(
      print(last->getNextNode()),
      (std::vector<std::string>{
          "%memTap_0_data, %memTap_0_port = chirrtl.memoryport Read %mem "
          "{name = \"memTap_0\"} : (!chirrtl.cmemory<uint<8>, 2>) -> "
          "(!firrtl.uint<8>, !chirrtl.cmemoryport)",
          "%c0_ui = firrtl.constant 0 : !firrtl.uint",
          "chirrtl.memoryport.access %memTap_0_port[%c0_ui], %clock : "
          "!chirrtl.cmemoryport, !firrtl.uint, !firrtl.clock",
          "%memTap_1_data, %memTap_1_port = chirrtl.memoryport Read %mem "
          "{name = \"memTap_1\"} : (!chirrtl.cmemory<uint<8>, 2>) -> "
          "(!firrtl.uint<8>, !chirrtl.cmemoryport)",
          // The index is a 64-bit number; printed generically since the
          // short form would read back narrower.
          "%c1_ui = \"firrtl.constant\"() <{value = 1 : ui64}> : () -> "
          "!firrtl.uint",
          "chirrtl.memoryport.access %memTap_1_port[%c1_ui], %clock : "
          "!chirrtl.cmemoryport, !firrtl.uint, !firrtl.clock",
          "%0 = firrtl.vectorcreate %memTap_0_data, %memTap_1_data : "
          "(!firrtl.uint<8>, !firrtl.uint<8>) -> !firrtl.vector<uint<8>, 2>",
      }));
  ASSERT_EQ(state->wiringProblems.size(), 1u);
  const WiringProblem &problem = state->wiringProblems[0];
  // The vectorcreate is the last op appended, and its result is what should drive the sink.
  EXPECT_EQ(problem.source, body->back().getResult(0));
  EXPECT_EQ(problem.sink, named("badTap")->getResult(0));
  EXPECT_EQ(problem.newNameHint, "memTap");
  // The source is a plain vector here, not a reference, hence Never where the debug port tap has
  // Prefer.
  EXPECT_EQ(problem.refTypeUsage, WiringProblem::RefTypeUsage::Never);
  EXPECT_TRUE(succeeded(verify(circuit)));
}

// Child is instantiated twice, so `~Top|Child>cm` is rejected as ambiguous in Messages. Naming the
// instance `c1` in the source path settles which memory is meant, even though the sink path names
// no instance. `cm` has depth 1, so one sink entry is enough.
TEST_F(MemoryTapsTest, InstancePathPicksOneOfSeveralInstances) {
  EXPECT_EQ(apply(R"(source = "~Top|Top/c1:Child>cm", sink = ["~Top|Child>ctap"])",
                  false),
            "");
  EXPECT_EQ(state->wiringProblems.size(), 1u);
}

} // namespace
