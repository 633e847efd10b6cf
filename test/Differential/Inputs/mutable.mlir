// One site of each mutation class, after --canonicalize.
module {
  firrtl.circuit "Top" {
    firrtl.module @Top(in %clk: !firrtl.clock, in %rst: !firrtl.uint<1>, in %arst: !firrtl.asyncreset, in %a: !firrtl.uint<4>, in %s: !firrtl.uint<1>, out %o: !firrtl.uint<4>, out %z: !firrtl.uint<0>) {
      %c5_ui4 = firrtl.constant 5 : !firrtl.uint<4>
      %c-2_si3 = firrtl.constant -2 : !firrtl.sint<3>
      %c0_ui0 = firrtl.constant 0 : !firrtl.uint<0>
      %r = firrtl.regreset %clk, %rst, %c5_ui4 : !firrtl.clock, !firrtl.uint<1>, !firrtl.uint<4>, !firrtl.uint<4>
      %q = firrtl.regreset %clk, %arst, %c-2_si3 : !firrtl.clock, !firrtl.asyncreset, !firrtl.sint<3>, !firrtl.sint<3>
      %m_r, %m_w = firrtl.mem Old {depth = 2 : i64, name = "m", portNames = ["r", "w"], readLatency = 1 : i32, writeLatency = 1 : i32} : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data flip: uint<4>>, !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<4>, mask: uint<1>>
      %0 = firrtl.subfield %m_r[clk] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data flip: uint<4>>
      %1 = firrtl.subfield %m_w[clk] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<4>, mask: uint<1>>
      firrtl.matchingconnect %0, %clk : !firrtl.clock
      firrtl.matchingconnect %1, %clk : !firrtl.clock
      %2 = firrtl.mux(%s, %a, %r) : (!firrtl.uint<1>, !firrtl.uint<4>, !firrtl.uint<4>) -> !firrtl.uint<4>
      firrtl.matchingconnect %r, %2 : !firrtl.uint<4>
      firrtl.matchingconnect %z, %c0_ui0 : !firrtl.uint<0>
      firrtl.when %s : !firrtl.uint<1> {
        firrtl.matchingconnect %o, %r : !firrtl.uint<4>
      } else {
        firrtl.matchingconnect %o, %a : !firrtl.uint<4>
      }
    }
  }
}
