// RUN: orbek-opt %s --verify-roundtrip | FileCheck %s
// RUN: orbek-opt --emit-bytecode %s | orbek-opt | FileCheck %s

// An instance may stand in a macro-guarded block of a module body.

sv.macro.decl @SYNTHESIS
firrtl.circuit "Top" {
  firrtl.module private @Child(in %a: !firrtl.uint<1>) {}
  // CHECK-LABEL: firrtl.module @Top
  firrtl.module @Top() {
    // CHECK: sv.ifdef @SYNTHESIS {
    // CHECK-NEXT: firrtl.instance child @Child(in a: !firrtl.uint<1>)
    // CHECK: } else {
    // CHECK-NEXT: firrtl.instance other @Child(in a: !firrtl.uint<1>)
    sv.ifdef @SYNTHESIS {
      %child_a = firrtl.instance child @Child(in a: !firrtl.uint<1>)
    } else {
      %other_a = firrtl.instance other @Child(in a: !firrtl.uint<1>)
    }
  }
}
