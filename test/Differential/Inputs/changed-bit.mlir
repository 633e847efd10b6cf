// The output depends on the constant 3; the node is unrelated to it.
firrtl.circuit "Top" {
  firrtl.module @Top(in %clk: !firrtl.clock, in %a: !firrtl.uint<4>, out %o: !firrtl.uint<5>, out %p: !firrtl.uint<4>) {
    %unrelated = firrtl.node %a : !firrtl.uint<4>
    firrtl.matchingconnect %p, %unrelated : !firrtl.uint<4>, !firrtl.uint<4>
    %c3 = firrtl.constant 3 : !firrtl.uint<4>
    %s = firrtl.add %a, %c3 : (!firrtl.uint<4>, !firrtl.uint<4>) -> !firrtl.uint<5>
    firrtl.matchingconnect %o, %s : !firrtl.uint<5>, !firrtl.uint<5>
  }
}
