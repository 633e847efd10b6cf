#include "orbek/Dialect/FIRRTL/IR/FIRRTLDialect.h"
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
