firrtl.circuit "S" {
  firrtl.module @S(out %o_v: !firrtl.vector<uint<3>, 2>, in %v: !firrtl.vector<uint<3>, 2>,
                   out %o_wide: !firrtl.uint<70>, in %wide: !firrtl.uint<70>,
                   out %o_arst: !firrtl.asyncreset, in %arst: !firrtl.asyncreset,
                   out %o_reset: !firrtl.uint<1>, in %reset: !firrtl.uint<1>,
                   out %o_b: !firrtl.bundle<x: uint<5>, y: sint<2>>,
                   in %b: !firrtl.bundle<x: uint<5>, y: sint<2>>) {
    firrtl.matchingconnect %o_b, %b : !firrtl.bundle<x: uint<5>, y: sint<2>>
    firrtl.matchingconnect %o_reset, %reset : !firrtl.uint<1>
    firrtl.matchingconnect %o_arst, %arst : !firrtl.asyncreset
    firrtl.matchingconnect %o_wide, %wide : !firrtl.uint<70>
    firrtl.matchingconnect %o_v, %v : !firrtl.vector<uint<3>, 2>
  }
}
