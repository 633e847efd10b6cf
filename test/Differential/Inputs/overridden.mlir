// A default connect that a when overrides in both blocks, read from a
// constant nothing else reads: neither is a site.
module {
  firrtl.circuit "Top" {
    firrtl.module @Top(in %a: !firrtl.uint<4>, in %s: !firrtl.uint<1>, out %o: !firrtl.uint<4>) {
      %c3_ui4 = firrtl.constant 3 : !firrtl.uint<4>
      %c9_ui4 = firrtl.constant 9 : !firrtl.uint<4>
      firrtl.matchingconnect %o, %c3_ui4 : !firrtl.uint<4>
      firrtl.when %s : !firrtl.uint<1> {
        firrtl.matchingconnect %o, %a : !firrtl.uint<4>
      } else {
        firrtl.matchingconnect %o, %c9_ui4 : !firrtl.uint<4>
      }
    }
  }
}
