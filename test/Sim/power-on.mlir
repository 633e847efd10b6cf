// A uint<1> input named init is a power-on reset: asserted in cycles 0 and
// 1 and never again, where rst comes back now and then.
// RUN: orbek-sim %s --cycles 16 --seed 3 | FileCheck %s

// CHECK:      cycle 0
// CHECK-NEXT:   o_init = 1
// CHECK-NEXT:   o_rst = 1
// CHECK-NEXT: cycle 1
// CHECK-NEXT:   o_init = 1
// CHECK-NEXT:   o_rst = 1
// CHECK-NEXT: cycle 2
// CHECK-NEXT:   o_init = 0
// CHECK-COUNT-13: o_init = 0
// CHECK-NOT:  o_init = 1

// Later resets come from rst alone.
// RUN: orbek-sim %s --cycles 16 --seed 3 | FileCheck %s --check-prefix=RST
// RST:        cycle 2
// RST:        o_rst = 1

firrtl.circuit "P" {
  firrtl.module @P(in %init: !firrtl.uint<1>, in %rst: !firrtl.uint<1>,
                   out %o_init: !firrtl.uint<1>, out %o_rst: !firrtl.uint<1>) {
    firrtl.matchingconnect %o_init, %init : !firrtl.uint<1>
    firrtl.matchingconnect %o_rst, %rst : !firrtl.uint<1>
  }
}
