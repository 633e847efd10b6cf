// Each single-op converter reports the first check its intrinsic fails,
// with the intrinsic's name in front; one malformed intrinsic per module.
// RUN: orbek-test-opt --test-lower-intrinsics --verify-diagnostics %s

firrtl.circuit "M0" {
  firrtl.module @M0(in %clk: !firrtl.clock, in %en: !firrtl.uint<1>, in %w: !firrtl.uint<2>, in %aclk: !firrtl.alias<Clk, clock>, in %r: !firrtl.asyncreset) {
    // expected-error @below {{orbek.clock_gate has 1 inputs instead of  between 2 and 3}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic' that was explicitly marked illegal}}
    %r0 = firrtl.int.generic "orbek.clock_gate" %clk : (!firrtl.clock) -> !firrtl.clock
  }
  firrtl.module @M1(in %clk: !firrtl.clock, in %en: !firrtl.uint<1>, in %w: !firrtl.uint<2>, in %aclk: !firrtl.alias<Clk, clock>, in %r: !firrtl.asyncreset) {
    // expected-error @below {{orbek_clock_gate has 4 inputs instead of  between 2 and 3}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic' that was explicitly marked illegal}}
    %r0 = firrtl.int.generic "orbek_clock_gate" %clk, %en, %en, %en : (!firrtl.clock, !firrtl.uint<1>, !firrtl.uint<1>, !firrtl.uint<1>) -> !firrtl.clock
  }
  firrtl.module @M2(in %clk: !firrtl.clock, in %en: !firrtl.uint<1>, in %w: !firrtl.uint<2>, in %aclk: !firrtl.alias<Clk, clock>, in %r: !firrtl.asyncreset) {
    // expected-error @below {{orbek.clock_gate has 0 inputs instead of  between 2 and 3}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic' that was explicitly marked illegal}}
    %r0 = firrtl.int.generic "orbek.clock_gate" : () -> !firrtl.clock
  }
  firrtl.module @M3(in %clk: !firrtl.clock, in %en: !firrtl.uint<1>, in %w: !firrtl.uint<2>, in %aclk: !firrtl.alias<Clk, clock>, in %r: !firrtl.asyncreset) {
    // expected-error @below {{orbek.clock_gate input 0 not of correct type}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic' that was explicitly marked illegal}}
    %r0 = firrtl.int.generic "orbek.clock_gate" %en, %en : (!firrtl.uint<1>, !firrtl.uint<1>) -> !firrtl.clock
  }
  firrtl.module @M4(in %clk: !firrtl.clock, in %en: !firrtl.uint<1>, in %w: !firrtl.uint<2>, in %aclk: !firrtl.alias<Clk, clock>, in %r: !firrtl.asyncreset) {
    // expected-error @below {{orbek.clock_gate input 1 not size 1}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic' that was explicitly marked illegal}}
    %r0 = firrtl.int.generic "orbek.clock_gate" %clk, %w : (!firrtl.clock, !firrtl.uint<2>) -> !firrtl.clock
  }
  firrtl.module @M5(in %clk: !firrtl.clock, in %en: !firrtl.uint<1>, in %w: !firrtl.uint<2>, in %aclk: !firrtl.alias<Clk, clock>, in %r: !firrtl.asyncreset) {
    // expected-error @below {{orbek.clock_gate input 2 not size 1}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic' that was explicitly marked illegal}}
    %r0 = firrtl.int.generic "orbek.clock_gate" %clk, %en, %w : (!firrtl.clock, !firrtl.uint<1>, !firrtl.uint<2>) -> !firrtl.clock
  }
  firrtl.module @M6(in %clk: !firrtl.clock, in %en: !firrtl.uint<1>, in %w: !firrtl.uint<2>, in %aclk: !firrtl.alias<Clk, clock>, in %r: !firrtl.asyncreset) {
    // expected-error @below {{orbek.clock_gate output not of correct type}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic' that was explicitly marked illegal}}
    %r0 = firrtl.int.generic "orbek.clock_gate" %clk, %en : (!firrtl.clock, !firrtl.uint<1>) -> !firrtl.uint<1>
  }
  firrtl.module @M7(in %clk: !firrtl.clock, in %en: !firrtl.uint<1>, in %w: !firrtl.uint<2>, in %aclk: !firrtl.alias<Clk, clock>, in %r: !firrtl.asyncreset) {
    // expected-error @below {{orbek.clock_gate has 1 parameters instead of 0}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic' that was explicitly marked illegal}}
    %r0 = firrtl.int.generic "orbek.clock_gate" <n: i64 = 1> %clk, %en : (!firrtl.clock, !firrtl.uint<1>) -> !firrtl.clock
  }
  firrtl.module @M8(in %clk: !firrtl.clock, in %en: !firrtl.uint<1>, in %w: !firrtl.uint<2>, in %aclk: !firrtl.alias<Clk, clock>, in %r: !firrtl.asyncreset) {
    // expected-error @below {{orbek.clock_inv has 2 inputs instead of 1}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic' that was explicitly marked illegal}}
    %r0 = firrtl.int.generic "orbek.clock_inv" %clk, %clk : (!firrtl.clock, !firrtl.clock) -> !firrtl.clock
  }
  firrtl.module @M9(in %clk: !firrtl.clock, in %en: !firrtl.uint<1>, in %w: !firrtl.uint<2>, in %aclk: !firrtl.alias<Clk, clock>, in %r: !firrtl.asyncreset) {
    // expected-error @below {{orbek_clock_inv input 0 not of correct type}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic' that was explicitly marked illegal}}
    %r0 = firrtl.int.generic "orbek_clock_inv" %aclk : (!firrtl.alias<Clk, clock>) -> !firrtl.clock
  }
  firrtl.module @M10(in %clk: !firrtl.clock, in %en: !firrtl.uint<1>, in %w: !firrtl.uint<2>, in %aclk: !firrtl.alias<Clk, clock>, in %r: !firrtl.asyncreset) {
    // expected-error @below {{orbek.clock_inv missing output}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic' that was explicitly marked illegal}}
    firrtl.int.generic "orbek.clock_inv" %clk : (!firrtl.clock) -> ()
  }
  firrtl.module @M11(in %clk: !firrtl.clock, in %en: !firrtl.uint<1>, in %w: !firrtl.uint<2>, in %aclk: !firrtl.alias<Clk, clock>, in %r: !firrtl.asyncreset) {
    // expected-error @below {{orbek.has_been_reset has 1 inputs instead of 2}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic' that was explicitly marked illegal}}
    %r0 = firrtl.int.generic "orbek.has_been_reset" %clk : (!firrtl.clock) -> !firrtl.uint<1>
  }
  firrtl.module @M12(in %clk: !firrtl.clock, in %en: !firrtl.uint<1>, in %w: !firrtl.uint<2>, in %aclk: !firrtl.alias<Clk, clock>, in %r: !firrtl.asyncreset) {
    // expected-error @below {{orbek.has_been_reset input 0 not of correct type}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic' that was explicitly marked illegal}}
    %r0 = firrtl.int.generic "orbek.has_been_reset" %en, %r : (!firrtl.uint<1>, !firrtl.asyncreset) -> !firrtl.uint<1>
  }
  firrtl.module @M13(in %clk: !firrtl.clock, in %en: !firrtl.uint<1>, in %w: !firrtl.uint<2>, in %aclk: !firrtl.alias<Clk, clock>, in %r: !firrtl.asyncreset) {
    // expected-error @below {{orbek.has_been_reset input 1 must be reset type}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic' that was explicitly marked illegal}}
    %r0 = firrtl.int.generic "orbek.has_been_reset" %clk, %w : (!firrtl.clock, !firrtl.uint<2>) -> !firrtl.uint<1>
  }
  firrtl.module @M14(in %clk: !firrtl.clock, in %en: !firrtl.uint<1>, in %w: !firrtl.uint<2>, in %aclk: !firrtl.alias<Clk, clock>, in %r: !firrtl.asyncreset) {
    // expected-error @below {{orbek.has_been_reset output not size 1}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic' that was explicitly marked illegal}}
    %r0 = firrtl.int.generic "orbek.has_been_reset" %clk, %r : (!firrtl.clock, !firrtl.asyncreset) -> !firrtl.uint
  }
  firrtl.module @M15(in %clk: !firrtl.clock, in %en: !firrtl.uint<1>, in %w: !firrtl.uint<2>, in %aclk: !firrtl.alias<Clk, clock>, in %r: !firrtl.asyncreset) {
    // expected-error @below {{orbek.isX has 2 inputs instead of 1}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic' that was explicitly marked illegal}}
    %r0 = firrtl.int.generic "orbek.isX" %en, %en : (!firrtl.uint<1>, !firrtl.uint<1>) -> !firrtl.uint<1>
  }
  firrtl.module @M16(in %clk: !firrtl.clock, in %en: !firrtl.uint<1>, in %w: !firrtl.uint<2>, in %aclk: !firrtl.alias<Clk, clock>, in %r: !firrtl.asyncreset) {
    // expected-error @below {{orbek_isX output not size 1}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic' that was explicitly marked illegal}}
    %r0 = firrtl.int.generic "orbek_isX" %w : (!firrtl.uint<2>) -> !firrtl.uint
  }
  firrtl.module @M17(in %clk: !firrtl.clock, in %en: !firrtl.uint<1>, in %w: !firrtl.uint<2>, in %aclk: !firrtl.alias<Clk, clock>, in %r: !firrtl.asyncreset) {
    // expected-error @below {{orbek.isX has 1 parameters instead of 0}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic' that was explicitly marked illegal}}
    %r0 = firrtl.int.generic "orbek.isX" <n: i64 = 1> %w : (!firrtl.uint<2>) -> !firrtl.uint<1>
  }
  firrtl.module @M18(in %clk: !firrtl.clock, in %en: !firrtl.uint<1>, in %w: !firrtl.uint<2>, in %aclk: !firrtl.alias<Clk, clock>, in %r: !firrtl.asyncreset) {
    // expected-error @below {{orbek.fpga_probe has 1 inputs instead of 2}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic' that was explicitly marked illegal}}
    firrtl.int.generic "orbek.fpga_probe" %en : (!firrtl.uint<1>) -> ()
  }
  firrtl.module @M19(in %clk: !firrtl.clock, in %en: !firrtl.uint<1>, in %w: !firrtl.uint<2>, in %aclk: !firrtl.alias<Clk, clock>, in %r: !firrtl.asyncreset) {
    // expected-error @below {{orbek.fpga_probe input 1 not of correct type}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic' that was explicitly marked illegal}}
    firrtl.int.generic "orbek.fpga_probe" %clk, %en : (!firrtl.clock, !firrtl.uint<1>) -> ()
  }
  firrtl.module @M20(in %clk: !firrtl.clock, in %en: !firrtl.uint<1>, in %w: !firrtl.uint<2>, in %aclk: !firrtl.alias<Clk, clock>, in %r: !firrtl.asyncreset) {
    // expected-error @below {{orbek.fpga_probe should not have outputs}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic' that was explicitly marked illegal}}
    %r0 = firrtl.int.generic "orbek.fpga_probe" %en, %clk : (!firrtl.uint<1>, !firrtl.clock) -> !firrtl.uint<1>
  }
  firrtl.module @M21(in %clk: !firrtl.clock, in %en: !firrtl.uint<1>, in %w: !firrtl.uint<2>, in %aclk: !firrtl.alias<Clk, clock>, in %r: !firrtl.asyncreset) {
    // expected-error @below {{orbek.sizeof has 2 inputs instead of 1}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic' that was explicitly marked illegal}}
    %r0 = firrtl.int.generic "orbek.sizeof" %en, %en : (!firrtl.uint<1>, !firrtl.uint<1>) -> !firrtl.uint<32>
  }
  firrtl.module @M22(in %clk: !firrtl.clock, in %en: !firrtl.uint<1>, in %w: !firrtl.uint<2>, in %aclk: !firrtl.alias<Clk, clock>, in %r: !firrtl.asyncreset) {
    // expected-error @below {{orbek_sizeof output not size 32}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic' that was explicitly marked illegal}}
    %r0 = firrtl.int.generic "orbek_sizeof" %w : (!firrtl.uint<2>) -> !firrtl.uint<16>
  }
  firrtl.module @M23(in %clk: !firrtl.clock, in %en: !firrtl.uint<1>, in %w: !firrtl.uint<2>, in %aclk: !firrtl.alias<Clk, clock>, in %r: !firrtl.asyncreset) {
    // expected-error @below {{orbek.sizeof missing output}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic' that was explicitly marked illegal}}
    firrtl.int.generic "orbek.sizeof" %w : (!firrtl.uint<2>) -> ()
  }
}
