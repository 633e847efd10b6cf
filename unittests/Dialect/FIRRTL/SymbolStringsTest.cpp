//===- SymbolStringsTest.cpp - Untyped symbol names and visibilities ------===//

#include "CircuitTestFixture.h"
#include "VerifyMessage.h"

#include "orbek/Dialect/FIRRTL/IR/CHIRRTLDialect.h"
#include "orbek/HW/HWOps.h"
#include "orbek/HW/HWSymbolConstraints.h"
#include "orbek/OM/OMDialect.h"
#include "orbek/SV/SVOps.h"
#include "orbek/Seq/SeqDialect.h"
#include "mlir/IR/SymbolTable.h"

using namespace mlir;
using namespace orbek;
using namespace orbek::firrtl;

namespace {

// Adds no state to the fixture; `TEST_F` takes the suite name from the class.
class SymbolStringsTest : public orbek::firrtl::test::CircuitFixture {};

TEST_F(SymbolStringsTest, EverySymbolOpChecksItsVisibility) {
  // The context lists only the ops of dialects already loaded, so loading has to come before the
  // loop. An op of a dialect that is not loaded would go unchecked.
  context.loadDialect<chirrtl::CHIRRTLDialect, om::OMDialect, seq::SeqDialect>();
  llvm::SmallVector<StringRef> symbolOps;
  for (RegisteredOperationName name : context.getRegisteredOperations()) {
    // Builtin symbol ops such as `builtin.module` belong to MLIR and do not carry this project's
    // trait.
    if (name.getDialectNamespace() == "builtin" ||
        !name.hasInterface<SymbolOpInterface>())
      continue;
    symbolOps.push_back(name.getStringRef());
    EXPECT_TRUE(name.hasTrait<hw::UntypedSymbolVisibility>())
        << name.getStringRef().str() << " does not check its visibility";
  }
  // These keep the loop from passing on an empty list. Neither `hw` nor `sv` is named in the load
  // call above, so they also show that the ops of those dialects were visited.
  EXPECT_TRUE(llvm::is_contained(symbolOps, "firrtl.module"));
  EXPECT_TRUE(llvm::is_contained(symbolOps, "hw.hierpath"));
  EXPECT_TRUE(llvm::is_contained(symbolOps, "sv.macro.decl"));
}

TEST_F(SymbolStringsTest, BuiltSymbolsVerify) {
  // Builders and MLIR's visibility setter make untyped strings.
  auto sub = FModuleOp::create(builder, loc("sub"), str("Sub"), internal(),
                               ArrayRef<PortInfo>());
  sub.setPrivate();
  auto layer = LayerOp::create(builder, loc("L"), "L", LayerConvention::Bind);
  layer.getBody().push_back(new Block());
  // Nested and private are the visibilities to use here: MLIR stores public by dropping the
  // attribute, which would leave nothing to check.
  SymbolTable::setSymbolVisibility(layer, SymbolTable::Visibility::Nested);
  auto path = hw::HierPathOp::create(
      builder, loc("nla"), str("nla"),
      builder.getArrayAttr({FlatSymbolRefAttr::get(&context, "Top")}));
  SymbolTable::setSymbolVisibility(path, SymbolTable::Visibility::Private);
  auto macro = sv::MacroDeclOp::create(builder, loc("M"), str("M"));
  SymbolTable::setSymbolVisibility(macro, SymbolTable::Visibility::Private);
  // One run over the top-level op covers all the symbols built above.
  EXPECT_EQ(test::firstVerifyError(*top), "");

  // A typed visibility set by hand is reported at the op that carries it.
  path->setAttr(SymbolTable::getVisibilityAttrName(),
                StringAttr::get("private", builder.getI8Type()));
  // The text is still `private`; only the i8 type sets this attribute apart from the one that
  // verified before, so a check of the text alone would accept it.
  EXPECT_EQ(test::firstVerifyError(path),
            "'hw.hierpath' op requires visibility attribute 'sym_visibility' "
            "to be a string attribute without a type, but got \"private\" : "
            "i8");
}

} // namespace
