//===- StatementsTest.cpp - When blocks, contracts and skip ---------------===//

#include "CircuitTestFixture.h"
#include "mlir/IR/Verifier.h"
#include "mlir/Parser/Parser.h"
#include "llvm/Support/raw_ostream.h"

using namespace mlir;
using namespace orbek;
using namespace orbek::firrtl;

namespace {

/// A module `M(in c: uint<1>, in x: uint<8>)` whose body the builder fills.
class StatementsTest : public orbek::firrtl::test::CircuitFixture {
protected:
  // The constructor leaves the shared builder at the end of the module body, so ops that a test
  // creates through it land inside `M` in creation order unless the test moves the insertion
  // point.
  StatementsTest() {
    SmallVector<PortInfo> ports = {
        PortInfo(str("c"), UIntType::get(&context, 1), Direction::In),
        PortInfo(str("x"), UIntType::get(&context, 8), Direction::In)};
    module = FModuleOp::create(builder, loc("m"), str("M"), internal(), ports);
    builder.setInsertionPointToEnd(module.getBodyBlock());
  }

  // Block arguments follow the port list above, so argument 0 is `c` and argument 1 is `x`.
  // Reordering the ports would swap these two accessors.
  Value cond() { return module.getArgument(0); }
  Value x() { return module.getArgument(1); }

  std::string print(Operation *op) {
    std::string text;
    llvm::raw_string_ostream os(text);
    op->print(os);
    return text;
  }

  /// The first line of what `op` reports when verified.
  std::string verifyError(Operation *op) {
    // The result of `verify` is dropped because the text alone decides. Without a newline `find`
    // returns `npos` and `substr` keeps the whole text, so an empty string means that nothing was
    // reported.
    std::string messages = diagnose([&] { (void)verify(op); });
    return messages.substr(0, messages.find('\n'));
  }

  FModuleOp module;
};

TEST_F(StatementsTest, WhenBuilderRestoresInsertionPoint) {
  // With an op to stand before, the saved point differs from the end of the block, so a builder
  // that merely returned to the block end would be noticed.
  auto marker = SkipOp::create(builder, loc("marker"));
  builder.setInsertionPoint(marker);
  Block *before = builder.getInsertionBlock();
  Block::iterator point = builder.getInsertionPoint();

  WireOp thenWire, elseWire;
  auto when = WhenOp::create(
      builder, loc("when"), cond(), /*withElseRegion=*/true,
      [&] { thenWire = WireOp::create(builder, loc("t"), cond().getType(), "t"); },
      [&] {
        // The else wire is created first, while the insertion point is still inside the else
        // block; only then does the callback move it away.
        elseWire = WireOp::create(builder, loc("e"), cond().getType(), "e");
        // Moving the insertion point elsewhere does not leak out.
        builder.setInsertionPointToStart(module.getBodyBlock());
      });
  EXPECT_EQ(builder.getInsertionBlock(), before);
  EXPECT_EQ(builder.getInsertionPoint(), point);
  // The new op went in just before the marker, and the saved iterator still names the marker
  // because inserting ahead of an op does not invalidate it.
  EXPECT_EQ(when->getNextNode(), marker.getOperation());

  ASSERT_TRUE(thenWire && elseWire);
  EXPECT_EQ(thenWire->getBlock(), &when.getThenBlock());
  ASSERT_TRUE(when.hasElseRegion());
  EXPECT_EQ(elseWire->getBlock(), &when.getElseBlock());
  EXPECT_EQ(when.getCondition(), cond());
  EXPECT_TRUE(succeeded(verify(module)));
}

TEST_F(StatementsTest, WhenWithoutElse) {
  // Without an insertion point before, none after.
  OpBuilder detached(&context);
  // `build` only fills in an `OperationState` and inserts nothing, so it can run on a builder that
  // has no insertion point. The op itself comes into being further down, through the fixture's
  // builder.
  OperationState state(loc("w"), WhenOp::getOperationName());
  bool elseCalled = false;
  // The then callback is empty and the else callback is supplied although no else region is
  // requested, so this covers both a missing callback and one that must not run.
  WhenOp::build(detached, state, cond(), /*withElseRegion=*/false, {},
                [&] { elseCalled = true; });
  EXPECT_FALSE(detached.getInsertionBlock());
  EXPECT_FALSE(elseCalled);
  auto when = cast<WhenOp>(builder.create(state));
  EXPECT_TRUE(when.getThenBlock().empty());
  EXPECT_FALSE(when.hasElseRegion());
  EXPECT_TRUE(succeeded(verify(module)));
  EXPECT_EQ(print(when), "firrtl.when %c : !firrtl.uint<1> {\n}");

  // An else block made later prints, empty as it is, and reads back.
  Block *elseBlock = when.createElseRegion();
  ASSERT_TRUE(when.hasElseRegion());
  EXPECT_EQ(&when.getElseBlock(), elseBlock);
  EXPECT_EQ(elseBlock->getNumArguments(), 0u);
  EXPECT_TRUE(elseBlock->empty());
  EXPECT_TRUE(succeeded(verify(module)));
  EXPECT_EQ(print(when), "firrtl.when %c : !firrtl.uint<1> {\n} else {\n}");

  // The whole top-level op is printed rather than the when alone, because `%c` is defined by the
  // enclosing module and the text could not be parsed without it.
  std::string text;
  llvm::raw_string_ostream os(text);
  top->print(os);
  auto reparsed = parseSourceString<ModuleOp>(text, &context);
  ASSERT_TRUE(reparsed);
  WhenOp read;
  // `read` points into the module that `reparsed` owns, so it is valid only while `reparsed`
  // lives.
  reparsed->walk([&](WhenOp op) { read = op; });
  ASSERT_TRUE(read);
  EXPECT_TRUE(read.hasElseRegion());
  EXPECT_TRUE(read.getElseBlock().empty());

  // A second else block breaks the single-block rule, with a message.
  when.createElseRegion();
  // Region #0 is the then region and region #1 the else region, which now holds two blocks.
  EXPECT_EQ(verifyError(when),
            "'firrtl.when' op expects region #1 to have 0 or 1 blocks");
}

TEST_F(StatementsTest, ContractBuiltWithSwappedResults) {
  // The builders derive nothing: results and body come from the caller.
  Type u1 = cond().getType(), u8 = x().getType();
  // The operands are uint<1>, uint<8> and the results uint<8>, uint<1>. The block arguments added
  // below follow the operands, so they disagree with the results too; the message expected first
  // is the one about inputs and outputs.
  auto contract = ContractOp::create(builder, loc("k"), TypeRange{u8, u1},
                                     ValueRange{cond(), x()});
  contract.getBody().push_back(new Block());
  contract.getBodyBlock()->addArguments({u1, u8}, {loc("a"), loc("b")});
  EXPECT_EQ(verifyError(contract), "'firrtl.contract' op failed to verify "
                                   "that all of {inputs, outputs} have same "
                                   "type");
  contract->erase();

  auto good = ContractOp::create(builder, loc("k"), TypeRange{u1, u8},
                                 ValueRange{cond(), x()});
  // Here the results match the inputs and only the block arguments are swapped, so the check of
  // inputs against outputs passes and the one on region arguments reports.
  good.getBody().push_back(new Block());
  good.getBodyBlock()->addArguments({u8, u1}, {loc("a"), loc("b")});
  EXPECT_EQ(verifyError(good),
            "'firrtl.contract' op result types and region argument types "
            "must match");
  // Both arguments can be erased because no op in the body uses them.
  good.getBodyBlock()->eraseArguments(0, 2);
  good.getBodyBlock()->addArguments({u1, u8}, {loc("a"), loc("b")});
  EXPECT_EQ(verifyError(good), "");
  EXPECT_EQ(good.getInputsMutable().size(), 2u);
}

} // namespace
