// RUN: orbek-opt --allow-unregistered-dialect --canonicalize %s | FileCheck %s
// RUN: orbek-opt --allow-unregistered-dialect --canonicalize="top-down=false" %s | FileCheck %s

// The rules of andr, orr and xorr. "test.use" keeps every result alive.

firrtl.circuit "Casts" {
// Sign casts of integers are looked through; a cast of an integer of
// uninferred width is not.
// CHECK-LABEL: firrtl.module @Casts
firrtl.module @Casts(in %x: !firrtl.uint<4>, in %s: !firrtl.sint<4>, in %u: !firrtl.uint) {
  // CHECK-DAG: %a = firrtl.andr %x {name = "a"} : (!firrtl.uint<4>) -> !firrtl.uint<1>
  // CHECK-DAG: %[[O:.+]] = firrtl.orr %s : (!firrtl.sint<4>) -> !firrtl.uint<1>
  // CHECK-DAG: %[[X:.+]] = firrtl.xorr %x : (!firrtl.uint<4>) -> !firrtl.uint<1>
  %xs = firrtl.asSInt %x : (!firrtl.uint<4>) -> !firrtl.sint<4>
  %su = firrtl.asUInt %s : (!firrtl.sint<4>) -> !firrtl.uint<4>
  %a = firrtl.andr %xs {name = "a"} : (!firrtl.sint<4>) -> !firrtl.uint<1>
  %o = firrtl.orr %su : (!firrtl.uint<4>) -> !firrtl.uint<1>
  %p = firrtl.xorr %xs : (!firrtl.sint<4>) -> !firrtl.uint<1>
  // CHECK-DAG: %[[UU:.+]] = firrtl.asSInt %u
  // CHECK-DAG: %[[U:.+]] = firrtl.andr %[[UU]]
  %us = firrtl.asSInt %u : (!firrtl.uint) -> !firrtl.sint
  %ua = firrtl.andr %us : (!firrtl.sint) -> !firrtl.uint<1>
  // CHECK: "test.use"(%a, %[[O]], %[[X]], %[[U]])
  "test.use"(%a, %o, %p, %ua) : (!firrtl.uint<1>, !firrtl.uint<1>, !firrtl.uint<1>, !firrtl.uint<1>) -> ()
}

// Reductions of pads.
// CHECK-LABEL: firrtl.module @Pads
firrtl.module @Pads(in %x: !firrtl.uint<4>, in %s: !firrtl.sint<4>, in %z: !firrtl.uint<0>, in %zs: !firrtl.sint<0>) {
  // CHECK-DAG: %[[ZERO:.+]] = firrtl.constant 0 : !firrtl.uint<1>
  // A zero-extending pad makes the and-reduction 0, also of a zero-width
  // value, whose pad fills zeros whatever its sign.
  %xp = firrtl.pad %x, 8 : (!firrtl.uint<4>) -> !firrtl.uint<8>
  %zp = firrtl.pad %z, 3 : (!firrtl.uint<0>) -> !firrtl.uint<3>
  %zsp = firrtl.pad %zs, 3 : (!firrtl.sint<0>) -> !firrtl.sint<3>
  %andU = firrtl.andr %xp : (!firrtl.uint<8>) -> !firrtl.uint<1>
  %andZ = firrtl.andr %zp : (!firrtl.uint<3>) -> !firrtl.uint<1>
  %andZS = firrtl.andr %zsp : (!firrtl.sint<3>) -> !firrtl.uint<1>
  // A sign-extending pad does not change the and-reduction.
  // CHECK-DAG: %as = firrtl.andr %s {name = "as"} : (!firrtl.sint<4>) -> !firrtl.uint<1>
  %sp = firrtl.pad %s, 8 : (!firrtl.sint<4>) -> !firrtl.sint<8>
  %andS = firrtl.andr %sp {name = "as"} : (!firrtl.sint<8>) -> !firrtl.uint<1>
  // orr and xorr drop an unsigned pad; a signed one repeats the sign bit,
  // which changes the parity, and stays.
  // CHECK-DAG: %[[OU:.+]] = firrtl.orr %x : (!firrtl.uint<4>) -> !firrtl.uint<1>
  // CHECK-DAG: %[[XU:.+]] = firrtl.xorr %x : (!firrtl.uint<4>) -> !firrtl.uint<1>
  // CHECK-DAG: %[[SP:.+]] = firrtl.pad %s, 8
  // CHECK-DAG: %[[OS:.+]] = firrtl.orr %[[SP]]
  // CHECK-DAG: %[[XS:.+]] = firrtl.xorr %[[SP]]
  %orU = firrtl.orr %xp : (!firrtl.uint<8>) -> !firrtl.uint<1>
  %xorU = firrtl.xorr %xp : (!firrtl.uint<8>) -> !firrtl.uint<1>
  %orS = firrtl.orr %sp : (!firrtl.sint<8>) -> !firrtl.uint<1>
  %xorS = firrtl.xorr %sp : (!firrtl.sint<8>) -> !firrtl.uint<1>
  // CHECK: "test.use"(%[[ZERO]], %[[ZERO]], %[[ZERO]], %as, %[[OU]], %[[XU]], %[[OS]], %[[XS]])
  "test.use"(%andU, %andZ, %andZS, %andS, %orU, %xorU, %orS, %xorS) : (!firrtl.uint<1>, !firrtl.uint<1>, !firrtl.uint<1>, !firrtl.uint<1>, !firrtl.uint<1>, !firrtl.uint<1>, !firrtl.uint<1>, !firrtl.uint<1>) -> ()
}

// A reduction of a two-input cat one of whose inputs is the same reduction.
// CHECK-LABEL: firrtl.module @CatOfReduction
firrtl.module @CatOfReduction(in %a: !firrtl.uint<2>, in %b: !firrtl.sint<3>, in %c: !firrtl.uint<1>) {
  // CHECK: %[[B:.+]] = firrtl.asUInt %b
  // CHECK-NEXT: %[[CAT:.+]] = firrtl.cat %a, %[[B]] : (!firrtl.uint<2>, !firrtl.uint<3>) -> !firrtl.uint<5>
  // CHECK-NEXT: %left = firrtl.xorr %[[CAT]] {name = "left"}
  %xb = firrtl.xorr %b : (!firrtl.sint<3>) -> !firrtl.uint<1>
  %cat1 = firrtl.cat %a, %xb : (!firrtl.uint<2>, !firrtl.uint<1>) -> !firrtl.uint<3>
  %left = firrtl.xorr %cat1 {name = "left"} : (!firrtl.uint<3>) -> !firrtl.uint<1>
  // CHECK: %[[B:.+]] = firrtl.asUInt %b
  // CHECK-NEXT: %[[CAT:.+]] = firrtl.cat %[[B]], %a : (!firrtl.uint<3>, !firrtl.uint<2>) -> !firrtl.uint<5>
  // CHECK-NEXT: %[[RIGHT:.+]] = firrtl.andr %[[CAT]]
  %ab = firrtl.andr %b : (!firrtl.sint<3>) -> !firrtl.uint<1>
  %cat2 = firrtl.cat %ab, %a : (!firrtl.uint<1>, !firrtl.uint<2>) -> !firrtl.uint<3>
  %right = firrtl.andr %cat2 : (!firrtl.uint<3>) -> !firrtl.uint<1>
  // A different reduction inside, or a third input, is left alone.
  // CHECK: %[[OB:.+]] = firrtl.orr %b
  // CHECK-NEXT: %[[CAT3:.+]] = firrtl.cat %a, %[[OB]]
  // CHECK-NEXT: %[[MIXED:.+]] = firrtl.andr %[[CAT3]]
  %ob = firrtl.orr %b : (!firrtl.sint<3>) -> !firrtl.uint<1>
  %cat3 = firrtl.cat %a, %ob : (!firrtl.uint<2>, !firrtl.uint<1>) -> !firrtl.uint<3>
  %mixed = firrtl.andr %cat3 : (!firrtl.uint<3>) -> !firrtl.uint<1>
  // CHECK: %[[CAT4:.+]] = firrtl.cat %c, %a, %[[OB]]
  // CHECK-NEXT: %[[THREE:.+]] = firrtl.orr %[[CAT4]]
  %cat4 = firrtl.cat %c, %a, %ob : (!firrtl.uint<1>, !firrtl.uint<2>, !firrtl.uint<1>) -> !firrtl.uint<4>
  %three = firrtl.orr %cat4 : (!firrtl.uint<4>) -> !firrtl.uint<1>
  // CHECK: "test.use"(%left, %[[RIGHT]], %[[MIXED]], %[[THREE]])
  "test.use"(%left, %right, %mixed, %three) : (!firrtl.uint<1>, !firrtl.uint<1>, !firrtl.uint<1>, !firrtl.uint<1>) -> ()
}

// Constant inputs of a cat under a reduction.
// CHECK-LABEL: firrtl.module @CatOfConstants
firrtl.module @CatOfConstants(in %x: !firrtl.uint<4>, in %y: !firrtl.uint<4>, in %cx: !firrtl.const.uint<4>) {
  %ones = firrtl.constant 3 : !firrtl.uint<2>
  %one2 = firrtl.constant 1 : !firrtl.uint<2>
  %zero = firrtl.constant 0 : !firrtl.uint<3>
  %five = firrtl.constant 5 : !firrtl.uint<3>
  %empty = firrtl.constant 0 : !firrtl.uint<0>
  // andr: an all-ones input is dropped; the reduction takes x in place and
  // the cat stays for its other user.
  // CHECK-DAG: %[[A:.+]] = firrtl.andr %x : (!firrtl.uint<4>) -> !firrtl.uint<1>
  %c1 = firrtl.cat %x, %ones : (!firrtl.uint<4>, !firrtl.uint<2>) -> !firrtl.uint<6>
  %a = firrtl.andr %c1 : (!firrtl.uint<6>) -> !firrtl.uint<1>
  // andr: any other constant decides it, whatever else uses the cat.
  // CHECK-DAG: %[[Z:.+]] = firrtl.constant 0 : !firrtl.uint<1>
  %c2 = firrtl.cat %one2, %x : (!firrtl.uint<2>, !firrtl.uint<4>) -> !firrtl.uint<6>
  %a0 = firrtl.andr %c2 {name = "a0"} : (!firrtl.uint<6>) -> !firrtl.uint<1>
  // orr: a zero is dropped from a cat with no other user, which is rebuilt
  // with its name.
  // CHECK-DAG: %keep = firrtl.cat %x, %y {name = "keep"} : (!firrtl.uint<4>, !firrtl.uint<4>) -> !firrtl.uint<8>
  // CHECK-DAG: %[[O:.+]] = firrtl.orr %keep
  %c3 = firrtl.cat %x, %zero, %y {name = "keep"} : (!firrtl.uint<4>, !firrtl.uint<3>, !firrtl.uint<4>) -> !firrtl.uint<11>
  %o = firrtl.orr %c3 : (!firrtl.uint<11>) -> !firrtl.uint<1>
  // The same with a second user: the cat stays.
  // CHECK-DAG: %[[Z3:.+]] = firrtl.constant 0 : !firrtl.uint<3>
  // CHECK-DAG: %[[C4:.+]] = firrtl.cat %y, %[[Z3]], %x
  // CHECK-DAG: %[[O2:.+]] = firrtl.orr %[[C4]]
  %c4 = firrtl.cat %y, %zero, %x : (!firrtl.uint<4>, !firrtl.uint<3>, !firrtl.uint<4>) -> !firrtl.uint<11>
  %o2 = firrtl.orr %c4 : (!firrtl.uint<11>) -> !firrtl.uint<1>
  // xorr keeps non-zero constants and drops zeros.
  // CHECK-DAG: %[[K5:.+]] = firrtl.constant 5 : !firrtl.uint<3>
  // CHECK-DAG: %[[C5:.+]] = firrtl.cat %x, %[[K5]], %y : (!firrtl.uint<4>, !firrtl.uint<3>, !firrtl.uint<4>) -> !firrtl.uint<11>
  // CHECK-DAG: %[[X1:.+]] = firrtl.xorr %[[C5]]
  %c5 = firrtl.cat %zero, %x, %five, %y : (!firrtl.uint<3>, !firrtl.uint<4>, !firrtl.uint<3>, !firrtl.uint<4>) -> !firrtl.uint<14>
  %x1 = firrtl.xorr %c5 : (!firrtl.uint<14>) -> !firrtl.uint<1>
  // A const input standing in for a non-const cat is cast, so the
  // reduction keeps its type.
  // CHECK-DAG: %[[CC:.+]] = firrtl.constCast %cx : (!firrtl.const.uint<4>) -> !firrtl.uint<4>
  // CHECK-DAG: %[[AC:.+]] = firrtl.andr %[[CC]] : (!firrtl.uint<4>) -> !firrtl.uint<1>
  %c8 = firrtl.cat %cx, %ones : (!firrtl.const.uint<4>, !firrtl.uint<2>) -> !firrtl.uint<6>
  %ac = firrtl.andr %c8 : (!firrtl.uint<6>) -> !firrtl.uint<1>
  // The same for a rebuilt cat of const inputs only.
  // CHECK-DAG: %[[CK:.+]] = firrtl.cat %cx, %cx : (!firrtl.const.uint<4>, !firrtl.const.uint<4>) -> !firrtl.const.uint<8>
  // CHECK-DAG: %[[CKC:.+]] = firrtl.constCast %[[CK]] : (!firrtl.const.uint<8>) -> !firrtl.uint<8>
  // CHECK-DAG: %[[OC:.+]] = firrtl.orr %[[CKC]] : (!firrtl.uint<8>) -> !firrtl.uint<1>
  %c9 = firrtl.cat %cx, %zero, %cx : (!firrtl.const.uint<4>, !firrtl.uint<3>, !firrtl.const.uint<4>) -> !firrtl.uint<11>
  %oc = firrtl.orr %c9 : (!firrtl.uint<11>) -> !firrtl.uint<1>
  // CHECK: "test.use"(%[[A]], %[[Z]], %[[O]], %[[O2]], %[[X1]], %[[AC]], %[[OC]], %{{.+}}, %{{.+}}, %{{.+}})
  "test.use"(%a, %a0, %o, %o2, %x1, %ac, %oc, %c1, %c2, %c4) : (!firrtl.uint<1>, !firrtl.uint<1>, !firrtl.uint<1>, !firrtl.uint<1>, !firrtl.uint<1>, !firrtl.uint<1>, !firrtl.uint<1>, !firrtl.uint<6>, !firrtl.uint<6>, !firrtl.uint<11>) -> ()
}

// Only dropped inputs: the identity of each reduction. Bottom-up the
// reduction is visited first; top-down the cat folds first, to the same
// value.
// CHECK-LABEL: firrtl.module @Identity
firrtl.module @Identity() {
  // CHECK-DAG: %[[ONE:.+]] = firrtl.constant 1 : !firrtl.uint<1>
  // CHECK-DAG: %[[ZERO:.+]] = firrtl.constant 0 : !firrtl.uint<1>
  %ones = firrtl.constant 3 : !firrtl.uint<2>
  %zero = firrtl.constant 0 : !firrtl.uint<3>
  %empty = firrtl.constant 0 : !firrtl.uint<0>
  %c6 = firrtl.cat %empty, %ones : (!firrtl.uint<0>, !firrtl.uint<2>) -> !firrtl.uint<2>
  %c7 = firrtl.cat %zero, %empty : (!firrtl.uint<3>, !firrtl.uint<0>) -> !firrtl.uint<3>
  %ai = firrtl.andr %c6 {name = "ai"} : (!firrtl.uint<2>) -> !firrtl.uint<1>
  %oi = firrtl.orr %c7 {name = "oi"} : (!firrtl.uint<3>) -> !firrtl.uint<1>
  %none = firrtl.cat : () -> !firrtl.uint<0>
  %xi = firrtl.xorr %none : (!firrtl.uint<0>) -> !firrtl.uint<1>
  // CHECK: "test.use"(%[[ONE]], %[[ZERO]], %[[ZERO]])
  "test.use"(%ai, %oi, %xi) : (!firrtl.uint<1>, !firrtl.uint<1>, !firrtl.uint<1>) -> ()
}

// Whether a constant of uninferred width is all ones depends on the width
// it gets: andr neither drops it nor decides on it.
// CHECK-LABEL: firrtl.module @OpenWidth
firrtl.module @OpenWidth(in %x: !firrtl.uint<4>) {
  // CHECK: %[[K:.+]] = firrtl.constant 3 : !firrtl.uint
  // CHECK-NEXT: %[[C:.+]] = firrtl.cat %x, %[[K]]
  // CHECK-NEXT: %[[A:.+]] = firrtl.andr %[[C]]
  %k = firrtl.constant 3 : !firrtl.uint
  %c = firrtl.cat %x, %k : (!firrtl.uint<4>, !firrtl.uint) -> !firrtl.uint
  %a = firrtl.andr %c : (!firrtl.uint) -> !firrtl.uint<1>
  // CHECK: "test.use"(%[[A]])
  "test.use"(%a) : (!firrtl.uint<1>) -> ()
}
}
