// Alias and const types are simulated as the types they stand for: this
// circuit, with aliases and const types on ports, declarations, a memory's
// data, accesses, primitive ops, a when condition and an instance, gives
// the same trace as Inputs/types-plain.mlir, the same circuit with plain
// types.
// RUN: orbek-sim %s --cycles 6 --seed 3 > %t.typed
// RUN: orbek-sim %S/Inputs/types-plain.mlir --cycles 6 --seed 3 > %t.plain
// RUN: diff %t.plain %t.typed
// RUN: orbek-sim %s --cycles 6 --seed 4 > %t.typed4
// RUN: orbek-sim %S/Inputs/types-plain.mlir --cycles 6 --seed 4 > %t.plain4
// RUN: diff %t.plain4 %t.typed4
// RUN: FileCheck %s < %t.typed

// CHECK-LABEL: cycle 1
// CHECK:         o_agg[2] = 1001
// CHECK:         o_ck = 1
// CHECK:         o_mem = xxxx
// CHECK:         o_reg = {{[01]{4}$}}
// CHECK-LABEL: cycle 2
// CHECK:         o_mem = xxxx
// CHECK-LABEL: cycle 3
// CHECK:         o_mem = {{[01]{4}$}}
// CHECK-LABEL: cycle 4

!U4 = !firrtl.alias<U4, uint<4>>
!U1 = !firrtl.alias<U1, uint<1>>
!U2 = !firrtl.alias<U2, uint<2>>
!CK = !firrtl.alias<CK, clock>
!AR = !firrtl.alias<AR, asyncreset>
!B = !firrtl.alias<B, bundle<a: alias<U4, uint<4>>, b: sint<2>>>
!V = !firrtl.alias<V, vector<alias<U4, uint<4>>, 3>>
!R = !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data flip: alias<U4, uint<4>>>
!W = !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: alias<U4, uint<4>>, mask: uint<1>>
firrtl.circuit "T" {
  firrtl.module private @Child(in %x: !B, out %y: !U4) {
    %a = firrtl.subfield %x[a] : !B
    firrtl.matchingconnect %y, %a : !U4
  }
  firrtl.module @T(in %clk: !CK, in %reset: !U1,
                   in %arst: !AR, in %a: !U4,
                   in %k: !firrtl.const.uint<4>, in %i: !U2,
                   in %v: !V,
                   in %b: !B,
                   in %c: !firrtl.const.uint<1>,
                   out %o_reg: !U4, out %o_sync: !firrtl.uint<4>,
                   out %o_async: !U4, out %o_acc: !firrtl.uint<4>,
                   out %o_mux: !firrtl.uint<4>, out %o_inst: !U4,
                   out %o_when: !firrtl.uint<4>, out %o_sum: !firrtl.alias<U5, uint<5>>,
                   out %o_mem: !U4, out %o_vec: !V,
                   out %o_cast: !firrtl.uint<6>, out %o_agg: !V,
                   out %o_ck: !firrtl.alias<C, clock>) {
    %agg = firrtl.aggregateconstant [3, 4, 9] : !firrtl.const.vector<uint<4>, 3>
    firrtl.connect %o_agg, %agg : !V, !firrtl.const.vector<uint<4>, 3>
    %cclk = firrtl.specialconstant 1 : !firrtl.const.clock
    firrtl.connect %o_ck, %cclk : !firrtl.alias<C, clock>, !firrtl.const.clock
    %one = firrtl.constant 1 : !firrtl.const.uint<1>
    %c5 = firrtl.constant 5 : !firrtl.const.uint<4>
    %w = firrtl.wire : !U4
    firrtl.matchingconnect %w, %a : !U4
    %r = firrtl.reg %clk : !CK, !U4
    firrtl.matchingconnect %r, %w : !U4
    firrtl.matchingconnect %o_reg, %r : !U4
    %c5n = firrtl.constCast %c5 : (!firrtl.const.uint<4>) -> !firrtl.uint<4>
    %rs = firrtl.regreset %clk, %reset, %c5n : !CK, !U1, !firrtl.uint<4>, !firrtl.uint<4>
    firrtl.connect %rs, %k : !firrtl.uint<4>, !firrtl.const.uint<4>
    firrtl.matchingconnect %o_sync, %rs : !firrtl.uint<4>
    %ra = firrtl.regreset %clk, %arst, %c5 : !CK, !AR, !firrtl.const.uint<4>, !U4
    firrtl.matchingconnect %ra, %a : !U4
    firrtl.matchingconnect %o_async, %ra : !U4
    %e = firrtl.subaccess %v[%i] : !V, !U2
    firrtl.connect %o_acc, %e : !firrtl.uint<4>, !U4
    %m = firrtl.mux(%c, %a, %k) : (!firrtl.const.uint<1>, !U4, !firrtl.const.uint<4>) -> !firrtl.uint<4>
    firrtl.matchingconnect %o_mux, %m : !firrtl.uint<4>
    %x, %y = firrtl.instance ch @Child(in x: !B, out y: !U4)
    firrtl.matchingconnect %x, %b : !B
    firrtl.matchingconnect %o_inst, %y : !U4
    firrtl.connect %o_when, %a : !firrtl.uint<4>, !U4
    firrtl.when %c : !firrtl.const.uint<1> {
      firrtl.connect %o_when, %k : !firrtl.uint<4>, !firrtl.const.uint<4>
    }
    %s = firrtl.add %a, %k : (!U4, !firrtl.const.uint<4>) -> !firrtl.uint<5>
    firrtl.connect %o_sum, %s : !firrtl.alias<U5, uint<5>>, !firrtl.uint<5>
    %mem_r, %mem_w = firrtl.mem Old {depth = 2 : i64, name = "mem", portNames = ["r", "w"], readLatency = 1 : i32, writeLatency = 2 : i32} : !R, !W
    %mr_addr = firrtl.subfield %mem_r[addr] : !R
    %mr_en = firrtl.subfield %mem_r[en] : !R
    %mr_clk = firrtl.subfield %mem_r[clk] : !R
    %mr_data = firrtl.subfield %mem_r[data] : !R
    %i0 = firrtl.bits %i 0 to 0 : (!U2) -> !firrtl.uint<1>
    firrtl.matchingconnect %mr_addr, %i0 : !firrtl.uint<1>
    firrtl.connect %mr_en, %one : !firrtl.uint<1>, !firrtl.const.uint<1>
    firrtl.connect %mr_clk, %clk : !firrtl.clock, !CK
    firrtl.matchingconnect %o_mem, %mr_data : !U4
    %mw_addr = firrtl.subfield %mem_w[addr] : !W
    %mw_en = firrtl.subfield %mem_w[en] : !W
    %mw_clk = firrtl.subfield %mem_w[clk] : !W
    %mw_data = firrtl.subfield %mem_w[data] : !W
    %mw_mask = firrtl.subfield %mem_w[mask] : !W
    %c0 = firrtl.bits %c 0 to 0 : (!firrtl.const.uint<1>) -> !firrtl.const.uint<1>
    firrtl.connect %mw_addr, %c0 : !firrtl.uint<1>, !firrtl.const.uint<1>
    firrtl.connect %mw_en, %one : !firrtl.uint<1>, !firrtl.const.uint<1>
    firrtl.connect %mw_clk, %clk : !firrtl.clock, !CK
    firrtl.matchingconnect %mw_data, %a : !U4
    firrtl.connect %mw_mask, %one : !firrtl.uint<1>, !firrtl.const.uint<1>
    firrtl.matchingconnect %o_vec, %v : !V
    %vw = firrtl.subaccess %o_vec[%i] : !V, !U2
    firrtl.connect %vw, %k : !U4, !firrtl.const.uint<4>
    %pb = firrtl.wire : !firrtl.bundle<a: uint<4>, b: sint<2>>
    firrtl.connect %pb, %b : !firrtl.bundle<a: uint<4>, b: sint<2>>, !B
    %bc = firrtl.bitcast %pb : (!firrtl.bundle<a: uint<4>, b: sint<2>>) -> !firrtl.uint<6>
    firrtl.matchingconnect %o_cast, %bc : !firrtl.uint<6>
  }
}
