// RUN: orbek-opt --allow-unregistered-dialect %s | FileCheck %s
// RUN: orbek-opt --allow-unregistered-dialect %s | orbek-opt --allow-unregistered-dialect | FileCheck %s
// RUN: orbek-opt --allow-unregistered-dialect --mlir-print-op-generic %s | orbek-opt --allow-unregistered-dialect | FileCheck %s
// RUN: orbek-opt --allow-unregistered-dialect --emit-bytecode %s | orbek-opt --allow-unregistered-dialect | FileCheck %s

// CHECK-LABEL: "test.arrays"
// CHECK-SAME: () -> (!hw.array<4xi8>, !hw.array<0xi1>, !hw.array<2x!hw.array<3xi4>>, !hw.array<1x!hw.struct<a: i1>>)
%0:4 = "test.arrays"() : () -> (!hw.array<4xi8>, !hw.array<0xi1>, !hw.array<2x!hw.array<3xi4>>, !hw.array<1x!hw.struct<a: i1>>)

// The offset is printed only when it is not zero.
// CHECK-LABEL: "test.unions"
// CHECK-SAME: () -> (!hw.union<a: i1, b: i8 offset 4>, !hw.union<>, !hw.union<"x y": i2, z: i3>, !hw.union<offset: i1 offset 18446744073709551615>)
%1:4 = "test.unions"() : () -> (!hw.union<a: i1 offset 0, b: i8 offset 4>, !hw.union<>, !hw.union<"x y": i2, z: i3>, !hw.union<offset: i1 offset 18446744073709551615>)

// CHECK-LABEL: "test.aliases"
// CHECK-SAME: () -> (!hw.typealias<@Types::@word, i32>, !hw.typealias<@Types::@outer, !hw.typealias<@Types::@word, i32>>, !hw.typealias<@flat, !hw.array<2xi1>>)
%2:3 = "test.aliases"() : () -> (!hw.typealias<@Types::@word, i32>, !hw.typealias<@Types::@outer, !hw.typealias<@Types::@word, i32>>, !hw.typealias<@flat, !hw.array<2xi1>>)

// CHECK-LABEL: "test.clocks"
// CHECK-SAME: () -> (!seq.clock, !hw.array<2x!seq.clock>)
%3:2 = "test.clocks"() : () -> (!seq.clock, !hw.array<2x!seq.clock>)
