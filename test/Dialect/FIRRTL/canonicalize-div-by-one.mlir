// RUN: orbek-opt --canonicalize="enable-patterns=none" %s | FileCheck %s
// RUN: orbek-opt --canonicalize %s | FileCheck %s

// Division by a constant 1: the dividend stands in only with exactly the
// result's type; otherwise two constants still fold to their quotient. A
// divisor is read with its sign, so a one-bit sint whose bit is set is -1.

firrtl.circuit "DivByOne" {
// CHECK-LABEL: firrtl.module @DivByOne(
firrtl.module @DivByOne(in %x: !firrtl.sint, in %u: !firrtl.uint<4>,
                        in %s: !firrtl.sint<4>,
                        out %o1: !firrtl.sint<5>, out %o2: !firrtl.uint<4>,
                        out %o3: !firrtl.sint, out %o4: !firrtl.sint,
                        out %o5: !firrtl.sint<5>, out %o6: !firrtl.uint<4>,
                        out %o7: !firrtl.sint<5>, out %o8: !firrtl.sint<5>) {
  %m8 = firrtl.constant -8 : !firrtl.sint<4>
  %p1 = firrtl.constant 1 : !firrtl.sint<2>
  %m1 = firrtl.constant -1 : !firrtl.sint<1>
  %c12 = firrtl.constant 12 : !firrtl.const.uint<4>
  %u1 = firrtl.constant 1 : !firrtl.uint<1>
  %c6 = firrtl.constant 6 : !firrtl.sint<4>
  // CHECK-DAG: %[[M8:.+]] = firrtl.constant -8 : !firrtl.sint<5>
  // CHECK-DAG: firrtl.matchingconnect %o1, %[[M8]]
  %d1 = firrtl.div %m8, %p1 : (!firrtl.sint<4>, !firrtl.sint<2>) -> !firrtl.sint<5>
  firrtl.matchingconnect %o1, %d1 : !firrtl.sint<5>
  // CHECK-DAG: %[[C12:.+]] = firrtl.constant 12 : !firrtl.uint<4>
  // CHECK-DAG: firrtl.matchingconnect %o2, %[[C12]]
  %d2 = firrtl.div %c12, %u1 : (!firrtl.const.uint<4>, !firrtl.uint<1>) -> !firrtl.uint<4>
  firrtl.matchingconnect %o2, %d2 : !firrtl.uint<4>
  // x / 1 is x; x / -1 is -x and stays.
  // CHECK-DAG: firrtl.connect %o3, %x : !firrtl.sint
  %d3 = firrtl.div %x, %p1 : (!firrtl.sint, !firrtl.sint<2>) -> !firrtl.sint
  firrtl.connect %o3, %d3 : !firrtl.sint
  // CHECK-DAG: %[[NEG:.+]] = firrtl.div %x, %{{.+}} : (!firrtl.sint, !firrtl.sint<1>) -> !firrtl.sint
  // CHECK-DAG: firrtl.connect %o4, %[[NEG]] : !firrtl.sint
  %d4 = firrtl.div %x, %m1 : (!firrtl.sint, !firrtl.sint<1>) -> !firrtl.sint
  firrtl.connect %o4, %d4 : !firrtl.sint
  // Known widths: 6 / -1 is -6, and a sint dividend, one bit narrower than
  // its quotient, is not forwarded.
  // CHECK-DAG: %[[M6:.+]] = firrtl.constant -6 : !firrtl.sint<5>
  // CHECK-DAG: firrtl.{{(matching)?}}connect %o5, %[[M6]]
  %d5 = firrtl.div %c6, %m1 : (!firrtl.sint<4>, !firrtl.sint<1>) -> !firrtl.sint<5>
  firrtl.connect %o5, %d5 : !firrtl.sint<5>
  // CHECK-DAG: firrtl.matchingconnect %o6, %u : !firrtl.uint<4>
  %d6 = firrtl.div %u, %u1 : (!firrtl.uint<4>, !firrtl.uint<1>) -> !firrtl.uint<4>
  firrtl.matchingconnect %o6, %d6 : !firrtl.uint<4>
  // CHECK-DAG: %[[S1:.+]] = firrtl.div %s, %{{.+}} : (!firrtl.sint<4>, !firrtl.sint<2>) -> !firrtl.sint<5>
  // CHECK-DAG: firrtl.matchingconnect %o7, %[[S1]]
  %d7 = firrtl.div %s, %p1 : (!firrtl.sint<4>, !firrtl.sint<2>) -> !firrtl.sint<5>
  firrtl.matchingconnect %o7, %d7 : !firrtl.sint<5>
  // The most negative value by -1 does not wrap.
  // CHECK-DAG: %[[P8:.+]] = firrtl.constant 8 : !firrtl.sint<5>
  // CHECK-DAG: firrtl.matchingconnect %o8, %[[P8]]
  %d8 = firrtl.div %m8, %m1 : (!firrtl.sint<4>, !firrtl.sint<1>) -> !firrtl.sint<5>
  firrtl.matchingconnect %o8, %d8 : !firrtl.sint<5>
}
}
