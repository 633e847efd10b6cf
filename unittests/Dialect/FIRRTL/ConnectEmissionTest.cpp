//===- ConnectEmissionTest.cpp - Connecting values of any types -----------===//

#include "orbek/Dialect/FIRRTL/Utils/FIRRTLConnectEmission.h"
#include "mlir/IR/AsmState.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/Verifier.h"
#include "mlir/Parser/Parser.h"
#include "gtest/gtest.h"

using namespace mlir;
using namespace orbek;
using namespace orbek::firrtl;

namespace {

// Checks which ops `emitConnect` builds to drive a destination from a source, given their types,
// and how its builder behaves meanwhile. Most tests parse a small circuit from text into `top`,
// emit at the end of the module's body and then look at the ops found there. The main test is a
// table comparing the printed body with the expected lines. The others cover the insertion point,
// listener notification, a null source, the cache of unknown property values, and the lookup of
// the assignment that drives a property.
class ConnectEmissionTest : public ::testing::Test {
protected:
  // A new context knows only the builtin dialect; without this, neither parsing the circuits nor
  // creating FIRRTL types directly would work.
  ConnectEmissionTest() { context.loadDialect<FIRRTLDialect>(); }

  /// Parses a module `@Top(in %src: <srcType>, out %dst: <destType>)` with an
  /// empty body and returns it. With `srcDef`, the port is `%x` instead and
  /// the body defines `%src` by that text.
  FModuleOp parseModule(llvm::StringRef destType, llvm::StringRef srcType,
                        llvm::StringRef srcDef = {}) {
    // An SSA name can be defined only once, so the port gives up `%src` when the body is going to
    // define it. A definition such as `firrtl.ref.send %x : ...` then reads the renamed port.
    std::string srcPort = srcDef.empty() ? "%src" : "%x";
    // The domain `D` is declared for every case, so that port types naming `@D` have a symbol to
    // refer to.
    std::string text = "firrtl.circuit \"Top\" {\n  firrtl.domain @D\n"
                       "  firrtl.module @Top(in " +
                       srcPort + ": " + srcType.str() +
                       ", out %dst: " + destType.str() + ") {\n" +
                       (srcDef.empty() ? "" : "%src = " + srcDef.str()) +
                       "}\n}\n";
    // Assigning to `top` destroys the previously parsed tree, so a module handle from an earlier
    // call must not be used after this.
    top = parseSourceString<ModuleOp>(text, &context);
    // On a parse error the caller gets a null handle, which is why the tests assert the result
    // before using it.
    if (!top)
      return {};
    FModuleOp module;
    // The walk keeps the last module it meets; the text above holds just one, so that is `Top`.
    top->walk([&](FModuleOp op) { module = op; });
    return module;
  }

  /// The ops of the module's body, one printed op per entry.
  std::vector<std::string> body(FModuleOp module) {
    // Pairs left to the connect verifier print in the custom form too.
    AsmState state(module, OpPrintingFlags().assumeVerified());
    std::vector<std::string> lines;
    // All ops print through one shared state, so value numbers run on across the body and `%0` in
    // a later line names the same value as in the first.
    for (Operation &op : *module.getBodyBlock()) {
      std::string line;
      llvm::raw_string_ostream os(line);
      op.print(os, state);
      lines.push_back(line);
    }
    return lines;
  }

  // Declared before `top` so that it is destroyed after it: members are destroyed in reverse
  // order, and IR must not outlive its context.
  MLIRContext context;
  OwningOpRef<ModuleOp> top;
};

// One row of the table, with types given as IR text. Rows are initialized by position, so a row
// that sets `srcDef` has to spell out `verifies` too, while most rows stop after `expected`.
struct Case {
  const char *name;
  const char *destType;
  const char *srcType;
  // The complete body after the call, in order, including the op that `srcDef` defines. An empty
  // list means that nothing may be emitted.
  std::vector<std::string> expected;
  /// Whether the result must verify; false for pairs that the utility
  /// leaves to the connect verifier.
  bool verifies = true;
  /// The op defining the source, when it is not the input port.
  const char *srcDef = "";
};

// For integers of known width the steps run in a fixed order: width, sign, constness, connect. A
// `const.uint<8>` driving a `sint<4>` loses 8 - 4 = 4 bits by `tail`, becomes `const.sint<4>`,
// then `sint<4>`, and is connected last. The operand of `tail` is the number of bits dropped, but
// that of `pad` is the final width. `tail` yields a uint even from a sint, so a sint destination
// needs `asSInt` after it, whereas `pad` keeps the sign.
TEST_F(ConnectEmissionTest, DecisionTree) {
  // Identical passive bundles connect whole. A flipped or analog field forces a split by field,
  // and a flipped field swaps the two sides, as in `matchingconnect %3, %2`. Vectors whose element
  // types differ are split by index, so each element gets its own padding. Empty aggregates emit
  // nothing. Widths still to be inferred end in `connect`, not `matchingconnect`. Aggregates of
  // different sizes and unrelated kinds are passed unchanged to a single `connect`, and those rows
  // are marked as not verifying.
  const Case cases[] = {
      {"same passive type",
       "!firrtl.uint<8>",
       "!firrtl.uint<8>",
       {"firrtl.matchingconnect %dst, %src : !firrtl.uint<8>"}},
      {"narrower uint",
       "!firrtl.uint<4>",
       "!firrtl.uint<8>",
       {"%0 = firrtl.tail %src, 4 : (!firrtl.uint<8>) -> !firrtl.uint<4>",
        "firrtl.matchingconnect %dst, %0 : !firrtl.uint<4>"}},
      {"narrower sint from uint",
       "!firrtl.sint<4>",
       "!firrtl.uint<8>",
       {"%0 = firrtl.tail %src, 4 : (!firrtl.uint<8>) -> !firrtl.uint<4>",
        "%1 = firrtl.asSInt %0 : (!firrtl.uint<4>) -> !firrtl.sint<4>",
        "firrtl.matchingconnect %dst, %1 : !firrtl.sint<4>"}},
      {"narrower sint from sint",
       "!firrtl.sint<4>",
       "!firrtl.sint<8>",
       {"%0 = firrtl.tail %src, 4 : (!firrtl.sint<8>) -> !firrtl.uint<4>",
        "%1 = firrtl.asSInt %0 : (!firrtl.uint<4>) -> !firrtl.sint<4>",
        "firrtl.matchingconnect %dst, %1 : !firrtl.sint<4>"}},
      {"narrower uint from sint",
       "!firrtl.uint<4>",
       "!firrtl.sint<8>",
       {"%0 = firrtl.tail %src, 4 : (!firrtl.sint<8>) -> !firrtl.uint<4>",
        "firrtl.matchingconnect %dst, %0 : !firrtl.uint<4>"}},
      {"wider uint",
       "!firrtl.uint<4>",
       "!firrtl.uint<2>",
       {"%0 = firrtl.pad %src, 4 : (!firrtl.uint<2>) -> !firrtl.uint<4>",
        "firrtl.matchingconnect %dst, %0 : !firrtl.uint<4>"}},
      // The pad keeps the source's sign, which is then converted.
      {"wider sint from uint",
       "!firrtl.sint<4>",
       "!firrtl.uint<2>",
       {"%0 = firrtl.pad %src, 4 : (!firrtl.uint<2>) -> !firrtl.uint<4>",
        "%1 = firrtl.asSInt %0 : (!firrtl.uint<4>) -> !firrtl.sint<4>",
        "firrtl.matchingconnect %dst, %1 : !firrtl.sint<4>"}},
      {"wider uint from sint",
       "!firrtl.uint<4>",
       "!firrtl.sint<2>",
       {"%0 = firrtl.pad %src, 4 : (!firrtl.sint<2>) -> !firrtl.sint<4>",
        "%1 = firrtl.asUInt %0 : (!firrtl.sint<4>) -> !firrtl.uint<4>",
        "firrtl.matchingconnect %dst, %1 : !firrtl.uint<4>"}},
      {"same width, other sign",
       "!firrtl.sint<4>",
       "!firrtl.uint<4>",
       {"%0 = firrtl.asSInt %src : (!firrtl.uint<4>) -> !firrtl.sint<4>",
        "firrtl.matchingconnect %dst, %0 : !firrtl.sint<4>"}},
      {"const source",
       "!firrtl.uint<4>",
       "!firrtl.const.uint<4>",
       {"%0 = firrtl.constCast %src : (!firrtl.const.uint<4>) -> "
        "!firrtl.uint<4>",
        "firrtl.matchingconnect %dst, %0 : !firrtl.uint<4>"}},
      {"const narrower source into sint",
       "!firrtl.sint<4>",
       "!firrtl.const.uint<8>",
       {"%0 = firrtl.tail %src, 4 : (!firrtl.const.uint<8>) -> "
        "!firrtl.const.uint<4>",
        "%1 = firrtl.asSInt %0 : (!firrtl.const.uint<4>) -> "
        "!firrtl.const.sint<4>",
        "%2 = firrtl.constCast %1 : (!firrtl.const.sint<4>) -> "
        "!firrtl.sint<4>",
        "firrtl.matchingconnect %dst, %2 : !firrtl.sint<4>"}},
      {"uninferred destination width",
       "!firrtl.uint",
       "!firrtl.uint<4>",
       {"firrtl.connect %dst, %src : !firrtl.uint, !firrtl.uint<4>"}},
      {"const source of uninferred width",
       "!firrtl.uint",
       "!firrtl.const.uint",
       {"%0 = firrtl.constCast %src : (!firrtl.const.uint) -> !firrtl.uint",
        "firrtl.connect %dst, %0 : !firrtl.uint"}},
      {"uninferred widths of other signs",
       "!firrtl.sint",
       "!firrtl.uint",
       {"%0 = firrtl.asSInt %src : (!firrtl.uint) -> !firrtl.sint",
        "firrtl.connect %dst, %0 : !firrtl.sint"}},
      {"reset from asyncreset",
       "!firrtl.reset",
       "!firrtl.asyncreset",
       {"%0 = firrtl.resetCast %src : (!firrtl.asyncreset) -> !firrtl.reset",
        "firrtl.matchingconnect %dst, %0 : !firrtl.reset"}},
      {"asyncreset from reset",
       "!firrtl.asyncreset",
       "!firrtl.reset",
       {"%0 = firrtl.resetCast %src : (!firrtl.reset) -> !firrtl.asyncreset",
        "firrtl.matchingconnect %dst, %0 : !firrtl.asyncreset"}},
      {"identical passive bundles",
       "!firrtl.bundle<a: uint<1>, b: uint<2>>",
       "!firrtl.bundle<a: uint<1>, b: uint<2>>",
       {"firrtl.matchingconnect %dst, %src : !firrtl.bundle<a: uint<1>, b: "
        "uint<2>>"}},
      {"bundle with a flipped field",
       "!firrtl.bundle<a: uint<1>, b flip: uint<2>>",
       "!firrtl.bundle<a: uint<1>, b flip: uint<2>>",
       {"%0 = firrtl.subfield %dst[a] : !firrtl.bundle<a: uint<1>, b flip: "
        "uint<2>>",
        "%1 = firrtl.subfield %src[a] : !firrtl.bundle<a: uint<1>, b flip: "
        "uint<2>>",
        "firrtl.matchingconnect %0, %1 : !firrtl.uint<1>",
        "%2 = firrtl.subfield %dst[b] : !firrtl.bundle<a: uint<1>, b flip: "
        "uint<2>>",
        "%3 = firrtl.subfield %src[b] : !firrtl.bundle<a: uint<1>, b flip: "
        "uint<2>>",
        "firrtl.matchingconnect %3, %2 : !firrtl.uint<2>"}},
      {"bundle with an analog field",
       "!firrtl.bundle<a: analog<1>, b: uint<1>>",
       "!firrtl.bundle<a: analog<1>, b: uint<1>>",
       {"%0 = firrtl.subfield %dst[a] : !firrtl.bundle<a: analog<1>, b: "
        "uint<1>>",
        "%1 = firrtl.subfield %src[a] : !firrtl.bundle<a: analog<1>, b: "
        "uint<1>>",
        "firrtl.attach %0, %1 : !firrtl.analog<1>, !firrtl.analog<1>",
        "%2 = firrtl.subfield %dst[b] : !firrtl.bundle<a: analog<1>, b: "
        "uint<1>>",
        "%3 = firrtl.subfield %src[b] : !firrtl.bundle<a: analog<1>, b: "
        "uint<1>>",
        "firrtl.matchingconnect %2, %3 : !firrtl.uint<1>"}},
      {"alias of a bundle",
       "!firrtl.alias<B, bundle<a: uint<1>, b flip: uint<1>>>",
       "!firrtl.bundle<a: uint<1>, b flip: uint<1>>",
       {"%0 = firrtl.subfield %dst[a] : !firrtl.alias<B, bundle<a: uint<1>, "
        "b flip: uint<1>>>",
        "%1 = firrtl.subfield %src[a] : !firrtl.bundle<a: uint<1>, b flip: "
        "uint<1>>",
        "firrtl.matchingconnect %0, %1 : !firrtl.uint<1>",
        "%2 = firrtl.subfield %dst[b] : !firrtl.alias<B, bundle<a: uint<1>, "
        "b flip: uint<1>>>",
        "%3 = firrtl.subfield %src[b] : !firrtl.bundle<a: uint<1>, b flip: "
        "uint<1>>",
        "firrtl.matchingconnect %3, %2 : !firrtl.uint<1>"}},
      {"bundles of different sizes",
       "!firrtl.bundle<a: uint<1>>",
       "!firrtl.bundle<a: uint<1>, b: uint<1>>",
       {"firrtl.connect %dst, %src : !firrtl.bundle<a: uint<1>>, "
        "!firrtl.bundle<a: uint<1>, b: uint<1>>"},
       false},
      {"empty bundles",
       "!firrtl.bundle<>",
       "!firrtl.const.bundle<>",
       {}},
      {"vectors elementwise",
       "!firrtl.vector<uint<4>, 2>",
       "!firrtl.vector<uint<2>, 2>",
       {"%0 = firrtl.subindex %dst[0] : !firrtl.vector<uint<4>, 2>",
        "%1 = firrtl.subindex %src[0] : !firrtl.vector<uint<2>, 2>",
        "%2 = firrtl.pad %1, 4 : (!firrtl.uint<2>) -> !firrtl.uint<4>",
        "firrtl.matchingconnect %0, %2 : !firrtl.uint<4>",
        "%3 = firrtl.subindex %dst[1] : !firrtl.vector<uint<4>, 2>",
        "%4 = firrtl.subindex %src[1] : !firrtl.vector<uint<2>, 2>",
        "%5 = firrtl.pad %4, 4 : (!firrtl.uint<2>) -> !firrtl.uint<4>",
        "firrtl.matchingconnect %3, %5 : !firrtl.uint<4>"}},
      {"vectors of different lengths",
       "!firrtl.vector<uint<1>, 2>",
       "!firrtl.vector<uint<1>, 3>",
       {"firrtl.connect %dst, %src : !firrtl.vector<uint<1>, 2>, "
        "!firrtl.vector<uint<1>, 3>"},
       false},
      {"empty vectors",
       "!firrtl.vector<uint<1>, 0>",
       "!firrtl.vector<uint<2>, 0>",
       {}},
      {"analog",
       "!firrtl.analog<2>",
       "!firrtl.analog<2>",
       {"firrtl.attach %dst, %src : !firrtl.analog<2>, !firrtl.analog<2>"}},
      {"probes of different types",
       "!firrtl.probe<uint>",
       "!firrtl.uint<8>",
       {"%0 = firrtl.ref.send %x : !firrtl.uint<8>",
        "%1 = firrtl.ref.cast %0 : (!firrtl.probe<uint<8>>) -> "
        "!firrtl.probe<uint>",
        "firrtl.ref.define %dst, %1 : !firrtl.probe<uint>"},
       true,
       "firrtl.ref.send %x : !firrtl.uint<8>"},
      {"probes of one type",
       "!firrtl.probe<uint<8>>",
       "!firrtl.uint<8>",
       {"%0 = firrtl.ref.send %x : !firrtl.uint<8>",
        "firrtl.ref.define %dst, %0 : !firrtl.probe<uint<8>>"},
       true,
       "firrtl.ref.send %x : !firrtl.uint<8>"},
      {"properties",
       "!firrtl.string",
       "!firrtl.string",
       {"firrtl.propassign %dst, %src : !firrtl.string"}},
      {"property from hardware",
       "!firrtl.string",
       "!firrtl.uint<1>",
       {"firrtl.connect %dst, %src : !firrtl.string, !firrtl.uint<1>"},
       false},
      {"domains",
       "!firrtl.domain<@D()>",
       "!firrtl.domain<@D()>",
       {"firrtl.domain.define %dst, %src : !firrtl.domain<@D()>"}},
      {"open bundles with a flipped field",
       "!firrtl.openbundle<a: string, b flip: uint<1>>",
       "!firrtl.openbundle<a: string, b flip: uint<1>>",
       {"%0 = firrtl.opensubfield %dst[a] : !firrtl.openbundle<a: "
        "string, b flip: uint<1>>",
        "%1 = firrtl.opensubfield %src[a] : !firrtl.openbundle<a: "
        "string, b flip: uint<1>>",
        "firrtl.propassign %0, %1 : !firrtl.string",
        "%2 = firrtl.opensubfield %dst[b] : !firrtl.openbundle<a: "
        "string, b flip: uint<1>>",
        "%3 = firrtl.opensubfield %src[b] : !firrtl.openbundle<a: "
        "string, b flip: uint<1>>",
        "firrtl.matchingconnect %3, %2 : !firrtl.uint<1>"}},
      {"open vectors",
       "!firrtl.openvector<string, 1>",
       "!firrtl.openvector<string, 1>",
       {"%0 = firrtl.opensubindex %dst[0] : !firrtl.openvector<string, 1>",
        "%1 = firrtl.opensubindex %src[0] : !firrtl.openvector<string, 1>",
        "firrtl.propassign %0, %1 : !firrtl.string"}},
      // Only integers are truncated or padded; other kinds are left to the
      // connect verifier instead of building an ill-typed truncation.
      {"clock from a wider uint",
       "!firrtl.clock",
       "!firrtl.uint<2>",
       {"firrtl.connect %dst, %src : !firrtl.clock, !firrtl.uint<2>"},
       false},
      {"uint from a narrower clock",
       "!firrtl.uint<2>",
       "!firrtl.clock",
       {"firrtl.connect %dst, %src : !firrtl.uint<2>, !firrtl.clock"},
       false},
  };

  for (const Case &c : cases) {
    // Adds the row's name to every failure message, since all rows share the same checks.
    SCOPED_TRACE(c.name);
    // Each row gets a freshly parsed module, so value numbers start at `%0` again and no ops
    // remain from the row before.
    FModuleOp module = parseModule(c.destType, c.srcType, c.srcDef);
    // A row that does not parse ends the whole test here, while the expectations below let the
    // later rows run.
    ASSERT_TRUE(module);
    Block *block = module.getBodyBlock();
    // An empty `srcDef` means that the source is the input port. Otherwise the defining op is the
    // only one in the body so far, and its first result is `%src`.
    Value src = *c.srcDef ? Value(block->front().getResult(0))
                          : Value(module.getArgument(0));
    ImplicitLocOpBuilder builder(UnknownLoc::get(&context), &context);
    // Emission goes after the op from `srcDef`, because the new ops use its result and must be
    // dominated by it.
    builder.setInsertionPointToEnd(block);
    // The destination comes before the source, the reverse of the port order: `%dst` is argument 1
    // and the input is argument 0.
    emitConnect(builder, module.getArgument(1), src);
    EXPECT_EQ(body(module), c.expected);
    // With the flag false the verifier is not run, so those rows are judged by their printed ops
    // alone.
    if (c.verifies) {
      EXPECT_TRUE(succeeded(verify(*top)));
    }
  }
}

TEST_F(ConnectEmissionTest, OpBuilderFormKeepsInsertionPointAfterTheOps) {
  FModuleOp module = parseModule("!firrtl.uint<4>", "!firrtl.uint<8>");
  ASSERT_TRUE(module);
  OpBuilder builder(&context);
  Block *block = module.getBodyBlock();
  builder.setInsertionPointToEnd(block);
  // A named location cannot be mistaken for an unknown one, so finding it on the ops proves that
  // the argument was passed on.
  Location loc = NameLoc::get(StringAttr::get(&context, "here"));
  emitConnect(builder, loc, module.getArgument(1), module.getArgument(0));
  // The parsed body was empty, so the two ops are the `tail` from 8 to 4 bits and the connect.
  // Both the helper op and the final one must carry the location.
  ASSERT_EQ(block->getOperations().size(), 2u);
  for (Operation &op : *block)
    EXPECT_EQ(op.getLoc(), loc);
  // The builder follows the emitted ops: a new op goes after them.
  EXPECT_EQ(builder.getInsertionBlock(), block);
  EXPECT_EQ(builder.getInsertionPoint(), block->end());

  OpBuilder detached(&context);
  emitConnect(detached, loc, module.getArgument(1), module.getArgument(0));
  // Without an insertion point the builder must stay that way, rather than being left in the block
  // that its operands belong to.
  EXPECT_EQ(detached.getInsertionBlock(), nullptr);
}

TEST_F(ConnectEmissionTest, OpBuilderFormTellsTheBuildersListener) {
  // A rewriter must see every op emitted through it, or a conversion that
  // rolls back would leave them behind.
  struct Recorder : OpBuilder::Listener {
    // The builder calls this when an op is inserted, so `names` lists the ops in the order they
    // entered the block.
    void notifyOperationInserted(Operation *op,
                                 OpBuilder::InsertPoint) override {
      names.push_back(op->getName().getStringRef().str());
    }
    std::vector<std::string> names;
  } recorder;
  // Changing both width and sign makes the call emit two helper ops before the connect, so the
  // listener is tested on intermediate ops as well.
  FModuleOp module = parseModule("!firrtl.sint<4>", "!firrtl.uint<8>");
  ASSERT_TRUE(module);
  // The builder keeps only a pointer to the listener, so `recorder` has to live as long as the
  // builder is used.
  OpBuilder builder(&context, &recorder);
  builder.setInsertionPointToEnd(module.getBodyBlock());
  emitConnect(builder, builder.getUnknownLoc(), module.getArgument(1),
              module.getArgument(0));
  std::vector<std::string> expected = {"firrtl.tail", "firrtl.asSInt",
                                       "firrtl.matchingconnect"};
  // Comparing the whole list also catches an op that is announced twice or out of order.
  EXPECT_EQ(recorder.names, expected);
}

TEST_F(ConnectEmissionTest, NullValueIsReported) {
  FModuleOp module = parseModule("!firrtl.uint<1>", "!firrtl.uint<1>");
  ASSERT_TRUE(module);
  ImplicitLocOpBuilder builder(UnknownLoc::get(&context), &context);
  builder.setInsertionPointToEnd(module.getBodyBlock());
  std::string messages;
  {
    // The handler is active only within this inner scope, so it collects just what the call
    // reports. Returning success marks the diagnostic as handled, which keeps it from being passed
    // on to other handlers.
    ScopedDiagnosticHandler handler(&context, [&](Diagnostic &diag) {
      messages += diag.str();
      return success();
    });
    emitConnect(builder, module.getArgument(1), Value());
  }
  EXPECT_EQ(messages, "cannot connect a null value");
  // The error has to come before any op is built, so that a null source leaves the body untouched.
  EXPECT_TRUE(module.getBodyBlock()->empty());
}

TEST_F(ConnectEmissionTest, TieOffCacheMakesOneValuePerType) {
  FModuleOp module = parseModule("!firrtl.string", "!firrtl.string");
  ASSERT_TRUE(module);
  ImplicitLocOpBuilder builder(UnknownLoc::get(&context), &context);
  builder.setInsertionPointToEnd(module.getBodyBlock());
  // The cache creates its values through this builder, which is why they can be counted in the
  // module's body at the end.
  TieOffCache cache(builder);
  auto stringType = cast<PropertyType>(StringType::get(&context));
  auto boolType = cast<PropertyType>(BoolType::get(&context));
  Value first = cache.getUnknown(stringType);
  Value second = cache.getUnknown(stringType);
  Value other = cache.getUnknown(boolType);
  // Equality of values means the same result of the same op, not merely the same type, so the
  // second request must have reused the first op.
  EXPECT_EQ(first, second);
  EXPECT_NE(first, other);
  EXPECT_EQ(first.getType(), stringType);
  EXPECT_EQ(other.getType(), boolType);
  // Three requests leave two ops: one for the string type, asked for twice, and one for the bool
  // type.
  EXPECT_EQ(module.getBodyBlock()->getOperations().size(), 2u);
}

TEST_F(ConnectEmissionTest, PropertyAssignmentIsTheOneDrivingTheValue) {
  // Parsed directly because `parseModule` offers a single output. Here `%a` and `%b` share the
  // source `%in`, and `%c` is left undriven.
  top = parseSourceString<ModuleOp>(R"mlir(
firrtl.circuit "Top" {
  firrtl.module @Top(in %in: !firrtl.string, out %a: !firrtl.string,
                     out %b: !firrtl.string, out %c: !firrtl.string) {
    firrtl.propassign %a, %in : !firrtl.string
    firrtl.propassign %b, %in : !firrtl.string
  }
}
)mlir",
                                    &context);
  ASSERT_TRUE(top);
  FModuleOp module;
  top->walk([&](FModuleOp op) { module = op; });
  Value in = module.getArgument(0), a = module.getArgument(1),
        b = module.getArgument(2), c = module.getArgument(3);
  PropAssignOp intoA = getPropertyAssignment(a);
  ASSERT_TRUE(intoA);
  // Checking the destination shows that the lookup returned the assignment into `%a` and not the
  // other one, which reads the same source.
  EXPECT_EQ(intoA.getDest(), a);
  PropAssignOp intoB = getPropertyAssignment(b);
  ASSERT_TRUE(intoB);
  EXPECT_EQ(intoB.getDest(), b);
  // `%in` is used by both assignments but driven by neither.
  EXPECT_FALSE(getPropertyAssignment(in));
  // `%c` has no uses at all, so a value that nothing drives gives a null op rather than an error.
  EXPECT_FALSE(getPropertyAssignment(c));
}

} // namespace
