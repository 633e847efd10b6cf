// The temporal-logic intrinsics under both name forms become their ops; the
// integer parameters become 64-bit attributes of their low bits read as
// unsigned, and an absent optional one leaves no attribute.
// RUN: orbek-test-opt --test-lower-intrinsics="report-count" --verify-diagnostics %s | FileCheck %s

firrtl.circuit "LTL" {
  // CHECK-LABEL: firrtl.module @LTL
  // expected-remark @below {{29 intrinsics converted}}
  firrtl.module @LTL(in %a: !firrtl.uint<1>, in %b: !firrtl.const.uint<1>, in %clk: !firrtl.clock) {
    // CHECK-NEXT: %[[AND:.+]] = firrtl.int.ltl.and %a, %b : (!firrtl.uint<1>, !firrtl.const.uint<1>) -> !firrtl.uint<1>
    // CHECK-NEXT: %[[AND2:.+]] = firrtl.int.ltl.and %[[AND]], %a :
    // CHECK-NEXT: firrtl.int.ltl.or %a, %a :
    // CHECK-NEXT: firrtl.int.ltl.or %a, %a :
    // CHECK-NEXT: firrtl.int.ltl.intersect %a, %a :
    // CHECK-NEXT: firrtl.int.ltl.intersect %a, %a :
    // CHECK-NEXT: firrtl.int.ltl.concat %a, %b :
    // CHECK-NEXT: firrtl.int.ltl.concat %a, %b :
    // CHECK-NEXT: firrtl.int.ltl.implication %b, %a :
    // CHECK-NEXT: firrtl.int.ltl.implication %b, %a :
    // CHECK-NEXT: firrtl.int.ltl.until %a, %b :
    // CHECK-NEXT: firrtl.int.ltl.until %a, %b :
    %and = firrtl.int.generic "orbek.ltl.and" %a, %b : (!firrtl.uint<1>, !firrtl.const.uint<1>) -> !firrtl.uint<1>
    %and2 = firrtl.int.generic "orbek_ltl_and" %and, %a : (!firrtl.uint<1>, !firrtl.uint<1>) -> !firrtl.uint<1>
    %or = firrtl.int.generic "orbek.ltl.or" %a, %a : (!firrtl.uint<1>, !firrtl.uint<1>) -> !firrtl.uint<1>
    %or2 = firrtl.int.generic "orbek_ltl_or" %a, %a : (!firrtl.uint<1>, !firrtl.uint<1>) -> !firrtl.uint<1>
    %int = firrtl.int.generic "orbek.ltl.intersect" %a, %a : (!firrtl.uint<1>, !firrtl.uint<1>) -> !firrtl.uint<1>
    %int2 = firrtl.int.generic "orbek_ltl_intersect" %a, %a : (!firrtl.uint<1>, !firrtl.uint<1>) -> !firrtl.uint<1>
    %cat = firrtl.int.generic "orbek.ltl.concat" %a, %b : (!firrtl.uint<1>, !firrtl.const.uint<1>) -> !firrtl.uint<1>
    %cat2 = firrtl.int.generic "orbek_ltl_concat" %a, %b : (!firrtl.uint<1>, !firrtl.const.uint<1>) -> !firrtl.uint<1>
    %imp = firrtl.int.generic "orbek.ltl.implication" %b, %a : (!firrtl.const.uint<1>, !firrtl.uint<1>) -> !firrtl.uint<1>
    %imp2 = firrtl.int.generic "orbek_ltl_implication" %b, %a : (!firrtl.const.uint<1>, !firrtl.uint<1>) -> !firrtl.uint<1>
    %unt = firrtl.int.generic "orbek.ltl.until" %a, %b : (!firrtl.uint<1>, !firrtl.const.uint<1>) -> !firrtl.uint<1>
    %unt2 = firrtl.int.generic "orbek_ltl_until" %a, %b : (!firrtl.uint<1>, !firrtl.const.uint<1>) -> !firrtl.uint<1>

    // CHECK-NEXT: firrtl.int.ltl.eventually %a : (!firrtl.uint<1>) -> !firrtl.uint<1>
    // CHECK-NEXT: firrtl.int.ltl.eventually %a :
    // CHECK-NEXT: firrtl.int.ltl.not %b : (!firrtl.const.uint<1>) -> !firrtl.uint<1>
    // CHECK-NEXT: firrtl.int.ltl.not %b :
    // CHECK-NEXT: firrtl.int.ltl.clock %a, %clk : (!firrtl.uint<1>, !firrtl.clock) -> !firrtl.uint<1>
    // CHECK-NEXT: firrtl.int.ltl.clock %a, %clk :
    %ev = firrtl.int.generic "orbek.ltl.eventually" %a : (!firrtl.uint<1>) -> !firrtl.uint<1>
    %ev2 = firrtl.int.generic "orbek_ltl_eventually" %a : (!firrtl.uint<1>) -> !firrtl.uint<1>
    %not = firrtl.int.generic "orbek.ltl.not" %b : (!firrtl.const.uint<1>) -> !firrtl.uint<1>
    %not2 = firrtl.int.generic "orbek_ltl_not" %b : (!firrtl.const.uint<1>) -> !firrtl.uint<1>
    %clkd = firrtl.int.generic "orbek.ltl.clock" %a, %clk : (!firrtl.uint<1>, !firrtl.clock) -> !firrtl.uint<1>
    %clkd2 = firrtl.int.generic "orbek_ltl_clock" %a, %clk : (!firrtl.uint<1>, !firrtl.clock) -> !firrtl.uint<1>

    // An 8-bit all-ones value is 255, not -1; a zero-width one is 0.
    // CHECK-NEXT: firrtl.int.ltl.delay %a, 2 : (!firrtl.uint<1>) -> !firrtl.uint<1>
    // CHECK-NEXT: firrtl.int.ltl.delay %a, 2, 0 :
    // CHECK-NEXT: firrtl.int.ltl.delay %a, 255, 0 :
    %d0 = firrtl.int.generic "orbek.ltl.delay" <delay: i64 = 2> %a : (!firrtl.uint<1>) -> !firrtl.uint<1>
    %d1 = firrtl.int.generic "orbek_ltl_delay" <length: i32 = 0, delay: i64 = 2> %a : (!firrtl.uint<1>) -> !firrtl.uint<1>
    %d2 = firrtl.int.generic "orbek.ltl.delay" <delay: i8 = -1, length: i0 = 0> %a : (!firrtl.uint<1>) -> !firrtl.uint<1>

    // A 64-bit all-ones value prints as the signless -1.
    // CHECK-NEXT: firrtl.int.ltl.repeat %a, 3 : (!firrtl.uint<1>) -> !firrtl.uint<1>
    // CHECK-NEXT: firrtl.int.ltl.repeat %a, 3, -1 :
    // CHECK-NEXT: firrtl.int.ltl.goto_repeat %a, 1, 2 :
    // CHECK-NEXT: firrtl.int.ltl.goto_repeat %a, 1, 2 :
    // CHECK-NEXT: firrtl.int.ltl.non_consecutive_repeat %a, 4, 0 :
    // CHECK-NEXT: firrtl.int.ltl.non_consecutive_repeat %a, 4, 0 :
    %r0 = firrtl.int.generic "orbek.ltl.repeat" <base: i64 = 3> %a : (!firrtl.uint<1>) -> !firrtl.uint<1>
    %r1 = firrtl.int.generic "orbek_ltl_repeat" <base: i64 = 3, more: i64 = -1> %a : (!firrtl.uint<1>) -> !firrtl.uint<1>
    %g0 = firrtl.int.generic "orbek.ltl.goto_repeat" <base: i64 = 1, more: i64 = 2> %a : (!firrtl.uint<1>) -> !firrtl.uint<1>
    %g1 = firrtl.int.generic "orbek_ltl_goto_repeat" <base: i64 = 1, more: i64 = 2> %a : (!firrtl.uint<1>) -> !firrtl.uint<1>
    %n0 = firrtl.int.generic "orbek.ltl.non_consecutive_repeat" <base: i64 = 4, more: i64 = 0> %a : (!firrtl.uint<1>) -> !firrtl.uint<1>
    %n1 = firrtl.int.generic "orbek_ltl_non_consecutive_repeat" <base: i64 = 4, more: i64 = 0> %a : (!firrtl.uint<1>) -> !firrtl.uint<1>

    // A wider parameter keeps its low 64 bits.
    // CHECK-NEXT: firrtl.int.ltl.past %a, 1, %clk : (!firrtl.uint<1>, !firrtl.clock) -> !firrtl.uint<1>
    // CHECK-NEXT: firrtl.int.ltl.past %a, 5, %clk :
    %p0 = firrtl.int.generic "orbek.ltl.past" <delay: i128 = 18446744073709551617> %a, %clk : (!firrtl.uint<1>, !firrtl.clock) -> !firrtl.uint<1>
    %p1 = firrtl.int.generic "orbek_ltl_past" <delay: i64 = 5> %a, %clk : (!firrtl.uint<1>, !firrtl.clock) -> !firrtl.uint<1>
    // CHECK-NEXT: }
  }
}
