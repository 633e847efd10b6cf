// RUN: orbek-opt --allow-unregistered-dialect --canonicalize %s | FileCheck %s
// RUN: orbek-opt --allow-unregistered-dialect --canonicalize="enable-patterns=none" %s | FileCheck %s --check-prefix=FOLD

// Folds of the property ops and the domain cast, and the rules that merge
// string concatenations. Property integers have arbitrary precision: a fold
// keeps the width of the shifted constant when its value fits, and widens
// the attribute as far as the value needs otherwise.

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
  // CHECK-DAG: %[[FOUR:.+]] = firrtl.integer 4{{$}}
  // CHECK-DAG: %[[TWELVE:.+]] = firrtl.integer() <{value = 12 : si5}>
  // CHECK-DAG: %[[SIX:.+]] = firrtl.integer 6{{$}}
  // CHECK-DAG: %[[ONE:.+]] = firrtl.integer() <{value = 1 : si2}>
  // shr sign-fills; an amount beyond the width, or a negative one, leaves
  // the sign.
  %shr = firrtl.integer.shr %m8, %one : (!firrtl.integer, !firrtl.integer) -> !firrtl.integer
  %shrfar = firrtl.integer.shr %m8, %hundred : (!firrtl.integer, !firrtl.integer) -> !firrtl.integer
  %shrneg = firrtl.integer.shr %m8, %minus : (!firrtl.integer, !firrtl.integer) -> !firrtl.integer
  // shl of 1 (two bits) by 2 is 4 in four bits; 6 << 1 is 12 in five bits.
  %shlwide = firrtl.integer.shl %one, %two : (!firrtl.integer, !firrtl.integer) -> !firrtl.integer
  %shlgrow = firrtl.integer.shl %six, %one : (!firrtl.integer, !firrtl.integer) -> !firrtl.integer
  // A negative amount has no value to give.
  // CHECK-DAG: %[[SHLNEG:.+]] = firrtl.integer.shl %[[SIX]], %{{.+}}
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
  // CHECK: "test.use"(%[[M4]], %[[M1]], %[[M1]], %[[FOUR]], %[[TWELVE]], %[[SHLNEG]], %x, %[[SHLN]], %[[ADD]], %[[MUL]])
  // FOLD: "test.use"(%{{.+}}, %{{.+}}, %{{.+}}, %{{.+}}, %{{.+}}, %{{.+}}, %x,
  "test.use"(%shr, %shrfar, %shrneg, %shlwide, %shlgrow, %shlneg, %shl0, %shln, %add, %mul) : (!firrtl.integer, !firrtl.integer, !firrtl.integer, !firrtl.integer, !firrtl.integer, !firrtl.integer, !firrtl.integer, !firrtl.integer, !firrtl.integer, !firrtl.integer) -> ()
}

// CHECK-LABEL: firrtl.module @WideShifts
firrtl.module @WideShifts() {
  // Written numbers get the width their digits need: 1 and 3 are si4.
  %one = firrtl.integer 1
  %three = firrtl.integer 3
  %zero = firrtl.integer 0
  %m5 = firrtl.integer -5
  %five = firrtl.integer 5
  %hundred = "firrtl.integer"() <{value = 100 : si8}> : () -> !firrtl.integer
  %beyond = "firrtl.integer"() <{value = 16777215 : si25}> : () -> !firrtl.integer
  %huge = "firrtl.integer"() <{value = 18446744073709551616 : si66}> : () -> !firrtl.integer
  // CHECK-DAG: %[[EIGHT:.+]] = firrtl.integer 8{{$}}
  // CHECK-DAG: %[[BIG:.+]] = firrtl.integer() <{value = 1267650600228229401496703205376 : si102}>
  // CHECK-DAG: %[[M160:.+]] = firrtl.integer() <{value = -160 : si9}>
  // CHECK-DAG: %[[Z:.+]] = firrtl.integer 0{{$}}
  // CHECK-DAG: %[[M3:.+]] = firrtl.integer -3{{$}}
  // CHECK-DAG: %[[BEYOND:.+]] = firrtl.integer.shl %[[ONE:[^,]+]], %{{.+}}
  // CHECK-DAG: %[[HUGE:.+]] = firrtl.integer.shl %[[ONE]], %{{.+}}
  %eight = firrtl.integer.shl %one, %three : (!firrtl.integer, !firrtl.integer) -> !firrtl.integer
  %wide = firrtl.integer.shl %one, %hundred : (!firrtl.integer, !firrtl.integer) -> !firrtl.integer
  %m160 = firrtl.integer.shl %m5, %five : (!firrtl.integer, !firrtl.integer) -> !firrtl.integer
  %m3 = firrtl.integer.shr %m5, %one : (!firrtl.integer, !firrtl.integer) -> !firrtl.integer
  // Zero stays zero however far it moves.
  %zhuge = firrtl.integer.shl %zero, %huge : (!firrtl.integer, !firrtl.integer) -> !firrtl.integer
  // Past the widest integer type a left shift cannot be held.
  %nobeyond = firrtl.integer.shl %one, %beyond : (!firrtl.integer, !firrtl.integer) -> !firrtl.integer
  %nohuge = firrtl.integer.shl %one, %huge : (!firrtl.integer, !firrtl.integer) -> !firrtl.integer
  // CHECK: "test.use"(%[[EIGHT]], %[[BIG]], %[[M160]], %[[M3]], %[[Z]], %[[BEYOND]], %[[HUGE]])
  "test.use"(%eight, %wide, %m160, %m3, %zhuge, %nobeyond, %nohuge) : (!firrtl.integer, !firrtl.integer, !firrtl.integer, !firrtl.integer, !firrtl.integer, !firrtl.integer, !firrtl.integer) -> ()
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

// An output port cannot be read: an identity shift or boolean op of one
// stays.
// CHECK-LABEL: firrtl.module @OutputOperands
// CHECK-DAG:     firrtl.integer.shl %o, %{{.+}}
// CHECK-DAG:     firrtl.integer.shr %o, %{{.+}}
// CHECK-DAG:     firrtl.bool.and %b, %{{.+}}
// CHECK-DAG:     firrtl.bool.or %b, %{{.+}}
// CHECK-DAG:     firrtl.bool.xor %b, %{{.+}}
firrtl.module @OutputOperands(out %o: !firrtl.integer, out %b: !firrtl.bool, out %r1: !firrtl.integer, out %r2: !firrtl.integer, out %r3: !firrtl.bool, out %r4: !firrtl.bool, out %r5: !firrtl.bool) {
  %zero = firrtl.integer 0
  %three = firrtl.integer 3
  %t = firrtl.bool true
  %f = firrtl.bool false
  firrtl.propassign %o, %three : !firrtl.integer
  firrtl.propassign %b, %t : !firrtl.bool
  %shl = firrtl.integer.shl %o, %zero : (!firrtl.integer, !firrtl.integer) -> !firrtl.integer
  %shr = firrtl.integer.shr %o, %zero : (!firrtl.integer, !firrtl.integer) -> !firrtl.integer
  %and = firrtl.bool.and %b, %t
  %or = firrtl.bool.or %f, %b
  %xor = firrtl.bool.xor %b, %f
  firrtl.propassign %r1, %shl : !firrtl.integer
  firrtl.propassign %r2, %shr : !firrtl.integer
  firrtl.propassign %r3, %and : !firrtl.bool
  firrtl.propassign %r4, %or : !firrtl.bool
  firrtl.propassign %r5, %xor : !firrtl.bool
}

// Property constants in a layer block, written there or made by a fold,
// stay in it: a layer block may not read a property value from outside.
// CHECK-LABEL: firrtl.module @LayerConstants
// CHECK-NEXT: firrtl.layerblock @L {
// CHECK-DAG: firrtl.string "x"
// CHECK-DAG: firrtl.integer{{.*}}12
// CHECK: }
firrtl.layer @L bind {}
firrtl.module private @Sink(in %s: !firrtl.string, in %i: !firrtl.integer) {}
firrtl.module @LayerConstants() {
  firrtl.layerblock @L {
    %s = firrtl.string "x"
    %three = firrtl.integer 3
    %two = firrtl.integer 2
    %i = firrtl.integer.shl %three, %two : (!firrtl.integer, !firrtl.integer) -> !firrtl.integer
    %sink_s, %sink_i = firrtl.instance sink @Sink(in s: !firrtl.string, in i: !firrtl.integer)
    firrtl.propassign %sink_s, %s : !firrtl.string
    firrtl.propassign %sink_i, %i : !firrtl.integer
  }
}

// CHECK-LABEL: firrtl.module @Equality
firrtl.module @Equality(in %x: !firrtl.string) {
  %a = firrtl.string "a"
  %a2 = firrtl.string "a"
  %b = firrtl.string "b"
  %i1 = firrtl.integer 1
  %i2 = firrtl.integer 2
  %wide = "firrtl.integer"() <{value = 2 : si8}> : () -> !firrtl.integer
  %one64 = "firrtl.integer"() <{value = 1 : si64}> : () -> !firrtl.integer
  %m1 = "firrtl.integer"() <{value = -1 : si1}> : () -> !firrtl.integer
  %m1wide = "firrtl.integer"() <{value = -1 : si64}> : () -> !firrtl.integer
  %t = firrtl.bool true
  %f = firrtl.bool false
  // Equal texts are equal; integers compare by value whatever their widths.
  // CHECK-DAG: %[[T:.+]] = firrtl.bool true
  // CHECK-DAG: %[[F:.+]] = firrtl.bool false
  // CHECK-DAG: %[[EQX:.+]] = firrtl.prop.eq %x, %{{.+}} : !firrtl.string
  %eqs = firrtl.prop.eq %a, %a2 : !firrtl.string
  %nes = firrtl.prop.eq %a, %b : !firrtl.string
  %eqi = firrtl.prop.eq %i2, %wide : !firrtl.integer
  %eq1 = firrtl.prop.eq %i1, %one64 : !firrtl.integer
  %eqm1 = firrtl.prop.eq %m1, %m1wide : !firrtl.integer
  %nei = firrtl.prop.eq %i1, %wide : !firrtl.integer
  %eqb = firrtl.prop.eq %f, %f : !firrtl.bool
  %neb = firrtl.prop.eq %t, %f : !firrtl.bool
  %eqx = firrtl.prop.eq %x, %a : !firrtl.string
  // CHECK: "test.use"(%[[T]], %[[F]], %[[T]], %[[T]], %[[T]], %[[F]], %[[T]], %[[F]], %[[EQX]])
  "test.use"(%eqs, %nes, %eqi, %eq1, %eqm1, %nei, %eqb, %neb, %eqx) : (!firrtl.bool, !firrtl.bool, !firrtl.bool, !firrtl.bool, !firrtl.bool, !firrtl.bool, !firrtl.bool, !firrtl.bool, !firrtl.bool) -> ()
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
// A condition of a property assertion that would fold to false stays as
// written: the constant false would make the assertion fail verification.
// The same ops fold elsewhere.
// CHECK-LABEL: firrtl.class private @Assertions
// CHECK:         %[[F:.+]] = firrtl.bool false
// CHECK:         %[[X:.+]] = firrtl.bool.xor
// CHECK-NEXT:    firrtl.property_assert %[[X]], "xor"
// CHECK-NEXT:    %[[A:.+]] = firrtl.bool.and
// CHECK-NEXT:    firrtl.property_assert %[[A]], "and"
// CHECK-NEXT:    %[[E:.+]] = firrtl.prop.eq
// CHECK-NEXT:    firrtl.property_assert %[[E]], "eq"
// CHECK-NEXT:    firrtl.propassign %o, %[[F]]
firrtl.class private @Assertions(out %o: !firrtl.bool) {
  %t = firrtl.bool true
  %f = firrtl.bool false
  %0 = firrtl.integer 0
  %1 = firrtl.integer 1
  %ok = firrtl.bool.xor %t, %t
  firrtl.property_assert %ok, "xor" : !firrtl.bool
  %a = firrtl.bool.and %f, %t
  firrtl.property_assert %a, "and" : !firrtl.bool
  %e = firrtl.prop.eq %0, %1 : !firrtl.integer
  firrtl.property_assert %e, "eq" : !firrtl.bool
  %x = firrtl.bool.and %f, %t
  firrtl.propassign %o, %x : !firrtl.bool
}
}
