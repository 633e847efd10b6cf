// The sample of firrtl types in examples/ prints and reads back unchanged.
// RUN: orbek-opt --allow-unregistered-dialect %S/../../../examples/types.mlir > %t.first.mlir
// RUN: orbek-opt --allow-unregistered-dialect %t.first.mlir > %t.second.mlir
// RUN: diff %t.first.mlir %t.second.mlir
// RUN: FileCheck %s --input-file=%t.first.mlir
// CHECK: "example.types"()
// CHECK-SAME: state = !firrtl.enum<Idle, Busy: uint<4>, Done = 5>
