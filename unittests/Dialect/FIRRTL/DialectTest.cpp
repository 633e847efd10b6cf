#include "orbek/Dialect/FIRRTL/IR/FIRRTLDialect.h"
#include "mlir/AsmParser/AsmParser.h"
#include "mlir/IR/MLIRContext.h"
#include "gtest/gtest.h"

using namespace mlir;
using namespace orbek;

namespace {

TEST(FIRRTLDialectTest, LoadsDependentDialects) {
  MLIRContext context;
  EXPECT_EQ(context.getLoadedDialect("hw"), nullptr);
  context.getOrLoadDialect<firrtl::FIRRTLDialect>();
  for (StringRef ns : {"hw", "om", "sv", "firrtl"})
    EXPECT_NE(context.getLoadedDialect(ns), nullptr) << ns.str();
  // Loading again yields the same object.
  EXPECT_EQ(context.getOrLoadDialect<firrtl::FIRRTLDialect>(),
            context.getLoadedDialect("firrtl"));
}

TEST(FIRRTLDialectTest, RegistersItsOps) {
  MLIRContext context;
  context.getOrLoadDialect<firrtl::FIRRTLDialect>();
  // Declarations and statements are registered ops; a name of the namespace
  // that no class registers is not.
  for (StringRef name : {"firrtl.wire", "firrtl.node", "firrtl.reg",
                         "firrtl.regreset", "firrtl.verbatim.wire",
                         "firrtl.when", "firrtl.contract", "firrtl.skip"}) {
    auto op = RegisteredOperationName::lookup(name, &context);
    EXPECT_TRUE(op.has_value()) << name.str();
  }
  EXPECT_FALSE(RegisteredOperationName::lookup("firrtl.no_such_op", &context));
  // The type hooks are wired.
  EXPECT_TRUE(mlir::parseType("!firrtl.uint<8>", &context));
}

// A dialect in the "om" namespace whose own loading asks for firrtl, as an
// object-model dialect that depends on firrtl would.
class ReentrantOMDialect : public Dialect {
public:
  MLIR_DEFINE_EXPLICIT_INTERNAL_INLINE_TYPE_ID(ReentrantOMDialect)
  explicit ReentrantOMDialect(MLIRContext *context)
      : Dialect(getDialectNamespace(), context,
                TypeID::get<ReentrantOMDialect>()) {
    ++constructions;
    context->getOrLoadDialect<firrtl::FIRRTLDialect>();
  }
  static StringRef getDialectNamespace() { return "om"; }
  static inline int constructions = 0;
};

TEST(FIRRTLDialectTest, LoadingWhileDependentIsLoading) {
  MLIRContext context;
  ReentrantOMDialect::constructions = 0;
  context.getOrLoadDialect<ReentrantOMDialect>();
  EXPECT_EQ(ReentrantOMDialect::constructions, 1);
  EXPECT_NE(context.getLoadedDialect("firrtl"), nullptr);
  EXPECT_NE(context.getLoadedDialect("hw"), nullptr);
  EXPECT_NE(context.getLoadedDialect("sv"), nullptr);
  EXPECT_TRUE(isa<ReentrantOMDialect>(context.getLoadedDialect("om")));
}

} // namespace
