// A known output becomes x when the constant 5 is invalidated.
firrtl.circuit "Top" {
  firrtl.module @Top(in %clk: !firrtl.clock, in %a: !firrtl.uint<3>, out %o: !firrtl.uint<3>) {
    %c5 = firrtl.constant 5 : !firrtl.uint<3>
    %x = firrtl.xor %a, %c5 : (!firrtl.uint<3>, !firrtl.uint<3>) -> !firrtl.uint<3>
    firrtl.matchingconnect %o, %x : !firrtl.uint<3>, !firrtl.uint<3>
  }
}
