// Each register and memory port acts on a rising edge of its own clock. The
// clock input is low, high, then low again in every cycle: q1 samples d on
// the rise, q2 takes q1 on the fall of the same cycle (an inverted clock),
// q3 on the next rise. Constant clocks, 0 or 1, never rise, neither for a
// register nor for a memory write. A gated clock rises in the cycles that
// enable it; a second clock input held low for a cycle skips it, and held
// at x merges the register with what it would take. An enable that turns on
// at a rise passes the rest of the high phase through an and (o_glitch) but
// not through a clock gate, whose latch took the enable while the clock was
// low (o_icg). A clock made by a register (divided by two) drives a counter,
// reset asynchronously.
// RUN: grep '^// IN: ' %s | sed 's#^// IN: ##' > %t.in
// RUN: orbek-sim %s --cycles 8 --inputs %t.in \
// RUN:   | awk '/ = /{if(!($1 in row))order[n++]=$1; row[$1]=row[$1]" "$3} END{for(i=0;i<n;i++)print order[i] row[order[i]]}' \
// RUN:   | FileCheck %s

// IN: 0 reset 1
// IN: 0 arst 1
// IN: 0 d 0001
// IN: 0 en 1
// IN: 1 reset 0
// IN: 1 arst 0
// IN: 1 d 0010
// IN: 1 en 0
// IN: 2 reset 0
// IN: 2 arst 0
// IN: 2 d 0011
// IN: 2 en 1
// IN: 2 clk2 0
// IN: 3 reset 0
// IN: 3 arst 0
// IN: 3 d 0100
// IN: 3 en 0
// IN: 4 reset 0
// IN: 4 arst 0
// IN: 4 d 0101
// IN: 4 en 1
// IN: 4 clk2 x
// IN: 5 reset 0
// IN: 5 arst 0
// IN: 5 d 0110
// IN: 5 en 1
// IN: 6 reset 0
// IN: 6 arst 0
// IN: 6 d 0111
// IN: 6 en 0
// IN: 7 reset 0
// IN: 7 arst 0
// IN: 7 d 1000
// IN: 7 en 0

// One row per output, cycles 0 to 7.
// CHECK:      o_div x 1 0 1 0 1 0 1
// CHECK-NEXT: o_gated xxxx 0001 0001 0011 0011 0101 0110 0110
// CHECK-NEXT: o_glitch xxxx xxxx 0010 0011 0100 0101 0110 0111
// CHECK-NEXT: o_icg xxxx xxxx 0010 0010 0100 0100 0110 0111
// CHECK-NEXT: o_mem xxxx 0001 0010 0011 0100 0101 0110 0111
// CHECK-NEXT: o_mem0 xxxx xxxx xxxx xxxx xxxx xxxx xxxx xxxx
// CHECK-NEXT: o_neg xxxx 0001 0010 0011 0100 0101 0110 0111
// CHECK-NEXT: o_negpos xxxx xxxx 0001 0010 0011 0100 0101 0110
// CHECK-NEXT: o_one xxxx xxxx xxxx xxxx xxxx xxxx xxxx xxxx
// CHECK-NEXT: o_pos xxxx 0001 0010 0011 0100 0101 0110 0111
// CHECK-NEXT: o_second xxxx 0001 0010 0010 010x 010x 0110 0111
// CHECK-NEXT: o_slow 0000 0000 0000 0001 0001 0010 0010 0011
// CHECK-NEXT: o_zero xxxx xxxx xxxx xxxx xxxx xxxx xxxx xxxx
// CHECK-NOT: {{.}}
!R = !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data flip: uint<4>>
!W = !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<4>, mask: uint<1>>
firrtl.circuit "C" {
  firrtl.module @C(in %clk: !firrtl.clock, in %clk2: !firrtl.clock,
                   in %d: !firrtl.uint<4>, in %en: !firrtl.uint<1>,
                   in %reset: !firrtl.uint<1>, in %arst: !firrtl.asyncreset,
                   out %o_pos: !firrtl.uint<4>, out %o_neg: !firrtl.uint<4>,
                   out %o_negpos: !firrtl.uint<4>, out %o_zero: !firrtl.uint<4>,
                   out %o_one: !firrtl.uint<4>, out %o_gated: !firrtl.uint<4>,
                   out %o_second: !firrtl.uint<4>, out %o_div: !firrtl.uint<1>,
                   out %o_slow: !firrtl.uint<4>, out %o_mem0: !firrtl.uint<4>,
                   out %o_mem: !firrtl.uint<4>, out %o_glitch: !firrtl.uint<4>,
                   out %o_icg: !firrtl.uint<4>) {
    %zero = firrtl.specialconstant 0 : !firrtl.clock
    %c1 = firrtl.constant 1 : !firrtl.uint<1>
    %one = firrtl.asClock %c1 : (!firrtl.uint<1>) -> !firrtl.clock
    %cu = firrtl.asUInt %clk : (!firrtl.clock) -> !firrtl.uint<1>
    %ncu = firrtl.not %cu : (!firrtl.uint<1>) -> !firrtl.uint<1>
    %nclk = firrtl.asClock %ncu : (!firrtl.uint<1>) -> !firrtl.clock
    %gu = firrtl.and %cu, %en : (!firrtl.uint<1>, !firrtl.uint<1>) -> !firrtl.uint<1>
    %gclk = firrtl.asClock %gu : (!firrtl.uint<1>) -> !firrtl.clock

    // q1 samples d on the rising edge; q2 takes q1 on the falling edge of
    // the same cycle, q3 on the next rising edge.
    %q1 = firrtl.reg %clk : !firrtl.clock, !firrtl.uint<4>
    firrtl.matchingconnect %q1, %d : !firrtl.uint<4>
    firrtl.matchingconnect %o_pos, %q1 : !firrtl.uint<4>
    %q2 = firrtl.reg %nclk : !firrtl.clock, !firrtl.uint<4>
    firrtl.matchingconnect %q2, %q1 : !firrtl.uint<4>
    firrtl.matchingconnect %o_neg, %q2 : !firrtl.uint<4>
    %q3 = firrtl.reg %clk : !firrtl.clock, !firrtl.uint<4>
    firrtl.matchingconnect %q3, %q1 : !firrtl.uint<4>
    firrtl.matchingconnect %o_negpos, %q3 : !firrtl.uint<4>

    %z = firrtl.regreset %zero, %c1, %d : !firrtl.clock, !firrtl.uint<1>, !firrtl.uint<4>, !firrtl.uint<4>
    firrtl.matchingconnect %z, %d : !firrtl.uint<4>
    firrtl.matchingconnect %o_zero, %z : !firrtl.uint<4>
    %w = firrtl.reg %one : !firrtl.clock, !firrtl.uint<4>
    firrtl.matchingconnect %w, %d : !firrtl.uint<4>
    firrtl.matchingconnect %o_one, %w : !firrtl.uint<4>
    %g = firrtl.reg %gclk : !firrtl.clock, !firrtl.uint<4>
    firrtl.matchingconnect %g, %d : !firrtl.uint<4>
    firrtl.matchingconnect %o_gated, %g : !firrtl.uint<4>
    %s = firrtl.reg %clk2 : !firrtl.clock, !firrtl.uint<4>
    firrtl.matchingconnect %s, %d : !firrtl.uint<4>
    firrtl.matchingconnect %o_second, %s : !firrtl.uint<4>

    // An enable that a register on the clock turns on at the rise: an and of
    // the clock lets the rest of the high phase through, a clock gate
    // latched the enable while the clock was low and waits a cycle.
    %enr = firrtl.reg %clk : !firrtl.clock, !firrtl.uint<1>
    firrtl.matchingconnect %enr, %en : !firrtl.uint<1>
    %eu = firrtl.and %cu, %enr : (!firrtl.uint<1>, !firrtl.uint<1>) -> !firrtl.uint<1>
    %eclk = firrtl.asClock %eu : (!firrtl.uint<1>) -> !firrtl.clock
    %gl = firrtl.reg %eclk : !firrtl.clock, !firrtl.uint<4>
    firrtl.matchingconnect %gl, %d : !firrtl.uint<4>
    firrtl.matchingconnect %o_glitch, %gl : !firrtl.uint<4>
    %icgclk = firrtl.int.clock_gate %clk, %enr
    %icg = firrtl.reg %icgclk : !firrtl.clock, !firrtl.uint<4>
    firrtl.matchingconnect %icg, %d : !firrtl.uint<4>
    firrtl.matchingconnect %o_icg, %icg : !firrtl.uint<4>

    // A clock divided by two from a register, and a counter on it.
    %t = firrtl.regreset %clk, %reset, %c1 : !firrtl.clock, !firrtl.uint<1>, !firrtl.uint<1>, !firrtl.uint<1>
    %nt = firrtl.not %t : (!firrtl.uint<1>) -> !firrtl.uint<1>
    firrtl.matchingconnect %t, %nt : !firrtl.uint<1>
    firrtl.matchingconnect %o_div, %t : !firrtl.uint<1>
    %tclk = firrtl.asClock %t : (!firrtl.uint<1>) -> !firrtl.clock
    %c0 = firrtl.constant 0 : !firrtl.uint<4>
    %n = firrtl.regreset %tclk, %arst, %c0 : !firrtl.clock, !firrtl.asyncreset, !firrtl.uint<4>, !firrtl.uint<4>
    %n1 = firrtl.add %n, %c1 : (!firrtl.uint<4>, !firrtl.uint<1>) -> !firrtl.uint<5>
    %n2 = firrtl.bits %n1 3 to 0 : (!firrtl.uint<5>) -> !firrtl.uint<4>
    firrtl.matchingconnect %n, %n2 : !firrtl.uint<4>
    firrtl.matchingconnect %o_slow, %n : !firrtl.uint<4>
    // A write on a clock that never rises leaves the word unknown.
    %a0 = firrtl.constant 0 : !firrtl.uint<1>
    %m0_r, %m0_w = firrtl.mem Undefined {depth = 2 : i64, name = "m0", portNames = ["r", "w"], readLatency = 0 : i32, writeLatency = 1 : i32} : !R, !W
    %m0_ra = firrtl.subfield %m0_r[addr] : !R
    %m0_ren = firrtl.subfield %m0_r[en] : !R
    %m0_rclk = firrtl.subfield %m0_r[clk] : !R
    %m0_rd = firrtl.subfield %m0_r[data] : !R
    firrtl.matchingconnect %m0_ra, %a0 : !firrtl.uint<1>
    firrtl.matchingconnect %m0_ren, %c1 : !firrtl.uint<1>
    firrtl.matchingconnect %m0_rclk, %zero : !firrtl.clock
    firrtl.matchingconnect %o_mem0, %m0_rd : !firrtl.uint<4>
    %m0_wa = firrtl.subfield %m0_w[addr] : !W
    %m0_wen = firrtl.subfield %m0_w[en] : !W
    %m0_wclk = firrtl.subfield %m0_w[clk] : !W
    %m0_wd = firrtl.subfield %m0_w[data] : !W
    %m0_wm = firrtl.subfield %m0_w[mask] : !W
    firrtl.matchingconnect %m0_wa, %a0 : !firrtl.uint<1>
    firrtl.matchingconnect %m0_wen, %c1 : !firrtl.uint<1>
    firrtl.matchingconnect %m0_wclk, %zero : !firrtl.clock
    firrtl.matchingconnect %m0_wd, %d : !firrtl.uint<4>
    firrtl.matchingconnect %m0_wm, %c1 : !firrtl.uint<1>
    %m_r, %m_w = firrtl.mem Undefined {depth = 2 : i64, name = "m", portNames = ["r", "w"], readLatency = 0 : i32, writeLatency = 1 : i32} : !R, !W
    %m_ra = firrtl.subfield %m_r[addr] : !R
    %m_ren = firrtl.subfield %m_r[en] : !R
    %m_rclk = firrtl.subfield %m_r[clk] : !R
    %m_rd = firrtl.subfield %m_r[data] : !R
    firrtl.matchingconnect %m_ra, %a0 : !firrtl.uint<1>
    firrtl.matchingconnect %m_ren, %c1 : !firrtl.uint<1>
    firrtl.matchingconnect %m_rclk, %zero : !firrtl.clock
    firrtl.matchingconnect %o_mem, %m_rd : !firrtl.uint<4>
    %m_wa = firrtl.subfield %m_w[addr] : !W
    %m_wen = firrtl.subfield %m_w[en] : !W
    %m_wclk = firrtl.subfield %m_w[clk] : !W
    %m_wd = firrtl.subfield %m_w[data] : !W
    %m_wm = firrtl.subfield %m_w[mask] : !W
    firrtl.matchingconnect %m_wa, %a0 : !firrtl.uint<1>
    firrtl.matchingconnect %m_wen, %c1 : !firrtl.uint<1>
    firrtl.matchingconnect %m_wclk, %clk : !firrtl.clock
    firrtl.matchingconnect %m_wd, %d : !firrtl.uint<4>
    firrtl.matchingconnect %m_wm, %c1 : !firrtl.uint<1>
  }
}
