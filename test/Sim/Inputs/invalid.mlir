firrtl.circuit "V" {
  firrtl.module @V(in %a: !firrtl.uint<2>, out %o: !firrtl.uint<1>) {
    firrtl.matchingconnect %o, %a : !firrtl.uint<1>, !firrtl.uint<2>
  }
}
