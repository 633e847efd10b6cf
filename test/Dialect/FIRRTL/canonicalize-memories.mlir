// RUN: orbek-opt --allow-unregistered-dialect --canonicalize %s | FileCheck %s
// RUN: orbek-opt --allow-unregistered-dialect --canonicalize="top-down=false" %s | FileCheck %s

// The canonicalization patterns of firrtl.mem. Each module holds memories
// that a pattern must rewrite next to ones it must leave alone; outputs and
// "test.use" keep the values alive.

firrtl.circuit "ZeroWidth" {

// Zero-width data: every access becomes a wire, the data fields read a
// zero-width zero, and the connects into the accesses now drive the wires.
// The read data wire, driven by the zero alone, then is the zero.
// CHECK-LABEL: firrtl.module @ZeroWidth
// CHECK-NOT:     firrtl.mem
// CHECK-DAG:     %[[Z:.+]] = firrtl.constant 0 : !firrtl.uint<0>
// CHECK-DAG:     %[[ADDR:.+]] = firrtl.wire : !firrtl.uint<1>
// CHECK-DAG:     firrtl.matchingconnect %[[ADDR]], %a : !firrtl.uint<1>
// CHECK-DAG:     firrtl.matchingconnect %o, %[[Z]] : !firrtl.uint<0>
// CHECK-DAG:     %[[WDATA:.+]] = firrtl.wire : !firrtl.uint<0>
// CHECK-DAG:     firrtl.matchingconnect %[[WDATA]], %d : !firrtl.uint<0>
firrtl.module @ZeroWidth(in %a: !firrtl.uint<1>, in %d: !firrtl.uint<0>, out %o: !firrtl.uint<0>) {
  %m_r, %m_w = firrtl.mem Undefined {depth = 2 : i64, name = "m", portNames = ["r", "w"], readLatency = 0 : i32, writeLatency = 1 : i32} : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data flip: uint<0>>, !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<0>, mask: uint<1>>
  %r_addr = firrtl.subfield %m_r[addr] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data flip: uint<0>>
  firrtl.matchingconnect %r_addr, %a : !firrtl.uint<1>
  %r_data = firrtl.subfield %m_r[data] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data flip: uint<0>>
  firrtl.matchingconnect %o, %r_data : !firrtl.uint<0>
  %w_data = firrtl.subfield %m_w[data] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<0>, mask: uint<1>>
  firrtl.matchingconnect %w_data, %d : !firrtl.uint<0>
}

// A port used whole keeps a zero-width memory (and a read-only one).
// CHECK-LABEL: firrtl.module @ZeroWidthWhole
// CHECK:         firrtl.mem
firrtl.module @ZeroWidthWhole() {
  %m_r = firrtl.mem Undefined {depth = 2 : i64, name = "m", portNames = ["r"], readLatency = 0 : i32, writeLatency = 1 : i32} : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data flip: uint<0>>
  %x = firrtl.wire : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data flip: uint<0>>
  firrtl.connect %m_r, %x : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data flip: uint<0>>
}

// Read-only without init: reads see registers that are never clocked; the
// connects into the other fields go. An address that a node also reads
// becomes a wire its connect still drives, and so the node reads the
// driver itself; the unnamed node then folds away.
// CHECK-LABEL: firrtl.module @ReadOnly
// CHECK-NOT:     firrtl.mem
// CHECK-DAG:     %[[NOCLK:.+]] = firrtl.specialconstant 0 : !firrtl.clock
// CHECK-DAG:     %[[REG1:.+]] = firrtl.reg %[[NOCLK]] : !firrtl.clock, !firrtl.uint<8>
// CHECK-DAG:     %[[REG2:.+]] = firrtl.reg %[[NOCLK]] : !firrtl.clock, !firrtl.uint<8>
// CHECK-DAG:     "test.use"(%a)
// CHECK-DAG:     firrtl.matchingconnect %o1, %[[REG1]] : !firrtl.uint<8>
// CHECK-DAG:     firrtl.matchingconnect %o2, %[[REG2]] : !firrtl.uint<8>
// CHECK-NOT:     firrtl.matchingconnect {{.*}}, %en
// CHECK-NOT:     firrtl.matchingconnect {{.*}}, %clk
firrtl.module @ReadOnly(in %clk: !firrtl.clock, in %a: !firrtl.uint<2>, in %en: !firrtl.uint<1>, out %o1: !firrtl.uint<8>, out %o2: !firrtl.uint<8>) {
  %m_r1, %m_r2 = firrtl.mem Undefined {depth = 4 : i64, name = "m", portNames = ["r1", "r2"], readLatency = 0 : i32, writeLatency = 1 : i32} : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data flip: uint<8>>, !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data flip: uint<8>>
  %r1_addr = firrtl.subfield %m_r1[addr] : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data flip: uint<8>>
  %r1_en = firrtl.subfield %m_r1[en] : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data flip: uint<8>>
  %r1_clk = firrtl.subfield %m_r1[clk] : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data flip: uint<8>>
  %r1_data = firrtl.subfield %m_r1[data] : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data flip: uint<8>>
  firrtl.matchingconnect %r1_addr, %a : !firrtl.uint<2>
  firrtl.matchingconnect %r1_en, %en : !firrtl.uint<1>
  firrtl.matchingconnect %r1_clk, %clk : !firrtl.clock
  firrtl.matchingconnect %o1, %r1_data : !firrtl.uint<8>
  %r2_data = firrtl.subfield %m_r2[data] : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data flip: uint<8>>
  firrtl.matchingconnect %o2, %r2_data : !firrtl.uint<8>
  %n = firrtl.node %r1_addr : !firrtl.uint<2>
  "test.use"(%n) : (!firrtl.uint<2>) -> ()
}

// An initialised memory that is only read keeps its contents.
// CHECK-LABEL: firrtl.module @ReadOnlyInit
// CHECK:         firrtl.mem {{.*}} init =
firrtl.module @ReadOnlyInit(out %o: !firrtl.uint<8>) {
  %m_r = firrtl.mem Undefined {depth = 4 : i64, init = #firrtl.meminit<"init.hex", false, true>, name = "m", portNames = ["r"], readLatency = 0 : i32, writeLatency = 1 : i32} : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data flip: uint<8>>
  %r_data = firrtl.subfield %m_r[data] : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data flip: uint<8>>
  firrtl.matchingconnect %o, %r_data : !firrtl.uint<8>
}

// A memory that is only written goes, init or not. A write port used whole
// becomes a wire of the port's type, so the node still sees what drives it.
// CHECK-LABEL: firrtl.module @WriteOnlyInit
// CHECK-NOT:     firrtl.mem
// CHECK:         %[[PORT:.+]] = firrtl.wire : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
// CHECK:         %[[DATA:.+]] = firrtl.subfield %[[PORT]][data]
// CHECK:         firrtl.matchingconnect %[[DATA]], %d
// CHECK:         firrtl.matchingconnect %[[PORT]], %x
// CHECK:         "test.use"(%[[PORT]])
firrtl.module @WriteOnlyInit(in %d: !firrtl.uint<8>) {
  %m_w = firrtl.mem Undefined {depth = 4 : i64, init = #firrtl.meminit<"init.hex", false, true>, name = "m", portNames = ["w"], readLatency = 0 : i32, writeLatency = 1 : i32} : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  %w_data = firrtl.subfield %m_w[data] : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  firrtl.matchingconnect %w_data, %d : !firrtl.uint<8>
  %x = firrtl.wire : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  firrtl.connect %m_w, %x : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  %n = firrtl.node %m_w : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  "test.use"(%n) : (!firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>) -> ()
}

// A read port used whole cannot give way to anything: the memory stays.
// CHECK-LABEL: firrtl.module @ReadOnlyWhole
// CHECK:         firrtl.mem
firrtl.module @ReadOnlyWhole() {
  %m_r = firrtl.mem Undefined {depth = 4 : i64, name = "m", portNames = ["r"], readLatency = 0 : i32, writeLatency = 1 : i32} : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data flip: uint<8>>
  %x = firrtl.wire : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data flip: uint<8>>
  firrtl.connect %m_r, %x : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data flip: uint<8>>
}

// A read-write port whose read data nobody reads becomes a write port. It
// writes only in write mode: the new enable is the old enable and the write
// mode together (the wires that carry them give way to their drivers).
// CHECK-LABEL: firrtl.module @ReadWriteToWrite
// CHECK:         %m_r, %m_rw = firrtl.mem Old {depth = 4 : i64, name = "m", portNames = ["r", "rw"], readLatency = 1 : i32, writeLatency = 1 : i32} : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data flip: uint<8>>, !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
// CHECK-DAG:     %[[ADDR:.+]] = firrtl.subfield %m_rw[addr]
// CHECK-DAG:     %[[EN:.+]] = firrtl.subfield %m_rw[en]
// CHECK-DAG:     %[[CLK:.+]] = firrtl.subfield %m_rw[clk]
// CHECK-DAG:     %[[DATA:.+]] = firrtl.subfield %m_rw[data]
// CHECK-DAG:     %[[MASK:.+]] = firrtl.subfield %m_rw[mask]
// CHECK-DAG:     %[[AND:.+]] = firrtl.and %en, %wm
// CHECK-DAG:     firrtl.matchingconnect %[[EN]], %[[AND]]
// CHECK-DAG:     firrtl.matchingconnect %[[ADDR]], %a
// CHECK-DAG:     firrtl.matchingconnect %[[CLK]], %clk
// CHECK-DAG:     firrtl.matchingconnect %[[DATA]], %d
// CHECK-DAG:     firrtl.matchingconnect %[[MASK]], %en
// CHECK-NOT:     rdata
firrtl.module @ReadWriteToWrite(in %clk: !firrtl.clock, in %a: !firrtl.uint<2>, in %en: !firrtl.uint<1>, in %wm: !firrtl.uint<1>, in %d: !firrtl.uint<8>, out %o: !firrtl.uint<8>) {
  %m_r, %m_rw = firrtl.mem Old {depth = 4 : i64, name = "m", portNames = ["r", "rw"], readLatency = 1 : i32, writeLatency = 1 : i32} : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data flip: uint<8>>, !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, rdata flip: uint<8>, wmode: uint<1>, wdata: uint<8>, wmask: uint<1>>
  %r_data = firrtl.subfield %m_r[data] : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data flip: uint<8>>
  firrtl.matchingconnect %o, %r_data : !firrtl.uint<8>
  %rw_addr = firrtl.subfield %m_rw[addr] : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, rdata flip: uint<8>, wmode: uint<1>, wdata: uint<8>, wmask: uint<1>>
  %rw_en = firrtl.subfield %m_rw[en] : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, rdata flip: uint<8>, wmode: uint<1>, wdata: uint<8>, wmask: uint<1>>
  %rw_clk = firrtl.subfield %m_rw[clk] : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, rdata flip: uint<8>, wmode: uint<1>, wdata: uint<8>, wmask: uint<1>>
  %rw_rdata = firrtl.subfield %m_rw[rdata] : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, rdata flip: uint<8>, wmode: uint<1>, wdata: uint<8>, wmask: uint<1>>
  %rw_wmode = firrtl.subfield %m_rw[wmode] : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, rdata flip: uint<8>, wmode: uint<1>, wdata: uint<8>, wmask: uint<1>>
  %rw_wdata = firrtl.subfield %m_rw[wdata] : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, rdata flip: uint<8>, wmode: uint<1>, wdata: uint<8>, wmask: uint<1>>
  %rw_wmask = firrtl.subfield %m_rw[wmask] : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, rdata flip: uint<8>, wmode: uint<1>, wdata: uint<8>, wmask: uint<1>>
  firrtl.matchingconnect %rw_addr, %a : !firrtl.uint<2>
  firrtl.matchingconnect %rw_en, %en : !firrtl.uint<1>
  firrtl.matchingconnect %rw_clk, %clk : !firrtl.clock
  firrtl.matchingconnect %rw_wmode, %wm : !firrtl.uint<1>
  firrtl.matchingconnect %rw_wdata, %d : !firrtl.uint<8>
  firrtl.matchingconnect %rw_wmask, %en : !firrtl.uint<1>
}

// An annotated read-write port, or one whose read data is read, stays.
// CHECK-LABEL: firrtl.module @ReadWriteKept
// CHECK:         firrtl.mem {{.*}} : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data flip: uint<8>>, !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, rdata flip: uint<8>, wmode: uint<1>, wdata: uint<8>, wmask: uint<1>>
// CHECK:         firrtl.mem {{.*}} : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data flip: uint<8>>, !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, rdata flip: uint<8>, wmode: uint<1>, wdata: uint<8>, wmask: uint<1>>
firrtl.module @ReadWriteKept(in %en: !firrtl.uint<1>, out %o: !firrtl.uint<8>, out %o2: !firrtl.uint<8>) {
  %m_r, %m_rw = firrtl.mem Undefined {depth = 4 : i64, name = "m", portAnnotations = [[], [{class = "x"}]], portNames = ["r", "rw"], readLatency = 1 : i32, writeLatency = 1 : i32} : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data flip: uint<8>>, !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, rdata flip: uint<8>, wmode: uint<1>, wdata: uint<8>, wmask: uint<1>>
  %r_data = firrtl.subfield %m_r[data] : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data flip: uint<8>>
  firrtl.matchingconnect %o, %r_data : !firrtl.uint<8>
  %rw_en = firrtl.subfield %m_rw[en] : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, rdata flip: uint<8>, wmode: uint<1>, wdata: uint<8>, wmask: uint<1>>
  firrtl.matchingconnect %rw_en, %en : !firrtl.uint<1>
  %n_r, %n_rw = firrtl.mem Undefined {depth = 4 : i64, name = "n", portNames = ["r", "rw"], readLatency = 1 : i32, writeLatency = 1 : i32} : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data flip: uint<8>>, !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, rdata flip: uint<8>, wmode: uint<1>, wdata: uint<8>, wmask: uint<1>>
  %nr_data = firrtl.subfield %n_r[data] : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data flip: uint<8>>
  firrtl.matchingconnect %o, %nr_data : !firrtl.uint<8>
  %nrw_rdata = firrtl.subfield %n_rw[rdata] : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, rdata flip: uint<8>, wmode: uint<1>, wdata: uint<8>, wmask: uint<1>>
  firrtl.matchingconnect %o2, %nrw_rdata : !firrtl.uint<8>
}

// Converting the only read-write port leaves a memory that is only written,
// which then goes.
// CHECK-LABEL: firrtl.module @ReadWriteThenWriteOnly
// CHECK-NOT:     firrtl.mem
firrtl.module @ReadWriteThenWriteOnly(in %d: !firrtl.uint<8>) {
  %m_rw = firrtl.mem Undefined {depth = 4 : i64, name = "m", portNames = ["rw"], readLatency = 1 : i32, writeLatency = 1 : i32} : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, rdata flip: uint<8>, wmode: uint<1>, wdata: uint<8>, wmask: uint<1>>
  %rw_wdata = firrtl.subfield %m_rw[wdata] : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, rdata flip: uint<8>, wmode: uint<1>, wdata: uint<8>, wmask: uint<1>>
  firrtl.matchingconnect %rw_wdata, %d : !firrtl.uint<8>
  %rw_rdata = firrtl.subfield %m_rw[rdata] : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, rdata flip: uint<8>, wmode: uint<1>, wdata: uint<8>, wmask: uint<1>>
}

// Dead ports: a read port whose data nobody reads, ports enabled by a
// constant zero (whose reads see a register that is never clocked). An
// address that a node reads keeps its driver through a wire, which gives
// way to that driver. The live read port and the enabled write port stay,
// in order.
// CHECK-LABEL: firrtl.module @UnusedPorts
// CHECK-DAG:     %[[NOCLK:.+]] = firrtl.specialconstant 0 : !firrtl.clock
// CHECK-DAG:     %m_live, %m_w = firrtl.mem Undefined {depth = 4 : i64, name = "m", portNames = ["live", "w"], readLatency = 1 : i32, writeLatency = 1 : i32} : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data flip: uint<8>>, !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
// CHECK-DAG:     %[[OFF:.+]] = firrtl.reg %[[NOCLK]] : !firrtl.clock, !firrtl.uint<8>
// CHECK-DAG:     firrtl.matchingconnect %o, %[[OFF]]
// CHECK-DAG:     "test.use"(%a)
// CHECK-DAG:     %[[LIVE:.+]] = firrtl.subfield %m_live[data]
// CHECK-DAG:     firrtl.matchingconnect %o2, %[[LIVE]]
// CHECK-DAG:     %[[WDATA:.+]] = firrtl.subfield %m_w[data]
// CHECK-DAG:     firrtl.matchingconnect %[[WDATA]], %d
// CHECK-NOT:     firrtl.mem
firrtl.module @UnusedPorts(in %a: !firrtl.uint<2>, in %d: !firrtl.uint<8>, out %o: !firrtl.uint<8>, out %o2: !firrtl.uint<8>) {
  %c0 = firrtl.constant 0 : !firrtl.uint<1>
  %c1 = firrtl.constant 1 : !firrtl.uint<1>
  %m_dead, %m_off, %m_live, %m_woff, %m_w = firrtl.mem Undefined {depth = 4 : i64, name = "m", portNames = ["dead", "off", "live", "woff", "w"], readLatency = 1 : i32, writeLatency = 1 : i32} : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data flip: uint<8>>, !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data flip: uint<8>>, !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data flip: uint<8>>, !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>, !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  %dead_addr = firrtl.subfield %m_dead[addr] : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data flip: uint<8>>
  firrtl.matchingconnect %dead_addr, %a : !firrtl.uint<2>
  %off_en = firrtl.subfield %m_off[en] : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data flip: uint<8>>
  firrtl.matchingconnect %off_en, %c0 : !firrtl.uint<1>
  %off_data = firrtl.subfield %m_off[data] : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data flip: uint<8>>
  firrtl.matchingconnect %o, %off_data : !firrtl.uint<8>
  %live_data = firrtl.subfield %m_live[data] : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data flip: uint<8>>
  firrtl.matchingconnect %o2, %live_data : !firrtl.uint<8>
  %woff_en = firrtl.subfield %m_woff[en] : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  firrtl.matchingconnect %woff_en, %c0 : !firrtl.uint<1>
  %woff_addr = firrtl.subfield %m_woff[addr] : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  firrtl.matchingconnect %woff_addr, %a : !firrtl.uint<2>
  %n = firrtl.node %woff_addr : !firrtl.uint<2>
  "test.use"(%n) : (!firrtl.uint<2>) -> ()
  %w_en = firrtl.subfield %m_w[en] : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  firrtl.matchingconnect %w_en, %c1 : !firrtl.uint<1>
  %w_data = firrtl.subfield %m_w[data] : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  firrtl.matchingconnect %w_data, %d : !firrtl.uint<8>
}

// Const data: a register cannot be const, so read data that is still read
// keeps its port, in a read-only memory and as a disabled read port; read
// data nobody reads goes as usual.
// CHECK-LABEL: firrtl.module @ConstData
// CHECK-DAG:     firrtl.mem {{.*}} name = "ro", portNames = ["r"]
// CHECK-DAG:     firrtl.mem {{.*}} name = "off", portNames = ["r", "w"]
// CHECK-NOT:     name = "unread"
// CHECK-NOT:     firrtl.reg
firrtl.module @ConstData(in %a: !firrtl.uint<2>, in %d: !firrtl.const.uint<4>, out %o: !firrtl.const.uint<4>, out %o2: !firrtl.bundle<b: const.uint<4>>) {
  %c0 = firrtl.constant 0 : !firrtl.uint<1>
  %ro_r = firrtl.mem Undefined {depth = 4 : i64, name = "ro", portNames = ["r"], readLatency = 0 : i32, writeLatency = 1 : i32} : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data flip: bundle<b: const.uint<4>>>
  %ro_addr = firrtl.subfield %ro_r[addr] : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data flip: bundle<b: const.uint<4>>>
  firrtl.matchingconnect %ro_addr, %a : !firrtl.uint<2>
  %ro_data = firrtl.subfield %ro_r[data] : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data flip: bundle<b: const.uint<4>>>
  firrtl.matchingconnect %o2, %ro_data : !firrtl.bundle<b: const.uint<4>>
  %off_r, %off_w = firrtl.mem Undefined {depth = 4 : i64, name = "off", portNames = ["r", "w"], readLatency = 0 : i32, writeLatency = 1 : i32} : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data flip: const.uint<4>>, !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data: const.uint<4>, mask: uint<1>>
  %off_en = firrtl.subfield %off_r[en] : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data flip: const.uint<4>>
  firrtl.matchingconnect %off_en, %c0 : !firrtl.uint<1>
  %off_data = firrtl.subfield %off_r[data] : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data flip: const.uint<4>>
  firrtl.matchingconnect %o, %off_data : !firrtl.const.uint<4>
  %off_wdata = firrtl.subfield %off_w[data] : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data: const.uint<4>, mask: uint<1>>
  firrtl.matchingconnect %off_wdata, %d : !firrtl.const.uint<4>
  %unread_r = firrtl.mem Undefined {depth = 4 : i64, name = "unread", portNames = ["r"], readLatency = 0 : i32, writeLatency = 1 : i32} : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data flip: const.uint<4>>
  %unread_addr = firrtl.subfield %unread_r[addr] : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data flip: const.uint<4>>
  firrtl.matchingconnect %unread_addr, %a : !firrtl.uint<2>
}

// Not dead: an enable with two accesses, each driven by zero; a read port
// used whole; a debug port. A dead port stays when only a debug port would
// be left beside it.
// CHECK-LABEL: firrtl.module @PortsKept
// CHECK:         firrtl.mem {{.*}} portNames = ["r", "w"]
// CHECK:         firrtl.mem {{.*}} portNames = ["r", "w"]
// CHECK:         firrtl.mem {{.*}} portNames = ["w", "dbg"]
// CHECK:         firrtl.mem {{.*}} portNames = ["r", "dbg"]
firrtl.module @PortsKept(in %d: !firrtl.uint<8>, out %o: !firrtl.uint<8>, out %p: !firrtl.probe<vector<uint<8>, 4>>, out %q: !firrtl.probe<vector<uint<8>, 4>>) {
  %c0 = firrtl.constant 0 : !firrtl.uint<1>
  %m_r, %m_w = firrtl.mem Undefined {depth = 4 : i64, name = "m", portNames = ["r", "w"], readLatency = 1 : i32, writeLatency = 1 : i32} : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data flip: uint<8>>, !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  %r_data = firrtl.subfield %m_r[data] : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data flip: uint<8>>
  firrtl.matchingconnect %o, %r_data : !firrtl.uint<8>
  %w_en = firrtl.subfield %m_w[en] : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  firrtl.matchingconnect %w_en, %c0 : !firrtl.uint<1>
  %w_en2 = firrtl.subfield %m_w[en] : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  firrtl.matchingconnect %w_en2, %c0 : !firrtl.uint<1>
  %n_r, %n_w = firrtl.mem Undefined {depth = 4 : i64, name = "n", portNames = ["r", "w"], readLatency = 1 : i32, writeLatency = 1 : i32} : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data flip: uint<8>>, !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  %x = firrtl.wire : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data flip: uint<8>>
  firrtl.connect %n_r, %x : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data flip: uint<8>>
  %nw_data = firrtl.subfield %n_w[data] : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  firrtl.matchingconnect %nw_data, %d : !firrtl.uint<8>
  %k_r, %k_w, %k_dbg = firrtl.mem Undefined {depth = 4 : i64, name = "k", portNames = ["r", "w", "dbg"], readLatency = 1 : i32, writeLatency = 1 : i32} : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data flip: uint<8>>, !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>, !firrtl.probe<vector<uint<8>, 4>>
  %kw_data = firrtl.subfield %k_w[data] : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  firrtl.matchingconnect %kw_data, %d : !firrtl.uint<8>
  firrtl.ref.define %p, %k_dbg : !firrtl.probe<vector<uint<8>, 4>>
  %l_r, %l_dbg = firrtl.mem Undefined {depth = 4 : i64, name = "l", portNames = ["r", "dbg"], readLatency = 1 : i32, writeLatency = 1 : i32} : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data flip: uint<8>>, !firrtl.probe<vector<uint<8>, 4>>
  firrtl.ref.define %q, %l_dbg : !firrtl.probe<vector<uint<8>, 4>>
}

// When every port is dead no memory is left.
// CHECK-LABEL: firrtl.module @AllPortsDead
// CHECK-NEXT:  }
firrtl.module @AllPortsDead(in %a: !firrtl.uint<2>) {
  %c0 = firrtl.constant 0 : !firrtl.uint<1>
  %m_r, %m_w = firrtl.mem Undefined {depth = 4 : i64, name = "m", portNames = ["r", "w"], readLatency = 1 : i32, writeLatency = 1 : i32} : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data flip: uint<8>>, !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  %r_addr = firrtl.subfield %m_r[addr] : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data flip: uint<8>>
  firrtl.matchingconnect %r_addr, %a : !firrtl.uint<2>
  %w_en = firrtl.subfield %m_w[en] : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  firrtl.matchingconnect %w_en, %c0 : !firrtl.uint<1>
}

// Narrowing: only bits [3:0] and [7:6] are read, so the data keeps those
// six bits; reads are re-indexed and writes store the packed slices.
// CHECK-LABEL: firrtl.module @Narrow(
// CHECK-NEXT:    %m_r, %m_w = firrtl.mem Undefined {depth = 4 : i64, name = "m", portNames = ["r", "w"], readLatency = 0 : i32, writeLatency = 1 : i32} : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data flip: uint<6>>, !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data: uint<6>, mask: uint<1>>
// CHECK-DAG:     %[[WD:.+]] = firrtl.subfield %m_w[data]
// CHECK-DAG:     %[[RD:.+]] = firrtl.subfield %m_r[data]
// CHECK-DAG:     %[[LO:.+]] = firrtl.bits %[[RD]] 3 to 0 : (!firrtl.uint<6>) -> !firrtl.uint<4>
// CHECK-DAG:     %[[HI:.+]] = firrtl.bits %[[RD]] 5 to 4 : (!firrtl.uint<6>) -> !firrtl.uint<2>
// CHECK-DAG:     firrtl.matchingconnect %o1, %[[LO]]
// CHECK-DAG:     firrtl.matchingconnect %o2, %[[HI]]
// CHECK-DAG:     %[[XHI:.+]] = firrtl.bits %x 7 to 6
// CHECK-DAG:     %[[XLO:.+]] = firrtl.bits %x 3 to 0
// CHECK-DAG:     %[[CAT:.+]] = firrtl.cat %[[XHI]], %[[XLO]] : (!firrtl.uint<2>, !firrtl.uint<4>) -> !firrtl.uint<6>
// CHECK-DAG:     firrtl.matchingconnect %[[WD]], %[[CAT]] : !firrtl.uint<6>
firrtl.module @Narrow(in %x: !firrtl.uint<8>, out %o1: !firrtl.uint<4>, out %o2: !firrtl.uint<2>) {
  %m_r, %m_w = firrtl.mem Undefined {depth = 4 : i64, name = "m", portNames = ["r", "w"], readLatency = 0 : i32, writeLatency = 1 : i32} : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data flip: uint<8>>, !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  %r_data = firrtl.subfield %m_r[data] : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data flip: uint<8>>
  %lo = firrtl.bits %r_data 3 to 0 : (!firrtl.uint<8>) -> !firrtl.uint<4>
  %hi = firrtl.bits %r_data 7 to 6 : (!firrtl.uint<8>) -> !firrtl.uint<2>
  firrtl.matchingconnect %o1, %lo : !firrtl.uint<4>
  firrtl.matchingconnect %o2, %hi : !firrtl.uint<2>
  %w_data = firrtl.subfield %m_w[data] : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  firrtl.matchingconnect %w_data, %x : !firrtl.uint<8>
}

// Signed data narrows to a signed integer; the write goes through asSInt.
// CHECK-LABEL: firrtl.module @NarrowSigned
// CHECK-NEXT:    firrtl.mem {{.*}} : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data flip: sint<6>>, !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data: sint<6>, mask: uint<1>>
// CHECK-DAG:     %[[WD:.+]] = firrtl.subfield %m_w[data]
// CHECK-DAG:     firrtl.bits %{{.+}} 5 to 4 : (!firrtl.sint<6>) -> !firrtl.uint<2>
// CHECK-DAG:     %[[CAT:.+]] = firrtl.cat
// CHECK-DAG:     %[[S:.+]] = firrtl.asSInt %[[CAT]] : (!firrtl.uint<6>) -> !firrtl.sint<6>
// CHECK-DAG:     firrtl.matchingconnect %[[WD]], %[[S]] : !firrtl.sint<6>
firrtl.module @NarrowSigned(in %x: !firrtl.sint<8>, out %o1: !firrtl.uint<4>, out %o2: !firrtl.uint<2>) {
  %m_r, %m_w = firrtl.mem Undefined {depth = 4 : i64, name = "m", portNames = ["r", "w"], readLatency = 0 : i32, writeLatency = 1 : i32} : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data flip: sint<8>>, !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data: sint<8>, mask: uint<1>>
  %r_data = firrtl.subfield %m_r[data] : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data flip: sint<8>>
  %lo = firrtl.bits %r_data 3 to 0 : (!firrtl.sint<8>) -> !firrtl.uint<4>
  %hi = firrtl.bits %r_data 7 to 6 : (!firrtl.sint<8>) -> !firrtl.uint<2>
  firrtl.matchingconnect %o1, %lo : !firrtl.uint<4>
  firrtl.matchingconnect %o2, %hi : !firrtl.uint<2>
  %w_data = firrtl.subfield %m_w[data] : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data: sint<8>, mask: uint<1>>
  firrtl.matchingconnect %w_data, %x : !firrtl.sint<8>
}

// Overlapping reads form one range [5:0]: both keep their indices.
// CHECK-LABEL: firrtl.module @NarrowOverlap
// CHECK-NEXT:    firrtl.mem {{.*}} data flip: uint<6>>
// CHECK-DAG:     firrtl.bits %{{.+}} 5 to 2 : (!firrtl.uint<6>) -> !firrtl.uint<4>
// CHECK-DAG:     firrtl.bits %{{.+}} 3 to 0 : (!firrtl.uint<6>) -> !firrtl.uint<4>
// CHECK-DAG:     %[[SLICE:.+]] = firrtl.bits %x 5 to 0 : (!firrtl.uint<8>) -> !firrtl.uint<6>
// CHECK-DAG:     firrtl.matchingconnect %{{.+}}, %[[SLICE]] : !firrtl.uint<6>
firrtl.module @NarrowOverlap(in %x: !firrtl.uint<8>, out %o1: !firrtl.uint<4>, out %o2: !firrtl.uint<4>) {
  %m_r, %m_w = firrtl.mem Undefined {depth = 4 : i64, name = "m", portNames = ["r", "w"], readLatency = 0 : i32, writeLatency = 1 : i32} : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data flip: uint<8>>, !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  %r_data = firrtl.subfield %m_r[data] : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data flip: uint<8>>
  %a = firrtl.bits %r_data 5 to 2 : (!firrtl.uint<8>) -> !firrtl.uint<4>
  %b = firrtl.bits %r_data 3 to 0 : (!firrtl.uint<8>) -> !firrtl.uint<4>
  firrtl.matchingconnect %o1, %a : !firrtl.uint<4>
  firrtl.matchingconnect %o2, %b : !firrtl.uint<4>
  %w_data = firrtl.subfield %m_w[data] : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  firrtl.matchingconnect %w_data, %x : !firrtl.uint<8>
}

// Left at eight bits: reads that cover every bit; a read through a node; a
// write-data access that is also read; a read latency; a mask of two bits;
// an init file; an annotated port.
// CHECK-LABEL: firrtl.module @NarrowFullCover
// CHECK-NEXT:    firrtl.mem {{.*}} data flip: uint<8>>
firrtl.module @NarrowFullCover(in %x: !firrtl.uint<8>, out %o1: !firrtl.uint<4>, out %o2: !firrtl.uint<2>, out %o3: !firrtl.uint<2>) {
  %m_r, %m_w = firrtl.mem Undefined {depth = 4 : i64, name = "m", portNames = ["r", "w"], readLatency = 0 : i32, writeLatency = 1 : i32} : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data flip: uint<8>>, !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  %r_data = firrtl.subfield %m_r[data] : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data flip: uint<8>>
  %lo = firrtl.bits %r_data 3 to 0 : (!firrtl.uint<8>) -> !firrtl.uint<4>
  %hi = firrtl.bits %r_data 7 to 6 : (!firrtl.uint<8>) -> !firrtl.uint<2>
  firrtl.matchingconnect %o1, %lo : !firrtl.uint<4>
  firrtl.matchingconnect %o2, %hi : !firrtl.uint<2>
  %mid = firrtl.bits %r_data 5 to 4 : (!firrtl.uint<8>) -> !firrtl.uint<2>
  firrtl.matchingconnect %o3, %mid : !firrtl.uint<2>
  %w_data = firrtl.subfield %m_w[data] : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  firrtl.matchingconnect %w_data, %x : !firrtl.uint<8>
}
// CHECK-LABEL: firrtl.module @NarrowReadByNode
// CHECK-NEXT:    firrtl.mem {{.*}} data flip: uint<8>>
firrtl.module @NarrowReadByNode(in %x: !firrtl.uint<8>, out %o1: !firrtl.uint<4>, out %o2: !firrtl.uint<2>) {
  %m_r, %m_w = firrtl.mem Undefined {depth = 4 : i64, name = "m", portNames = ["r", "w"], readLatency = 0 : i32, writeLatency = 1 : i32} : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data flip: uint<8>>, !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  %r_data = firrtl.subfield %m_r[data] : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data flip: uint<8>>
  %lo = firrtl.bits %r_data 3 to 0 : (!firrtl.uint<8>) -> !firrtl.uint<4>
  %hi = firrtl.bits %r_data 7 to 6 : (!firrtl.uint<8>) -> !firrtl.uint<2>
  firrtl.matchingconnect %o1, %lo : !firrtl.uint<4>
  firrtl.matchingconnect %o2, %hi : !firrtl.uint<2>
  %n = firrtl.node %r_data : !firrtl.uint<8>
  "test.use"(%n) : (!firrtl.uint<8>) -> ()
  %w_data = firrtl.subfield %m_w[data] : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  firrtl.matchingconnect %w_data, %x : !firrtl.uint<8>
}
// CHECK-LABEL: firrtl.module @NarrowWriteDataRead
// CHECK-NEXT:    firrtl.mem {{.*}} data flip: uint<8>>
firrtl.module @NarrowWriteDataRead(in %x: !firrtl.uint<8>, out %o1: !firrtl.uint<4>, out %o2: !firrtl.uint<2>) {
  %m_r, %m_w = firrtl.mem Undefined {depth = 4 : i64, name = "m", portNames = ["r", "w"], readLatency = 0 : i32, writeLatency = 1 : i32} : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data flip: uint<8>>, !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  %r_data = firrtl.subfield %m_r[data] : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data flip: uint<8>>
  %lo = firrtl.bits %r_data 3 to 0 : (!firrtl.uint<8>) -> !firrtl.uint<4>
  %hi = firrtl.bits %r_data 7 to 6 : (!firrtl.uint<8>) -> !firrtl.uint<2>
  firrtl.matchingconnect %o1, %lo : !firrtl.uint<4>
  firrtl.matchingconnect %o2, %hi : !firrtl.uint<2>
  %w_data = firrtl.subfield %m_w[data] : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  firrtl.matchingconnect %w_data, %x : !firrtl.uint<8>
  %n = firrtl.node %w_data : !firrtl.uint<8>
  "test.use"(%n) : (!firrtl.uint<8>) -> ()
}
// A write through a plain connect narrows too: the connect first becomes a
// matching connect of the padded source, whose kept bits are written.
// CHECK-LABEL: firrtl.module @NarrowPlainConnect
// CHECK-NEXT:    firrtl.mem {{.*}} data flip: uint<6>>
// CHECK:         %[[P:.+]] = firrtl.pad %y, 8
// CHECK-NEXT:    %[[HI:.+]] = firrtl.bits %[[P]] 7 to 6
// CHECK-NEXT:    %[[W:.+]] = firrtl.cat %[[HI]], %y : (!firrtl.uint<2>, !firrtl.uint<4>) -> !firrtl.uint<6>
// CHECK-NEXT:    firrtl.matchingconnect %{{.+}}, %[[W]] : !firrtl.uint<6>
firrtl.module @NarrowPlainConnect(in %x: !firrtl.uint<8>, out %o1: !firrtl.uint<4>, out %o2: !firrtl.uint<2>, in %y: !firrtl.uint<4>) {
  %m_r, %m_w = firrtl.mem Undefined {depth = 4 : i64, name = "m", portNames = ["r", "w"], readLatency = 0 : i32, writeLatency = 1 : i32} : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data flip: uint<8>>, !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  %r_data = firrtl.subfield %m_r[data] : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data flip: uint<8>>
  %lo = firrtl.bits %r_data 3 to 0 : (!firrtl.uint<8>) -> !firrtl.uint<4>
  %hi = firrtl.bits %r_data 7 to 6 : (!firrtl.uint<8>) -> !firrtl.uint<2>
  firrtl.matchingconnect %o1, %lo : !firrtl.uint<4>
  firrtl.matchingconnect %o2, %hi : !firrtl.uint<2>
  %w_data = firrtl.subfield %m_w[data] : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  firrtl.connect %w_data, %y : !firrtl.uint<8>, !firrtl.uint<4>
}
// CHECK-LABEL: firrtl.module @NarrowReadLatency
// CHECK-NEXT:    firrtl.mem {{.*}} data flip: uint<8>>
firrtl.module @NarrowReadLatency(in %x: !firrtl.uint<8>, out %o1: !firrtl.uint<4>, out %o2: !firrtl.uint<2>) {
  %m_r, %m_w = firrtl.mem Undefined {depth = 4 : i64, name = "m", portNames = ["r", "w"], readLatency = 1 : i32, writeLatency = 1 : i32} : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data flip: uint<8>>, !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  %r_data = firrtl.subfield %m_r[data] : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data flip: uint<8>>
  %lo = firrtl.bits %r_data 3 to 0 : (!firrtl.uint<8>) -> !firrtl.uint<4>
  %hi = firrtl.bits %r_data 7 to 6 : (!firrtl.uint<8>) -> !firrtl.uint<2>
  firrtl.matchingconnect %o1, %lo : !firrtl.uint<4>
  firrtl.matchingconnect %o2, %hi : !firrtl.uint<2>
  %w_data = firrtl.subfield %m_w[data] : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  firrtl.matchingconnect %w_data, %x : !firrtl.uint<8>
}
// CHECK-LABEL: firrtl.module @NarrowMasked
// CHECK-NEXT:    firrtl.mem {{.*}} data flip: uint<8>>
firrtl.module @NarrowMasked(in %x: !firrtl.uint<8>, out %o1: !firrtl.uint<4>, out %o2: !firrtl.uint<2>) {
  %m_r, %m_w = firrtl.mem Undefined {depth = 4 : i64, name = "m", portNames = ["r", "w"], readLatency = 0 : i32, writeLatency = 1 : i32} : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data flip: uint<8>>, !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<2>>
  %r_data = firrtl.subfield %m_r[data] : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data flip: uint<8>>
  %lo = firrtl.bits %r_data 3 to 0 : (!firrtl.uint<8>) -> !firrtl.uint<4>
  %hi = firrtl.bits %r_data 7 to 6 : (!firrtl.uint<8>) -> !firrtl.uint<2>
  firrtl.matchingconnect %o1, %lo : !firrtl.uint<4>
  firrtl.matchingconnect %o2, %hi : !firrtl.uint<2>
  %w_data = firrtl.subfield %m_w[data] : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<2>>
  firrtl.matchingconnect %w_data, %x : !firrtl.uint<8>
}
// CHECK-LABEL: firrtl.module @NarrowInit
// CHECK-NEXT:    firrtl.mem {{.*}} data flip: uint<8>>
firrtl.module @NarrowInit(in %x: !firrtl.uint<8>, out %o1: !firrtl.uint<4>, out %o2: !firrtl.uint<2>) {
  %m_r, %m_w = firrtl.mem Undefined {depth = 4 : i64, name = "m", portNames = ["r", "w"], readLatency = 0 : i32, writeLatency = 1 : i32, init = #firrtl.meminit<"init.hex", false, true>} : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data flip: uint<8>>, !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  %r_data = firrtl.subfield %m_r[data] : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data flip: uint<8>>
  %lo = firrtl.bits %r_data 3 to 0 : (!firrtl.uint<8>) -> !firrtl.uint<4>
  %hi = firrtl.bits %r_data 7 to 6 : (!firrtl.uint<8>) -> !firrtl.uint<2>
  firrtl.matchingconnect %o1, %lo : !firrtl.uint<4>
  firrtl.matchingconnect %o2, %hi : !firrtl.uint<2>
  %w_data = firrtl.subfield %m_w[data] : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  firrtl.matchingconnect %w_data, %x : !firrtl.uint<8>
}
// CHECK-LABEL: firrtl.module @NarrowAnnotatedPort
// CHECK-NEXT:    firrtl.mem {{.*}} data flip: uint<8>>
firrtl.module @NarrowAnnotatedPort(in %x: !firrtl.uint<8>, out %o1: !firrtl.uint<4>, out %o2: !firrtl.uint<2>) {
  %m_r, %m_w = firrtl.mem Undefined {depth = 4 : i64, name = "m", portNames = ["r", "w"], readLatency = 0 : i32, writeLatency = 1 : i32, portAnnotations = [[], [{class = "x"}]]} : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data flip: uint<8>>, !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  %r_data = firrtl.subfield %m_r[data] : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data flip: uint<8>>
  %lo = firrtl.bits %r_data 3 to 0 : (!firrtl.uint<8>) -> !firrtl.uint<4>
  %hi = firrtl.bits %r_data 7 to 6 : (!firrtl.uint<8>) -> !firrtl.uint<2>
  firrtl.matchingconnect %o1, %lo : !firrtl.uint<4>
  firrtl.matchingconnect %o2, %hi : !firrtl.uint<2>
  %w_data = firrtl.subfield %m_w[data] : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  firrtl.matchingconnect %w_data, %x : !firrtl.uint<8>
}

// A one-word memory becomes a register clocked by the write clock: reads
// see it through a wire, and it takes the written data when enable and mask
// are set. The address and the read enable play no part.
// CHECK-LABEL: firrtl.module @RegMem(
// CHECK-NOT:     firrtl.mem
// CHECK:         %[[READ:.+]] = firrtl.wire : !firrtl.uint<8>
// CHECK:         firrtl.matchingconnect %o, %[[READ]]
// CHECK:         %m = firrtl.reg %clk : !firrtl.clock, !firrtl.uint<8>
// CHECK:         firrtl.matchingconnect %[[READ]], %m
// CHECK:         %[[WE:.+]] = firrtl.and %en, %mask
// CHECK:         %[[NEXT:.+]] = firrtl.mux(%[[WE]], %d, %m)
// CHECK:         firrtl.matchingconnect %m, %[[NEXT]]
// CHECK-NOT:     %a
// CHECK:       }
firrtl.module @RegMem(in %clk: !firrtl.clock, in %clk2: !firrtl.clock, in %en: !firrtl.uint<1>, in %en2: !firrtl.uint<1>, in %mask: !firrtl.uint<1>, in %d: !firrtl.uint<8>, in %d2: !firrtl.uint<8>, out %o: !firrtl.uint<8>, in %a: !firrtl.uint<1>) {
  %m_r, %m_w = firrtl.mem Undefined {depth = 1 : i64, name = "m", portNames = ["r", "w"], readLatency = 0 : i32, writeLatency = 1 : i32} : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data flip: uint<8>>, !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  %r_addr = firrtl.subfield %m_r[addr] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data flip: uint<8>>
  %r_en = firrtl.subfield %m_r[en] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data flip: uint<8>>
  firrtl.matchingconnect %r_addr, %a : !firrtl.uint<1>
  firrtl.matchingconnect %r_en, %en : !firrtl.uint<1>
  %r_data = firrtl.subfield %m_r[data] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data flip: uint<8>>
  firrtl.matchingconnect %o, %r_data : !firrtl.uint<8>
  %w_addr = firrtl.subfield %m_w[addr] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  firrtl.matchingconnect %w_addr, %a : !firrtl.uint<1>
  %w_en = firrtl.subfield %m_w[en] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  %w_clk = firrtl.subfield %m_w[clk] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  %w_data = firrtl.subfield %m_w[data] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  %w_mask = firrtl.subfield %m_w[mask] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  firrtl.matchingconnect %w_en, %en : !firrtl.uint<1>
  firrtl.matchingconnect %w_clk, %clk : !firrtl.clock
  firrtl.matchingconnect %w_data, %d : !firrtl.uint<8>
  firrtl.matchingconnect %w_mask, %mask : !firrtl.uint<1>
}

// Write latency 3: the data, enable and mask pass two stages each.
// CHECK-LABEL: firrtl.module @RegMemLatency3
// CHECK:         %m = firrtl.reg %clk
// CHECK:         %m_w_data_0 = firrtl.reg %clk : !firrtl.clock, !firrtl.uint<8>
// CHECK-NEXT:    firrtl.matchingconnect %m_w_data_0, %d
// CHECK-NEXT:    %m_w_data_1 = firrtl.reg %clk : !firrtl.clock, !firrtl.uint<8>
// CHECK-NEXT:    firrtl.matchingconnect %m_w_data_1, %m_w_data_0
// CHECK-NEXT:    %m_w_en_0 = firrtl.reg %clk : !firrtl.clock, !firrtl.uint<1>
// CHECK-NEXT:    firrtl.matchingconnect %m_w_en_0, %en
// CHECK-NEXT:    %m_w_en_1 = firrtl.reg %clk
// CHECK-NEXT:    firrtl.matchingconnect %m_w_en_1, %m_w_en_0
// CHECK-NEXT:    %m_w_mask_0 = firrtl.reg %clk
// CHECK-NEXT:    firrtl.matchingconnect %m_w_mask_0, %mask
// CHECK-NEXT:    %m_w_mask_1 = firrtl.reg %clk
// CHECK-NEXT:    firrtl.matchingconnect %m_w_mask_1, %m_w_mask_0
// CHECK-NEXT:    %[[WE:.+]] = firrtl.and %m_w_en_1, %m_w_mask_1
// CHECK-NEXT:    %[[NEXT:.+]] = firrtl.mux(%[[WE]], %m_w_data_1, %m)
// CHECK-NEXT:    firrtl.matchingconnect %m, %[[NEXT]]
firrtl.module @RegMemLatency3(in %clk: !firrtl.clock, in %clk2: !firrtl.clock, in %en: !firrtl.uint<1>, in %en2: !firrtl.uint<1>, in %mask: !firrtl.uint<1>, in %d: !firrtl.uint<8>, in %d2: !firrtl.uint<8>, out %o: !firrtl.uint<8>) {
  %m_r, %m_w = firrtl.mem Undefined {depth = 1 : i64, name = "m", portNames = ["r", "w"], readLatency = 0 : i32, writeLatency = 3 : i32} : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data flip: uint<8>>, !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  %r_data = firrtl.subfield %m_r[data] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data flip: uint<8>>
  firrtl.matchingconnect %o, %r_data : !firrtl.uint<8>
  %w_en = firrtl.subfield %m_w[en] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  %w_clk = firrtl.subfield %m_w[clk] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  %w_data = firrtl.subfield %m_w[data] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  %w_mask = firrtl.subfield %m_w[mask] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  firrtl.matchingconnect %w_en, %en : !firrtl.uint<1>
  firrtl.matchingconnect %w_clk, %clk : !firrtl.clock
  firrtl.matchingconnect %w_data, %d : !firrtl.uint<8>
  firrtl.matchingconnect %w_mask, %mask : !firrtl.uint<1>
}

// A write latency of more than 1024 would take as many registers per write
// field: the memory stays; 1024 still becomes a register and its pipeline.
// CHECK-LABEL: firrtl.module @RegMemHugeLatency
// CHECK:         firrtl.mem Undefined {depth = 1 : i64, name = "m", portNames = ["r", "w"], readLatency = 0 : i32, writeLatency = 16777216 : i32}
// CHECK-LABEL: firrtl.module @RegMemLatencyLimit
// CHECK-NOT:     firrtl.mem
// CHECK:         %m_w_mask_1022 = firrtl.reg %clk
// CHECK-NOT:     firrtl.mem
// CHECK:       }
firrtl.module @RegMemHugeLatency(in %clk: !firrtl.clock, in %en: !firrtl.uint<1>, in %mask: !firrtl.uint<1>, in %d: !firrtl.uint<8>, out %o: !firrtl.uint<8>) {
  %m_r, %m_w = firrtl.mem Undefined {depth = 1 : i64, name = "m", portNames = ["r", "w"], readLatency = 0 : i32, writeLatency = 16777216 : i32} : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data flip: uint<8>>, !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  %r_data = firrtl.subfield %m_r[data] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data flip: uint<8>>
  firrtl.matchingconnect %o, %r_data : !firrtl.uint<8>
  %w_en = firrtl.subfield %m_w[en] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  %w_clk = firrtl.subfield %m_w[clk] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  %w_data = firrtl.subfield %m_w[data] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  %w_mask = firrtl.subfield %m_w[mask] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  firrtl.matchingconnect %w_en, %en : !firrtl.uint<1>
  firrtl.matchingconnect %w_clk, %clk : !firrtl.clock
  firrtl.matchingconnect %w_data, %d : !firrtl.uint<8>
  firrtl.matchingconnect %w_mask, %mask : !firrtl.uint<1>
}
firrtl.module @RegMemLatencyLimit(in %clk: !firrtl.clock, in %en: !firrtl.uint<1>, in %mask: !firrtl.uint<1>, in %d: !firrtl.uint<8>, out %o: !firrtl.uint<8>) {
  %m_r, %m_w = firrtl.mem Undefined {depth = 1 : i64, name = "m", portNames = ["r", "w"], readLatency = 0 : i32, writeLatency = 1024 : i32} : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data flip: uint<8>>, !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  %r_data = firrtl.subfield %m_r[data] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data flip: uint<8>>
  firrtl.matchingconnect %o, %r_data : !firrtl.uint<8>
  %w_en = firrtl.subfield %m_w[en] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  %w_clk = firrtl.subfield %m_w[clk] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  %w_data = firrtl.subfield %m_w[data] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  %w_mask = firrtl.subfield %m_w[mask] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  firrtl.matchingconnect %w_en, %en : !firrtl.uint<1>
  firrtl.matchingconnect %w_clk, %clk : !firrtl.clock
  firrtl.matchingconnect %w_data, %d : !firrtl.uint<8>
  firrtl.matchingconnect %w_mask, %mask : !firrtl.uint<1>
}

// A read-write port writes with its enable and write mode; its read data
// sees the register.
// CHECK-LABEL: firrtl.module @RegMemReadWrite
// CHECK:         %[[READ:.+]] = firrtl.wire : !firrtl.uint<8>
// CHECK:         firrtl.matchingconnect %o, %[[READ]]
// CHECK:         %m = firrtl.reg %clk
// CHECK:         firrtl.matchingconnect %[[READ]], %m
// CHECK:         %m_rw_wdata_0 = firrtl.reg %clk
// CHECK:         %m_rw_wmask_0 = firrtl.reg %clk
// CHECK:         %[[WEN:.+]] = firrtl.and %en, %wmode
// CHECK-NEXT:    %m_rw_wen_0 = firrtl.reg %clk
// CHECK-NEXT:    firrtl.matchingconnect %m_rw_wen_0, %[[WEN]]
// CHECK-NEXT:    %[[WE:.+]] = firrtl.and %m_rw_wen_0, %m_rw_wmask_0
// CHECK-NEXT:    %[[NEXT:.+]] = firrtl.mux(%[[WE]], %m_rw_wdata_0, %m)
// CHECK-NEXT:    firrtl.matchingconnect %m, %[[NEXT]]
firrtl.module @RegMemReadWrite(in %clk: !firrtl.clock, in %clk2: !firrtl.clock, in %en: !firrtl.uint<1>, in %en2: !firrtl.uint<1>, in %mask: !firrtl.uint<1>, in %d: !firrtl.uint<8>, in %d2: !firrtl.uint<8>, out %o: !firrtl.uint<8>, in %wmode: !firrtl.uint<1>) {
  %m_rw = firrtl.mem Undefined {depth = 1 : i64, name = "m", portNames = ["rw"], readLatency = 0 : i32, writeLatency = 2 : i32} : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, rdata flip: uint<8>, wmode: uint<1>, wdata: uint<8>, wmask: uint<1>>
  %rw_en = firrtl.subfield %m_rw[en] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, rdata flip: uint<8>, wmode: uint<1>, wdata: uint<8>, wmask: uint<1>>
  %rw_clk = firrtl.subfield %m_rw[clk] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, rdata flip: uint<8>, wmode: uint<1>, wdata: uint<8>, wmask: uint<1>>
  %rw_rdata = firrtl.subfield %m_rw[rdata] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, rdata flip: uint<8>, wmode: uint<1>, wdata: uint<8>, wmask: uint<1>>
  %rw_wmode = firrtl.subfield %m_rw[wmode] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, rdata flip: uint<8>, wmode: uint<1>, wdata: uint<8>, wmask: uint<1>>
  %rw_wdata = firrtl.subfield %m_rw[wdata] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, rdata flip: uint<8>, wmode: uint<1>, wdata: uint<8>, wmask: uint<1>>
  %rw_wmask = firrtl.subfield %m_rw[wmask] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, rdata flip: uint<8>, wmode: uint<1>, wdata: uint<8>, wmask: uint<1>>
  firrtl.matchingconnect %rw_en, %en : !firrtl.uint<1>
  firrtl.matchingconnect %rw_clk, %clk : !firrtl.clock
  firrtl.matchingconnect %rw_wmode, %wmode : !firrtl.uint<1>
  firrtl.matchingconnect %rw_wdata, %d : !firrtl.uint<8>
  firrtl.matchingconnect %rw_wmask, %mask : !firrtl.uint<1>
  firrtl.matchingconnect %o, %rw_rdata : !firrtl.uint<8>
}

// Two mask bits on eight bits: each guards its half.
// CHECK-LABEL: firrtl.module @RegMemMask2
// CHECK:         %m = firrtl.reg %clk
// CHECK:         %[[D0:.+]] = firrtl.bits %d 3 to 0
// CHECK-NEXT:    %[[M0:.+]] = firrtl.bits %m 3 to 0
// CHECK-NEXT:    %[[K0:.+]] = firrtl.bits %mask2 0 to 0
// CHECK-NEXT:    %[[C0:.+]] = firrtl.mux(%[[K0]], %[[D0]], %[[M0]])
// CHECK-NEXT:    %[[D1:.+]] = firrtl.bits %d 7 to 4
// CHECK-NEXT:    %[[M1:.+]] = firrtl.bits %m 7 to 4
// CHECK-NEXT:    %[[K1:.+]] = firrtl.bits %mask2 1 to 1
// CHECK-NEXT:    %[[C1:.+]] = firrtl.mux(%[[K1]], %[[D1]], %[[M1]])
// CHECK-NEXT:    %[[CAT:.+]] = firrtl.cat %[[C1]], %[[C0]] : (!firrtl.uint<4>, !firrtl.uint<4>) -> !firrtl.uint<8>
// CHECK-NEXT:    %[[NEXT:.+]] = firrtl.mux(%en, %[[CAT]], %m)
// CHECK-NEXT:    firrtl.matchingconnect %m, %[[NEXT]]
firrtl.module @RegMemMask2(in %clk: !firrtl.clock, in %clk2: !firrtl.clock, in %en: !firrtl.uint<1>, in %en2: !firrtl.uint<1>, in %mask: !firrtl.uint<1>, in %d: !firrtl.uint<8>, in %d2: !firrtl.uint<8>, out %o: !firrtl.uint<8>, in %mask2: !firrtl.uint<2>) {
  %m_r, %m_w = firrtl.mem Undefined {depth = 1 : i64, name = "m", portNames = ["r", "w"], readLatency = 0 : i32, writeLatency = 1 : i32} : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data flip: uint<8>>, !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<2>>
  %r_data = firrtl.subfield %m_r[data] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data flip: uint<8>>
  firrtl.matchingconnect %o, %r_data : !firrtl.uint<8>
  %w_en = firrtl.subfield %m_w[en] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<2>>
  %w_clk = firrtl.subfield %m_w[clk] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<2>>
  %w_data = firrtl.subfield %m_w[data] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<2>>
  %w_mask = firrtl.subfield %m_w[mask] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<2>>
  firrtl.matchingconnect %w_en, %en : !firrtl.uint<1>
  firrtl.matchingconnect %w_clk, %clk : !firrtl.clock
  firrtl.matchingconnect %w_data, %d : !firrtl.uint<8>
  firrtl.matchingconnect %w_mask, %mask2 : !firrtl.uint<2>
}

// The later write port takes priority.
// CHECK-LABEL: firrtl.module @RegMemTwoWrites
// CHECK:         %[[WE1:.+]] = firrtl.and %en, %mask
// CHECK-NEXT:    %[[N1:.+]] = firrtl.mux(%[[WE1]], %d, %m)
// CHECK-NEXT:    %[[WE2:.+]] = firrtl.and %en2, %mask
// CHECK-NEXT:    %[[N2:.+]] = firrtl.mux(%[[WE2]], %d2, %[[N1]])
// CHECK-NEXT:    firrtl.matchingconnect %m, %[[N2]]
firrtl.module @RegMemTwoWrites(in %clk: !firrtl.clock, in %clk2: !firrtl.clock, in %en: !firrtl.uint<1>, in %en2: !firrtl.uint<1>, in %mask: !firrtl.uint<1>, in %d: !firrtl.uint<8>, in %d2: !firrtl.uint<8>, out %o: !firrtl.uint<8>) {
  %m_r, %m_w1, %m_w2 = firrtl.mem Undefined {depth = 1 : i64, name = "m", portNames = ["r", "w1", "w2"], readLatency = 0 : i32, writeLatency = 1 : i32} : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data flip: uint<8>>, !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>, !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  %r_data = firrtl.subfield %m_r[data] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data flip: uint<8>>
  firrtl.matchingconnect %o, %r_data : !firrtl.uint<8>
  %w1_en = firrtl.subfield %m_w1[en] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  %w1_clk = firrtl.subfield %m_w1[clk] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  %w1_data = firrtl.subfield %m_w1[data] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  %w1_mask = firrtl.subfield %m_w1[mask] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  firrtl.matchingconnect %w1_en, %en : !firrtl.uint<1>
  firrtl.matchingconnect %w1_clk, %clk : !firrtl.clock
  firrtl.matchingconnect %w1_data, %d : !firrtl.uint<8>
  firrtl.matchingconnect %w1_mask, %mask : !firrtl.uint<1>
  %w2_en = firrtl.subfield %m_w2[en] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  %w2_clk = firrtl.subfield %m_w2[clk] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  %w2_data = firrtl.subfield %m_w2[data] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  %w2_mask = firrtl.subfield %m_w2[mask] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  firrtl.matchingconnect %w2_en, %en2 : !firrtl.uint<1>
  firrtl.matchingconnect %w2_clk, %clk : !firrtl.clock
  firrtl.matchingconnect %w2_data, %d2 : !firrtl.uint<8>
  firrtl.matchingconnect %w2_mask, %mask : !firrtl.uint<1>
}

// Signed data is arbitrated as its bits and cast back.
// CHECK-LABEL: firrtl.module @RegMemSigned
// CHECK:         %m = firrtl.reg %clk : !firrtl.clock, !firrtl.sint<8>
// CHECK:         %[[MU:.+]] = firrtl.asUInt %m : (!firrtl.sint<8>) -> !firrtl.uint<8>
// CHECK-NEXT:    %[[SU:.+]] = firrtl.asUInt %s : (!firrtl.sint<8>) -> !firrtl.uint<8>
// CHECK-NEXT:    %[[WE:.+]] = firrtl.and %en, %mask
// CHECK-NEXT:    %[[NEXT:.+]] = firrtl.mux(%[[WE]], %[[SU]], %[[MU]])
// CHECK-NEXT:    %[[BACK:.+]] = firrtl.bitcast %[[NEXT]] : (!firrtl.uint<8>) -> !firrtl.sint<8>
// CHECK-NEXT:    firrtl.matchingconnect %m, %[[BACK]] : !firrtl.sint<8>
firrtl.module @RegMemSigned(in %clk: !firrtl.clock, in %clk2: !firrtl.clock, in %en: !firrtl.uint<1>, in %en2: !firrtl.uint<1>, in %mask: !firrtl.uint<1>, in %d: !firrtl.uint<8>, in %d2: !firrtl.uint<8>, out %o: !firrtl.uint<8>, in %s: !firrtl.sint<8>, out %os: !firrtl.sint<8>) {
  %m_r, %m_w = firrtl.mem Undefined {depth = 1 : i64, name = "m", portNames = ["r", "w"], readLatency = 0 : i32, writeLatency = 1 : i32} : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data flip: sint<8>>, !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: sint<8>, mask: uint<1>>
  %r_data = firrtl.subfield %m_r[data] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data flip: sint<8>>
  firrtl.matchingconnect %os, %r_data : !firrtl.sint<8>
  %w_en = firrtl.subfield %m_w[en] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: sint<8>, mask: uint<1>>
  %w_clk = firrtl.subfield %m_w[clk] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: sint<8>, mask: uint<1>>
  %w_data = firrtl.subfield %m_w[data] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: sint<8>, mask: uint<1>>
  %w_mask = firrtl.subfield %m_w[mask] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: sint<8>, mask: uint<1>>
  firrtl.matchingconnect %w_en, %en : !firrtl.uint<1>
  firrtl.matchingconnect %w_clk, %clk : !firrtl.clock
  firrtl.matchingconnect %w_data, %s : !firrtl.sint<8>
  firrtl.matchingconnect %w_mask, %mask : !firrtl.uint<1>
}

// Left as memories: depth 2; a read latency (reads would come a cycle
// late); an init file; three mask bits on eight bits of data; write clocks
// that differ; an enable that a node reads; a write data driven inside a
// when; an annotated port; a debug port.
// CHECK-LABEL: firrtl.module @RegMemKeptDepth2(
// CHECK-NEXT:    firrtl.mem
firrtl.module @RegMemKeptDepth2(in %clk: !firrtl.clock, in %clk2: !firrtl.clock, in %en: !firrtl.uint<1>, in %en2: !firrtl.uint<1>, in %mask: !firrtl.uint<1>, in %d: !firrtl.uint<8>, in %d2: !firrtl.uint<8>, out %o: !firrtl.uint<8>) {
  %m_r, %m_w = firrtl.mem Undefined {depth = 2 : i64, name = "m", portNames = ["r", "w"], readLatency = 0 : i32, writeLatency = 1 : i32} : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data flip: uint<8>>, !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  %r_data = firrtl.subfield %m_r[data] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data flip: uint<8>>
  firrtl.matchingconnect %o, %r_data : !firrtl.uint<8>
  %w_en = firrtl.subfield %m_w[en] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  %w_clk = firrtl.subfield %m_w[clk] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  %w_data = firrtl.subfield %m_w[data] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  %w_mask = firrtl.subfield %m_w[mask] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  firrtl.matchingconnect %w_en, %en : !firrtl.uint<1>
  firrtl.matchingconnect %w_clk, %clk : !firrtl.clock
  firrtl.matchingconnect %w_data, %d : !firrtl.uint<8>
  firrtl.matchingconnect %w_mask, %mask : !firrtl.uint<1>
}
// CHECK-LABEL: firrtl.module @RegMemKeptReadLatency(
// CHECK-NEXT:    firrtl.mem
firrtl.module @RegMemKeptReadLatency(in %clk: !firrtl.clock, in %clk2: !firrtl.clock, in %en: !firrtl.uint<1>, in %en2: !firrtl.uint<1>, in %mask: !firrtl.uint<1>, in %d: !firrtl.uint<8>, in %d2: !firrtl.uint<8>, out %o: !firrtl.uint<8>) {
  %m_r, %m_w = firrtl.mem Undefined {depth = 1 : i64, name = "m", portNames = ["r", "w"], readLatency = 1 : i32, writeLatency = 1 : i32} : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data flip: uint<8>>, !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  %r_data = firrtl.subfield %m_r[data] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data flip: uint<8>>
  firrtl.matchingconnect %o, %r_data : !firrtl.uint<8>
  %w_en = firrtl.subfield %m_w[en] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  %w_clk = firrtl.subfield %m_w[clk] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  %w_data = firrtl.subfield %m_w[data] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  %w_mask = firrtl.subfield %m_w[mask] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  firrtl.matchingconnect %w_en, %en : !firrtl.uint<1>
  firrtl.matchingconnect %w_clk, %clk : !firrtl.clock
  firrtl.matchingconnect %w_data, %d : !firrtl.uint<8>
  firrtl.matchingconnect %w_mask, %mask : !firrtl.uint<1>
}
// CHECK-LABEL: firrtl.module @RegMemKeptInit(
// CHECK-NEXT:    firrtl.mem
firrtl.module @RegMemKeptInit(in %clk: !firrtl.clock, in %clk2: !firrtl.clock, in %en: !firrtl.uint<1>, in %en2: !firrtl.uint<1>, in %mask: !firrtl.uint<1>, in %d: !firrtl.uint<8>, in %d2: !firrtl.uint<8>, out %o: !firrtl.uint<8>) {
  %m_r, %m_w = firrtl.mem Undefined {depth = 1 : i64, name = "m", portNames = ["r", "w"], readLatency = 0 : i32, writeLatency = 1 : i32, init = #firrtl.meminit<"init.hex", false, true>} : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data flip: uint<8>>, !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  %r_data = firrtl.subfield %m_r[data] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data flip: uint<8>>
  firrtl.matchingconnect %o, %r_data : !firrtl.uint<8>
  %w_en = firrtl.subfield %m_w[en] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  %w_clk = firrtl.subfield %m_w[clk] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  %w_data = firrtl.subfield %m_w[data] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  %w_mask = firrtl.subfield %m_w[mask] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  firrtl.matchingconnect %w_en, %en : !firrtl.uint<1>
  firrtl.matchingconnect %w_clk, %clk : !firrtl.clock
  firrtl.matchingconnect %w_data, %d : !firrtl.uint<8>
  firrtl.matchingconnect %w_mask, %mask : !firrtl.uint<1>
}
// CHECK-LABEL: firrtl.module @RegMemKeptPortAnnotation(
// CHECK-NEXT:    firrtl.mem
firrtl.module @RegMemKeptPortAnnotation(in %clk: !firrtl.clock, in %clk2: !firrtl.clock, in %en: !firrtl.uint<1>, in %en2: !firrtl.uint<1>, in %mask: !firrtl.uint<1>, in %d: !firrtl.uint<8>, in %d2: !firrtl.uint<8>, out %o: !firrtl.uint<8>) {
  %m_r, %m_w = firrtl.mem Undefined {depth = 1 : i64, name = "m", portNames = ["r", "w"], readLatency = 0 : i32, writeLatency = 1 : i32, portAnnotations = [[{class = "x"}], []]} : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data flip: uint<8>>, !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  %r_data = firrtl.subfield %m_r[data] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data flip: uint<8>>
  firrtl.matchingconnect %o, %r_data : !firrtl.uint<8>
  %w_en = firrtl.subfield %m_w[en] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  %w_clk = firrtl.subfield %m_w[clk] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  %w_data = firrtl.subfield %m_w[data] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  %w_mask = firrtl.subfield %m_w[mask] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  firrtl.matchingconnect %w_en, %en : !firrtl.uint<1>
  firrtl.matchingconnect %w_clk, %clk : !firrtl.clock
  firrtl.matchingconnect %w_data, %d : !firrtl.uint<8>
  firrtl.matchingconnect %w_mask, %mask : !firrtl.uint<1>
}
// CHECK-LABEL: firrtl.module @RegMemKeptMask3(
// CHECK-NEXT:    firrtl.mem
firrtl.module @RegMemKeptMask3(in %clk: !firrtl.clock, in %clk2: !firrtl.clock, in %en: !firrtl.uint<1>, in %en2: !firrtl.uint<1>, in %mask: !firrtl.uint<1>, in %d: !firrtl.uint<8>, in %d2: !firrtl.uint<8>, out %o: !firrtl.uint<8>, in %mask3: !firrtl.uint<3>) {
  %m_r, %m_w = firrtl.mem Undefined {depth = 1 : i64, name = "m", portNames = ["r", "w"], readLatency = 0 : i32, writeLatency = 1 : i32} : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data flip: uint<8>>, !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<3>>
  %r_data = firrtl.subfield %m_r[data] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data flip: uint<8>>
  firrtl.matchingconnect %o, %r_data : !firrtl.uint<8>
  %w_en = firrtl.subfield %m_w[en] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<3>>
  %w_clk = firrtl.subfield %m_w[clk] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<3>>
  %w_data = firrtl.subfield %m_w[data] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<3>>
  %w_mask = firrtl.subfield %m_w[mask] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<3>>
  firrtl.matchingconnect %w_en, %en : !firrtl.uint<1>
  firrtl.matchingconnect %w_clk, %clk : !firrtl.clock
  firrtl.matchingconnect %w_data, %d : !firrtl.uint<8>
  firrtl.matchingconnect %w_mask, %mask3 : !firrtl.uint<3>
}
// CHECK-LABEL: firrtl.module @RegMemKeptTwoClocks(
// CHECK-NEXT:    firrtl.mem
firrtl.module @RegMemKeptTwoClocks(in %clk: !firrtl.clock, in %clk2: !firrtl.clock, in %en: !firrtl.uint<1>, in %en2: !firrtl.uint<1>, in %mask: !firrtl.uint<1>, in %d: !firrtl.uint<8>, in %d2: !firrtl.uint<8>, out %o: !firrtl.uint<8>) {
  %m_r, %m_w1, %m_w2 = firrtl.mem Undefined {depth = 1 : i64, name = "m", portNames = ["r", "w1", "w2"], readLatency = 0 : i32, writeLatency = 1 : i32} : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data flip: uint<8>>, !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>, !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  %r_data = firrtl.subfield %m_r[data] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data flip: uint<8>>
  firrtl.matchingconnect %o, %r_data : !firrtl.uint<8>
  %w1_en = firrtl.subfield %m_w1[en] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  %w1_clk = firrtl.subfield %m_w1[clk] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  %w1_data = firrtl.subfield %m_w1[data] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  %w1_mask = firrtl.subfield %m_w1[mask] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  firrtl.matchingconnect %w1_en, %en : !firrtl.uint<1>
  firrtl.matchingconnect %w1_clk, %clk : !firrtl.clock
  firrtl.matchingconnect %w1_data, %d : !firrtl.uint<8>
  firrtl.matchingconnect %w1_mask, %mask : !firrtl.uint<1>
  %w2_en = firrtl.subfield %m_w2[en] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  %w2_clk = firrtl.subfield %m_w2[clk] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  %w2_data = firrtl.subfield %m_w2[data] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  %w2_mask = firrtl.subfield %m_w2[mask] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  firrtl.matchingconnect %w2_en, %en2 : !firrtl.uint<1>
  firrtl.matchingconnect %w2_clk, %clk2 : !firrtl.clock
  firrtl.matchingconnect %w2_data, %d2 : !firrtl.uint<8>
  firrtl.matchingconnect %w2_mask, %mask : !firrtl.uint<1>
}
// CHECK-LABEL: firrtl.module @RegMemKeptEnableRead(
// CHECK-NEXT:    firrtl.mem
firrtl.module @RegMemKeptEnableRead(in %clk: !firrtl.clock, in %clk2: !firrtl.clock, in %en: !firrtl.uint<1>, in %en2: !firrtl.uint<1>, in %mask: !firrtl.uint<1>, in %d: !firrtl.uint<8>, in %d2: !firrtl.uint<8>, out %o: !firrtl.uint<8>) {
  %m_r, %m_w = firrtl.mem Undefined {depth = 1 : i64, name = "m", portNames = ["r", "w"], readLatency = 0 : i32, writeLatency = 1 : i32} : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data flip: uint<8>>, !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  %r_data = firrtl.subfield %m_r[data] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data flip: uint<8>>
  firrtl.matchingconnect %o, %r_data : !firrtl.uint<8>
  %w_en = firrtl.subfield %m_w[en] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  %w_clk = firrtl.subfield %m_w[clk] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  %w_data = firrtl.subfield %m_w[data] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  %w_mask = firrtl.subfield %m_w[mask] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  firrtl.matchingconnect %w_en, %en : !firrtl.uint<1>
  firrtl.matchingconnect %w_clk, %clk : !firrtl.clock
  firrtl.matchingconnect %w_data, %d : !firrtl.uint<8>
  firrtl.matchingconnect %w_mask, %mask : !firrtl.uint<1>
  %n = firrtl.node %w_en : !firrtl.uint<1>
  "test.use"(%n) : (!firrtl.uint<1>) -> ()
}
// CHECK-LABEL: firrtl.module @RegMemKeptConditional(
// CHECK-NEXT:    firrtl.mem
firrtl.module @RegMemKeptConditional(in %clk: !firrtl.clock, in %clk2: !firrtl.clock, in %en: !firrtl.uint<1>, in %en2: !firrtl.uint<1>, in %mask: !firrtl.uint<1>, in %d: !firrtl.uint<8>, in %d2: !firrtl.uint<8>, out %o: !firrtl.uint<8>) {
  %m_r, %m_w = firrtl.mem Undefined {depth = 1 : i64, name = "m", portNames = ["r", "w"], readLatency = 0 : i32, writeLatency = 1 : i32} : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data flip: uint<8>>, !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  %r_data = firrtl.subfield %m_r[data] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data flip: uint<8>>
  firrtl.matchingconnect %o, %r_data : !firrtl.uint<8>
  %w_en = firrtl.subfield %m_w[en] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  %w_clk = firrtl.subfield %m_w[clk] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  %w_mask = firrtl.subfield %m_w[mask] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  firrtl.matchingconnect %w_en, %en : !firrtl.uint<1>
  firrtl.matchingconnect %w_clk, %clk : !firrtl.clock
  firrtl.matchingconnect %w_mask, %mask : !firrtl.uint<1>
  firrtl.when %en2 : !firrtl.uint<1> {
    %w_data = firrtl.subfield %m_w[data] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
    firrtl.matchingconnect %w_data, %d : !firrtl.uint<8>
  }
}
// CHECK-LABEL: firrtl.module @RegMemKeptDebug(
// CHECK-NEXT:    firrtl.mem
firrtl.module @RegMemKeptDebug(in %clk: !firrtl.clock, in %clk2: !firrtl.clock, in %en: !firrtl.uint<1>, in %en2: !firrtl.uint<1>, in %mask: !firrtl.uint<1>, in %d: !firrtl.uint<8>, in %d2: !firrtl.uint<8>, out %o: !firrtl.uint<8>, out %p: !firrtl.probe<vector<uint<8>, 1>>) {
  %m_w, %m_dbg = firrtl.mem Undefined {depth = 1 : i64, name = "m", portNames = ["w", "dbg"], readLatency = 0 : i32, writeLatency = 1 : i32} : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>, !firrtl.probe<vector<uint<8>, 1>>
  %w_en = firrtl.subfield %m_w[en] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  %w_clk = firrtl.subfield %m_w[clk] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  %w_data = firrtl.subfield %m_w[data] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  %w_mask = firrtl.subfield %m_w[mask] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  firrtl.matchingconnect %w_en, %en : !firrtl.uint<1>
  firrtl.matchingconnect %w_clk, %clk : !firrtl.clock
  firrtl.matchingconnect %w_data, %d : !firrtl.uint<8>
  firrtl.matchingconnect %w_mask, %mask : !firrtl.uint<1>
  firrtl.ref.define %p, %m_dbg : !firrtl.probe<vector<uint<8>, 1>>
}
}
