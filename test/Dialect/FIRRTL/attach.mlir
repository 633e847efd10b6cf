// RUN: orbek-opt %s | FileCheck %s
// RUN: orbek-opt %s | orbek-opt | FileCheck %s
// RUN: orbek-opt %s --mlir-print-op-generic --mlir-print-debuginfo | orbek-opt | FileCheck %s

// Attach and force in the forms that verify.

firrtl.circuit "M" {
// CHECK-LABEL: firrtl.module @M
firrtl.module @M(in %a: !firrtl.analog<8>, in %b: !firrtl.analog<8>,
                 in %u: !firrtl.analog, in %al: !firrtl.alias<Pin, analog<8>>,
                 in %x: !firrtl.uint<4>, in %y: !firrtl.bundle<p: uint<1>>) {
  // CHECK: firrtl.attach %a, %b : !firrtl.analog<8>, !firrtl.analog<8>
  firrtl.attach %a, %b : !firrtl.analog<8>, !firrtl.analog<8>
  // Uninferred widths are skipped.
  // CHECK: firrtl.attach %a, %u, %b : !firrtl.analog<8>, !firrtl.analog, !firrtl.analog<8>
  firrtl.attach %a, %u, %b : !firrtl.analog<8>, !firrtl.analog, !firrtl.analog<8>
  // CHECK: firrtl.attach %al, %a : !firrtl.alias<Pin, analog<8>>, !firrtl.analog<8>
  firrtl.attach %al, %a : !firrtl.alias<Pin, analog<8>>, !firrtl.analog<8>
  // CHECK: firrtl.attach %u : !firrtl.analog
  firrtl.attach %u : !firrtl.analog
  // An attach of nothing is written without a type list.
  // CHECK: firrtl.attach {{$}}
  firrtl.attach
  // CHECK: firrtl.attach {{ *}}{tag = 1 : i32}{{$}}
  firrtl.attach {tag = 1 : i32}

  %w = firrtl.wire : !firrtl.uint<4>
  // CHECK: firrtl.force %w, %x : !firrtl.uint<4>, !firrtl.uint<4>
  firrtl.force %w, %x : !firrtl.uint<4>, !firrtl.uint<4>
  // CHECK: firrtl.force %y, %y {tag} : !firrtl.bundle<p: uint<1>>, !firrtl.bundle<p: uint<1>>
  firrtl.force %y, %y {tag} : !firrtl.bundle<p: uint<1>>, !firrtl.bundle<p: uint<1>>
}
}
