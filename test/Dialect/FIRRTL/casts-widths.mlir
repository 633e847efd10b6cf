// RUN: orbek-opt %s | FileCheck %s
// RUN: orbek-opt %s --verify-roundtrip | FileCheck %s
// RUN: orbek-opt --emit-bytecode %s | orbek-opt | FileCheck %s

// Casts at the edges of the width ranges, and enums whose payloads are
// aliases, which count the bits of their inner types.

firrtl.circuit "Widths" {
// CHECK-LABEL: firrtl.module @Widths
firrtl.module @Widths(
    in %ea: !firrtl.enum<a: alias<Byte, uint<8>>, b: uint<1>>,
    in %emax: !firrtl.enum<a: uint<2147483646>, b: uint<1>>,
    in %ba: !firrtl.bundle<a: enum<x: alias<Byte, uint<8>>, y: uint<1>>>,
    in %v: !firrtl.vector<uint<8>, 576460752303423488>) {
  // CHECK: firrtl.asUInt %ea : (!firrtl.enum<a: alias<Byte, uint<8>>, b: uint<1>>) -> !firrtl.uint<9>
  %0 = firrtl.asUInt %ea : (!firrtl.enum<a: alias<Byte, uint<8>>, b: uint<1>>) -> !firrtl.uint<9>
  // CHECK: firrtl.asSInt %emax : (!firrtl.enum<a: uint<2147483646>, b: uint<1>>) -> !firrtl.sint<2147483647>
  %1 = firrtl.asSInt %emax : (!firrtl.enum<a: uint<2147483646>, b: uint<1>>) -> !firrtl.sint<2147483647>
  // CHECK: firrtl.hwStructCast %ba : (!firrtl.bundle<a: enum<x: alias<Byte, uint<8>>, y: uint<1>>>) -> !hw.struct<a: i9>
  %2 = firrtl.hwStructCast %ba : (!firrtl.bundle<a: enum<x: alias<Byte, uint<8>>, y: uint<1>>>) -> !hw.struct<a: i9>
  // 2^62 bits: wider than any integer, but countable.
  // CHECK: firrtl.bitcast %v : (!firrtl.vector<uint<8>, 576460752303423488>) -> !firrtl.vector<uint<1>, 4611686018427387904>
  %3 = firrtl.bitcast %v : (!firrtl.vector<uint<8>, 576460752303423488>) -> !firrtl.vector<uint<1>, 4611686018427387904>
}
}
