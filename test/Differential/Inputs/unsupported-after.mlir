// The wrong pass puts an instance of the external module in place of the wire.
firrtl.circuit "Top" {
  firrtl.extmodule private @Ext(in a: !firrtl.uint<2>, out b: !firrtl.uint<2>)
  firrtl.module @Top(in %clk: !firrtl.clock, in %a: !firrtl.uint<2>, out %o: !firrtl.uint<2>) {
    %w = firrtl.wire : !firrtl.uint<2>
    firrtl.matchingconnect %w, %a : !firrtl.uint<2>
    firrtl.matchingconnect %o, %w : !firrtl.uint<2>
  }
}
