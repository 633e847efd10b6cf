// The two high output bits are x; any value may replace them.
firrtl.circuit "Top" {
  firrtl.module @Top(in %clk: !firrtl.clock, in %a: !firrtl.uint<2>, out %o: !firrtl.uint<4>) {
    %inv = firrtl.invalidvalue : !firrtl.uint<2>
    %c = firrtl.cat %inv, %a : (!firrtl.uint<2>, !firrtl.uint<2>) -> !firrtl.uint<4>
    firrtl.matchingconnect %o, %c : !firrtl.uint<4>, !firrtl.uint<4>
  }
}
