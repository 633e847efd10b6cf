// RUN: orbek-opt --allow-unregistered-dialect --canonicalize %s | FileCheck %s
// RUN: orbek-opt --allow-unregistered-dialect --canonicalize="top-down=false" %s | FileCheck %s

// The rules of and, or and xor. "test.use" keeps every result alive.

firrtl.circuit "Extend" {
// Operands of different types are padded to the result width; types equal
// but for const, or of uninferred width, are left alone.
// CHECK-LABEL: firrtl.module @Extend
firrtl.module @Extend(in %s4: !firrtl.sint<4>, in %s8: !firrtl.sint<8>, in %x8: !firrtl.uint<8>, in %cx8: !firrtl.const.uint<8>, in %u: !firrtl.uint, in %x4: !firrtl.uint<4>) {
  // CHECK: %[[P:.+]] = firrtl.pad %s4, 8 : (!firrtl.sint<4>) -> !firrtl.sint<8>
  // CHECK-NEXT: %[[A:.+]] = firrtl.and %[[P]], %s8 : (!firrtl.sint<8>, !firrtl.sint<8>) -> !firrtl.uint<8>
  // CHECK-NEXT: "test.use"(%[[A]])
  %and = firrtl.and %s4, %s8 : (!firrtl.sint<4>, !firrtl.sint<8>) -> !firrtl.uint<8>
  "test.use"(%and) : (!firrtl.uint<8>) -> ()
  // CHECK: %[[P:.+]] = firrtl.pad %s4, 8
  // CHECK-NEXT: %ext = firrtl.or %[[P]], %s8 {name = "ext"} : (!firrtl.sint<8>, !firrtl.sint<8>) -> !firrtl.uint<8>
  %or = firrtl.or %s4, %s8 {name = "ext"} : (!firrtl.sint<4>, !firrtl.sint<8>) -> !firrtl.uint<8>
  "test.use"(%or) : (!firrtl.uint<8>) -> ()
  // CHECK: %[[P:.+]] = firrtl.pad %s4, 8
  // CHECK-NEXT: firrtl.xor %s8, %[[P]] : (!firrtl.sint<8>, !firrtl.sint<8>) -> !firrtl.uint<8>
  %xor = firrtl.xor %s8, %s4 : (!firrtl.sint<8>, !firrtl.sint<4>) -> !firrtl.uint<8>
  "test.use"(%xor) : (!firrtl.uint<8>) -> ()
  // CHECK: firrtl.and %x8, %cx8 : (!firrtl.uint<8>, !firrtl.const.uint<8>) -> !firrtl.uint<8>
  %constOnly = firrtl.and %x8, %cx8 : (!firrtl.uint<8>, !firrtl.const.uint<8>) -> !firrtl.uint<8>
  "test.use"(%constOnly) : (!firrtl.uint<8>) -> ()
  // CHECK: firrtl.or %u, %x4 : (!firrtl.uint, !firrtl.uint<4>) -> !firrtl.uint
  %uninferred = firrtl.or %u, %x4 : (!firrtl.uint, !firrtl.uint<4>) -> !firrtl.uint
  "test.use"(%uninferred) : (!firrtl.uint) -> ()
}

// A constant first operand moves second; two constants fold, and a
// constant already second stays.
// CHECK-LABEL: firrtl.module @MoveConst
firrtl.module @MoveConst(in %y: !firrtl.uint<4>) {
  %c5 = firrtl.constant 5 : !firrtl.uint<4>
  %c6 = firrtl.constant 6 : !firrtl.uint<4>
  // CHECK-DAG: %[[C5:.+]] = firrtl.constant 5 : !firrtl.uint<4>
  // CHECK-DAG: %[[C4:.+]] = firrtl.constant 4 : !firrtl.uint<4>
  // CHECK: %m = firrtl.and %y, %[[C5]] {name = "m"}
  // CHECK: firrtl.or %y, %[[C5]] :
  // CHECK: firrtl.xor %y, %[[C5]] :
  // CHECK: firrtl.or %y, %[[C5]] :
  // CHECK: "test.use"(%m, %{{.+}}, %{{.+}}, %{{.+}}, %[[C4]])
  %and = firrtl.and %c5, %y {name = "m"} : (!firrtl.uint<4>, !firrtl.uint<4>) -> !firrtl.uint<4>
  %or = firrtl.or %c5, %y : (!firrtl.uint<4>, !firrtl.uint<4>) -> !firrtl.uint<4>
  %xor = firrtl.xor %c5, %y : (!firrtl.uint<4>, !firrtl.uint<4>) -> !firrtl.uint<4>
  %second = firrtl.or %y, %c5 : (!firrtl.uint<4>, !firrtl.uint<4>) -> !firrtl.uint<4>
  %both = firrtl.and %c5, %c6 : (!firrtl.uint<4>, !firrtl.uint<4>) -> !firrtl.uint<4>
  "test.use"(%and, %or, %xor, %second, %both) : (!firrtl.uint<4>, !firrtl.uint<4>, !firrtl.uint<4>, !firrtl.uint<4>, !firrtl.uint<4>) -> ()
}

// Zero and all-ones second operands, and an operand met with itself.
// CHECK-LABEL: firrtl.module @Identities
firrtl.module @Identities(in %x: !firrtl.uint<4>, in %s: !firrtl.sint<4>, in %cx: !firrtl.const.uint<8>, in %u: !firrtl.uint) {
  %z2 = firrtl.constant 0 : !firrtl.uint<2>
  %zs8 = firrtl.constant 0 : !firrtl.sint<8>
  %z8 = firrtl.constant 0 : !firrtl.uint<8>
  %zu = firrtl.constant 0 : !firrtl.uint
  %o4 = firrtl.constant 15 : !firrtl.uint<4>
  %o8 = firrtl.constant 255 : !firrtl.uint<8>
  %co4 = firrtl.constant 15 : !firrtl.const.uint<4>
  %m1 = firrtl.constant -1 : !firrtl.sint<4>
  // and(x, 0) is 0 of the result type.
  // CHECK-DAG: %[[Z4:.+]] = firrtl.constant 0 : !firrtl.uint<4>
  %andZero = firrtl.and %x, %z2 : (!firrtl.uint<4>, !firrtl.uint<2>) -> !firrtl.uint<4>
  // or(s, 0) sign-extends s to the result width.
  // CHECK-DAG: %[[SP:.+]] = firrtl.pad %s, 8 : (!firrtl.sint<4>) -> !firrtl.sint<8>
  // CHECK-DAG: %orz = firrtl.asUInt %[[SP]] {name = "orz"} : (!firrtl.sint<8>) -> !firrtl.uint<8>
  %orZero = firrtl.or %s, %zs8 {name = "orz"} : (!firrtl.sint<4>, !firrtl.sint<8>) -> !firrtl.uint<8>
  // xor(cx, 0): the const operand stands for a non-const result.
  // CHECK-DAG: %[[CC:.+]] = firrtl.constCast %cx : (!firrtl.const.uint<8>) -> !firrtl.uint<8>
  %xorZero = firrtl.xor %cx, %z8 : (!firrtl.const.uint<8>, !firrtl.uint<8>) -> !firrtl.uint<8>
  // A zero of uninferred width leaves the result width open: no pad.
  // CHECK-DAG: %[[ORU:.+]] = firrtl.or %x, %{{.+}} : (!firrtl.uint<4>, !firrtl.uint) -> !firrtl.uint
  %orZeroU = firrtl.or %x, %zu : (!firrtl.uint<4>, !firrtl.uint) -> !firrtl.uint
  // and(x, all ones of x's type) is x. All ones of a wider type is so too,
  // once x is extended; with a const flag the types differ.
  // CHECK-DAG: %[[AW:.+]] = firrtl.pad %x, 8 : (!firrtl.uint<4>) -> !firrtl.uint<8>
  // CHECK-DAG: %[[AC:.+]] = firrtl.and %x, %{{.+}} : (!firrtl.uint<4>, !firrtl.const.uint<4>) -> !firrtl.uint<4>
  %andOnes = firrtl.and %x, %o4 : (!firrtl.uint<4>, !firrtl.uint<4>) -> !firrtl.uint<4>
  %andOnesWide = firrtl.and %x, %o8 : (!firrtl.uint<4>, !firrtl.uint<8>) -> !firrtl.uint<8>
  %andOnesConst = firrtl.and %x, %co4 : (!firrtl.uint<4>, !firrtl.const.uint<4>) -> !firrtl.uint<4>
  // or(s, -1) is all ones of the result type.
  // CHECK-DAG: %[[O15:.+]] = firrtl.constant 15 : !firrtl.uint<4>
  %orOnes = firrtl.or %s, %m1 : (!firrtl.sint<4>, !firrtl.sint<4>) -> !firrtl.uint<4>
  // and(s, s) and or(s, s) are asUInt(s); xor(s, s) is 0.
  // CHECK-DAG: %[[SU1:.+]] = firrtl.asUInt %s : (!firrtl.sint<4>) -> !firrtl.uint<4>
  // CHECK-DAG: %[[SU2:.+]] = firrtl.asUInt %s : (!firrtl.sint<4>) -> !firrtl.uint<4>
  %andSelf = firrtl.and %s, %s : (!firrtl.sint<4>, !firrtl.sint<4>) -> !firrtl.uint<4>
  %orSelf = firrtl.or %s, %s : (!firrtl.sint<4>, !firrtl.sint<4>) -> !firrtl.uint<4>
  %xorSelf = firrtl.xor %s, %s : (!firrtl.sint<4>, !firrtl.sint<4>) -> !firrtl.uint<4>
  // CHECK: "test.use"(%[[Z4]], %orz, %[[CC]], %[[ORU]], %x, %[[AW]], %[[AC]], %[[O15]], %[[SU1]], %[[SU2]], %[[Z4]])
  "test.use"(%andZero, %orZero, %xorZero, %orZeroU, %andOnes, %andOnesWide, %andOnesConst, %orOnes, %andSelf, %orSelf, %xorSelf) : (!firrtl.uint<4>, !firrtl.uint<8>, !firrtl.uint<8>, !firrtl.uint, !firrtl.uint<4>, !firrtl.uint<8>, !firrtl.uint<4>, !firrtl.uint<4>, !firrtl.uint<4>, !firrtl.uint<4>, !firrtl.uint<4>) -> ()
}

// A zero-extending pad under a bitwise op narrows the op to the pad's input.
// CHECK-LABEL: firrtl.module @Pads
firrtl.module @Pads(in %x: !firrtl.uint<8>, in %y: !firrtl.uint<4>, in %x4: !firrtl.uint<4>, in %s: !firrtl.sint<8>, in %t: !firrtl.sint<4>) {
  // CHECK: %[[P:.+]] = firrtl.pad %y, 8
  %p = firrtl.pad %y, 8 : (!firrtl.uint<4>) -> !firrtl.uint<8>
  // and with the pad first: pad(and(low bits of x, y), 8).
  // CHECK: %[[LO:.+]] = firrtl.bits %x 3 to 0
  // CHECK-NEXT: %[[AND:.+]] = firrtl.and %[[LO]], %y
  // CHECK-NEXT: %ap = firrtl.pad %[[AND]], 8 {name = "ap"} : (!firrtl.uint<4>) -> !firrtl.uint<8>
  %and = firrtl.and %p, %x {name = "ap"} : (!firrtl.uint<8>, !firrtl.uint<8>) -> !firrtl.uint<8>
  // or and xor with the pad second: the high bits of x pass through.
  // CHECK: %[[HI:.+]] = firrtl.bits %x 7 to 4
  // CHECK-NEXT: %[[LO:.+]] = firrtl.bits %x 3 to 0
  // CHECK-NEXT: %[[OR:.+]] = firrtl.or %[[LO]], %y
  // CHECK-NEXT: %[[ORC:.+]] = firrtl.cat %[[HI]], %[[OR]] : (!firrtl.uint<4>, !firrtl.uint<4>) -> !firrtl.uint<8>
  %or = firrtl.or %x, %p : (!firrtl.uint<8>, !firrtl.uint<8>) -> !firrtl.uint<8>
  // CHECK: %[[HI:.+]] = firrtl.bits %x 7 to 4
  // CHECK-NEXT: %[[LO:.+]] = firrtl.bits %x 3 to 0
  // CHECK-NEXT: %[[XOR:.+]] = firrtl.xor %[[LO]], %y
  // CHECK-NEXT: %[[XORC:.+]] = firrtl.cat %[[HI]], %[[XOR]]
  %xor = firrtl.xor %x, %p : (!firrtl.uint<8>, !firrtl.uint<8>) -> !firrtl.uint<8>
  // or looks for the pad second only.
  // CHECK: %[[ORF:.+]] = firrtl.or %[[P]], %x
  %orFirst = firrtl.or %p, %x : (!firrtl.uint<8>, !firrtl.uint<8>) -> !firrtl.uint<8>
  // A signed pad copies the sign bit: not narrowed.
  // CHECK: %[[SP:.+]] = firrtl.pad %t, 8 : (!firrtl.sint<4>) -> !firrtl.sint<8>
  // CHECK-NEXT: %[[SA:.+]] = firrtl.and %s, %[[SP]]
  %sp = firrtl.pad %t, 8 : (!firrtl.sint<4>) -> !firrtl.sint<8>
  %sand = firrtl.and %s, %sp : (!firrtl.sint<8>, !firrtl.sint<8>) -> !firrtl.uint<8>
  // CHECK: "test.use"(%ap, %[[ORC]], %[[XORC]], %[[ORF]], %[[SA]])
  "test.use"(%and, %or, %xor, %orFirst, %sand) : (!firrtl.uint<8>, !firrtl.uint<8>, !firrtl.uint<8>, !firrtl.uint<8>, !firrtl.uint<8>) -> ()
}

// A signed cast of a uint under and is dropped. The cast of a sint, which
// folds away, or of a clock is not a uint to and with.
// CHECK-LABEL: firrtl.module @SignedCasts
firrtl.module @SignedCasts(in %x: !firrtl.uint<4>, in %y: !firrtl.sint<4>, in %s: !firrtl.sint<4>, in %clk: !firrtl.clock, in %y1: !firrtl.sint<1>) {
  // CHECK: %[[YU:.+]] = firrtl.asUInt %y
  // CHECK-NEXT: %l = firrtl.and %x, %[[YU]] {name = "l"} : (!firrtl.uint<4>, !firrtl.uint<4>) -> !firrtl.uint<4>
  %xs = firrtl.asSInt %x : (!firrtl.uint<4>) -> !firrtl.sint<4>
  %l = firrtl.and %xs, %y {name = "l"} : (!firrtl.sint<4>, !firrtl.sint<4>) -> !firrtl.uint<4>
  // CHECK: %[[YU:.+]] = firrtl.asUInt %y
  // CHECK-NEXT: %[[R:.+]] = firrtl.and %[[YU]], %x : (!firrtl.uint<4>, !firrtl.uint<4>) -> !firrtl.uint<4>
  %r = firrtl.and %y, %xs : (!firrtl.sint<4>, !firrtl.sint<4>) -> !firrtl.uint<4>
  // and(asSInt(s), y) of two sints stays an and of two sints. Bottom-up the
  // and is visited before the cast folds away.
  // CHECK: %[[SS:.+]] = firrtl.and %s, %y : (!firrtl.sint<4>, !firrtl.sint<4>) -> !firrtl.uint<4>
  %ss = firrtl.asSInt %s : (!firrtl.sint<4>) -> !firrtl.sint<4>
  %sint = firrtl.and %ss, %y : (!firrtl.sint<4>, !firrtl.sint<4>) -> !firrtl.uint<4>
  // CHECK: %[[CS:.+]] = firrtl.asSInt %clk
  // CHECK-NEXT: %[[CA:.+]] = firrtl.and %[[CS]], %y1
  %cs = firrtl.asSInt %clk : (!firrtl.clock) -> !firrtl.sint<1>
  %clock = firrtl.and %cs, %y1 : (!firrtl.sint<1>, !firrtl.sint<1>) -> !firrtl.uint<1>
  // CHECK: "test.use"(%l, %[[R]], %[[SS]], %[[CA]])
  "test.use"(%l, %r, %sint, %clock) : (!firrtl.uint<4>, !firrtl.uint<4>, !firrtl.uint<4>, !firrtl.uint<1>) -> ()
}

// or(a, orr(b)) with a of at most one bit is one or-reduction.
// CHECK-LABEL: firrtl.module @OrOfOrR
firrtl.module @OrOfOrR(in %a: !firrtl.uint<1>, in %a2: !firrtl.uint<2>, in %au: !firrtl.uint, in %b: !firrtl.sint<3>) {
  %r = firrtl.orr %b : (!firrtl.sint<3>) -> !firrtl.uint<1>
  // CHECK: %[[B:.+]] = firrtl.asUInt %b
  // CHECK-NEXT: %[[CAT:.+]] = firrtl.cat %a, %[[B]] : (!firrtl.uint<1>, !firrtl.uint<3>) -> !firrtl.uint<4>
  // CHECK-NEXT: %one = firrtl.orr %[[CAT]] {name = "one"}
  %one = firrtl.or %a, %r {name = "one"} : (!firrtl.uint<1>, !firrtl.uint<1>) -> !firrtl.uint<1>
  // A two-bit a is not merged whole; extension and the pad rule split off
  // its high bit, and only the low bit joins the reduction.
  // CHECK: %[[HI:.+]] = firrtl.bits %a2 1 to 1
  // CHECK-NEXT: %[[LO:.+]] = firrtl.bits %a2 0 to 0
  // CHECK-NEXT: %[[B:.+]] = firrtl.asUInt %b
  // CHECK-NEXT: %[[CAT:.+]] = firrtl.cat %[[LO]], %[[B]]
  // CHECK-NEXT: %[[R:.+]] = firrtl.orr %[[CAT]]
  // CHECK-NEXT: firrtl.cat %[[HI]], %[[R]] : (!firrtl.uint<1>, !firrtl.uint<1>) -> !firrtl.uint<2>
  %two = firrtl.or %a2, %r : (!firrtl.uint<2>, !firrtl.uint<1>) -> !firrtl.uint<2>
  // CHECK: firrtl.or %au, %{{.+}} : (!firrtl.uint, !firrtl.uint<1>) -> !firrtl.uint
  %open = firrtl.or %au, %r : (!firrtl.uint, !firrtl.uint<1>) -> !firrtl.uint
  "test.use"(%one, %two, %open) : (!firrtl.uint<1>, !firrtl.uint<2>, !firrtl.uint) -> ()
}

// A result declared with an alias type is not replaced by a value of the
// plain type: a reader that declares the alias would no longer verify.
// CHECK-LABEL: firrtl.module @AliasRoot
firrtl.module @AliasRoot(in %y: !firrtl.uint<4>, out %p: !firrtl.alias<N, uint<4>>) {
  // CHECK: %[[B:.+]] = firrtl.or %y, %y
  // CHECK: %m = firrtl.node interesting_name %[[B]] : !firrtl.alias<N, uint<4>>
  %b = firrtl.or %y, %y : (!firrtl.uint<4>, !firrtl.uint<4>) -> !firrtl.alias<N, uint<4>>
  %m = firrtl.node interesting_name %b : !firrtl.alias<N, uint<4>>
  firrtl.matchingconnect %p, %m : !firrtl.alias<N, uint<4>>
}

// An operand of an alias type is compared through the alias: it has the
// type of the plain integer it names, so the all-ones rule applies and the
// operands are not extended.
// CHECK-LABEL: firrtl.module @AliasOperands
firrtl.module @AliasOperands(in %a: !firrtl.alias<N, uint<4>>, in %b: !firrtl.uint<4>) {
  %ones = firrtl.constant 15 : !firrtl.uint<4>
  // CHECK: %[[P:.+]] = firrtl.pad %a, 4 : (!firrtl.alias<N, uint<4>>) -> !firrtl.uint<4>
  // CHECK: "test.use"(%[[P]])
  %and = firrtl.and %a, %ones : (!firrtl.alias<N, uint<4>>, !firrtl.uint<4>) -> !firrtl.uint<4>
  "test.use"(%and) : (!firrtl.uint<4>) -> ()
  // CHECK: %[[X:.+]] = firrtl.xor %a, %b : (!firrtl.alias<N, uint<4>>, !firrtl.uint<4>) -> !firrtl.uint<4>
  // CHECK: "test.use"(%[[X]])
  %xor = firrtl.xor %a, %b : (!firrtl.alias<N, uint<4>>, !firrtl.uint<4>) -> !firrtl.uint<4>
  "test.use"(%xor) : (!firrtl.uint<4>) -> ()
}
}
