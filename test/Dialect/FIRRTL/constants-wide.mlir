// RUN: orbek-opt %s | FileCheck %s
// RUN: orbek-opt --emit-bytecode %s | orbek-opt | FileCheck %s

// The widest constant an integer attribute holds reads, verifies and reads
// back from bytecode with its width.
firrtl.circuit "Wide" {
firrtl.module @Wide() {
  // CHECK: %c1_ui16777215 = firrtl.constant 1 : !firrtl.uint<16777215>
  %0 = firrtl.constant 1 : !firrtl.uint<16777215>
}
}
