//===- ConstantBuildersTest.cpp - Builders of constants and value ops -----===//
//
// The hand-written and inferring builders of the constant, aggregate, enum
// and cast ops: what they store, which result types they infer, and that
// what they build verifies (or fails the way it should).
//
//===----------------------------------------------------------------------===//

#include "orbek/Dialect/FIRRTL/IR/FIRRTLOps.h"
#include "mlir/AsmParser/AsmParser.h"
#include "mlir/IR/Builders.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/Diagnostics.h"
#include "mlir/IR/ImplicitLocOpBuilder.h"
#include "mlir/IR/Verifier.h"
#include "mlir/Parser/Parser.h"
#include "gtest/gtest.h"

using namespace mlir;
using namespace orbek;
using namespace orbek::firrtl;

namespace {

// Checks the builders of constant, aggregate, enum, access, cast and verbatim ops against a real
// context. The fixture owns the context, an empty module and a builder that appends to the
// module's body, and each test creates its ops through that builder. Operands come from `valueOf`,
// so their types can be written as FIRRTL text. The results are compared as stored attributes,
// inferred types, verifier messages or printed names. `verifyError` checks one op and not the
// whole module, so an op built to fail can stay beside good ones.
class ConstantBuildersTest : public ::testing::Test {
protected:
  // Members are initialized in declaration order, so the context exists by the time `loadContext`
  // runs inside the initializer of `module`.
  ConstantBuildersTest()
      : module(ModuleOp::create(UnknownLoc::get(loadContext()))),
        builder(UnknownLoc::get(&context), &context) {
    // The builder starts with only a location and a context. Without an insertion point its ops
    // would belong to no block, and the module would not free them.
    builder.setInsertionPointToEnd(module->getBody());
  }

  // Returns the context so that the dialect can be loaded within the initializer list, before any
  // FIRRTL type or op is made.
  MLIRContext *loadContext() {
    context.loadDialect<FIRRTLDialect>();
    return &context;
  }

  Type parseType(StringRef text) {
    // The qualification is needed: inside this class the plain name finds the member, not the MLIR
    // parser.
    Type type = mlir::parseType(text, &context);
    // A parse failure is recorded here but does not stop the test; the null type still goes back
    // to the caller.
    EXPECT_TRUE(type) << text.str();
    return type;
  }

  /// A value of `type`, made by an invalid value.
  Value valueOf(StringRef type) {
    return InvalidValueOp::create(builder, parseType(type)).getResult();
  }

  /// Verifies `op` and returns the text of its first error, or the empty
  /// string when it verifies.
  std::string verifyError(Operation *op) {
    std::string message;
    // The handler is active only within this call, and returning success marks a diagnostic as
    // handled, so expected errors go no further.
    ScopedDiagnosticHandler handler(&context, [&](Diagnostic &diag) {
      // Notes, warnings and later errors are dropped, which lets a test compare against one exact
      // message.
      if (diag.getSeverity() == DiagnosticSeverity::Error && message.empty())
        message = diag.str();
      return success();
    });
    bool failed = mlir::failed(verify(op));
    // Guards the helper's own contract: a failure without an error text, or an error from an op
    // that verified, fails the test instead of passing as an empty string.
    EXPECT_EQ(failed, !message.empty());
    return message;
  }

  /// The printed form of `op` in the module, for its result name.
  std::string print(Operation *op) {
    std::string text;
    llvm::raw_string_ostream os(text);
    // The module around `op` may hold constants that fail verification. Without `assumeVerified`
    // the printer would then fall back to the generic form, which has none of the custom result
    // names the tests look for.
    op->print(os, OpPrintingFlags().assumeVerified().useLocalScope());
    return text;
  }

  // The order of these members matters: the module and the builder refer to the context, so it
  // must be built first and destroyed last.
  MLIRContext context;
  OwningOpRef<ModuleOp> module;
  ImplicitLocOpBuilder builder;
};

//===----------------------------------------------------------------------===//
// Integer and special constants
//===----------------------------------------------------------------------===//

TEST_F(ConstantBuildersTest, ConstantFromTypeAndBits) {
  // The bits are taken at their own width; the kind gives the sign.
  auto u8 = ConstantOp::create(builder, UIntType::get(&context, 8),
                               APInt(8, 200));
  EXPECT_TRUE(u8.getValueAttr().getType().isUnsignedInteger(8));
  EXPECT_TRUE(u8.getValue().isUnsigned());
  // 200 sets the top bit of eight, so reading the same bits as signed would give -56.
  EXPECT_EQ(u8.getValue().getZExtValue(), 200u);
  EXPECT_EQ(verifyError(u8), "");

  // The APInt carries only the bits 1111; it is the `sint` type that makes them read back as -1.
  auto s4 = ConstantOp::create(builder, SIntType::get(&context, 4),
                               APInt(4, -1, /*isSigned=*/true));
  EXPECT_TRUE(s4.getValueAttr().getType().isSignedInteger(4));
  EXPECT_EQ(s4.getValue().getSExtValue(), -1);
  EXPECT_EQ(verifyError(s4), "");

  // A value narrower than a known width is not extended; the verifier says
  // so.
  auto narrow = ConstantOp::create(builder, UIntType::get(&context, 8),
                                   APInt(4, 3));
  EXPECT_EQ(verifyError(narrow),
            "firrtl.constant attribute bitwidth doesn't match return type");
}

// With no type argument, the builder derives the result type from the value: the width from its
// bits and the kind from its signedness. A 5-bit unsigned 17 gives `uint<5>`, and a 3-bit signed
// -2 gives `sint<3>`.
TEST_F(ConstantBuildersTest, ConstantFromAPSInt) {
  auto unsignedOp =
      ConstantOp::create(builder, APSInt(APInt(5, 17), /*isUnsigned=*/true));
  EXPECT_EQ(unsignedOp.getType(), UIntType::get(&context, 5));
  EXPECT_EQ(verifyError(unsignedOp), "");

  // The trailing `false` is the `isUnsigned` flag, so this value is signed.
  auto signedOp =
      ConstantOp::create(builder, APSInt(APInt(3, -2, true), false));
  EXPECT_EQ(signedOp.getType(), SIntType::get(&context, 3));
  EXPECT_EQ(signedOp.getValue().getSExtValue(), -2);
  EXPECT_EQ(verifyError(signedOp), "");

  // The value can be replaced; the result type stays.
  signedOp.setValue(APSInt(APInt(3, 1), false));
  // The new value has the same width and sign as the old one, 3 bits and signed, which is why the
  // op still verifies with its unchanged type.
  EXPECT_EQ(signedOp.getValue().getSExtValue(), 1);
  EXPECT_EQ(verifyError(signedOp), "");
}

// Passing a ready-made attribute skips any derivation: the builder stores it as given, and a
// mismatch with the result type shows up only in the verifier.
TEST_F(ConstantBuildersTest, ConstantFromAttributeIsChecked) {
  Type u8 = UIntType::get(&context, 8);
  // Each attribute holds the value 3, so the cases differ only in width and signedness.
  auto attrOf = [&](unsigned width, IntegerType::SignednessSemantics sign) {
    return IntegerAttr::get(IntegerType::get(&context, width, sign), 3);
  };
  // An empty `error` means the op must verify. Each failing row breaks a single rule, either width
  // or sign, so the expected message is unambiguous.
  struct Case {
    IntegerAttr attr;
    const char *error;
  } cases[] = {
      {attrOf(8, IntegerType::Unsigned), ""},
      {attrOf(4, IntegerType::Unsigned),
       "firrtl.constant attribute bitwidth doesn't match return type"},
      {attrOf(8, IntegerType::Signed), "firrtl.constant attribute has wrong sign"},
      {attrOf(8, IntegerType::Signless),
       "firrtl.constant attribute has wrong sign"},
  };
  for (auto &c : cases) {
    // These ops are not erased, so their names stay taken in the module when a later constant is
    // printed.
    auto op = ConstantOp::create(builder, u8, c.attr);
    EXPECT_EQ(verifyError(op), c.error) << c.error;
  }

  // An uninferred width takes any attribute width; an alias answers for the
  // type it names.
  auto wide = ConstantOp::create(builder, UIntType::get(&context),
                                 attrOf(17, IntegerType::Unsigned));
  EXPECT_EQ(verifyError(wide), "");
  auto alias = BaseTypeAliasType::get(StringAttr::get(&context, "Byte"),
                                      UIntType::get(&context, 8));
  auto aliased =
      ConstantOp::create(builder, alias, attrOf(8, IntegerType::Unsigned));
  EXPECT_EQ(verifyError(aliased), "");
  // (Earlier constants of the same value make the printer add a suffix.)
  EXPECT_EQ(print(aliased).rfind("%c3_ui8", 0), 0u) << print(aliased);
}

// The printed name joins the value, the kind and the width. An uninferred width leaves out the
// number, as in `%c5_ui`, and a const type gets the same name as its non-const form.
TEST_F(ConstantBuildersTest, ConstantNames) {
  // `width` is the width of the bits, kept apart from the type because `!firrtl.uint` has none to
  // offer. Zero-width rows use a zero-width APInt.
  struct Case {
    const char *type;
    int64_t value;
    unsigned width;
    const char *name;
  } cases[] = {
      {"!firrtl.uint<8>", 42, 8, "%c42_ui8 = "},
      {"!firrtl.sint<4>", -1, 4, "%c-1_si4 = "},
      {"!firrtl.const.uint<8>", 42, 8, "%c42_ui8 = "},
      {"!firrtl.uint", 5, 3, "%c5_ui = "},
      {"!firrtl.uint<0>", 0, 0, "%c0_ui0 = "},
      {"!firrtl.sint<0>", 0, 0, "%c0_si0 = "},
  };
  for (auto &c : cases) {
    auto type = cast<IntType>(parseType(c.type));
    auto op = ConstantOp::create(
        builder, type, APInt(c.width, c.value, /*isSigned=*/true));
    EXPECT_EQ(verifyError(op), "") << c.type;
    EXPECT_NE(print(op).find(c.name), std::string::npos) << print(op);
    // The erase frees the name. The third row again makes 42 in eight bits, and with the first op
    // still present it would be printed with a suffix.
    op->erase();
  }
}

// A special constant stores a single bool. The builders accept it either as a plain `bool` or as a
// `BoolAttr`, and neither checks the result type.
TEST_F(ConstantBuildersTest, SpecialConstants) {
  auto clock = SpecialConstantOp::create(builder, ClockType::get(&context),
                                         true);
  EXPECT_TRUE(clock.getValue());
  EXPECT_EQ(verifyError(clock), "");
  EXPECT_NE(print(clock).find("%c1_clock = "), std::string::npos);

  auto reset = SpecialConstantOp::create(builder, ResetType::get(&context),
                                         BoolAttr::get(&context, false));
  EXPECT_FALSE(reset.getValue());
  // The setter takes a plain `bool` even though this op was built from an attribute.
  reset.setValue(true);
  EXPECT_TRUE(reset.getValue());

  // `uint<1>` is also one bit wide, yet the verifier refuses it: the rule is about the kind of
  // type, not its width.
  auto bad = SpecialConstantOp::create(builder, UIntType::get(&context, 1),
                                       true);
  EXPECT_EQ(verifyError(bad),
            "'firrtl.specialconstant' op result #0 must be clock or reset "
            "type or async reset type, but got '!firrtl.uint<1>'");
}

//===----------------------------------------------------------------------===//
// Aggregate constants and invalid values
//===----------------------------------------------------------------------===//

TEST_F(ConstantBuildersTest, AggregateConstant) {
  // Makes a 2-bit unsigned attribute, matching the `uint<2>` elements of the vector built below.
  auto ui2 = [&](int v) {
    return IntegerAttr::get(IntegerType::get(&context, 2, IntegerType::Unsigned), v);
  };
  auto fields = ArrayAttr::get(&context, {ui2(1), ui2(2)});
  auto op = AggregateConstantOp::create(
      builder, parseType("!firrtl.vector<uint<2>, 2>"), fields);
  EXPECT_EQ(verifyError(op), "");
  EXPECT_EQ(op.getFields(), fields);
  // Field ID 0 stands for the whole vector, so the elements start at 1: ID 1 is the first element
  // and ID 2 the second, which holds 2.
  EXPECT_EQ(op.getAttributeFromFieldID(2), ui2(2));
}

// An invalid value reports an allocation, so it does not count as free of memory effects and
// generic MLIR code cannot treat two of them as interchangeable pure ops.
TEST_F(ConstantBuildersTest, InvalidValueAllocates) {
  auto op = InvalidValueOp::create(builder, UIntType::get(&context, 3));
  SmallVector<MemoryEffects::EffectInstance> effects;
  cast<MemoryEffectOpInterface>(op.getOperation()).getEffects(effects);
  // This has to be an ASSERT, because the next lines index the list.
  ASSERT_EQ(effects.size(), 1u);
  EXPECT_TRUE(isa<MemoryEffects::Allocate>(effects[0].getEffect()));
  // The effect names no value, so it is not tied to the op's result.
  EXPECT_FALSE(effects[0].getValue());
  EXPECT_EQ(effects[0].getResource(), SideEffects::DefaultResource::get());
  EXPECT_FALSE(isMemoryEffectFree(op));
}

//===----------------------------------------------------------------------===//
// Access ops
//===----------------------------------------------------------------------===//

TEST_F(ConstantBuildersTest, SubfieldByNameInfersTheFieldType) {
  // The const flag sits on the bundle and not on its fields, and only `b` is flipped, so the two
  // accesses differ in index, width and orientation.
  Value bundle = valueOf("!firrtl.const.bundle<a: uint<1>, b flip: uint<2>>");
  auto a = SubfieldOp::create(builder, bundle, "a");
  auto b = SubfieldOp::create(builder, bundle, "b");
  EXPECT_EQ(a.getFieldIndex(), 0u);
  EXPECT_EQ(b.getFieldIndex(), 1u);
  // The bundle's const flag is carried onto the field.
  EXPECT_EQ(b.getType(), parseType("!firrtl.const.uint<2>"));
  EXPECT_FALSE(a.isFieldFlipped());
  EXPECT_TRUE(b.isFieldFlipped());
  EXPECT_EQ(verifyError(b), "");

  // A position changed after building is caught by the verifier.
  b.setFieldIndex(2);
  // For a position past the last field the answer is false instead of an out-of-range read, so the
  // query works even on an op that has not been verified.
  EXPECT_FALSE(b.isFieldFlipped());
  EXPECT_EQ(verifyError(b),
            "'firrtl.subfield' op subfield element index is greater than the "
            "number of fields in the bundle type");
  // Index 0 is in range again but selects `a`, a `const.uint<1>`. The setter does not infer the
  // result type anew, so the op still has the `const.uint<2>` of `b` and the two disagree.
  b.setFieldIndex(0);
  EXPECT_EQ(verifyError(b),
            "'firrtl.subfield' op inferred type(s) '!firrtl.const.uint<1>' "
            "are incompatible with return type(s) of operation "
            "'!firrtl.const.uint<2>'");
}

// These builders look a name up while building, so a missing name has no op to return and ends the
// process. EXPECT_DEATH runs each statement in a child process and matches its error output,
// leaving this test's module untouched.
TEST_F(ConstantBuildersTest, BuildersByNameStopOnMissingNames) {
  Value bundle = valueOf("!firrtl.bundle<a: uint<1>>");
  Value fenum = valueOf("!firrtl.enum<A, B: uint<1>>");
  EXPECT_DEATH(SubfieldOp::create(builder, bundle, "b"),
               "subfield of a field that the bundle does not have: b");
  EXPECT_DEATH(IsTagOp::create(builder, fenum, "C"),
               "variant that the enum does not have: C");
  // The operand here is a bundle, so the check for an enum fails before any variant name could be
  // looked up.
  EXPECT_DEATH(SubtagOp::create(builder, bundle, "A"),
               "variant of a value that is not an enum");
  // The payload's type fits no variant either, but the missing name is what gets reported.
  EXPECT_DEATH(FEnumCreateOp::create(builder,
                                     cast<FEnumType>(fenum.getType()), "C",
                                     bundle),
               "enumcreate of a variant that the enum does not have: C");
}

// The inference functions signal failure with a null type. The location decides only whether a
// message is emitted as well: with `std::nullopt` the same bad input fails silently.
TEST_F(ConstantBuildersTest, InferenceReportsOnlyWithALocation) {
  Type bundle = parseType("!firrtl.bundle<a: uint<1>>");
  Type vector = parseType("!firrtl.vector<uint<1>, 2>");
  std::vector<std::string> messages;
  // Collects the messages in order for the rest of the test, so the silent calls can be shown to
  // add nothing and the later ones can be matched by position.
  ScopedDiagnosticHandler handler(&context, [&](Diagnostic &diag) {
    messages.push_back(diag.str());
    return success();
  });

  EXPECT_EQ(SubfieldOp::inferReturnType(bundle, 0, std::nullopt),
            UIntType::get(&context, 1));
  // The bundle has one field, so index 1 is the first position out of range.
  EXPECT_FALSE(SubfieldOp::inferReturnType(bundle, 1, std::nullopt));
  EXPECT_FALSE(SubindexOp::inferReturnType(vector, 2, std::nullopt));
  EXPECT_TRUE(messages.empty());

  Location loc = builder.getLoc();
  EXPECT_FALSE(SubfieldOp::inferReturnType(bundle, 1, loc));
  // The largest unsigned value must be printed as 4294967295 and not as -1, which shows that the
  // index is handled as unsigned throughout.
  EXPECT_FALSE(SubindexOp::inferReturnType(vector, ~0u, loc));
  // The kind of the index is what matters here; a signed index is refused whatever its width.
  EXPECT_FALSE(SubaccessOp::inferReturnType(vector, SIntType::get(&context, 1),
                                            loc));
  EXPECT_FALSE(TagExtractOp::inferReturnType(cast<FIRRTLType>(vector), loc));
  // Four failing calls must give exactly four messages; stopping on a mismatch keeps the indexing
  // below in range.
  ASSERT_EQ(messages.size(), 4u);
  EXPECT_EQ(messages[0], "subfield element index is greater than the number "
                         "of fields in the bundle type");
  EXPECT_EQ(messages[1], "out of range index '4294967295' in vector type "
                         "'!firrtl.vector<uint<1>, 2>'");
  EXPECT_EQ(messages[2],
            "subaccess index must be UInt type, not '!firrtl.sint<1>'");
  EXPECT_EQ(messages[3],
            "input must be enum type, got '!firrtl.vector<uint<1>, 2>'");
}

TEST_F(ConstantBuildersTest, IndexAndDynamicAccess) {
  Value vector = valueOf("!firrtl.const.vector<bundle<x: uint<1>>, 3>");
  // Index 2 is the last valid position of three. The element takes on the vector's const flag
  // although its own type is written without it.
  auto element = SubindexOp::create(builder, vector, 2u);
  EXPECT_EQ(element.getIndex(), 2u);
  EXPECT_EQ(element.getType(), parseType("!firrtl.const.bundle<x: uint<1>>"));

  // A const index keeps const, a non-const one drops it everywhere.
  auto constIndex = SubaccessOp::create(
      builder, vector, valueOf("!firrtl.const.uint<2>"));
  EXPECT_EQ(constIndex.getType(),
            parseType("!firrtl.const.bundle<x: uint<1>>"));
  auto index = SubaccessOp::create(builder, vector, valueOf("!firrtl.uint<2>"));
  EXPECT_EQ(index.getType(), parseType("!firrtl.bundle<x: uint<1>>"));

  Value a = valueOf("!firrtl.uint<4>");
  // The result type is taken from the inputs, and the selecting index is not counted among them:
  // two inputs, although the op has three operands.
  auto mux = MultibitMuxOp::create(builder, valueOf("!firrtl.uint<1>"),
                                   ValueRange{a, a});
  EXPECT_EQ(mux.getType(), a.getType());
  EXPECT_EQ(mux.getInputs().size(), 2u);
  EXPECT_EQ(verifyError(mux), "");
}

// A const value may fill a non-const element, but not the other way round.
TEST_F(ConstantBuildersTest, AggregateCreation) {
  Value x = valueOf("!firrtl.uint<1>");
  Value cx = valueOf("!firrtl.const.uint<1>");
  auto bundle = BundleCreateOp::create(
      builder, parseType("!firrtl.bundle<a: uint<1>, b: const.uint<1>>"),
      ValueRange{x, cx});
  EXPECT_EQ(verifyError(bundle), "");
  // Both operands have changed places, but only `b` is reported: `a` accepts the const value,
  // while `b` requires const and gets a plain one.
  auto swapped = BundleCreateOp::create(
      builder, parseType("!firrtl.bundle<a: uint<1>, b: const.uint<1>>"),
      ValueRange{cx, x});
  EXPECT_EQ(verifyError(swapped), "'firrtl.bundlecreate' op type of element "
                                  "doesn't match bundle for field \"b\"");
  // The elements need not share the same constness; both `x` and `cx` fit a plain `uint<1>`.
  auto vector = VectorCreateOp::create(
      builder, parseType("!firrtl.vector<uint<1>, 2>"), ValueRange{x, cx});
  EXPECT_EQ(verifyError(vector), "");
}

//===----------------------------------------------------------------------===//
// Enum ops
//===----------------------------------------------------------------------===//

TEST_F(ConstantBuildersTest, EnumOpsByName) {
  // Variants are numbered in the order written: `None` is 0, `Some` is 1 and `Many` is 2. The
  // names below must resolve to these positions.
  auto enumType = cast<FEnumType>(
      parseType("!firrtl.const.enum<None, Some: uint<8>, Many: uint<2>>"));
  Value payload = valueOf("!firrtl.const.uint<8>");

  auto created = FEnumCreateOp::create(builder, enumType, "Some", payload);
  EXPECT_EQ(created.getFieldIndex(), 1u);
  EXPECT_EQ(created.getType(), enumType);
  EXPECT_EQ(verifyError(created), "");

  // `created` was made as `Some`, but the builder looks only at the enum type, so asking about
  // another variant is valid.
  auto isTag = IsTagOp::create(builder, created, "Many");
  EXPECT_EQ(isTag.getFieldIndex(), 2u);
  EXPECT_EQ(isTag.getType(), UIntType::get(&context, 1, /*isConst=*/true));

  // The result is the payload type of `Many` with the enum's const flag added, giving
  // `const.uint<2>` from `uint<2>`.
  auto subtag = SubtagOp::create(builder, created, "Many");
  EXPECT_EQ(subtag.getType(), parseType("!firrtl.const.uint<2>"));
  EXPECT_EQ(verifyError(subtag), "");

  // Three tag values need two bits, and the tag is never const.
  auto tag = TagExtractOp::create(builder, created);
  EXPECT_EQ(tag.getType(), UIntType::get(&context, 2));

  // A non-const payload cannot make a const enum.
  auto nonConst = FEnumCreateOp::create(builder, enumType, "Some",
                                        valueOf("!firrtl.uint<8>"));
  EXPECT_EQ(verifyError(nonConst), "'firrtl.enumcreate' op type of element "
                                   "doesn't match enum element");
  // A position past the variants is rejected before anything reads it.
  nonConst.setFieldIndex(3);
  // The payload mismatch from above is still present, so this text also proves that the range
  // check runs ahead of the type comparison, which needs a valid index.
  EXPECT_EQ(verifyError(nonConst), "'firrtl.enumcreate' op element index is "
                                   "greater than the number of fields in the "
                                   "enum type");
}

//===----------------------------------------------------------------------===//
// Casts and verbatim expressions
//===----------------------------------------------------------------------===//

TEST_F(ConstantBuildersTest, CastsTakeTheirResultType) {
  Value u8 = valueOf("!firrtl.const.uint<8>");
  // The widths have to agree: four elements of two bits make the eight bits of the operand. The
  // result may drop const.
  auto bitcast =
      BitCastOp::create(builder, parseType("!firrtl.vector<uint<2>, 4>"), u8);
  EXPECT_EQ(verifyError(bitcast), "");
  auto constCast = ConstCastOp::create(builder, UIntType::get(&context, 8), u8);
  EXPECT_EQ(verifyError(constCast), "");
  auto resetCast = UninferredResetCastOp::create(
      builder, AsyncResetType::get(&context), valueOf("!firrtl.uint<1>"));
  EXPECT_EQ(verifyError(resetCast), "");
  auto structCast = HWStructCastOp::create(
      builder, parseType("!hw.struct<a: i1>"),
      valueOf("!firrtl.bundle<a: uint<1>>"));
  EXPECT_EQ(verifyError(structCast), "");
}

TEST_F(ConstantBuildersTest, VerbatimExpressions) {
  Value a = valueOf("!firrtl.uint<8>");
  auto withoutSymbols = VerbatimExprOp::create(
      builder, UIntType::get(&context, 8), StringAttr::get(&context, "foo(a)"),
      ValueRange{a});
  // Symbols that were never given are the empty array.
  ASSERT_TRUE(withoutSymbols.getSymbolsAttr());
  EXPECT_TRUE(withoutSymbols.getSymbols().empty());
  EXPECT_EQ(withoutSymbols.getText(), "foo(a)");
  EXPECT_EQ(verifyError(withoutSymbols), "");
  // The result name is the identifier at the start of the text, so `foo(a)` gives `foo`.
  EXPECT_NE(print(withoutSymbols).find("%foo = "), std::string::npos);

  auto symbol = FlatSymbolRefAttr::get(&context, "M");
  // This overload takes the text as a Twine and the symbols as a plain list, in place of
  // ready-made attributes.
  auto withSymbols = VerbatimExprOp::create(
      builder, UIntType::get(&context, 1), Twine("`BAR"), ValueRange{},
      ArrayRef<Attribute>{symbol});
  EXPECT_EQ(withSymbols.getSymbols().size(), 1u);
  // The leading backtick of a macro use is skipped, since it cannot be part of the name.
  EXPECT_NE(print(withSymbols).find("%BAR = "), std::string::npos);
  withSymbols.setText("renamed");
  EXPECT_EQ(withSymbols.getText(), "renamed");
  EXPECT_EQ(verifyError(withSymbols), "");
}

} // namespace
