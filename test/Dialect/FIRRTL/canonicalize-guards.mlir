// RUN: orbek-opt --allow-unregistered-dialect --canonicalize %s | FileCheck %s

// Rules that must not apply where the rewrite would build invalid IR or
// change the value: bits of a mux with narrow arms, sign-cast round trips of
// another type, all-ones identities of uninferred width, constant subaccess
// with a wide index, and the const flags of merged and padded values.

firrtl.circuit "Guards" {
// CHECK-LABEL: firrtl.module @Guards
firrtl.module @Guards(in %c: !firrtl.uint<1>, in %u: !firrtl.uint, in %s: !firrtl.sint<4>, in %x: !firrtl.uint<4>, in %v: !firrtl.vector<uint<8>, 4>, in %cv: !firrtl.const.vector<uint<8>, 4>, in %cx: !firrtl.const.uint<2>) {
  // CHECK-DAG: %[[K3:.+]] = firrtl.constant 3 : !firrtl.uint<2>
  // CHECK-DAG: %[[ONES:.+]] = firrtl.constant 1 : !firrtl.uint
  // CHECK-DAG: %[[BIG:.+]] = firrtl.constant 5 : !firrtl.uint<3>
  // CHECK-DAG: %[[WIDE:.+]] = firrtl.constant 258 : !firrtl.uint<9>
  %k3 = firrtl.constant 3 : !firrtl.uint<2>
  %k15 = firrtl.constant 15 : !firrtl.uint<4>
  // bits 3..2 of mux(c, 2-bit, 4-bit): the narrow arm has no bit 3, so the
  // bits move into the arms only once the arm is padded: c ? 0 : 3.
  // CHECK: %[[MB:.+]] = firrtl.mux(%c, %c0_ui2, %[[K3]]) : (!firrtl.uint<1>, !firrtl.uint<2>, !firrtl.uint<2>) -> !firrtl.uint<2>
  %m = firrtl.mux(%c, %k3, %k15) : (!firrtl.uint<1>, !firrtl.uint<2>, !firrtl.uint<4>) -> !firrtl.uint<4>
  %mb = firrtl.bits %m 3 to 2 : (!firrtl.uint<4>) -> !firrtl.uint<2>
  // asSInt(asUInt(x)) of a uint x is not x: the types differ.
  // CHECK: %[[AS:.+]] = firrtl.asSInt %x : (!firrtl.uint<4>) -> !firrtl.sint<4>
  %au = firrtl.asUInt %x : (!firrtl.uint<4>) -> !firrtl.uint<4>
  %as = firrtl.asSInt %au : (!firrtl.uint<4>) -> !firrtl.sint<4>
  // and/or with an all-ones constant of uninferred width keep their op.
  // CHECK: %[[AND:.+]] = firrtl.and %u, %[[ONES]]
  // CHECK: %[[OR:.+]] = firrtl.or %u, %[[ONES]]
  %ones = firrtl.constant 1 : !firrtl.uint
  %and = firrtl.and %u, %ones : (!firrtl.uint, !firrtl.uint) -> !firrtl.uint
  %or = firrtl.or %u, %ones : (!firrtl.uint, !firrtl.uint) -> !firrtl.uint
  // An index whose value is at least the length stays dynamic, however the
  // constant's bits would read as a signed number.
  // CHECK: %[[SA:.+]] = firrtl.subaccess %v[%[[BIG]]]
  %big = firrtl.constant 5 : !firrtl.uint<3>
  %sa = firrtl.subaccess %v[%big] : !firrtl.vector<uint<8>, 4>, !firrtl.uint<3>
  // A non-const index into a const vector: the subaccess is non-const, so
  // the subindex is cast to its type.
  // CHECK: %[[SI:.+]] = firrtl.subindex %cv[1] {name = "e"} : !firrtl.const.vector<uint<8>, 4>
  // CHECK: %[[SC:.+]] = firrtl.constCast %[[SI]] : (!firrtl.const.uint<8>) -> !firrtl.uint<8>
  %one = firrtl.constant 1 : !firrtl.uint<2>
  %e = firrtl.subaccess %cv[%one] {name = "e"} : !firrtl.const.vector<uint<8>, 4>, !firrtl.uint<2>
  // Padding a const arm of a non-const mux drops const from the pad.
  // CHECK: %[[CP:.+]] = firrtl.pad %cx, 4 : (!firrtl.const.uint<2>) -> !firrtl.const.uint<4>
  // CHECK: %[[CPC:.+]] = firrtl.constCast %[[CP]]
  // CHECK: %[[MP:.+]] = firrtl.mux(%c, %[[CPC]], %x) : (!firrtl.uint<1>, !firrtl.uint<4>, !firrtl.uint<4>) -> !firrtl.uint<4>
  %mp = firrtl.mux(%c, %cx, %x) : (!firrtl.uint<1>, !firrtl.const.uint<2>, !firrtl.uint<4>) -> !firrtl.uint<4>
  // Adjacent constants of a cat merge; a zero-width run member counts.
  // CHECK: %[[CAT:.+]] = firrtl.cat %[[WIDE]], %x {name = "k"}
  %c1 = firrtl.constant 1 : !firrtl.uint<1>
  %c2 = firrtl.constant 2 : !firrtl.uint<8>
  %k = firrtl.cat %c1, %c2, %x {name = "k"} : (!firrtl.uint<1>, !firrtl.uint<8>, !firrtl.uint<4>) -> !firrtl.uint<13>
  // CHECK: "test.use"(%[[MB]], %[[AS]], %[[AND]], %[[OR]], %[[SA]], %[[SC]], %[[MP]], %[[CAT]])
  "test.use"(%mb, %as, %and, %or, %sa, %e, %mp, %k) : (!firrtl.uint<2>, !firrtl.sint<4>, !firrtl.uint, !firrtl.uint, !firrtl.uint<8>, !firrtl.uint<8>, !firrtl.uint<4>, !firrtl.uint<13>) -> ()
}

// A constant index into a vector whose elements hold const fields: the
// subindex is cast to the subaccess's type, const dropped at every depth;
// an enum with a const payload has no such cast, so its subaccess stays.
// A bundlecreate or vectorcreate of every field of a value with flipped
// fields stays: a connect into it would drive the value's own fields.
// CHECK-LABEL: firrtl.module @NestedConst
// CHECK-DAG: %[[SI:.+]] = firrtl.subindex %v[1]
// CHECK-DAG: %[[SC:.+]] = firrtl.constCast %[[SI]] : (!firrtl.bundle<a: const.uint<4>>) -> !firrtl.bundle<a: uint<4>>
// CHECK-DAG: %[[EA:.+]] = firrtl.subaccess %ev[%{{.+}}]
// CHECK-DAG: %[[BC:.+]] = firrtl.bundlecreate
// CHECK-DAG: %[[VC:.+]] = firrtl.vectorcreate
// CHECK: "test.use"(%[[SC]], %[[EA]], %[[BC]], %[[VC]])
firrtl.module @NestedConst(in %v: !firrtl.vector<bundle<a: const.uint<4>>, 2>, in %ev: !firrtl.vector<const.enum<A: uint<2>, B: const.uint<1>>, 2>, in %p: !firrtl.bundle<a: uint<1>, b flip: uint<1>>, in %q: !firrtl.vector<bundle<b flip: uint<1>>, 1>) {
  %c = firrtl.constant 1 : !firrtl.uint<1>
  %e = firrtl.subaccess %v[%c] : !firrtl.vector<bundle<a: const.uint<4>>, 2>, !firrtl.uint<1>
  %ee = firrtl.subaccess %ev[%c] : !firrtl.vector<const.enum<A: uint<2>, B: const.uint<1>>, 2>, !firrtl.uint<1>
  %pa = firrtl.subfield %p[a] : !firrtl.bundle<a: uint<1>, b flip: uint<1>>
  %pb = firrtl.subfield %p[b] : !firrtl.bundle<a: uint<1>, b flip: uint<1>>
  %bc = firrtl.bundlecreate %pa, %pb : (!firrtl.uint<1>, !firrtl.uint<1>) -> !firrtl.bundle<a: uint<1>, b flip: uint<1>>
  %q0 = firrtl.subindex %q[0] : !firrtl.vector<bundle<b flip: uint<1>>, 1>
  %vc = firrtl.vectorcreate %q0 : (!firrtl.bundle<b flip: uint<1>>) -> !firrtl.vector<bundle<b flip: uint<1>>, 1>
  "test.use"(%e, %ee, %bc, %vc) : (!firrtl.bundle<a: uint<4>>, !firrtl.enum<A: uint<2>, B: uint<1>>, !firrtl.bundle<a: uint<1>, b flip: uint<1>>, !firrtl.vector<bundle<b flip: uint<1>>, 1>) -> ()
}

// CHECK-LABEL: firrtl.module @Applies
firrtl.module @Applies(in %c: !firrtl.uint<1>, in %x: !firrtl.uint<8>, in %s: !firrtl.sint<4>, in %a: !firrtl.uint<4>, in %b: !firrtl.uint<4>) {
  %k12 = firrtl.constant 12 : !firrtl.uint<4>
  %k5 = firrtl.constant 5 : !firrtl.uint<4>
  // bits of bits.
  // CHECK: %[[BB:.+]] = firrtl.bits %x 5 to 4 {name = "bb"}
  %b1 = firrtl.bits %x 6 to 3 : (!firrtl.uint<8>) -> !firrtl.uint<4>
  %bb = firrtl.bits %b1 2 to 1 {name = "bb"} : (!firrtl.uint<4>) -> !firrtl.uint<2>
  // bits of a cat inside one input.
  // CHECK: %[[BC:.+]] = firrtl.bits %a 1 to 0 {name = "bc"}
  %cat = firrtl.cat %a, %b : (!firrtl.uint<4>, !firrtl.uint<4>) -> !firrtl.uint<8>
  %bc = firrtl.bits %cat 5 to 4 {name = "bc"} : (!firrtl.uint<8>) -> !firrtl.uint<2>
  // cat of adjacent bits.
  // (bits 7 to 0 of x is x itself.)
  %hi = firrtl.bits %x 7 to 4 : (!firrtl.uint<8>) -> !firrtl.uint<4>
  %lo = firrtl.bits %x 3 to 0 : (!firrtl.uint<8>) -> !firrtl.uint<4>
  %cb = firrtl.cat %hi, %lo {name = "cb"} : (!firrtl.uint<4>, !firrtl.uint<4>) -> !firrtl.uint<8>
  // shr of a sint turns into a sign cast of bits; head and tail into bits.
  // CHECK: %[[SB:.+]] = firrtl.bits %s 3 to 1
  // CHECK: %[[SR:.+]] = firrtl.asSInt %[[SB]] : (!firrtl.uint<3>) -> !firrtl.sint<3>
  %sr = firrtl.shr %s, 1 : (!firrtl.sint<4>) -> !firrtl.sint<3>
  // CHECK: %[[HD:.+]] = firrtl.bits %x 7 to 6
  %hd = firrtl.head %x, 2 : (!firrtl.uint<8>) -> !firrtl.uint<2>
  // mux with equal constant arms, and mux(c, 1, 0) of one-bit values.
  // CHECK: %[[NC:.+]] = firrtl.not %c
  %z1 = firrtl.constant 0 : !firrtl.uint<1>
  %o1 = firrtl.constant 1 : !firrtl.uint<1>
  %mn = firrtl.mux(%c, %z1, %o1) : (!firrtl.uint<1>, !firrtl.uint<1>, !firrtl.uint<1>) -> !firrtl.uint<1>
  %mc = firrtl.mux(%c, %o1, %z1) : (!firrtl.uint<1>, !firrtl.uint<1>, !firrtl.uint<1>) -> !firrtl.uint<1>
  // A nested mux on the same selector takes its true arm.
  // CHECK: %[[MS:.+]] = firrtl.mux(%c, %a, %b)
  %inner = firrtl.mux(%c, %a, %k12) : (!firrtl.uint<1>, !firrtl.uint<4>, !firrtl.uint<4>) -> !firrtl.uint<4>
  %ms = firrtl.mux(%c, %inner, %b) : (!firrtl.uint<1>, !firrtl.uint<4>, !firrtl.uint<4>) -> !firrtl.uint<4>
  // not of a comparison is the opposite comparison.
  // CHECK: %[[GE:.+]] = firrtl.geq %a, %b {name = "nl"}
  %lt = firrtl.lt %a, %b : (!firrtl.uint<4>, !firrtl.uint<4>) -> !firrtl.uint<1>
  %nl = firrtl.not %lt {name = "nl"} : (!firrtl.uint<1>) -> !firrtl.uint<1>
  // eq with zero becomes not of orr; with all ones andr.
  // CHECK: %[[ORR:.+]] = firrtl.orr %x
  // CHECK: %[[EQ0:.+]] = firrtl.not %[[ORR]]
  // CHECK: %[[ANDR:.+]] = firrtl.andr %x
  %z8 = firrtl.constant 0 : !firrtl.uint<8>
  %f8 = firrtl.constant 255 : !firrtl.uint<8>
  %eq0 = firrtl.eq %x, %z8 : (!firrtl.uint<8>, !firrtl.uint<8>) -> !firrtl.uint<1>
  %eqf = firrtl.eq %x, %f8 : (!firrtl.uint<8>, !firrtl.uint<8>) -> !firrtl.uint<1>
  // CHECK: "test.use"(%[[BB]], %[[BC]], %x, %[[SR]], %[[HD]], %[[NC]], %c, %[[MS]], %[[GE]], %[[EQ0]], %[[ANDR]])
  "test.use"(%bb, %bc, %cb, %sr, %hd, %mn, %mc, %ms, %nl, %eq0, %eqf) : (!firrtl.uint<2>, !firrtl.uint<2>, !firrtl.uint<8>, !firrtl.sint<3>, !firrtl.uint<2>, !firrtl.uint<1>, !firrtl.uint<1>, !firrtl.uint<4>, !firrtl.uint<1>, !firrtl.uint<1>, !firrtl.uint<1>) -> ()
}
}
