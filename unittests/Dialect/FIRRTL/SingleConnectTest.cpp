//===- SingleConnectTest.cpp - The one connect that drives a value --------===//

#include "ParsedCircuitFixture.h"

#include "orbek/Dialect/FIRRTL/IR/FIRRTLFolding.h"

using namespace mlir;
using namespace orbek::firrtl;

namespace {
using SingleConnectTest = orbek::firrtl::test::ParsedCircuitFixture;
} // namespace

TEST_F(SingleConnectTest, FindsOnlyAUniqueMatchingConnect) {
  parse(R"mlir(
firrtl.circuit "C" {
  firrtl.module @C(in %c: !firrtl.uint<1>, in %x: !firrtl.uint<4>,
                   in %p: !firrtl.analog<4>) {
    %once = firrtl.wire : !firrtl.uint<4>
    firrtl.matchingconnect %once, %x {tag = "theConnect"} : !firrtl.uint<4>
    %read = firrtl.wire : !firrtl.uint<4>
    firrtl.matchingconnect %read, %x : !firrtl.uint<4>
    // Reading a value does not drive it.
    firrtl.matchingconnect %once, %x {tag = "second"} : !firrtl.uint<4>
    %twice = firrtl.wire : !firrtl.uint<4>
    firrtl.matchingconnect %twice, %x : !firrtl.uint<4>
    firrtl.matchingconnect %twice, %x : !firrtl.uint<4>
    %plain = firrtl.wire : !firrtl.uint<4>
    firrtl.connect %plain, %x : !firrtl.uint<4>, !firrtl.uint<4>
    %parts = firrtl.wire : !firrtl.vector<uint<4>, 1>
    %part = firrtl.subindex %parts[0] : !firrtl.vector<uint<4>, 1>
    %whole = firrtl.vectorcreate %x : (!firrtl.uint<4>) -> !firrtl.vector<uint<4>, 1>
    firrtl.matchingconnect %parts, %whole : !firrtl.vector<uint<4>, 1>
    %inner = firrtl.wire : !firrtl.uint<4>
    firrtl.when %c : !firrtl.uint<1> {
      firrtl.matchingconnect %inner, %x : !firrtl.uint<4>
    }
    %analog = firrtl.wire : !firrtl.analog<4>
    firrtl.attach %analog, %p : !firrtl.analog<4>, !firrtl.analog<4>
    %none = firrtl.wire : !firrtl.uint<4>
  }
}
)mlir");
  // "once" is also the source of a later connect, which does not count.
  Operation *second = tagged("second");
  ASSERT_TRUE(second);
  second->setOperand(0, value("read"));
  second->setOperand(1, value("once"));

  EXPECT_EQ(getSingleConnectUserOf(value("once")).getOperation(),
            tagged("theConnect"));
  // Two drivers, a non-matching connect, a driven part, a driver in another
  // block, an attach, or no driver at all: none.
  for (const char *name :
       {"read", "twice", "plain", "parts", "inner", "analog", "none"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(getSingleConnectUserOf(value(name)));
  }
  EXPECT_FALSE(getSingleConnectUserOf(Value()));
}
