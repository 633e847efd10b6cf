//===- MemOpTest.cpp - Port kinds, port types and queries of firrtl.mem ---===//

#include "orbek/Dialect/FIRRTL/IR/FIRRTLAnnotations.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLMemories.h"
#include "orbek/HW/InnerSymbolNamespace.h"
#include "mlir/AsmParser/AsmParser.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/Verifier.h"
#include "mlir/Parser/Parser.h"
#include "gtest/gtest.h"

using namespace mlir;
using namespace orbek;
using namespace orbek::firrtl;

namespace {

// Checks which type a memory port of a given kind gets, how the kind is recognised from a type,
// and what `firrtl.mem` answers about its ports, masks, data flow and annotations. Type tests
// compare computed types with parsed text. The others wrap a memory in a small circuit, parse it
// without verification and query the op, so that malformed memories can be examined too. The
// fixture's `module` owns the IR, and a returned `MemOp` is valid only until the next parse
// replaces it.
class MemOpTest : public ::testing::Test {
protected:
  MemOpTest() { context.loadDialect<FIRRTLDialect>(); }

  /// The first memory of a module body written in `body`, not verified.
  MemOp parseMem(StringRef body) {
    // Adding string pieces here builds a `Twine`, which refers to its parts; `.str()` in the same
    // expression copies the text before they go away.
    std::string source = ("firrtl.circuit \"Top\" {\n firrtl.module @Top() {\n" +
                          body + "\n }\n}\n")
                             .str();
    module = parseSourceString<ModuleOp>(
        source, ParserConfig(&context, /*verifyAfterParse=*/false));
    // A parse error yields a null `MemOp`, which callers catch with `ASSERT_TRUE`.
    if (!module)
      return {};
    MemOp mem;
    module->walk([&](MemOp op) {
      // The walk goes on after the first memory, so this test is what keeps later ones from
      // replacing it.
      if (!mem)
        mem = op;
    });
    return mem;
  }

  Type parseType(StringRef text) { return mlir::parseType(text, &context); }
  FIRRTLBaseType uint(int32_t width) { return UIntType::get(&context, width); }

  MLIRContext context;
  // Declared after `context` and so destroyed before it, as the IR must not outlive its context.
  OwningOpRef<ModuleOp> module;
};

// These four texts are the port types for depth 16 and `uint<8>` data: 16 words need a 4-bit
// address. The flip marks data that leaves the memory.
constexpr StringLiteral readType =
    "!firrtl.bundle<addr: uint<4>, en: uint<1>, clk: clock, data flip: uint<8>>";
constexpr StringLiteral writeType =
    "!firrtl.bundle<addr: uint<4>, en: uint<1>, clk: clock, data: uint<8>, "
    "mask: uint<1>>";
// Read and write data are separate fields here, and just `rdata` is flipped; `wmode` is a field
// that the other kinds lack.
constexpr StringLiteral readWriteType =
    "!firrtl.bundle<addr: uint<4>, en: uint<1>, clk: clock, rdata flip: "
    "uint<8>, wmode: uint<1>, wdata: uint<8>, wmask: uint<1>>";
// A debug port is a probe of the whole contents, 16 words of `uint<8>`, and no bundle.
constexpr StringLiteral debugType = "!firrtl.probe<vector<uint<8>, 16>>";

TEST_F(MemOpTest, TypeForPortOfEveryKind) {
  struct Case {
    MemOp::PortKind kind;
    StringRef expected;
  } cases[] = {{MemOp::Read, readType},
               {MemOp::Write, writeType},
               {MemOp::ReadWrite, readWriteType},
               {MemOp::Debug, debugType}};
  for (const Case &c : cases) {
    // With zero mask bits the mask follows the data type, so `uint<8>` data gets the `uint<1>`
    // mask seen in the expected texts.
    Type type = MemOp::getTypeForPort(16, uint(8), c.kind, /*maskBits=*/0);
    // Types are uniqued within a context, so the computed type and the parsed text compare equal
    // when their structure is the same.
    EXPECT_EQ(type, parseType(c.expected)) << c.expected.str();
    // Each layout is recognised as its kind again.
    EXPECT_EQ(getMemPortKindFromType(cast<FIRRTLType>(type)), c.kind);
  }
}

TEST_F(MemOpTest, TypeForPortAddressAndMaskWidths) {
  // Depth d numbers its words with ceil(log2(d)) bits, at least one.
  struct Case {
    uint64_t depth;
    // Five words have the numbers 0 to 4 and need 3 bits; 1024 words need 10 bits and 1025 need
    // 11. A single word still gets one bit, and the last row needs a depth wider than 32 bits.
    int32_t addrBits;
  } cases[] = {{1, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 3}, {1024, 10}, {1025, 11},
               {uint64_t(1) << 40, 40}};
  for (const Case &c : cases) {
    auto bundle = cast<BundleType>(
        MemOp::getTypeForPort(c.depth, uint(8), MemOp::Read, 0));
    EXPECT_EQ(bundle.getElementType("addr"), uint(c.addrBits))
        << "depth " << c.depth;
  }

  // A width gives a uint mask; 0 the data type's mask type, here for an
  // aggregate with a flip, which the mask drops.
  auto write = cast<BundleType>(
      MemOp::getTypeForPort(4, uint(8), MemOp::Write, /*maskBits=*/4));
  EXPECT_EQ(write.getElementType("mask"), uint(4));
  auto agg = cast<FIRRTLBaseType>(
      parseType("!firrtl.bundle<a: uint<8>, b flip: vector<sint<2>, 2>>"));
  auto aggWrite = cast<BundleType>(
      MemOp::getTypeForPort(4, agg, MemOp::ReadWrite, /*maskBits=*/0));
  // The mask keeps the shape of the data and turns each leaf into `uint<1>`: the vector of two
  // `sint<2>` becomes a vector of two `uint<1>`.
  EXPECT_EQ(aggWrite.getElementType("wmask"),
            parseType("!firrtl.bundle<a: uint<1>, b: vector<uint<1>, 2>>"));
}

TEST_F(MemOpTest, PortKindFromFieldNames) {
  struct Case {
    StringRef type;
    MemOp::PortKind kind;
  } cases[] = {
      // The set of names decides; order and types do not.
      {"!firrtl.bundle<en: uint<1>, addr: uint<4>, clk: clock, data: sint<2>>",
       MemOp::Read},
      {"!firrtl.bundle<addr: uint, en: uint, clk: clock, data: uint<8>, "
       "mask: uint<3>>",
       MemOp::Write},
      // An extra, a missing or a misspelt field, or a name of another case.
      {"!firrtl.bundle<addr: uint<4>, en: uint<1>, clk: clock, data: uint<8>, "
       "x: uint<1>>",
       MemOp::Debug},
      {"!firrtl.bundle<addr: uint<4>, en: uint<1>, clk: clock>", MemOp::Debug},
      {"!firrtl.bundle<Addr: uint<4>, en: uint<1>, clk: clock, data: uint<8>>",
       MemOp::Debug},
      {"!firrtl.bundle<>", MemOp::Debug},
      {"!firrtl.uint<8>", MemOp::Debug},
      {debugType, MemOp::Debug},
  };
  for (const Case &c : cases)
    EXPECT_EQ(getMemPortKindFromType(cast<FIRRTLType>(parseType(c.type))),
              c.kind)
        << c.type.str();
  // `Debug` is also the answer for whatever matches no other kind, a null type included.
  EXPECT_EQ(getMemPortKindFromType(FIRRTLType()), MemOp::Debug);
}

TEST_F(MemOpTest, PortsAndCounts) {
  // `%m:5` binds five results at once, so the number must agree with the five port names and the
  // five types.
  std::string body =
      ("%m:5 = firrtl.mem Undefined {depth = 16 : i64, name = \"m\", "
       "portNames = [\"r\", \"w\", \"rw\", \"d\", \"r2\"], readLatency = 0 : "
       "i32, writeLatency = 1 : i32} : " +
       readType + ", " + writeType + ", " + readWriteType + ", " + debugType +
       ", " + readType)
          .str();
  MemOp mem = parseMem(body);
  ASSERT_TRUE(mem);
  ASSERT_TRUE(succeeded(verify(*module)));

  auto ports = mem.getPorts();
  // The loop below indexes `expected` by port number, so a different count has to end the test
  // here.
  ASSERT_EQ(ports.size(), 5u);
  SmallVector<std::pair<StringRef, MemOp::PortKind>> expected{
      {"r", MemOp::Read},
      {"w", MemOp::Write},
      {"rw", MemOp::ReadWrite},
      {"d", MemOp::Debug},
      {"r2", MemOp::Read}};
  for (size_t i = 0; i != ports.size(); ++i) {
    EXPECT_EQ(ports[i].first.getValue(), expected[i].first);
    EXPECT_EQ(ports[i].second, expected[i].second);
  }

  // The counters are reset before counting.
  size_t numRead = 7, numWrite = 7, numReadWrite = 7, numDebug = 7;
  mem.getNumPorts(numRead, numWrite, numReadWrite, numDebug);
  EXPECT_EQ(numRead, 2u);
  EXPECT_EQ(numWrite, 1u);
  EXPECT_EQ(numReadWrite, 1u);
  EXPECT_EQ(numDebug, 1u);

  // Results follow the order of `portNames`, and "rw" is the third name, hence result 2.
  EXPECT_EQ(mem.getPortNamed("rw"), mem.getResult(2));
  EXPECT_FALSE(mem.getPortNamed("nope"));
  EXPECT_EQ(mem.getPortKind("w"), MemOp::Write);
  // An unknown name finds no port and reads as carrying no data fields.
  EXPECT_EQ(mem.getPortKind("nope"), MemOp::Debug);
  EXPECT_EQ(mem.getDataType(), uint(8));
  // Depth 16 gives 4 address bits, the width of `addr` in the bundle types.
  EXPECT_EQ(mem.getAddrBits(), 4u);
  EXPECT_EQ(mem.getPortType(3), parseType(debugType));
  // Index 5 is one past the last port; the accessor returns null for it.
  EXPECT_FALSE(mem.getPortNameAttr(5));
}

TEST_F(MemOpTest, MaskBits) {
  struct Case {
    std::string ports;
    // Width of the mask, with 0 when no port supplies one and the largest `size_t` when the width
    // is not inferred.
    size_t maskBits;
  } cases[] = {
      // Read and debug ports give none; the first masked port decides.
      {readType.str() + ", " + debugType.str(), 0},
      {readType.str() + ", !firrtl.bundle<addr: uint<4>, en: uint<1>, clk: "
                        "clock, rdata flip: uint<8>, wmode: uint<1>, wdata: "
                        "uint<8>, wmask: uint<2>>",
       2},
      {"!firrtl.bundle<addr: uint<4>, en: uint<1>, clk: clock, data: uint<8>, "
       "mask: uint<4>>, " +
           writeType.str(),
       4},
      // An aggregate mask gives no width; an uninferred one the largest.
      {"!firrtl.bundle<addr: uint<4>, en: uint<1>, clk: clock, data: "
       "vector<uint<8>, 2>, mask: vector<uint<1>, 2>>",
       0},
      {"!firrtl.bundle<addr: uint<4>, en: uint<1>, clk: clock, data: uint, "
       "mask: uint>",
       ~size_t(0)},
  };
  for (const Case &c : cases) {
    // One name per top-level type.
    int depth = 0;
    // One more than the number of separating commas, so a single type without such a comma counts
    // as one.
    size_t count = 1;
    for (char ch : c.ports) {
      // Tracks the nesting of angle brackets, so commas between the fields of a bundle are
      // skipped. A read type followed by a debug type has one comma at depth 0 and gives a count
      // of 2.
      depth += ch == '<' ? 1 : ch == '>' ? -1 : 0;
      count += ch == ',' && depth == 0;
    }
    std::string names;
    // Builds a list such as `"p0", "p1"`, with a comma before each name but the first.
    for (size_t i = 0; i != count; ++i)
      names += (i ? ", \"p" : "\"p") + std::to_string(i) + "\"";
    MemOp mem = parseMem("%m:" + std::to_string(count) +
                         " = firrtl.mem Undefined {depth = 16 : i64, name = "
                         "\"m\", portNames = [" +
                         names +
                         "], readLatency = 0 : i32, writeLatency = 1 : i32} "
                         ": " +
                         c.ports);
    ASSERT_TRUE(mem) << c.ports;
    EXPECT_EQ(mem.getMaskBits(), c.maskBits) << c.ports;
  }
}

TEST_F(MemOpTest, DataFlowDependsOnReadLatency) {
  for (int latency : {0, 1}) {
    std::string body =
        ("%m:3 = firrtl.mem Undefined {depth = 16 : i64, name = \"m\", "
         "portNames = [\"r\", \"rw\", \"d\"], readLatency = " +
         std::to_string(latency) + " : i32, writeLatency = 1 : i32} : " +
         readType + ", " + readWriteType + ", " + debugType)
            .str();
    MemOp mem = parseMem(body);
    ASSERT_TRUE(mem);
    auto deps = mem.computeDataFlow();
    // With a read latency of 1 the data appears after a clock edge, so it does not depend
    // combinationally on the address or the enable.
    if (latency != 0) {
      EXPECT_TRUE(deps.empty());
      continue;
    }
    // Field 3 (data, rdata) on the enable (field 1) and the address
    // (field 0) of each bundle port; nothing for the debug port.
    ASSERT_EQ(deps.size(), 4u);
    // Two entries belong to each port: for port 1 the enable is at index 2 and the address at
    // index 3. The debug port, result 2, is left out.
    for (unsigned port = 0; port != 2; ++port) {
      Value result = mem.getResult(port);
      auto bundle = cast<BundleType>(result.getType());
      // `getFieldID` turns a field's position in the bundle into the ID that a `FieldRef` uses;
      // the two numberings are not the same.
      FieldRef data(result, bundle.getFieldID(3));
      EXPECT_EQ(deps[2 * port].first, data);
      EXPECT_EQ(deps[2 * port].second, FieldRef(result, bundle.getFieldID(1)));
      EXPECT_EQ(deps[2 * port + 1].first, data);
      EXPECT_EQ(deps[2 * port + 1].second,
                FieldRef(result, bundle.getFieldID(0)));
    }
  }
}

TEST_F(MemOpTest, AccessorsOfUnverifiedMemories) {
  // No ports and too few names: nothing reads past what exists.
  MemOp empty = parseMem(
      "\"firrtl.mem\"() <{annotations = [], depth = 4 : i64, name = \"m\", "
      "nameKind = #firrtl<name_kind droppable_name>, portAnnotations = [], "
      "portNames = [], readLatency = 0 : i32, ruw = #firrtl<ruwbehavior "
      "Undefined>, writeLatency = 1 : i32}> : () -> ()");
  ASSERT_TRUE(empty);
  // The data type is derived from the ports, so without ports it is null, and there is no mask
  // either.
  EXPECT_FALSE(empty.getDataType());
  EXPECT_EQ(empty.getMaskBits(), 0u);
  EXPECT_TRUE(empty.getPorts().empty());
  EXPECT_FALSE(empty.getPortAnnotation(0));
  std::string message;
  {
    // The inner scope removes the handler before the next memory is parsed, so later diagnostics
    // do not overwrite `message`.
    ScopedDiagnosticHandler handler(&context, [&](Diagnostic &diag) {
      message = diag.str();
      return success();
    });
    EXPECT_TRUE(failed(verify(*module)));
  }
  EXPECT_EQ(message, "'firrtl.mem' op has no ports");

  // Two results but one name: the second port exists and has a kind, but its name is null.
  std::string body =
      ("%m:2 = firrtl.mem Undefined {depth = 16 : i64, name = \"m\", "
       "portNames = [\"r\"], readLatency = 0 : i32, writeLatency = 1 : i32} : " +
       readType + ", " + readType)
          .str();
  MemOp short_ = parseMem(body);
  ASSERT_TRUE(short_);
  auto ports = short_.getPorts();
  ASSERT_EQ(ports.size(), 2u);
  EXPECT_FALSE(ports[1].first);
  // Printing names only the ports that have names.
  std::string printed;
  llvm::raw_string_ostream os(printed);
  // Without `assumeVerified` the printer would verify the op first and fall back to the generic
  // form when that fails, and the custom printing of a short name list would go untested.
  short_->print(os, OpPrintingFlags().assumeVerified());
  EXPECT_NE(printed.find("%m_r"), std::string::npos) << printed;
}

TEST_F(MemOpTest, AnnotationsOfMemoryPorts) {
  std::string body =
      ("%m:2 = firrtl.mem Undefined {annotations = [{class = \"mem\"}], depth "
       "= 16 : i64, name = \"m\", portNames = [\"r\", \"w\"], readLatency = 0 "
       ": i32, writeLatency = 1 : i32} : " +
       readType + ", " + writeType)
          .str();
  MemOp mem = parseMem(body);
  ASSERT_TRUE(mem);

  // A port's set lives in `portAnnotations`; a result's set is the memory's.
  AnnoTarget port = PortAnnoTarget(mem, 1);
  // The memory has an annotation of its own, which must not show up on the port.
  EXPECT_TRUE(port.getAnnotations().empty());
  EXPECT_TRUE(AnnotationSet::get(mem.getResult(1)).hasAnnotation("mem"));
  EXPECT_EQ(port.getType(), mem.getResult(1).getType());

  AnnotationSet set(mem.getContext());
  set.addDontTouch();
  // Replaces the set of port 1 alone; port 0 is still empty afterwards.
  port.setAnnotations(set);
  EXPECT_TRUE(AnnotationSet::forPort(mem, 1).hasDontTouch());
  EXPECT_TRUE(AnnotationSet::forPort(mem, 0).empty());
  // Null before any port annotation is stored, so this is asserted before the size is read.
  ASSERT_TRUE(mem.getPortAnnotation(1));
  EXPECT_EQ(mem.getPortAnnotation(1).size(), 1u);
  // Verified again because the port annotations were just rewritten and must still suit the number
  // of ports.
  EXPECT_TRUE(succeeded(verify(*module)));

  // A port is referred to through the memory, which gets an inner symbol.
  hw::InnerSymbolNamespace ns;
  // The text gives the memory no inner symbol, so this call has to add one. It takes its name with
  // the help of `ns`, which starts out empty.
  auto ref = dyn_cast_or_null<hw::InnerRefAttr>(port.getNLAReference(ns));
  ASSERT_TRUE(ref);
  ASSERT_TRUE(mem.getInnerSymAttr());
  // The reference names the memory as a whole; the port number is not part of it.
  EXPECT_EQ(ref.getName(), mem.getInnerNameAttr());
  EXPECT_TRUE(succeeded(verify(*module)));
}

} // namespace
