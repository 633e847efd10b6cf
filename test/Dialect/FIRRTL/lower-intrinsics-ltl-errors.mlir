// Each temporal-logic converter reports the first check its intrinsic fails,
// with the intrinsic's name in front; the op is left as it was. Every module
// is lowered on its own, so each holds one malformed intrinsic.
// RUN: orbek-test-opt --test-lower-intrinsics --verify-diagnostics %s

firrtl.circuit "M0" {
  firrtl.module @M0(in %a: !firrtl.uint<1>, in %w: !firrtl.uint<2>, in %u: !firrtl.uint, in %s: !firrtl.sint<1>, in %clk: !firrtl.clock, in %aclk: !firrtl.alias<Clk, clock>) {
    // expected-error @below {{orbek.ltl.and has 3 inputs instead of 2}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic' that was explicitly marked illegal}}
    %r = firrtl.int.generic "orbek.ltl.and" %a, %a, %a : (!firrtl.uint<1>, !firrtl.uint<1>, !firrtl.uint<1>) -> !firrtl.uint<1>
  }
  firrtl.module @M1(in %a: !firrtl.uint<1>, in %w: !firrtl.uint<2>, in %u: !firrtl.uint, in %s: !firrtl.sint<1>, in %clk: !firrtl.clock, in %aclk: !firrtl.alias<Clk, clock>) {
    // expected-error @below {{orbek_ltl_and input 0 not size 1}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic' that was explicitly marked illegal}}
    %r = firrtl.int.generic "orbek_ltl_and" %w, %a : (!firrtl.uint<2>, !firrtl.uint<1>) -> !firrtl.uint<1>
  }
  firrtl.module @M2(in %a: !firrtl.uint<1>, in %w: !firrtl.uint<2>, in %u: !firrtl.uint, in %s: !firrtl.sint<1>, in %clk: !firrtl.clock, in %aclk: !firrtl.alias<Clk, clock>) {
    // expected-error @below {{orbek.ltl.and input 1 not size 1}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic' that was explicitly marked illegal}}
    %r = firrtl.int.generic "orbek.ltl.and" %a, %u : (!firrtl.uint<1>, !firrtl.uint) -> !firrtl.uint<1>
  }
  firrtl.module @M3(in %a: !firrtl.uint<1>, in %w: !firrtl.uint<2>, in %u: !firrtl.uint, in %s: !firrtl.sint<1>, in %clk: !firrtl.clock, in %aclk: !firrtl.alias<Clk, clock>) {
    // expected-error @below {{orbek.ltl.and input 0 not size 1}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic' that was explicitly marked illegal}}
    %r = firrtl.int.generic "orbek.ltl.and" %s, %a : (!firrtl.sint<1>, !firrtl.uint<1>) -> !firrtl.uint<1>
  }
  firrtl.module @M4(in %a: !firrtl.uint<1>, in %w: !firrtl.uint<2>, in %u: !firrtl.uint, in %s: !firrtl.sint<1>, in %clk: !firrtl.clock, in %aclk: !firrtl.alias<Clk, clock>) {
    // expected-error @below {{orbek.ltl.or output not size 1}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic' that was explicitly marked illegal}}
    %r = firrtl.int.generic "orbek.ltl.or" %a, %a : (!firrtl.uint<1>, !firrtl.uint<1>) -> !firrtl.uint<2>
  }
  firrtl.module @M5(in %a: !firrtl.uint<1>, in %w: !firrtl.uint<2>, in %u: !firrtl.uint, in %s: !firrtl.sint<1>, in %clk: !firrtl.clock, in %aclk: !firrtl.alias<Clk, clock>) {
    // expected-error @below {{orbek.ltl.intersect missing output}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic' that was explicitly marked illegal}}
    firrtl.int.generic "orbek.ltl.intersect" %a, %a : (!firrtl.uint<1>, !firrtl.uint<1>) -> ()
  }
  firrtl.module @M6(in %a: !firrtl.uint<1>, in %w: !firrtl.uint<2>, in %u: !firrtl.uint, in %s: !firrtl.sint<1>, in %clk: !firrtl.clock, in %aclk: !firrtl.alias<Clk, clock>) {
    // expected-error @below {{orbek.ltl.concat output not of correct type}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic' that was explicitly marked illegal}}
    %r = firrtl.int.generic "orbek.ltl.concat" %a, %a : (!firrtl.uint<1>, !firrtl.uint<1>) -> !firrtl.clock
  }
  firrtl.module @M7(in %a: !firrtl.uint<1>, in %w: !firrtl.uint<2>, in %u: !firrtl.uint, in %s: !firrtl.sint<1>, in %clk: !firrtl.clock, in %aclk: !firrtl.alias<Clk, clock>) {
    // expected-error @below {{orbek.ltl.implication has 1 parameters instead of 0}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic' that was explicitly marked illegal}}
    %r = firrtl.int.generic "orbek.ltl.implication" <n: i64 = 1> %a, %a : (!firrtl.uint<1>, !firrtl.uint<1>) -> !firrtl.uint<1>
  }
  firrtl.module @M8(in %a: !firrtl.uint<1>, in %w: !firrtl.uint<2>, in %u: !firrtl.uint, in %s: !firrtl.sint<1>, in %clk: !firrtl.clock, in %aclk: !firrtl.alias<Clk, clock>) {
    // expected-error @below {{orbek.ltl.until has 1 inputs instead of 2}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic' that was explicitly marked illegal}}
    %r = firrtl.int.generic "orbek.ltl.until" %a : (!firrtl.uint<1>) -> !firrtl.uint<1>
  }
  firrtl.module @M9(in %a: !firrtl.uint<1>, in %w: !firrtl.uint<2>, in %u: !firrtl.uint, in %s: !firrtl.sint<1>, in %clk: !firrtl.clock, in %aclk: !firrtl.alias<Clk, clock>) {
    // expected-error @below {{orbek.ltl.eventually has 2 inputs instead of 1}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic' that was explicitly marked illegal}}
    %r = firrtl.int.generic "orbek.ltl.eventually" %a, %a : (!firrtl.uint<1>, !firrtl.uint<1>) -> !firrtl.uint<1>
  }
  firrtl.module @M10(in %a: !firrtl.uint<1>, in %w: !firrtl.uint<2>, in %u: !firrtl.uint, in %s: !firrtl.sint<1>, in %clk: !firrtl.clock, in %aclk: !firrtl.alias<Clk, clock>) {
    // expected-error @below {{orbek_ltl_not input 0 not size 1}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic' that was explicitly marked illegal}}
    %r = firrtl.int.generic "orbek_ltl_not" %clk : (!firrtl.clock) -> !firrtl.uint<1>
  }
  firrtl.module @M11(in %a: !firrtl.uint<1>, in %w: !firrtl.uint<2>, in %u: !firrtl.uint, in %s: !firrtl.sint<1>, in %clk: !firrtl.clock, in %aclk: !firrtl.alias<Clk, clock>) {
    // expected-error @below {{orbek.ltl.not has 1 parameters instead of 0}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic' that was explicitly marked illegal}}
    %r = firrtl.int.generic "orbek.ltl.not" <n: i64 = 1> %a : (!firrtl.uint<1>) -> !firrtl.uint<1>
  }
  firrtl.module @M12(in %a: !firrtl.uint<1>, in %w: !firrtl.uint<2>, in %u: !firrtl.uint, in %s: !firrtl.sint<1>, in %clk: !firrtl.clock, in %aclk: !firrtl.alias<Clk, clock>) {
    // expected-error @below {{orbek.ltl.clock input 0 not size 1}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic' that was explicitly marked illegal}}
    %r = firrtl.int.generic "orbek.ltl.clock" %clk, %a : (!firrtl.clock, !firrtl.uint<1>) -> !firrtl.uint<1>
  }
  firrtl.module @M13(in %a: !firrtl.uint<1>, in %w: !firrtl.uint<2>, in %u: !firrtl.uint, in %s: !firrtl.sint<1>, in %clk: !firrtl.clock, in %aclk: !firrtl.alias<Clk, clock>) {
    // expected-error @below {{orbek.ltl.clock input 1 not of correct type}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic' that was explicitly marked illegal}}
    %r = firrtl.int.generic "orbek.ltl.clock" %a, %a : (!firrtl.uint<1>, !firrtl.uint<1>) -> !firrtl.uint<1>
  }
  firrtl.module @M14(in %a: !firrtl.uint<1>, in %w: !firrtl.uint<2>, in %u: !firrtl.uint, in %s: !firrtl.sint<1>, in %clk: !firrtl.clock, in %aclk: !firrtl.alias<Clk, clock>) {
    // expected-error @below {{orbek.ltl.clock input 1 not of correct type}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic' that was explicitly marked illegal}}
    %r = firrtl.int.generic "orbek.ltl.clock" %a, %aclk : (!firrtl.uint<1>, !firrtl.alias<Clk, clock>) -> !firrtl.uint<1>
  }
  firrtl.module @M15(in %a: !firrtl.uint<1>, in %w: !firrtl.uint<2>, in %u: !firrtl.uint, in %s: !firrtl.sint<1>, in %clk: !firrtl.clock, in %aclk: !firrtl.alias<Clk, clock>) {
    // expected-error @below {{orbek.ltl.clock output not size 1}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic' that was explicitly marked illegal}}
    %r = firrtl.int.generic "orbek.ltl.clock" %a, %clk : (!firrtl.uint<1>, !firrtl.clock) -> !firrtl.uint
  }
  firrtl.module @M16(in %a: !firrtl.uint<1>, in %w: !firrtl.uint<2>, in %u: !firrtl.uint, in %s: !firrtl.sint<1>, in %clk: !firrtl.clock, in %aclk: !firrtl.alias<Clk, clock>) {
    // expected-error @below {{orbek.ltl.delay is missing parameter delay}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic' that was explicitly marked illegal}}
    %r = firrtl.int.generic "orbek.ltl.delay" %a : (!firrtl.uint<1>) -> !firrtl.uint<1>
  }
  firrtl.module @M17(in %a: !firrtl.uint<1>, in %w: !firrtl.uint<2>, in %u: !firrtl.uint, in %s: !firrtl.sint<1>, in %clk: !firrtl.clock, in %aclk: !firrtl.alias<Clk, clock>) {
    // expected-error @below {{orbek.ltl.delay has parameter '"delay"' which should be an integer but is not}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic' that was explicitly marked illegal}}
    %r = firrtl.int.generic "orbek.ltl.delay" <delay: none = "2"> %a : (!firrtl.uint<1>) -> !firrtl.uint<1>
  }
  firrtl.module @M18(in %a: !firrtl.uint<1>, in %w: !firrtl.uint<2>, in %u: !firrtl.uint, in %s: !firrtl.sint<1>, in %clk: !firrtl.clock, in %aclk: !firrtl.alias<Clk, clock>) {
    // expected-error @below {{orbek.ltl.delay has parameter '"delay"' which should be an integer but has no value}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic' that was explicitly marked illegal}}
    %r = firrtl.int.generic "orbek.ltl.delay" <delay: i64> %a : (!firrtl.uint<1>) -> !firrtl.uint<1>
  }
  firrtl.module @M19(in %a: !firrtl.uint<1>, in %w: !firrtl.uint<2>, in %u: !firrtl.uint, in %s: !firrtl.sint<1>, in %clk: !firrtl.clock, in %aclk: !firrtl.alias<Clk, clock>) {
    // expected-error @below {{orbek.ltl.delay has parameter '"length"' which should be an integer but is not}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic' that was explicitly marked illegal}}
    %r = firrtl.int.generic "orbek.ltl.delay" <delay: i64 = 1, length: none = "x"> %a : (!firrtl.uint<1>) -> !firrtl.uint<1>
  }
  firrtl.module @M20(in %a: !firrtl.uint<1>, in %w: !firrtl.uint<2>, in %u: !firrtl.uint, in %s: !firrtl.sint<1>, in %clk: !firrtl.clock, in %aclk: !firrtl.alias<Clk, clock>) {
    // expected-error @below {{orbek.ltl.delay has 3 parameters instead of  between 1 and 2}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic' that was explicitly marked illegal}}
    %r = firrtl.int.generic "orbek.ltl.delay" <delay: i64 = 1, length: i64 = 2, x: i64 = 3> %a : (!firrtl.uint<1>) -> !firrtl.uint<1>
  }
  firrtl.module @M21(in %a: !firrtl.uint<1>, in %w: !firrtl.uint<2>, in %u: !firrtl.uint, in %s: !firrtl.sint<1>, in %clk: !firrtl.clock, in %aclk: !firrtl.alias<Clk, clock>) {
    // expected-error @below {{orbek.ltl.delay input 0 not size 1}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic' that was explicitly marked illegal}}
    %r = firrtl.int.generic "orbek.ltl.delay" <delay: i64 = 1> %w : (!firrtl.uint<2>) -> !firrtl.uint<1>
  }
  firrtl.module @M22(in %a: !firrtl.uint<1>, in %w: !firrtl.uint<2>, in %u: !firrtl.uint, in %s: !firrtl.sint<1>, in %clk: !firrtl.clock, in %aclk: !firrtl.alias<Clk, clock>) {
    // expected-error @below {{orbek.ltl.goto_repeat is missing parameter more}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic' that was explicitly marked illegal}}
    %r = firrtl.int.generic "orbek.ltl.goto_repeat" <base: i64 = 1> %a : (!firrtl.uint<1>) -> !firrtl.uint<1>
  }
  firrtl.module @M23(in %a: !firrtl.uint<1>, in %w: !firrtl.uint<2>, in %u: !firrtl.uint, in %s: !firrtl.sint<1>, in %clk: !firrtl.clock, in %aclk: !firrtl.alias<Clk, clock>) {
    // expected-error @below {{orbek.ltl.goto_repeat has 3 parameters instead of  between 1 and 2}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic' that was explicitly marked illegal}}
    %r = firrtl.int.generic "orbek.ltl.goto_repeat" <base: i64 = 1, more: i64 = 2, x: i64 = 3> %a : (!firrtl.uint<1>) -> !firrtl.uint<1>
  }
  firrtl.module @M24(in %a: !firrtl.uint<1>, in %w: !firrtl.uint<2>, in %u: !firrtl.uint, in %s: !firrtl.sint<1>, in %clk: !firrtl.clock, in %aclk: !firrtl.alias<Clk, clock>) {
    // expected-error @below {{orbek.ltl.non_consecutive_repeat is missing parameter base}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic' that was explicitly marked illegal}}
    %r = firrtl.int.generic "orbek.ltl.non_consecutive_repeat" <more: i64 = 2> %a : (!firrtl.uint<1>) -> !firrtl.uint<1>
  }
  firrtl.module @M25(in %a: !firrtl.uint<1>, in %w: !firrtl.uint<2>, in %u: !firrtl.uint, in %s: !firrtl.sint<1>, in %clk: !firrtl.clock, in %aclk: !firrtl.alias<Clk, clock>) {
    // expected-error @below {{orbek.ltl.non_consecutive_repeat has 2 inputs instead of 1}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic' that was explicitly marked illegal}}
    %r = firrtl.int.generic "orbek.ltl.non_consecutive_repeat" <base: i64 = 1, more: i64 = 2> %a, %a : (!firrtl.uint<1>, !firrtl.uint<1>) -> !firrtl.uint<1>
  }
  firrtl.module @M26(in %a: !firrtl.uint<1>, in %w: !firrtl.uint<2>, in %u: !firrtl.uint, in %s: !firrtl.sint<1>, in %clk: !firrtl.clock, in %aclk: !firrtl.alias<Clk, clock>) {
    // expected-error @below {{orbek.ltl.repeat has parameter '"more"' which should be an integer but is not}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic' that was explicitly marked illegal}}
    %r = firrtl.int.generic "orbek.ltl.repeat" <base: i64 = 1, more: none = "m"> %a : (!firrtl.uint<1>) -> !firrtl.uint<1>
  }
  firrtl.module @M27(in %a: !firrtl.uint<1>, in %w: !firrtl.uint<2>, in %u: !firrtl.uint, in %s: !firrtl.sint<1>, in %clk: !firrtl.clock, in %aclk: !firrtl.alias<Clk, clock>) {
    // expected-error @below {{orbek.ltl.repeat output not of correct type}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic' that was explicitly marked illegal}}
    %r = firrtl.int.generic "orbek.ltl.repeat" <base: i64 = 1> %a : (!firrtl.uint<1>) -> !firrtl.sint<1>
  }
  firrtl.module @M28(in %a: !firrtl.uint<1>, in %w: !firrtl.uint<2>, in %u: !firrtl.uint, in %s: !firrtl.sint<1>, in %clk: !firrtl.clock, in %aclk: !firrtl.alias<Clk, clock>) {
    // expected-error @below {{orbek.ltl.past is missing parameter delay}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic' that was explicitly marked illegal}}
    %r = firrtl.int.generic "orbek.ltl.past" %a, %a : (!firrtl.uint<1>, !firrtl.uint<1>) -> !firrtl.uint<1>
  }
  firrtl.module @M29(in %a: !firrtl.uint<1>, in %w: !firrtl.uint<2>, in %u: !firrtl.uint, in %s: !firrtl.sint<1>, in %clk: !firrtl.clock, in %aclk: !firrtl.alias<Clk, clock>) {
    // expected-error @below {{orbek.ltl.past input 1 not of correct type}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic' that was explicitly marked illegal}}
    %r = firrtl.int.generic "orbek.ltl.past" <delay: i64 = 1> %a, %a : (!firrtl.uint<1>, !firrtl.uint<1>) -> !firrtl.uint<1>
  }
  firrtl.module @M30(in %a: !firrtl.uint<1>, in %w: !firrtl.uint<2>, in %u: !firrtl.uint, in %s: !firrtl.sint<1>, in %clk: !firrtl.clock, in %aclk: !firrtl.alias<Clk, clock>) {
    // expected-error @below {{orbek.ltl.past has 2 parameters instead of 1}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic' that was explicitly marked illegal}}
    %r = firrtl.int.generic "orbek.ltl.past" <delay: i64 = 1, x: i64 = 2> %a, %a : (!firrtl.uint<1>, !firrtl.uint<1>) -> !firrtl.uint<1>
  }
  firrtl.module @M31(in %a: !firrtl.uint<1>, in %w: !firrtl.uint<2>, in %u: !firrtl.uint, in %s: !firrtl.sint<1>, in %clk: !firrtl.clock, in %aclk: !firrtl.alias<Clk, clock>) {
    // expected-error @below {{orbek.ltl.past has 1 inputs instead of 2}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic' that was explicitly marked illegal}}
    %r = firrtl.int.generic "orbek.ltl.past" <delay: i64 = 1> %a : (!firrtl.uint<1>) -> !firrtl.uint<1>
  }
}
