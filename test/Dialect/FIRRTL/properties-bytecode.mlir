// RUN: orbek-opt --emit-bytecode %s | orbek-opt --mlir-print-op-generic | FileCheck %s

// Bytecode keeps the width and sign of an integer constant's attribute,
// which the custom form does not show.

firrtl.circuit "Top" {
  firrtl.module @Top() {
    // CHECK: "firrtl.integer"() <{value = 5 : si8}> : () -> !firrtl.integer
    // CHECK: "firrtl.integer"() <{value = -1 : si64}> : () -> !firrtl.integer
    %0 = "firrtl.integer"() <{value = 5 : si8}> : () -> !firrtl.integer
    %1 = "firrtl.integer"() <{value = -1 : si64}> : () -> !firrtl.integer
  }
}
