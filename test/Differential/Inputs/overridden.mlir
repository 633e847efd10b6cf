// Changes that are no wrong rewrite: dropping the default connect of %o,
// which the when overrides in both blocks, or the connect of %p in the when,
// which repeats its default; flipping %c3, which only that default reads, or
// %c6, the reset value of a register whose synchronous reset on a constant
// clock never applies, and inverting that reset.
module {
  firrtl.circuit "Top" {
    firrtl.module @Top(in %a: !firrtl.uint<4>, in %s: !firrtl.uint<1>, in %rst: !firrtl.uint<1>, out %o: !firrtl.uint<4>, out %p: !firrtl.uint<4>, out %q: !firrtl.uint<4>) {
      %clk = firrtl.specialconstant 0 : !firrtl.clock
      %c3_ui4 = firrtl.constant 3 : !firrtl.uint<4>
      %c9_ui4 = firrtl.constant 9 : !firrtl.uint<4>
      %c6_ui4 = firrtl.constant 6 : !firrtl.uint<4>
      %r = firrtl.regreset %clk, %rst, %c6_ui4 : !firrtl.clock, !firrtl.uint<1>, !firrtl.uint<4>, !firrtl.uint<4>
      firrtl.matchingconnect %r, %a : !firrtl.uint<4>
      firrtl.matchingconnect %q, %r : !firrtl.uint<4>
      firrtl.matchingconnect %o, %c3_ui4 : !firrtl.uint<4>
      firrtl.matchingconnect %p, %a : !firrtl.uint<4>
      firrtl.when %s : !firrtl.uint<1> {
        firrtl.matchingconnect %o, %a : !firrtl.uint<4>
        firrtl.matchingconnect %p, %a : !firrtl.uint<4>
      } else {
        firrtl.matchingconnect %o, %c9_ui4 : !firrtl.uint<4>
      }
    }
  }
}
