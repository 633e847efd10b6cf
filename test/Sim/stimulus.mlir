// The stimulus depends on the seed, the leaf path and the cycle only: the
// same circuit with its ports in another order sees the same inputs. Resets
// (a uint<1> named reset and every asyncreset) are asserted in cycles 0 and 1.
// RUN: orbek-sim %s --cycles 6 --seed 11 > %t.a
// RUN: orbek-sim %S/Inputs/ports-reordered.mlir --cycles 6 --seed 11 > %t.b
// RUN: diff %t.a %t.b
// RUN: orbek-sim %s --cycles 6 --seed 12 > %t.c
// RUN: not diff %t.a %t.c
// RUN: FileCheck %s < %t.a

// CHECK:      cycle 0
// CHECK-NEXT:   o_arst = 1
// CHECK-NEXT:   o_b.x = {{[01]{5}$}}
// CHECK-NEXT:   o_b.y = {{[01]{2}$}}
// CHECK-NEXT:   o_reset = 1
// CHECK-NEXT:   o_v[0] = {{[01]{3}$}}
// CHECK-NEXT:   o_v[1] = {{[01]{3}$}}
// CHECK-NEXT:   o_wide = {{[01]{70}$}}
// CHECK-NEXT: cycle 1
// CHECK-NEXT:   o_arst = 1
// CHECK:        o_reset = 1
// CHECK:      cycle 2

firrtl.circuit "S" {
  firrtl.module @S(in %reset: !firrtl.uint<1>, in %arst: !firrtl.asyncreset,
                   in %b: !firrtl.bundle<x: uint<5>, y: sint<2>>,
                   in %v: !firrtl.vector<uint<3>, 2>, in %wide: !firrtl.uint<70>,
                   out %o_reset: !firrtl.uint<1>, out %o_arst: !firrtl.asyncreset,
                   out %o_b: !firrtl.bundle<x: uint<5>, y: sint<2>>,
                   out %o_v: !firrtl.vector<uint<3>, 2>, out %o_wide: !firrtl.uint<70>) {
    firrtl.matchingconnect %o_reset, %reset : !firrtl.uint<1>
    firrtl.matchingconnect %o_arst, %arst : !firrtl.asyncreset
    firrtl.matchingconnect %o_b, %b : !firrtl.bundle<x: uint<5>, y: sint<2>>
    firrtl.matchingconnect %o_v, %v : !firrtl.vector<uint<3>, 2>
    firrtl.matchingconnect %o_wide, %wide : !firrtl.uint<70>
  }
}
