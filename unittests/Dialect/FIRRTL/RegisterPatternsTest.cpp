//===- RegisterPatternsTest.cpp - Register patterns without the folder ----===//
//
// The register patterns run alone, without the folder that would put moved
// constants back at the top of the module: a constant of an enclosing
// block stays there, so its other uses keep seeing it. Also the single
// driver that the patterns look for.
//
//===----------------------------------------------------------------------===//

#include "ParsedCircuitFixture.h"

#include "orbek/Dialect/FIRRTL/IR/FIRRTLSingleConnect.h"

#include "mlir/Transforms/GreedyPatternRewriteDriver.h"

using namespace mlir;
using namespace orbek::firrtl;

namespace {

class RegisterPatternsTest : public orbek::firrtl::test::ParsedCircuitFixture {
protected:
  /// Applies the patterns of `OpTy` to the op tagged `tag` only, without
  /// folding; returns whether anything changed.
  template <typename OpTy> bool applyTo(StringRef tag) {
    Operation *op = tagged(tag);
    EXPECT_TRUE(op) << tag.str();
    if (!op)
      return false;
    RewritePatternSet patterns(&context);
    OpTy::getCanonicalizationPatterns(patterns, &context);
    FrozenRewritePatternSet frozen(std::move(patterns));
    GreedyRewriteConfig config;
    config.enableFolding(false).enableConstantCSE(false).setStrictness(
        GreedyRewriteStrictness::ExistingOps);
    bool changed = false;
    (void)applyOpPatternsGreedily({op}, frozen, config, &changed);
    return changed;
  }

  /// The body of the (one) module.
  Block *moduleBody() {
    Block *body = nullptr;
    top->walk([&](FModuleOp module) { body = module.getBodyBlock(); });
    return body;
  }
};

// The constant that replaces a register in a when block is defined in the
// module body and used there too.
TEST_F(RegisterPatternsTest, ResetMuxLeavesEnclosingConstant) {
  context.allowUnregisteredDialects();
  parse(R"mlir(
firrtl.circuit "Top" {
  firrtl.module @Top(in %clk: !firrtl.clock, in %rst: !firrtl.uint<1>,
                     in %s: !firrtl.uint<1>) {
    %c5 = firrtl.constant 5 : !firrtl.uint<4> {tag = "c5"}
    firrtl.when %s : !firrtl.uint<1> {
      %r = firrtl.regreset %clk, %rst, %c5 {tag = "r"} : !firrtl.clock, !firrtl.uint<1>, !firrtl.uint<4>, !firrtl.uint<4>
      %m = firrtl.mux(%s, %c5, %r) : (!firrtl.uint<1>, !firrtl.uint<4>, !firrtl.uint<4>) -> !firrtl.uint<4>
      firrtl.matchingconnect %r, %m : !firrtl.uint<4>
      "test.use"(%r) : (!firrtl.uint<4>) -> ()
    }
    "test.use"(%c5) : (!firrtl.uint<4>) -> ()
  }
}
)mlir");
  EXPECT_TRUE(applyTo<RegResetOp>("r"));
  EXPECT_TRUE(succeeded(verify(*top)));
  Operation *c5 = tagged("c5");
  ASSERT_TRUE(c5);
  EXPECT_EQ(c5->getBlock(), moduleBody());
  EXPECT_FALSE(tagged("r"));
}

// Reset extraction in a when block: the constant becomes the reset value
// and stays where its other use sees it.
TEST_F(RegisterPatternsTest, HiddenResetLeavesEnclosingConstant) {
  context.allowUnregisteredDialects();
  parse(R"mlir(
firrtl.circuit "Top" {
  firrtl.module @Top(in %clk: !firrtl.clock, in %p: !firrtl.uint<1>,
                     in %x: !firrtl.uint<4>) {
    %c3 = firrtl.constant 3 : !firrtl.uint<4> {tag = "c3"}
    firrtl.when %p : !firrtl.uint<1> {
      %r = firrtl.reg %clk {tag = "r"} : !firrtl.clock, !firrtl.uint<4>
      %m = firrtl.mux(%p, %c3, %x) : (!firrtl.uint<1>, !firrtl.uint<4>, !firrtl.uint<4>) -> !firrtl.uint<4>
      firrtl.matchingconnect %r, %m : !firrtl.uint<4>
      "test.use"(%r) : (!firrtl.uint<4>) -> ()
    }
    "test.use"(%c3) : (!firrtl.uint<4>) -> ()
  }
}
)mlir");
  EXPECT_TRUE(applyTo<RegOp>("r"));
  EXPECT_TRUE(succeeded(verify(*top)));
  Operation *c3 = tagged("c3");
  ASSERT_TRUE(c3);
  EXPECT_EQ(c3->getBlock(), moduleBody());
  unsigned regResets = 0;
  top->walk([&](RegResetOp reg) {
    ++regResets;
    EXPECT_EQ(reg.getResetValue().getDefiningOp(), c3);
  });
  EXPECT_EQ(regResets, 1u);
}

// A constant of the connect's own block moves to its start, ahead of the
// register it replaces.
TEST_F(RegisterPatternsTest, ResetMuxHoistsConstantInItsBlock) {
  context.allowUnregisteredDialects();
  parse(R"mlir(
firrtl.circuit "Top" {
  firrtl.module @Top(in %clk: !firrtl.clock, in %rst: !firrtl.uint<1>,
                     in %s: !firrtl.uint<1>, in %i: !firrtl.uint<4>) {
    %c5a = firrtl.constant 5 : !firrtl.uint<4>
    %u = firrtl.regreset %clk, %rst, %c5a {tag = "u"} : !firrtl.clock, !firrtl.uint<1>, !firrtl.uint<4>, !firrtl.uint<4>
    "test.use"(%u) : (!firrtl.uint<4>) -> ()
    %c5b = firrtl.constant 5 : !firrtl.uint<4> {tag = "c5b"}
    %m = firrtl.mux(%s, %u, %c5b) : (!firrtl.uint<1>, !firrtl.uint<4>, !firrtl.uint<4>) -> !firrtl.uint<4>
    firrtl.matchingconnect %u, %m : !firrtl.uint<4>
  }
}
)mlir");
  EXPECT_TRUE(applyTo<RegResetOp>("u"));
  EXPECT_TRUE(succeeded(verify(*top)));
  Operation *c5b = tagged("c5b");
  ASSERT_TRUE(c5b);
  EXPECT_EQ(c5b, &moduleBody()->front());
  EXPECT_FALSE(tagged("u"));
}

// The one driver: a matchingconnect of the whole value in its own block.
TEST_F(RegisterPatternsTest, SingleConnectUser) {
  context.allowUnregisteredDialects();
  parse(R"mlir(
firrtl.circuit "Top" {
  firrtl.module @Top(in %x: !firrtl.uint<1>, in %p: !firrtl.uint<1>) {
    %one = firrtl.wire : !firrtl.uint<1>
    firrtl.matchingconnect %one, %x {tag = "driver"} : !firrtl.uint<1>
    %two = firrtl.wire : !firrtl.uint<1>
    firrtl.matchingconnect %two, %x : !firrtl.uint<1>
    firrtl.matchingconnect %two, %p : !firrtl.uint<1>
    %loose = firrtl.wire : !firrtl.uint<1>
    firrtl.connect %loose, %x : !firrtl.uint<1>, !firrtl.uint<1>
    %nested = firrtl.wire : !firrtl.uint<1>
    firrtl.when %p : !firrtl.uint<1> {
      firrtl.matchingconnect %nested, %x : !firrtl.uint<1>
    }
    %agg = firrtl.wire : !firrtl.bundle<a: uint<1>>
    %src = firrtl.wire : !firrtl.bundle<a: uint<1>>
    firrtl.matchingconnect %agg, %src : !firrtl.bundle<a: uint<1>>
    %agg_a = firrtl.subfield %agg[a] : !firrtl.bundle<a: uint<1>>
    %none = firrtl.wire : !firrtl.uint<1>
    "test.use"(%one, %two, %loose, %nested, %agg_a, %none) : (!firrtl.uint<1>, !firrtl.uint<1>, !firrtl.uint<1>, !firrtl.uint<1>, !firrtl.uint<1>, !firrtl.uint<1>) -> ()
  }
}
)mlir");
  EXPECT_EQ(getSingleConnectUserOf(value("one")).getOperation(),
            tagged("driver"));
  for (StringRef name : {"two", "loose", "nested", "agg", "none"})
    EXPECT_FALSE(getSingleConnectUserOf(value(name))) << name.str();
}

} // namespace
