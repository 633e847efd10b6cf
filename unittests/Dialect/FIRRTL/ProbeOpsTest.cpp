//===- ProbeOpsTest.cpp - Probe and reference ops -------------------------===//

#include "orbek/Dialect/FIRRTL/IR/FIRRTLDialect.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLOps.h"
#include "orbek/HW/HWDialect.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/Diagnostics.h"
#include "mlir/IR/ImplicitLocOpBuilder.h"
#include "mlir/IR/Verifier.h"
#include "mlir/Parser/Parser.h"
#include "gtest/gtest.h"

using namespace mlir;
using namespace orbek;
using namespace orbek::firrtl;

namespace {

// Parses small FIRRTL circuits, or builds probe ops into them, and checks the types, connect
// behaviour and layer diagnostics that result. A test usually parses text, finds an op through a
// unit attribute written in that text, then queries the op or runs its verifier while a handler
// collects the messages as strings. Circuits that break a rule on purpose are parsed without
// verification, so that the verifier of a single op can be called afterwards. The context is
// shared by parsing, building and diagnostic capture, and the parsed module must stay alive as
// long as the ops and values taken from it.
class ProbeOpsTest : public ::testing::Test {
protected:
  ProbeOpsTest() {
    context.loadDialect<FIRRTLDialect, hw::HWDialect>();
    // Otherwise each op error carries an extra note with the printed op, which `diagnose` would
    // collect and the exact line lists below would no longer match.
    context.printOpOnDiagnostic(false);
  }

  // Pass `verify` as false for a circuit that is meant to be invalid; the parser would otherwise
  // reject it and return null. The failure recorded here is not fatal, so callers still assert on
  // the result before using it.
  OwningOpRef<ModuleOp> parse(StringRef text, bool verify = true) {
    auto module = parseSourceString<ModuleOp>(text, ParserConfig(&context, verify));
    EXPECT_TRUE(module) << text.str();
    return module;
  }

  /// The op carrying the unit attribute `tag`.
  static Operation *tagged(ModuleOp module, StringRef tag) {
    Operation *found = nullptr;
    // The callback returns nothing, so the walk does not stop at a match: with a repeated tag the
    // last op visited wins. Keep tags unique within a circuit.
    module.walk([&](Operation *op) {
      if (op->hasAttr(tag))
        found = op;
    });
    EXPECT_TRUE(found) << tag.str();
    return found;
  }

  /// The diagnostics reported while running `check`, as "error: ..." and
  /// "note: ..." lines.
  std::vector<std::string> diagnose(llvm::function_ref<void()> check) {
    std::vector<std::string> lines;
    // Returning success marks the diagnostic as handled, so it is not passed on to other handlers.
    // Notes follow the diagnostic they are attached to, in the order they were attached.
    ScopedDiagnosticHandler handler(&context, [&](Diagnostic &diag) {
      lines.push_back("error: " + diag.str());
      for (Diagnostic &note : diag.getNotes())
        lines.push_back("note: " + note.str());
      return success();
    });
    // This has to run while `handler` is in scope, since its destructor unregisters it.
    check();
    return lines;
  }

  MLIRContext context;
};

TEST_F(ProbeOpsTest, CreateFormsInferAndKeepTypes) {
  // The hierpath gives the XMR ops built below a symbol to refer to, so the final verification can
  // cover them too.
  auto module = parse(R"mlir(
    firrtl.circuit "M" {
      firrtl.layer @A bind {}
      hw.hierpath private @path [@M]
      firrtl.module @M(in %b: !firrtl.bundle<a flip: uint<1>, b: const.uint<2>>,
                       out %out: !firrtl.probe<uint<2>, @A>) {
        %w = firrtl.wire {wire} : !firrtl.rwprobe<bundle<a: uint<1>, b: uint<2>>, @A>
      }
    }
  )mlir");
  ASSERT_TRUE(module);
  Operation *wire = tagged(*module, "wire");
  auto fmodule = wire->getParentOfType<FModuleOp>();
  // Block arguments follow the port order: 0 is %b and 1 is %out.
  Value bundle = fmodule.getBodyBlock()->getArgument(0);
  Value out = fmodule.getBodyBlock()->getArgument(1);
  Value probe = wire->getResult(0);

  ImplicitLocOpBuilder b(UnknownLoc::get(&context), &context);
  // Appending after the wire keeps it defined ahead of the new ops that use it.
  b.setInsertionPointToEnd(fmodule.getBodyBlock());

  // A send probes the passive form; a resolve reads the probed type.
  auto send = RefSendOp::create(b, bundle);
  // Only the flip is lost: bundle<a flip: uint<1>, b: const.uint<2>> is probed as bundle<a:
  // uint<1>, b: const.uint<2>>. The `false` and `{}` stand for a read-only probe without a layer.
  EXPECT_EQ(send.getType(),
            RefType::get(type_cast<FIRRTLBaseType>(bundle.getType())
                             .getPassiveType(),
                         false, {}));
  auto resolve = RefResolveOp::create(b, b.getLoc(), send.getResult());
  EXPECT_EQ(resolve.getType(),
            type_cast<FIRRTLBaseType>(bundle.getType()).getPassiveType());

  // An index keeps forceability and layer.
  auto sub = RefSubOp::create(b, probe, 1u);
  // Index 1 selects field b, so rwprobe<bundle<a: uint<1>, b: uint<2>>, @A> gives rwprobe<uint<2>,
  // @A>.
  EXPECT_EQ(sub.getIndex(), 1u);
  auto subType = sub.getType();
  EXPECT_TRUE(subType.getForceable());
  EXPECT_EQ(subType.getLayer(), cast<RefType>(probe.getType()).getLayer());
  EXPECT_EQ(subType.getType(), UIntType::get(&context, 2));
  // The const of a field reaches the probe of it.
  auto constSub = RefSubOp::create(b, b.getLoc(), send.getResult(), 1u);
  // The same index 1 on the sent bundle reaches const.uint<2>, whereas the wire's field b above is
  // a plain uint<2>.
  EXPECT_EQ(constSub.getType(),
            RefType::get(UIntType::get(&context, 2, /*isConst=*/true), false,
                         {}));

  // A cast to the destination's type, demoting the read-write probe, then
  // the definition.
  auto cast = RefCastOp::create(b, out.getType(), sub.getResult());
  // Here rwprobe<uint<2>, @A> becomes probe<uint<2>, @A>; width and layer are unchanged. From this
  // declaration on, the local `cast` hides the MLIR function of that name for the rest of the
  // test.
  EXPECT_EQ(cast.getType(), out.getType());
  auto define = RefDefineOp::create(b, out, cast.getResult());
  EXPECT_EQ(define.getDest(), out);
  EXPECT_EQ(define.getSrc(), cast.getResult());

  // A suffix left null, or given as empty text, is the empty string.
  auto pathRef = FlatSymbolRefAttr::get(&context, "path");
  auto xmr = XMRRefOp::create(b, RefType::get(UIntType::get(&context, 1),
                                              false, {}),
                              pathRef, StringAttr());
  ASSERT_TRUE(xmr.getVerbatimSuffixAttr());
  EXPECT_EQ(xmr.getVerbatimSuffix(), "");
  auto deref = XMRDerefOp::create(b, UIntType::get(&context, 1), "path", "");
  // This overload takes the symbol as text. Attributes are uniqued in the context, so equality
  // with `pathRef` shows that it made the same flat reference.
  EXPECT_EQ(deref.getRefAttr(), pathRef);
  EXPECT_EQ(deref.getVerbatimSuffixAttr(), xmr.getVerbatimSuffixAttr());
  auto withSuffix =
      XMRDerefOp::create(b, UIntType::get(&context, 1), "path", ".x");
  EXPECT_EQ(withSuffix.getVerbatimSuffix(), ".x");

  // The built ops verify with the rest of the circuit; the unused
  // resolve only reads.
  resolve->erase();
  // Verification starts at the outer module, so it covers the parsed ops and the ones built above
  // together.
  EXPECT_TRUE(succeeded(verify(*module)));
}

TEST_F(ProbeOpsTest, DefineIsStaticSingleConnect) {
  auto module = parse(R"mlir(
    firrtl.circuit "M" {
      firrtl.module @M(in %x: !firrtl.uint<1>, out %out: !firrtl.probe<uint<1>>) {
        %0 = firrtl.ref.send %x : !firrtl.uint<1>
        firrtl.ref.define %out, %0 {define} : !firrtl.probe<uint<1>>
      }
    }
  )mlir");
  ASSERT_TRUE(module);
  Operation *op = tagged(*module, "define");
  auto connect = dyn_cast<FConnectLike>(op);
  ASSERT_TRUE(connect);
  // The destination is operand 0 and the source operand 1, matching the order in the assembly
  // text.
  EXPECT_EQ(connect.getDest(), op->getOperand(0));
  EXPECT_EQ(connect.getSrc(), op->getOperand(1));
  EXPECT_EQ(connect.getConnectBehaviorKind(),
            ConnectBehaviorKind::StaticSingleConnect);
  // The kind is also available from the class without an op at hand, and must agree with what the
  // interface reports for an instance.
  EXPECT_EQ(RefDefineOp::getConnectBehaviorKind(),
            ConnectBehaviorKind::StaticSingleConnect);
  EXPECT_TRUE(connect.hasStaticSingleConnectBehavior());
  EXPECT_FALSE(connect.hasLastConnectBehavior());
}

// Layer blocks enable layers for the ops inside them. They are read here in
// their generic form and the layer checks run on their own.
class ProbeLayerBlockTest : public ProbeOpsTest {
protected:
  ProbeLayerBlockTest() { context.allowUnregisteredDialects(); }

  /// Diagnostics of the hand-written verifier of the op tagged `tag`.
  std::vector<std::string> check(ModuleOp module, StringRef tag) {
    Operation *op = tagged(module, tag);
    // Calling the op's own `verify` keeps the other ops of the module, several of them invalid on
    // purpose, out of the result. The returned status is dropped because the collected lines carry
    // the outcome: an empty list means the op was accepted. An op type without a branch here fails
    // the test, so tagging a new kind of op means adding one.
    return diagnose([&] {
      if (auto define = dyn_cast<RefDefineOp>(op))
        (void)define.verify();
      else if (auto resolve = dyn_cast<RefResolveOp>(op))
        (void)resolve.verify();
      else if (auto cast = dyn_cast<RefCastOp>(op))
        (void)cast.verify();
      else if (auto release = dyn_cast<RefReleaseInitialOp>(op))
        (void)release.verify();
      else if (auto force = dyn_cast<RefForceInitialOp>(op))
        (void)force.verify();
      else
        ADD_FAILURE() << "no layer check for " << tag.str();
    });
  }
};

TEST_F(ProbeLayerBlockTest, LayerChecks) {
  auto module = parse(R"mlir(
    firrtl.circuit "M" {
      firrtl.module @M(in %x: !firrtl.uint<8>, in %en: !firrtl.uint<1>,
                       out %out: !firrtl.probe<uint<8>>,
                       out %ok: !firrtl.probe<uint<8>, @A::@B>) {
        %p = firrtl.wire : !firrtl.probe<uint<8>, @A>
        %q = firrtl.wire : !firrtl.probe<uint<8>, @A::@B>
        %rw = firrtl.wire : !firrtl.rwprobe<uint<8>, @A>
        %rwq = firrtl.wire : !firrtl.rwprobe<uint<8>, @A::@B>
        %outer = firrtl.wire : !firrtl.probe<uint<8>>
        "firrtl.layerblock"() ({
          "firrtl.layerblock"() ({
            "firrtl.layerblock"() ({
              %0 = firrtl.ref.send %x : !firrtl.uint<8>
              firrtl.ref.define %out, %0 {sorted} : !firrtl.probe<uint<8>>
            }) {layerName = @A} : () -> ()
          }) {layerName = @A::@B} : () -> ()
        }) {layerName = @Z} : () -> ()
        "firrtl.layerblock"() ({
          %1 = firrtl.ref.send %x : !firrtl.uint<8>
          firrtl.ref.define %outer, %1 {outside} : !firrtl.probe<uint<8>>
          %inner = firrtl.wire : !firrtl.probe<uint<8>>
          firrtl.ref.define %inner, %1 {innerWire} : !firrtl.probe<uint<8>>
          %2 = firrtl.ref.cast %1 {castNamed} : (!firrtl.probe<uint<8>>) -> !firrtl.probe<uint<8>, @A::@B>
          firrtl.ref.define %ok, %2 {layered} : !firrtl.probe<uint<8>, @A::@B>
          %3 = firrtl.ref.resolve %1 {resolveLocal} : !firrtl.probe<uint<8>>
          %4 = firrtl.ref.cast %p {dropAmbient} : (!firrtl.probe<uint<8>, @A>) -> !firrtl.probe<uint<8>>
          %5 = firrtl.ref.resolve %q {resolveDeeper} : !firrtl.probe<uint<8>, @A::@B>
          firrtl.ref.force_initial %en, %rw, %x {forceOk} : !firrtl.uint<1>, !firrtl.rwprobe<uint<8>, @A>, !firrtl.uint<8>
          firrtl.ref.release_initial %en, %rwq {releaseDeeper} : !firrtl.uint<1>, !firrtl.rwprobe<uint<8>, @A::@B>
          "firrtl.layerblock"() ({
            %6 = firrtl.ref.resolve %p {resolveNested} : !firrtl.probe<uint<8>, @A>
            %7 = firrtl.ref.resolve %q {resolveExact} : !firrtl.probe<uint<8>, @A::@B>
          }) {layerName = @A::@B} : () -> ()
        }) {layerName = @A} : () -> ()
        "firrtl.layerblock"() ({
          %8 = firrtl.ref.cast %p {dropOther} : (!firrtl.probe<uint<8>, @A>) -> !firrtl.probe<uint<8>>
        }) {layerName = @B} : () -> ()
      }
    }
  )mlir",
                      /*verify=*/false);
  ASSERT_TRUE(module);

  using Lines = std::vector<std::string>;
  // `expected` is the complete output for the op, so an empty list demands silence. For example,
  // `resolveDeeper` sits in a block for @A but reads a probe with layer @A::@B, so @A::@B is
  // reported missing; `resolveExact` reads the same probe one block deeper and passes. Likewise
  // `dropAmbient` may cast away @A inside a block for @A, while `dropOther` makes the same cast in
  // a block for @B and is refused. In `sorted` the blocks nest as @Z, @A, @A::@B, yet the note
  // lists @Z last.
  struct Case {
    const char *tag;
    Lines expected;
  } cases[] = {
      // Several missing layers, listed once each in order.
      {"sorted",
       {"error: 'firrtl.ref.define' op has more layer requirements than "
        "destination",
        "note: additional layers required: @A, @A::@B, @Z"}},
      // A probe made in a block has its layer although its type does not.
      {"outside",
       {"error: 'firrtl.ref.define' op has more layer requirements than "
        "destination",
        "note: additional layers required: @A"}},
      {"innerWire", {}},
      {"castNamed", {}},
      {"layered", {}},
      {"resolveLocal", {}},
      {"dropAmbient", {}},
      {"forceOk", {}},
      {"resolveNested", {}},
      {"resolveExact", {}},
      {"resolveDeeper",
       {"error: 'firrtl.ref.resolve' op ambient layers are insufficient to "
        "resolve reference",
        "note: missing layer requirements: @A::@B"}},
      {"releaseDeeper",
       {"error: 'firrtl.ref.release_initial' op has insufficient ambient "
        "layers to release its reference",
        "note: missing layer requirements: @A::@B"}},
      {"dropOther",
       {"error: 'firrtl.ref.cast' op cannot discard layer requirements of "
        "input reference",
        "note: discarding layer requirements: @A"}},
  };
  for (const Case &c : cases) {
    // All cases share one expectation, so the trace is what tells which tag failed.
    SCOPED_TRACE(c.tag);
    EXPECT_EQ(check(*module, c.tag), c.expected);
  }
}

TEST_F(ProbeOpsTest, RWProbeOutsideModuleIsNonLocal) {
  // An rwprobe whose parent is not module-like has no local target; the
  // check reports it instead of looking at a null module.
  auto module = parse(R"mlir(
    firrtl.circuit "M" {
      firrtl.module @M() {}
    }
    %0 = firrtl.ref.rwprobe <@M::@w> {probe} : !firrtl.rwprobe<uint<8>>
  )mlir",
                      /*verify=*/false);
  ASSERT_TRUE(module);
  auto probe = cast<RWProbeOp>(tagged(*module, "probe"));
  auto circuit = *module->getOps<CircuitOp>().begin();
  SymbolTable symbolTable(circuit);
  hw::InnerSymbolTableCollection tables;
  // The inner symbol tables have to be filled before the namespace built from them is handed to
  // the op.
  ASSERT_TRUE(succeeded(tables.populateAndVerifyTables(circuit)));
  hw::InnerRefNamespace ns{symbolTable, tables};
  // Module @M is empty, so @w names nothing either. Expecting exactly one line shows that the
  // missing local target is reported without a second error about the symbol.
  EXPECT_EQ(diagnose([&] { (void)probe.verifyInnerRefs(ns); }),
            std::vector<std::string>{
                "error: 'firrtl.ref.rwprobe' op has non-local target"});
}

} // namespace
