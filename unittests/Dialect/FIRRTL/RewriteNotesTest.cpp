//===- RewriteNotesTest.cpp - Match-failure notes and property constants -===//
//
// The notes a declarative rule sends to the rewriter's listener when it does
// not apply, and the constant contract of the property constants: their
// folds give their value and the materializer builds them from attributes.
//
//===----------------------------------------------------------------------===//

#include "ParsedCircuitFixture.h"

#include "orbek/Dialect/FIRRTL/IR/FIRRTLCanonicalization.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLDialect.h"

#include "mlir/IR/Matchers.h"
#include "mlir/IR/PatternMatch.h"

using namespace mlir;
using namespace orbek::firrtl;

namespace {
/// Keeps the text and location of every match-failure note.
struct NoteCollector : public RewriterBase::Listener {
  void notifyMatchFailure(
      Location loc, function_ref<void(Diagnostic &)> reason) override {
    Diagnostic diag(loc, DiagnosticSeverity::Remark);
    reason(diag);
    notes.push_back({loc, diag.str()});
  }
  std::vector<std::pair<Location, std::string>> notes;
};

class RewriteNotesTest : public orbek::firrtl::test::ParsedCircuitFixture {
protected:
  /// The declarative rule named `name`, from the full set.
  const RewritePattern *rule(StringRef name) {
    if (!rules) {
      rules = std::make_unique<RewritePatternSet>(&context);
      patterns::populateWithGenerated(*rules);
    }
    for (auto &pattern : rules->getNativePatterns())
      if (pattern->getDebugName() == ("orbek::firrtl::patterns::" + name).str())
        return pattern.get();
    ADD_FAILURE() << "no rule " << name.str();
    return nullptr;
  }

  /// Runs `pattern` on `op` with a rewriter that reports to `listener`
  /// (none when null).
  LogicalResult apply(const RewritePattern *pattern, Operation *op,
                      RewriterBase::Listener *listener) {
    PatternRewriter rewriter(&context);
    rewriter.setListener(listener);
    rewriter.setInsertionPoint(op);
    return pattern->matchAndRewrite(op, rewriter);
  }

  std::unique_ptr<RewritePatternSet> rules;
};
} // namespace

static const char *muxes = R"mlir(
firrtl.circuit "Notes" {
  firrtl.module @Notes(in %c: !firrtl.uint<1>, in %a: !firrtl.uint<4>,
                       in %b: !firrtl.uint<4>, in %w: !firrtl.uint<8>,
                       in %s: !firrtl.sint<4>, in %u: !firrtl.uint<4>) {
    %eq = firrtl.eq %a, %b {tag = "eq"} : (!firrtl.uint<4>, !firrtl.uint<4>) -> !firrtl.uint<1>
    %neq = firrtl.neq %a, %b : (!firrtl.uint<4>, !firrtl.uint<4>) -> !firrtl.uint<1>
    %m0 = firrtl.mux(%c, %a, %b) {tag = "arg"} : (!firrtl.uint<1>, !firrtl.uint<4>, !firrtl.uint<4>) -> !firrtl.uint<4>
    %m1 = firrtl.mux(%eq, %a, %b) {tag = "kind"} : (!firrtl.uint<1>, !firrtl.uint<4>, !firrtl.uint<4>) -> !firrtl.uint<4>
    %m2 = firrtl.mux(%neq, %a, %w) {tag = "types"} : (!firrtl.uint<1>, !firrtl.uint<4>, !firrtl.uint<8>) -> !firrtl.uint<8>
    %m3 = firrtl.mux(%neq, %a, %b) {tag = "applies", name = "m"} : (!firrtl.uint<1>, !firrtl.uint<4>, !firrtl.uint<4>) -> !firrtl.uint<4>
    %add = firrtl.add %a, %b {tag = "self"} : (!firrtl.uint<4>, !firrtl.uint<4>) -> !firrtl.uint<5>
    %zero = firrtl.constant 0 : !firrtl.uint<4>
    %sub = firrtl.sub %zero, %u {tag = "sign"} : (!firrtl.uint<4>, !firrtl.uint<4>) -> !firrtl.uint<5>
  }
}
)mlir";

TEST_F(RewriteNotesTest, NotesOfAFailedMatch) {
  parse(muxes);
  const RewritePattern *muxNeq = rule("MuxNEQ");
  ASSERT_TRUE(muxNeq);
  EXPECT_EQ(muxNeq->getRootKind(), OperationName("firrtl.mux", &context));
  EXPECT_EQ(muxNeq->getBenefit(), PatternBenefit(2));

  // Each failing check sends one note and stops; the IR is unchanged.
  struct Case {
    const char *tag;
    const char *note;
    const char *at; // the tag of the op the note is located at
  };
  Case cases[] = {
      {"arg", "There's no operation that defines operand 0 of castedOp0",
       "arg"},
      {"kind", "castedOp1 is not ::orbek::firrtl::NEQPrimOp type", "eq"},
      {"types", "entities 'x, y' failed to satisfy constraint: ''", "types"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.tag);
    Operation *op = tagged(c.tag);
    ASSERT_TRUE(op);
    NoteCollector listener;
    EXPECT_TRUE(failed(apply(muxNeq, op, &listener)));
    ASSERT_EQ(listener.notes.size(), 1u);
    EXPECT_EQ(listener.notes[0].second, c.note);
    EXPECT_EQ(listener.notes[0].first, tagged(c.at)->getLoc());
  }

  // Without a listener the rule still fails, silently.
  EXPECT_TRUE(failed(apply(muxNeq, tagged("arg"), nullptr)));

  // The same name twice needs the same value; a type constraint on one
  // operand names the operand.
  NoteCollector selfNotes;
  EXPECT_TRUE(failed(apply(rule("AddOfSelf"), tagged("self"), &selfNotes)));
  ASSERT_EQ(selfNotes.notes.size(), 1u);
  EXPECT_EQ(selfNotes.notes[0].second, "Operands 'x' and 'x0' must be equal");
  NoteCollector signNotes;
  EXPECT_TRUE(
      failed(apply(rule("SubFromZeroSigned"), tagged("sign"), &signNotes)));
  ASSERT_EQ(signNotes.notes.size(), 1u);
  EXPECT_EQ(signNotes.notes[0].second,
            "value entity 'x' failed to satisfy constraint: 'sint type'");

  // A match sends no note and moves the name onto the new mux.
  NoteCollector applied;
  Operation *root = tagged("applies");
  Value high = root->getOperand(1), low = root->getOperand(2);
  EXPECT_TRUE(succeeded(apply(muxNeq, root, &applied)));
  EXPECT_TRUE(applied.notes.empty());
  MuxPrimOp rebuilt;
  top->walk([&](MuxPrimOp mux) {
    if (auto name = mux->getAttrOfType<StringAttr>("name"))
      if (name.getValue() == "m")
        rebuilt = mux;
  });
  ASSERT_TRUE(rebuilt);
  EXPECT_TRUE(rebuilt.getSel().getDefiningOp<EQPrimOp>());
  EXPECT_EQ(rebuilt.getHigh(), low);
  EXPECT_EQ(rebuilt.getLow(), high);
  EXPECT_TRUE(isa<FusedLoc>(rebuilt.getLoc()));
}

TEST_F(RewriteNotesTest, PropertyConstants) {
  parse(R"mlir(
firrtl.circuit "P" {
  firrtl.module @P() {
    %b = firrtl.bool true {tag = "bool"}
    %i = firrtl.integer 5 {tag = "integer"}
    %d = firrtl.double 1.5 {tag = "double"}
    %s = firrtl.string "x" {tag = "string"}
  }
}
)mlir");
  // Each folds to its value, so the folder sees it as a constant.
  for (const char *tag : {"bool", "integer", "double", "string"}) {
    SCOPED_TRACE(tag);
    Operation *op = tagged(tag);
    ASSERT_TRUE(op);
    EXPECT_TRUE(op->hasTrait<OpTrait::ConstantLike>());
    Attribute value;
    EXPECT_TRUE(matchPattern(op->getResult(0), m_Constant(&value)));
    EXPECT_EQ(value, op->getAttr("value"));
  }

  auto *dialect = context.getLoadedDialect<FIRRTLDialect>();
  OpBuilder builder(&context);
  auto module = *top->getOps<CircuitOp>().begin();
  builder.setInsertionPointToEnd(
      (*module.getOps<FModuleOp>().begin()).getBodyBlock());
  Location loc = builder.getUnknownLoc();
  auto build = [&](Attribute value, Type type) {
    return dialect->materializeConstant(builder, value, type, loc);
  };
  auto signedAttr = IntegerAttr::get(
      IntegerType::get(&context, 8, IntegerType::Signed), 7);
  auto unsignedAttr = IntegerAttr::get(
      IntegerType::get(&context, 8, IntegerType::Unsigned), 7);
  EXPECT_TRUE(isa_and_nonnull<BoolConstantOp>(
      build(builder.getBoolAttr(false), BoolType::get(&context))));
  EXPECT_TRUE(isa_and_nonnull<FIntegerConstantOp>(
      build(signedAttr, FIntegerType::get(&context))));
  // A property integer holds signed values only.
  EXPECT_FALSE(build(unsignedAttr, FIntegerType::get(&context)));
  EXPECT_TRUE(isa_and_nonnull<StringConstantOp>(
      build(builder.getStringAttr("y"), StringType::get(&context))));
  EXPECT_FALSE(build(builder.getStringAttr("y"), BoolType::get(&context)));
  // A double is never rebuilt from its attribute.
  EXPECT_FALSE(build(builder.getF64FloatAttr(1.5), DoubleType::get(&context)));
  EXPECT_TRUE(succeeded(verify(*top)));
}
