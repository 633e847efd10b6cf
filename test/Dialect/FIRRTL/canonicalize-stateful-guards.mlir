// RUN: orbek-opt --allow-unregistered-dialect --canonicalize --split-input-file %s | FileCheck %s
// RUN: orbek-opt --allow-unregistered-dialect --canonicalize="top-down=false" --split-input-file %s | FileCheck %s

// Rewrites of circuits with state: a one-word memory that writes back what
// it reads, values that may only be written standing in for expressions,
// forced declarations, and aggregates driven through type aliases.

// A one-word memory whose writes are driven by its own reads: the write
// values are read only once the reads see the register. Read-write data
// written back directly; a write port's data driven by a read port's data
// through a node, and its enable by a one-bit read port directly.
firrtl.circuit "WriteBack" {
// CHECK-LABEL: firrtl.module @WriteBack(
// CHECK-NOT:     firrtl.mem
// CHECK:         %[[RW:.+]] = firrtl.wire : !firrtl.uint<4>
// CHECK:         firrtl.matchingconnect %o, %[[RW]]
// CHECK:         %m = firrtl.reg %clk : !firrtl.clock, !firrtl.uint<4>
// CHECK:         firrtl.matchingconnect %[[RW]], %m
// CHECK:         %[[WEN:.+]] = firrtl.and %en, %wmode
// CHECK:         %[[WE:.+]] = firrtl.and %[[WEN]], %mask
// CHECK:         %[[NEXT:.+]] = firrtl.mux(%[[WE]], %[[RW]], %m)
// CHECK:         firrtl.matchingconnect %m, %[[NEXT]]
// CHECK-NOT:     firrtl.mem
// CHECK:       }
firrtl.module @WriteBack(in %clk: !firrtl.clock, in %en: !firrtl.uint<1>, in %wmode: !firrtl.uint<1>, in %mask: !firrtl.uint<1>, in %a: !firrtl.uint<1>, out %o: !firrtl.uint<4>) {
  %m_rw = firrtl.mem Undefined {depth = 1 : i64, name = "m", portNames = ["rw"], readLatency = 0 : i32, writeLatency = 1 : i32} : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, rdata flip: uint<4>, wmode: uint<1>, wdata: uint<4>, wmask: uint<1>>
  %addr = firrtl.subfield %m_rw[addr] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, rdata flip: uint<4>, wmode: uint<1>, wdata: uint<4>, wmask: uint<1>>
  %ren = firrtl.subfield %m_rw[en] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, rdata flip: uint<4>, wmode: uint<1>, wdata: uint<4>, wmask: uint<1>>
  %rclk = firrtl.subfield %m_rw[clk] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, rdata flip: uint<4>, wmode: uint<1>, wdata: uint<4>, wmask: uint<1>>
  %rdata = firrtl.subfield %m_rw[rdata] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, rdata flip: uint<4>, wmode: uint<1>, wdata: uint<4>, wmask: uint<1>>
  %rwmode = firrtl.subfield %m_rw[wmode] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, rdata flip: uint<4>, wmode: uint<1>, wdata: uint<4>, wmask: uint<1>>
  %wdata = firrtl.subfield %m_rw[wdata] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, rdata flip: uint<4>, wmode: uint<1>, wdata: uint<4>, wmask: uint<1>>
  %wmask = firrtl.subfield %m_rw[wmask] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, rdata flip: uint<4>, wmode: uint<1>, wdata: uint<4>, wmask: uint<1>>
  firrtl.matchingconnect %addr, %a : !firrtl.uint<1>
  firrtl.matchingconnect %ren, %en : !firrtl.uint<1>
  firrtl.matchingconnect %rclk, %clk : !firrtl.clock
  firrtl.matchingconnect %rwmode, %wmode : !firrtl.uint<1>
  firrtl.matchingconnect %wmask, %mask : !firrtl.uint<1>
  firrtl.matchingconnect %wdata, %rdata : !firrtl.uint<4>
  firrtl.matchingconnect %o, %rdata : !firrtl.uint<4>
}

// CHECK-LABEL: firrtl.module @WriteBackThroughNode(
// CHECK-NOT:     firrtl.mem
// CHECK:         %[[R8:.+]] = firrtl.wire {{.*}}: !firrtl.uint<8>
// CHECK:         firrtl.matchingconnect %o, %[[R8]]
// CHECK:         %m = firrtl.reg %clk : !firrtl.clock, !firrtl.uint<8>
// CHECK:         firrtl.matchingconnect %[[R8]], %m
// CHECK:         %[[WE8:.+]] = firrtl.and %en, %mask
// CHECK:         %[[NEXT8:.+]] = firrtl.mux(%[[WE8]], %[[R8]], %m)
// CHECK:         firrtl.matchingconnect %m, %[[NEXT8]]
// CHECK-NOT:     firrtl.mem
// CHECK:       }
firrtl.module @WriteBackThroughNode(in %clk: !firrtl.clock, in %en: !firrtl.uint<1>, in %mask: !firrtl.uint<1>, out %o: !firrtl.uint<8>) {
  %m_r, %m_w = firrtl.mem Undefined {depth = 1 : i64, name = "m", portNames = ["r", "w"], readLatency = 0 : i32, writeLatency = 1 : i32} : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data flip: uint<8>>, !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  %r_data = firrtl.subfield %m_r[data] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data flip: uint<8>>
  firrtl.matchingconnect %o, %r_data : !firrtl.uint<8>
  %w_en = firrtl.subfield %m_w[en] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  %w_clk = firrtl.subfield %m_w[clk] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  %w_data = firrtl.subfield %m_w[data] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  %w_mask = firrtl.subfield %m_w[mask] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  firrtl.matchingconnect %w_en, %en : !firrtl.uint<1>
  firrtl.matchingconnect %w_clk, %clk : !firrtl.clock
  %back = firrtl.node %r_data : !firrtl.uint<8>
  firrtl.matchingconnect %w_data, %back : !firrtl.uint<8>
  firrtl.matchingconnect %w_mask, %mask : !firrtl.uint<1>
}

// CHECK-LABEL: firrtl.module @EnableFromRead(
// CHECK-NOT:     firrtl.mem
// CHECK:         %[[R1:.+]] = firrtl.wire : !firrtl.uint<1>
// CHECK:         firrtl.matchingconnect %p, %[[R1]]
// CHECK:         %n = firrtl.reg %clk : !firrtl.clock, !firrtl.uint<1>
// CHECK:         firrtl.matchingconnect %[[R1]], %n
// CHECK:         %[[WE1:.+]] = firrtl.and %[[R1]], %mask
// CHECK:         %[[NEXT1:.+]] = firrtl.mux(%[[WE1]], %d, %n)
// CHECK:         firrtl.matchingconnect %n, %[[NEXT1]]
// CHECK-NOT:     firrtl.mem
// CHECK:       }
firrtl.module @EnableFromRead(in %clk: !firrtl.clock, in %mask: !firrtl.uint<1>, in %d: !firrtl.uint<1>, out %p: !firrtl.uint<1>) {
  %n_r, %n_w = firrtl.mem Undefined {depth = 1 : i64, name = "n", portNames = ["r", "w"], readLatency = 0 : i32, writeLatency = 1 : i32} : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data flip: uint<1>>, !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<1>, mask: uint<1>>
  %nr_data = firrtl.subfield %n_r[data] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data flip: uint<1>>
  firrtl.matchingconnect %p, %nr_data : !firrtl.uint<1>
  %nw_en = firrtl.subfield %n_w[en] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<1>, mask: uint<1>>
  %nw_clk = firrtl.subfield %n_w[clk] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<1>, mask: uint<1>>
  %nw_data = firrtl.subfield %n_w[data] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<1>, mask: uint<1>>
  %nw_mask = firrtl.subfield %n_w[mask] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<1>, mask: uint<1>>
  firrtl.matchingconnect %nw_en, %nr_data : !firrtl.uint<1>
  firrtl.matchingconnect %nw_clk, %clk : !firrtl.clock
  firrtl.matchingconnect %nw_data, %d : !firrtl.uint<1>
  firrtl.matchingconnect %nw_mask, %mask : !firrtl.uint<1>
}
}

// -----

// The address, enable and clock of a memory port may only be written. An
// expression or node may read them, but nothing that answers with such a
// value may stand in for the expression where a connect reads it: each
// output below stays driven by an op. The same shapes over a port that may
// be read (%x) do fold.
firrtl.circuit "Sinks" {
// CHECK-LABEL: firrtl.module @Sinks(
// CHECK:         %[[RA:.+]] = firrtl.subfield %m_r[addr]
// CHECK:         %[[RE:.+]] = firrtl.subfield %m_r[en]
// CHECK:         %[[RC:.+]] = firrtl.subfield %m_r[clk]
// CHECK:         %[[WA:.+]] = firrtl.subfield %m_w[addr]
// CHECK:         %[[WE:.+]] = firrtl.subfield %m_w[en]
// CHECK:         %[[WM:.+]] = firrtl.subfield %m_w[mask]
// CHECK:         %n = firrtl.node %[[RA]]
// CHECK-NOT:     firrtl.matchingconnect %{{o[0-9]+|k}}, %[[RA]] :
// CHECK-NOT:     firrtl.matchingconnect %{{o[0-9]+|k}}, %[[RE]] :
// CHECK-NOT:     firrtl.matchingconnect %{{o[0-9]+|k}}, %[[RC]] :
// CHECK-NOT:     firrtl.matchingconnect %{{o[0-9]+|k}}, %[[WA]] :
// CHECK-NOT:     firrtl.matchingconnect %{{o[0-9]+|k}}, %[[WE]] :
// CHECK-NOT:     firrtl.matchingconnect %{{o[0-9]+|k}}, %[[WM]] :
// CHECK:         firrtl.matchingconnect %o0, %n
// CHECK-NOT:     firrtl.matchingconnect %{{o[0-9]+|k}}, %[[RA]] :
// CHECK-NOT:     firrtl.matchingconnect %{{o[0-9]+|k}}, %[[RE]] :
// CHECK-NOT:     firrtl.matchingconnect %{{o[0-9]+|k}}, %[[RC]] :
// CHECK-NOT:     firrtl.matchingconnect %{{o[0-9]+|k}}, %[[WA]] :
// CHECK-NOT:     firrtl.matchingconnect %{{o[0-9]+|k}}, %[[WE]] :
// CHECK-NOT:     firrtl.matchingconnect %{{o[0-9]+|k}}, %[[WM]] :
// CHECK:         firrtl.matchingconnect %p0, %x :
// CHECK-NEXT:    firrtl.matchingconnect %p1, %x :
// CHECK-NEXT:    firrtl.matchingconnect %p2, %x :
firrtl.module @Sinks(in %clk: !firrtl.clock, in %c: !firrtl.uint<1>, in %x: !firrtl.uint<1>, in %d: !firrtl.uint<8>, out %q: !firrtl.uint<8>,
                     out %o0: !firrtl.uint<1>, out %o1: !firrtl.uint<1>, out %o2: !firrtl.uint<1>, out %o3: !firrtl.uint<1>,
                     out %o4: !firrtl.uint<1>, out %o5: !firrtl.uint<1>, out %o6: !firrtl.uint<1>, out %o7: !firrtl.uint<1>,
                     out %o8: !firrtl.uint<1>, out %o9: !firrtl.uint<1>, out %o10: !firrtl.uint<1>, out %o11: !firrtl.uint<1>,
                     out %o12: !firrtl.uint<1>, out %o13: !firrtl.uint<1>, out %o14: !firrtl.uint<1>,
                     out %k: !firrtl.clock, out %p0: !firrtl.uint<1>, out %p1: !firrtl.uint<1>, out %p2: !firrtl.uint<1>) {
  %m_r, %m_w = firrtl.mem Undefined {depth = 2 : i64, name = "m", portNames = ["r", "w"], readLatency = 0 : i32, writeLatency = 1 : i32} : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data flip: uint<8>>, !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  %r_addr = firrtl.subfield %m_r[addr] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data flip: uint<8>>
  %r_en = firrtl.subfield %m_r[en] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data flip: uint<8>>
  %r_clk = firrtl.subfield %m_r[clk] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data flip: uint<8>>
  %r_data = firrtl.subfield %m_r[data] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data flip: uint<8>>
  firrtl.matchingconnect %r_addr, %x : !firrtl.uint<1>
  firrtl.matchingconnect %r_en, %c : !firrtl.uint<1>
  firrtl.matchingconnect %r_clk, %clk : !firrtl.clock
  firrtl.matchingconnect %q, %r_data : !firrtl.uint<8>
  %w_addr = firrtl.subfield %m_w[addr] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  %w_en = firrtl.subfield %m_w[en] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  %w_clk = firrtl.subfield %m_w[clk] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  %w_data = firrtl.subfield %m_w[data] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  %w_mask = firrtl.subfield %m_w[mask] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  firrtl.matchingconnect %w_addr, %x : !firrtl.uint<1>
  firrtl.matchingconnect %w_en, %c : !firrtl.uint<1>
  firrtl.matchingconnect %w_clk, %clk : !firrtl.clock
  firrtl.matchingconnect %w_data, %d : !firrtl.uint<8>
  firrtl.matchingconnect %w_mask, %c : !firrtl.uint<1>

  %c0 = firrtl.constant 0 : !firrtl.uint<1>
  %c1 = firrtl.constant 1 : !firrtl.uint<1>
  %n = firrtl.node %r_addr : !firrtl.uint<1>
  %s = firrtl.asSInt %r_addr : (!firrtl.uint<1>) -> !firrtl.sint<1>
  %su = firrtl.asUInt %s : (!firrtl.sint<1>) -> !firrtl.uint<1>
  %cat = firrtl.cat %x, %r_addr : (!firrtl.uint<1>, !firrtl.uint<1>) -> !firrtl.uint<2>
  %bc = firrtl.bits %cat 0 to 0 : (!firrtl.uint<2>) -> !firrtl.uint<1>
  %pad = firrtl.pad %r_addr, 1 : (!firrtl.uint<1>) -> !firrtl.uint<1>
  %mc = firrtl.mux(%c1, %r_addr, %x) : (!firrtl.uint<1>, !firrtl.uint<1>, !firrtl.uint<1>) -> !firrtl.uint<1>
  %me = firrtl.mux(%c, %r_addr, %r_addr) : (!firrtl.uint<1>, !firrtl.uint<1>, !firrtl.uint<1>) -> !firrtl.uint<1>
  %and = firrtl.and %r_addr, %r_addr : (!firrtl.uint<1>, !firrtl.uint<1>) -> !firrtl.uint<1>
  %or = firrtl.or %r_en, %r_en : (!firrtl.uint<1>, !firrtl.uint<1>) -> !firrtl.uint<1>
  %xor = firrtl.xor %w_en, %c0 : (!firrtl.uint<1>, !firrtl.uint<1>) -> !firrtl.uint<1>
  %u = firrtl.asUInt %w_addr : (!firrtl.uint<1>) -> !firrtl.uint<1>
  %cat1 = firrtl.cat %w_addr : (!firrtl.uint<1>) -> !firrtl.uint<1>
  %tail = firrtl.tail %w_mask, 0 : (!firrtl.uint<1>) -> !firrtl.uint<1>
  %eq = firrtl.eq %x, %r_addr : (!firrtl.uint<1>, !firrtl.uint<1>) -> !firrtl.uint<1>
  %meq = firrtl.mux(%eq, %x, %r_addr) : (!firrtl.uint<1>, !firrtl.uint<1>, !firrtl.uint<1>) -> !firrtl.uint<1>
  %mm = firrtl.multibit_mux %c, %w_en, %w_en : !firrtl.uint<1>, !firrtl.uint<1>
  %orr = firrtl.orr %w_addr : (!firrtl.uint<1>) -> !firrtl.uint<1>
  %gate = firrtl.int.clock_gate %r_clk, %c1
  firrtl.matchingconnect %o0, %n : !firrtl.uint<1>
  firrtl.matchingconnect %o1, %su : !firrtl.uint<1>
  firrtl.matchingconnect %o2, %bc : !firrtl.uint<1>
  firrtl.matchingconnect %o3, %pad : !firrtl.uint<1>
  firrtl.matchingconnect %o4, %mc : !firrtl.uint<1>
  firrtl.matchingconnect %o5, %me : !firrtl.uint<1>
  firrtl.matchingconnect %o6, %and : !firrtl.uint<1>
  firrtl.matchingconnect %o7, %or : !firrtl.uint<1>
  firrtl.matchingconnect %o8, %xor : !firrtl.uint<1>
  firrtl.matchingconnect %o9, %u : !firrtl.uint<1>
  firrtl.matchingconnect %o10, %cat1 : !firrtl.uint<1>
  firrtl.matchingconnect %o11, %tail : !firrtl.uint<1>
  firrtl.matchingconnect %o12, %meq : !firrtl.uint<1>
  firrtl.matchingconnect %o13, %mm : !firrtl.uint<1>
  firrtl.matchingconnect %o14, %orr : !firrtl.uint<1>
  firrtl.matchingconnect %k, %gate : !firrtl.clock

  %nx = firrtl.node %x : !firrtl.uint<1>
  %ax = firrtl.and %x, %x : (!firrtl.uint<1>, !firrtl.uint<1>) -> !firrtl.uint<1>
  %sx = firrtl.asSInt %x : (!firrtl.uint<1>) -> !firrtl.sint<1>
  %ux = firrtl.asUInt %sx : (!firrtl.sint<1>) -> !firrtl.uint<1>
  firrtl.matchingconnect %p0, %nx : !firrtl.uint<1>
  firrtl.matchingconnect %p1, %ax : !firrtl.uint<1>
  firrtl.matchingconnect %p2, %ux : !firrtl.uint<1>
}
}

// -----

// A forced declaration keeps its identity: the force must keep acting on it
// and nothing else. The same declarations without a force do fold.
firrtl.circuit "Forces" {
// CHECK-LABEL: firrtl.module @Forces(
firrtl.module @Forces(in %clk: !firrtl.clock, in %rst: !firrtl.uint<1>, in %s: !firrtl.uint<1>, in %x: !firrtl.uint<8>, in %y: !firrtl.uint<8>,
                      out %o0: !firrtl.uint<8>, out %o1: !firrtl.uint<8>, out %o2: !firrtl.uint<8>, out %o3: !firrtl.uint<8>,
                      out %p0: !firrtl.uint<8>, out %p1: !firrtl.uint<8>, out %p2: !firrtl.uint<8>, out %p3: !firrtl.uint<8>) {
  %c5 = firrtl.constant 5 : !firrtl.uint<8>
  %c6 = firrtl.constant 6 : !firrtl.uint<8>

  // A forced node of a port, and one of a constant.
  // CHECK: %n = firrtl.node %x
  // CHECK-NEXT: firrtl.force %n, %y
  // CHECK: %k = firrtl.node %c5_ui8
  // CHECK-NEXT: firrtl.force %k, %y
  %n = firrtl.node %x : !firrtl.uint<8>
  firrtl.force %n, %y : !firrtl.uint<8>, !firrtl.uint<8>
  firrtl.matchingconnect %o0, %n : !firrtl.uint<8>
  %k = firrtl.node %c5 : !firrtl.uint<8>
  firrtl.force %k, %y : !firrtl.uint<8>, !firrtl.uint<8>
  firrtl.matchingconnect %o1, %k : !firrtl.uint<8>

  // A register that only ever holds its reset constant, forced.
  // CHECK: %r = firrtl.regreset %clk, %rst, %c5_ui8
  // CHECK: %[[RM:.+]] = firrtl.mux(%s, %c5_ui8, %r)
  // CHECK: firrtl.matchingconnect %r, %[[RM]]
  // CHECK: firrtl.force %r, %y
  %r = firrtl.regreset %clk, %rst, %c5 : !firrtl.clock, !firrtl.uint<1>, !firrtl.uint<8>, !firrtl.uint<8>
  %rm = firrtl.mux(%s, %c5, %r) : (!firrtl.uint<1>, !firrtl.uint<8>, !firrtl.uint<8>) -> !firrtl.uint<8>
  firrtl.matchingconnect %r, %rm : !firrtl.uint<8>
  firrtl.force %r, %y : !firrtl.uint<8>, !firrtl.uint<8>
  firrtl.matchingconnect %o2, %r : !firrtl.uint<8>

  // A plain register that holds a constant once set, forced: after a
  // release it keeps the forced value until the mux picks the constant.
  // CHECK: %q = firrtl.reg %clk
  // CHECK: %[[QM:.+]] = firrtl.mux(%s, %c6_ui8, %q)
  // CHECK: firrtl.force %q, %y
  // CHECK: firrtl.matchingconnect %q, %[[QM]]
  %q = firrtl.reg %clk : !firrtl.clock, !firrtl.uint<8>
  %qm = firrtl.mux(%s, %c6, %q) : (!firrtl.uint<1>, !firrtl.uint<8>, !firrtl.uint<8>) -> !firrtl.uint<8>
  firrtl.force %q, %y : !firrtl.uint<8>, !firrtl.uint<8>
  firrtl.matchingconnect %q, %qm : !firrtl.uint<8>
  firrtl.matchingconnect %o3, %q : !firrtl.uint<8>

  // The same without forces.
  // CHECK-NOT: %n2 =
  // CHECK-NOT: %r2 =
  // CHECK: firrtl.matchingconnect %p0, %x
  // CHECK: firrtl.matchingconnect %p1, %c5_ui8
  // CHECK: firrtl.matchingconnect %p2, %c5_ui8
  // CHECK: firrtl.matchingconnect %p3, %c6_ui8
  %n2 = firrtl.node %x : !firrtl.uint<8>
  firrtl.matchingconnect %p0, %n2 : !firrtl.uint<8>
  %k2 = firrtl.node %c5 : !firrtl.uint<8>
  firrtl.matchingconnect %p1, %k2 : !firrtl.uint<8>
  %r2 = firrtl.regreset %clk, %rst, %c5 : !firrtl.clock, !firrtl.uint<1>, !firrtl.uint<8>, !firrtl.uint<8>
  %rm2 = firrtl.mux(%s, %c5, %r2) : (!firrtl.uint<1>, !firrtl.uint<8>, !firrtl.uint<8>) -> !firrtl.uint<8>
  firrtl.matchingconnect %r2, %rm2 : !firrtl.uint<8>
  firrtl.matchingconnect %p2, %r2 : !firrtl.uint<8>
  %q2 = firrtl.reg %clk : !firrtl.clock, !firrtl.uint<8>
  %qm2 = firrtl.mux(%s, %c6, %q2) : (!firrtl.uint<1>, !firrtl.uint<8>, !firrtl.uint<8>) -> !firrtl.uint<8>
  firrtl.matchingconnect %q2, %qm2 : !firrtl.uint<8>
  firrtl.matchingconnect %p3, %q2 : !firrtl.uint<8>
}

// A register whose reset is always asserted, forced through a read-write
// probe of its symbol, stays a register: released, it keeps the forced value
// until the next clock, which a node in its place would not. The symbol
// alone does not pin it.
// CHECK-LABEL: firrtl.module @ProbedReset(
// CHECK:         %r = firrtl.regreset sym @r %clk, %c1_asyncreset, %c7_ui8
// CHECK:         %s = firrtl.node sym @s %c7_ui8
firrtl.module @ProbedReset(in %clk: !firrtl.clock, in %en: !firrtl.uint<1>, in %y: !firrtl.uint<8>, out %o: !firrtl.uint<8>, out %p: !firrtl.uint<8>) {
  %one = firrtl.specialconstant 1 : !firrtl.asyncreset
  %c7 = firrtl.constant 7 : !firrtl.uint<8>
  %r = firrtl.regreset sym @r %clk, %one, %c7 : !firrtl.clock, !firrtl.asyncreset, !firrtl.uint<8>, !firrtl.uint<8>
  %probe = firrtl.ref.rwprobe <@ProbedReset::@r> : !firrtl.rwprobe<uint<8>>
  firrtl.ref.force %clk, %en, %probe, %y : !firrtl.clock, !firrtl.uint<1>, !firrtl.rwprobe<uint<8>>, !firrtl.uint<8>
  firrtl.matchingconnect %o, %r : !firrtl.uint<8>
  %s = firrtl.regreset sym @s %clk, %one, %c7 : !firrtl.clock, !firrtl.asyncreset, !firrtl.uint<8>, !firrtl.uint<8>
  firrtl.matchingconnect %p, %s : !firrtl.uint<8>
}

// A one-word memory whose read data is forced stays a memory.
// CHECK-LABEL: firrtl.module @ForcedMemory(
// CHECK:         firrtl.mem
// CHECK:         firrtl.force
firrtl.module @ForcedMemory(in %clk: !firrtl.clock, in %en: !firrtl.uint<1>, in %d: !firrtl.uint<8>, in %y: !firrtl.uint<8>, out %o: !firrtl.uint<8>) {
  %m_r, %m_w = firrtl.mem Undefined {depth = 1 : i64, name = "m", portNames = ["r", "w"], readLatency = 0 : i32, writeLatency = 1 : i32} : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data flip: uint<8>>, !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  %r_data = firrtl.subfield %m_r[data] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data flip: uint<8>>
  firrtl.force %r_data, %y : !firrtl.uint<8>, !firrtl.uint<8>
  firrtl.matchingconnect %o, %r_data : !firrtl.uint<8>
  %w_en = firrtl.subfield %m_w[en] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  %w_clk = firrtl.subfield %m_w[clk] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  %w_data = firrtl.subfield %m_w[data] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  %w_mask = firrtl.subfield %m_w[mask] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  firrtl.matchingconnect %w_en, %en : !firrtl.uint<1>
  firrtl.matchingconnect %w_clk, %clk : !firrtl.clock
  firrtl.matchingconnect %w_data, %d : !firrtl.uint<8>
  firrtl.matchingconnect %w_mask, %en : !firrtl.uint<1>
}
}

// -----

// An aggregate driven element by element is driven once by a create op only
// when each value fits its element as the create op asks: a matching
// connect also drives an element of an alias type from the plain type.
firrtl.circuit "AliasFields" {
// CHECK-LABEL: firrtl.module @AliasFields(
firrtl.module @AliasFields(in %x: !firrtl.uint<1>, in %y: !firrtl.uint<2>, in %ya: !firrtl.alias<E, uint<2>>,
                           out %ow: !firrtl.bundle<a: uint<1>, b: alias<E, uint<2>>>, out %ov: !firrtl.vector<alias<E, uint<2>>, 2>,
                           out %ou: !firrtl.bundle<a: uint<1>, b: alias<E, uint<2>>>, out %ot: !firrtl.vector<uint<2>, 2>) {
  // CHECK: %w = firrtl.wire
  // CHECK-NOT: firrtl.bundlecreate
  // CHECK: firrtl.matchingconnect %[[WA:.+]], %x
  // CHECK: firrtl.matchingconnect %[[WB:.+]], %y
  %w = firrtl.wire interesting_name : !firrtl.bundle<a: uint<1>, b: alias<E, uint<2>>>
  %w_a = firrtl.subfield %w[a] : !firrtl.bundle<a: uint<1>, b: alias<E, uint<2>>>
  %w_b = firrtl.subfield %w[b] : !firrtl.bundle<a: uint<1>, b: alias<E, uint<2>>>
  firrtl.matchingconnect %w_a, %x : !firrtl.uint<1>
  firrtl.matchingconnect %w_b, %y : !firrtl.alias<E, uint<2>>, !firrtl.uint<2>
  // CHECK: %v = firrtl.wire
  // CHECK-NOT: firrtl.vectorcreate
  // CHECK: firrtl.matchingconnect %[[V0:.+]], %y
  // CHECK: firrtl.matchingconnect %[[V1:.+]], %y
  %v = firrtl.wire interesting_name : !firrtl.vector<alias<E, uint<2>>, 2>
  %v_0 = firrtl.subindex %v[0] : !firrtl.vector<alias<E, uint<2>>, 2>
  %v_1 = firrtl.subindex %v[1] : !firrtl.vector<alias<E, uint<2>>, 2>
  firrtl.matchingconnect %v_0, %y : !firrtl.alias<E, uint<2>>, !firrtl.uint<2>
  firrtl.matchingconnect %v_1, %y : !firrtl.alias<E, uint<2>>, !firrtl.uint<2>
  // The exact element types: one create each.
  // CHECK: %u = firrtl.wire
  // CHECK: %t = firrtl.wire
  // CHECK-DAG: %[[BC:.+]] = firrtl.bundlecreate %x, %ya
  // CHECK-DAG: firrtl.matchingconnect %u, %[[BC]]
  // CHECK-DAG: %[[VC:.+]] = firrtl.vectorcreate %y, %y
  // CHECK-DAG: firrtl.matchingconnect %t, %[[VC]]
  %u = firrtl.wire interesting_name : !firrtl.bundle<a: uint<1>, b: alias<E, uint<2>>>
  %u_a = firrtl.subfield %u[a] : !firrtl.bundle<a: uint<1>, b: alias<E, uint<2>>>
  %u_b = firrtl.subfield %u[b] : !firrtl.bundle<a: uint<1>, b: alias<E, uint<2>>>
  firrtl.matchingconnect %u_a, %x : !firrtl.uint<1>
  firrtl.matchingconnect %u_b, %ya : !firrtl.alias<E, uint<2>>
  %t = firrtl.wire interesting_name : !firrtl.vector<uint<2>, 2>
  %t_0 = firrtl.subindex %t[0] : !firrtl.vector<uint<2>, 2>
  %t_1 = firrtl.subindex %t[1] : !firrtl.vector<uint<2>, 2>
  firrtl.matchingconnect %t_0, %y : !firrtl.uint<2>
  firrtl.matchingconnect %t_1, %y : !firrtl.uint<2>
  firrtl.matchingconnect %ow, %w : !firrtl.bundle<a: uint<1>, b: alias<E, uint<2>>>
  firrtl.matchingconnect %ov, %v : !firrtl.vector<alias<E, uint<2>>, 2>
  firrtl.matchingconnect %ou, %u : !firrtl.bundle<a: uint<1>, b: alias<E, uint<2>>>
  firrtl.matchingconnect %ot, %t : !firrtl.vector<uint<2>, 2>
}
}

// -----

// A lone string concatenation or a domain cast without domains stands for its
// input only where its input may be read: an output port or a memory port's
// address may not.
// CHECK-LABEL: firrtl.module @PropertySinks(
// CHECK:         %[[A:.+]] = firrtl.subfield %m_r[addr]
// CHECK:         %[[S:.+]] = firrtl.string.concat %o : !firrtl.string
// CHECK:         firrtl.propassign %o2, %[[S]]
// CHECK:         firrtl.propassign %o3, %i
// CHECK:         %[[C:.+]] = firrtl.unsafe_domain_cast %[[A]] : !firrtl.uint<1>
// CHECK:         firrtl.matchingconnect %q, %[[C]]
// CHECK:         firrtl.matchingconnect %q2, %x
firrtl.circuit "PropertySinks" {
firrtl.module @PropertySinks(in %clk: !firrtl.clock, in %x: !firrtl.uint<1>, in %d: !firrtl.uint<8>, in %i: !firrtl.string,
                             out %o: !firrtl.string, out %o2: !firrtl.string, out %o3: !firrtl.string,
                             out %q: !firrtl.uint<1>, out %q2: !firrtl.uint<1>, out %rd: !firrtl.uint<8>) {
  %m_r, %m_w = firrtl.mem Undefined {depth = 2 : i64, name = "m", portNames = ["r", "w"], readLatency = 0 : i32, writeLatency = 1 : i32} : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data flip: uint<8>>, !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  %r_addr = firrtl.subfield %m_r[addr] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data flip: uint<8>>
  %r_en = firrtl.subfield %m_r[en] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data flip: uint<8>>
  %r_clk = firrtl.subfield %m_r[clk] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data flip: uint<8>>
  %r_data = firrtl.subfield %m_r[data] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data flip: uint<8>>
  firrtl.matchingconnect %r_addr, %x : !firrtl.uint<1>
  firrtl.matchingconnect %r_en, %x : !firrtl.uint<1>
  firrtl.matchingconnect %r_clk, %clk : !firrtl.clock
  firrtl.matchingconnect %rd, %r_data : !firrtl.uint<8>
  %w_addr = firrtl.subfield %m_w[addr] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  %w_en = firrtl.subfield %m_w[en] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  %w_clk = firrtl.subfield %m_w[clk] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  %w_data = firrtl.subfield %m_w[data] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  %w_mask = firrtl.subfield %m_w[mask] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  firrtl.matchingconnect %w_addr, %x : !firrtl.uint<1>
  firrtl.matchingconnect %w_en, %x : !firrtl.uint<1>
  firrtl.matchingconnect %w_clk, %clk : !firrtl.clock
  firrtl.matchingconnect %w_data, %d : !firrtl.uint<8>
  firrtl.matchingconnect %w_mask, %x : !firrtl.uint<1>
  %s = firrtl.string "a"
  firrtl.propassign %o, %s : !firrtl.string
  %c0 = firrtl.string.concat %o : !firrtl.string
  firrtl.propassign %o2, %c0 : !firrtl.string
  %c1 = firrtl.string.concat %i : !firrtl.string
  firrtl.propassign %o3, %c1 : !firrtl.string
  %d0 = firrtl.unsafe_domain_cast %r_addr : !firrtl.uint<1>
  firrtl.matchingconnect %q, %d0 : !firrtl.uint<1>
  %d1 = firrtl.unsafe_domain_cast %x : !firrtl.uint<1>
  firrtl.matchingconnect %q2, %d1 : !firrtl.uint<1>
}
}

// -----

// A shift or head/tail that keeps every bit of an alias-typed input stands
// for it only through an `asUInt`, whose result has the plain type: the
// input itself would leave the element driven through the alias, and the
// vector built from the elements would not verify.
// CHECK-LABEL: firrtl.module @AliasShifts(
// CHECK-COUNT-4: firrtl.asUInt %a : (!firrtl.alias<A, uint<1>>) -> !firrtl.uint<1>
// CHECK-NOT:     firrtl.bits
// CHECK:         firrtl.matchingconnect %q, %p
// CHECK:         firrtl.vectorcreate
// CHECK-SAME:      -> !firrtl.vector<uint<1>, 4>
firrtl.circuit "AliasShifts" {
firrtl.module @AliasShifts(in %a: !firrtl.alias<A, uint<1>>, in %p: !firrtl.uint<2>,
                           out %o: !firrtl.vector<uint<1>, 4>, out %q: !firrtl.uint<2>) {
  %z = firrtl.constant 0 : !firrtl.uint<0>
  %w = firrtl.wire : !firrtl.vector<uint<1>, 4>
  %e0 = firrtl.shr %a, 0 : (!firrtl.alias<A, uint<1>>) -> !firrtl.uint<1>
  %e1 = firrtl.dshr %a, %z : (!firrtl.alias<A, uint<1>>, !firrtl.uint<0>) -> !firrtl.uint<1>
  %e2 = firrtl.head %a, 1 : (!firrtl.alias<A, uint<1>>) -> !firrtl.uint<1>
  %e3 = firrtl.tail %a, 0 : (!firrtl.alias<A, uint<1>>) -> !firrtl.uint<1>
  %w0 = firrtl.subindex %w[0] : !firrtl.vector<uint<1>, 4>
  %w1 = firrtl.subindex %w[1] : !firrtl.vector<uint<1>, 4>
  %w2 = firrtl.subindex %w[2] : !firrtl.vector<uint<1>, 4>
  %w3 = firrtl.subindex %w[3] : !firrtl.vector<uint<1>, 4>
  firrtl.matchingconnect %w0, %e0 : !firrtl.uint<1>, !firrtl.uint<1>
  firrtl.matchingconnect %w1, %e1 : !firrtl.uint<1>, !firrtl.uint<1>
  firrtl.matchingconnect %w2, %e2 : !firrtl.uint<1>, !firrtl.uint<1>
  firrtl.matchingconnect %w3, %e3 : !firrtl.uint<1>, !firrtl.uint<1>
  firrtl.matchingconnect %o, %w : !firrtl.vector<uint<1>, 4>, !firrtl.vector<uint<1>, 4>
  // A plain input of the result's type is forwarded as before.
  %t = firrtl.tail %p, 0 : (!firrtl.uint<2>) -> !firrtl.uint<2>
  firrtl.matchingconnect %q, %t : !firrtl.uint<2>
}
}
