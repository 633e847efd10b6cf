// RUN: orbek-opt %s | FileCheck %s
// RUN: orbek-opt %s --verify-roundtrip | FileCheck %s
// RUN: orbek-opt --emit-bytecode %s | orbek-opt | FileCheck %s
// RUN: orbek-opt %s | orbek-opt --mlir-print-op-generic | FileCheck %s --check-prefix=GENERIC
// RUN: orbek-opt %s --canonicalize --cse | FileCheck %s --check-prefix=CANON

firrtl.circuit "Top" {
  // CHECK-LABEL: firrtl.module @Top
  // CANON-LABEL: firrtl.module @Top
  firrtl.module @Top() {
    // Every port kind, with a ground data type and one-bit masks.
    // CHECK-NEXT: %mem_r, %mem_w, %mem_rw, %mem_dbg = firrtl.mem Undefined
    // CHECK-SAME: {depth = 16 : i64, name = "mem", portNames = ["r", "w", "rw", "dbg"], readLatency = 0 : i32, writeLatency = 1 : i32}
    // CHECK-SAME: : !firrtl.bundle<addr: uint<4>, en: uint<1>, clk: clock, data flip: uint<8>>,
    // CHECK-SAME: !firrtl.bundle<addr: uint<4>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>,
    // CHECK-SAME: !firrtl.bundle<addr: uint<4>, en: uint<1>, clk: clock, rdata flip: uint<8>, wmode: uint<1>, wdata: uint<8>, wmask: uint<1>>,
    // CHECK-SAME: !firrtl.probe<vector<uint<8>, 16>>
    // GENERIC: "firrtl.mem"() <{annotations = [], depth = 16 : i64, name = "mem", nameKind = #firrtl<name_kind droppable_name>, portAnnotations = {{\[\[}}], [], [], []], portNames = ["r", "w", "rw", "dbg"], readLatency = 0 : i32, ruw = #firrtl<ruwbehavior Undefined>, writeLatency = 1 : i32}>
    // CANON: firrtl.mem Undefined {depth = 16 : i64, name = "mem"
    %mem_r, %mem_w, %mem_rw, %mem_dbg = firrtl.mem Undefined {depth = 16 : i64, name = "mem", portNames = ["r", "w", "rw", "dbg"], readLatency = 0 : i32, writeLatency = 1 : i32} : !firrtl.bundle<addr: uint<4>, en: uint<1>, clk: clock, data flip: uint<8>>, !firrtl.bundle<addr: uint<4>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>, !firrtl.bundle<addr: uint<4>, en: uint<1>, clk: clock, rdata flip: uint<8>, wmode: uint<1>, wdata: uint<8>, wmask: uint<1>>, !firrtl.probe<vector<uint<8>, 16>>

    // The read-under-write behaviours, the name kind, an inner symbol and the
    // optional properties. A nameless memory names its results mem_<port>.
    // CHECK-NEXT: %mem_r_0 = firrtl.mem sym @old interesting_name Old {depth = 4 : i64, init = #firrtl.meminit<"init.hex", false, true>, name = "", portNames = ["r"], prefix = "p_", readLatency = 1 : i32, writeLatency = 2 : i32}
    %a = firrtl.mem sym @old interesting_name Old {depth = 4 : i64, init = #firrtl.meminit<"init.hex", false, true>, name = "", portNames = ["r"], prefix = "p_", readLatency = 1 : i32, writeLatency = 2 : i32} : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data flip: uint<8>>
    // CHECK-NEXT: %n_r = firrtl.mem New
    %n_r = firrtl.mem droppable_name New {depth = 4 : i64, name = "n", portNames = ["r"], readLatency = 0 : i32, writeLatency = 1 : i32} : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data flip: uint<8>>
    // A full attribute in place of the bare keyword.
    // CHECK-NEXT: %f_r = firrtl.mem New {depth = 4 : i64, name = "f"
    %f_r = firrtl.mem #firrtl<ruwbehavior New> {depth = 4 : i64, name = "f", portNames = ["r"], readLatency = 0 : i32, writeLatency = 1 : i32} : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data flip: uint<8>>

    // Packed results get one empty port-annotation entry per result, and
    // print with one name per port.
    // CHECK-NEXT: %p_r, %p_w = firrtl.mem Undefined {depth = 2 : i64, name = "p", portNames = ["r", "w"]
    // GENERIC: "firrtl.mem"() <{annotations = [], depth = 2 : i64, name = "p", nameKind = #firrtl<name_kind droppable_name>, portAnnotations = {{\[\[}}], []]
    %p:2 = firrtl.mem Undefined {depth = 2 : i64, name = "p", portNames = ["r", "w"], readLatency = 0 : i32, writeLatency = 1 : i32} : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data flip: uint<3>>, !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<3>, mask: uint<1>>

    // Names past the last port are never read, not even for uniqueness, and
    // every form keeps them.
    // CHECK-NEXT: %xn_r = firrtl.mem Undefined {depth = 2 : i64, name = "xn", portNames = ["r", "w", "r"], readLatency = 0 : i32, writeLatency = 1 : i32} : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data flip: uint<3>>
    // GENERIC: "firrtl.mem"() <{annotations = [], depth = 2 : i64, name = "xn", nameKind = #firrtl<name_kind droppable_name>, portAnnotations = {{\[\[}}]], portNames = ["r", "w", "r"]
    %xn_r = firrtl.mem Undefined {depth = 2 : i64, name = "xn", portNames = ["r", "w", "r"], readLatency = 0 : i32, writeLatency = 1 : i32} : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data flip: uint<3>>

    // Annotations of the memory and of its ports are kept; empty port entries
    // are printed while another entry holds something.
    // CHECK-NEXT: %an_r, %an_w = firrtl.mem Undefined {annotations = [{class = "a"}], depth = 8 : i64, name = "an", portAnnotations = {{\[\[}}{class = "p"}], []], portNames = ["r", "w"]
    %an:2 = firrtl.mem Undefined {annotations = [{class = "a"}], depth = 8 : i64, name = "an", portAnnotations = [[{class = "p"}], []], portNames = ["r", "w"], readLatency = 0 : i32, writeLatency = 1 : i32} : !firrtl.bundle<addr: uint<3>, en: uint<1>, clk: clock, data flip: uint<1>>, !firrtl.bundle<addr: uint<3>, en: uint<1>, clk: clock, data: uint<1>, mask: uint<1>>

    // Address widths: depths 1 and 2 need one bit, 1024 ten, 1025 eleven.
    // CHECK-NEXT: %d1_r = firrtl.mem {{.*}} : !firrtl.bundle<addr: uint<1>,
    // CHECK-NEXT: %d2_r = firrtl.mem {{.*}} : !firrtl.bundle<addr: uint<1>,
    // CHECK-NEXT: %d1024_r = firrtl.mem {{.*}} : !firrtl.bundle<addr: uint<10>,
    // CHECK-NEXT: %d1025_r = firrtl.mem {{.*}} : !firrtl.bundle<addr: uint<11>,
    %d1_r = firrtl.mem Undefined {depth = 1 : i64, name = "d1", portNames = ["r"], readLatency = 0 : i32, writeLatency = 1 : i32} : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data flip: uint<8>>
    %d2_r = firrtl.mem Undefined {depth = 2 : i64, name = "d2", portNames = ["r"], readLatency = 0 : i32, writeLatency = 1 : i32} : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data flip: uint<8>>
    %d1024_r = firrtl.mem Undefined {depth = 1024 : i64, name = "d1024", portNames = ["r"], readLatency = 0 : i32, writeLatency = 1 : i32} : !firrtl.bundle<addr: uint<10>, en: uint<1>, clk: clock, data flip: uint<8>>
    %d1025_r = firrtl.mem Undefined {depth = 1025 : i64, name = "d1025", portNames = ["r"], readLatency = 0 : i32, writeLatency = 1 : i32} : !firrtl.bundle<addr: uint<11>, en: uint<1>, clk: clock, data flip: uint<8>>

    // Wider masks on ground data: every masked port has the first port's width.
    // CHECK-NEXT: %wm_w, %wm_rw = firrtl.mem
    // CHECK-SAME: data: uint<8>, mask: uint<4>>
    // CHECK-SAME: wdata: uint<8>, wmask: uint<4>>
    %wm_w, %wm_rw = firrtl.mem Undefined {depth = 4 : i64, name = "wm", portNames = ["w", "rw"], readLatency = 0 : i32, writeLatency = 1 : i32} : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<4>>, !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, rdata flip: uint<8>, wmode: uint<1>, wdata: uint<8>, wmask: uint<4>>

    // Aggregate data types take their mask type: the same shape, flips
    // cleared, every leaf a uint<1>.
    // CHECK-NEXT: %agg_w = firrtl.mem
    // CHECK-SAME: data: bundle<a: uint<8>, b: vector<sint<2>, 2>>, mask: bundle<a: uint<1>, b: vector<uint<1>, 2>>>
    %agg_w = firrtl.mem Undefined {depth = 4 : i64, name = "agg", portNames = ["w"], readLatency = 0 : i32, writeLatency = 1 : i32} : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data: bundle<a: uint<8>, b: vector<sint<2>, 2>>, mask: bundle<a: uint<1>, b: vector<uint<1>, 2>>>

    // An uninferred mask width on data of uninferred width.
    // CHECK-NEXT: %u_w = firrtl.mem
    // CHECK-SAME: data: uint, mask: uint>
    %u_w = firrtl.mem Undefined {depth = 4 : i64, name = "u", portNames = ["w"], readLatency = 0 : i32, writeLatency = 1 : i32} : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data: uint, mask: uint>

    // A zero-width data type with a one-bit mask.
    // CHECK-NEXT: %z_w = firrtl.mem
    %z_w = firrtl.mem Undefined {depth = 4 : i64, name = "z", portNames = ["w"], readLatency = 0 : i32, writeLatency = 1 : i32} : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data: uint<0>, mask: uint<1>>

    // A discardable attribute is printed beside the properties.
    // CHECK-NEXT: %x_r = firrtl.mem Undefined {depth = 4 : i64, name = "x", portNames = ["r"], readLatency = 0 : i32, some.attr = 1 : i64, writeLatency = 1 : i32}
    %x_r = firrtl.mem Undefined {depth = 4 : i64, name = "x", portNames = ["r"], readLatency = 0 : i32, writeLatency = 1 : i32, some.attr = 1} : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data flip: uint<8>>
  }

  // Memories may stand in an `sv.ifdef` too.
  // CHECK-LABEL: firrtl.module @InIfdef
  firrtl.module @InIfdef() {
    sv.ifdef @MACRO {
      // CHECK: %m_r = firrtl.mem Undefined
      %m_r = firrtl.mem Undefined {depth = 4 : i64, name = "m", portNames = ["r"], readLatency = 0 : i32, writeLatency = 1 : i32} : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data flip: uint<8>>
    }
  }
}
