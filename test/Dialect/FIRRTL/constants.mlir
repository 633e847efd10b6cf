// RUN: orbek-opt %s | FileCheck %s
// RUN: orbek-opt %s --verify-roundtrip | FileCheck %s
// RUN: orbek-opt --emit-bytecode %s | orbek-opt | FileCheck %s
// RUN: orbek-opt %s --mlir-print-op-generic | FileCheck %s --check-prefix=GENERIC

// Integer, special and aggregate constants and invalid values: their text,
// the values they hold, and the names their results print under.

firrtl.circuit "Constants" {
// CHECK-LABEL: firrtl.module @Constants
firrtl.module @Constants() {
  // CHECK: %c42_ui8 = firrtl.constant 42 : !firrtl.uint<8>
  // GENERIC: "firrtl.constant"() <{value = 42 : ui8}> : () -> !firrtl.uint<8>
  %0 = firrtl.constant 42 : !firrtl.uint<8>

  // A negative literal, and a positive one whose bits read as negative.
  // CHECK: %c-1_si4 = firrtl.constant -1 : !firrtl.sint<4>
  // GENERIC: <{value = -1 : si4}>
  %1 = firrtl.constant -1 : !firrtl.sint<4>
  // CHECK: %c-1_si2 = firrtl.constant -1 : !firrtl.sint<2>
  // GENERIC: <{value = -1 : si2}>
  %2 = firrtl.constant 3 : !firrtl.sint<2>
  // CHECK: %c-2_si2 = firrtl.constant -2 : !firrtl.sint<2>
  %3 = firrtl.constant -2 : !firrtl.sint<2>

  // The bit pattern of -1 in eight unsigned bits, and the widest value.
  // CHECK: %c255_ui8 = firrtl.constant 255 : !firrtl.uint<8>
  %4 = firrtl.constant -1 : !firrtl.uint<8>
  // CHECK: %c255_ui8_0 = firrtl.constant 255 : !firrtl.uint<8>
  %5 = firrtl.constant 255 : !firrtl.uint<8>
  // CHECK: %c127_si8 = firrtl.constant 127 : !firrtl.sint<8>
  %6 = firrtl.constant 0x7f : !firrtl.sint<8>
  // CHECK: %c-128_si8 = firrtl.constant -128 : !firrtl.sint<8>
  %7 = firrtl.constant 128 : !firrtl.sint<8>

  // Zero-width constants hold a zero-width attribute.
  // CHECK: %c0_ui0 = firrtl.constant 0 : !firrtl.uint<0>
  // GENERIC: <{value = 0 : ui0}> : () -> !firrtl.uint<0>
  %8 = firrtl.constant 0 : !firrtl.uint<0>
  // CHECK: %c0_si0 = firrtl.constant 0 : !firrtl.sint<0>
  // GENERIC: <{value = 0 : si0}> : () -> !firrtl.sint<0>
  %9 = firrtl.constant 0 : !firrtl.sint<0>

  // An uninferred width keeps the literal's own width.
  // CHECK: %c5_ui = firrtl.constant 5 : !firrtl.uint
  // GENERIC: <{value = 5 : ui4}> : () -> !firrtl.uint
  %10 = firrtl.constant 5 : !firrtl.uint
  // CHECK: %c-5_si = firrtl.constant -5 : !firrtl.sint
  %11 = firrtl.constant -5 : !firrtl.sint

  // Wide literals, const types and further attributes.
  // CHECK: %c1208925819614629174706175_ui80 = firrtl.constant 1208925819614629174706175 : !firrtl.uint<80>
  %12 = firrtl.constant 0xffffffffffffffffffff : !firrtl.uint<80>
  // CHECK: %c42_ui8_1 = firrtl.constant 42 : !firrtl.const.uint<8> {tag = "x"}
  %13 = firrtl.constant 42 : !firrtl.const.uint<8> {tag = "x"}

  // A constant of an alias type (only the generic form takes one) prints in
  // the generic form, keeping the alias, and is named like the type the
  // alias names.
  // CHECK: %c7_ui8 = "firrtl.constant"() <{value = 7 : ui8}> {tag} : () -> !firrtl.alias<Byte, uint<8>>
  // GENERIC: "firrtl.constant"() <{value = 7 : ui8}> {tag} : () -> !firrtl.alias<Byte, uint<8>>
  %14 = "firrtl.constant"() <{value = 7 : ui8}> {tag} : () -> !firrtl.alias<Byte, uint<8>>

  // CHECK: %c1_clock = firrtl.specialconstant 1 : !firrtl.clock
  // GENERIC: "firrtl.specialconstant"() <{value = true}> : () -> !firrtl.clock
  %15 = firrtl.specialconstant 1 : !firrtl.clock
  // CHECK: %c0_reset = firrtl.specialconstant 0 : !firrtl.reset
  %16 = firrtl.specialconstant 0 : !firrtl.reset
  // CHECK: %c1_asyncreset = firrtl.specialconstant 1 : !firrtl.asyncreset
  %17 = firrtl.specialconstant 001 : !firrtl.asyncreset
  // CHECK: %c0_clock = firrtl.specialconstant 0 : !firrtl.const.clock {tag}
  %18 = firrtl.specialconstant 0 : !firrtl.const.clock {tag}
  // CHECK: %c1_clock_2 = firrtl.specialconstant 1 : !firrtl.alias<Clk, clock>
  %19 = firrtl.specialconstant 1 : !firrtl.alias<Clk, clock>

  // Aggregate constants print their array back and take no name.
  // CHECK: %0 = firrtl.aggregateconstant [1 : ui8, 2 : ui8] : !firrtl.vector<uint<8>, 2>
  %20 = firrtl.aggregateconstant [1 : ui8, 2 : ui8] : !firrtl.vector<uint<8>, 2>
  // CHECK: %1 = firrtl.aggregateconstant [1 : ui1, [2 : ui2, 3 : ui2]] : !firrtl.bundle<a: uint<1>, b: vector<uint<2>, 2>>
  %21 = firrtl.aggregateconstant [1 : ui1, [2 : ui2, 3 : ui2]] : !firrtl.bundle<a: uint<1>, b: vector<uint<2>, 2>>
  // Vectors of bundles of vectors; leaves of any integer type and width.
  // CHECK: %2 = firrtl.aggregateconstant {{\[}}{{\[}}[1 : ui1], -1 : si3], {{\[}}[0 : ui1], 300 : ui16]] {tag} : !firrtl.vector<bundle<x: vector<uint<1>, 1>, y: sint<3>>, 2>
  %22 = firrtl.aggregateconstant [[[1 : ui1], -1 : si3], [[0 : ui1], 300 : ui16]] {tag} : !firrtl.vector<bundle<x: vector<uint<1>, 1>, y: sint<3>>, 2>
  // Empty aggregates, a clock leaf, and an alias of a bundle.
  // CHECK: %3 = firrtl.aggregateconstant [] : !firrtl.vector<uint<8>, 0>
  %23 = firrtl.aggregateconstant [] : !firrtl.vector<uint<8>, 0>
  // CHECK: %4 = firrtl.aggregateconstant [] : !firrtl.bundle<>
  %24 = firrtl.aggregateconstant [] : !firrtl.bundle<>
  // CHECK: %5 = firrtl.aggregateconstant [5 : ui3] : !firrtl.const.bundle<c: clock>
  %25 = firrtl.aggregateconstant [5 : ui3] : !firrtl.const.bundle<c: clock>
  // CHECK: %6 = firrtl.aggregateconstant [1 : ui1, 0 : ui1] : !firrtl.alias<Pair, bundle<a: uint<1>, b: uint<1>>>
  %26 = firrtl.aggregateconstant [1 : ui1, 0 : ui1] : !firrtl.alias<Pair, bundle<a: uint<1>, b: uint<1>>>

  // Invalid values are named by their type.
  // CHECK: %invalid_ui8 = firrtl.invalidvalue : !firrtl.uint<8>
  // GENERIC: "firrtl.invalidvalue"() : () -> !firrtl.uint<8>
  %27 = firrtl.invalidvalue : !firrtl.uint<8>
  // CHECK: %invalid_ui8_3 = firrtl.invalidvalue : !firrtl.uint<8>
  %28 = firrtl.invalidvalue : !firrtl.uint<8>
  // CHECK: %invalid_si = firrtl.invalidvalue : !firrtl.sint
  %29 = firrtl.invalidvalue : !firrtl.sint
  // CHECK: %invalid_si3 = firrtl.invalidvalue : !firrtl.const.sint<3>
  %30 = firrtl.invalidvalue : !firrtl.const.sint<3>
  // CHECK: %invalid_analog4 = firrtl.invalidvalue : !firrtl.analog<4>
  %31 = firrtl.invalidvalue : !firrtl.analog<4>
  // CHECK: %invalid_analog = firrtl.invalidvalue : !firrtl.analog
  %32 = firrtl.invalidvalue : !firrtl.analog
  // CHECK: %invalid_clock = firrtl.invalidvalue : !firrtl.clock
  %33 = firrtl.invalidvalue : !firrtl.clock
  // CHECK: %invalid_reset = firrtl.invalidvalue : !firrtl.reset
  %34 = firrtl.invalidvalue : !firrtl.reset
  // CHECK: %invalid_asyncreset = firrtl.invalidvalue : !firrtl.asyncreset
  %35 = firrtl.invalidvalue : !firrtl.asyncreset
  // CHECK: %invalid_ui1 = firrtl.invalidvalue {a} : !firrtl.uint<1>
  %36 = firrtl.invalidvalue {a} : !firrtl.uint<1>
  // CHECK: %invalid = firrtl.invalidvalue : !firrtl.bundle<a: uint<1>, b flip: uint<2>>
  %37 = firrtl.invalidvalue : !firrtl.bundle<a: uint<1>, b flip: uint<2>>
  // CHECK: %invalid_4 = firrtl.invalidvalue : !firrtl.vector<uint<1>, 2>
  %38 = firrtl.invalidvalue : !firrtl.vector<uint<1>, 2>
  // CHECK: %invalid_5 = firrtl.invalidvalue : !firrtl.enum<A, B>
  %39 = firrtl.invalidvalue : !firrtl.enum<A, B>
  // CHECK: %invalid_ui8_6 = firrtl.invalidvalue : !firrtl.alias<Byte, uint<8>>
  %40 = firrtl.invalidvalue : !firrtl.alias<Byte, uint<8>>
}
}
