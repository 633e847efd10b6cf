// Sites the mutation classes must find: a read-write port's read meets its
// own write in flight (read latency 2), a when holds two identical connects,
// and special and aggregate constants reach outputs; a constant clock that
// only clocks has no value to flip.
module {
  firrtl.circuit "Top" {
    firrtl.module @Top(in %clk: !firrtl.clock, in %a: !firrtl.uint<1>, in %s: !firrtl.uint<1>, in %d: !firrtl.uint<4>, out %o: !firrtl.uint<4>, out %q: !firrtl.uint<4>, out %v: !firrtl.vector<uint<2>, 2>, out %u: !firrtl.uint<1>, out %k: !firrtl.uint<4>) {
      %m_rw = firrtl.mem Old {depth = 2 : i64, name = "m", portNames = ["rw"], readLatency = 2 : i32, writeLatency = 1 : i32} : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, rdata flip: uint<4>, wmode: uint<1>, wdata: uint<4>, wmask: uint<1>>
      %0 = firrtl.subfield %m_rw[addr] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, rdata flip: uint<4>, wmode: uint<1>, wdata: uint<4>, wmask: uint<1>>
      %1 = firrtl.subfield %m_rw[en] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, rdata flip: uint<4>, wmode: uint<1>, wdata: uint<4>, wmask: uint<1>>
      %2 = firrtl.subfield %m_rw[clk] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, rdata flip: uint<4>, wmode: uint<1>, wdata: uint<4>, wmask: uint<1>>
      %3 = firrtl.subfield %m_rw[rdata] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, rdata flip: uint<4>, wmode: uint<1>, wdata: uint<4>, wmask: uint<1>>
      %4 = firrtl.subfield %m_rw[wmode] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, rdata flip: uint<4>, wmode: uint<1>, wdata: uint<4>, wmask: uint<1>>
      %5 = firrtl.subfield %m_rw[wdata] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, rdata flip: uint<4>, wmode: uint<1>, wdata: uint<4>, wmask: uint<1>>
      %6 = firrtl.subfield %m_rw[wmask] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, rdata flip: uint<4>, wmode: uint<1>, wdata: uint<4>, wmask: uint<1>>
      firrtl.matchingconnect %0, %a : !firrtl.uint<1>
      firrtl.matchingconnect %1, %s : !firrtl.uint<1>
      firrtl.matchingconnect %2, %clk : !firrtl.clock
      firrtl.matchingconnect %4, %a : !firrtl.uint<1>
      firrtl.matchingconnect %5, %d : !firrtl.uint<4>
      firrtl.matchingconnect %6, %s : !firrtl.uint<1>
      firrtl.matchingconnect %q, %3 : !firrtl.uint<4>
      firrtl.matchingconnect %o, %d : !firrtl.uint<4>
      firrtl.when %s : !firrtl.uint<1> {
        firrtl.matchingconnect %o, %3 : !firrtl.uint<4>
        firrtl.matchingconnect %o, %3 : !firrtl.uint<4>
      }
      %agg = firrtl.aggregateconstant [1 : ui2, 2 : ui2] : !firrtl.vector<uint<2>, 2>
      firrtl.matchingconnect %v, %agg : !firrtl.vector<uint<2>, 2>
      %one = firrtl.specialconstant 1 : !firrtl.asyncreset
      %7 = firrtl.asUInt %one : (!firrtl.asyncreset) -> !firrtl.uint<1>
      firrtl.matchingconnect %u, %7 : !firrtl.uint<1>
      %still = firrtl.specialconstant 1 : !firrtl.clock
      %r = firrtl.reg %still : !firrtl.clock, !firrtl.uint<4>
      firrtl.matchingconnect %r, %d : !firrtl.uint<4>
      firrtl.matchingconnect %k, %r : !firrtl.uint<4>
    }
  }
}
