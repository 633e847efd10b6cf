// RUN: orbek-opt --allow-unregistered-dialect --canonicalize %s | FileCheck %s
// RUN: orbek-opt --allow-unregistered-dialect --canonicalize="top-down=false" %s | FileCheck %s

// A memory access may be typed by an alias of its field's type. The memory
// rewrites put a value of exactly that type in its place, which a node,
// whose result must have its input's type, shows; a field whose accesses
// disagree on the type keeps its memory.

firrtl.circuit "ReadWrite" {
// A read-write port that is never read becomes a write port; its new
// accesses keep the aliases.
// CHECK-LABEL: firrtl.module @ReadWrite
// CHECK: %m_r, %m_rw = firrtl.mem {{.*}} : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data flip: uint<8>>, !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
// CHECK-DAG: %[[ADDR:.+]] = firrtl.subfield(%m_rw) <{fieldIndex = 0 : i32}> : ({{.*}}) -> !firrtl.alias<A, uint<2>>
// CHECK-DAG: %[[DATA:.+]] = firrtl.subfield(%m_rw) <{fieldIndex = 3 : i32}> : ({{.*}}) -> !firrtl.alias<D, uint<8>>
// CHECK: %na = firrtl.node %[[ADDR]] : !firrtl.alias<A, uint<2>>
// CHECK-NEXT: %nd = firrtl.node %[[DATA]] : !firrtl.alias<D, uint<8>>
firrtl.module @ReadWrite(in %clk: !firrtl.clock, in %a: !firrtl.uint<2>, in %en: !firrtl.uint<1>, in %wm: !firrtl.uint<1>, in %d: !firrtl.uint<8>, out %o: !firrtl.uint<2>, out %p: !firrtl.uint<8>, out %q: !firrtl.uint<8>) {
  %m_r, %m_rw = firrtl.mem Undefined {depth = 4 : i64, name = "m", portNames = ["r", "rw"], readLatency = 1 : i32, writeLatency = 1 : i32} : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data flip: uint<8>>, !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, rdata flip: uint<8>, wmode: uint<1>, wdata: uint<8>, wmask: uint<1>>
  %r_addr = firrtl.subfield %m_r[addr] : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data flip: uint<8>>
  %r_en = firrtl.subfield %m_r[en] : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data flip: uint<8>>
  %r_clk = firrtl.subfield %m_r[clk] : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data flip: uint<8>>
  %r_data = firrtl.subfield %m_r[data] : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data flip: uint<8>>
  firrtl.matchingconnect %r_addr, %a : !firrtl.uint<2>
  firrtl.matchingconnect %r_en, %en : !firrtl.uint<1>
  firrtl.matchingconnect %r_clk, %clk : !firrtl.clock
  firrtl.matchingconnect %q, %r_data : !firrtl.uint<8>
  %addr = "firrtl.subfield"(%m_rw) <{fieldIndex = 0 : i32}> : (!firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, rdata flip: uint<8>, wmode: uint<1>, wdata: uint<8>, wmask: uint<1>>) -> !firrtl.alias<A, uint<2>>
  %en_ = firrtl.subfield %m_rw[en] : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, rdata flip: uint<8>, wmode: uint<1>, wdata: uint<8>, wmask: uint<1>>
  %clk_ = firrtl.subfield %m_rw[clk] : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, rdata flip: uint<8>, wmode: uint<1>, wdata: uint<8>, wmask: uint<1>>
  %wmode = firrtl.subfield %m_rw[wmode] : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, rdata flip: uint<8>, wmode: uint<1>, wdata: uint<8>, wmask: uint<1>>
  %wdata = "firrtl.subfield"(%m_rw) <{fieldIndex = 5 : i32}> : (!firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, rdata flip: uint<8>, wmode: uint<1>, wdata: uint<8>, wmask: uint<1>>) -> !firrtl.alias<D, uint<8>>
  %wmask = firrtl.subfield %m_rw[wmask] : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, rdata flip: uint<8>, wmode: uint<1>, wdata: uint<8>, wmask: uint<1>>
  firrtl.matchingconnect %addr, %a : !firrtl.alias<A, uint<2>>, !firrtl.uint<2>
  firrtl.matchingconnect %en_, %en : !firrtl.uint<1>
  firrtl.matchingconnect %clk_, %clk : !firrtl.clock
  firrtl.matchingconnect %wmode, %wm : !firrtl.uint<1>
  firrtl.matchingconnect %wdata, %d : !firrtl.alias<D, uint<8>>, !firrtl.uint<8>
  %c1 = firrtl.constant 1 : !firrtl.uint<1>
  firrtl.matchingconnect %wmask, %c1 : !firrtl.uint<1>
  %na = firrtl.node %addr : !firrtl.alias<A, uint<2>>
  %nd = firrtl.node %wdata : !firrtl.alias<D, uint<8>>
  firrtl.matchingconnect %o, %na : !firrtl.uint<2>, !firrtl.alias<A, uint<2>>
  firrtl.matchingconnect %p, %nd : !firrtl.uint<8>, !firrtl.alias<D, uint<8>>
}

// A memory of one word becomes a register, read through a wire of the read
// access's type.
// CHECK-LABEL: firrtl.module @OneWord
// CHECK-NOT: firrtl.mem
// CHECK: %[[READ:.+]] = firrtl.wire : !firrtl.alias<D, uint<8>>
// CHECK: firrtl.matchingconnect %o, %[[READ]] : !firrtl.uint<8>, !firrtl.alias<D, uint<8>>
// CHECK: %m = firrtl.reg %clk : !firrtl.clock, !firrtl.uint<8>
// CHECK: firrtl.matchingconnect %[[READ]], %m : !firrtl.alias<D, uint<8>>, !firrtl.uint<8>
firrtl.module @OneWord(in %clk: !firrtl.clock, in %en: !firrtl.uint<1>, in %d: !firrtl.uint<8>, out %o: !firrtl.uint<8>) {
  %m_r, %m_w = firrtl.mem Undefined {depth = 1 : i64, name = "m", portNames = ["r", "w"], readLatency = 0 : i32, writeLatency = 1 : i32} : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data flip: uint<8>>, !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  %r_data = "firrtl.subfield"(%m_r) <{fieldIndex = 3 : i32}> : (!firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data flip: uint<8>>) -> !firrtl.alias<D, uint<8>>
  %n = firrtl.node %r_data : !firrtl.alias<D, uint<8>>
  firrtl.matchingconnect %o, %n : !firrtl.uint<8>, !firrtl.alias<D, uint<8>>
  %w_en = firrtl.subfield %m_w[en] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  %w_clk = firrtl.subfield %m_w[clk] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  %w_data = firrtl.subfield %m_w[data] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  %w_mask = firrtl.subfield %m_w[mask] : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  %c1 = firrtl.constant 1 : !firrtl.uint<1>
  firrtl.matchingconnect %w_en, %en : !firrtl.uint<1>
  firrtl.matchingconnect %w_clk, %clk : !firrtl.clock
  firrtl.matchingconnect %w_data, %d : !firrtl.uint<8>
  firrtl.matchingconnect %w_mask, %c1 : !firrtl.uint<1>
}

// Narrowing to the read bits keeps each read's type and each other
// field's access type.
// CHECK-LABEL: firrtl.module @Narrow
// CHECK: firrtl.mem {{.*}} : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data flip: uint<6>>
// CHECK: %[[ADDR:.+]] = firrtl.subfield(%m_r) <{fieldIndex = 0 : i32}> : ({{.*}}) -> !firrtl.alias<A, uint<2>>
// CHECK: %na = firrtl.node %[[ADDR]] : !firrtl.alias<A, uint<2>>
// CHECK: firrtl.bits %{{.+}} 3 to 0 {{.*}}: (!firrtl.uint<6>) -> !firrtl.alias<L, uint<4>>
firrtl.module @Narrow(in %clk: !firrtl.clock, in %a: !firrtl.uint<2>, in %x: !firrtl.uint<8>, out %o1: !firrtl.uint<4>, out %o2: !firrtl.uint<2>) {
  %m_r, %m_w = firrtl.mem Undefined {depth = 4 : i64, name = "m", portNames = ["r", "w"], readLatency = 0 : i32, writeLatency = 1 : i32} : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data flip: uint<8>>, !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  %r_addr = "firrtl.subfield"(%m_r) <{fieldIndex = 0 : i32}> : (!firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data flip: uint<8>>) -> !firrtl.alias<A, uint<2>>
  firrtl.matchingconnect %r_addr, %a : !firrtl.alias<A, uint<2>>, !firrtl.uint<2>
  %na = firrtl.node %r_addr : !firrtl.alias<A, uint<2>>
  "test.use"(%na) : (!firrtl.alias<A, uint<2>>) -> ()
  %r_data = firrtl.subfield %m_r[data] : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data flip: uint<8>>
  %lo = "firrtl.bits"(%r_data) <{hi = 3 : i32, lo = 0 : i32}> : (!firrtl.uint<8>) -> !firrtl.alias<L, uint<4>>
  %nlo = firrtl.node %lo : !firrtl.alias<L, uint<4>>
  %hi = firrtl.bits %r_data 7 to 6 : (!firrtl.uint<8>) -> !firrtl.uint<2>
  firrtl.matchingconnect %o1, %nlo : !firrtl.uint<4>, !firrtl.alias<L, uint<4>>
  firrtl.matchingconnect %o2, %hi : !firrtl.uint<2>
  %w_data = firrtl.subfield %m_w[data] : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  firrtl.matchingconnect %w_data, %x : !firrtl.uint<8>
}

// Two accesses of one field with different types: no single value can
// stand in for both, and the memory stays as it is.
// CHECK-LABEL: firrtl.module @Mixed
// CHECK: firrtl.mem {{.*}}portNames = ["rw"]
firrtl.module @Mixed(in %a: !firrtl.uint<2>, out %o: !firrtl.uint<2>) {
  %m_rw = firrtl.mem Undefined {depth = 4 : i64, name = "m", portNames = ["rw"], readLatency = 1 : i32, writeLatency = 1 : i32} : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, rdata flip: uint<8>, wmode: uint<1>, wdata: uint<8>, wmask: uint<1>>
  %addr = "firrtl.subfield"(%m_rw) <{fieldIndex = 0 : i32}> : (!firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, rdata flip: uint<8>, wmode: uint<1>, wdata: uint<8>, wmask: uint<1>>) -> !firrtl.alias<A, uint<2>>
  %addr2 = firrtl.subfield %m_rw[addr] : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, rdata flip: uint<8>, wmode: uint<1>, wdata: uint<8>, wmask: uint<1>>
  firrtl.matchingconnect %addr2, %a : !firrtl.uint<2>
  %na = firrtl.node %addr : !firrtl.alias<A, uint<2>>
  firrtl.matchingconnect %o, %na : !firrtl.uint<2>, !firrtl.alias<A, uint<2>>
}
}
