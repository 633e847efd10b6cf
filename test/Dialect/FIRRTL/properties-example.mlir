// RUN: orbek-opt %s | FileCheck %s --strict-whitespace --match-full-lines
// RUN: orbek-opt --emit-bytecode %s | orbek-opt | FileCheck %s --strict-whitespace --match-full-lines

// The example constants print back exactly as written, whole lines.

firrtl.circuit "Top" {
  firrtl.module @Top() {
    // CHECK:      %0 = firrtl.bool true
    // CHECK-NEXT:      %1 = firrtl.integer -5
    // CHECK-NEXT:      %2 = firrtl.double 1.500000e+00 : f64
    // CHECK-NEXT:      %3 = firrtl.string "result"
    %0 = firrtl.bool true
    %1 = firrtl.integer -5
    %2 = firrtl.double 1.500000e+00 : f64
    %3 = firrtl.string "result"
  }
}
