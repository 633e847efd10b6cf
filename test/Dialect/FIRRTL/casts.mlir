// RUN: orbek-opt %s | FileCheck %s
// RUN: orbek-opt %s --verify-roundtrip | FileCheck %s
// RUN: orbek-opt --emit-bytecode %s | orbek-opt | FileCheck %s

// Bit, struct, const and reset casts that verify. Bit casts and struct
// casts take no name from `name`; const and reset casts do.

firrtl.circuit "Casts" {
// CHECK-LABEL: firrtl.module @Casts
firrtl.module @Casts(
    in %u8: !firrtl.uint<8>, in %cu8: !firrtl.const.uint<8>,
    in %clk: !firrtl.clock, in %r: !firrtl.reset, in %ar: !firrtl.asyncreset,
    in %cr: !firrtl.const.reset, in %u1: !firrtl.uint<1>, in %uw: !firrtl.uint,
    in %fb: !firrtl.bundle<a: uint<1>, b flip: uint<2>>,
    in %bb: !firrtl.bundle<a: uint<1>, b: uint<2>>,
    in %wb: !firrtl.bundle<a: uint, z: uint<0>, v: vector<uint<1>, 2>>,
    in %cv: !firrtl.const.vector<uint<1>, 2>,
    in %s: !hw.struct<a: i1, b: i2>,
    in %ab: !firrtl.alias<AB, bundle<a: uint<1>, b: uint<2>>>) {

  // CHECK: %{{[0-9]+}} = firrtl.bitcast %u8 : (!firrtl.uint<8>) -> !firrtl.vector<uint<1>, 8>
  %0 = firrtl.bitcast %u8 : (!firrtl.uint<8>) -> !firrtl.vector<uint<1>, 8>
  // CHECK: %{{[0-9]+}} = firrtl.bitcast %u8 {name = "x"} : (!firrtl.uint<8>) -> !firrtl.sint<8>
  %1 = firrtl.bitcast %u8 {name = "x"} : (!firrtl.uint<8>) -> !firrtl.sint<8>
  // Clocks and resets are one bit.
  // CHECK: %{{[0-9]+}} = firrtl.bitcast %clk : (!firrtl.clock) -> !firrtl.uint<1>
  %2 = firrtl.bitcast %clk : (!firrtl.clock) -> !firrtl.uint<1>
  // CHECK: %{{[0-9]+}} = firrtl.bitcast %ar : (!firrtl.asyncreset) -> !firrtl.reset
  %3 = firrtl.bitcast %ar : (!firrtl.asyncreset) -> !firrtl.reset
  // The flipped field of the input counts.
  // CHECK: %{{[0-9]+}} = firrtl.bitcast %fb : (!firrtl.bundle<a: uint<1>, b flip: uint<2>>) -> !firrtl.uint<3>
  %4 = firrtl.bitcast %fb : (!firrtl.bundle<a: uint<1>, b flip: uint<2>>) -> !firrtl.uint<3>
  // Const may be dropped, or kept by a const input.
  // CHECK: %{{[0-9]+}} = firrtl.bitcast %cu8 : (!firrtl.const.uint<8>) -> !firrtl.uint<8>
  %5 = firrtl.bitcast %cu8 : (!firrtl.const.uint<8>) -> !firrtl.uint<8>
  // CHECK: %{{[0-9]+}} = firrtl.bitcast %cu8 : (!firrtl.const.uint<8>) -> !firrtl.const.vector<uint<4>, 2>
  %6 = firrtl.bitcast %cu8 : (!firrtl.const.uint<8>) -> !firrtl.const.vector<uint<4>, 2>
  // CHECK: %{{[0-9]+}} = firrtl.bitcast %bb : (!firrtl.bundle<a: uint<1>, b: uint<2>>) -> !firrtl.uint<3>
  %7 = firrtl.bitcast %bb : (!firrtl.bundle<a: uint<1>, b: uint<2>>) -> !firrtl.uint<3>

  // CHECK: %{{[0-9]+}} = firrtl.hwStructCast %bb : (!firrtl.bundle<a: uint<1>, b: uint<2>>) -> !hw.struct<a: i1, b: i2>
  %8 = firrtl.hwStructCast %bb : (!firrtl.bundle<a: uint<1>, b: uint<2>>) -> !hw.struct<a: i1, b: i2>
  // CHECK: %{{[0-9]+}} = firrtl.hwStructCast %s : (!hw.struct<a: i1, b: i2>) -> !firrtl.bundle<a: uint<1>, b: uint<2>>
  %9 = firrtl.hwStructCast %s : (!hw.struct<a: i1, b: i2>) -> !firrtl.bundle<a: uint<1>, b: uint<2>>
  // Flips are not looked at; aliases are seen through.
  // CHECK: %{{[0-9]+}} = firrtl.hwStructCast %s : (!hw.struct<a: i1, b: i2>) -> !firrtl.bundle<a: uint<1>, b flip: uint<2>>
  %10 = firrtl.hwStructCast %s : (!hw.struct<a: i1, b: i2>) -> !firrtl.bundle<a: uint<1>, b flip: uint<2>>
  // CHECK: %{{[0-9]+}} = firrtl.hwStructCast %ab : (!firrtl.alias<AB, bundle<a: uint<1>, b: uint<2>>>) -> !hw.struct<a: i1, b: i2>
  %11 = firrtl.hwStructCast %ab : (!firrtl.alias<AB, bundle<a: uint<1>, b: uint<2>>>) -> !hw.struct<a: i1, b: i2>
  // Fields of uninferred or zero width, and aggregates, pass the width test.
  // CHECK: %{{[0-9]+}} = firrtl.hwStructCast %wb : (!firrtl.bundle<a: uint, z: uint<0>, v: vector<uint<1>, 2>>) -> !hw.struct<a: i5, z: i4, v: i7>
  %12 = firrtl.hwStructCast %wb : (!firrtl.bundle<a: uint, z: uint<0>, v: vector<uint<1>, 2>>) -> !hw.struct<a: i5, z: i4, v: i7>
  // CHECK: %[[EMPTY:.+]] = firrtl.invalidvalue : !firrtl.bundle<>
  // CHECK: %{{[0-9]+}} = firrtl.hwStructCast %[[EMPTY]] : (!firrtl.bundle<>) -> !hw.struct<>
  %14 = firrtl.invalidvalue : !firrtl.bundle<>
  %13 = firrtl.hwStructCast %14 : (!firrtl.bundle<>) -> !hw.struct<>

  // CHECK: %{{[0-9]+}} = firrtl.constCast %cu8 : (!firrtl.const.uint<8>) -> !firrtl.uint<8>
  %15 = firrtl.constCast %cu8 : (!firrtl.const.uint<8>) -> !firrtl.uint<8>
  // CHECK: %same = firrtl.constCast %u8 {name = "same"} : (!firrtl.uint<8>) -> !firrtl.uint<8>
  %16 = firrtl.constCast %u8 {name = "same"} : (!firrtl.uint<8>) -> !firrtl.uint<8>
  // CHECK: %{{[0-9]+}} = firrtl.constCast %cu8 : (!firrtl.const.uint<8>) -> !firrtl.const.uint<8>
  %17 = firrtl.constCast %cu8 : (!firrtl.const.uint<8>) -> !firrtl.const.uint<8>
  // Elements inherit the const of the vector that holds them.
  // CHECK: %{{[0-9]+}} = firrtl.constCast %cv : (!firrtl.const.vector<uint<1>, 2>) -> !firrtl.vector<const.uint<1>, 2>
  %18 = firrtl.constCast %cv : (!firrtl.const.vector<uint<1>, 2>) -> !firrtl.vector<const.uint<1>, 2>

  // CHECK: %{{[0-9]+}} = firrtl.resetCast %u1 : (!firrtl.uint<1>) -> !firrtl.reset
  %19 = firrtl.resetCast %u1 : (!firrtl.uint<1>) -> !firrtl.reset
  // CHECK: %{{[0-9]+}} = firrtl.resetCast %r : (!firrtl.reset) -> !firrtl.asyncreset
  %20 = firrtl.resetCast %r : (!firrtl.reset) -> !firrtl.asyncreset
  // CHECK: %{{[0-9]+}} = firrtl.resetCast %ar : (!firrtl.asyncreset) -> !firrtl.uint<1>
  %21 = firrtl.resetCast %ar : (!firrtl.asyncreset) -> !firrtl.uint<1>
  // CHECK: %{{[0-9]+}} = firrtl.resetCast %uw : (!firrtl.uint) -> !firrtl.reset
  %22 = firrtl.resetCast %uw : (!firrtl.uint) -> !firrtl.reset
  // CHECK: %r2 = firrtl.resetCast %cr {name = "r2"} : (!firrtl.const.reset) -> !firrtl.const.asyncreset
  %23 = firrtl.resetCast %cr {name = "r2"} : (!firrtl.const.reset) -> !firrtl.const.asyncreset
}
}
