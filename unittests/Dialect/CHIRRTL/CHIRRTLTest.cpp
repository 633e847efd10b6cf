//===- CHIRRTLTest.cpp - Types and builders of the chirrtl dialect --------===//

#include "orbek/Dialect/FIRRTL/IR/CHIRRTLDialect.h"
#include "orbek/Dialect/FIRRTL/IR/CHIRRTLOps.h"
#include "orbek/Dialect/FIRRTL/IR/CHIRRTLTypes.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLOps.h"
#include "mlir/IR/Builders.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/Diagnostics.h"
#include "mlir/IR/Verifier.h"
#include "gtest/gtest.h"

using namespace mlir;
using namespace orbek;
using namespace orbek::chirrtl;
using namespace orbek::firrtl;

namespace {

// Checks the chirrtl memory types, the builders of the memory and memory port ops, and the link
// from a port to its access op. A fixture sets up a context, an empty module and a builder
// pointing at that module's body, and gtest makes a fresh one for each test, so ops built in one
// test are not there in the next. The type tests work on uniqued types and a captured diagnostic,
// while the op tests insert into the module and read back inferred types and attributes.
class CHIRRTLTest : public ::testing::Test {
protected:
  CHIRRTLTest() : builder(&context) {
    context.allowUnregisteredDialects();
    context.loadDialect<CHIRRTLDialect>();
    top = ModuleOp::create(UnknownLoc::get(&context));
    builder.setInsertionPointToEnd(top->getBody());
  }

  FIRRTLBaseType uint(int32_t width) { return UIntType::get(&context, width); }
  Location loc() { return UnknownLoc::get(&context); }

  // The builder is initialised from this context, and members are destroyed in reverse order, so
  // the context must stay declared first to outlive the module and its ops.
  MLIRContext context;
  OpBuilder builder;
  OwningOpRef<ModuleOp> top;
};

TEST_F(CHIRRTLTest, LoadingLoadsFirrtl) {
  EXPECT_TRUE(context.getLoadedDialect<FIRRTLDialect>());
}

TEST_F(CHIRRTLTest, MemoryTypesAreUniqued) {
  auto a = CMemoryType::get(uint(8), 16);
  // The overload taking a context and the one deriving it from the element type must reach the
  // same uniqued type.
  EXPECT_EQ(a, CMemoryType::get(&context, uint(8), 16));
  EXPECT_NE(a, CMemoryType::get(uint(8), 17));
  EXPECT_NE(a, CMemoryType::get(uint(9), 16));
  EXPECT_EQ(a.getElementType(), uint(8));
  EXPECT_EQ(a.getNumElements(), 16u);
  EXPECT_EQ(CMemoryPortType::get(&context), CMemoryPortType::get(&context));
  // Neither is a FIRRTL type.
  EXPECT_FALSE(isa<FIRRTLType>(a));
  EXPECT_FALSE(isa<FIRRTLType>(CMemoryPortType::get(&context)));
}

TEST_F(CHIRRTLTest, CheckedMemoryTypeNeedsPassiveElements) {
  auto flipped = BundleType::get(
      &context, {{StringAttr::get(&context, "a"), true, uint(1)}}, false);
  std::string message;
  auto emitError = [&] { return mlir::emitError(loc()); };
  {
    // Returning success marks the diagnostic as handled, so it ends here. The inner scope
    // unregisters the handler before the later check that expects no error.
    ScopedDiagnosticHandler handler(&context, [&](Diagnostic &diag) {
      message = diag.str();
      return success();
    });
    // The bundle's one field is flipped, which makes the bundle non-passive, so the checked getter
    // gives a null type.
    EXPECT_FALSE(CMemoryType::getChecked(emitError, flipped, 4));
  }
  EXPECT_EQ(message, "behavioral memory element type must be passive");
  // Any depth is accepted, and so is an uninferred width.
  EXPECT_TRUE(CMemoryType::getChecked(emitError, UIntType::get(&context), 0));
}

TEST_F(CHIRRTLTest, PortsInferTheirTypesAndFindTheirAccess) {
  auto mem = CombMemOp::create(builder, loc(), uint(8), 16, "mem",
                               NameKindEnum::DroppableName,
                               builder.getArrayAttr({}),
                               builder.getStringAttr("sym"));
  EXPECT_EQ(mem.getInnerNameAttr(), builder.getStringAttr("sym"));
  EXPECT_FALSE(mem.getPrefix());

  auto port = MemoryPortOp::create(builder, loc(), mem, MemDirAttr::Read,
                                   "r", builder.getArrayAttr({}));
  EXPECT_EQ(port.getData().getType(), uint(8));
  EXPECT_EQ(port.getPort().getType(), CMemoryPortType::get(&context));
  EXPECT_EQ(port.getDirection(), MemDirAttr::Read);

  auto debug = MemoryDebugPortOp::create(builder, loc(), mem, "d",
                                         builder.getArrayAttr({}));
  // A debug port exposes the whole memory as a probe: 16 elements of uint<8>, against the single
  // uint<8> of a read port.
  EXPECT_EQ(debug.getData().getType(),
            RefType::get(FVectorType::get(uint(8), 16, false), false, {}));

  // No use: no access.
  EXPECT_FALSE(port.getAccess());

  // A user of another kind is not taken for the access.
  OperationState state(loc(), "test.user");
  state.addOperands(port.getPort());
  Operation *other = builder.create(state);
  EXPECT_FALSE(port.getAccess());
  other->erase();

  OperationState sourceState(loc(), "test.source");
  // A 4-bit index reaches all 16 entries of the memory (2^4 = 16).
  sourceState.addTypes({uint(4), ClockType::get(&context)});
  Operation *source = builder.create(sourceState);
  auto access = MemoryPortAccessOp::create(
      builder, loc(), port.getPort(), source->getResult(0),
      source->getResult(1));
  // The foreign user was erased above, so the access op is now the sole user of the port.
  EXPECT_EQ(port.getAccess(), access);
  EXPECT_TRUE(succeeded(verify(port)));
}

TEST_F(CHIRRTLTest, BuilderWithoutInnerSymbolLeavesItUnset) {
  // This overload takes no symbol argument, and the attribute must then be absent rather than an
  // empty string.
  auto mem = SeqMemOp::create(builder, loc(), uint(1), 4, RUWBehavior::Old,
                              "m", NameKindEnum::InterestingName,
                              builder.getArrayAttr({}));
  EXPECT_FALSE(mem.getInnerSymAttr());
  EXPECT_EQ(mem.getRuw(), RUWBehavior::Old);
  EXPECT_FALSE(mem.hasDroppableName());
  mem.setNameKind(NameKindEnum::DroppableName);
  EXPECT_TRUE(mem.hasDroppableName());
  mem.setPrefix(StringRef("p_"));
  EXPECT_EQ(mem.getPrefix(), StringRef("p_"));
  // Passing nullopt clears the prefix, so the getter is back to having no value.
  mem.setPrefix(std::nullopt);
  EXPECT_FALSE(mem.getPrefix());
}

} // namespace
