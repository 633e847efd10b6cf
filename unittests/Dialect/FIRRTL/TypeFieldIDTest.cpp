//===- TypeFieldIDTest.cpp - Field IDs of aggregate types ----------------===//

#include "mlir/AsmParser/AsmParser.h"
#include "mlir/IR/MLIRContext.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLAttributes.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLTypes.h"
#include "gtest/gtest.h"

using namespace mlir;
using namespace orbek;
using namespace orbek::firrtl;
using hw::FieldIDTypeInterface;

namespace {

// Checks how aggregate types number their nested elements. ID 0 names the aggregate itself, and
// the rest are handed out depth first: an element takes one ID, followed directly by those of its
// contents. The tests walk this layout both ways, from element index to ID and from ID back to the
// owning element plus a remainder, and then step into children with that remainder. Bundles,
// vectors, open aggregates, aliases, classes and domains are held to the same scheme, mostly
// against numbers worked out from the type's text.
class TypeFieldIDTest : public ::testing::Test {
protected:
  TypeFieldIDTest() { context.loadDialect<FIRRTLDialect>(); }

  // There is no default for T: the ID methods are called on the concrete classes, so the caller
  // names the one it expects and cast insists on it.
  template <typename T> T parse(StringRef body) {
    auto type = mlir::parseType(("!firrtl." + body).str(), &context);
    EXPECT_TRUE(type) << body.str();
    return cast<T>(type);
  }

  MLIRContext context;
};

using IndexAndSub = std::pair<uint64_t, uint64_t>;
using Projection = std::pair<uint64_t, bool>;

// The layout is a = 1, b = 2 with c = 3 and d = 4 inside it, then e = 5 with its three elements at
// 6, 7 and 8.
TEST_F(TypeFieldIDTest, NestedBundle) {
  auto bundle = parse<BundleType>(
      "bundle<a: uint<1>, b flip: bundle<c: uint<1>, d: uint<2>>, "
      "e: vector<uint<1>, 3>>");
  EXPECT_EQ(bundle.getFieldID(0), 1u);
  EXPECT_EQ(bundle.getFieldID(1), 2u);
  EXPECT_EQ(bundle.getFieldID(2), 5u);
  EXPECT_EQ(bundle.getMaxFieldID(), 8u);

  // Every ID maps to the element that owns it.
  const IndexAndSub expected[] = {{0, 0}, {1, 0}, {1, 1}, {1, 2},
                                  {2, 0}, {2, 1}, {2, 2}, {2, 3}};
  // The loop starts at 1 because ID 0 is the bundle itself and belongs to no element; hence the id
  // - 1 when reading the table.
  for (uint64_t id = 1; id <= 8; ++id)
    EXPECT_EQ(bundle.getIndexAndSubfieldID(id), expected[id - 1]) << id;
  EXPECT_EQ(bundle.getIndexForFieldID(3), 1u);

  // The result is the ID as seen from the child, and whether the ID lies in that child at all.
  // Field b covers 2 to 4, so 4 becomes 4 - 2 = 2, which is d, and 5 is just past the end. For a
  // miss only the flag is checked here.
  EXPECT_EQ(bundle.projectToChildFieldID(4, 1), Projection(2, true));
  EXPECT_EQ(bundle.projectToChildFieldID(5, 1).second, false);
  EXPECT_EQ(bundle.projectToChildFieldID(8, 2), Projection(3, true));
  EXPECT_EQ(bundle.projectToChildFieldID(1, 2).second, false);

  // A lookup goes down one level at most and returns what is left of the ID. ID 0 stays on the
  // bundle; ID 3 lands in b with 1 left over, which is c.
  EXPECT_EQ(bundle.getSubTypeByFieldID(0),
            std::make_pair(Type(bundle), uint64_t(0)));
  EXPECT_EQ(bundle.getSubTypeByFieldID(3),
            std::make_pair(Type(bundle.getElementType(1)), uint64_t(1)));
  // The final type is reached by repeating that step until the remainder is 0: ID 4 gives b with 2
  // left, then d, a uint<2>. ID 7 gives e with 2 left, then a uint<1> element.
  EXPECT_EQ(hw::FieldIdImpl::getFinalTypeByFieldID(bundle, 4),
            Type(UIntType::get(&context, 2)));
  EXPECT_EQ(hw::FieldIdImpl::getFinalTypeByFieldID(bundle, 7),
            Type(UIntType::get(&context, 1)));

  // The interface answers as the class does.
  auto iface = cast<FieldIDTypeInterface>(Type(bundle));
  EXPECT_EQ(iface.getMaxFieldID(), 8u);
  EXPECT_EQ(iface.getFieldID(2), 5u);
}

// One bundle element uses three IDs, its own plus a and b, so element i starts at 1 + 3 * i: 1, 4
// and 7, with the last ID at 9.
TEST_F(TypeFieldIDTest, VectorOfBundles) {
  auto vector = parse<FVectorType>("vector<bundle<a: uint<1>, b: uint<1>>, 3>");
  EXPECT_EQ(vector.getFieldID(0), 1u);
  EXPECT_EQ(vector.getFieldID(1), 4u);
  EXPECT_EQ(vector.getFieldID(2), 7u);
  EXPECT_EQ(vector.getMaxFieldID(), 9u);
  // ID 8 is split by that stride: (8 - 1) / 3 = 2 with remainder 1, which is field a of element 2.
  EXPECT_EQ(vector.getIndexAndSubfieldID(8), IndexAndSub(2, 1));
  EXPECT_EQ(vector.getIndexForFieldID(3), 0u);
  EXPECT_EQ(vector.getSubTypeByFieldID(5),
            std::make_pair(Type(vector.getElementType()), uint64_t(1)));
  // Element 1 covers 4 to 6, so 6 becomes 2 and 7 is one too far. The third check asks from the
  // other side: 3 lies before element 2 begins at 7.
  EXPECT_EQ(vector.projectToChildFieldID(6, 1), Projection(2, true));
  EXPECT_EQ(vector.projectToChildFieldID(7, 1).second, false);
  EXPECT_EQ(vector.projectToChildFieldID(3, 2).second, false);

  // A vector without elements keeps just ID 0 for itself, whatever its element type.
  EXPECT_EQ(parse<FVectorType>("vector<uint<1>, 0>").getMaxFieldID(), 0u);
  EXPECT_EQ(parse<FVectorType>("vector<uint<1>, 4>").getMaxFieldID(), 4u);

  // Open aggregates follow the same layout over any element type.
  auto open = parse<OpenVectorType>(
      "openvector<openbundle<a: probe<uint<1>>, b: uint<1>>, 2>");
  // The probe field takes a single ID like the uint beside it, so the stride is again 3, and two
  // elements end at ID 6.
  EXPECT_EQ(open.getFieldID(1), 4u);
  EXPECT_EQ(open.getMaxFieldID(), 6u);
  EXPECT_EQ(open.getIndexAndSubfieldID(5), IndexAndSub(1, 1));
  auto openBundle = cast<OpenBundleType>(open.getElementType());
  EXPECT_EQ(openBundle.getFieldID(1), 2u);
  // A projected ID of 0 with a true flag means the child itself, not a miss, so callers have to
  // read the flag.
  EXPECT_EQ(openBundle.projectToChildFieldID(2, 1), Projection(0, true));
}

TEST_F(TypeFieldIDTest, EmptyAndLeafTypes) {
  auto empty = parse<BundleType>("bundle<>");
  EXPECT_EQ(empty.getMaxFieldID(), 0u);
  EXPECT_FALSE(empty.getElementIndex("a"));

  // Enums, probes and ground types are leaves.
  for (StringRef body : {"enum<a: uint<2>, b>", "probe<bundle<a: uint<1>>>",
                         "uint<8>", "string"}) {
    // The probe wraps a bundle, yet the bundle's field gets no ID through it. The static helper
    // accepts types without the interface and answers 0, so a leaf inside an aggregate takes up
    // exactly one ID.
    Type type = mlir::parseType(("!firrtl." + body).str(), &context);
    EXPECT_FALSE(isa<FieldIDTypeInterface>(type)) << body.str();
    EXPECT_EQ(hw::FieldIdImpl::getMaxFieldID(type), 0u) << body.str();
  }
}

// Naming a type adds no ID of its own. The inner layout is a = 1, b = 2 with elements 3 and 4, and
// c = 5, and the alias must agree with it at each step.
TEST_F(TypeFieldIDTest, AliasHasItsInnerFieldIDs) {
  auto alias = parse<BaseTypeAliasType>(
      "alias<A, bundle<a: uint<1>, b: vector<uint<1>, 2>, c: uint<1>>>");
  auto inner = cast<BundleType>(alias.getInnerType());
  EXPECT_EQ(alias.getMaxFieldID(), inner.getMaxFieldID());
  for (uint64_t index = 0; index < 3; ++index)
    EXPECT_EQ(alias.getFieldID(index), inner.getFieldID(index));
  for (uint64_t id = 1; id <= inner.getMaxFieldID(); ++id) {
    EXPECT_EQ(alias.getIndexAndSubfieldID(id), inner.getIndexAndSubfieldID(id));
    EXPECT_EQ(alias.getSubTypeByFieldID(id), inner.getSubTypeByFieldID(id));
    // Child 1 covers 2 to 4, so the loop over 1 to 5 meets IDs before, inside and after it.
    EXPECT_EQ(alias.projectToChildFieldID(id, 1),
              inner.projectToChildFieldID(id, 1));
  }
  EXPECT_EQ(parse<BaseTypeAliasType>("alias<G, uint<3>>").getMaxFieldID(), 0u);
}

// A port of class type brings its own ports along: a = 1, b = 2 with x = 3 and y = 4, then c = 5.
TEST_F(TypeFieldIDTest, ClassPorts) {
  auto cls = parse<ClassType>(
      "class<@C(in a: !firrtl.string, out b: !firrtl.class<@D(in x: "
      "!firrtl.string, in y: !firrtl.string)>, in c: !firrtl.integer)>");
  EXPECT_EQ(cls.getFieldID(0), 1u);
  EXPECT_EQ(cls.getFieldID(1), 2u);
  EXPECT_EQ(cls.getFieldID(2), 5u);
  EXPECT_EQ(cls.getMaxFieldID(), 5u);
  EXPECT_EQ(cls.getIndexAndSubfieldID(3), IndexAndSub(1, 1));
  EXPECT_EQ(cls.projectToChildFieldID(3, 1), Projection(1, true));
  EXPECT_EQ(cls.projectToChildFieldID(5, 1).second, false);
  // ID 4 is y, the second port of the nested class, so the lookup stops at port b with 2 left
  // over.
  EXPECT_EQ(cls.getSubTypeByFieldID(4),
            std::make_pair(cls.getElement(1).type, uint64_t(2)));
  EXPECT_EQ(cls.getElementIndex("c"), std::optional<uint64_t>(2));
  EXPECT_FALSE(cls.getElementIndex("z"));
  // Elements can also be picked by an integer attribute, here holding index 2, which is port c.
  auto index = IntegerAttr::get(IntegerType::get(&context, 64), 2);
  EXPECT_EQ(cls.getElement(index).name.getValue(), "c");
  EXPECT_EQ(cls.getName(), "C");

  EXPECT_EQ(parse<ClassType>("class<@E()>").getMaxFieldID(), 0u);

  // The port direction is part of the key.
  EXPECT_NE(Type(parse<ClassType>("class<@P(in a: !firrtl.string)>")),
            Type(parse<ClassType>("class<@P(out a: !firrtl.string)>")));
  // Both builders give the same uniqued type.
  EXPECT_EQ(ClassType::get(cls.getNameAttr(), cls.getElements()),
            ClassType::get(&context, cls.getNameAttr(), cls.getElements()));
}

// The fields here are flat, so field i has ID i + 1 and the remainder after finding a field is 0.
TEST_F(TypeFieldIDTest, DomainFields) {
  auto domain = parse<DomainType>(
      "domain<@D(a: !firrtl.string, b: !firrtl.integer, c: !firrtl.bool)>");
  EXPECT_EQ(domain.getMaxFieldID(), 3u);
  for (uint64_t index = 0; index < 3; ++index)
    EXPECT_EQ(domain.getFieldID(index), index + 1);
  EXPECT_EQ(domain.getIndexForFieldID(2), 1u);
  EXPECT_EQ(domain.getIndexAndSubfieldID(3), IndexAndSub(2, 0));
  EXPECT_EQ(domain.getSubTypeByFieldID(0),
            std::make_pair(Type(domain), uint64_t(0)));
  EXPECT_EQ(domain.getSubTypeByFieldID(2),
            std::make_pair(Type(FIntegerType::get(&context)), uint64_t(0)));
  // Past the last field there is no sub-type.
  EXPECT_EQ(domain.getSubTypeByFieldID(4), std::make_pair(Type(), uint64_t(4)));
  // Misses are compared in full here: they give 0 along with the false flag. Index 3 is past the
  // last field, and asking about it answers false as well.
  EXPECT_EQ(domain.projectToChildFieldID(2, 1), Projection(0, true));
  EXPECT_EQ(domain.projectToChildFieldID(2, 0), Projection(0, false));
  EXPECT_EQ(domain.projectToChildFieldID(4, 3), Projection(0, false));

  EXPECT_EQ(domain.getFieldIndex("c"), std::optional<size_t>(2));
  EXPECT_FALSE(domain.getFieldIndex("z"));
  EXPECT_EQ(domain.getField(1).getName().getValue(), "b");
  EXPECT_EQ(DomainType::get(domain.getName(), domain.getFields()),
            DomainType::get(&context, domain.getName(), domain.getFields()));
}

} // namespace
