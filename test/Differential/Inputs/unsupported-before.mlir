// The simulator cannot run an external module, before or after a pass.
firrtl.circuit "Top" {
  firrtl.extmodule private @Ext(in a: !firrtl.uint<2>, out b: !firrtl.uint<2>)
  firrtl.module @Top(in %clk: !firrtl.clock, in %a: !firrtl.uint<2>, out %o: !firrtl.uint<2>) {
    %e_a, %e_b = firrtl.instance e @Ext(in a: !firrtl.uint<2>, out b: !firrtl.uint<2>)
    firrtl.matchingconnect %e_a, %a : !firrtl.uint<2>
    firrtl.matchingconnect %o, %e_b : !firrtl.uint<2>
  }
}
