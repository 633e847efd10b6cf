// RUN: orbek-opt --allow-unregistered-dialect --canonicalize %s | FileCheck %s
// RUN: orbek-opt --allow-unregistered-dialect --canonicalize="top-down=false" %s | FileCheck %s

// Constant folding of the arithmetic and dynamic-shift ops, and the rules of
// add, sub, dshl and dshr. "test.use" keeps every result alive.

firrtl.circuit "Folds" {
// CHECK-LABEL: firrtl.module @Folds
firrtl.module @Folds(in %x: !firrtl.uint<4>, in %s: !firrtl.sint<4>, in %u: !firrtl.uint) {
  %c3 = firrtl.constant 3 : !firrtl.uint<4>
  %c5 = firrtl.constant 5 : !firrtl.uint<4>
  %c12 = firrtl.constant 12 : !firrtl.uint<4>
  %c2_8 = firrtl.constant 2 : !firrtl.uint<8>
  %c0 = firrtl.constant 0 : !firrtl.uint<4>
  %cm8 = firrtl.constant -8 : !firrtl.sint<4>
  %cm1 = firrtl.constant -1 : !firrtl.sint<4>
  %c1_1 = firrtl.constant 1 : !firrtl.uint<1>
  %c9_4 = firrtl.constant 9 : !firrtl.uint<4>
  %w0 = firrtl.wire : !firrtl.uint<0>
  // Sums and differences at the result width; sub wraps modulo 2^5.
  // CHECK-DAG: %[[C8:.+]] = firrtl.constant 8 : !firrtl.uint<5>
  // CHECK-DAG: %[[C30:.+]] = firrtl.constant 30 : !firrtl.uint<5>
  %add = firrtl.add %c3, %c5 : (!firrtl.uint<4>, !firrtl.uint<4>) -> !firrtl.uint<5>
  %sub = firrtl.sub %c3, %c5 : (!firrtl.uint<4>, !firrtl.uint<4>) -> !firrtl.uint<5>
  // mul by zero folds with the other operand unknown.
  // CHECK-DAG: %[[Z8:.+]] = firrtl.constant 0 : !firrtl.uint<8>
  %mul = firrtl.mul %x, %c0 : (!firrtl.uint<4>, !firrtl.uint<4>) -> !firrtl.uint<8>
  // x / x is 1; a constant divided by zero is 0; the most negative value
  // divided by -1 does not wrap.
  // CHECK-DAG: %[[ONE:.+]] = firrtl.constant 1 : !firrtl.uint<4>
  // CHECK-DAG: %[[Z4:.+]] = firrtl.constant 0 : !firrtl.uint<4>
  // CHECK-DAG: %[[S8:.+]] = firrtl.constant 8 : !firrtl.sint<5>
  %divself = firrtl.div %x, %x : (!firrtl.uint<4>, !firrtl.uint<4>) -> !firrtl.uint<4>
  %divzero = firrtl.div %c5, %c0 : (!firrtl.uint<4>, !firrtl.uint<4>) -> !firrtl.uint<4>
  %divneg = firrtl.div %cm8, %cm1 : (!firrtl.sint<4>, !firrtl.sint<4>) -> !firrtl.sint<5>
  // Remainders; rem of a value by itself is 0.
  // CHECK-DAG: %[[R2:.+]] = firrtl.constant 2 : !firrtl.uint<4>
  %rem = firrtl.rem %c12, %c5 : (!firrtl.uint<4>, !firrtl.uint<4>) -> !firrtl.uint<4>
  %remself = firrtl.rem %x, %x : (!firrtl.uint<4>, !firrtl.uint<4>) -> !firrtl.uint<4>
  // dshr computes at 8 bits and is cut to 4; arithmetic for sint.
  // CHECK-DAG: %[[D3:.+]] = firrtl.constant 3 : !firrtl.uint<4>
  // CHECK-DAG: %[[DM4:.+]] = firrtl.constant -4 : !firrtl.sint<4>
  // CHECK-DAG: %[[DM1:.+]] = firrtl.constant -1 : !firrtl.sint<4>
  %dshr = firrtl.dshr %c12, %c2_8 : (!firrtl.uint<4>, !firrtl.uint<8>) -> !firrtl.uint<4>
  %dshrs = firrtl.dshr %cm8, %c1_1 : (!firrtl.sint<4>, !firrtl.uint<1>) -> !firrtl.sint<4>
  %dshrbig = firrtl.dshr %cm8, %c9_4 : (!firrtl.sint<4>, !firrtl.uint<4>) -> !firrtl.sint<4>
  // A shift amount at or beyond the width shifts everything out.
  %dshlw = firrtl.dshlw %c5, %c9_4 : (!firrtl.uint<4>, !firrtl.uint<4>) -> !firrtl.uint<4>
  // A zero-width operand is a known 0.
  // CHECK-DAG: %[[C3_5:.+]] = firrtl.constant 3 : !firrtl.uint<5>
  %addw0 = firrtl.add %c3, %w0 : (!firrtl.uint<4>, !firrtl.uint<0>) -> !firrtl.uint<5>
  // Uninferred widths never fold through the engine.
  // CHECK-DAG: %[[UA:.+]] = firrtl.add %u, %u
  %adduw = firrtl.add %u, %u : (!firrtl.uint, !firrtl.uint) -> !firrtl.uint
  // CHECK: "test.use"(%[[C8]], %[[C30]], %[[Z8]], %[[ONE]], %[[Z4]], %[[S8]], %[[R2]], %[[Z4]], %[[D3]], %[[DM4]], %[[DM1]], %[[Z4]], %[[C3_5]], %[[UA]])
  "test.use"(%add, %sub, %mul, %divself, %divzero, %divneg, %rem, %remself, %dshr, %dshrs, %dshrbig, %dshlw, %addw0, %adduw) : (!firrtl.uint<5>, !firrtl.uint<5>, !firrtl.uint<8>, !firrtl.uint<4>, !firrtl.uint<4>, !firrtl.sint<5>, !firrtl.uint<4>, !firrtl.uint<4>, !firrtl.uint<4>, !firrtl.sint<4>, !firrtl.sint<4>, !firrtl.uint<4>, !firrtl.uint<5>, !firrtl.uint) -> ()
}

// CHECK-LABEL: firrtl.module @AddRules
firrtl.module @AddRules(in %x: !firrtl.uint<4>, in %y: !firrtl.uint<6>, in %cx: !firrtl.const.uint<4>) {
  %c0 = firrtl.constant 0 : !firrtl.uint<2>
  %c3 = firrtl.constant 3 : !firrtl.uint<2>
  // A zero on the left moves right, then becomes a pad; no name moves.
  // CHECK: %[[P0:.+]] = firrtl.pad %x, 5 : (!firrtl.uint<4>) -> !firrtl.uint<5>
  %a0 = firrtl.add %c0, %x {name = "a0"} : (!firrtl.uint<2>, !firrtl.uint<4>) -> !firrtl.uint<5>
  // A constant on the left moves right and the add keeps its name.
  // CHECK: %[[MC:.+]] = firrtl.add %x, %c3_ui2 {name = "mc"}
  %mc = firrtl.add %c3, %x {name = "mc"} : (!firrtl.uint<2>, !firrtl.uint<4>) -> !firrtl.uint<5>
  // x + x is x << 1.
  // CHECK: %[[SH:.+]] = firrtl.shl %x, 1 {name = "self"}
  %self = firrtl.add %x, %x {name = "self"} : (!firrtl.uint<4>, !firrtl.uint<4>) -> !firrtl.uint<5>
  // A pad on either side moves outside; the inner add takes the name.
  // CHECK: %[[IN:.+]] = firrtl.add %x, %y {name = "ap"} : (!firrtl.uint<4>, !firrtl.uint<6>) -> !firrtl.uint<7>
  // CHECK: %[[AP:.+]] = firrtl.pad %[[IN]], 9
  %p = firrtl.pad %x, 8 : (!firrtl.uint<4>) -> !firrtl.uint<8>
  %ap = firrtl.add %y, %p {name = "ap"} : (!firrtl.uint<6>, !firrtl.uint<8>) -> !firrtl.uint<9>
  // A const addend with a non-const zero: the pad is const, so it is cast to
  // the add's non-const type.
  // CHECK: %[[CP:.+]] = firrtl.pad %cx, 5 : (!firrtl.const.uint<4>) -> !firrtl.const.uint<5>
  // CHECK: %[[CC:.+]] = firrtl.constCast %[[CP]] : (!firrtl.const.uint<5>) -> !firrtl.uint<5>
  %cz = firrtl.add %cx, %c0 : (!firrtl.const.uint<4>, !firrtl.uint<2>) -> !firrtl.uint<5>
  // CHECK: "test.use"(%[[P0]], %[[MC]], %[[SH]], %[[AP]], %[[CC]])
  "test.use"(%a0, %mc, %self, %ap, %cz) : (!firrtl.uint<5>, !firrtl.uint<5>, !firrtl.uint<5>, !firrtl.uint<9>, !firrtl.uint<5>) -> ()
}

// CHECK-LABEL: firrtl.module @SubRules
firrtl.module @SubRules(in %x: !firrtl.uint<4>, in %s: !firrtl.sint<4>, in %a: !firrtl.uint<4>, in %b: !firrtl.uint<6>, in %sa: !firrtl.sint<4>, in %sb: !firrtl.sint<6>, in %u: !firrtl.uint, in %cs: !firrtl.const.sint<4>) {
  // CHECK: %[[Z7:.+]] = firrtl.constant 0 : !firrtl.uint<7>
  %c0 = firrtl.constant 0 : !firrtl.uint<2>
  %cs0 = firrtl.constant 0 : !firrtl.sint<2>
  %cu0 = firrtl.constant 0 : !firrtl.uint
  // CHECK: %[[SZ:.+]] = firrtl.pad %x, 5 {name = "sz"}
  %sz = firrtl.sub %x, %c0 {name = "sz"} : (!firrtl.uint<4>, !firrtl.uint<2>) -> !firrtl.uint<5>
  // The pad to the negation's own width folds away.
  // CHECK: %[[FS:.+]] = firrtl.neg %s {name = "fs"} : (!firrtl.sint<4>) -> !firrtl.sint<5>
  %fs = firrtl.sub %cs0, %s {name = "fs"} : (!firrtl.sint<2>, !firrtl.sint<4>) -> !firrtl.sint<5>
  // CHECK: %[[NU:.+]] = firrtl.neg %x {name = "fu"}
  // CHECK: %[[FU:.+]] = firrtl.asUInt %[[NU]] : (!firrtl.sint<5>) -> !firrtl.uint<5>
  %fu = firrtl.sub %c0, %x {name = "fu"} : (!firrtl.uint<2>, !firrtl.uint<4>) -> !firrtl.uint<5>
  // x - x is a zero of the result type (checked first: constants move up).
  %ss = firrtl.sub %b, %b : (!firrtl.uint<6>, !firrtl.uint<6>) -> !firrtl.uint<7>
  // sint: the pad moves outside.
  // CHECK: %[[SI:.+]] = firrtl.sub %sa, %sb : (!firrtl.sint<4>, !firrtl.sint<6>) -> !firrtl.sint<7>
  // CHECK: %[[SP:.+]] = firrtl.pad %[[SI]], 9 {name = "spl"}
  %psa = firrtl.pad %sa, 8 : (!firrtl.sint<4>) -> !firrtl.sint<8>
  %spl = firrtl.sub %psa, %sb {name = "spl"} : (!firrtl.sint<8>, !firrtl.sint<6>) -> !firrtl.sint<9>
  // uint subtraction wraps: a pad that widens the result stays inside.
  // CHECK: %[[PA:.+]] = firrtl.pad %a, 8
  // CHECK: %[[UPL:.+]] = firrtl.sub %[[PA]], %b
  %pa = firrtl.pad %a, 8 : (!firrtl.uint<4>) -> !firrtl.uint<8>
  %upl = firrtl.sub %pa, %b : (!firrtl.uint<8>, !firrtl.uint<6>) -> !firrtl.uint<9>
  // ... while one that does not widen it moves out (the outer pad to the
  // same width folds away).
  // CHECK: %[[UPR:.+]] = firrtl.sub %b, %a : (!firrtl.uint<6>, !firrtl.uint<4>) -> !firrtl.uint<7>
  %pa2 = firrtl.pad %a, 5 : (!firrtl.uint<4>) -> !firrtl.uint<5>
  %upr = firrtl.sub %b, %pa2 : (!firrtl.uint<6>, !firrtl.uint<5>) -> !firrtl.uint<7>
  // A zero of uninferred width leaves the root width unknown: no pad of -1.
  // CHECK: %[[UW:.+]] = firrtl.sub %x, %c0_ui : (!firrtl.uint<4>, !firrtl.uint) -> !firrtl.uint
  %uw = firrtl.sub %x, %cu0 : (!firrtl.uint<4>, !firrtl.uint) -> !firrtl.uint
  // A const operand under a non-const zero gets cast to the root's type.
  // CHECK: %[[CN:.+]] = firrtl.neg %cs
  // CHECK: %[[CFS:.+]] = firrtl.constCast %[[CN]] : (!firrtl.const.sint<5>) -> !firrtl.sint<5>
  %cfs = firrtl.sub %cs0, %cs : (!firrtl.sint<2>, !firrtl.const.sint<4>) -> !firrtl.sint<5>
  // CHECK: "test.use"(%[[SZ]], %[[FS]], %[[FU]], %[[Z7]], %[[SP]], %[[UPL]], %[[UPR]], %[[UW]], %[[CFS]])
  "test.use"(%sz, %fs, %fu, %ss, %spl, %upl, %upr, %uw, %cfs) : (!firrtl.uint<5>, !firrtl.sint<5>, !firrtl.uint<5>, !firrtl.uint<7>, !firrtl.sint<9>, !firrtl.uint<9>, !firrtl.uint<7>, !firrtl.uint, !firrtl.sint<5>) -> ()
}

// CHECK-LABEL: firrtl.module @DynamicShifts
firrtl.module @DynamicShifts(in %x: !firrtl.uint<4>, in %s: !firrtl.sint<4>) {
  %c5 = firrtl.constant 5 : !firrtl.uint<3>
  %big = firrtl.constant 4294967295 : !firrtl.uint<32>
  // CHECK: %[[SHL:.+]] = firrtl.shl %x, 5 {name = "l"} : (!firrtl.uint<4>) -> !firrtl.uint<9>
  // CHECK: %[[L:.+]] = firrtl.pad %[[SHL]], 11
  %l = firrtl.dshl %x, %c5 {name = "l"} : (!firrtl.uint<4>, !firrtl.uint<3>) -> !firrtl.uint<11>
  // An amount of 2^31 or more is clamped to the input width; the shr by
  // the whole width leaves the sign bit.
  // CHECK: %[[SIGN:.+]] = firrtl.bits %s 3 to 3
  // CHECK: %[[SHR:.+]] = firrtl.asSInt %[[SIGN]] : (!firrtl.uint<1>) -> !firrtl.sint<1>
  // CHECK: %[[R:.+]] = firrtl.pad %[[SHR]], 4
  %r = firrtl.dshr %s, %big : (!firrtl.sint<4>, !firrtl.uint<32>) -> !firrtl.sint<4>
  // CHECK: "test.use"(%[[L]], %[[R]])
  "test.use"(%l, %r) : (!firrtl.uint<11>, !firrtl.sint<4>) -> ()
}
}
