// RUN: orbek-opt --canonicalize --verify-diagnostics --split-input-file %s | FileCheck %s

// Narrowing and folding a memory into a register take the memory's summary,
// which reports a data type without a known width. The memory stays.

firrtl.circuit "Uninferred" {
// CHECK-LABEL: firrtl.module @Uninferred
// CHECK-NEXT:    firrtl.mem
firrtl.module @Uninferred(in %a: !firrtl.uint<1>, out %o: !firrtl.uint) {
  // expected-error @below {{'firrtl.mem' should have simple type and known width}}
  %m_r, %m_w = firrtl.mem Undefined {depth = 1 : i64, name = "m", portNames = ["r", "w"], readLatency = 0 : i32, writeLatency = 1 : i32} : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data flip: uint>, !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint, mask: uint<1>>
  %r_data = firrtl.subfield %m_r[data] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data flip: uint>
  firrtl.connect %o, %r_data : !firrtl.uint, !firrtl.uint
  %w_en = firrtl.subfield %m_w[en] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint, mask: uint<1>>
  firrtl.matchingconnect %w_en, %a : !firrtl.uint<1>
}
}

// -----

// The report comes also for a memory that may not be touched.
firrtl.circuit "DontTouch" {
// CHECK-LABEL: firrtl.module @DontTouch
// CHECK-NEXT:    firrtl.mem sym @m
firrtl.module @DontTouch(out %o: !firrtl.uint) {
  // expected-error @below {{'firrtl.mem' should have simple type and known width}}
  %m_r = firrtl.mem sym @m Undefined {depth = 4 : i64, name = "m", portNames = ["r"], readLatency = 0 : i32, writeLatency = 1 : i32} : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data flip: uint>
  %r_data = firrtl.subfield %m_r[data] : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data flip: uint>
  firrtl.connect %o, %r_data : !firrtl.uint, !firrtl.uint
}
}

// -----

// A memory of a known width is not reported.
firrtl.circuit "Known" {
// CHECK-LABEL: firrtl.module @Known
firrtl.module @Known(out %o: !firrtl.uint<8>) {
  %m_r = firrtl.mem sym @m Undefined {depth = 4 : i64, name = "m", portNames = ["r"], readLatency = 0 : i32, writeLatency = 1 : i32} : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data flip: uint<8>>
  %r_data = firrtl.subfield %m_r[data] : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data flip: uint<8>>
  firrtl.matchingconnect %o, %r_data : !firrtl.uint<8>
}
}
