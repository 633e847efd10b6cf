// RUN: orbek-opt %s | orbek-opt | FileCheck %s
// RUN: orbek-opt %s --mlir-print-op-generic | orbek-opt | FileCheck %s
// RUN: orbek-opt %s --emit-bytecode | orbek-opt | FileCheck %s

// Untyped strings, printed bare in the custom forms, read back unchanged;
// quoted and escaped names included.

// CHECK-LABEL: firrtl.circuit "Top"
firrtl.circuit "Top" {
  // CHECK: firrtl.extmodule private @Ext<"a b": i32 = 2, S: none = "x">(in "in port": !firrtl.uint<1>)
  firrtl.extmodule private @Ext<"a b": i32 = 2, S: none = "x">(in "in port": !firrtl.uint<1>)
  // CHECK: firrtl.module @Top(in %clock: !firrtl.clock, in %en: !firrtl.uint<1>)
  firrtl.module @Top(in %clock: !firrtl.clock, in %en: !firrtl.uint<1>) {
    // CHECK-NEXT: firrtl.wire {name = "w\09x"} : !firrtl.uint<1>
    %w = firrtl.wire {name = "w\09x"} : !firrtl.uint<1>
    // CHECK-NEXT: firrtl.printf %clock, %en, "hi\0A" {{ *}}: !firrtl.clock, !firrtl.uint<1>
    firrtl.printf %clock, %en, "hi\0A" : !firrtl.clock, !firrtl.uint<1>
    // CHECK-NEXT: %e_in_port = firrtl.instance e @Ext(in "in port": !firrtl.uint<1>)
    %e_in_port = firrtl.instance e @Ext(in "in port": !firrtl.uint<1>)
    // CHECK-NEXT: = firrtl.string "s"
    %s = firrtl.string "s"
  }
}
