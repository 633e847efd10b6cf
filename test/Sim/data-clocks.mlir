// A clock made of a data input rises between the last point of one cycle and
// the first point of the next, where the inputs change; the register, the
// instance's register and the memory write port on it tick there. Data that
// changes together with that clock is unknown in the changed bits (cycles 1
// and 3); data that holds is taken in known (cycle 6). A clock input held at
// x (cycles 6 and 7) may rise: the state merges with what it would take
// (0xxx with 1001), and does not rise into the 0 of cycle 8.
// RUN: grep '^// IN: ' %s | sed 's#^// IN: ##' > %t.in
// RUN: orbek-sim %s --cycles 9 --inputs %t.in \
// RUN:   | awk '/ = /{if(!($1 in row))order[n++]=$1; row[$1]=row[$1]" "$3} END{for(i=0;i<n;i++)print order[i] row[order[i]]}' \
// RUN:   | FileCheck %s

// IN: 0 a 0
// IN: 0 d 0001
// IN: 0 c 0
// IN: 1 a 1
// IN: 1 d 0010
// IN: 1 c 0
// IN: 2 a 0
// IN: 2 d 0011
// IN: 2 c 0
// IN: 3 a 1
// IN: 3 d 0100
// IN: 3 c 1
// IN: 4 a 1
// IN: 4 d 0101
// IN: 4 c 0
// IN: 5 a 0
// IN: 5 d 1001
// IN: 5 c 0
// IN: 6 a 1
// IN: 6 d 1001
// IN: 6 c x
// IN: 7 a 1
// IN: 7 d 1001
// IN: 7 c x
// IN: 8 a 0
// IN: 8 d 1111
// IN: 8 c 0

// CHECK:      o_c xxxx xxxx xxxx 0xxx 0xxx 0xxx xxxx xxxx xxxx
// CHECK-NEXT: o_mem xxxx 00xx 00xx 0xxx 0xxx 0xxx 1001 1001 1001
// CHECK-NEXT: o_reg xxxx 00xx 00xx 0xxx 0xxx 0xxx 1001 1001 1001
// CHECK-NEXT: o_sub xxxx 00xx 00xx 0xxx 0xxx 0xxx 1001 1001 1001
// CHECK-NOT: {{.}}
!W = !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<4>, mask: uint<1>>
!R = !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data flip: uint<4>>
firrtl.circuit "C" {
  firrtl.module private @Sub(in %c: !firrtl.clock, in %d: !firrtl.uint<4>,
                             out %q: !firrtl.uint<4>) {
    %r = firrtl.reg %c : !firrtl.clock, !firrtl.uint<4>
    firrtl.connect %r, %d : !firrtl.uint<4>, !firrtl.uint<4>
    firrtl.connect %q, %r : !firrtl.uint<4>, !firrtl.uint<4>
  }
  firrtl.module @C(in %c: !firrtl.clock, in %a: !firrtl.uint<1>,
                   in %d: !firrtl.uint<4>, out %o_reg: !firrtl.uint<4>,
                   out %o_sub: !firrtl.uint<4>, out %o_mem: !firrtl.uint<4>,
                   out %o_c: !firrtl.uint<4>) {
    %k = firrtl.asClock %a : (!firrtl.uint<1>) -> !firrtl.clock
    %r = firrtl.reg %k : !firrtl.clock, !firrtl.uint<4>
    firrtl.connect %r, %d : !firrtl.uint<4>, !firrtl.uint<4>
    firrtl.connect %o_reg, %r : !firrtl.uint<4>, !firrtl.uint<4>
    %rc = firrtl.reg %c : !firrtl.clock, !firrtl.uint<4>
    firrtl.connect %rc, %d : !firrtl.uint<4>, !firrtl.uint<4>
    firrtl.connect %o_c, %rc : !firrtl.uint<4>, !firrtl.uint<4>
    %s_c, %s_d, %s_q = firrtl.instance s @Sub(in c: !firrtl.clock,
                                               in d: !firrtl.uint<4>,
                                               out q: !firrtl.uint<4>)
    firrtl.connect %s_c, %k : !firrtl.clock, !firrtl.clock
    firrtl.connect %s_d, %d : !firrtl.uint<4>, !firrtl.uint<4>
    firrtl.connect %o_sub, %s_q : !firrtl.uint<4>, !firrtl.uint<4>
    %m_w, %m_r = firrtl.mem Undefined {depth = 2 : i64, name = "m",
        portNames = ["w", "r"], readLatency = 0 : i32,
        writeLatency = 1 : i32} : !W, !R
    %one = firrtl.constant 1 : !firrtl.uint<1>
    %zero = firrtl.constant 0 : !firrtl.uint<1>
    %wa = firrtl.subfield %m_w[addr] : !W
    %we = firrtl.subfield %m_w[en] : !W
    %wc = firrtl.subfield %m_w[clk] : !W
    %wd = firrtl.subfield %m_w[data] : !W
    %wm = firrtl.subfield %m_w[mask] : !W
    firrtl.connect %wa, %zero : !firrtl.uint<1>, !firrtl.uint<1>
    firrtl.connect %we, %one : !firrtl.uint<1>, !firrtl.uint<1>
    firrtl.connect %wc, %k : !firrtl.clock, !firrtl.clock
    firrtl.connect %wd, %d : !firrtl.uint<4>, !firrtl.uint<4>
    firrtl.connect %wm, %one : !firrtl.uint<1>, !firrtl.uint<1>
    %ra = firrtl.subfield %m_r[addr] : !R
    %re = firrtl.subfield %m_r[en] : !R
    %rcl = firrtl.subfield %m_r[clk] : !R
    %rd = firrtl.subfield %m_r[data] : !R
    firrtl.connect %ra, %zero : !firrtl.uint<1>, !firrtl.uint<1>
    firrtl.connect %re, %one : !firrtl.uint<1>, !firrtl.uint<1>
    firrtl.connect %rcl, %k : !firrtl.clock, !firrtl.clock
    firrtl.connect %o_mem, %rd : !firrtl.uint<4>, !firrtl.uint<4>
  }
}
