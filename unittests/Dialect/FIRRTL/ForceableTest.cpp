//===- ForceableTest.cpp - Forceable declarations -------------------------===//

#include "InterfaceTestOps.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLDialect.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLOpInterfaces.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLTypes.h"
#include "mlir/IR/Builders.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/Diagnostics.h"
#include "mlir/IR/Verifier.h"
#include "mlir/AsmParser/AsmParser.h"
#include "mlir/Parser/Parser.h"
#include "gtest/gtest.h"

using namespace mlir;
using namespace orbek;
using namespace orbek::firrtl;

namespace {

// Checks how declarations gain and lose forceability: the reference type derived from a data type,
// the accessors on parsed ops, the verifier's errors, and the replacement of an op by one of the
// other forceability. The tests parse textual IR into the fixture's context, cast the ops to
// `Forceable` and call the `firrtl::detail` helpers directly. Types and attributes are uniqued in
// that context, so comparing with a freshly parsed type is an identity check. A replacement that
// goes ahead removes the old op, so the tests carry on with the returned op.
class ForceableTest : public ::testing::Test {
protected:
  ForceableTest() {
    // Both dialects must be loaded before anything is parsed: the context does not allow
    // unregistered dialects, so `ifacetest.decl` would otherwise be a parse error.
    context.loadDialect<FIRRTLDialect, ifacetest::IfaceTestDialect>();
  }

  // The call inside needs its `mlir::` because this member hides the free function. A text that
  // does not parse records a non-fatal failure and yields a null type, so the test goes on.
  Type parseType(StringRef text) {
    Type type = mlir::parseType(text, &context);
    EXPECT_TRUE(type) << text.str();
    return type;
  }

  // Parsing also verifies here, so this helper suits valid IR only. Tests that need a malformed op
  // call `parseSourceString` with verification turned off.
  OwningOpRef<ModuleOp> parse(StringRef text) {
    auto module = parseSourceString<ModuleOp>(text, &context);
    EXPECT_TRUE(module) << text.str();
    return module;
  }

  /// Verifies `op` and returns the text of the single error it reports, or
  /// the empty string when it verifies.
  std::string verifyError(Operation *op) {
    std::string message;
    // Returning success marks the diagnostic as handled, which keeps expected errors out of the
    // test output. The handler is declared after `message`, which it captures by reference, and so
    // is destroyed first.
    ScopedDiagnosticHandler handler(&context, [&](Diagnostic &diag) {
      if (diag.getSeverity() == DiagnosticSeverity::Error)
        message = diag.str();
      return success();
    });
    // The `mlir::` is required: the new variable `failed` is already in scope in its own
    // initializer and hides the function.
    bool failed = mlir::failed(verify(op));
    // A failure without an error text, or an error text without a failure, is itself a test
    // failure.
    EXPECT_EQ(failed, !message.empty());
    return message;
  }

  // Lives in the fixture, so it outlives the modules held by the test bodies, whose ops, types and
  // attributes refer to it.
  MLIRContext context;
};

TEST_F(ForceableTest, ResultType) {
  // Not forceable, or no non-const base type: no reference type.
  EXPECT_FALSE(firrtl::detail::getForceableResultType(false, parseType("!firrtl.uint<8>")));
  // A null data type is accepted and gives a null result.
  EXPECT_FALSE(firrtl::detail::getForceableResultType(true, Type()));
  EXPECT_FALSE(firrtl::detail::getForceableResultType(true, parseType("!firrtl.string")));
  EXPECT_FALSE(firrtl::detail::getForceableResultType(true, parseType("!firrtl.probe<uint<8>>")));
  EXPECT_FALSE(
      firrtl::detail::getForceableResultType(true, parseType("!firrtl.const.uint<8>")));
  // A const field is enough to rule out the whole bundle, even though the bundle itself is not
  // const.
  EXPECT_FALSE(firrtl::detail::getForceableResultType(
      true, parseType("!firrtl.bundle<a: const.uint<1>>")));

  // The rwprobe of the passive form, without a layer.
  EXPECT_EQ(firrtl::detail::getForceableResultType(true, parseType("!firrtl.uint<8>")),
            parseType("!firrtl.rwprobe<uint<8>>"));
  // The flip on `b` is gone in the expected probe: `b flip: uint<2>` becomes `b: uint<2>`.
  EXPECT_EQ(firrtl::detail::getForceableResultType(
                true, parseType("!firrtl.bundle<a: uint<1>, b flip: uint<2>>")),
            parseType("!firrtl.rwprobe<bundle<a: uint<1>, b: uint<2>>>"));
}

TEST_F(ForceableTest, Accessors) {
  auto module = parse(R"mlir(
    %0:2 = "ifacetest.decl"() {forceable} : () -> (!firrtl.uint<8>, !firrtl.rwprobe<uint<8>>)
    %1 = "ifacetest.decl"() : () -> !firrtl.bundle<a: uint<1>>
  )mlir");
  // The ops are picked by their order in the text: the post-increment yields the forceable one and
  // moves on to the plain one.
  auto ops = module->getBody()->getOperations().begin();
  auto forceable = cast<Forceable>(&*ops++);
  auto plain = cast<Forceable>(&*ops);

  EXPECT_TRUE(forceable.isForceable());
  EXPECT_EQ(forceable.getDataRaw(), forceable->getResult(0));
  EXPECT_EQ(forceable.getData(), forceable->getResult(0));
  EXPECT_EQ(forceable.getDataType(), parseType("!firrtl.uint<8>"));
  EXPECT_EQ(forceable.getDataRef(), forceable->getResult(1));

  EXPECT_FALSE(plain.isForceable());
  EXPECT_EQ(plain.getDataType(), parseType("!firrtl.bundle<a: uint<1>>"));
  // With a single result there is no probe to return, so the accessor gives a null value.
  EXPECT_FALSE(plain.getDataRef());
}

TEST_F(ForceableTest, Verification) {
  struct Case {
    const char *op;
    // Empty when the op has to verify. Otherwise the whole message, including the
    // `'ifacetest.decl' op` prefix, because the comparison is for equality.
    const char *error;
  } cases[] = {
      {R"("ifacetest.decl"() : () -> !firrtl.uint<8>)", ""},
      {R"("ifacetest.decl"() {forceable} : () -> (!firrtl.uint<8>, !firrtl.rwprobe<uint<8>>))",
       ""},
      {R"("ifacetest.decl"() {forceable} : () -> (!firrtl.bundle<a flip: uint<1>>, !firrtl.rwprobe<bundle<a: uint<1>>>))",
       ""},
      {R"("ifacetest.decl"() {forceable} : () -> !firrtl.uint<8>)",
       "'ifacetest.decl' op must have ref result iff marked forceable"},
      {R"("ifacetest.decl"() : () -> (!firrtl.uint<8>, !firrtl.rwprobe<uint<8>>))",
       "'ifacetest.decl' op must have ref result iff marked forceable"},
      {R"("ifacetest.decl"() {forceable} : () -> (!firrtl.string, !firrtl.rwprobe<uint<8>>))",
       "'ifacetest.decl' op has data that is not a base type"},
      {R"("ifacetest.decl"() {forceable} : () -> (!firrtl.const.uint<8>, !firrtl.rwprobe<uint<8>>))",
       "'ifacetest.decl' op cannot force a declaration of constant type"},
      {R"("ifacetest.decl"() {forceable} : () -> (!firrtl.uint<8>, !firrtl.probe<uint<8>>))",
       "'ifacetest.decl' op reference result of incorrect type, found "
       "'!firrtl.probe<uint<8>>', expected '!firrtl.rwprobe<uint<8>>'"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.op);
    // With verification on, the invalid rows would already fail to parse and never reach
    // `verifyError`.
    auto module = parseSourceString<ModuleOp>(
        c.op, ParserConfig(&context, /*verifyAfterParse=*/false));
    ASSERT_TRUE(module);
    // The row's op is parsed into an implicit module, so the declaration under test is the front
    // of that module's body.
    EXPECT_EQ(verifyError(&module->getBody()->front()), c.error);
  }
}

TEST_F(ForceableTest, SameForceabilityIsUnchanged) {
  auto module = parse(R"mlir(
    %0 = "ifacetest.decl"() {name = "w"} : () -> !firrtl.uint<8>
  )mlir");
  auto decl = cast<Forceable>(&module->getBody()->front());
  // The dictionary is uniqued, so equality afterwards shows that no attribute was added, dropped
  // or changed.
  DictionaryAttr before = decl->getAttrDictionary();
  EXPECT_EQ(firrtl::detail::replaceWithNewForceability(decl, false), decl);
  EXPECT_EQ(&module->getBody()->front(), decl.getOperation());
  EXPECT_EQ(decl->getAttrDictionary(), before);
}

TEST_F(ForceableTest, MakeForceable) {
  auto module = parse(R"mlir(
    %in = "ifacetest.decl"() : () -> !firrtl.uint<8>
    %0 = "ifacetest.decl"(%in) {name = "w", other = 3 : i32} : (!firrtl.uint<8>) -> !firrtl.bundle<a flip: uint<1>>
    "ifacetest.use"(%0) : (!firrtl.bundle<a flip: uint<1>>) -> ()
  )mlir");
  Block *body = module->getBody();
  auto decl = cast<Forceable>(&*std::next(body->begin()));
  Operation *use = &body->back();
  // Read before the replacement, since `decl` must not be touched once its op has been replaced.
  Value input = decl->getOperand(0);

  Forceable result = firrtl::detail::replaceWithNewForceability(decl, true);
  ASSERT_TRUE(result);
  // Still three ops: the new declaration took the old one's place between `%in` and the use, and
  // the old one is gone.
  EXPECT_EQ(body->getOperations().size(), 3u);
  EXPECT_EQ(&*std::next(body->begin()), result.getOperation());
  EXPECT_TRUE(result.isForceable());
  EXPECT_EQ(result->getOperand(0), input);
  EXPECT_EQ(result->getAttrOfType<StringAttr>("name").getValue(), "w");
  EXPECT_TRUE(result->getAttr("other"));
  ASSERT_EQ(result->getNumResults(), 2u);
  EXPECT_EQ(result.getDataRef().getType(),
            parseType("!firrtl.rwprobe<bundle<a: uint<1>>>"));
  // The use was written against the old op's result, so it has to be redirected to the new op's
  // data result.
  EXPECT_EQ(use->getOperand(0), result.getDataRaw());
  EXPECT_TRUE(succeeded(verify(*module)));
}

TEST_F(ForceableTest, MakeNotForceable) {
  auto module = parse(R"mlir(
    %0:2 = "ifacetest.decl"() {forceable, name = "n"} : () -> (!firrtl.uint<8>, !firrtl.rwprobe<uint<8>>)
    "ifacetest.use"(%0#0, %0#0) : (!firrtl.uint<8>, !firrtl.uint<8>) -> ()
  )mlir");
  Block *body = module->getBody();
  auto decl = cast<Forceable>(&body->front());
  Operation *use = &body->back();

  // Through a caller's rewriter, whose insertion point stays before the
  // replaced op.
  PatternRewriter rewriter(&context);
  Forceable result = firrtl::detail::replaceWithNewForceability(decl, false, &rewriter);
  EXPECT_EQ(&body->front(), result.getOperation());
  // The new op is now first in the block, so this position is the use, which directly follows it.
  // An insertion point left on the erased op would dangle.
  EXPECT_EQ(rewriter.getInsertionPoint(), std::next(body->begin()));
  EXPECT_FALSE(result.isForceable());
  // The marker is removed altogether, while `name` is carried over.
  EXPECT_FALSE(result->hasAttr("forceable"));
  EXPECT_EQ(result->getNumResults(), 1u);
  EXPECT_EQ(result->getAttrOfType<StringAttr>("name").getValue(), "n");
  EXPECT_EQ(use->getOperand(0), result.getDataRaw());
  EXPECT_EQ(use->getOperand(1), result.getDataRaw());
  EXPECT_TRUE(succeeded(verify(*module)));
}

TEST_F(ForceableTest, ReplacementKeepsWhatCannotChange) {
  // Read without verification: one op is marked forceable without a probe.
  auto module = parseSourceString<ModuleOp>(R"mlir(
    %c = "ifacetest.decl"() {name = "c"} : () -> !firrtl.const.uint<1>
    %m = "ifacetest.decl"() {forceable, name = "m"} : () -> !firrtl.uint<8>
    %u:2 = "ifacetest.decl"() {forceable, name = "u"} : () -> (!firrtl.uint<8>, !firrtl.rwprobe<uint<8>>)
    "ifacetest.use"(%m, %u#1) : (!firrtl.uint<8>, !firrtl.rwprobe<uint<8>>) -> ()
  )mlir", ParserConfig(&context, /*verifyAfterParse=*/false));
  ASSERT_TRUE(module);
  Block *body = module->getBody();
  // Pointers are collected up front because a replacement changes the block. Only `ops[1]` gets
  // replaced below, so the other entries remain valid.
  auto ops = llvm::map_to_vector(body->getOperations(),
                                 [](Operation &op) { return &op; });
  Operation *use = ops[3];

  // A const type has no probe to add: the op stays as it is.
  auto constDecl = cast<Forceable>(ops[0]);
  EXPECT_EQ(firrtl::detail::replaceWithNewForceability(constDecl, true),
            constDecl);
  EXPECT_FALSE(constDecl.isForceable());
  EXPECT_EQ(constDecl->getNumResults(), 1u);

  // Marked forceable without its probe: dropping forceability keeps the
  // data result and its uses.
  auto marked = cast<Forceable>(ops[1]);
  Forceable unmarked =
      firrtl::detail::replaceWithNewForceability(marked, false);
  ASSERT_TRUE(unmarked);
  EXPECT_FALSE(unmarked.isForceable());
  EXPECT_EQ(unmarked->getNumResults(), 1u);
  EXPECT_EQ(use->getOperand(0), unmarked.getDataRaw());

  // A probe that is still used is not dropped.
  auto used = cast<Forceable>(ops[2]);
  // The second operand of the use is `%u#1`, so the request is refused and the same op comes back
  // with its probe intact.
  EXPECT_EQ(firrtl::detail::replaceWithNewForceability(used, false), used);
  EXPECT_EQ(use->getOperand(1), used.getDataRef());
  // The module could not have verified when it was parsed. It does now because `%m`, the op marked
  // without a probe, has lost its mark.
  EXPECT_TRUE(succeeded(verify(*module)));
}

} // namespace
