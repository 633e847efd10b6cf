// RUN: orbek-opt --allow-unregistered-dialect --canonicalize %s | FileCheck %s
// RUN: orbek-opt --allow-unregistered-dialect --cse %s | FileCheck %s
// RUN: orbek-opt --allow-unregistered-dialect --canonicalize --cse --canonicalize %s | FileCheck %s

// The folders unify constants by the value they read from each constant's
// fold: constants of one value and type become one, and no constant takes the
// value or the type of another. "test.use" keeps every value alive; its
// operands show which constants were merged. Canonicalization moves the
// constants to the top of the module, so only their set is checked.

firrtl.circuit "Constants" {
// CHECK-LABEL: firrtl.module @Constants
firrtl.module @Constants() {
  // Three values feeding one op keep their own values; the repeated 3 is
  // merged into the first.
  // CHECK-DAG: %[[C1:.+]] = firrtl.constant 1 : !firrtl.uint<8>
  // CHECK-DAG: %[[C2:.+]] = firrtl.constant 2 : !firrtl.uint<8>
  // CHECK-DAG: %[[C3:.+]] = firrtl.constant 3 : !firrtl.uint<8>
  // CHECK-DAG: "test.use"(%[[C1]], %[[C2]], %[[C3]])
  // CHECK-DAG: "test.use"(%[[C3]], %[[C3]])
  %c1 = firrtl.constant 1 : !firrtl.uint<8>
  %c2 = firrtl.constant 2 : !firrtl.uint<8>
  %c3 = firrtl.constant 3 : !firrtl.uint<8>
  %c3b = firrtl.constant 3 : !firrtl.uint<8>
  "test.use"(%c1, %c2, %c3) : (!firrtl.uint<8>, !firrtl.uint<8>, !firrtl.uint<8>) -> ()
  "test.use"(%c3, %c3b) : (!firrtl.uint<8>, !firrtl.uint<8>) -> ()

  // One bit pattern in types of other signs, widths or constness, and in an
  // alias type, stays apart.
  // CHECK-DAG: %[[S:.+]] = firrtl.constant -1 : !firrtl.sint<2>
  // CHECK-DAG: %[[U:.+]] = firrtl.constant 3 : !firrtl.uint<2>
  // CHECK-DAG: %[[K:.+]] = firrtl.constant 3 : !firrtl.const.uint<2>
  // CHECK-DAG: %[[W:.+]] = firrtl.constant 3 : !firrtl.uint<3>
  // CHECK-DAG: %[[A:.+]] = "firrtl.constant"() <{value = 3 : ui2}> : () -> !firrtl.alias<Two, uint<2>>
  // CHECK-DAG: "test.use"(%[[S]], %[[U]], %[[K]], %[[W]], %[[A]])
  %s = firrtl.constant -1 : !firrtl.sint<2>
  %u = firrtl.constant 3 : !firrtl.uint<2>
  %k = firrtl.constant 3 : !firrtl.const.uint<2>
  %w = firrtl.constant 3 : !firrtl.uint<3>
  %a = "firrtl.constant"() <{value = 3 : ui2}> : () -> !firrtl.alias<Two, uint<2>>
  "test.use"(%s, %u, %k, %w, %a) : (!firrtl.sint<2>, !firrtl.uint<2>, !firrtl.const.uint<2>, !firrtl.uint<3>, !firrtl.alias<Two, uint<2>>) -> ()

  // Special constants keep their value and kind.
  // CHECK-DAG: %[[CLK1:.+]] = firrtl.specialconstant 1 : !firrtl.clock
  // CHECK-DAG: %[[CLK0:.+]] = firrtl.specialconstant 0 : !firrtl.clock
  // CHECK-DAG: %[[RST1:.+]] = firrtl.specialconstant 1 : !firrtl.reset
  // CHECK-DAG: %[[ARST1:.+]] = firrtl.specialconstant 1 : !firrtl.asyncreset
  // CHECK-DAG: "test.use"(%[[CLK1]], %[[CLK0]], %[[RST1]], %[[ARST1]], %[[CLK1]])
  %clk1 = firrtl.specialconstant 1 : !firrtl.clock
  %clk0 = firrtl.specialconstant 0 : !firrtl.clock
  %rst1 = firrtl.specialconstant 1 : !firrtl.reset
  %arst1 = firrtl.specialconstant 1 : !firrtl.asyncreset
  %clk1b = firrtl.specialconstant 1 : !firrtl.clock
  "test.use"(%clk1, %clk0, %rst1, %arst1, %clk1b) : (!firrtl.clock, !firrtl.clock, !firrtl.reset, !firrtl.asyncreset, !firrtl.clock) -> ()

  // Aggregate constants keep their fields.
  // CHECK-DAG: %[[G2:.+]] = firrtl.aggregateconstant [2 : ui8] : !firrtl.vector<uint<8>, 1>
  // CHECK-DAG: %[[G1:.+]] = firrtl.aggregateconstant [1 : ui8] : !firrtl.vector<uint<8>, 1>
  // CHECK-DAG: %[[B:.+]] = firrtl.aggregateconstant [1 : ui1, [2 : ui2, 3 : ui2]] : !firrtl.bundle<a: uint<1>, b: vector<uint<2>, 2>>
  // CHECK-DAG: "test.use"(%[[G2]], %[[G1]], %[[G2]], %[[B]])
  %g2 = firrtl.aggregateconstant [2 : ui8] : !firrtl.vector<uint<8>, 1>
  %g1 = firrtl.aggregateconstant [1 : ui8] : !firrtl.vector<uint<8>, 1>
  %g2b = firrtl.aggregateconstant [2 : ui8] : !firrtl.vector<uint<8>, 1>
  %b = firrtl.aggregateconstant [1 : ui1, [2 : ui2, 3 : ui2]] : !firrtl.bundle<a: uint<1>, b: vector<uint<2>, 2>>
  "test.use"(%g2, %g1, %g2b, %b) : (!firrtl.vector<uint<8>, 1>, !firrtl.vector<uint<8>, 1>, !firrtl.vector<uint<8>, 1>, !firrtl.bundle<a: uint<1>, b: vector<uint<2>, 2>>) -> ()
}
}
