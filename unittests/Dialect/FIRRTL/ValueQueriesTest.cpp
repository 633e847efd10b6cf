//===- ValueQueriesTest.cpp - Expression and constant tests ---------------===//

#include "orbek/Dialect/FIRRTL/IR/FIRRTLOps.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLValueQueries.h"
#include "mlir/IR/Builders.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/Parser/Parser.h"
#include "gtest/gtest.h"

using namespace mlir;
using namespace orbek;
using namespace orbek::firrtl;

namespace {

// Checks three queries on FIRRTL IR: looking up part of an aggregate constant by field ID, and the
// constant and expression tests. Tests either parse a small module from text or build types and
// attributes directly in the shared context. `parseModule` stores its result in the fixture and
// `tagged` searches that stored module, so a test must parse before it looks up a tag. Ops in the
// text carry a `tag` attribute so that a test can pick one out without relying on its position.
class ValueQueriesTest : public ::testing::Test {
protected:
  // The dialect has to be loaded before any FIRRTL type is built, because some tests call
  // `UIntType::get` without parsing anything first.
  ValueQueriesTest() { context.loadDialect<FIRRTLDialect>(); }

  /// Parses `body` as the body of a module with the given ports.
  FModuleOp parseModule(StringRef ports, StringRef body) {
    // The concatenation is a Twine that only refers to its temporaries, so `.str()` has to copy it
    // out within the same expression.
    std::string text = ("firrtl.circuit \"M\" { firrtl.module @M(" + ports +
                        ") {\n" + body + "\n} }")
                           .str();
    // Assigning here destroys the module of any earlier parse, so op pointers taken from that one
    // dangle afterwards. Parsing also runs the verifier, so the text must be valid IR.
    module = parseSourceString<ModuleOp>(text, &context);
    EXPECT_TRUE(module) << text;
    // The expectation above does not stop the function, so a failed parse must leave here before
    // `module` is dereferenced.
    if (!module)
      return {};
    FModuleOp result;
    module->walk([&](FModuleOp op) { result = op; });
    return result;
  }

  /// The op of the body whose `tag` attribute is `tag`.
  Operation *tagged(StringRef tag) {
    Operation *found = nullptr;
    // The walk does not stop at a match, so with duplicate tags the last one visited wins. A `tag`
    // that is not a string is skipped.
    module->walk([&](Operation *op) {
      if (auto attr = op->getAttrOfType<StringAttr>("tag"))
        if (attr.getValue() == tag)
          found = op;
    });
    // This failure is not fatal: the caller still gets the null pointer.
    EXPECT_TRUE(found) << tag.str();
    return found;
  }

  // Declared before `module` so that it is destroyed after it; the context owns the types and
  // attributes the IR uses.
  MLIRContext context;
  OwningOpRef<ModuleOp> module;
};

//===----------------------------------------------------------------------===//
// Aggregate constants by field ID
//===----------------------------------------------------------------------===//

TEST_F(ValueQueriesTest, AttributeFromFieldIDWalksBundlesAndVectors) {
  parseModule("", R"(
    %0 = firrtl.aggregateconstant [1 : ui1, [2 : ui2, 3 : ui2]]
        : !firrtl.bundle<a: uint<1>, b: vector<uint<2>, 2>>)");
  AggregateConstantOp op;
  module->walk([&](AggregateConstantOp found) { op = found; });
  ASSERT_TRUE(op);

  // Maps a null or non-integer attribute to -1. Values are zero-extended, so the two-bit 3 reads
  // as 3; sign extension would turn it into -1, the same as the failure value.
  auto intValue = [](Attribute attr) -> int64_t {
    auto integer = dyn_cast_or_null<IntegerAttr>(attr);
    return integer ? integer.getValue().getZExtValue() : -1;
  };
  // 0 is the whole value, 1 is `a`, 2 is `b`, 3 and 4 are its elements.
  EXPECT_EQ(op.getAttributeFromFieldID(0), op.getFieldsAttr());
  EXPECT_EQ(intValue(op.getAttributeFromFieldID(1)), 1);
  auto b = dyn_cast_or_null<ArrayAttr>(op.getAttributeFromFieldID(2));
  ASSERT_TRUE(b);
  // Attributes are uniqued in the context, so equality means the lookup returned the nested array
  // itself.
  EXPECT_EQ(b, cast<ArrayAttr>(op.getFieldsAttr()[1]));
  // ID 3 is offset 1 within `b`, whose own ID is 2, so it names element 0.
  EXPECT_EQ(intValue(op.getAttributeFromFieldID(3)), 2);
  EXPECT_EQ(intValue(op.getAttributeFromFieldID(4)), 3);
  // Past the largest field ID there is nothing.
  EXPECT_FALSE(op.getAttributeFromFieldID(5));
  // The largest 64-bit ID must not wrap round to a valid field while offsets are computed.
  EXPECT_FALSE(op.getAttributeFromFieldID(~uint64_t(0)));
}

TEST_F(ValueQueriesTest, AttributeFromFieldIDOfNestedVectorsAndAliases) {
  Builder builder(&context);
  auto u1 = UIntType::get(&context, 1);
  // vector<bundle<x: uint<1>, y: uint<1>>, 2> behind an alias: field IDs
  // 1 (element 0), 2, 3 (its x, y), 4 (element 1), 5, 6.
  auto element = BundleType::get(
      &context, {BundleType::BundleElement(builder.getStringAttr("x"), false, u1),
                 BundleType::BundleElement(builder.getStringAttr("y"), false, u1)});
  auto vector = FVectorType::get(element, 2);
  auto alias = BaseTypeAliasType::get(builder.getStringAttr("Pairs"), vector);
  // Each leaf gets a distinct value so that a wrong index shows up. The leaves are four bits wide
  // although the fields are `uint<1>`: the lookup follows the shape and returns the leaf as
  // stored.
  auto leaf = [&](int v) { return builder.getIntegerAttr(builder.getIntegerType(4, false), v); };
  auto fields = builder.getArrayAttr(
      {builder.getArrayAttr({leaf(10), leaf(11)}),
       builder.getArrayAttr({leaf(12), leaf(13)})});

  EXPECT_EQ(getAttributeFromFieldID(fields, alias, 1), fields[0]);
  EXPECT_EQ(getAttributeFromFieldID(fields, alias, 3), leaf(11));
  EXPECT_EQ(getAttributeFromFieldID(fields, alias, 4), fields[1]);
  // Each element takes three IDs, one for itself and two for its fields. For ID 5, (5 - 1) / 3 = 1
  // selects element 1 and the remainder 1 selects its `x`, which holds 12.
  EXPECT_EQ(getAttributeFromFieldID(fields, alias, 5), leaf(12));
  EXPECT_EQ(getAttributeFromFieldID(fields, alias, 6), leaf(13));
  // Two elements of three IDs each end at 6, so 7 is the first ID out of range.
  EXPECT_FALSE(getAttributeFromFieldID(fields, alias, 7));
}

TEST_F(ValueQueriesTest, AttributeFromFieldIDRejectsMismatchedShapes) {
  Builder builder(&context);
  auto u1 = UIntType::get(&context, 1);
  auto vector = FVectorType::get(u1, 3);
  auto one = builder.getIntegerAttr(builder.getIntegerType(1, false), 1);

  // Fewer entries than the type has elements: the missing ones are null.
  auto shortFields = builder.getArrayAttr({one});
  EXPECT_EQ(getAttributeFromFieldID(shortFields, vector, 1), one);
  // ID 3 is valid for the type, but it means index 2 in an array with one entry.
  EXPECT_FALSE(getAttributeFromFieldID(shortFields, vector, 3));
  // A leaf where an array belongs.
  auto nested = FVectorType::get(vector, 1);
  // ID 1 is the inner vector and ID 2 its first element. The entry stored for ID 1 is an integer,
  // so there is no array to descend into.
  EXPECT_FALSE(getAttributeFromFieldID(builder.getArrayAttr({one}), nested, 2));
  // Not an aggregate, or an enum on the path.
  EXPECT_FALSE(getAttributeFromFieldID(shortFields, u1, 1));
  auto fenum = FEnumType::get(
      &context, {FEnumType::EnumElement(builder.getStringAttr("A"),
                                        builder.getIntegerAttr(builder.getIntegerType(1, false), 0),
                                        u1)});
  // ID 1 is the enum element itself; ID 2 would lie inside it, and the lookup gives null.
  EXPECT_FALSE(getAttributeFromFieldID(shortFields, FVectorType::get(fenum, 1), 2));
}

//===----------------------------------------------------------------------===//
// Constants
//===----------------------------------------------------------------------===//

TEST_F(ValueQueriesTest, ConstantOpsAreConstant) {
  parseModule("in %in: !firrtl.uint<1>", R"(
    %c = firrtl.constant 1 : !firrtl.uint<1> {tag = "constant"}
    %s = firrtl.specialconstant 1 : !firrtl.clock {tag = "special"}
    %a = firrtl.aggregateconstant [1 : ui1] {tag = "aggregate"} : !firrtl.vector<uint<1>, 1>
    %i = firrtl.invalidvalue {tag = "invalid"} : !firrtl.uint<1>
    %n = firrtl.not %c {tag = "not"} : (!firrtl.uint<1>) -> !firrtl.uint<1>)");
  EXPECT_TRUE(isConstant(tagged("constant")));
  EXPECT_TRUE(isConstant(tagged("special")));
  EXPECT_TRUE(isConstant(tagged("aggregate")));
  // The same question asked through a value instead of its operation.
  EXPECT_TRUE(isConstant(tagged("constant")->getResult(0)));
  // Invalid values and expressions of constants are not constants.
  EXPECT_FALSE(isConstant(tagged("invalid")));
  // The operand is a constant, but the query does not look through the operation to fold it.
  EXPECT_FALSE(isConstant(tagged("not")));
  // A block argument has no defining op.
  FModuleOp mod;
  module->walk([&](FModuleOp op) { mod = op; });
  EXPECT_FALSE(isConstant(mod.getBodyBlock()->getArgument(0)));
}

TEST_F(ValueQueriesTest, AccessorsAreConstantWhenOnlyAccessorsReadThem) {
  // Three separate accessor chains start at `%v`. The first ends in an accessor without users, the
  // second in a `not` and the third in an `asUInt`. That `%v` is an input port does not matter,
  // since the answer depends on who reads the accessor.
  parseModule("in %v: !firrtl.vector<bundle<a: uint<1>>, 2>", R"(
    %0 = firrtl.subindex %v[0] {tag = "chain"} : !firrtl.vector<bundle<a: uint<1>>, 2>
    %1 = firrtl.subfield %0[a] {tag = "leaf"} : !firrtl.bundle<a: uint<1>>
    %2 = firrtl.subindex %v[1] {tag = "read"} : !firrtl.vector<bundle<a: uint<1>>, 2>
    %3 = firrtl.subfield %2[a] : !firrtl.bundle<a: uint<1>>
    %4 = firrtl.not %3 : (!firrtl.uint<1>) -> !firrtl.uint<1>
    %5 = firrtl.subindex %v[1] {tag = "cast"} : !firrtl.vector<bundle<a: uint<1>>, 2>
    %6 = firrtl.subfield %5[a] : !firrtl.bundle<a: uint<1>>
    %7 = firrtl.asUInt %6 : (!firrtl.uint<1>) -> !firrtl.uint<1>)");
  // Users that are further accessors with no users of their own.
  EXPECT_TRUE(isConstant(tagged("chain")));
  EXPECT_TRUE(isConstant(tagged("leaf")));
  // Any other reader anywhere below makes it non-constant, casts included.
  EXPECT_FALSE(isConstant(tagged("read")));
  // The cast reads `%6`, not the tagged op, so users have to be followed through more than one
  // level.
  EXPECT_FALSE(isConstant(tagged("cast")));
}

TEST_F(ValueQueriesTest, ConstantTestEndsOnCycles) {
  // Two accessors that read each other, which only unverified IR can hold.
  FModuleOp mod = parseModule("in %v: !firrtl.vector<vector<uint<1>, 1>, 1>", R"(
    %0 = firrtl.subindex %v[0] {tag = "first"} : !firrtl.vector<vector<uint<1>, 1>, 1>
    %1 = firrtl.subindex %0[0] {tag = "second"} : !firrtl.vector<uint<1>, 1>)");
  Operation *first = tagged("first");
  Operation *second = tagged("second");
  // Now each op is the other's only user. A search through users that did not remember visited ops
  // would never end.
  first->setOperand(0, second->getResult(0));
  EXPECT_TRUE(isConstant(first));
  EXPECT_TRUE(isConstant(second));

  // A self-reading accessor that something else also reads.
  OpBuilder builder(second->getContext());
  builder.setInsertionPointAfter(second);
  // The path from `first` to this reader runs through `second`, so stopping at visited ops must
  // not hide readers that are not accessors.
  NotPrimOp::create(builder, second->getLoc(), UIntType::get(&context, 1),
                    second->getResult(0));
  EXPECT_FALSE(isConstant(first));
  // Break the cycle again before the IR is destroyed.
  first->setOperand(0, mod.getBodyBlock()->getArgument(0));
}

//===----------------------------------------------------------------------===//
// Expressions
//===----------------------------------------------------------------------===//

TEST_F(ValueQueriesTest, ExpressionsByKind) {
  parseModule("in %a: !firrtl.uint<8>, in %e: !firrtl.enum<A, B: uint<8>>, "
              "in %b: !firrtl.bundle<x: uint<8>>",
              R"(
    %0 = firrtl.constant 1 : !firrtl.uint<8>
    %1 = firrtl.specialconstant 1 : !firrtl.clock
    %2 = firrtl.aggregateconstant [] : !firrtl.vector<uint<1>, 0>
    %3 = firrtl.invalidvalue : !firrtl.uint<8>
    %4 = firrtl.subfield %b[x] : !firrtl.bundle<x: uint<8>>
    %5 = firrtl.bundlecreate %a : (!firrtl.uint<8>) -> !firrtl.bundle<x: uint<8>>
    %6 = firrtl.vectorcreate %a : (!firrtl.uint<8>) -> !firrtl.vector<uint<8>, 1>
    %7 = firrtl.subindex %6[0] : !firrtl.vector<uint<8>, 1>
    %8 = firrtl.subaccess %6[%0] : !firrtl.vector<uint<8>, 1>, !firrtl.uint<8>
    %9 = firrtl.multibit_mux %0, %a : !firrtl.uint<8>, !firrtl.uint<8>
    %10 = firrtl.enumcreate B(%a) : (!firrtl.uint<8>) -> !firrtl.enum<A, B: uint<8>>
    %11 = firrtl.istag %e B : !firrtl.enum<A, B: uint<8>>
    %12 = firrtl.subtag %e[B] : !firrtl.enum<A, B: uint<8>>
    %13 = firrtl.tagextract %e : !firrtl.enum<A, B: uint<8>>
    %14 = firrtl.bitcast %a : (!firrtl.uint<8>) -> !firrtl.sint<8>
    %15 = firrtl.hwStructCast %b : (!firrtl.bundle<x: uint<8>>) -> !hw.struct<x: i8>
    %16 = firrtl.constCast %a : (!firrtl.uint<8>) -> !firrtl.uint<8>
    %17 = firrtl.verbatim.expr "x" : () -> !firrtl.uint<1>
    %18 = firrtl.resetCast %17 : (!firrtl.uint<1>) -> !firrtl.reset
    %19 = firrtl.add %a, %a : (!firrtl.uint<8>, !firrtl.uint<8>) -> !firrtl.uint<9>
    %20 = firrtl.mux(%17, %a, %a) : (!firrtl.uint<1>, !firrtl.uint<8>, !firrtl.uint<8>) -> !firrtl.uint<8>)");
  unsigned expressions = 0;
  module->walk([&](Operation *op) {
    // Requiring one result leaves out the circuit and module ops, which have none, so just the
    // body ops are checked.
    if (op->getDialect() && isa<FIRRTLDialect>(op->getDialect()) &&
        op->getNumResults() == 1) {
      EXPECT_TRUE(isExpression(op)) << op->getName().getStringRef().str();
      ++expressions;
    }
  });
  // The body defines `%0` to `%20`. The exact count makes the test fail if the filter above ever
  // skips one of them.
  EXPECT_EQ(expressions, 21u);

  // The module-level ops and ops of other dialects are not expressions.
  module->walk([&](Operation *op) {
    if (isa<ModuleOp, CircuitOp, FModuleOp>(op)) {
      EXPECT_FALSE(isExpression(op)) << op->getName().getStringRef().str();
    }
  });
}

TEST_F(ValueQueriesTest, UnregisteredOpsAreNotExpressions) {
  // An op named like an expression but never registered.
  MLIRContext bare;
  // Without this, creating an op whose dialect is not loaded is a fatal error. The fixture's own
  // context would not do here, as `firrtl.constant` is registered there.
  bare.allowUnregisteredDialects();
  OperationState state(UnknownLoc::get(&bare), "firrtl.constant");
  state.addTypes(IntegerType::get(&bare, 8));
  Operation *op = Operation::create(state);
  EXPECT_FALSE(op->isRegistered());
  EXPECT_FALSE(isExpression(op));
  EXPECT_FALSE(isConstant(op));
  // The op was never inserted into a block, so nothing else frees it. It has to go before `bare`,
  // which owns its type and location.
  op->destroy();
}

} // namespace
