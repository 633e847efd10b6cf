// RUN: orbek-opt --canonicalize -split-input-file %s | FileCheck %s

// Resolves of sent probes and of a declaration's own read-write probe read
// the value itself; casts to their own type fold away. Resolves that reach
// their probe any other way stay.

firrtl.circuit "Probes" {
firrtl.module private @Child(in %x: !firrtl.uint<8>, out %p: !firrtl.probe<uint<8>>, out %q: !firrtl.rwprobe<uint<8>>) {
  %s = firrtl.ref.send %x : !firrtl.uint<8>
  firrtl.ref.define %p, %s : !firrtl.probe<uint<8>>
  %w, %w_ref = firrtl.wire forceable : !firrtl.uint<8>, !firrtl.rwprobe<uint<8>>
  firrtl.matchingconnect %w, %x : !firrtl.uint<8>
  firrtl.ref.define %q, %w_ref : !firrtl.rwprobe<uint<8>>
}

// CHECK-LABEL: firrtl.module @Probes
firrtl.module @Probes(in %x: !firrtl.uint<8>, in %cx: !firrtl.const.uint<8>, in %b: !firrtl.bundle<a: uint<1>, b: uint<2>>,
                      out %o1: !firrtl.uint<8>, out %o2: !firrtl.uint<8>, out %o3: !firrtl.const.uint<8>, out %o4: !firrtl.uint<8>, out %o5: !firrtl.uint<8>, out %o6: !firrtl.uint<8>, out %o7: !firrtl.uint<2>, out %o9: !firrtl.uint<8>,
                      out %keep: !firrtl.probe<uint<8>>, out %cast1: !firrtl.rwprobe<uint<8>>, out %cast2: !firrtl.probe<uint<8>>) {
  // resolve(send(x)) is x; the send stays while another op uses it.
  // CHECK: %[[S:.+]] = firrtl.ref.send %x
  // CHECK: firrtl.ref.define %keep, %[[S]]
  // CHECK: firrtl.matchingconnect %o1, %x
  %s = firrtl.ref.send %x : !firrtl.uint<8>
  firrtl.ref.define %keep, %s : !firrtl.probe<uint<8>>
  %r1 = firrtl.ref.resolve %s : !firrtl.probe<uint<8>>
  firrtl.matchingconnect %o1, %r1 : !firrtl.uint<8>
  // A const value is sent and resolved as const.
  // CHECK: firrtl.matchingconnect %o3, %cx
  %cs = firrtl.ref.send %cx : !firrtl.const.uint<8>
  %r3 = firrtl.ref.resolve %cs : !firrtl.probe<const.uint<8>>
  firrtl.matchingconnect %o3, %r3 : !firrtl.const.uint<8>

  // A resolve of a forceable wire's, node's or register's own read-write
  // probe reads the declaration in every use.
  // CHECK: %w, %w_ref = firrtl.wire forceable
  // CHECK: firrtl.matchingconnect %o2, %w
  // CHECK: firrtl.matchingconnect %o9, %w
  %w, %w_ref = firrtl.wire forceable : !firrtl.uint<8>, !firrtl.rwprobe<uint<8>>
  firrtl.matchingconnect %w, %x : !firrtl.uint<8>
  %r2 = firrtl.ref.resolve %w_ref : !firrtl.rwprobe<uint<8>>
  firrtl.matchingconnect %o2, %r2 : !firrtl.uint<8>
  firrtl.matchingconnect %o9, %r2 : !firrtl.uint<8>
  // The node's probe, unused then, goes as well.
  // CHECK: %n = firrtl.node interesting_name %x : !firrtl.uint<8>
  // CHECK: firrtl.matchingconnect %o4, %n
  %n, %n_ref = firrtl.node interesting_name %x forceable : !firrtl.uint<8>
  %r4 = firrtl.ref.resolve %n_ref : !firrtl.rwprobe<uint<8>>
  firrtl.matchingconnect %o4, %r4 : !firrtl.uint<8>

  // Probes that come from an instance or a ref.sub stay resolves.
  // CHECK: %child_x, %child_p, %child_q = firrtl.instance child @Child
  // CHECK: %[[RQ:.+]] = firrtl.ref.resolve %child_q
  // CHECK: firrtl.matchingconnect %o5, %[[RQ]]
  // CHECK: %[[RC:.+]] = firrtl.ref.resolve %child_p
  // CHECK: firrtl.matchingconnect %o6, %[[RC]]
  %child_x, %child_p, %child_q = firrtl.instance child @Child(in x: !firrtl.uint<8>, out p: !firrtl.probe<uint<8>>, out q: !firrtl.rwprobe<uint<8>>)
  firrtl.matchingconnect %child_x, %x : !firrtl.uint<8>
  %r5 = firrtl.ref.resolve %child_q : !firrtl.rwprobe<uint<8>>
  firrtl.matchingconnect %o5, %r5 : !firrtl.uint<8>
  %r6 = firrtl.ref.resolve %child_p : !firrtl.probe<uint<8>>
  firrtl.matchingconnect %o6, %r6 : !firrtl.uint<8>
  // CHECK: %[[BS:.+]] = firrtl.ref.send %b
  // CHECK: %[[SUB:.+]] = firrtl.ref.sub %[[BS]][1]
  // CHECK: %[[RS:.+]] = firrtl.ref.resolve %[[SUB]]
  // CHECK: firrtl.matchingconnect %o7, %[[RS]]
  %bs = firrtl.ref.send %b : !firrtl.bundle<a: uint<1>, b: uint<2>>
  %sub = firrtl.ref.sub %bs[1] : !firrtl.probe<bundle<a: uint<1>, b: uint<2>>>
  %r7 = firrtl.ref.resolve %sub : !firrtl.probe<uint<2>>
  firrtl.matchingconnect %o7, %r7 : !firrtl.uint<2>

  // A cast to its own type is its input; one that demotes a read-write
  // probe stays.
  // CHECK: firrtl.ref.define %cast1, %w_ref
  // CHECK: %[[DEMOTE:.+]] = firrtl.ref.cast %w_ref : (!firrtl.rwprobe<uint<8>>) -> !firrtl.probe<uint<8>>
  // CHECK: firrtl.ref.define %cast2, %[[DEMOTE]]
  %same = firrtl.ref.cast %w_ref : (!firrtl.rwprobe<uint<8>>) -> !firrtl.rwprobe<uint<8>>
  firrtl.ref.define %cast1, %same : !firrtl.rwprobe<uint<8>>
  %demote = firrtl.ref.cast %w_ref : (!firrtl.rwprobe<uint<8>>) -> !firrtl.probe<uint<8>>
  firrtl.ref.define %cast2, %demote : !firrtl.probe<uint<8>>
}
}

// -----

// A probe of a value that may only be written (the address of a memory
// port) is not replaced by that value: a connect that reads it would fail
// verification.

firrtl.circuit "SinkFlow" {
// CHECK-LABEL: firrtl.module @SinkFlow
firrtl.module @SinkFlow(in %clock: !firrtl.clock, in %addr: !firrtl.uint<4>, in %en: !firrtl.uint<1>, in %data: !firrtl.uint<8>, out %out: !firrtl.uint<4>, out %rdata: !firrtl.uint<8>) {
  // CHECK: %[[A:.+]] = firrtl.subfield %m_r[addr]
  // CHECK: %[[P:.+]] = firrtl.ref.send %[[A]]
  // CHECK: %[[V:.+]] = firrtl.ref.resolve %[[P]]
  // CHECK: firrtl.matchingconnect %out, %[[V]]
  %m_r, %m_w = firrtl.mem Undefined {depth = 16 : i64, name = "m", portNames = ["r", "w"], readLatency = 0 : i32, writeLatency = 1 : i32} : !firrtl.bundle<addr: uint<4>, en: uint<1>, clk: clock, data flip: uint<8>>, !firrtl.bundle<addr: uint<4>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  %a = firrtl.subfield %m_r[addr] : !firrtl.bundle<addr: uint<4>, en: uint<1>, clk: clock, data flip: uint<8>>
  %p = firrtl.ref.send %a : !firrtl.uint<4>
  %v = firrtl.ref.resolve %p : !firrtl.probe<uint<4>>
  firrtl.matchingconnect %out, %v : !firrtl.uint<4>
  firrtl.matchingconnect %a, %addr : !firrtl.uint<4>
  %r_en = firrtl.subfield %m_r[en] : !firrtl.bundle<addr: uint<4>, en: uint<1>, clk: clock, data flip: uint<8>>
  firrtl.matchingconnect %r_en, %en : !firrtl.uint<1>
  %r_clk = firrtl.subfield %m_r[clk] : !firrtl.bundle<addr: uint<4>, en: uint<1>, clk: clock, data flip: uint<8>>
  firrtl.matchingconnect %r_clk, %clock : !firrtl.clock
  %r_data = firrtl.subfield %m_r[data] : !firrtl.bundle<addr: uint<4>, en: uint<1>, clk: clock, data flip: uint<8>>
  firrtl.matchingconnect %rdata, %r_data : !firrtl.uint<8>
  %w_addr = firrtl.subfield %m_w[addr] : !firrtl.bundle<addr: uint<4>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  firrtl.matchingconnect %w_addr, %addr : !firrtl.uint<4>
  %w_en = firrtl.subfield %m_w[en] : !firrtl.bundle<addr: uint<4>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  firrtl.matchingconnect %w_en, %en : !firrtl.uint<1>
  %w_clk = firrtl.subfield %m_w[clk] : !firrtl.bundle<addr: uint<4>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  firrtl.matchingconnect %w_clk, %clock : !firrtl.clock
  %w_data = firrtl.subfield %m_w[data] : !firrtl.bundle<addr: uint<4>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  firrtl.matchingconnect %w_data, %data : !firrtl.uint<8>
  %w_mask = firrtl.subfield %m_w[mask] : !firrtl.bundle<addr: uint<4>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  firrtl.matchingconnect %w_mask, %en : !firrtl.uint<1>
}
}

// -----

// Forces and releases whose predicate is a constant zero never act.

firrtl.circuit "Force" {
// CHECK-LABEL: firrtl.module @Force
firrtl.module @Force(in %clock: !firrtl.clock, in %en: !firrtl.uint<1>, in %x: !firrtl.uint<8>) {
  %c0 = firrtl.constant 0 : !firrtl.uint<1>
  %c1 = firrtl.constant 1 : !firrtl.uint<1>
  %w, %w_ref = firrtl.wire forceable : !firrtl.uint<8>, !firrtl.rwprobe<uint<8>>
  firrtl.matchingconnect %w, %x : !firrtl.uint<8>
  // CHECK-NOT: %c0_ui1
  firrtl.ref.force %clock, %c0, %w_ref, %x : !firrtl.clock, !firrtl.uint<1>, !firrtl.rwprobe<uint<8>>, !firrtl.uint<8>
  firrtl.ref.force_initial %c0, %w_ref, %x : !firrtl.uint<1>, !firrtl.rwprobe<uint<8>>, !firrtl.uint<8>
  firrtl.ref.release %clock, %c0, %w_ref : !firrtl.clock, !firrtl.uint<1>, !firrtl.rwprobe<uint<8>>
  firrtl.ref.release_initial %c0, %w_ref : !firrtl.uint<1>, !firrtl.rwprobe<uint<8>>
  // CHECK: firrtl.ref.force %clock, %c1_ui1, %w_ref, %x
  // CHECK: firrtl.ref.force_initial %en, %w_ref, %x
  // CHECK: firrtl.ref.release %clock, %en, %w_ref
  // CHECK: firrtl.ref.release_initial %c1_ui1, %w_ref
  firrtl.ref.force %clock, %c1, %w_ref, %x : !firrtl.clock, !firrtl.uint<1>, !firrtl.rwprobe<uint<8>>, !firrtl.uint<8>
  firrtl.ref.force_initial %en, %w_ref, %x : !firrtl.uint<1>, !firrtl.rwprobe<uint<8>>, !firrtl.uint<8>
  firrtl.ref.release %clock, %en, %w_ref : !firrtl.clock, !firrtl.uint<1>, !firrtl.rwprobe<uint<8>>
  firrtl.ref.release_initial %c1, %w_ref : !firrtl.uint<1>, !firrtl.rwprobe<uint<8>>
}
}

// -----

// Empty layer blocks are erased, from the inside out; a block that holds a
// statement stays.

firrtl.circuit "Layers" {
firrtl.layer @A bind {
  firrtl.layer @B bind {
  }
}
// CHECK-LABEL: firrtl.module @Layers
firrtl.module @Layers(in %clock: !firrtl.clock, in %p: !firrtl.uint<1>, in %en: !firrtl.uint<1>) {
  // CHECK-NOT: firrtl.layerblock @A::@B
  firrtl.layerblock @A {
    firrtl.layerblock @A::@B {
    }
  }
  // CHECK: firrtl.layerblock @A {
  // CHECK-NEXT: firrtl.assert %clock, %p, %en, "in layer"
  // CHECK-NEXT: {{^ *}}}
  firrtl.layerblock @A {
    firrtl.assert %clock, %p, %en, "in layer" : !firrtl.clock, !firrtl.uint<1>, !firrtl.uint<1>
  }
  // CHECK-NOT: firrtl.layerblock
}
}
