// RUN: orbek-opt --allow-unregistered-dialect %s | FileCheck %s
// RUN: orbek-opt --allow-unregistered-dialect %s | orbek-opt --allow-unregistered-dialect | FileCheck %s
// RUN: orbek-opt --allow-unregistered-dialect --emit-bytecode %s | orbek-opt --allow-unregistered-dialect | FileCheck %s

// CHECK-LABEL: "test.structs"
// CHECK-SAME: () -> (!hw.struct<a: i1, b: i2>, !hw.struct<>, !hw.struct<"a b": i1, outer: !hw.struct<x: i8>>, !hw.struct<clk: i1, in: f32>)
%0:4 = "test.structs"() : () -> (!hw.struct<a: i1, b: i2>, !hw.struct<>, !hw.struct<"a b": i1, outer: !hw.struct<x: i8>>, !hw.struct<clk: i1, "in": f32>)
