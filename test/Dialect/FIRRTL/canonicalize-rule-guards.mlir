// RUN: orbek-opt --allow-unregistered-dialect --canonicalize --split-input-file %s | FileCheck %s

// More rules that must not apply where the rewrite would change a type or
// build an op of an uninferred width: sign-cast round trips through a clock,
// padding the arms of an aggregate mux, zero and shift rules of uninferred
// roots, and the const flag of a padded mux selector.

firrtl.circuit "Guards" {
// CHECK-LABEL: firrtl.module @Guards
firrtl.module @Guards(in %clk: !firrtl.clock, in %c: !firrtl.uint<1>, in %x: !firrtl.uint<4>, in %va: !firrtl.vector<uint<2>, 2>, in %vb: !firrtl.vector<uint<4>, 2>, in %cz: !firrtl.const.uint<0>, in %ca: !firrtl.const.uint<4>, in %cb: !firrtl.const.uint<4>) {
  // asUInt(asSInt(clk)) is a uint<1>, not the clock.
  // CHECK: %[[CS:.+]] = firrtl.asSInt %clk : (!firrtl.clock) -> !firrtl.sint<1>
  // CHECK: %[[CU:.+]] = firrtl.asUInt %[[CS]] : (!firrtl.sint<1>) -> !firrtl.uint<1>
  %cs = firrtl.asSInt %clk : (!firrtl.clock) -> !firrtl.sint<1>
  %cu = firrtl.asUInt %cs : (!firrtl.sint<1>) -> !firrtl.uint<1>
  // A mux of vectors of different widths keeps its arms.
  // CHECK: %[[MV:.+]] = firrtl.mux(%c, %va, %vb) : (!firrtl.uint<1>, !firrtl.vector<uint<2>, 2>, !firrtl.vector<uint<4>, 2>) -> !firrtl.vector<uint<4>, 2>
  %mv = firrtl.mux(%c, %va, %vb) : (!firrtl.uint<1>, !firrtl.vector<uint<2>, 2>, !firrtl.vector<uint<4>, 2>) -> !firrtl.vector<uint<4>, 2>
  // Zeros and shift amounts of uninferred width leave the root width
  // unknown: no pad of that width is built.
  // CHECK: %[[AZ:.+]] = firrtl.add %x, %[[ZU:.+]] : (!firrtl.uint<4>, !firrtl.uint) -> !firrtl.uint
  // CHECK: %[[DL:.+]] = firrtl.dshl %x, %[[TU:.+]] : (!firrtl.uint<4>, !firrtl.uint) -> !firrtl.uint
  // dshr keeps the input's width, so it applies: bits 3 to 2, padded.
  // CHECK: %[[DB:.+]] = firrtl.bits %x 3 to 2
  // CHECK: %[[DR:.+]] = firrtl.pad %[[DB]], 4
  %zu = firrtl.constant 0 : !firrtl.uint
  %tu = firrtl.constant 2 : !firrtl.uint
  %az = firrtl.add %x, %zu : (!firrtl.uint<4>, !firrtl.uint) -> !firrtl.uint
  %dl = firrtl.dshl %x, %tu : (!firrtl.uint<4>, !firrtl.uint) -> !firrtl.uint
  %dr = firrtl.dshr %x, %tu : (!firrtl.uint<4>, !firrtl.uint) -> !firrtl.uint<4>
  // A const zero-width selector becomes a const zero: the const mux keeps
  // its type and then folds to its low arm.
  %cm = firrtl.mux(%cz, %ca, %cb) : (!firrtl.const.uint<0>, !firrtl.const.uint<4>, !firrtl.const.uint<4>) -> !firrtl.const.uint<4>
  // CHECK: "test.use"(%[[CU]], %[[MV]], %[[AZ]], %[[DL]], %[[DR]], %cb)
  "test.use"(%cu, %mv, %az, %dl, %dr, %cm) : (!firrtl.uint<1>, !firrtl.vector<uint<4>, 2>, !firrtl.uint, !firrtl.uint, !firrtl.uint<4>, !firrtl.const.uint<4>) -> ()
}
}

// -----

// A value stands in for a cast, a cvt, an xor with zero or a mux only with
// exactly the replaced type: the nodes below need their operand's type
// unchanged, alias included.
firrtl.circuit "Aliases" {
// CHECK-LABEL: firrtl.module @Aliases
firrtl.module @Aliases(in %xa: !firrtl.alias<Foo, uint<4>>, in %sa: !firrtl.alias<Bar, sint<4>>, in %y: !firrtl.uint<4>) {
  // CHECK: %[[S:.+]] = firrtl.asSInt %xa
  // CHECK: %[[U:.+]] = firrtl.asUInt %[[S]]
  // CHECK: %n = firrtl.node interesting_name %[[U]] : !firrtl.uint<4>
  %s = firrtl.asSInt %xa : (!firrtl.alias<Foo, uint<4>>) -> !firrtl.sint<4>
  %u = firrtl.asUInt %s : (!firrtl.sint<4>) -> !firrtl.uint<4>
  %n = firrtl.node interesting_name %u : !firrtl.uint<4>
  // CHECK: %[[U2:.+]] = firrtl.asUInt %xa
  // CHECK: %n2 = firrtl.node interesting_name %[[U2]] : !firrtl.uint<4>
  %u2 = firrtl.asUInt %xa : (!firrtl.alias<Foo, uint<4>>) -> !firrtl.uint<4>
  %n2 = firrtl.node interesting_name %u2 : !firrtl.uint<4>
  // CHECK: %[[C:.+]] = firrtl.cvt %sa
  // CHECK: %n3 = firrtl.node interesting_name %[[C]] : !firrtl.sint<4>
  %c = firrtl.cvt %sa : (!firrtl.alias<Bar, sint<4>>) -> !firrtl.sint<4>
  %n3 = firrtl.node interesting_name %c : !firrtl.sint<4>
  // (The xor may become another op of the result type, not %xa itself.)
  // CHECK: %n5 = firrtl.node interesting_name %{{[0-9]+}} : !firrtl.uint<4>
  %z = firrtl.constant 0 : !firrtl.uint<4>
  %x = firrtl.xor %xa, %z : (!firrtl.alias<Foo, uint<4>>, !firrtl.uint<4>) -> !firrtl.uint<4>
  %n5 = firrtl.node interesting_name %x : !firrtl.uint<4>
  // CHECK: %[[M:.+]] = firrtl.mux(%{{.+}}, %y, %xa)
  // CHECK: %n4 = firrtl.node interesting_name %[[M]] : !firrtl.uint<4>
  %eq = firrtl.eq %y, %xa : (!firrtl.uint<4>, !firrtl.alias<Foo, uint<4>>) -> !firrtl.uint<1>
  %m = firrtl.mux(%eq, %y, %xa) : (!firrtl.uint<1>, !firrtl.uint<4>, !firrtl.alias<Foo, uint<4>>) -> !firrtl.uint<4>
  %n4 = firrtl.node interesting_name %m : !firrtl.uint<4>
}
}

// -----

// Rewrites build ops of inferred types, which name no alias: an op declared
// with an alias result keeps it, as its users need.
firrtl.circuit "AliasRoots" {
// CHECK-LABEL: firrtl.module @AliasRoots
firrtl.module @AliasRoots(in %a: !firrtl.uint<4>, in %b: !firrtl.uint<4>, in %x: !firrtl.uint<4>, in %y: !firrtl.uint<4>, in %s: !firrtl.sint<4>) {
  // CHECK: %[[M:.+]] = firrtl.mux(%{{.+}}, %x, %y) {{.*}} -> !firrtl.alias<Foo, uint<4>>
  // CHECK: %n = firrtl.node interesting_name %[[M]] : !firrtl.alias<Foo, uint<4>>
  %ne = firrtl.neq %a, %b : (!firrtl.uint<4>, !firrtl.uint<4>) -> !firrtl.uint<1>
  %m = firrtl.mux(%ne, %x, %y) : (!firrtl.uint<1>, !firrtl.uint<4>, !firrtl.uint<4>) -> !firrtl.alias<Foo, uint<4>>
  %n = firrtl.node interesting_name %m : !firrtl.alias<Foo, uint<4>>
  // CHECK: %[[S:.+]] = firrtl.add %a, %a {{.*}} -> !firrtl.alias<Bar, uint<5>>
  %sa = firrtl.add %a, %a : (!firrtl.uint<4>, !firrtl.uint<4>) -> !firrtl.alias<Bar, uint<5>>
  %n2 = firrtl.node interesting_name %sa : !firrtl.alias<Bar, uint<5>>
  // CHECK: %[[R:.+]] = firrtl.shr %s, 1 {{.*}} -> !firrtl.alias<Baz, sint<3>>
  %r = firrtl.shr %s, 1 : (!firrtl.sint<4>) -> !firrtl.alias<Baz, sint<3>>
  %n3 = firrtl.node interesting_name %r : !firrtl.alias<Baz, sint<3>>
  // CHECK: %[[E:.+]] = firrtl.eq %a, %{{.+}} {{.*}} -> !firrtl.alias<Qux, uint<1>>
  %z = firrtl.constant 0 : !firrtl.uint<4>
  %e = firrtl.eq %a, %z : (!firrtl.uint<4>, !firrtl.uint<4>) -> !firrtl.alias<Qux, uint<1>>
  %n4 = firrtl.node interesting_name %e : !firrtl.alias<Qux, uint<1>>
}
}
