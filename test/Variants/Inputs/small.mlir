firrtl.circuit "Small" {
firrtl.module @Small(in %clk: !firrtl.clock, in %a: !firrtl.uint<4>, out %o: !firrtl.uint<4>) {
  %k = firrtl.constant 3 : !firrtl.uint<4>
  %w = firrtl.wire : !firrtl.uint<4>
  %r = firrtl.reg %clk : !firrtl.clock, !firrtl.uint<4>
  %s = firrtl.add %a, %k : (!firrtl.uint<4>, !firrtl.uint<4>) -> !firrtl.uint<5>
  %n = firrtl.node %w : !firrtl.uint<4>
  firrtl.matchingconnect %w, %a : !firrtl.uint<4>
  firrtl.matchingconnect %r, %n : !firrtl.uint<4>
  %t = firrtl.tail %s, 1 : (!firrtl.uint<5>) -> !firrtl.uint<4>
  firrtl.matchingconnect %o, %t : !firrtl.uint<4>
}
}
