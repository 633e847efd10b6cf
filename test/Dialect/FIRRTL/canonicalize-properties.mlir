// RUN: orbek-opt --allow-unregistered-dialect --canonicalize %s | FileCheck %s
// RUN: orbek-opt --allow-unregistered-dialect --canonicalize="enable-patterns=none" %s | FileCheck %s --check-prefix=FOLD

// Folds of the property ops and the domain cast, and the rules that merge
// string concatenations. Property integer shifts keep the bit width of the
// shifted constant: a left shift loses the bits it moves past the top.

firrtl.circuit "Integers" {
// CHECK-LABEL: firrtl.module @Integers
// FOLD-LABEL: firrtl.module @Integers
firrtl.module @Integers(in %x: !firrtl.integer, in %n: !firrtl.integer) {
  %m8 = "firrtl.integer"() <{value = -8 : si4}> : () -> !firrtl.integer
  %one = "firrtl.integer"() <{value = 1 : si2}> : () -> !firrtl.integer
  %two = "firrtl.integer"() <{value = 2 : si3}> : () -> !firrtl.integer
  %zero = "firrtl.integer"() <{value = 0 : si1}> : () -> !firrtl.integer
  %hundred = "firrtl.integer"() <{value = 100 : si8}> : () -> !firrtl.integer
  %minus = "firrtl.integer"() <{value = -1 : si1}> : () -> !firrtl.integer
  %six = "firrtl.integer"() <{value = 6 : si4}> : () -> !firrtl.integer
  // (A value prints as a bare number when that reads back at its width.)
  // CHECK-DAG: %[[M4:.+]] = firrtl.integer -4{{$}}
  // CHECK-DAG: %[[M1:.+]] = firrtl.integer -1{{$}}
  // CHECK-DAG: %[[Z:.+]] = firrtl.integer() <{value = 0 : si2}>
  // CHECK-DAG: %[[Z4:.+]] = firrtl.integer() <{value = 0 : si4}>
  // CHECK-DAG: %[[SIX:.+]] = firrtl.integer 6{{$}}
  // CHECK-DAG: %[[ONE:.+]] = firrtl.integer() <{value = 1 : si2}>
  // shr sign-fills; an amount beyond the width leaves the sign.
  %shr = firrtl.integer.shr %m8, %one : (!firrtl.integer, !firrtl.integer) -> !firrtl.integer
  %shrfar = firrtl.integer.shr %m8, %hundred : (!firrtl.integer, !firrtl.integer) -> !firrtl.integer
  // shl of 1 (two bits) by 2 moves the bit out; 6 << 1 wraps to -4 in four
  // bits; a negative amount (a one-bit -1 reads as 1 unsigned) shifts every
  // bit out.
  %shlout = firrtl.integer.shl %one, %two : (!firrtl.integer, !firrtl.integer) -> !firrtl.integer
  %shlwrap = firrtl.integer.shl %six, %one : (!firrtl.integer, !firrtl.integer) -> !firrtl.integer
  %shlneg = firrtl.integer.shl %six, %minus : (!firrtl.integer, !firrtl.integer) -> !firrtl.integer
  // A shift by zero is the value; by an unknown amount nothing folds.
  %shl0 = firrtl.integer.shl %x, %zero : (!firrtl.integer, !firrtl.integer) -> !firrtl.integer
  // CHECK-DAG: %[[SHLN:.+]] = firrtl.integer.shl %[[ONE]], %n
  %shln = firrtl.integer.shl %one, %n : (!firrtl.integer, !firrtl.integer) -> !firrtl.integer
  // Sums and products never fold.
  // CHECK-DAG: %[[ADD:.+]] = firrtl.integer.add %[[ONE]], %[[SIX]]
  // CHECK-DAG: %[[MUL:.+]] = firrtl.integer.mul %[[ONE]], %[[SIX]]
  %add = firrtl.integer.add %one, %six : (!firrtl.integer, !firrtl.integer) -> !firrtl.integer
  %mul = firrtl.integer.mul %one, %six : (!firrtl.integer, !firrtl.integer) -> !firrtl.integer
  // CHECK: "test.use"(%[[M4]], %[[M1]], %[[Z]], %[[M4]], %[[Z4]], %x, %[[SHLN]], %[[ADD]], %[[MUL]])
  // FOLD: "test.use"(%{{.+}}, %{{.+}}, %{{.+}}, %{{.+}}, %{{.+}}, %x,
  "test.use"(%shr, %shrfar, %shlout, %shlwrap, %shlneg, %shl0, %shln, %add, %mul) : (!firrtl.integer, !firrtl.integer, !firrtl.integer, !firrtl.integer, !firrtl.integer, !firrtl.integer, !firrtl.integer, !firrtl.integer, !firrtl.integer) -> ()
}

// CHECK-LABEL: firrtl.module @Booleans
firrtl.module @Booleans(in %x: !firrtl.bool) {
  %t = firrtl.bool true
  %f = firrtl.bool false
  // CHECK-DAG: %[[T:.+]] = firrtl.bool true
  // CHECK-DAG: %[[F:.+]] = firrtl.bool false
  %and_tf = firrtl.bool.and %t, %f
  %or_tf = firrtl.bool.or %t, %f
  %xor_tt = firrtl.bool.xor %t, %t
  %and_xt = firrtl.bool.and %x, %t
  %and_fx = firrtl.bool.and %f, %x
  %or_xf = firrtl.bool.or %x, %f
  %or_tx = firrtl.bool.or %t, %x
  %xor_xf = firrtl.bool.xor %x, %f
  // x xor true would need a not: it stays.
  // CHECK-DAG: %[[XT:.+]] = firrtl.bool.xor %x, %[[T]]
  %xor_xt = firrtl.bool.xor %x, %t
  // CHECK: "test.use"(%[[F]], %[[T]], %[[F]], %x, %[[F]], %x, %[[T]], %x, %[[XT]])
  "test.use"(%and_tf, %or_tf, %xor_tt, %and_xt, %and_fx, %or_xf, %or_tx, %xor_xf, %xor_xt) : (!firrtl.bool, !firrtl.bool, !firrtl.bool, !firrtl.bool, !firrtl.bool, !firrtl.bool, !firrtl.bool, !firrtl.bool, !firrtl.bool) -> ()
}

// CHECK-LABEL: firrtl.module @Equality
firrtl.module @Equality(in %x: !firrtl.string) {
  %a = firrtl.string "a"
  %a2 = firrtl.string "a"
  %i2 = firrtl.integer 2
  %wide = "firrtl.integer"() <{value = 2 : si8}> : () -> !firrtl.integer
  // Equal texts are one attribute; equal values of other widths are not.
  // CHECK-DAG: %[[T:.+]] = firrtl.bool true
  // CHECK-DAG: %[[F:.+]] = firrtl.bool false
  // CHECK-DAG: %[[EQX:.+]] = firrtl.prop.eq %x, %{{.+}} : !firrtl.string
  %eqs = firrtl.prop.eq %a, %a2 : !firrtl.string
  %eqi = firrtl.prop.eq %i2, %wide : !firrtl.integer
  %eqx = firrtl.prop.eq %x, %a : !firrtl.string
  // CHECK: "test.use"(%[[T]], %[[F]], %[[EQX]])
  "test.use"(%eqs, %eqi, %eqx) : (!firrtl.bool, !firrtl.bool, !firrtl.bool) -> ()
}

// CHECK-LABEL: firrtl.module @Strings
// FOLD-LABEL: firrtl.module @Strings
firrtl.module @Strings(in %x: !firrtl.string, in %y: !firrtl.string) {
  %ab = firrtl.string "ab"
  %cd = firrtl.string "cd"
  %e = firrtl.string "e"
  %empty = firrtl.string ""
  // Two constants fold to one string; one input is that input.
  // CHECK-DAG: %[[ABCD:.+]] = firrtl.string "abcd"
  %two = firrtl.string.concat %ab, %cd : !firrtl.string
  %single = firrtl.string.concat %x : !firrtl.string
  // A constant next to an unknown string does not fold; a run of one
  // constant and nothing to drop leaves the concat alone.
  // CHECK-DAG: %[[ABX:.+]] = firrtl.string.concat %{{.+}}, %x : !firrtl.string
  %abx = firrtl.string.concat %ab, %x : !firrtl.string
  // Adjacent constants merge across an empty one, which is dropped.
  // CHECK-DAG: %[[MERGED:.+]] = firrtl.string.concat %[[ABCD]], %x, %{{.+}} : !firrtl.string
  // FOLD: firrtl.string.concat %{{[^,]+}}, %{{[^,]+}}, %{{[^,]+}}, %x, %{{[^,]+}} : !firrtl.string
  %merged = firrtl.string.concat %ab, %empty, %cd, %x, %e : !firrtl.string
  // Only empty strings: one empty string.
  // CHECK-DAG: %[[EMPTY:.+]] = firrtl.string ""
  %empties = firrtl.string.concat %empty, %empty : !firrtl.string
  // An inner concat used once is spliced in; one used twice stays.
  // CHECK-DAG: %[[FLAT:.+]] = firrtl.string.concat %y, %x, %y : !firrtl.string
  %inner = firrtl.string.concat %x, %y : !firrtl.string
  %flat = firrtl.string.concat %y, %inner : !firrtl.string
  // CHECK-DAG: %[[SHARED:.+]] = firrtl.string.concat %y, %x : !firrtl.string
  // CHECK-DAG: %[[OUTER:.+]] = firrtl.string.concat %x, %[[SHARED]] : !firrtl.string
  %shared = firrtl.string.concat %y, %x : !firrtl.string
  %outer = firrtl.string.concat %x, %shared : !firrtl.string
  // CHECK: "test.use"(%[[ABCD]], %x, %[[ABX]], %[[MERGED]], %[[EMPTY]], %[[FLAT]], %[[OUTER]], %[[SHARED]])
  "test.use"(%two, %single, %abx, %merged, %empties, %flat, %outer, %shared) : (!firrtl.string, !firrtl.string, !firrtl.string, !firrtl.string, !firrtl.string, !firrtl.string, !firrtl.string, !firrtl.string) -> ()
}

firrtl.domain @D

// CHECK-LABEL: firrtl.module @DomainCasts
firrtl.module @DomainCasts(in %x: !firrtl.uint<8>, in %d: !firrtl.domain<@D()>) {
  // Without domains the cast is its input; with one it stays.
  // CHECK: %[[C:.+]] = firrtl.unsafe_domain_cast %x domains[%d]
  %plain = firrtl.unsafe_domain_cast %x : !firrtl.uint<8>
  %cast = firrtl.unsafe_domain_cast %x domains[%d] : !firrtl.uint<8> domains[!firrtl.domain<@D()>]
  // CHECK: "test.use"(%x, %[[C]])
  "test.use"(%plain, %cast) : (!firrtl.uint<8>, !firrtl.uint<8>) -> ()
}
}
