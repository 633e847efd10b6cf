//===- IntrinsicLoweringTest.cpp - Intrinsic converter registry ----------===//

#include "orbek/Dialect/FIRRTL/Transforms/FIRRTLIntrinsicLowering.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/Diagnostics.h"
#include "mlir/Parser/Parser.h"
#include "gtest/gtest.h"
#include <string>
#include <typeinfo>
#include <vector>

using namespace mlir;
using namespace orbek::firrtl;

namespace {

/// Converters that count their live instances and turn any op into nothing.
struct CountedConverter : public IntrinsicConverter {
  CountedConverter() { ++live; }
  ~CountedConverter() override { --live; }
  bool check(GenericIntrinsic) override { return false; }
  void convert(GenericIntrinsic gi, GenericIntrinsicOpAdaptor,
               PatternRewriter &rewriter) override {
    rewriter.eraseOp(gi.getOp());
  }
  static inline int live = 0;
};
struct FirstConverter : public CountedConverter {};
struct SecondConverter : public CountedConverter {};

TEST(IntrinsicLoweringsTest, FirstRegistrationWins) {
  MLIRContext context;
  CountedConverter::live = 0;
  {
    IntrinsicLowerings lowering(&context);
    EXPECT_EQ(lowering.size(), 0u);
    lowering.addConverter<FirstConverter>("x");
    const IntrinsicConverter *first = lowering.lookup("x");
    ASSERT_TRUE(first);
    // The second converter is made and at once destroyed.
    lowering.addConverter<SecondConverter>("x");
    EXPECT_EQ(CountedConverter::live, 1);
    EXPECT_EQ(lowering.lookup("x"), first);
    EXPECT_TRUE(dynamic_cast<const FirstConverter *>(first));
    lowering.addConverter<SecondConverter>("y");
    EXPECT_EQ(lowering.size(), 2u);
    EXPECT_TRUE(dynamic_cast<const SecondConverter *>(lowering.lookup("y")));
    EXPECT_FALSE(lowering.lookup("z"));
    EXPECT_EQ(CountedConverter::live, 2);
  }
  // The registry owns its converters.
  EXPECT_EQ(CountedConverter::live, 0);
}

/// A converter for the dialect interfaces below, one class per dialect so
/// that a test can tell whose converter a name got.
template <int N> struct TaggedConverter : public IntrinsicConverter {
  bool check(GenericIntrinsic) override { return true; }
};

/// A dialect whose intrinsic-lowering interface registers `name`.
template <int N> struct NameInterface : public IntrinsicLoweringDialectInterface {
  using IntrinsicLoweringDialectInterface::IntrinsicLoweringDialectInterface;
  void populateIntrinsicLowerings(IntrinsicLowerings &lowering) const override {
    lowering.addConverter<TaggedConverter<N>>(name);
    lowering.addConverter<TaggedConverter<N>>("own." + std::to_string(N));
  }
  static inline const char *name = nullptr;
};

// Namespaces before and after "firrtl".
struct EarlyDialect : public Dialect {
  MLIR_DEFINE_EXPLICIT_INTERNAL_INLINE_TYPE_ID(EarlyDialect)
  explicit EarlyDialect(MLIRContext *context)
      : Dialect(getDialectNamespace(), context, TypeID::get<EarlyDialect>()) {
    addInterfaces<NameInterface<1>>();
  }
  static StringRef getDialectNamespace() { return "aaintr"; }
};
struct LateDialect : public Dialect {
  MLIR_DEFINE_EXPLICIT_INTERNAL_INLINE_TYPE_ID(LateDialect)
  explicit LateDialect(MLIRContext *context)
      : Dialect(getDialectNamespace(), context, TypeID::get<LateDialect>()) {
    addInterfaces<NameInterface<2>>();
  }
  static StringRef getDialectNamespace() { return "zzintr"; }
};

TEST(IntrinsicLoweringsTest, CollectionAsksEveryDialectInOrder) {
  MLIRContext context;
  // Both test dialects also claim a name of the firrtl table.
  NameInterface<1>::name = "orbek.isX";
  NameInterface<2>::name = "orbek.isX";
  context.loadDialect<LateDialect, FIRRTLDialect, EarlyDialect>();

  IntrinsicLowerings firrtlOnly(&context);
  populateFIRRTLIntrinsicLowerings(firrtlOnly);

  IntrinsicLoweringInterfaceCollection collection(&context);
  std::vector<std::string> order;
  for (const IntrinsicLoweringDialectInterface &interface : collection)
    order.push_back(interface.getDialect()->getNamespace().str());
  ASSERT_EQ(order.size(), 3u);

  IntrinsicLowerings lowering(&context);
  collection.populateIntrinsicLowerings(lowering);
  // Every dialect contributed; the shared name is counted once.
  EXPECT_EQ(lowering.size(), firrtlOnly.size() + 2);
  EXPECT_TRUE(lowering.lookup("own.1"));
  EXPECT_TRUE(lowering.lookup("own.2"));
  // The interface the collection visits first keeps the shared name.
  const IntrinsicConverter *shared = lowering.lookup("orbek.isX");
  ASSERT_TRUE(shared);
  const std::type_info &expected =
      order.front() == "aaintr"   ? typeid(TaggedConverter<1>)
      : order.front() == "zzintr" ? typeid(TaggedConverter<2>)
                                  : typeid(*firrtlOnly.lookup("orbek.isX"));
  EXPECT_EQ(typeid(*shared), expected) << order.front();
  // The other firrtl names are untouched.
  EXPECT_EQ(typeid(*lowering.lookup("orbek_isX")),
            typeid(*firrtlOnly.lookup("orbek_isX")));
}

TEST(IntrinsicLoweringsTest, FIRRTLNamesAndRepeatedFilling) {
  MLIRContext context;
  context.loadDialect<FIRRTLDialect>();
  IntrinsicLowerings lowering(&context);
  IntrinsicLoweringInterfaceCollection collection(&context);
  collection.populateIntrinsicLowerings(lowering);
  size_t size = lowering.size();
  const IntrinsicConverter *dotted = lowering.lookup("orbek.ltl.and");
  const IntrinsicConverter *underscored = lowering.lookup("orbek_ltl_and");
  ASSERT_TRUE(dotted && underscored);
  // Two objects of one class behind the two name forms.
  EXPECT_NE(dotted, underscored);
  EXPECT_EQ(typeid(*dotted), typeid(*underscored));
  EXPECT_FALSE(lowering.lookup("orbek_ltl.and"));
  EXPECT_FALSE(lowering.lookup("orbek.ltl_and"));
  EXPECT_FALSE(lowering.lookup("orbek.isx"));
  // Filling again changes nothing.
  collection.populateIntrinsicLowerings(lowering);
  EXPECT_EQ(lowering.size(), size);
  EXPECT_EQ(lowering.lookup("orbek.ltl.and"), dotted);
}

/// Accepts anything and builds a temporal-logic and over all inputs, so that
/// the op's own verifier is the only guard.
struct UncheckedAnd : public IntrinsicOpConverter<LTLAndIntrinsicOp> {
  bool check(GenericIntrinsic) override { return false; }
};

class LowerTest : public ::testing::Test {
protected:
  LowerTest() : lowering(&context) {
    context.loadDialect<FIRRTLDialect>();
    lowering.addConverter<UncheckedAnd>("unchecked.and");
    lowering.addConverter<FirstConverter>("erase");
  }

  FModuleOp parse(llvm::StringRef body) {
    std::string source = "firrtl.circuit \"T\" {\n firrtl.module @T(in %a: "
                         "!firrtl.uint<1>, in %w: !firrtl.uint<2>) {\n" +
                         body.str() + "\n }\n}\n";
    module = parseSourceString<ModuleOp>(source, &context);
    FModuleOp found;
    if (module)
      module->walk([&](FModuleOp m) { found = m; });
    return found;
  }

  /// Lowers the module, collecting the errors it reports.
  FailureOr<size_t> lower(FModuleOp fmodule, bool allowUnknown,
                          std::string &errors) {
    ScopedDiagnosticHandler handler(&context, [&](Diagnostic &diag) {
      errors += diag.str() + "\n";
      return success();
    });
    return lowering.lower(fmodule, allowUnknown);
  }

  MLIRContext context;
  IntrinsicLowerings lowering;
  OwningOpRef<ModuleOp> module;
};

TEST_F(LowerTest, CountsAndUnknownNames) {
  std::string errors;
  FModuleOp empty = parse("");
  ASSERT_TRUE(empty);
  FailureOr<size_t> none = lower(empty, false, errors);
  ASSERT_TRUE(succeeded(none));
  EXPECT_EQ(*none, 0u);
  // No module is a failure, not a crash.
  EXPECT_TRUE(failed(lowering.lower(FModuleOp(), false)));

  const char *body = R"(
    firrtl.int.generic "erase" : () -> ()
    firrtl.int.generic "erase" %a : (!firrtl.uint<1>) -> ()
    firrtl.int.generic "other" : () -> ()
    firrtl.int.generic "erase" : () -> ())";
  FModuleOp fmodule = parse(body);
  ASSERT_TRUE(fmodule);
  FailureOr<size_t> three = lower(fmodule, true, errors);
  ASSERT_TRUE(succeeded(three));
  EXPECT_EQ(*three, 3u);
  EXPECT_EQ(errors, "");
  // Only the unknown one is left, and a second call finds nothing to do.
  size_t left = 0;
  fmodule.walk([&](GenericIntrinsicOp op) {
    ++left;
    EXPECT_EQ(op.getIntrinsic(), "other");
  });
  EXPECT_EQ(left, 1u);
  FailureOr<size_t> again = lower(fmodule, true, errors);
  ASSERT_TRUE(succeeded(again));
  EXPECT_EQ(*again, 0u);

  fmodule = parse(body);
  ASSERT_TRUE(fmodule);
  EXPECT_TRUE(failed(lower(fmodule, false, errors)));
  EXPECT_NE(errors.find("unknown intrinsic \"other\"\n"), std::string::npos)
      << errors;
}

TEST_F(LowerTest, VerifierGuardsWhatChecksLetThrough) {
  // The unchecked converter is handed a 2-bit input: the and is built,
  // rejected by its verifier and removed again, and the lowering fails.
  FModuleOp fmodule = parse(
      R"(%0 = firrtl.int.generic "unchecked.and" %w, %a : (!firrtl.uint<2>, !firrtl.uint<1>) -> !firrtl.uint<1>)");
  ASSERT_TRUE(fmodule);
  std::string errors;
  EXPECT_TRUE(failed(lower(fmodule, false, errors)));
  EXPECT_NE(errors.find("'firrtl.int.ltl.and' op operand #0"),
            std::string::npos)
      << errors;
  size_t ands = 0, generics = 0;
  fmodule.walk([&](Operation *op) {
    ands += isa<LTLAndIntrinsicOp>(op);
    generics += isa<GenericIntrinsicOp>(op);
  });
  EXPECT_EQ(ands, 0u);
  EXPECT_EQ(generics, 1u);
}

} // namespace
