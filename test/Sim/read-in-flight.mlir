// A read in flight meets only the writes to its own word (read latency 3,
// Old). Word 0, read every cycle, is written 0101 in cycle 0 and 0111 in
// cycle 5: the read taken in there gets 0101, the one in flight (shown in
// cycle 7) is x where the write changed the word. A write to word 1 in cycle
// 6 leaves the read of cycle 5 alone: it shows 0101 in cycle 8 with that
// write and without it.
// RUN: grep '^// IN: ' %s | sed 's#^// IN: ##' > %t.in
// RUN: sed 's#^6 we 1$#6 we 0#' %t.in > %t.nowrite
// RUN: orbek-sim %s --cycles 10 --inputs %t.in | awk '/ = /{row=row" "$3} END{print "write" row}' > %t.out
// RUN: orbek-sim %s --cycles 10 --inputs %t.nowrite | awk '/ = /{row=row" "$3} END{print "nowrite" row}' >> %t.out
// RUN: FileCheck %s < %t.out

// IN: 0 ra 0
// IN: 0 wa 0
// IN: 0 wd 0101
// IN: 0 we 1
// IN: 1 ra 0
// IN: 1 we 0
// IN: 2 ra 0
// IN: 2 we 0
// IN: 3 ra 0
// IN: 3 we 0
// IN: 4 ra 0
// IN: 4 we 0
// IN: 5 ra 0
// IN: 5 wa 0
// IN: 5 wd 0111
// IN: 5 we 1
// IN: 6 ra 0
// IN: 6 wa 1
// IN: 6 wd 1111
// IN: 6 we 1
// IN: 7 ra 0
// IN: 7 we 0
// IN: 8 ra 0
// IN: 8 we 0
// IN: 9 ra 0
// IN: 9 we 0

// Cycles 0 to 9.
// CHECK:      {{^}}write xxxx xxxx xxxx xxxx 0101 0101 0101 01x1 0101 0111
// CHECK-NEXT: {{^}}nowrite xxxx xxxx xxxx xxxx 0101 0101 0101 01x1 0101 0111
!R = !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data flip: uint<4>>
!W = !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data: uint<4>, mask: uint<1>>
firrtl.circuit "F" {
  firrtl.module @F(in %clk: !firrtl.clock, in %ra: !firrtl.uint<1>,
                   in %wa: !firrtl.uint<1>, in %wd: !firrtl.uint<4>,
                   in %we: !firrtl.uint<1>, out %q: !firrtl.uint<4>) {
    %one = firrtl.constant 1 : !firrtl.uint<1>
    %r, %w = firrtl.mem Old {depth = 2 : i64, name = "m", portNames = ["r", "w"], readLatency = 3 : i32, writeLatency = 1 : i32} : !R, !W
    %r_addr = firrtl.subfield %r[addr] : !R
    %r_en = firrtl.subfield %r[en] : !R
    %r_clk = firrtl.subfield %r[clk] : !R
    %r_data = firrtl.subfield %r[data] : !R
    firrtl.matchingconnect %r_addr, %ra : !firrtl.uint<1>
    firrtl.matchingconnect %r_en, %one : !firrtl.uint<1>
    firrtl.matchingconnect %r_clk, %clk : !firrtl.clock
    firrtl.matchingconnect %q, %r_data : !firrtl.uint<4>
    %w_addr = firrtl.subfield %w[addr] : !W
    %w_en = firrtl.subfield %w[en] : !W
    %w_clk = firrtl.subfield %w[clk] : !W
    %w_data = firrtl.subfield %w[data] : !W
    %w_mask = firrtl.subfield %w[mask] : !W
    firrtl.matchingconnect %w_addr, %wa : !firrtl.uint<1>
    firrtl.matchingconnect %w_en, %we : !firrtl.uint<1>
    firrtl.matchingconnect %w_clk, %clk : !firrtl.clock
    firrtl.matchingconnect %w_data, %wd : !firrtl.uint<4>
    firrtl.matchingconnect %w_mask, %one : !firrtl.uint<1>
  }
}
