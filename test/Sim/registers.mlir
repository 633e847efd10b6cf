// Registers: hold when not driven, self-drive keeps x, a synchronous reset
// taken at the edge (merged bit by bit when the reset is x), an asynchronous
// reset seen at once and taken at the edge.
// RUN: grep '^// IN: ' %s | sed 's#^// IN: ##' > %t.in
// RUN: orbek-sim %s --cycles 5 --inputs %t.in | FileCheck %s

// IN: 0 reset 1
// IN: 0 arst 0
// IN: 0 d 0011
// IN: 0 en 1
// IN: 1 reset 0
// IN: 1 arst 1
// IN: 1 d 0110
// IN: 1 en 0
// IN: 2 reset x
// IN: 2 arst 0
// IN: 2 d 0111
// IN: 2 en 1
// IN: 3 reset 0
// IN: 3 arst x
// IN: 3 d 1000
// IN: 3 en 0
// IN: 4 reset 0
// IN: 4 arst 0
// IN: 4 d 0000
// IN: 4 en 0

// CHECK:      cycle 0
// CHECK-NEXT:   o_async = xxxx
// CHECK-NEXT:   o_hold = xxxx
// CHECK-NEXT:   o_self = xxxx
// CHECK-NEXT:   o_sync = xxxx
// CHECK-NEXT: cycle 1
// CHECK-NEXT:   o_async = 1001
// CHECK-NEXT:   o_hold = 0011
// CHECK-NEXT:   o_self = xxxx
// CHECK-NEXT:   o_sync = 0101
// CHECK-NEXT: cycle 2
// CHECK-NEXT:   o_async = 1001
// CHECK-NEXT:   o_hold = 0011
// CHECK-NEXT:   o_self = xxxx
// CHECK-NEXT:   o_sync = 0110
// CHECK-NEXT: cycle 3
// CHECK-NEXT:   o_async = xxx1
// CHECK-NEXT:   o_hold = 0111
// CHECK-NEXT:   o_self = xxxx
// CHECK-NEXT:   o_sync = 01x1
// CHECK-NEXT: cycle 4
// CHECK-NEXT:   o_async = 100x
// CHECK-NEXT:   o_hold = 0111
// CHECK-NEXT:   o_self = xxxx
// CHECK-NEXT:   o_sync = 1000
// CHECK-NOT:  =

firrtl.circuit "R" {
  firrtl.module @R(in %clk: !firrtl.clock, in %reset: !firrtl.uint<1>,
                   in %arst: !firrtl.asyncreset, in %d: !firrtl.uint<4>,
                   in %en: !firrtl.uint<1>, out %o_hold: !firrtl.uint<4>,
                   out %o_sync: !firrtl.uint<4>, out %o_async: !firrtl.uint<4>,
                   out %o_self: !firrtl.uint<4>) {
    %r1 = firrtl.reg %clk : !firrtl.clock, !firrtl.uint<4>
    firrtl.when %en : !firrtl.uint<1> {
      firrtl.matchingconnect %r1, %d : !firrtl.uint<4>
    }
    firrtl.matchingconnect %o_hold, %r1 : !firrtl.uint<4>
    %c5 = firrtl.constant 5 : !firrtl.uint<4>
    %r2 = firrtl.regreset %clk, %reset, %c5 : !firrtl.clock, !firrtl.uint<1>, !firrtl.uint<4>, !firrtl.uint<4>
    firrtl.matchingconnect %r2, %d : !firrtl.uint<4>
    firrtl.matchingconnect %o_sync, %r2 : !firrtl.uint<4>
    %c9 = firrtl.constant 9 : !firrtl.uint<4>
    %r3 = firrtl.regreset %clk, %arst, %c9 : !firrtl.clock, !firrtl.asyncreset, !firrtl.uint<4>, !firrtl.uint<4>
    firrtl.matchingconnect %r3, %d : !firrtl.uint<4>
    firrtl.matchingconnect %o_async, %r3 : !firrtl.uint<4>
    %r4 = firrtl.reg %clk : !firrtl.clock, !firrtl.uint<4>
    firrtl.matchingconnect %r4, %r4 : !firrtl.uint<4>
    firrtl.matchingconnect %o_self, %r4 : !firrtl.uint<4>
  }
}
