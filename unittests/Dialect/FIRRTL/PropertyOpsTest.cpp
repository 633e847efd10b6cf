//===- PropertyOpsTest.cpp - Builders and hooks of property/domain ops ----===//
//
// The value builders of the property constants, the path and unknown-value
// entry points, the effects of domain values and the domain-definition
// verifier called on its own.
//
//===----------------------------------------------------------------------===//

#include "orbek/Dialect/FIRRTL/IR/FIRRTLOps.h"
#include "mlir/IR/Builders.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/Diagnostics.h"
#include "mlir/IR/ImplicitLocOpBuilder.h"
#include "mlir/IR/Verifier.h"
#include "mlir/Interfaces/SideEffectInterfaces.h"
#include "mlir/Parser/Parser.h"
#include "gtest/gtest.h"

using namespace mlir;
using namespace orbek;
using namespace orbek::firrtl;

namespace {

// Builds property and domain ops through their C++ `create` functions and checks the stored
// attributes, result types, memory effects and verifier messages. The base fixture owns an empty
// builtin module that receives the ops of its builder; its verification helper runs on one op and
// leaves the messages in a list that the test then reads. The domain fixture adds a second, parsed
// module, whose ports and wire serve as operands for the domain ops created in its body.
class PropertyOpsTest : public ::testing::Test {
protected:
  // The module's location already needs the context, so the dialect is loaded inside this
  // initializer, before the constructor body runs.
  PropertyOpsTest()
      : module(ModuleOp::create(UnknownLoc::get(loadContext()))),
        builder(UnknownLoc::get(&context), &context) {
    builder.setInsertionPointToEnd(module->getBody());
  }

  MLIRContext *loadContext() {
    context.loadDialect<FIRRTLDialect>();
    return &context;
  }

  /// Whether `op` verifies, collecting the messages of a failure.
  bool verifies(Operation *op) {
    // The list describes the latest call only; read it before verifying another op.
    messages.clear();
    ScopedDiagnosticHandler handler(&context, [&](Diagnostic &diag) {
      // Only the main text is kept. Attached notes are left out, so the size of the list counts
      // diagnostics.
      messages.push_back(diag.str());
      return success();
    });
    return succeeded(mlir::verify(op));
  }

  // Declaration order matters: the context is constructed before the module and builder that use
  // it, and destroyed after them.
  MLIRContext context;
  OwningOpRef<ModuleOp> module;
  ImplicitLocOpBuilder builder;
  std::vector<std::string> messages;
};

TEST_F(PropertyOpsTest, ConstantValueBuilders) {
  auto b = BoolConstantOp::create(builder, true);
  EXPECT_TRUE(b.getValue());
  EXPECT_EQ(b.getType(), BoolType::get(&context));
  EXPECT_TRUE(verifies(b));

  auto s = StringConstantOp::create(builder, StringRef("text"));
  EXPECT_EQ(s.getValue(), "text");
  EXPECT_EQ(s.getType(), StringType::get(&context));

  // The attribute keeps the width and the sign of the integer it is made
  // from.
  llvm::APSInt minusFive(llvm::APInt(8, -5, /*isSigned=*/true),
                         /*isUnsigned=*/false);
  auto i = FIntegerConstantOp::create(builder, minusFive);
  // The 8-bit pattern 0xFB reads as -5 when signed and as 251 when unsigned, so the attribute type
  // has to be si8 for the value to survive.
  EXPECT_EQ(i.getValueAttr().getType(),
            IntegerType::get(&context, 8, IntegerType::Signed));
  EXPECT_EQ(i.getValue(), minusFive);
  EXPECT_TRUE(i.getValue().isSigned());
  EXPECT_EQ(i.getType(), FIntegerType::get(&context));
  EXPECT_TRUE(verifies(i));

  // An unsigned integer builds and then fails verification.
  auto u = FIntegerConstantOp::create(
      builder, llvm::APSInt(llvm::APInt(8, 5), /*isUnsigned=*/true));
  // `create` does not run the verifier, which is why the unsigned 5 gets this far and is refused
  // only here.
  EXPECT_FALSE(verifies(u));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "'firrtl.integer' op value must be signed");
}

TEST_F(PropertyOpsTest, PathAndUnknownValueCreate) {
  // Each call makes a new identity, even around the same unit attribute, so the comparison below
  // holds only for this very `target`.
  auto target = DistinctAttr::create(UnitAttr::get(&context));
  auto path = PathOp::create(builder, TargetKind::Instance, target);
  EXPECT_EQ(path.getTargetKind(), TargetKind::Instance);
  EXPECT_EQ(path.getTarget(), target);
  EXPECT_EQ(path.getType(), PathType::get(&context));
  EXPECT_TRUE(verifies(path));

  Type listType = ListType::get(&context, cast<PropertyType>(StringType::get(&context)));
  auto unknown = UnknownValueOp::create(builder, builder.getLoc(), listType);
  EXPECT_EQ(unknown->getNumOperands(), 0u);
  EXPECT_EQ(unknown.getType(), listType);
  EXPECT_TRUE(verifies(unknown));
}

// With no operands there is nothing to infer the result type from, and both builders abort with a
// message. A death test runs its statement in a child process, so the module and builder of this
// test are not affected.
TEST_F(PropertyOpsTest, ConcatWithoutOperandsStops) {
  EXPECT_DEATH(StringConcatOp::create(builder, ValueRange{},
                                      ArrayRef<NamedAttribute>{}),
               "needs an explicit result type");
  EXPECT_DEATH(ListConcatOp::create(builder, ValueRange{},
                                    ArrayRef<NamedAttribute>{}),
               "needs an explicit result type");
}

/// A circuit with two domains, and a module with an input port of each, an
/// output port of the first, a wire and two domain values.
class DomainOpsTest : public PropertyOpsTest {
protected:
  // Runs after the base constructor has loaded the dialect, which the parser needs. A fatal
  // failure here keeps the test body from running, so tests may use `top` unchecked.
  void SetUp() override {
    owner = parseSourceString<ModuleOp>(R"mlir(
      firrtl.circuit "Top" {
        firrtl.domain @A
        firrtl.domain @B
        firrtl.module @Top(in %a: !firrtl.domain<@A()>,
                           in %b: !firrtl.domain<@B()>,
                           out %oa: !firrtl.domain<@A()>) {
          %w = firrtl.wire : !firrtl.domain<@A()>
          %x = firrtl.domain.anon : !firrtl.domain<@A()>
          %y = firrtl.domain.create : !firrtl.domain<@B()>
        }
      }
    )mlir", &context);
    ASSERT_TRUE(owner);
    owner->walk([&](FModuleOp found) { top = found; });
    ASSERT_TRUE(top);
  }

  // `top` is only a handle into the module held by `owner`. The inherited `builder` still points
  // into the other, empty module, so domain tests create their own builder at the end of this
  // body.
  OwningOpRef<ModuleOp> owner;
  FModuleOp top;
};

TEST_F(DomainOpsTest, DomainValuesAllocate) {
  unsigned seen = 0;
  for (Operation &op : *top.getBodyBlock()) {
    if (!isa<DomainCreateOp, DomainCreateAnonOp>(op))
      continue;
    // Counting guards against an empty pass: if the filter matched nothing, the loop would check
    // nothing and still succeed.
    ++seen;
    SCOPED_TRACE(op.getName().getStringRef().str());
    auto effects = dyn_cast<MemoryEffectOpInterface>(&op);
    ASSERT_TRUE(effects);
    SmallVector<MemoryEffects::EffectInstance> list;
    effects.getEffects(list);
    ASSERT_EQ(list.size(), 1u);
    // An allocation tied to the op's own result lets MLIR remove the op when unused, but keeps CSE
    // from merging two such ops into one domain.
    EXPECT_TRUE(isa<MemoryEffects::Allocate>(list[0].getEffect()));
    EXPECT_EQ(list[0].getValue(), op.getResult(0));
    EXPECT_EQ(list[0].getResource(), SideEffects::DefaultResource::get());
    EXPECT_EQ(list[0].getStage(), 0);
    EXPECT_FALSE(list[0].getEffectOnFullRegion());
  }
  EXPECT_EQ(seen, 2u);
}

TEST_F(DomainOpsTest, DefineComparesDomainNames) {
  Block *body = top.getBodyBlock();
  Value a = body->getArgument(0), b = body->getArgument(1);
  Value oa = body->getArgument(2);
  // Relies on %w being the first op in the parsed body.
  Value wire = body->front().getResult(0);
  OpBuilder inner = OpBuilder::atBlockEnd(body);

  // The same-type rule refuses operands of two domains before the verifier
  // runs; called on its own, the verifier names both domains.
  auto define = DomainDefineOp::create(inner, top.getLoc(), oa, b);
  EXPECT_FALSE(verifies(define));
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages[0], "'firrtl.domain.define' op requires all operands to "
                         "have the same type");
  // The direct call below bypasses `verifies`, so the list has to be cleared and a handler
  // installed by hand.
  messages.clear();
  {
    ScopedDiagnosticHandler handler(&context, [&](Diagnostic &diag) {
      messages.push_back(diag.str());
      return success();
    });
    EXPECT_TRUE(failed(define.verify()));
  }
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0],
            "source domain type @B does not match destination domain type @A");
  // Erasing each define leaves the body as parsed before the next case.
  define.erase();

  // A wire on either side takes the other side's domain.
  auto fromWire = DomainDefineOp::create(inner, top.getLoc(), wire, b);
  // Called directly because the wire is of @A and the port of @B: full verification would stop at
  // the same-type rule.
  EXPECT_TRUE(succeeded(fromWire.verify()));
  fromWire.erase();

  // Same domain: passes.
  auto same = DomainDefineOp::create(inner, top.getLoc(), oa, a);
  EXPECT_TRUE(verifies(same));
  EXPECT_EQ(cast<FConnectLike>(same.getOperation()).getDest(), oa);
  EXPECT_TRUE(cast<FConnectLike>(same.getOperation())
                  .hasStaticSingleConnectBehavior());
  same.erase();
}

TEST_F(DomainOpsTest, SubfieldOutOfRangeHasNoFieldName) {
  Value a = top.getBodyBlock()->getArgument(0);
  OpBuilder inner = OpBuilder::atBlockEnd(top.getBodyBlock());
  auto field = DomainSubfieldOp::create(inner, StringType::get(&context), a, 3);
  // @A is declared without fields, so index 3 is past the end. The name lookup must return null
  // here, as it can be called on an op that has not been verified.
  EXPECT_FALSE(field.getFieldName());
  EXPECT_FALSE(verifies(field));
  field.erase();
}

} // namespace
