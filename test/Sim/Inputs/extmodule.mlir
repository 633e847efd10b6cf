firrtl.circuit "E" {
  firrtl.extmodule private @Black(out o: !firrtl.uint<1>)
  firrtl.module @E(out %o: !firrtl.uint<1>) {
    %b_o = firrtl.instance b @Black(out o: !firrtl.uint<1>)
    firrtl.matchingconnect %o, %b_o : !firrtl.uint<1>
  }
}
