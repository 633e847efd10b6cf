// RUN: orbek-opt --canonicalize --split-input-file %s | FileCheck %s
// RUN: orbek-opt --canonicalize="top-down=false" --split-input-file %s | FileCheck %s

// Rewrites of ops declared with an alias result: a new value takes exactly
// the result's type, and a cast is only ever built to a type the value can
// be cast to. The pass output is verified.

firrtl.circuit "AliasResults" {
// CHECK-LABEL: firrtl.module @AliasResults(
firrtl.module @AliasResults(in %sel: !firrtl.uint<1>, in %a: !firrtl.uint<4>,
                            out %o1: !firrtl.alias<T, uint<4>>) {
  // The const arm, padded to the result width, loses its const flag only;
  // the mux keeps its alias result.
  // CHECK-DAG: %[[C:.+]] = firrtl.constant 5 : !firrtl.const.uint<4>
  // CHECK-DAG: %[[CC:.+]] = firrtl.constCast %[[C]] : (!firrtl.const.uint<4>) -> !firrtl.uint<4>
  // CHECK-DAG: %[[M:.+]] = firrtl.mux(%sel, %[[CC]], %a) : (!firrtl.uint<1>, !firrtl.uint<4>, !firrtl.uint<4>) -> !firrtl.alias<T, uint<4>>
  // CHECK-DAG: firrtl.matchingconnect %o1, %[[M]] : !firrtl.alias<T, uint<4>>
  %c5 = firrtl.constant 5 : !firrtl.const.uint<3>
  %m = firrtl.mux(%sel, %c5, %a) : (!firrtl.uint<1>, !firrtl.const.uint<3>, !firrtl.uint<4>) -> !firrtl.alias<T, uint<4>>
  firrtl.matchingconnect %o1, %m : !firrtl.alias<T, uint<4>>
}
}

// -----

firrtl.circuit "AliasReductions" {
// CHECK-LABEL: firrtl.module @AliasReductions(
firrtl.module @AliasReductions(in %u: !firrtl.uint<4>,
                            out %o2: !firrtl.alias<B, uint<1>>,
                            out %o3: !firrtl.alias<B, uint<1>>,
                            out %o4: !firrtl.uint<4>) {

  // A reduction of a cat decided by a constant input becomes a constant of
  // the reduction's own (alias) type.
  // CHECK-DAG: %[[F:.+]] = "firrtl.constant"() <{value = 0 : ui1}> : () -> !firrtl.alias<B, uint<1>>
  // CHECK-DAG: %[[T:.+]] = "firrtl.constant"() <{value = 1 : ui1}> : () -> !firrtl.alias<B, uint<1>>
  // CHECK-DAG: firrtl.matchingconnect %o2, %[[F]] : !firrtl.alias<B, uint<1>>
  // CHECK-DAG: firrtl.matchingconnect %o3, %[[T]] : !firrtl.alias<B, uint<1>>
  %c0 = firrtl.constant 0 : !firrtl.uint<2>
  %c2 = firrtl.constant 2 : !firrtl.uint<2>
  %cat = firrtl.cat %c0, %u : (!firrtl.uint<2>, !firrtl.uint<4>) -> !firrtl.uint<6>
  %r = firrtl.andr %cat : (!firrtl.uint<6>) -> !firrtl.alias<B, uint<1>>
  firrtl.matchingconnect %o2, %r : !firrtl.alias<B, uint<1>>
  %cat2 = firrtl.cat %c2, %u : (!firrtl.uint<2>, !firrtl.uint<4>) -> !firrtl.uint<6>
  %r2 = firrtl.orr %cat2 : (!firrtl.uint<6>) -> !firrtl.alias<B, uint<1>>
  firrtl.matchingconnect %o3, %r2 : !firrtl.alias<B, uint<1>>

  // The cat without its zero input is a new operand of the reduction; it
  // stands in for no value of the old cat's (alias) type.
  // CHECK-DAG: %[[K:.+]] = firrtl.cat %u, %{{.+}} : (!firrtl.uint<4>, !firrtl.uint<2>) -> !firrtl.uint<6>
  // CHECK-DAG: %[[X:.+]] = firrtl.xorr %[[K]] : (!firrtl.uint<6>) -> !firrtl.uint<1>
  // CHECK-DAG: %[[XP:.+]] = firrtl.pad %[[X]], 4
  // CHECK-DAG: firrtl.matchingconnect %o4, %[[XP]]
  %z = firrtl.constant 0 : !firrtl.uint<2>
  %cat3 = firrtl.cat %z, %u, %c2 : (!firrtl.uint<2>, !firrtl.uint<4>, !firrtl.uint<2>) -> !firrtl.alias<W, uint<8>>
  %x = firrtl.xorr %cat3 : (!firrtl.alias<W, uint<8>>) -> !firrtl.uint<1>
  %xp = firrtl.pad %x, 4 : (!firrtl.uint<1>) -> !firrtl.uint<4>
  firrtl.matchingconnect %o4, %xp : !firrtl.uint<4>
}
}

// -----

// A zero-width or narrow selector is widened; the rebuilt mux keeps the old
// mux's plain result type even when an arm is an alias, so that its users
// keep the type they read.
firrtl.circuit "PlainMuxOfAliasArm" {
// CHECK-LABEL: firrtl.module @PlainMuxOfAliasArm(
firrtl.module @PlainMuxOfAliasArm(in %z: !firrtl.uint<0>, in %s: !firrtl.uint<1>,
                                  in %x: !firrtl.uint<4>, in %a: !firrtl.alias<A, uint<4>>,
                                  out %o: !firrtl.uint<4>, out %p: !firrtl.uint<4>,
                                  out %q: !firrtl.uint<4>) {
  // CHECK-DAG: firrtl.matchingconnect %o, %x : !firrtl.uint<4>
  // CHECK-DAG: firrtl.matchingconnect %p, %x : !firrtl.uint<4>
  // CHECK-DAG: %[[S:.+]] = firrtl.pad %s, 2
  // CHECK-DAG: %[[K:.+]] = firrtl.int.mux4cell(%[[S]], %a, %x, %a, %x) : (!firrtl.uint<2>, !firrtl.alias<A, uint<4>>, !firrtl.uint<4>, !firrtl.alias<A, uint<4>>, !firrtl.uint<4>) -> !firrtl.uint<4>
  // CHECK-DAG: firrtl.matchingconnect %q, %[[K]] : !firrtl.uint<4>
  %m = firrtl.mux(%z, %a, %x) : (!firrtl.uint<0>, !firrtl.alias<A, uint<4>>, !firrtl.uint<4>) -> !firrtl.uint<4>
  firrtl.matchingconnect %o, %m : !firrtl.uint<4>
  %n = firrtl.int.mux2cell(%z, %a, %x) : (!firrtl.uint<0>, !firrtl.alias<A, uint<4>>, !firrtl.uint<4>) -> !firrtl.uint<4>
  firrtl.matchingconnect %p, %n : !firrtl.uint<4>
  %k = firrtl.int.mux4cell(%s, %a, %x, %a, %x) : (!firrtl.uint<1>, !firrtl.alias<A, uint<4>>, !firrtl.uint<4>, !firrtl.alias<A, uint<4>>, !firrtl.uint<4>) -> !firrtl.uint<4>
  firrtl.matchingconnect %q, %k : !firrtl.uint<4>
}
}

// -----

// Ops declared with a plain result whose arms name an alias: a rebuilt mux
// would infer the type of its first arm, so it takes the root's type.
firrtl.circuit "AliasArms" {
// CHECK-LABEL: firrtl.module @AliasArms(
firrtl.module @AliasArms(in %c: !firrtl.uint<1>, in %d: !firrtl.uint<1>,
                         in %a: !firrtl.uint<4>, in %b: !firrtl.uint<4>,
                         in %x: !firrtl.uint<4>, in %ax: !firrtl.alias<A, uint<4>>) {
  // mux(a != b, x, ax) swaps its arms around an eq.
  // CHECK-DAG: firrtl.mux(%{{.+}}, %ax, %x) : (!firrtl.uint<1>, !firrtl.alias<A, uint<4>>, !firrtl.uint<4>) -> !firrtl.uint<4>
  %ne = firrtl.neq %a, %b : (!firrtl.uint<4>, !firrtl.uint<4>) -> !firrtl.uint<1>
  %m1 = firrtl.mux(%ne, %x, %ax) : (!firrtl.uint<1>, !firrtl.uint<4>, !firrtl.alias<A, uint<4>>) -> !firrtl.uint<4>
  %n1 = firrtl.node interesting_name %m1 : !firrtl.uint<4>
  // A shared true arm merges the conditions with an or.
  // CHECK-DAG: firrtl.mux(%{{.+}}, %ax, %x) : (!firrtl.uint<1>, !firrtl.alias<A, uint<4>>, !firrtl.uint<4>) -> !firrtl.uint<4>
  %in2 = firrtl.mux(%d, %ax, %x) : (!firrtl.uint<1>, !firrtl.alias<A, uint<4>>, !firrtl.uint<4>) -> !firrtl.uint<4>
  %m2 = firrtl.mux(%c, %ax, %in2) : (!firrtl.uint<1>, !firrtl.alias<A, uint<4>>, !firrtl.uint<4>) -> !firrtl.uint<4>
  %n2 = firrtl.node interesting_name %m2 : !firrtl.uint<4>
  // A shared false arm merges the conditions with an and.
  // CHECK-DAG: firrtl.mux(%{{.+}}, %ax, %b) : (!firrtl.uint<1>, !firrtl.alias<A, uint<4>>, !firrtl.uint<4>) -> !firrtl.uint<4>
  %in3 = firrtl.mux(%c, %ax, %b) : (!firrtl.uint<1>, !firrtl.alias<A, uint<4>>, !firrtl.uint<4>) -> !firrtl.uint<4>
  %m3 = firrtl.mux(%d, %in3, %b) : (!firrtl.uint<1>, !firrtl.uint<4>, !firrtl.uint<4>) -> !firrtl.uint<4>
  %n3 = firrtl.node interesting_name %m3 : !firrtl.uint<4>
}
}
