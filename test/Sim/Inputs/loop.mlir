firrtl.circuit "L" {
  firrtl.module @L(in %a: !firrtl.uint<1>, in %s: !firrtl.uint<1>, out %o: !firrtl.uint<1>) {
    %w = firrtl.wire : !firrtl.uint<1>
    %n = firrtl.node %w : !firrtl.uint<1>
    // The loop runs through the arm that the selector does not pick.
    %m = firrtl.mux(%s, %a, %n) : (!firrtl.uint<1>, !firrtl.uint<1>, !firrtl.uint<1>) -> !firrtl.uint<1>
    firrtl.matchingconnect %w, %m : !firrtl.uint<1>
    firrtl.matchingconnect %o, %w : !firrtl.uint<1>
  }
}
