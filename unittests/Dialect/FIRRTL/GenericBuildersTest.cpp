//===- GenericBuildersTest.cpp - Builders from attribute lists ------------===//
//
// The builders that take an attribute list (`create(builder, loc,
// resultTypes, operands, attributes)`, and `create(builder, loc, operands,
// attributes)` for ops that find their own result type) share one property
// conversion: an inherent attribute of the wrong kind is reported and the
// program stops with "Property conversion failed.", where MLIR's generated
// builders call a null diagnostic callback. One op of each family, with
// attributes of the wrong and of the right kind.
//
//===----------------------------------------------------------------------===//

#include "orbek/Dialect/FIRRTL/IR/CHIRRTLDialect.h"
#include "orbek/Dialect/FIRRTL/IR/CHIRRTLOps.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLOps.h"
#include "mlir/IR/Builders.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/Verifier.h"
#include "mlir/AsmParser/AsmParser.h"
#include "gtest/gtest.h"

#include <functional>

using namespace mlir;
using namespace orbek::firrtl;

namespace {

// Calls the attribute-list builders on a range of ops and looks at both outcomes, the stop and the
// finished op. The fixture sets up a context with both dialects and a builder that inserts into an
// otherwise empty module, and its helpers supply parsed types, operand values and named
// attributes. One test walks a table of closures and runs each as a death test, so the fatal
// builds happen in child processes. The other builds ops in the test process and inspects their
// properties, discardable attributes and result types.
class GenericBuildersTest : public ::testing::Test {
protected:
  // Members are initialized in the order they are declared, so the context exists by the time
  // `loadContext` runs for `loc`, and the dialects are loaded before the builder and the module
  // are made.
  GenericBuildersTest()
      : loc(UnknownLoc::get(loadContext())), builder(&context),
        module(ModuleOp::create(loc)) {
    // Ops created from here on belong to the module and are freed with it, so the tests need not
    // erase them.
    builder.setInsertionPointToEnd(module->getBody());
  }

  // Returns the context so that loading can take place inside the initializer list.
  MLIRContext *loadContext() {
    context.loadDialect<FIRRTLDialect, orbek::chirrtl::CHIRRTLDialect>();
    return &context;
  }

  // Bad text records a non-fatal failure and gives a null type.
  Type type(StringRef text) {
    Type parsed = parseType(text, &context);
    EXPECT_TRUE(parsed) << text.str();
    return parsed;
  }

  // Makes an operand of the requested type without a real declaration. Each call also inserts an
  // op into the module.
  Value valueOf(StringRef text) {
    return InvalidValueOp::create(builder, loc, type(text)).getResult();
  }

  NamedAttribute named(StringRef name, Attribute value) {
    return builder.getNamedAttr(name, value);
  }

  // Has to stay the first member: the ones below refer to it, both when they are constructed and
  // when they are destroyed in reverse order.
  MLIRContext context;
  Location loc;
  OpBuilder builder;
  OwningOpRef<ModuleOp> module;
};

using GenericBuildersDeathTest = GenericBuildersTest;

TEST_F(GenericBuildersDeathTest, WrongKindOfAttributeStops) {
  // In this style the child process runs the test again from its start instead of continuing from
  // a fork, which suits a context that may own threads. The fixture and the statements before each
  // death test are therefore repeated in every child.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  Value vector = valueOf("!firrtl.vector<uint<1>, 2>");
  Attribute text = builder.getStringAttr("x");
  Type uint8 = type("!firrtl.uint<8>");

  // `family` only labels the trace on failure, whereas `attribute` becomes part of the expected
  // message.
  struct Case {
    const char *family;
    const char *attribute;
    // Deferred so that nothing is built while the table is filled in. The closures capture by
    // reference, so the locals above must outlive the loop that calls them.
    std::function<void()> build;
  };
  Case cases[] = {
      {"layer", "convention",
       [&] {
         // `sym_name` is given a proper string, which leaves `convention` as the only attribute of
         // the wrong kind.
         LayerOp::create(builder, loc, TypeRange{}, ValueRange{},
                         {named("sym_name", text), named("convention", text)});
       }},
      {"option", "sym_name",
       [&] {
         OptionOp::create(builder, loc, TypeRange{}, ValueRange{},
                          {named("sym_name", builder.getI32IntegerAttr(1))});
       }},
      {"formal test", "parameters",
       [&] {
         FormalOp::create(builder, loc, TypeRange{}, ValueRange{},
                          {named("parameters", text)});
       }},
      {"simulation test", "moduleName",
       [&] {
         SimulationOp::create(builder, loc, TypeRange{}, ValueRange{},
                              {named("moduleName", text)});
       }},
      // Ops with builders of their own keep the checked ones.
      {"instance", "moduleName",
       [&] {
         InstanceOp::create(builder, loc, TypeRange{}, ValueRange{},
                            {named("moduleName", text)});
       }},
      {"option case", "sym_name",
       [&] {
         OptionCaseOp::create(builder, loc, TypeRange{}, ValueRange{},
                              {named("sym_name", builder.getUnitAttr())});
       }},
      {"bundle access", "fieldIndex",
       [&] {
         // The operand is made inside the closure, so its op is inserted in the child process
         // only.
         SubfieldOp::create(builder, loc, TypeRange{type("!firrtl.uint<1>")},
                            ValueRange{valueOf("!firrtl.bundle<a: uint<1>>")},
                            {named("fieldIndex", text)});
       }},
      {"declaration", "name",
       [&] {
         WireOp::create(builder, loc, TypeRange{uint8}, ValueRange{},
                        {named("name", builder.getUnitAttr())});
       }},
      {"memory", "depth",
       [&] {
         MemOp::create(builder, loc, TypeRange{}, ValueRange{},
                       {named("depth", text)});
       }},
      {"behavioral memory", "name",
       [&] {
         orbek::chirrtl::CombMemOp::create(
             builder, loc, TypeRange{type("!chirrtl.cmemory<uint<8>, 4>")},
             ValueRange{}, {named("name", builder.getUnitAttr())});
       }},
      {"verbatim expression", "text",
       [&] {
         VerbatimExprOp::create(builder, loc, TypeRange{uint8}, ValueRange{},
                                {named("text", builder.getUnitAttr())});
       }},
      {"vector access", "index",
       [&] {
         SubindexOp::create(builder, loc, TypeRange{type("!firrtl.uint<1>")},
                            ValueRange{vector}, {named("index", text)});
       }},
      // The builders that infer the result type convert before inferring.
      {"vector access, inferred", "index",
       [&] {
         SubindexOp::create(builder, loc, ValueRange{vector},
                            {named("index", builder.getUnitAttr())});
       }},
      {"primitive op", "amount",
       [&] {
         // The operand is a valid `uint<4>`, so the text given for `amount` is the only thing
         // wrong.
         HeadPrimOp::create(builder, loc, ValueRange{valueOf("!firrtl.uint<4>")},
                            {named("amount", text)});
       }},
      {"integer constant", "value",
       [&] {
         ConstantOp::create(builder, loc, TypeRange{uint8}, ValueRange{},
                            {named("value", text)});
       }},
      {"integer constant, typed by its value", "value",
       [&] {
         ConstantOp::create(builder, loc, ValueRange{}, {named("value", text)});
       }},
      {"special constant", "value",
       [&] {
         // An integer attribute alone is not enough: a bool attribute is an integer of type `i1`,
         // so this `i8` with the value 1 is refused.
         SpecialConstantOp::create(builder, loc, TypeRange{type("!firrtl.clock")},
                                   ValueRange{},
                                   {named("value", builder.getI8IntegerAttr(1))});
       }},
      {"aggregate constant", "fields",
       [&] {
         AggregateConstantOp::create(
             builder, loc, TypeRange{type("!firrtl.vector<uint<8>, 1>")},
             ValueRange{}, {named("fields", text)});
       }},
  };
  for (Case &c : cases) {
    SCOPED_TRACE(c.family);
    // The name is quoted in backticks, as in "Invalid attribute `convention` in property
    // conversion" for the first row. The `(.|\n)*` lets further output, over several lines, stand
    // before the final message.
    std::string message = std::string("Invalid attribute `") + c.attribute +
                          "` in property conversion(.|\n)*Property "
                          "conversion failed\\.";
    // The statement runs in the child, so the parent survives each stop and goes on to the next
    // row.
    EXPECT_DEATH(c.build(), message);
  }

  // A constant typed by its value cannot be built without one.
  EXPECT_DEATH(ConstantOp::create(builder, loc, ValueRange{},
                                  ArrayRef<NamedAttribute>{}),
               "'firrtl.constant' op requires attribute 'value'(.|\n)*Failed "
               "to infer result type\\(s\\)\\.");
  // The overload that takes properties must fail in the same way: default-constructed properties
  // hold a null `value`, just as an empty attribute list leaves it.
  EXPECT_DEATH(ConstantOp::create(builder, loc, ValueRange{},
                                  ConstantOp::Properties{}),
               "'firrtl.constant' op requires attribute 'value'(.|\n)*Failed "
               "to infer result type\\(s\\)\\.");
}

TEST_F(GenericBuildersTest, RightKindOfAttributeBuilds) {
  // Regions are made as the op declares them.
  auto layer = LayerOp::create(
      builder, loc, TypeRange{}, ValueRange{},
      {named("sym_name", builder.getStringAttr("L")),
       named("convention", LayerConventionAttr::get(
                               &context, LayerConvention::Inline))});
  // Reading both values back through the accessors shows that the symbol name and the convention
  // were converted, not just accepted.
  EXPECT_EQ(layer.getSymName(), "L");
  EXPECT_EQ(layer.getConvention(), LayerConvention::Inline);
  EXPECT_EQ(layer->getNumRegions(), 1u);

  // Inherent attributes land in the properties, the others stay
  // discardable.
  Value vector = valueOf("!firrtl.vector<sint<2>, 3>");
  auto subindex =
      SubindexOp::create(builder, loc, ValueRange{vector},
                         {named("index", builder.getI32IntegerAttr(2)),
                          named("tag", builder.getUnitAttr())});
  // Index 2 is the last element of a vector of three, so the op also passes the verifier below.
  EXPECT_EQ(subindex.getIndex(), 2u);
  // No result type was passed in: it is inferred as the element type of `vector<sint<2>, 3>`.
  EXPECT_EQ(subindex.getType(), type("!firrtl.sint<2>"));
  EXPECT_TRUE(subindex->getDiscardableAttr("tag"));
  // `index` must not remain among the discardable attributes as well, or the op would carry it
  // twice.
  EXPECT_FALSE(subindex->getDiscardableAttr("index"));
  EXPECT_TRUE(succeeded(verify(subindex)));

  // An empty list leaves the properties unset for the verifier to report.
  auto typedSubindex =
      SubindexOp::create(builder, loc, TypeRange{type("!firrtl.sint<2>")},
                         ValueRange{vector});
  // The builder does not stop when nothing was given to convert. The op is incomplete, so it is
  // not verified here.
  EXPECT_FALSE(typedSubindex.getProperties().index);

  auto uint8 = type("!firrtl.uint<8>");
  // The unsigned 8-bit type matches the `uint<8>` result and holds 0 to 255, so 200 fits, which it
  // would not in a signed type of that width.
  auto value = builder.getIntegerAttr(
      IntegerType::get(&context, 8, IntegerType::Unsigned), 200);
  auto constant = ConstantOp::create(builder, loc, TypeRange{uint8},
                                     ValueRange{}, {named("value", value)});
  EXPECT_EQ(constant.getValueAttr(), value);
  EXPECT_TRUE(succeeded(verify(constant)));

  // Typed by the value: the builtin integer type, which the verifier
  // rejects as a result type.
  auto byValue =
      ConstantOp::create(builder, loc, ValueRange{}, {named("value", value)});
  // The inferred type is the attribute's own unsigned 8-bit integer and not `!firrtl.uint<8>`,
  // which is why no verification follows.
  EXPECT_EQ(byValue.getResult().getType(), value.getType());
  ConstantOp::Properties properties;
  properties.value = value;
  // Same inference through the properties overload, where `value` is set directly and no attribute
  // list has to be converted.
  auto byProperties =
      ConstantOp::create(builder, loc, ValueRange{}, properties);
  EXPECT_EQ(byProperties.getValueAttr(), value);
  EXPECT_EQ(byProperties.getResult().getType(), value.getType());

  // The accepted counterpart of the `i8` case in the death test: a bool attribute converts and
  // reads back as true.
  auto special = SpecialConstantOp::create(
      builder, loc, TypeRange{type("!firrtl.clock")}, ValueRange{},
      {named("value", builder.getBoolAttr(true))});
  EXPECT_TRUE(special.getValue());
  EXPECT_TRUE(succeeded(verify(special)));
}

} // namespace
