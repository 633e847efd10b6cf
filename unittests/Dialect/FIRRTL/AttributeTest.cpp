/*
 * Checks FIRRTL attributes built directly through their C++ builders, without any operation around
 * them. Most checks are equality tests, which work because MLIR stores one copy of an attribute
 * per context: equal parameters give the same handle, and a changed parameter gives another. The
 * tests go from construction and accessors to a text round trip and the framework's sub-element
 * replacement. All attributes in a test must come from the fixture's context, including those read
 * back by the parser.
 */
#include "orbek/Dialect/FIRRTL/IR/FIRRTLAttributes.h"
#include "orbek/HW/HWAttributes.h"
#include "mlir/AsmParser/AsmParser.h"
#include "mlir/IR/AttrTypeSubElements.h"
#include "mlir/IR/Builders.h"
#include "mlir/IR/MLIRContext.h"
#include "gtest/gtest.h"

using namespace mlir;
using namespace orbek::firrtl;

namespace {

// GoogleTest constructs a new fixture for each test, so attributes uniqued in one test cannot
// affect the next.
class FIRRTLAttributeTest : public ::testing::Test {
protected:
  FIRRTLAttributeTest() : builder(&context) {
    // Attribute kinds must be registered with the context before the first get call, so the
    // dialect is loaded here rather than in the tests.
    context.getOrLoadDialect<FIRRTLDialect>();
  }

  // Declared before the builder because members are initialized in declaration order and the
  // builder is given this context's address. It is also destroyed after the builder.
  MLIRContext context;
  Builder builder;
};

TEST_F(FIRRTLAttributeTest, MemoryInitUniquing) {
  auto file = builder.getStringAttr("mem.hex");
  auto init = MemoryInitAttr::get(&context, file, true, false);
  EXPECT_EQ(init, MemoryInitAttr::get(&context, file, true, false));
  // Each inequality changes one parameter of init: here the binary flag, then the inline flag,
  // then the filename. A parameter left out of the uniquing key would make one of them fail.
  EXPECT_NE(init, MemoryInitAttr::get(&context, file, false, false));
  EXPECT_NE(init, MemoryInitAttr::get(&context, file, true, true));
  EXPECT_NE(init, MemoryInitAttr::get(
                      &context, builder.getStringAttr("other.hex"), true,
                      false));
  EXPECT_EQ(init.getFilename(), file);
  // The two flags were given different values, so accessors that mixed them up would be caught.
  EXPECT_TRUE(init.getIsBinary());
  EXPECT_FALSE(init.getIsInline());
}

TEST_F(FIRRTLAttributeTest, ParamDeclBuilders) {
  Type i32 = builder.getI32Type();
  Type i64 = builder.getI64Type();
  auto name = builder.getStringAttr("WIDTH");

  // Without a value: the declared type, a null value, and one attribute for
  // both spellings of the name.
  auto noValue = ParamDeclAttr::get(name, i32);
  EXPECT_EQ(noValue, ParamDeclAttr::get("WIDTH", i32));
  EXPECT_EQ(noValue,
            ParamDeclAttr::get(&context, name, i32, Attribute()));
  EXPECT_EQ(noValue.getName(), name);
  EXPECT_EQ(noValue.getType(), i32);
  EXPECT_FALSE(noValue.getValue());

  // With a value: the value's own type.
  auto value = builder.getI64IntegerAttr(8);
  // No type is passed here. The TypedAttr interface supplies it, so the i64 value 8 yields a
  // declaration of type i64.
  auto withValue = ParamDeclAttr::get(name, cast<TypedAttr>(value));
  EXPECT_EQ(withValue, ParamDeclAttr::get("WIDTH", cast<TypedAttr>(value)));
  EXPECT_EQ(withValue.getType(), i64);
  EXPECT_EQ(withValue.getValue(), value);
  EXPECT_NE(withValue, noValue);

  // The typed-attribute interface answers with the type parameter.
  EXPECT_EQ(cast<TypedAttr>(Attribute(withValue)).getType(), i64);

  // The full form validates nothing: the type need not be the value's.
  auto mismatched = ParamDeclAttr::get(&context, name, i32, value);
  // The value is still the i64 attribute 8, yet the declaration reports i32, the type it was
  // given.
  EXPECT_EQ(mismatched.getType(), i32);
  EXPECT_EQ(mismatched.getValue(), value);
}

TEST_F(FIRRTLAttributeTest, ParamDeclWithVerbatimValue) {
  // A verbatim value is typed (`none` unless given a type), so it can be
  // the value of a declaration that takes its type from the value.
  auto text = builder.getStringAttr("`WIDTH - 1");
  auto untyped = orbek::hw::ParamVerbatimAttr::get(text);
  EXPECT_EQ(untyped.getType(), builder.getNoneType());
  EXPECT_EQ(untyped.getValue(), text);
  auto typed = orbek::hw::ParamVerbatimAttr::get(&context, text,
                                                 builder.getI32Type());
  EXPECT_NE(typed, untyped);

  // The verbatim attribute was built with i32, so W becomes an i32 declaration. With the untyped
  // one it would be none.
  auto decl = ParamDeclAttr::get("W", cast<TypedAttr>(Attribute(typed)));
  EXPECT_EQ(decl.getType(), builder.getI32Type());
  EXPECT_EQ(decl.getValue(), typed);

  // Reading the printed declaration gives the same attribute back.
  std::string printed;
  llvm::raw_string_ostream os(printed);
  Attribute(decl).print(os);
  // Parsing into the same context is essential, since attributes of two contexts never compare
  // equal even when they print alike.
  EXPECT_EQ(parseAttribute(printed, &context), decl) << printed;
}

TEST_F(FIRRTLAttributeTest, DomainField) {
  auto name = builder.getStringAttr("voltage");
  auto integer = cast<PropertyType>(FIntegerType::get(&context));
  auto field = DomainFieldAttr::get(&context, name, integer);
  EXPECT_EQ(field, DomainFieldAttr::get(&context, name, integer));
  EXPECT_EQ(field.getName(), name);
  EXPECT_EQ(field.getType(), integer);
  // The name is unchanged, so only the type can make these two fields differ.
  EXPECT_NE(field, DomainFieldAttr::get(
                       &context, name,
                       cast<PropertyType>(StringType::get(&context))));
}

TEST_F(FIRRTLAttributeTest, AugmentedBundleClass) {
  auto withClass = AugmentedBundleTypeAttr::get(
      &context, builder.getDictionaryAttr(
                    {builder.getNamedAttr("class",
                                          builder.getStringAttr("view.B"))}));
  EXPECT_EQ(withClass.getClass(), builder.getStringAttr("view.B"));

  auto noClass =
      AugmentedBundleTypeAttr::get(&context, builder.getDictionaryAttr({}));
  // A dictionary with no class entry gives a null result, which callers have to test before use.
  EXPECT_FALSE(noClass.getClass());

  auto nonString = AugmentedBundleTypeAttr::get(
      &context, builder.getDictionaryAttr({builder.getNamedAttr(
                    "class", builder.getI32IntegerAttr(1))}));
  // An entry that is present but holds an integer, here the i32 value 1, is also reported as null
  // instead of failing a cast.
  EXPECT_FALSE(nonString.getClass());

  // Same dictionary, different attribute class: different attributes.
  auto dict = builder.getDictionaryAttr({});
  // Both sides are converted to the base Attribute so that handles of two different C++ classes
  // can be compared.
  EXPECT_NE(Attribute(AugmentedBundleTypeAttr::get(&context, dict)),
            Attribute(AugmentedVectorTypeAttr::get(&context, dict)));
  EXPECT_EQ(AugmentedGroundTypeAttr::get(&context, dict).getUnderlying(),
            dict);
}

TEST_F(FIRRTLAttributeTest, PrintThenParseGivesSameAttribute) {
  auto dict = builder.getDictionaryAttr(
      {builder.getNamedAttr("class", builder.getStringAttr("c")),
       builder.getNamedAttr("elements", builder.getArrayAttr({}))});
  auto name = builder.getStringAttr("p");
  // Some entries stress the syntax: a negative i8 value, a filename containing a quote that has to
  // be escaped, and a list type nested in a domain field. The declarations cover a missing value,
  // an integer and a string.
  Attribute attrs[] = {
      AugmentedBundleTypeAttr::get(&context, dict),
      AugmentedVectorTypeAttr::get(&context, dict),
      AugmentedGroundTypeAttr::get(&context, dict),
      ParamDeclAttr::get(name, builder.getI32Type()),
      ParamDeclAttr::get(name, cast<TypedAttr>(builder.getI8IntegerAttr(-3))),
      ParamDeclAttr::get(name, cast<TypedAttr>(builder.getStringAttr("s"))),
      MemoryInitAttr::get(&context, builder.getStringAttr("a\"b.hex"), false,
                          true),
      DomainFieldAttr::get(
          &context, name,
          cast<PropertyType>(ListType::get(
              &context, cast<PropertyType>(BoolType::get(&context))))),
      NameKindEnumAttr::get(&context, NameKindEnum::InterestingName),
      ConventionAttr::get(&context, Convention::Scalarized),
      LayerConventionAttr::get(&context, LayerConvention::Inline),
      LayerSpecializationAttr::get(&context, LayerSpecialization::Disable),
      RUWBehaviorAttr::get(&context, RUWBehavior::New),
  };
  for (Attribute attr : attrs) {
    std::string text;
    // The temporary stream is destroyed at the end of this statement, so text is complete before
    // it is parsed.
    llvm::raw_string_ostream(text) << attr;
    Attribute parsed = parseAttribute(text, &context);
    // A failed parse returns a null attribute, which differs from attr, so it is reported here
    // together with the offending text.
    EXPECT_EQ(parsed, attr) << text;
  }
}

TEST_F(FIRRTLAttributeTest, SubElementsAreReplaced) {
  // Type and attribute parameters take part in the framework's replacement
  // walk; a missing parameter value is skipped, not dereferenced.
  AttrTypeReplacer replacer;
  replacer.addReplacement([&](IntegerType type) -> Type {
    return type.getWidth() == 32 ? builder.getI64Type() : Type();
  });
  replacer.addReplacement([&](StringAttr str) -> Attribute {
    return str.getValue() == "old" ? builder.getStringAttr("new") : str;
  });

  auto noValue = ParamDeclAttr::get("old", builder.getI32Type());
  // Both callbacks apply to one attribute: the name old becomes new and the type i32 becomes i64,
  // while the absent value stays absent.
  EXPECT_EQ(replacer.replace(noValue),
            ParamDeclAttr::get("new", builder.getI64Type()));

  auto file = MemoryInitAttr::get(&context, builder.getStringAttr("old"),
                                  true, true);
  // The two flags are plain booleans that no callback sees, so they must be carried over unchanged
  // when the attribute is rebuilt with the new filename.
  EXPECT_EQ(replacer.replace(file),
            MemoryInitAttr::get(&context, builder.getStringAttr("new"), true,
                                true));
}

} // namespace
