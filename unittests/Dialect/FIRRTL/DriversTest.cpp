//===- DriversTest.cpp - The values that drive a value --------------------===//

#include "ParsedCircuitFixture.h"
#include "orbek/Dialect/FIRRTL/Utils/FIRRTLDrivers.h"

using namespace mlir;
using namespace orbek;
using namespace orbek::firrtl;

namespace {

constexpr llvm::StringLiteral circuit = R"mlir(
firrtl.circuit "M" {
firrtl.extmodule private @Ext(in i: !firrtl.uint<4>, out o: !firrtl.uint<4>)
firrtl.module @M(in %in: !firrtl.uint<4>, in %x: !firrtl.uint<4>,
                 in %b: !firrtl.bundle<p: uint<4>, q: uint<4>>,
                 out %viaWire: !firrtl.uint<4>, out %undriven: !firrtl.uint<4>,
                 out %viaInst: !firrtl.uint<4>, out %viaNode: !firrtl.uint<4>) {
  %w = firrtl.wire : !firrtl.uint<4>
  firrtl.connect %w, %in : !firrtl.uint<4>
  firrtl.connect %viaWire, %w : !firrtl.uint<4>
  %rd = firrtl.wire : !firrtl.uint<4>
  firrtl.connect %rd, %viaWire : !firrtl.uint<4>
  %pad = firrtl.pad %in, 4 {tag = "pad"} : (!firrtl.uint<4>) -> !firrtl.uint<4>

  %u_i, %u_o = firrtl.instance u @Ext(in i: !firrtl.uint<4>, out o: !firrtl.uint<4>)
  firrtl.connect %u_i, %x : !firrtl.uint<4>
  firrtl.connect %viaInst, %u_o : !firrtl.uint<4>

  %n = firrtl.node %x : !firrtl.uint<4>
  firrtl.connect %viaNode, %n : !firrtl.uint<4>

  // Last-connect semantics: two drivers of one wire.
  %two = firrtl.wire : !firrtl.uint<4>
  firrtl.connect %two, %in : !firrtl.uint<4>
  firrtl.connect %two, %x : !firrtl.uint<4>

  // Drivers of fields, of the whole, and through a wire of the same type.
  %agg = firrtl.wire : !firrtl.bundle<p: uint<4>, q: uint<4>>
  %agg_p = firrtl.subfield %agg[p] {tag = "agg.p"} : !firrtl.bundle<p: uint<4>, q: uint<4>>
  %agg_q = firrtl.subfield %agg[q] {tag = "agg.q"} : !firrtl.bundle<p: uint<4>, q: uint<4>>
  firrtl.connect %agg_p, %in : !firrtl.uint<4>
  firrtl.connect %agg_q, %x : !firrtl.uint<4>

  %whole = firrtl.wire : !firrtl.bundle<p: uint<4>, q: uint<4>>
  firrtl.connect %whole, %b : !firrtl.bundle<p: uint<4>, q: uint<4>>
  %whole_q = firrtl.subfield %whole[q] {tag = "whole.q"} : !firrtl.bundle<p: uint<4>, q: uint<4>>
  firrtl.connect %whole_q, %x : !firrtl.uint<4>

  %mid = firrtl.wire : !firrtl.bundle<p: uint<4>, q: uint<4>>
  firrtl.connect %mid, %agg : !firrtl.bundle<p: uint<4>, q: uint<4>>
  %mid_q = firrtl.subfield %mid[q] {tag = "mid.q"} : !firrtl.bundle<p: uint<4>, q: uint<4>>

  // Wires that drive each other.
  %c1 = firrtl.wire : !firrtl.uint<4>
  %c2 = firrtl.wire : !firrtl.uint<4>
  firrtl.connect %c1, %c2 : !firrtl.uint<4>
  firrtl.connect %c2, %c1 : !firrtl.uint<4>

  %k = firrtl.contract %x : !firrtl.uint<4> {
  ^bb0(%arg: !firrtl.uint<4>):
    %kw = firrtl.wire : !firrtl.uint<4>
    firrtl.connect %kw, %arg : !firrtl.uint<4>
  }
}
}
)mlir";

class DriversTest : public test::ParsedCircuitFixture {
protected:
  void SetUp() override { parse(circuit); }

  using Pair = std::pair<FieldRef, FieldRef>;
  std::vector<Pair> drivers(StringRef name, bool wires = true,
                            bool nodes = true, bool casts = true) {
    std::vector<Pair> found;
    bool complete = walkDrivers(
        cast<TypedValue<FIRRTLBaseType>>(value(name)), wires, nodes, casts,
        [&](const FieldRef &dst, const FieldRef &src) {
          found.emplace_back(dst, src);
          return true;
        });
    EXPECT_TRUE(complete);
    return found;
  }
  FieldRef ref(StringRef name, uint64_t id = 0) {
    return FieldRef(value(name), id);
  }
};

TEST_F(DriversTest, ModuleScopedDriver) {
  Value in = value("in");
  EXPECT_EQ(getModuleScopedDriver(in, false, false, false), in);
  EXPECT_EQ(getModuleScopedDriver(value("viaWire"), true, false, false), in);
  EXPECT_EQ(getModuleScopedDriver(value("viaWire"), false, false, false),
            value("w"));
  EXPECT_FALSE(getModuleScopedDriver(value("undriven"), true, true, true));
  EXPECT_EQ(getModuleScopedDriver(value("pad"), false, false, false), in);
  // Instance outputs drive; inputs are driven.
  Value uo = value("u").getDefiningOp()->getResult(1);
  EXPECT_EQ(getModuleScopedDriver(value("viaInst"), false, false, false), uo);
  EXPECT_EQ(getModuleScopedDriver(value("u"), false, false, false),
            value("x"));
  EXPECT_EQ(getModuleScopedDriver(value("viaNode"), false, true, false),
            value("x"));
  EXPECT_EQ(getModuleScopedDriver(value("viaNode"), false, false, false),
            value("n"));
  // A cycle of wires has no driver.
  EXPECT_FALSE(getModuleScopedDriver(value("c1"), true, false, false));
  EXPECT_EQ(getModuleScopedDriver(value("c1"), false, false, false),
            value("c1"));
  // A block argument of a contract body drives itself.
  Value arg = getDriverFromConnect(value("kw"));
  ASSERT_TRUE(isa_and_nonnull<BlockArgument>(arg));
  EXPECT_EQ(getModuleScopedDriver(value("kw"), true, false, false), arg);
  EXPECT_FALSE(getModuleScopedDriver(Value(), true, true, true));
}

TEST_F(DriversTest, DriverFromConnectIgnoresReads) {
  // viaWire is read by the connect into rd and driven by the one from w.
  EXPECT_EQ(getDriverFromConnect(value("viaWire")), value("w"));
  EXPECT_FALSE(getDriverFromConnect(value("undriven")));
  EXPECT_FALSE(getDriverFromConnect(value("in")));
}

TEST_F(DriversTest, WalkFindsEveryDriver) {
  // Both connects of a wire, in use-list order (the later connect first).
  EXPECT_EQ(drivers("two"), (std::vector<Pair>{{ref("two"), ref("x")},
                                               {ref("two"), ref("in")}}));
  // A start value that drives itself is reported at once.
  EXPECT_EQ(drivers("in"), (std::vector<Pair>{{ref("in"), ref("in")}}));
  // Each field with its own driver, as fields of the root.
  std::vector<Pair> agg = drivers("agg");
  std::sort(agg.begin(), agg.end());
  std::vector<Pair> expected = {{ref("agg", 1), ref("in")},
                                {ref("agg", 2), ref("x")}};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(agg, expected);
  // Through a node, or not.
  EXPECT_EQ(drivers("viaNode"),
            (std::vector<Pair>{{ref("viaNode"), ref("x")}}));
  EXPECT_EQ(drivers("viaNode", true, false),
            (std::vector<Pair>{{ref("viaNode"), ref("n")}}));
  // A cycle is followed once round, without a driver.
  EXPECT_TRUE(drivers("c1").empty());
}

TEST_F(DriversTest, WalkStartedInsideADeclarationCountsFieldsOnce) {
  // whole.q is driven by the connect to the whole wire (field q of b) and
  // by its own connect; both are reported for field 2 of `whole`.
  std::vector<Pair> found = drivers("whole.q");
  std::vector<Pair> expected = {{ref("whole", 2), ref("b", 2)},
                                {ref("whole", 2), ref("x")}};
  std::sort(found.begin(), found.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(found, expected);
  // Through a whole-wire connect into another wire and down its field.
  EXPECT_EQ(drivers("mid.q"),
            (std::vector<Pair>{{ref("mid", 2), ref("x")}}));
}

TEST_F(DriversTest, CallbackStopsTheWalk) {
  int calls = 0;
  bool complete = walkDrivers(
      cast<TypedValue<FIRRTLBaseType>>(value("two")), true, true, true,
      [&](const FieldRef &, const FieldRef &) {
        ++calls;
        return false;
      });
  EXPECT_FALSE(complete);
  EXPECT_EQ(calls, 1);
}

} // namespace
