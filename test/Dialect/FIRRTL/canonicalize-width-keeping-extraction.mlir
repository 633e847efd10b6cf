// RUN: orbek-opt --canonicalize %s | FileCheck %s --implicit-check-not="firrtl.bits %%s 3 to 0"
// RUN: orbek-opt --canonicalize="top-down=false" %s | FileCheck %s --implicit-check-not="firrtl.bits %%s 3 to 0"

// A head, tail or shr that keeps every bit of its input is the input under
// the result's sign: a cast, and no bits op. Only an input of exactly the
// result's type stands in itself; an alias-typed one goes through the cast.

firrtl.circuit "KeepAll" {
// CHECK-LABEL: firrtl.module @KeepAll(
firrtl.module @KeepAll(in %s: !firrtl.sint<4>, in %u: !firrtl.uint<4>,
                       in %cs: !firrtl.const.sint<4>,
                       in %a: !firrtl.alias<A, uint<4>>,
                       out %o1: !firrtl.uint<4>, out %o2: !firrtl.uint<4>,
                       out %o3: !firrtl.uint<4>, out %o4: !firrtl.const.uint<4>,
                       out %o5: !firrtl.uint<4>, out %o6: !firrtl.uint<4>,
                       out %o7: !firrtl.sint<3>) {
  // CHECK-DAG: %[[T:.+]] = firrtl.asUInt %s : (!firrtl.sint<4>) -> !firrtl.uint<4>
  // CHECK-DAG: firrtl.matchingconnect %o1, %[[T]]
  %t = firrtl.tail %s, 0 : (!firrtl.sint<4>) -> !firrtl.uint<4>
  firrtl.matchingconnect %o1, %t : !firrtl.uint<4>
  // CHECK-DAG: %[[H:.+]] = firrtl.asUInt %s : (!firrtl.sint<4>) -> !firrtl.uint<4>
  // CHECK-DAG: firrtl.matchingconnect %o2, %[[H]]
  %h = firrtl.head %s, 4 : (!firrtl.sint<4>) -> !firrtl.uint<4>
  firrtl.matchingconnect %o2, %h : !firrtl.uint<4>
  // CHECK-DAG: firrtl.matchingconnect %o3, %u : !firrtl.uint<4>
  %tu = firrtl.tail %u, 0 : (!firrtl.uint<4>) -> !firrtl.uint<4>
  firrtl.matchingconnect %o3, %tu : !firrtl.uint<4>
  // The cast keeps the const flag that the result has.
  // CHECK-DAG: %[[C:.+]] = firrtl.asUInt %cs : (!firrtl.const.sint<4>) -> !firrtl.const.uint<4>
  // CHECK-DAG: firrtl.matchingconnect %o4, %[[C]]
  %tc = firrtl.tail %cs, 0 : (!firrtl.const.sint<4>) -> !firrtl.const.uint<4>
  firrtl.matchingconnect %o4, %tc : !firrtl.const.uint<4>
  // CHECK-DAG: %[[A:.+]] = firrtl.asUInt %a : (!firrtl.alias<A, uint<4>>) -> !firrtl.uint<4>
  // CHECK-DAG: firrtl.matchingconnect %o5, %[[A]] : !firrtl.uint<4>
  %ha = firrtl.head %a, 4 : (!firrtl.alias<A, uint<4>>) -> !firrtl.uint<4>
  firrtl.matchingconnect %o5, %ha : !firrtl.uint<4>
  // Narrower results still take a bits op, cast back for a sint.
  // CHECK-DAG: %[[B:.+]] = firrtl.bits %s 2 to 0 : (!firrtl.sint<4>) -> !firrtl.uint<3>
  // CHECK-DAG: %[[P:.+]] = firrtl.pad %[[B]], 4
  // CHECK-DAG: firrtl.matchingconnect %o6, %[[P]]
  %t1 = firrtl.tail %s, 1 : (!firrtl.sint<4>) -> !firrtl.uint<3>
  firrtl.connect %o6, %t1 : !firrtl.uint<4>, !firrtl.uint<3>
  // CHECK-DAG: %[[R:.+]] = firrtl.bits %s 3 to 1 : (!firrtl.sint<4>) -> !firrtl.uint<3>
  // CHECK-DAG: %[[RS:.+]] = firrtl.asSInt %[[R]] : (!firrtl.uint<3>) -> !firrtl.sint<3>
  // CHECK-DAG: firrtl.matchingconnect %o7, %[[RS]]
  %r = firrtl.shr %s, 1 : (!firrtl.sint<4>) -> !firrtl.sint<3>
  firrtl.matchingconnect %o7, %r : !firrtl.sint<3>
}
}
