//===- FieldRefsTest.cpp - Field references and field names ---------------===//

#include "ParsedCircuitFixture.h"
#include "orbek/Dialect/FIRRTL/Utils/FIRRTLFieldRefs.h"
#include "orbek/Dialect/FIRRTL/Utils/FieldRefCache.h"

#include "mlir/IR/Diagnostics.h"

using namespace mlir;
using namespace orbek;
using namespace orbek::firrtl;

namespace {

constexpr llvm::StringLiteral circuit = R"mlir(
firrtl.circuit "M" {
firrtl.extmodule private @Ext(in clk: !firrtl.clock, out rd: !firrtl.bundle<data: uint<8>>)
firrtl.class private @Counter(in %width: !firrtl.integer, out %count: !firrtl.integer) {}
firrtl.module @M(in %in: !firrtl.bundle<a: vector<bundle<b: uint<1>>, 4>, c: uint<2>>,
                 out %out: !firrtl.bundle<x: vector<uint<1>, 3>>,
                 in %i: !firrtl.uint<2>, in %clk: !firrtl.clock) {
  %w = firrtl.wire : !firrtl.bundle<a: bundle<b: uint<1>, c: uint<2>>, d: uint<3>>
  %w_a = firrtl.subfield %w[a] {tag = "w.a"} : !firrtl.bundle<a: bundle<b: uint<1>, c: uint<2>>, d: uint<3>>
  %w_a_c = firrtl.subfield %w_a[c] {tag = "w.a.c"} : !firrtl.bundle<b: uint<1>, c: uint<2>>
  %cast = firrtl.constCast %w_a_c {tag = "cast"} : (!firrtl.uint<2>) -> !firrtl.uint<2>
  %in_a = firrtl.subfield %in[a] {tag = "in.a"} : !firrtl.bundle<a: vector<bundle<b: uint<1>>, 4>, c: uint<2>>
  %in_a_3 = firrtl.subindex %in_a[3] {tag = "in.a[3]"} : !firrtl.vector<bundle<b: uint<1>>, 4>
  %in_a_3_b = firrtl.subfield %in_a_3[b] {tag = "in.a[3].b"} : !firrtl.bundle<b: uint<1>>
  %in_a_i = firrtl.subaccess %in_a[%i] {tag = "in.a[i]"} : !firrtl.vector<bundle<b: uint<1>>, 4>, !firrtl.uint<2>
  %in_a_i_b = firrtl.subfield %in_a_i[b] {tag = "in.a[i].b"} : !firrtl.bundle<b: uint<1>>
  %u_clk, %u_rd = firrtl.instance u @Ext(in clk: !firrtl.clock, out rd: !firrtl.bundle<data: uint<8>>)
  %o = firrtl.object @Counter(in width: !firrtl.integer, out count: !firrtl.integer)
  %e = firrtl.bundlecreate %i {tag = "expr"} : (!firrtl.uint<2>) -> !firrtl.bundle<x: uint<2>>
}
}
)mlir";

class FieldRefsTest : public test::ParsedCircuitFixture {
protected:
  void SetUp() override { parse(circuit); }
};

TEST_F(FieldRefsTest, FieldRefFromValue) {
  Value w = value("w");
  // w.a is field 1; inside it, c is field 2: w.a.c is field 3 of w.
  EXPECT_EQ(getFieldRefFromValue(value("w.a")), FieldRef(w, 1));
  EXPECT_EQ(getFieldRefFromValue(value("w.a.c")), FieldRef(w, 3));
  EXPECT_EQ(getFieldRefFromValue(w), FieldRef(w, 0));
  // A dynamic access is its own root.
  EXPECT_EQ(getFieldRefFromValue(value("in.a[i]")), FieldRef(value("in.a[i]"), 0));
  EXPECT_EQ(getFieldRefFromValue(value("in.a[i].b")),
            FieldRef(value("in.a[i]"), 1));
  // Casts are stepped through only when asked.
  EXPECT_EQ(getFieldRefFromValue(value("cast"), false),
            FieldRef(value("cast"), 0));
  EXPECT_EQ(getFieldRefFromValue(value("cast"), true), FieldRef(w, 3));
  EXPECT_FALSE(getFieldRefFromValue(Value()));
  EXPECT_FALSE(getDeltaRef(value("in"), false));
}

TEST_F(FieldRefsTest, CacheFillsThePathAndKeepsFlagsApart) {
  FieldRefCache cache;
  Value w = value("w"), wa = value("w.a"), wac = value("w.a.c");
  EXPECT_EQ(cache.getFieldRefFromValue(wac), FieldRef(w, 3));
  // Every value on the path, and the root, is cached after one call.
  EXPECT_TRUE(cache.contains(wac, false));
  EXPECT_TRUE(cache.contains(wa, false));
  EXPECT_TRUE(cache.contains(w, false));
  EXPECT_EQ(cache.size(), 3u);
  EXPECT_EQ(cache.getFieldRefFromValue(wa), FieldRef(w, 1));
  EXPECT_EQ(cache.getFieldRefFromValue(w), FieldRef(w, 0));
  EXPECT_EQ(cache.size(), 3u);

  // The other flag walks again and fills separate entries; the walk stops
  // at the first cached value of its own flag.
  EXPECT_FALSE(cache.contains(wac, true));
  EXPECT_EQ(cache.getFieldRefFromValue(wa, true), FieldRef(w, 1));
  EXPECT_EQ(cache.size(), 5u);
  EXPECT_EQ(cache.getFieldRefFromValue(value("cast"), true), FieldRef(w, 3));
  EXPECT_EQ(cache.size(), 7u);
  EXPECT_EQ(cache.getFieldRefFromValue(value("cast"), false),
            FieldRef(value("cast"), 0));

  // A value below a cached one completes its answer from the cache.
  FieldRefCache other;
  other.getFieldRefFromValue(value("in.a"));
  EXPECT_EQ(other.getFieldRefFromValue(value("in.a[3].b")),
            getFieldRefFromValue(value("in.a[3].b")));
  EXPECT_EQ(other.getFieldRefFromValue(value("in.a[3]")),
            getFieldRefFromValue(value("in.a[3]")));
  EXPECT_FALSE(other.getFieldRefFromValue(Value()));
}

TEST_F(FieldRefsTest, FieldNames) {
  struct Case {
    FieldRef ref;
    const char *path, *safe;
    bool rootKnown;
  } cases[] = {
      {getFieldRefFromValue(value("in.a[3].b")), "in.a[3].b", "in_a_3_b", true},
      {getFieldRefFromValue(value("w.a.c")), "w.a.c", "w_a_c", true},
      {FieldRef(value("out"), 3), "out.x[1]", "out_x_1", true},
      {FieldRef(value("u"), 0), "u.clk", "u_clk", true},
      {FieldRef(value("u").getDefiningOp()->getResult(1), 1), "u.rd.data",
       "u_rd_data", true},
      // Objects are named by their name and class element.
      {FieldRef(value("o"), 2), "o.count", "o_count", true},
      // An unnamed root: no leading separator.
      {FieldRef(value("expr"), 1), "x", "x", false},
      {FieldRef(value("in.a[i]"), 1), "b", "b", false},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(getFieldName(c.ref), std::make_pair(std::string(c.path),
                                                  c.rootKnown));
    EXPECT_EQ(getFieldName(c.ref, true),
              std::make_pair(std::string(c.safe), c.rootKnown));
  }
  EXPECT_EQ(getFieldName(FieldRef()), std::make_pair(std::string(), false));
}

TEST_F(FieldRefsTest, FieldNamePastAGroundTypeStops) {
  // A field ID of a ground type, or past the last field of a bundle (4 in
  // w), names nothing more than the value itself.
  EXPECT_EQ(getFieldName(FieldRef(value("i"), 1)), std::make_pair(std::string("i"), true));
  EXPECT_EQ(getFieldName(FieldRef(value("clk"), 3)).first, "clk");
  EXPECT_EQ(getFieldName(FieldRef(value("w"), 99)).first, "w");
  // Within range, the path stops at the ground leaf it reaches.
  EXPECT_EQ(getFieldName(FieldRef(value("w"), 2)).first, "w.a.b");
}

TEST_F(FieldRefsTest, ValueByFieldIDBuildsAccessesInOrder) {
  auto module = *top->getOps<CircuitOp>().begin();
  FModuleOp m = *module.getBodyBlock()->getOps<FModuleOp>().begin();
  Block *body = m.getBodyBlock();
  ImplicitLocOpBuilder builder(UnknownLoc::get(&context), &context);
  builder.setInsertionPointToEnd(body);
  Value in = value("in");

  size_t before = body->getOperations().size();
  EXPECT_EQ(getValueByFieldID(builder, in, 0), in);
  EXPECT_EQ(body->getOperations().size(), before);

  // in.a[1]: a subfield, then a subindex.
  uint64_t id = FieldRef(getFieldRefFromValue(value("in.a"))).getFieldID() +
                cast<FVectorType>(value("in.a").getType()).getFieldID(1);
  Value got = getValueByFieldID(builder, in, id);
  ASSERT_TRUE(got);
  EXPECT_EQ(body->getOperations().size(), before + 2);
  auto subindex = got.getDefiningOp<SubindexOp>();
  ASSERT_TRUE(subindex);
  EXPECT_EQ(subindex.getIndex(), 1u);
  auto subfield = subindex.getInput().getDefiningOp<SubfieldOp>();
  ASSERT_TRUE(subfield);
  EXPECT_EQ(subfield.getFieldIndex(), 0u);
  EXPECT_EQ(subfield->getNextNode(), subindex.getOperation());
  EXPECT_EQ(getFieldRefFromValue(got), FieldRef(in, id));

  // A field the type does not have is reported, not indexed through.
  std::string message;
  ScopedDiagnosticHandler handler(&context, [&](Diagnostic &diag) {
    message = diag.str();
    return success();
  });
  EXPECT_FALSE(getValueByFieldID(builder, value("i"), 1));
  EXPECT_EQ(message, "unrecognized type for indexing through with fieldID");
  message.clear();
  EXPECT_FALSE(getValueByFieldID(builder, in, 1000));
  EXPECT_FALSE(message.empty());
  EXPECT_TRUE(succeeded(verify(m)));
}

TEST_F(FieldRefsTest, WalkGroundTypes) {
  auto str = [&](StringRef s) { return StringAttr::get(&context, s); };
  auto u = [&](int w) { return UIntType::get(&context, w); };
  auto inner = BundleType::get(&context, {{str("c"), false, u(2)},
                                          {str("d"), false, u(3)}});
  auto type = BundleType::get(&context, {{str("a"), false, u(1)},
                                         {str("b"), true, inner}});
  using Leaf = std::tuple<uint64_t, Type, bool>;
  auto walk = [&](Type t) {
    std::vector<Leaf> leaves;
    walkGroundTypes(dyn_cast<FIRRTLType>(t),
                    [&](uint64_t id, FIRRTLBaseType leaf, bool flip) {
                      leaves.emplace_back(id, leaf, flip);
                    });
    return leaves;
  };

  EXPECT_EQ(walk(type), (std::vector<Leaf>{{1, u(1), false},
                                           {3, u(2), true},
                                           {4, u(3), true}}));
  EXPECT_EQ(walk(u(5)), (std::vector<Leaf>{{0, u(5), false}}));
  EXPECT_TRUE(walk(StringType::get(&context)).empty());
  // A probe is walked as the type it refers to; vector elements in order.
  auto vec = FVectorType::get(inner, 2);
  EXPECT_EQ(walk(RefType::get(vec, false, {})),
            (std::vector<Leaf>{{2, u(2), false},
                               {3, u(3), false},
                               {5, u(2), false},
                               {6, u(3), false}}));
  // Every reported ID names its leaf.
  for (auto [id, leaf, flip] : walk(type))
    EXPECT_EQ(hw::FieldIdImpl::getFinalTypeByFieldID(type, id), leaf);
}

} // namespace
