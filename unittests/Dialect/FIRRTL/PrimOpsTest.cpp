//===- PrimOpsTest.cpp - Builders and hooks of the primitive ops ----------===//
//
// What textual tests cannot reach: the builders that infer their result
// type (and stop the process when they cannot), typed accessors on results
// whose declared type is an alias, integer property accessors, property
// conversion, adaptors and the traits of the op classes.
//
//===----------------------------------------------------------------------===//

#include "mlir/IR/Builders.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/Diagnostics.h"
#include "mlir/IR/MLIRContext.h"
#include "mlir/IR/Verifier.h"
#include "mlir/Parser/Parser.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLOps.h"
#include "gtest/gtest.h"

using namespace mlir;
using namespace orbek::firrtl;

namespace {

/// A module whose ports provide values of the types the tests need.
class PrimOpsTest : public ::testing::Test {
protected:
  PrimOpsTest() {
    // The dialect has to be in the context before the text below can be parsed.
    context.getOrLoadDialect<FIRRTLDialect>();
    module = parseSourceString<ModuleOp>(R"mlir(
      firrtl.circuit "M" {
        firrtl.module @M(in %u4: !firrtl.uint<4>, in %u3: !firrtl.uint<3>,
                         in %s4: !firrtl.sint<4>, in %c: !firrtl.clock,
                         in %u1: !firrtl.uint<1>,
                         in %v2: !firrtl.vector<uint<2>, 2>,
                         in %v3: !firrtl.vector<uint<2>, 3>) {}
      })mlir",
                                         &context);
    // Walks from the top-level module to the circuit, to the first module in it, to that module's
    // only block. The block's arguments are the ports, in the order the text lists them.
    body = &cast<FModuleOp>(&cast<CircuitOp>(&module->getBody()->front())
                                 .getBodyBlock()
                                 ->front())
                .getBody()
                .front();
    // New ops are appended after one another, so every port and every earlier result is available
    // as an operand.
    builder.setInsertionPointToEnd(body);
  }

  // The index is the position in the parsed port list; reordering the ports there means
  // renumbering the accessors below.
  Value port(unsigned index) { return body->getArgument(index); }
  Value u4() { return port(0); }
  Value u3() { return port(1); }
  Value s4() { return port(2); }
  Value clock() { return port(3); }
  Value u1() { return port(4); }
  Value v2() { return port(5); }
  Value v3() { return port(6); }

  // Types are uniqued in the context, so comparing with the result of this function compares the
  // whole type: kind, width and constness.
  Type uint(int32_t width, bool isConst = false) {
    return UIntType::get(&context, width, isConst);
  }

  /// Verifies `op` and returns its error messages.
  std::vector<std::string> verifyErrors(Operation *op) {
    std::vector<std::string> messages;
    // The handler returns nothing, which counts as handling every diagnostic, so none is printed.
    // Warnings are dropped, and the handler is removed when the function returns. The result of
    // `verify` is ignored because the tests judge the messages.
    ScopedDiagnosticHandler handler(&context, [&](Diagnostic &diag) {
      if (diag.getSeverity() == DiagnosticSeverity::Error)
        messages.push_back(diag.str());
    });
    (void)verify(op);
    return messages;
  }

  // Members are built in this order and destroyed in reverse. The context comes first because the
  // builder and the location are created from it, and because the parsed module must be gone
  // before the context is.
  MLIRContext context;
  OwningOpRef<ModuleOp> module;
  Block *body = nullptr;
  OpBuilder builder{&context};
  Location loc = UnknownLoc::get(&context);
};

TEST_F(PrimOpsTest, InferringBuildersOfEveryShape) {
  // Two operands, one by one, as a list, and with empty properties.
  EXPECT_EQ(AddPrimOp::create(builder, loc, u4(), u3()).getType(), uint(5));
  // The operands are signed, yet a bitwise operation yields an unsigned result of the same width.
  EXPECT_EQ(AndPrimOp::create(builder, loc, ValueRange{s4(), s4()},
                              ArrayRef<NamedAttribute>{})
                .getType(),
            uint(4));
  // The wider operand sets the width: 4 and 3 give 4. The name is passed along with the properties
  // and must survive as an ordinary attribute.
  auto named = XorPrimOp::create(
      builder, loc, ValueRange{u4(), u3()}, AddPrimOp::Properties{},
      {builder.getNamedAttr("name", builder.getStringAttr("x"))});
  EXPECT_EQ(named.getType(), uint(4));
  EXPECT_EQ(named->getAttrOfType<StringAttr>("name").getValue(), "x");

  // One operand, with and without an ImplicitLocOpBuilder.
  ImplicitLocOpBuilder implicit(loc, builder);
  // Negating a 4-bit unsigned value needs one more bit and a sign, hence sint<5>.
  EXPECT_EQ(NegPrimOp::create(implicit, u4()).getType(),
            SIntType::get(&context, 5));
  // Conversion to signed leaves an operand that is signed already unchanged.
  EXPECT_EQ(CvtPrimOp::create(builder, loc, s4()).getType(), s4().getType());

  // Integer attributes, given as numbers or as attributes.
  EXPECT_EQ(BitsPrimOp::create(builder, loc, u4(), 3u, 1u).getType(), uint(3));
  EXPECT_EQ(HeadPrimOp::create(builder, loc, u4(), builder.getI32IntegerAttr(2))
                .getType(),
            uint(2));
  // The tail drops the given number of high bits, so 4 - 1 = 3 remain, whereas the head above
  // keeps that number.
  EXPECT_EQ(
      TailPrimOp::create(builder, loc, ValueRange{u4()},
                         {builder.getNamedAttr("amount",
                                               builder.getI32IntegerAttr(1))})
          .getType(),
      uint(3));
  // The result type is given here rather than inferred. It has to agree with hi = 1 and lo = 0,
  // which select 2 bits, because the whole module is verified at the end of the test.
  auto given = BitsPrimOp::create(
      builder, loc, TypeRange{uint(2)}, ValueRange{u4()},
      {builder.getNamedAttr("hi", builder.getI32IntegerAttr(1)),
       builder.getNamedAttr("lo", builder.getI32IntegerAttr(0)),
       builder.getNamedAttr("name", builder.getStringAttr("b"))});
  EXPECT_EQ(given.getType(), uint(2));
  EXPECT_EQ(given.getHi(), 1u);
  EXPECT_EQ(given.getLo(), 0u);
  // The integer attributes went into the properties, the rest stays.
  EXPECT_EQ(given->getRawDictionaryAttrs().size(), 1u);
  PadPrimOp::Properties padProps;
  padProps.amount = builder.getI32IntegerAttr(8);
  // Padding widens 4 bits to 8 and keeps the operand's signedness.
  auto pad = PadPrimOp::create(builder, loc, ValueRange{s4()}, padProps);
  EXPECT_EQ(pad.getType(), SIntType::get(&context, 8));
  EXPECT_EQ(pad.getAmount(), 8u);

  // Concatenation without inputs, and the mux.
  EXPECT_EQ(
      CatPrimOp::create(builder, loc, ValueRange{}, ArrayRef<NamedAttribute>{})
          .getType(),
      uint(0));
  // Concatenation adds the widths: 4 + 3 = 7.
  EXPECT_EQ(CatPrimOp::create(builder, loc, ValueRange{u4(), u3()},
                              ArrayRef<NamedAttribute>{})
                .getType(),
            uint(7));
  // The two branches differ in width, and the result takes the larger, 4.
  EXPECT_EQ(MuxPrimOp::create(builder, loc, u1(), u3(), u4()).getType(),
            uint(4));

  // Verifying the enclosing module covers every op built above at once, so an op added to this
  // test must be valid as well.
  EXPECT_TRUE(succeeded(verify(*module)));
}

TEST_F(PrimOpsTest, RulesThatNeverFailBuildOpsTheVerifierRejects) {
  // A comparison and a reduction infer uint<1> whatever the operands; the
  // verifier then judges the operands.
  auto lt = LTPrimOp::create(builder, loc, clock(), clock());
  EXPECT_EQ(lt.getType(), uint(1));
  // Only the single op is verified, so the rejected ops that stay in the body do not add messages
  // to the later checks.
  EXPECT_EQ(verifyErrors(lt),
            std::vector<std::string>{"'firrtl.lt' op operand #0 must be sint "
                                     "or uint type, but got '!firrtl.clock'"});

  // Both operands are integers, so the check on operand types passes and the mismatch of
  // signedness is what gets reported, without an op-name prefix.
  auto neq = NEQPrimOp::create(builder, loc, u4(), s4());
  EXPECT_EQ(verifyErrors(neq),
            std::vector<std::string>{"operand signedness must match"});

  auto xorr = XorRPrimOp::create(builder, loc, clock());
  EXPECT_EQ(xorr.getType(), uint(1));
  EXPECT_EQ(verifyErrors(xorr),
            std::vector<std::string>{"'firrtl.xorr' op operand #0 must be sint "
                                     "or uint type, but got '!firrtl.clock'"});
}

TEST_F(PrimOpsTest, BuildersWithResultTypesCheckNothing) {
  // Adding 4 and 3 bits infers uint<5>, but the builder keeps the given uint<9>. The verifier
  // infers again and reports the mismatch, followed by a general failure.
  auto add = AddPrimOp::create(builder, loc, uint(9), u4(), u3());
  EXPECT_EQ(verifyErrors(add),
            (std::vector<std::string>{
                "'firrtl.add' op inferred type(s) '!firrtl.uint<5>' are "
                "incompatible with return type(s) of operation "
                "'!firrtl.uint<9>'",
                "'firrtl.add' op failed to infer returned types"}));
}

using PrimOpsDeathTest = PrimOpsTest;

// GoogleTest runs suites whose names end in DeathTest before the others. Each statement under test
// runs in a child process, so stopping there does not end the test.
TEST_F(PrimOpsDeathTest, BuildersStopWhenInferenceFails) {
  // In this style the child starts the test binary anew instead of continuing from a fork, which
  // matters when the process has other threads. The flag has to be set before the first death
  // test.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The builders taking operand lists: the rule's message at the state's
  // location, then the fatal error.
  EXPECT_DEATH(AddPrimOp::create(builder, loc, ValueRange{u4(), s4()},
                                 ArrayRef<NamedAttribute>{}),
               "operand signedness must match(.|\n)*Failed to infer result "
               "type\\(s\\)\\.");
  // The pattern is matched against the child's error output. The `(.|\n)*` part lets other text
  // and line breaks stand between the rule's message and the fatal one, while still requiring that
  // order.
  EXPECT_DEATH(DivPrimOp::create(builder, loc, ValueRange{clock(), u4()},
                                 DivPrimOp::Properties{}),
               "first operand must be an integer type, not "
               "'!firrtl.clock'(.|\n)*Failed to infer result type\\(s\\)\\.");
  // The vectors have 2 and 3 elements, so they cannot be combined element by element. Only the
  // fatal message is checked.
  EXPECT_DEATH(ElementwiseOrPrimOp::create(builder, loc, ValueRange{v2(), v3()},
                                           ArrayRef<NamedAttribute>{}),
               "Failed to infer result type\\(s\\)\\.");
  EXPECT_DEATH(CatPrimOp::create(builder, loc, ValueRange{u4(), s4()},
                                 ArrayRef<NamedAttribute>{}),
               "all operands must have same signedness(.|\n)*Failed to infer "
               "result type\\(s\\)\\.");
  // The condition is valid here; the branches fail to combine because one is signed and the other
  // is not.
  EXPECT_DEATH(MuxPrimOp::create(builder, loc, ValueRange{u1(), s4(), u4()},
                                 ArrayRef<NamedAttribute>{}),
               "incompatible mux operand types(.|\n)*Failed to infer result "
               "type\\(s\\)\\.");
  EXPECT_DEATH(
      BitsPrimOp::create(
          builder, loc, ValueRange{u4()},
          {builder.getNamedAttr("hi", builder.getI32IntegerAttr(1)),
           builder.getNamedAttr("lo", builder.getI32IntegerAttr(3))}),
      "high must be equal or greater than low, but got high = 1, low = "
      "3(.|\n)*Failed to infer result type\\(s\\)\\.");
  // An attribute list without the amount leaves nothing to infer from.
  EXPECT_DEATH(PadPrimOp::create(builder, loc, ValueRange{u4()},
                                 ArrayRef<NamedAttribute>{}),
               "Failed to infer result type\\(s\\)\\.");
  // Default properties hold a null amount, so this reaches the same failure as the attribute list
  // without one.
  EXPECT_DEATH(ShlPrimOp::create(builder, loc, ValueRange{u4()},
                                 ShlPrimOp::Properties{}),
               "Failed to infer result type\\(s\\)\\.");
  // An attribute of the wrong kind fails the property conversion first,
  // with its message, also when a result type is given.
  EXPECT_DEATH(HeadPrimOp::create(builder, loc, ValueRange{u4()},
                                  {builder.getNamedAttr(
                                      "amount", builder.getStringAttr("x"))}),
               "Invalid attribute `amount` in property conversion: "
               "\"x\"(.|\n)*Property conversion failed\\.");
  // Since uint<1> is supplied, no inference is needed to build the op; the failure comes from
  // converting the attribute list alone.
  EXPECT_DEATH(BitsPrimOp::create(builder, loc, TypeRange{uint(1)},
                                  ValueRange{u4()},
                                  {builder.getNamedAttr(
                                      "lo", builder.getUnitAttr())}),
               "Invalid attribute `lo` in property conversion(.|\n)*Property "
               "conversion failed\\.");

  // The builders taking named operands stop through MLIR's report.
  EXPECT_DEATH(AddPrimOp::create(builder, loc, u4(), s4()),
               "operand signedness must match(.|\n)*Failed to infer result "
               "type\\(s\\)");
  EXPECT_DEATH(NegPrimOp::create(builder, loc, clock()),
               "operand must have integer type(.|\n)*Failed to infer result "
               "type\\(s\\)");
  // The same reversed range as in the attribute list above, now passed as plain numbers.
  EXPECT_DEATH(BitsPrimOp::create(builder, loc, u4(), 1u, 3u),
               "high must be equal or greater than low(.|\n)*Failed to infer "
               "result type\\(s\\)");
  // 2^32 - 1 is stored as the i32 value -1, which the rule rejects.
  EXPECT_DEATH(HeadPrimOp::create(builder, loc, u4(), 4294967295u),
               "operand must have integer type and amount must be >= "
               "0(.|\n)*Failed to infer result type\\(s\\)");
  // The condition is valid, but the vector branches differ in length, 2 against 3.
  EXPECT_DEATH(MuxPrimOp::create(builder, loc, u1(), v2(), v3()),
               "invalid mux operand types(.|\n)*Failed to infer result "
               "type\\(s\\)");
}

TEST_F(PrimOpsTest, TypedResultsAcceptAliases) {
  // Results declared as aliases pass the verifier; their typed accessors
  // see through the alias.
  auto parsed = parseSourceString<ModuleOp>(R"mlir(
    firrtl.circuit "A" {
      firrtl.module @A(in %a: !firrtl.uint<4>, in %v: !firrtl.vector<uint<2>, 2>) {
        %0 = firrtl.orr %a : (!firrtl.uint<4>) -> !firrtl.alias<B, uint<1>>
        %1 = firrtl.eq %a, %a : (!firrtl.uint<4>, !firrtl.uint<4>) -> !firrtl.alias<B, uint<1>>
        %2 = firrtl.elementwise_and %v, %v : (!firrtl.vector<uint<2>, 2>, !firrtl.vector<uint<2>, 2>) -> !firrtl.alias<V, vector<uint<2>, 2>>
        %3 = firrtl.add %a, %a : (!firrtl.uint<4>, !firrtl.uint<4>) -> !firrtl.alias<W, uint<5>>
      }
    })mlir",
                                           &context);
  // These two checks end the test on failure, because the code below dereferences the module and
  // casts its ops.
  ASSERT_TRUE(parsed);
  ASSERT_TRUE(succeeded(verify(*parsed)));
  // Points at the first op of the module body. Each `*ops++` below takes the next op, so the casts
  // depend on the order of the statements in the text.
  auto ops = cast<FModuleOp>(&cast<CircuitOp>(&parsed->getBody()->front())
                                  .getBodyBlock()
                                  ->front())
                 .getBodyBlock()
                 ->getOperations()
                 .begin();
  auto orr = cast<OrRPrimOp>(&*ops++);
  // The declared type stays the alias; `get()` on the typed result yields the type behind it.
  EXPECT_TRUE(isa<BaseTypeAliasType>(orr.getType()));
  EXPECT_EQ(orr.getType().get(), uint(1));
  auto eq = cast<EQPrimOp>(&*ops++);
  EXPECT_EQ(eq.getType().get(), uint(1));
  auto elementwise = cast<ElementwiseAndPrimOp>(&*ops++);
  // Calling a vector member shows that the accessor returns a vector type, not merely some type
  // equal to it.
  EXPECT_EQ(elementwise.getType().get().getNumElements(), 2u);
  auto add = cast<AddPrimOp>(&*ops++);
  // Adding two 4-bit operands gives width 5, read through the alias.
  EXPECT_EQ(add.getType().get().getWidthOrSentinel(), 5);
}

TEST_F(PrimOpsTest, IntegerProperties) {
  // Bits 3 down to 0 select all of the operand, so the op verifies until `hi` is changed.
  auto bits = BitsPrimOp::create(builder, loc, u4(), 3u, 0u);
  EXPECT_EQ(bits.getHi(), 3u);
  EXPECT_TRUE(bits.getHiAttr().getType().isSignlessInteger(32));
  EXPECT_TRUE(verifyErrors(bits).empty());

  // The accessor reads the low 32 bits unsigned; the rule sees them signed.
  bits.setHi(4294967295u);
  EXPECT_EQ(bits.getHi(), 4294967295u);
  // The stored i32 has all 32 bits set, which reads as -1 when signed and as 4294967295 when
  // unsigned. Compared as signed, -1 lies below the low index 0, so verification fails.
  EXPECT_EQ(bits.getHiAttr().getInt(), -1);
  EXPECT_EQ(verifyErrors(bits),
            (std::vector<std::string>{
                "high must be equal or greater than low, but got high = -1, "
                "low = 0",
                "'firrtl.bits' op failed to infer returned types"}));

  // Changing an amount does not change the result type.
  auto shr = ShrPrimOp::create(builder, loc, s4(), 1u);
  // Shifting right by 1 leaves 4 - 1 = 3 bits and keeps the sign.
  EXPECT_EQ(shr.getType(), SIntType::get(&context, 3));
  shr.setAmount(2);
  EXPECT_EQ(shr.getAmount(), 2u);
  // With amount 2 the rule infers sint<2>, while the op still declares sint<3>. That gives two
  // errors: the mismatch and the general inference failure. Code that changes an amount must
  // therefore update the result type too.
  EXPECT_EQ(verifyErrors(shr).size(), 2u);
}

TEST_F(PrimOpsTest, PropertyConversion) {
  std::string message;
  // The conversion functions are static and have no op to report on, so they get a callback that
  // starts an error at a location. The `mlir::` qualifier is needed because the lambda has the
  // function's name.
  auto emitError = [&]() {
    return mlir::emitError(loc);
  };
  // Keeps just the latest message, so each expected text is compared before another call can
  // report something.
  ScopedDiagnosticHandler handler(&context, [&](Diagnostic &diag) {
    message = diag.str();
  });

  // Ops without attributes take any dictionary and nothing else.
  AddPrimOp::Properties addProps;
  EXPECT_TRUE(succeeded(AddPrimOp::setPropertiesFromAttr(
      addProps, builder.getDictionaryAttr({}), emitError)));
  EXPECT_TRUE(failed(AddPrimOp::setPropertiesFromAttr(
      addProps, builder.getStringAttr("x"), emitError)));
  EXPECT_EQ(message, "expected DictionaryAttr to set properties");
  // With no attributes to write, the result is a null attribute rather than an empty dictionary.
  EXPECT_FALSE(AddPrimOp::getPropertiesAsAttr(&context, addProps));

  // An absent amount stays unset; one of the wrong kind is rejected.
  PadPrimOp::Properties padProps;
  EXPECT_TRUE(succeeded(PadPrimOp::setPropertiesFromAttr(
      padProps, builder.getDictionaryAttr({}), emitError)));
  EXPECT_FALSE(padProps.amount);
  // An unset amount is left out, and with nothing else to store the result is null again.
  EXPECT_FALSE(PadPrimOp::getPropertiesAsAttr(&context, padProps));
  EXPECT_TRUE(failed(PadPrimOp::setPropertiesFromAttr(
      padProps,
      builder.getDictionaryAttr(
          {builder.getNamedAttr("amount", builder.getStringAttr("x"))}),
      emitError)));
  EXPECT_EQ(message,
            "Invalid attribute `amount` in property conversion: \"x\"");
  padProps.amount = builder.getI32IntegerAttr(8);
  // Once the amount is set, it comes back under the same key that the conversion reads.
  EXPECT_EQ(PadPrimOp::getPropertiesAsAttr(&context, padProps),
            builder.getDictionaryAttr(
                {builder.getNamedAttr("amount", padProps.amount)}));

  // The adaptor reports a missing amount under the op's name.
  PadPrimOp::Properties unset;
  // An adaptor checks operands and properties before an op exists. The location for its report is
  // therefore passed to `verify`.
  PadPrimOpAdaptor adaptor(ValueRange{u4()}, builder.getDictionaryAttr({}),
                           unset);
  EXPECT_TRUE(failed(adaptor.verify(loc)));
  EXPECT_EQ(message, "'firrtl.pad' op requires attribute 'amount'");
}

TEST_F(PrimOpsTest, Traits) {
  // The trait is queried through the generic `Operation` pointer, as a pass that does not know the
  // op class would do it.
  auto commutative = [&](Operation *op) {
    return op->hasTrait<OpTrait::IsCommutative>();
  };
  auto sameKind = [&](Operation *op) {
    return op->hasTrait<SameOperandsIntTypeKind>();
  };
  // The operands are chosen so that each builder can infer a type. The ops are stored as
  // `Operation *` so that one pair of lambdas serves all the classes.
  Operation *eq = EQPrimOp::create(builder, loc, u4(), u4());
  Operation *lt = LTPrimOp::create(builder, loc, u4(), u4());
  Operation *dshl = DShlPrimOp::create(builder, loc, u4(), u3());
  Operation *ew = ElementwiseXorPrimOp::create(builder, loc, v2(), v2());
  Operation *sub = SubPrimOp::create(builder, loc, u4(), u4());
  // Equality can swap its operands, while less-than, subtraction and the shift cannot. The dynamic
  // shift and the elementwise op also lack the trait that requires operands of one integer kind.
  EXPECT_TRUE(commutative(eq) && sameKind(eq));
  EXPECT_TRUE(!commutative(lt) && sameKind(lt));
  EXPECT_TRUE(!commutative(dshl) && !sameKind(dshl));
  EXPECT_TRUE(commutative(ew) && !sameKind(ew));
  EXPECT_TRUE(!commutative(sub) && sameKind(sub));
  // A pure op has no memory effects and can be speculated, so an unused one may be removed. The
  // op's name is streamed to tell which one failed.
  for (Operation *op : {eq, lt, dshl, ew, sub})
    EXPECT_TRUE(isPure(op)) << op->getName().getStringRef().str();
}

} // namespace
