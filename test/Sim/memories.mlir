// Memories on hand-made traces: a read of latency 0 sees the contents
// before this cycle's write; a two-bit mask writes halves of the word; an
// address past the depth reads x; a read of latency 1 captures at the edge,
// and when it collides with a write, Old gives the old word, New the written
// one and Undefined x; a read-write port reads only while wmode is 0.
// RUN: grep '^// IN: ' %s | sed 's#^// IN: ##' > %t.in
// RUN: orbek-sim %s --cycles 4 --inputs %t.in | FileCheck %s

// IN: 0 wa 01
// IN: 0 wd 1010
// IN: 0 we 1
// IN: 0 wm 11
// IN: 0 ra 01
// IN: 0 ra1 1
// IN: 0 wa1 0
// IN: 0 rwa 0
// IN: 0 rwen 1
// IN: 0 wmode 1
// IN: 0 rwd 0110
// IN: 1 wa 01
// IN: 1 wd 0101
// IN: 1 we 1
// IN: 1 wm 01
// IN: 1 ra 01
// IN: 1 ra1 0
// IN: 1 wa1 0
// IN: 1 rwa 0
// IN: 1 rwen 1
// IN: 1 wmode 0
// IN: 1 rwd 1111
// IN: 2 wa 00
// IN: 2 wd 1111
// IN: 2 we 0
// IN: 2 wm 11
// IN: 2 ra 01
// IN: 2 ra1 0
// IN: 2 wa1 1
// IN: 2 rwa 0
// IN: 2 rwen 0
// IN: 2 wmode 0
// IN: 2 rwd 1111
// IN: 3 wa 00
// IN: 3 wd 1111
// IN: 3 we 0
// IN: 3 wm 11
// IN: 3 ra 11
// IN: 3 ra1 0
// IN: 3 wa1 1
// IN: 3 rwa 0
// IN: 3 rwen 1
// IN: 3 wmode x
// IN: 3 rwd 1111

// CHECK:      cycle 0
// CHECK-NEXT:   m0 = xxxx
// CHECK-NEXT:   new = xxxx
// CHECK-NEXT:   old = xxxx
// CHECK-NEXT:   rw = xxxx
// CHECK-NEXT:   undef = xxxx
// CHECK-NEXT: cycle 1
// CHECK-NEXT:   m0 = 1010
// CHECK-NEXT:   new = xxxx
// CHECK-NEXT:   old = xxxx
// CHECK-NEXT:   rw = 0110
// CHECK-NEXT:   undef = xxxx
// CHECK-NEXT: cycle 2
// CHECK-NEXT:   m0 = 1001
// CHECK-NEXT:   new = 0101
// CHECK-NEXT:   old = 1010
// CHECK-NEXT:   rw = xxxx
// CHECK-NEXT:   undef = xxxx
// CHECK-NEXT: cycle 3
// CHECK-NEXT:   m0 = xxxx
// CHECK-NEXT:   new = 0101
// CHECK-NEXT:   old = 0101
// CHECK-NEXT:   rw = xxxx
// CHECK-NEXT:   undef = 0101
// CHECK-NOT:  =

!R2 = !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data flip: uint<4>>
!W2 = !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data: uint<4>, mask: uint<2>>
!R1 = !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data flip: uint<4>>
!W1 = !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<4>, mask: uint<1>>
!RW = !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, rdata flip: uint<4>, wmode: uint<1>, wdata: uint<4>, wmask: uint<1>>
firrtl.circuit "Mem" {
  firrtl.module @Mem(in %clk: !firrtl.clock, in %wa: !firrtl.uint<2>,
                     in %wd: !firrtl.uint<4>, in %we: !firrtl.uint<1>,
                     in %wm: !firrtl.uint<2>, in %ra: !firrtl.uint<2>,
                     in %ra1: !firrtl.uint<1>, in %wa1: !firrtl.uint<1>,
                     in %rwa: !firrtl.uint<1>, in %rwen: !firrtl.uint<1>,
                     in %wmode: !firrtl.uint<1>, in %rwd: !firrtl.uint<4>,
                     out %m0: !firrtl.uint<4>, out %old: !firrtl.uint<4>,
                     out %new: !firrtl.uint<4>, out %undef: !firrtl.uint<4>,
                     out %rw: !firrtl.uint<4>) {
    %one = firrtl.constant 1 : !firrtl.uint<1>
    %m0_r, %m0_w = firrtl.mem Undefined {depth = 3 : i64, name = "m0", portNames = ["r", "w"], readLatency = 0 : i32, writeLatency = 1 : i32} : !R2, !W2
    %m0_ra = firrtl.subfield %m0_r[addr] : !R2
    %m0_ren = firrtl.subfield %m0_r[en] : !R2
    %m0_rclk = firrtl.subfield %m0_r[clk] : !R2
    %m0_rd = firrtl.subfield %m0_r[data] : !R2
    firrtl.matchingconnect %m0_ra, %ra : !firrtl.uint<2>
    firrtl.matchingconnect %m0_ren, %one : !firrtl.uint<1>
    firrtl.matchingconnect %m0_rclk, %clk : !firrtl.clock
    firrtl.matchingconnect %m0, %m0_rd : !firrtl.uint<4>
    %m0_wa = firrtl.subfield %m0_w[addr] : !W2
    %m0_wen = firrtl.subfield %m0_w[en] : !W2
    %m0_wclk = firrtl.subfield %m0_w[clk] : !W2
    %m0_wd = firrtl.subfield %m0_w[data] : !W2
    %m0_wm = firrtl.subfield %m0_w[mask] : !W2
    firrtl.matchingconnect %m0_wa, %wa : !firrtl.uint<2>
    firrtl.matchingconnect %m0_wen, %we : !firrtl.uint<1>
    firrtl.matchingconnect %m0_wclk, %clk : !firrtl.clock
    firrtl.matchingconnect %m0_wd, %wd : !firrtl.uint<4>
    firrtl.matchingconnect %m0_wm, %wm : !firrtl.uint<2>
    %old_r, %old_w = firrtl.mem Old {depth = 2 : i64, name = "old", portNames = ["r", "w"], readLatency = 1 : i32, writeLatency = 1 : i32} : !R1, !W1
    %old_ra = firrtl.subfield %old_r[addr] : !R1
    %old_ren = firrtl.subfield %old_r[en] : !R1
    %old_rclk = firrtl.subfield %old_r[clk] : !R1
    %old_rd = firrtl.subfield %old_r[data] : !R1
    firrtl.matchingconnect %old_ra, %ra1 : !firrtl.uint<1>
    firrtl.matchingconnect %old_ren, %one : !firrtl.uint<1>
    firrtl.matchingconnect %old_rclk, %clk : !firrtl.clock
    firrtl.matchingconnect %old, %old_rd : !firrtl.uint<4>
    %old_wa = firrtl.subfield %old_w[addr] : !W1
    %old_wen = firrtl.subfield %old_w[en] : !W1
    %old_wclk = firrtl.subfield %old_w[clk] : !W1
    %old_wd = firrtl.subfield %old_w[data] : !W1
    %old_wm = firrtl.subfield %old_w[mask] : !W1
    firrtl.matchingconnect %old_wa, %wa1 : !firrtl.uint<1>
    firrtl.matchingconnect %old_wen, %we : !firrtl.uint<1>
    firrtl.matchingconnect %old_wclk, %clk : !firrtl.clock
    firrtl.matchingconnect %old_wd, %wd : !firrtl.uint<4>
    firrtl.matchingconnect %old_wm, %one : !firrtl.uint<1>
    %new_r, %new_w = firrtl.mem New {depth = 2 : i64, name = "new", portNames = ["r", "w"], readLatency = 1 : i32, writeLatency = 1 : i32} : !R1, !W1
    %new_ra = firrtl.subfield %new_r[addr] : !R1
    %new_ren = firrtl.subfield %new_r[en] : !R1
    %new_rclk = firrtl.subfield %new_r[clk] : !R1
    %new_rd = firrtl.subfield %new_r[data] : !R1
    firrtl.matchingconnect %new_ra, %ra1 : !firrtl.uint<1>
    firrtl.matchingconnect %new_ren, %one : !firrtl.uint<1>
    firrtl.matchingconnect %new_rclk, %clk : !firrtl.clock
    firrtl.matchingconnect %new, %new_rd : !firrtl.uint<4>
    %new_wa = firrtl.subfield %new_w[addr] : !W1
    %new_wen = firrtl.subfield %new_w[en] : !W1
    %new_wclk = firrtl.subfield %new_w[clk] : !W1
    %new_wd = firrtl.subfield %new_w[data] : !W1
    %new_wm = firrtl.subfield %new_w[mask] : !W1
    firrtl.matchingconnect %new_wa, %wa1 : !firrtl.uint<1>
    firrtl.matchingconnect %new_wen, %we : !firrtl.uint<1>
    firrtl.matchingconnect %new_wclk, %clk : !firrtl.clock
    firrtl.matchingconnect %new_wd, %wd : !firrtl.uint<4>
    firrtl.matchingconnect %new_wm, %one : !firrtl.uint<1>
    %undef_r, %undef_w = firrtl.mem Undefined {depth = 2 : i64, name = "undef", portNames = ["r", "w"], readLatency = 1 : i32, writeLatency = 1 : i32} : !R1, !W1
    %undef_ra = firrtl.subfield %undef_r[addr] : !R1
    %undef_ren = firrtl.subfield %undef_r[en] : !R1
    %undef_rclk = firrtl.subfield %undef_r[clk] : !R1
    %undef_rd = firrtl.subfield %undef_r[data] : !R1
    firrtl.matchingconnect %undef_ra, %ra1 : !firrtl.uint<1>
    firrtl.matchingconnect %undef_ren, %one : !firrtl.uint<1>
    firrtl.matchingconnect %undef_rclk, %clk : !firrtl.clock
    firrtl.matchingconnect %undef, %undef_rd : !firrtl.uint<4>
    %undef_wa = firrtl.subfield %undef_w[addr] : !W1
    %undef_wen = firrtl.subfield %undef_w[en] : !W1
    %undef_wclk = firrtl.subfield %undef_w[clk] : !W1
    %undef_wd = firrtl.subfield %undef_w[data] : !W1
    %undef_wm = firrtl.subfield %undef_w[mask] : !W1
    firrtl.matchingconnect %undef_wa, %wa1 : !firrtl.uint<1>
    firrtl.matchingconnect %undef_wen, %we : !firrtl.uint<1>
    firrtl.matchingconnect %undef_wclk, %clk : !firrtl.clock
    firrtl.matchingconnect %undef_wd, %wd : !firrtl.uint<4>
    firrtl.matchingconnect %undef_wm, %one : !firrtl.uint<1>
    %q_rw = firrtl.mem Undefined {depth = 2 : i64, name = "q", portNames = ["rw"], readLatency = 0 : i32, writeLatency = 1 : i32} : !RW
    %q_a = firrtl.subfield %q_rw[addr] : !RW
    %q_en = firrtl.subfield %q_rw[en] : !RW
    %q_clk = firrtl.subfield %q_rw[clk] : !RW
    %q_rd = firrtl.subfield %q_rw[rdata] : !RW
    %q_wmode = firrtl.subfield %q_rw[wmode] : !RW
    %q_wd = firrtl.subfield %q_rw[wdata] : !RW
    %q_wm = firrtl.subfield %q_rw[wmask] : !RW
    firrtl.matchingconnect %q_a, %rwa : !firrtl.uint<1>
    firrtl.matchingconnect %q_en, %rwen : !firrtl.uint<1>
    firrtl.matchingconnect %q_clk, %clk : !firrtl.clock
    firrtl.matchingconnect %q_wmode, %wmode : !firrtl.uint<1>
    firrtl.matchingconnect %q_wd, %rwd : !firrtl.uint<4>
    firrtl.matchingconnect %q_wm, %one : !firrtl.uint<1>
    firrtl.matchingconnect %rw, %q_rd : !firrtl.uint<4>
  }
}
