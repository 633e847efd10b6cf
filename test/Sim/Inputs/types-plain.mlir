!R = !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data flip: uint<4>>
!W = !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<4>, mask: uint<1>>
firrtl.circuit "T" {
  firrtl.module private @Child(in %x: !firrtl.bundle<a: uint<4>, b: sint<2>>,
                               out %y: !firrtl.uint<4>) {
    %a = firrtl.subfield %x[a] : !firrtl.bundle<a: uint<4>, b: sint<2>>
    firrtl.matchingconnect %y, %a : !firrtl.uint<4>
  }
  firrtl.module @T(in %clk: !firrtl.clock, in %reset: !firrtl.uint<1>,
                   in %arst: !firrtl.asyncreset, in %a: !firrtl.uint<4>,
                   in %k: !firrtl.uint<4>, in %i: !firrtl.uint<2>,
                   in %v: !firrtl.vector<uint<4>, 3>,
                   in %b: !firrtl.bundle<a: uint<4>, b: sint<2>>,
                   in %c: !firrtl.uint<1>,
                   out %o_reg: !firrtl.uint<4>, out %o_sync: !firrtl.uint<4>,
                   out %o_async: !firrtl.uint<4>, out %o_acc: !firrtl.uint<4>,
                   out %o_mux: !firrtl.uint<4>, out %o_inst: !firrtl.uint<4>,
                   out %o_when: !firrtl.uint<4>, out %o_sum: !firrtl.uint<5>,
                   out %o_mem: !firrtl.uint<4>, out %o_vec: !firrtl.vector<uint<4>, 3>,
                   out %o_cast: !firrtl.uint<6>, out %o_agg: !firrtl.vector<uint<4>, 3>,
                   out %o_ck: !firrtl.clock) {
    %agg = firrtl.aggregateconstant [3, 4, 9] : !firrtl.vector<uint<4>, 3>
    firrtl.matchingconnect %o_agg, %agg : !firrtl.vector<uint<4>, 3>
    %cclk = firrtl.specialconstant 1 : !firrtl.clock
    firrtl.matchingconnect %o_ck, %cclk : !firrtl.clock
    %one = firrtl.constant 1 : !firrtl.uint<1>
    %c5 = firrtl.constant 5 : !firrtl.uint<4>
    %w = firrtl.wire : !firrtl.uint<4>
    firrtl.matchingconnect %w, %a : !firrtl.uint<4>
    %r = firrtl.reg %clk : !firrtl.clock, !firrtl.uint<4>
    firrtl.matchingconnect %r, %w : !firrtl.uint<4>
    firrtl.matchingconnect %o_reg, %r : !firrtl.uint<4>
    %rs = firrtl.regreset %clk, %reset, %c5 : !firrtl.clock, !firrtl.uint<1>, !firrtl.uint<4>, !firrtl.uint<4>
    firrtl.matchingconnect %rs, %k : !firrtl.uint<4>
    firrtl.matchingconnect %o_sync, %rs : !firrtl.uint<4>
    %ra = firrtl.regreset %clk, %arst, %c5 : !firrtl.clock, !firrtl.asyncreset, !firrtl.uint<4>, !firrtl.uint<4>
    firrtl.matchingconnect %ra, %a : !firrtl.uint<4>
    firrtl.matchingconnect %o_async, %ra : !firrtl.uint<4>
    %e = firrtl.subaccess %v[%i] : !firrtl.vector<uint<4>, 3>, !firrtl.uint<2>
    firrtl.matchingconnect %o_acc, %e : !firrtl.uint<4>
    %m = firrtl.mux(%c, %a, %k) : (!firrtl.uint<1>, !firrtl.uint<4>, !firrtl.uint<4>) -> !firrtl.uint<4>
    firrtl.matchingconnect %o_mux, %m : !firrtl.uint<4>
    %x, %y = firrtl.instance ch @Child(in x: !firrtl.bundle<a: uint<4>, b: sint<2>>, out y: !firrtl.uint<4>)
    firrtl.matchingconnect %x, %b : !firrtl.bundle<a: uint<4>, b: sint<2>>
    firrtl.matchingconnect %o_inst, %y : !firrtl.uint<4>
    firrtl.matchingconnect %o_when, %a : !firrtl.uint<4>
    firrtl.when %c : !firrtl.uint<1> {
      firrtl.matchingconnect %o_when, %k : !firrtl.uint<4>
    }
    %s = firrtl.add %a, %k : (!firrtl.uint<4>, !firrtl.uint<4>) -> !firrtl.uint<5>
    firrtl.matchingconnect %o_sum, %s : !firrtl.uint<5>
    %mem_r, %mem_w = firrtl.mem Old {depth = 2 : i64, name = "mem", portNames = ["r", "w"], readLatency = 1 : i32, writeLatency = 2 : i32} : !R, !W
    %mr_addr = firrtl.subfield %mem_r[addr] : !R
    %mr_en = firrtl.subfield %mem_r[en] : !R
    %mr_clk = firrtl.subfield %mem_r[clk] : !R
    %mr_data = firrtl.subfield %mem_r[data] : !R
    %i0 = firrtl.bits %i 0 to 0 : (!firrtl.uint<2>) -> !firrtl.uint<1>
    firrtl.matchingconnect %mr_addr, %i0 : !firrtl.uint<1>
    firrtl.matchingconnect %mr_en, %one : !firrtl.uint<1>
    firrtl.matchingconnect %mr_clk, %clk : !firrtl.clock
    firrtl.matchingconnect %o_mem, %mr_data : !firrtl.uint<4>
    %mw_addr = firrtl.subfield %mem_w[addr] : !W
    %mw_en = firrtl.subfield %mem_w[en] : !W
    %mw_clk = firrtl.subfield %mem_w[clk] : !W
    %mw_data = firrtl.subfield %mem_w[data] : !W
    %mw_mask = firrtl.subfield %mem_w[mask] : !W
    %c0 = firrtl.bits %c 0 to 0 : (!firrtl.uint<1>) -> !firrtl.uint<1>
    firrtl.matchingconnect %mw_addr, %c0 : !firrtl.uint<1>
    firrtl.matchingconnect %mw_en, %one : !firrtl.uint<1>
    firrtl.matchingconnect %mw_clk, %clk : !firrtl.clock
    firrtl.matchingconnect %mw_data, %a : !firrtl.uint<4>
    firrtl.matchingconnect %mw_mask, %one : !firrtl.uint<1>
    firrtl.matchingconnect %o_vec, %v : !firrtl.vector<uint<4>, 3>
    %vw = firrtl.subaccess %o_vec[%i] : !firrtl.vector<uint<4>, 3>, !firrtl.uint<2>
    firrtl.matchingconnect %vw, %k : !firrtl.uint<4>
    %bc = firrtl.bitcast %b : (!firrtl.bundle<a: uint<4>, b: sint<2>>) -> !firrtl.uint<6>
    firrtl.matchingconnect %o_cast, %bc : !firrtl.uint<6>
  }
}
