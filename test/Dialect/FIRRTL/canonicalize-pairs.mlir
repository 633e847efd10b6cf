// RUN: orbek-opt --allow-unregistered-dialect --canonicalize --split-input-file --mlir-print-debuginfo --mlir-print-local-scope %s | FileCheck %s

// Pairs of ops that cancel or merge: not(not(x)) and bits(pad(x)) are x when
// x has the root's type, else the uint cast of x; bits(bits(x)) is one bits
// of x that keeps the name and carries the locations of both. The result
// is the same whether the pair comes from the input or from another rewrite
// (bits of a cat below).

firrtl.circuit "Pairs" {
// CHECK-LABEL: firrtl.module @Pairs
// CHECK-NEXT:    %[[NS:.+]] = firrtl.asUInt %s : (!firrtl.sint<8>) -> !firrtl.uint<8> loc(fused["ns2", "ns1"])
// CHECK-NEXT:    %[[PS:.+]] = firrtl.asUInt %s : (!firrtl.sint<8>) -> !firrtl.uint<8> loc(fused["bps", "ps"])
// CHECK-NEXT:    %[[B:.+]] = firrtl.bits %x 5 to 3 : (!firrtl.uint<8>) -> !firrtl.uint<3> loc(fused["b2", "b1"])
// CHECK-NEXT:    %[[KB:.+]] = firrtl.bits %k 5 to 4 : (!firrtl.const.uint<8>) -> !firrtl.const.uint<2> loc(fused["kb2", "kb1"])
// An attribute other than the name does not survive, nor does an empty name.
// CHECK-NEXT:    %f = firrtl.bits %x 7 to 7 {name = "f"} : (!firrtl.uint<8>) -> !firrtl.uint<1> loc(fused["f2", "f1"])
// CHECK-NEXT:    %[[E:.+]] = firrtl.bits %x 7 to 7 : (!firrtl.uint<8>) -> !firrtl.uint<1> loc(fused["e2", "e1"])
// CHECK-NEXT:    %bc = firrtl.bits %x 4 to 3 {name = "bc"} : (!firrtl.uint<8>) -> !firrtl.uint<2> loc(fused["bc", "lo"])
// CHECK-NEXT:    "test.use"(%x, %[[NS]], %x, %[[PS]], %[[B]], %[[KB]], %f, %[[E]], %bc)
firrtl.module @Pairs(in %x: !firrtl.uint<8>, in %s: !firrtl.sint<8>, in %k: !firrtl.const.uint<8>) {
  %n1 = firrtl.not %x : (!firrtl.uint<8>) -> !firrtl.uint<8> loc("n1")
  %n2 = firrtl.not %n1 : (!firrtl.uint<8>) -> !firrtl.uint<8> loc("n2")
  %ns1 = firrtl.not %s : (!firrtl.sint<8>) -> !firrtl.uint<8> loc("ns1")
  %ns2 = firrtl.not %ns1 : (!firrtl.uint<8>) -> !firrtl.uint<8> loc("ns2")
  %p = firrtl.pad %x, 12 : (!firrtl.uint<8>) -> !firrtl.uint<12> loc("p")
  %bp = firrtl.bits %p 7 to 0 : (!firrtl.uint<12>) -> !firrtl.uint<8> loc("bp")
  %ps = firrtl.pad %s, 12 : (!firrtl.sint<8>) -> !firrtl.sint<12> loc("ps")
  %bps = firrtl.bits %ps 7 to 0 : (!firrtl.sint<12>) -> !firrtl.uint<8> loc("bps")
  %b1 = firrtl.bits %x 6 to 1 : (!firrtl.uint<8>) -> !firrtl.uint<6> loc("b1")
  %b2 = firrtl.bits %b1 4 to 2 : (!firrtl.uint<6>) -> !firrtl.uint<3> loc("b2")
  %kb1 = firrtl.bits %k 7 to 4 : (!firrtl.const.uint<8>) -> !firrtl.const.uint<4> loc("kb1")
  %kb2 = firrtl.bits %kb1 1 to 0 : (!firrtl.const.uint<4>) -> !firrtl.const.uint<2> loc("kb2")
  %f1 = firrtl.bits %x 7 to 4 : (!firrtl.uint<8>) -> !firrtl.uint<4> loc("f1")
  %f2 = firrtl.bits %f1 3 to 3 {foo = 1 : i32, name = "f"} : (!firrtl.uint<4>) -> !firrtl.uint<1> loc("f2")
  %e1 = firrtl.bits %x 7 to 4 : (!firrtl.uint<8>) -> !firrtl.uint<4> loc("e1")
  %e2 = firrtl.bits %e1 3 to 3 {name = ""} : (!firrtl.uint<4>) -> !firrtl.uint<1> loc("e2")
  %lo = firrtl.bits %x 5 to 2 : (!firrtl.uint<8>) -> !firrtl.uint<4> loc("lo")
  %cat = firrtl.cat %x, %lo : (!firrtl.uint<8>, !firrtl.uint<4>) -> !firrtl.uint<12> loc("cat")
  %bc = firrtl.bits %cat 2 to 1 {name = "bc"} : (!firrtl.uint<12>) -> !firrtl.uint<2> loc("bc")
  "test.use"(%n2, %ns2, %bp, %bps, %b2, %kb2, %f2, %e2, %bc) : (!firrtl.uint<8>, !firrtl.uint<8>, !firrtl.uint<8>, !firrtl.uint<8>, !firrtl.uint<3>, !firrtl.const.uint<2>, !firrtl.uint<1>, !firrtl.uint<1>, !firrtl.uint<2>) -> ()
}
}

// -----

// A root of an alias type keeps its pair; so does a pair over a value that
// may only be written (a memory port's address), which a connect must not
// read in the pair's place: it goes through a cast.
firrtl.circuit "Kept" {
// CHECK-LABEL: firrtl.module @Kept
// CHECK:         %[[AN1:.+]] = firrtl.not %xa : (!firrtl.alias<A, uint<8>>) -> !firrtl.uint<8>
// CHECK-NEXT:    %[[AN2:.+]] = firrtl.not %[[AN1]] : (!firrtl.uint<8>) -> !firrtl.alias<A, uint<8>>
// CHECK-NEXT:    %[[AB1:.+]] = firrtl.bits %xa 6 to 1
// CHECK-NEXT:    %[[AB2:.+]] = firrtl.bits %[[AB1]] 4 to 2 : (!firrtl.uint<6>) -> !firrtl.alias<B, uint<3>>
// CHECK:         %[[RA:.+]] = firrtl.subfield %m_r[addr]
// CHECK:         %[[WN:.+]] = firrtl.asUInt %[[RA]] : (!firrtl.uint<1>) -> !firrtl.uint<1>
// CHECK-NEXT:    %[[WB:.+]] = firrtl.asUInt %[[RA]] : (!firrtl.uint<1>) -> !firrtl.uint<1>
// CHECK-NEXT:    firrtl.matchingconnect %o1, %[[WN]]
// CHECK-NEXT:    firrtl.matchingconnect %o2, %[[WB]]
// CHECK-NEXT:    "test.use"(%[[AN2]], %[[AB2]])
firrtl.module @Kept(in %xa: !firrtl.alias<A, uint<8>>, in %c: !firrtl.uint<1>, in %clk: !firrtl.clock, in %d: !firrtl.uint<8>, out %q: !firrtl.uint<8>, out %o1: !firrtl.uint<1>, out %o2: !firrtl.uint<1>) {
  %an1 = firrtl.not %xa : (!firrtl.alias<A, uint<8>>) -> !firrtl.uint<8>
  %an2 = firrtl.not %an1 : (!firrtl.uint<8>) -> !firrtl.alias<A, uint<8>>
  %ab1 = firrtl.bits %xa 6 to 1 : (!firrtl.alias<A, uint<8>>) -> !firrtl.uint<6>
  %ab2 = firrtl.bits %ab1 4 to 2 : (!firrtl.uint<6>) -> !firrtl.alias<B, uint<3>>
  %m_r, %m_w = firrtl.mem Undefined {depth = 2 : i64, name = "m", portNames = ["r", "w"], readLatency = 0 : i32, writeLatency = 1 : i32} : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data flip: uint<8>>, !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  %w_addr = firrtl.subfield %m_w[addr] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  %w_en = firrtl.subfield %m_w[en] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  %w_clk = firrtl.subfield %m_w[clk] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  %w_data = firrtl.subfield %m_w[data] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  %w_mask = firrtl.subfield %m_w[mask] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  firrtl.matchingconnect %w_addr, %c : !firrtl.uint<1>
  firrtl.matchingconnect %w_en, %c : !firrtl.uint<1>
  firrtl.matchingconnect %w_clk, %clk : !firrtl.clock
  firrtl.matchingconnect %w_data, %d : !firrtl.uint<8>
  firrtl.matchingconnect %w_mask, %c : !firrtl.uint<1>
  %r_addr = firrtl.subfield %m_r[addr] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data flip: uint<8>>
  %r_en = firrtl.subfield %m_r[en] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data flip: uint<8>>
  %r_clk = firrtl.subfield %m_r[clk] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data flip: uint<8>>
  %r_data = firrtl.subfield %m_r[data] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data flip: uint<8>>
  firrtl.matchingconnect %r_addr, %c : !firrtl.uint<1>
  firrtl.matchingconnect %r_en, %c : !firrtl.uint<1>
  firrtl.matchingconnect %r_clk, %clk : !firrtl.clock
  firrtl.matchingconnect %q, %r_data : !firrtl.uint<8>
  %wn1 = firrtl.not %r_addr : (!firrtl.uint<1>) -> !firrtl.uint<1>
  %wn2 = firrtl.not %wn1 : (!firrtl.uint<1>) -> !firrtl.uint<1>
  %wp = firrtl.pad %r_addr, 4 : (!firrtl.uint<1>) -> !firrtl.uint<4>
  %wb = firrtl.bits %wp 0 to 0 : (!firrtl.uint<4>) -> !firrtl.uint<1>
  firrtl.matchingconnect %o1, %wn2 : !firrtl.uint<1>
  firrtl.matchingconnect %o2, %wb : !firrtl.uint<1>
  "test.use"(%an2, %ab2) : (!firrtl.alias<A, uint<8>>, !firrtl.alias<B, uint<3>>) -> ()
}
}
