// Memory latencies, one memory per row, each read at word 1 every cycle and
// written there in cycles 0 (1010) and 3 (0101). A write of latency N commits
// at the edge N-1 cycles after it is taken in; a read of latency N shows the
// word read at an edge N cycles later. A write that commits while a read is
// in flight (r3w1, read at the edge of cycle 2) makes it x where it changed
// the word; at the edge where the read leaves, the read-under-write mode
// decides: Old keeps it, New takes the write (r2new), Undefined is x
// (r2und), as at the edge where the read is taken in.
// RUN: grep '^// IN: ' %s | sed 's#^// IN: ##' > %t.in
// RUN: orbek-sim %s --cycles 8 --inputs %t.in \
// RUN:   | awk '/ = /{if(!($1 in row))order[n++]=$1; row[$1]=row[$1]" "$3} END{for(i=0;i<n;i++)print order[i] row[order[i]]}' \
// RUN:   | FileCheck %s

// IN: 0 wa 01
// IN: 0 wd 1010
// IN: 0 we 1
// IN: 0 ra 01
// IN: 1 wa 01
// IN: 1 wd 1111
// IN: 1 we 0
// IN: 1 ra 01
// IN: 2 wa 01
// IN: 2 wd 1111
// IN: 2 we 0
// IN: 2 ra 01
// IN: 3 wa 01
// IN: 3 wd 0101
// IN: 3 we 1
// IN: 3 ra 01
// IN: 4 wa 01
// IN: 4 wd 1111
// IN: 4 we 0
// IN: 4 ra 01
// IN: 5 wa 01
// IN: 5 wd 1111
// IN: 5 we 0
// IN: 5 ra 01
// IN: 6 wa 01
// IN: 6 wd 1111
// IN: 6 we 0
// IN: 6 ra 01
// IN: 7 wa 01
// IN: 7 wd 1111
// IN: 7 we 0
// IN: 7 ra 01

// One row per output, cycles 0 to 7.
// CHECK:      r0w2 xxxx xxxx 1010 1010 1010 0101 0101 0101
// CHECK-NEXT: r0w3 xxxx xxxx xxxx 1010 1010 1010 0101 0101
// CHECK-NEXT: r1w1 xxxx xxxx 1010 1010 1010 0101 0101 0101
// CHECK-NEXT: r1w3 xxxx xxxx xxxx xxxx 1010 1010 1010 0101
// CHECK-NEXT: r2new xxxx xxxx 1010 1010 xxxx 0101 0101 0101
// CHECK-NEXT: r2und xxxx xxxx xxxx 1010 xxxx xxxx 0101 0101
// CHECK-NEXT: r2w1 xxxx xxxx xxxx 1010 1010 1010 0101 0101
// CHECK-NEXT: r3w1 xxxx xxxx xxxx xxxx 1010 xxxx 1010 0101
// CHECK-NOT: {{.}}
!R = !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data flip: uint<4>>
!W = !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data: uint<4>, mask: uint<1>>
firrtl.circuit "L" {
  firrtl.module @L(in %clk: !firrtl.clock, in %wa: !firrtl.uint<2>,
                   in %wd: !firrtl.uint<4>, in %we: !firrtl.uint<1>,
                   in %ra: !firrtl.uint<2>,
                   out %r1w1: !firrtl.uint<4>, out %r2w1: !firrtl.uint<4>,
                   out %r3w1: !firrtl.uint<4>, out %r2und: !firrtl.uint<4>,
                   out %r2new: !firrtl.uint<4>, out %r0w2: !firrtl.uint<4>,
                   out %r0w3: !firrtl.uint<4>, out %r1w3: !firrtl.uint<4>) {
    %one = firrtl.constant 1 : !firrtl.uint<1>
    %r1w1_r, %r1w1_w = firrtl.mem Old {depth = 4 : i64, name = "r1w1", portNames = ["r", "w"], readLatency = 1 : i32, writeLatency = 1 : i32} : !R, !W
    %r1w1_r_addr = firrtl.subfield %r1w1_r[addr] : !R
    %r1w1_r_en = firrtl.subfield %r1w1_r[en] : !R
    %r1w1_r_clk = firrtl.subfield %r1w1_r[clk] : !R
    %r1w1_r_data = firrtl.subfield %r1w1_r[data] : !R
    firrtl.matchingconnect %r1w1_r_addr, %ra : !firrtl.uint<2>
    firrtl.matchingconnect %r1w1_r_en, %one : !firrtl.uint<1>
    firrtl.matchingconnect %r1w1_r_clk, %clk : !firrtl.clock
    firrtl.matchingconnect %r1w1, %r1w1_r_data : !firrtl.uint<4>
    %r1w1_w_addr = firrtl.subfield %r1w1_w[addr] : !W
    %r1w1_w_en = firrtl.subfield %r1w1_w[en] : !W
    %r1w1_w_clk = firrtl.subfield %r1w1_w[clk] : !W
    %r1w1_w_data = firrtl.subfield %r1w1_w[data] : !W
    %r1w1_w_mask = firrtl.subfield %r1w1_w[mask] : !W
    firrtl.matchingconnect %r1w1_w_addr, %wa : !firrtl.uint<2>
    firrtl.matchingconnect %r1w1_w_en, %we : !firrtl.uint<1>
    firrtl.matchingconnect %r1w1_w_clk, %clk : !firrtl.clock
    firrtl.matchingconnect %r1w1_w_data, %wd : !firrtl.uint<4>
    firrtl.matchingconnect %r1w1_w_mask, %one : !firrtl.uint<1>
    %r2w1_r, %r2w1_w = firrtl.mem Old {depth = 4 : i64, name = "r2w1", portNames = ["r", "w"], readLatency = 2 : i32, writeLatency = 1 : i32} : !R, !W
    %r2w1_r_addr = firrtl.subfield %r2w1_r[addr] : !R
    %r2w1_r_en = firrtl.subfield %r2w1_r[en] : !R
    %r2w1_r_clk = firrtl.subfield %r2w1_r[clk] : !R
    %r2w1_r_data = firrtl.subfield %r2w1_r[data] : !R
    firrtl.matchingconnect %r2w1_r_addr, %ra : !firrtl.uint<2>
    firrtl.matchingconnect %r2w1_r_en, %one : !firrtl.uint<1>
    firrtl.matchingconnect %r2w1_r_clk, %clk : !firrtl.clock
    firrtl.matchingconnect %r2w1, %r2w1_r_data : !firrtl.uint<4>
    %r2w1_w_addr = firrtl.subfield %r2w1_w[addr] : !W
    %r2w1_w_en = firrtl.subfield %r2w1_w[en] : !W
    %r2w1_w_clk = firrtl.subfield %r2w1_w[clk] : !W
    %r2w1_w_data = firrtl.subfield %r2w1_w[data] : !W
    %r2w1_w_mask = firrtl.subfield %r2w1_w[mask] : !W
    firrtl.matchingconnect %r2w1_w_addr, %wa : !firrtl.uint<2>
    firrtl.matchingconnect %r2w1_w_en, %we : !firrtl.uint<1>
    firrtl.matchingconnect %r2w1_w_clk, %clk : !firrtl.clock
    firrtl.matchingconnect %r2w1_w_data, %wd : !firrtl.uint<4>
    firrtl.matchingconnect %r2w1_w_mask, %one : !firrtl.uint<1>
    %r3w1_r, %r3w1_w = firrtl.mem Old {depth = 4 : i64, name = "r3w1", portNames = ["r", "w"], readLatency = 3 : i32, writeLatency = 1 : i32} : !R, !W
    %r3w1_r_addr = firrtl.subfield %r3w1_r[addr] : !R
    %r3w1_r_en = firrtl.subfield %r3w1_r[en] : !R
    %r3w1_r_clk = firrtl.subfield %r3w1_r[clk] : !R
    %r3w1_r_data = firrtl.subfield %r3w1_r[data] : !R
    firrtl.matchingconnect %r3w1_r_addr, %ra : !firrtl.uint<2>
    firrtl.matchingconnect %r3w1_r_en, %one : !firrtl.uint<1>
    firrtl.matchingconnect %r3w1_r_clk, %clk : !firrtl.clock
    firrtl.matchingconnect %r3w1, %r3w1_r_data : !firrtl.uint<4>
    %r3w1_w_addr = firrtl.subfield %r3w1_w[addr] : !W
    %r3w1_w_en = firrtl.subfield %r3w1_w[en] : !W
    %r3w1_w_clk = firrtl.subfield %r3w1_w[clk] : !W
    %r3w1_w_data = firrtl.subfield %r3w1_w[data] : !W
    %r3w1_w_mask = firrtl.subfield %r3w1_w[mask] : !W
    firrtl.matchingconnect %r3w1_w_addr, %wa : !firrtl.uint<2>
    firrtl.matchingconnect %r3w1_w_en, %we : !firrtl.uint<1>
    firrtl.matchingconnect %r3w1_w_clk, %clk : !firrtl.clock
    firrtl.matchingconnect %r3w1_w_data, %wd : !firrtl.uint<4>
    firrtl.matchingconnect %r3w1_w_mask, %one : !firrtl.uint<1>
    %r2und_r, %r2und_w = firrtl.mem Undefined {depth = 4 : i64, name = "r2und", portNames = ["r", "w"], readLatency = 2 : i32, writeLatency = 1 : i32} : !R, !W
    %r2und_r_addr = firrtl.subfield %r2und_r[addr] : !R
    %r2und_r_en = firrtl.subfield %r2und_r[en] : !R
    %r2und_r_clk = firrtl.subfield %r2und_r[clk] : !R
    %r2und_r_data = firrtl.subfield %r2und_r[data] : !R
    firrtl.matchingconnect %r2und_r_addr, %ra : !firrtl.uint<2>
    firrtl.matchingconnect %r2und_r_en, %one : !firrtl.uint<1>
    firrtl.matchingconnect %r2und_r_clk, %clk : !firrtl.clock
    firrtl.matchingconnect %r2und, %r2und_r_data : !firrtl.uint<4>
    %r2und_w_addr = firrtl.subfield %r2und_w[addr] : !W
    %r2und_w_en = firrtl.subfield %r2und_w[en] : !W
    %r2und_w_clk = firrtl.subfield %r2und_w[clk] : !W
    %r2und_w_data = firrtl.subfield %r2und_w[data] : !W
    %r2und_w_mask = firrtl.subfield %r2und_w[mask] : !W
    firrtl.matchingconnect %r2und_w_addr, %wa : !firrtl.uint<2>
    firrtl.matchingconnect %r2und_w_en, %we : !firrtl.uint<1>
    firrtl.matchingconnect %r2und_w_clk, %clk : !firrtl.clock
    firrtl.matchingconnect %r2und_w_data, %wd : !firrtl.uint<4>
    firrtl.matchingconnect %r2und_w_mask, %one : !firrtl.uint<1>
    %r2new_r, %r2new_w = firrtl.mem New {depth = 4 : i64, name = "r2new", portNames = ["r", "w"], readLatency = 2 : i32, writeLatency = 1 : i32} : !R, !W
    %r2new_r_addr = firrtl.subfield %r2new_r[addr] : !R
    %r2new_r_en = firrtl.subfield %r2new_r[en] : !R
    %r2new_r_clk = firrtl.subfield %r2new_r[clk] : !R
    %r2new_r_data = firrtl.subfield %r2new_r[data] : !R
    firrtl.matchingconnect %r2new_r_addr, %ra : !firrtl.uint<2>
    firrtl.matchingconnect %r2new_r_en, %one : !firrtl.uint<1>
    firrtl.matchingconnect %r2new_r_clk, %clk : !firrtl.clock
    firrtl.matchingconnect %r2new, %r2new_r_data : !firrtl.uint<4>
    %r2new_w_addr = firrtl.subfield %r2new_w[addr] : !W
    %r2new_w_en = firrtl.subfield %r2new_w[en] : !W
    %r2new_w_clk = firrtl.subfield %r2new_w[clk] : !W
    %r2new_w_data = firrtl.subfield %r2new_w[data] : !W
    %r2new_w_mask = firrtl.subfield %r2new_w[mask] : !W
    firrtl.matchingconnect %r2new_w_addr, %wa : !firrtl.uint<2>
    firrtl.matchingconnect %r2new_w_en, %we : !firrtl.uint<1>
    firrtl.matchingconnect %r2new_w_clk, %clk : !firrtl.clock
    firrtl.matchingconnect %r2new_w_data, %wd : !firrtl.uint<4>
    firrtl.matchingconnect %r2new_w_mask, %one : !firrtl.uint<1>
    %r0w2_r, %r0w2_w = firrtl.mem Old {depth = 4 : i64, name = "r0w2", portNames = ["r", "w"], readLatency = 0 : i32, writeLatency = 2 : i32} : !R, !W
    %r0w2_r_addr = firrtl.subfield %r0w2_r[addr] : !R
    %r0w2_r_en = firrtl.subfield %r0w2_r[en] : !R
    %r0w2_r_clk = firrtl.subfield %r0w2_r[clk] : !R
    %r0w2_r_data = firrtl.subfield %r0w2_r[data] : !R
    firrtl.matchingconnect %r0w2_r_addr, %ra : !firrtl.uint<2>
    firrtl.matchingconnect %r0w2_r_en, %one : !firrtl.uint<1>
    firrtl.matchingconnect %r0w2_r_clk, %clk : !firrtl.clock
    firrtl.matchingconnect %r0w2, %r0w2_r_data : !firrtl.uint<4>
    %r0w2_w_addr = firrtl.subfield %r0w2_w[addr] : !W
    %r0w2_w_en = firrtl.subfield %r0w2_w[en] : !W
    %r0w2_w_clk = firrtl.subfield %r0w2_w[clk] : !W
    %r0w2_w_data = firrtl.subfield %r0w2_w[data] : !W
    %r0w2_w_mask = firrtl.subfield %r0w2_w[mask] : !W
    firrtl.matchingconnect %r0w2_w_addr, %wa : !firrtl.uint<2>
    firrtl.matchingconnect %r0w2_w_en, %we : !firrtl.uint<1>
    firrtl.matchingconnect %r0w2_w_clk, %clk : !firrtl.clock
    firrtl.matchingconnect %r0w2_w_data, %wd : !firrtl.uint<4>
    firrtl.matchingconnect %r0w2_w_mask, %one : !firrtl.uint<1>
    %r0w3_r, %r0w3_w = firrtl.mem Old {depth = 4 : i64, name = "r0w3", portNames = ["r", "w"], readLatency = 0 : i32, writeLatency = 3 : i32} : !R, !W
    %r0w3_r_addr = firrtl.subfield %r0w3_r[addr] : !R
    %r0w3_r_en = firrtl.subfield %r0w3_r[en] : !R
    %r0w3_r_clk = firrtl.subfield %r0w3_r[clk] : !R
    %r0w3_r_data = firrtl.subfield %r0w3_r[data] : !R
    firrtl.matchingconnect %r0w3_r_addr, %ra : !firrtl.uint<2>
    firrtl.matchingconnect %r0w3_r_en, %one : !firrtl.uint<1>
    firrtl.matchingconnect %r0w3_r_clk, %clk : !firrtl.clock
    firrtl.matchingconnect %r0w3, %r0w3_r_data : !firrtl.uint<4>
    %r0w3_w_addr = firrtl.subfield %r0w3_w[addr] : !W
    %r0w3_w_en = firrtl.subfield %r0w3_w[en] : !W
    %r0w3_w_clk = firrtl.subfield %r0w3_w[clk] : !W
    %r0w3_w_data = firrtl.subfield %r0w3_w[data] : !W
    %r0w3_w_mask = firrtl.subfield %r0w3_w[mask] : !W
    firrtl.matchingconnect %r0w3_w_addr, %wa : !firrtl.uint<2>
    firrtl.matchingconnect %r0w3_w_en, %we : !firrtl.uint<1>
    firrtl.matchingconnect %r0w3_w_clk, %clk : !firrtl.clock
    firrtl.matchingconnect %r0w3_w_data, %wd : !firrtl.uint<4>
    firrtl.matchingconnect %r0w3_w_mask, %one : !firrtl.uint<1>
    %r1w3_r, %r1w3_w = firrtl.mem Old {depth = 4 : i64, name = "r1w3", portNames = ["r", "w"], readLatency = 1 : i32, writeLatency = 3 : i32} : !R, !W
    %r1w3_r_addr = firrtl.subfield %r1w3_r[addr] : !R
    %r1w3_r_en = firrtl.subfield %r1w3_r[en] : !R
    %r1w3_r_clk = firrtl.subfield %r1w3_r[clk] : !R
    %r1w3_r_data = firrtl.subfield %r1w3_r[data] : !R
    firrtl.matchingconnect %r1w3_r_addr, %ra : !firrtl.uint<2>
    firrtl.matchingconnect %r1w3_r_en, %one : !firrtl.uint<1>
    firrtl.matchingconnect %r1w3_r_clk, %clk : !firrtl.clock
    firrtl.matchingconnect %r1w3, %r1w3_r_data : !firrtl.uint<4>
    %r1w3_w_addr = firrtl.subfield %r1w3_w[addr] : !W
    %r1w3_w_en = firrtl.subfield %r1w3_w[en] : !W
    %r1w3_w_clk = firrtl.subfield %r1w3_w[clk] : !W
    %r1w3_w_data = firrtl.subfield %r1w3_w[data] : !W
    %r1w3_w_mask = firrtl.subfield %r1w3_w[mask] : !W
    firrtl.matchingconnect %r1w3_w_addr, %wa : !firrtl.uint<2>
    firrtl.matchingconnect %r1w3_w_en, %we : !firrtl.uint<1>
    firrtl.matchingconnect %r1w3_w_clk, %clk : !firrtl.clock
    firrtl.matchingconnect %r1w3_w_data, %wd : !firrtl.uint<4>
    firrtl.matchingconnect %r1w3_w_mask, %one : !firrtl.uint<1>
  }
}
