//===- LayerBlockTest.cpp - Layer blocks and match blocks built in C++ ----===//

#include "CircuitTestFixture.h"
#include "mlir/IR/Verifier.h"

using namespace mlir;
using namespace orbek;
using namespace orbek::firrtl;

namespace {

class LayerBlockTest : public orbek::firrtl::test::CircuitFixture {};

// A layer block inside a detached when has no effective parent: its
// verifier reports that on the block instead of climbing out of the IR.
TEST_F(LayerBlockTest, NoEnclosingParent) {
  // A block of no op holds the when and its condition.
  Block scratch;
  Value condition =
      scratch.addArgument(UIntType::get(&context, 1), loc("c"));
  OpBuilder local(&context);
  local.setInsertionPointToEnd(&scratch);
  auto when = WhenOp::create(local, loc("w"), condition, false);
  local.setInsertionPointToStart(&when.getThenBlock());
  auto layerBlock = LayerBlockOp::create(
      local, loc("l"), FlatSymbolRefAttr::get(str("A")));
  layerBlock.getRegion().emplaceBlock();

  std::string messages =
      diagnose([&] { EXPECT_TRUE(failed(verify(layerBlock))); });
  EXPECT_NE(messages.find("has an un-nested layer symbol"), std::string::npos)
      << messages;

  auto nested = LayerBlockOp::create(
      local, loc("n"),
      SymbolRefAttr::get(str("A"), {FlatSymbolRefAttr::get(str("B"))}));
  nested.getRegion().emplaceBlock();
  messages = diagnose([&] { EXPECT_TRUE(failed(verify(nested))); });
  EXPECT_NE(messages.find("has a nested layer symbol"), std::string::npos)
      << messages;
  when->erase();
}

// The match builder takes the regions over in order; the verifier judges
// them against the tags.
TEST_F(LayerBlockTest, MatchBuilder) {
  auto module = cast<FModuleOp>(circuit.getBodyBlock()->front());
  auto ui1 = IntegerType::get(&context, 1, IntegerType::Unsigned);
  auto enumType = FEnumType::get(
      &context, {{str("A"), IntegerAttr::get(ui1, 0),
                  UIntType::get(&context, 0)},
                 {str("B"), IntegerAttr::get(ui1, 1),
                  UIntType::get(&context, 2)}});
  Block *body = module.getBodyBlock();
  OpBuilder local = OpBuilder::atBlockEnd(body);
  auto wire = WireOp::create(local, loc("e"), enumType, "e");

  SmallVector<std::unique_ptr<Region>> regions;
  for (unsigned index : {1u, 0u}) {
    auto region = std::make_unique<Region>();
    Block *block = new Block();
    block->addArgument(enumType.getElementType(index), loc("arg"));
    region->push_back(block);
    regions.push_back(std::move(region));
  }
  auto match = MatchOp::create(local, loc("m"), wire.getResult(),
                               local.getI32ArrayAttr({1, 0}), regions);
  ASSERT_EQ(match->getNumRegions(), 2u);
  EXPECT_EQ(match.getRegions()[0].front().getArgument(0).getType(),
            UIntType::get(&context, 2));
  EXPECT_TRUE(succeeded(verify(match)));

  match.setTagsAttr(local.getI32ArrayAttr({1, 1}));
  std::string messages =
      diagnose([&] { EXPECT_TRUE(failed(verify(match))); });
  EXPECT_NE(messages.find("the tag \"B\" is matched more than once"),
            std::string::npos)
      << messages;
}

} // namespace
