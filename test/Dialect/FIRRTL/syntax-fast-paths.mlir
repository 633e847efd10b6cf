// Spellings that the parsers read through their fast paths or around them
// (bare integer attributes, types read from their text, function types given
// by an alias) read as the generic parsers read them, and print in the usual
// form.
// RUN: orbek-opt %s | FileCheck %s --strict-whitespace
// RUN: orbek-opt %s | orbek-opt | FileCheck %s --strict-whitespace

!ft = (!firrtl.uint<8>) -> !firrtl.uint<4>
!u8 = !firrtl.uint<8>

// CHECK-LABEL: firrtl.module @C(in %x: !firrtl.uint<8>, in %b: !firrtl.bundle<a: uint<8>, "b c": vector<uint<2>, 3>>, in %v: !firrtl.vector<uint<8>, 4>, out %o: !firrtl.uint<8>) {
// CHECK-NEXT:    %0 = firrtl.bits %x 7 to 4 : (!firrtl.uint<8>) -> !firrtl.uint<4>
// CHECK-NEXT:    %1 = firrtl.bits %x 7 to 4 : (!firrtl.uint<8>) -> !firrtl.uint<4>
// CHECK-NEXT:    %2 = firrtl.pad %x, 8 : (!firrtl.uint<8>) -> !firrtl.uint<8>
// CHECK-NEXT:    %3 = firrtl.head %x, 2 {a = 1 : i64} : (!firrtl.uint<8>) -> !firrtl.uint<2>
// CHECK-NEXT:    %4 = firrtl.subindex %v[1] : !firrtl.vector<uint<8>, 4>
// CHECK-NEXT:    %5 = firrtl.subindex %v[3] : !firrtl.vector<uint<8>, 4>
// CHECK-NEXT:    %6 = firrtl.subfield %b["b c"] : !firrtl.bundle<a: uint<8>, "b c": vector<uint<2>, 3>>
// CHECK-NEXT:    %7 = firrtl.subfield %b[a] : !firrtl.bundle<a: uint<8>, "b c": vector<uint<2>, 3>>
// CHECK-NEXT:    %8 = firrtl.shl %x, 999999999 : (!firrtl.uint<8>) -> !firrtl.uint<1000000007>
// CHECK-NEXT:    %9 = firrtl.head %x, 0 : (!firrtl.uint<8>) -> !firrtl.uint<0>
// CHECK-NEXT:    %10 = firrtl.pad %x, 2147483647 : (!firrtl.uint<8>) -> !firrtl.uint<2147483647>
// CHECK-NEXT:  }
firrtl.circuit "C" {
  firrtl.module @C(in %x: !firrtl.uint<8>, in %b: !firrtl.bundle<a: uint<8>, "b c": vector<uint<2>, 3>>, in %v: !firrtl.vector<uint<8>, 4>, out %o: !u8) {
    // Hexadecimal, leading zeros and a function type given by an alias.
    %0 = firrtl.bits %x 0x7 to 0x4 : !ft
    %1 = firrtl.bits %x 07 to 04 : (!firrtl.uint<8>) -> !firrtl.uint<4>
    %2 = firrtl.pad %x, 0000000008 : (!u8) -> !firrtl.uint<8>
    // A parenthesised result.
    %3 = firrtl.head %x, 2 {a = 1} : (!firrtl.uint<8>) -> (!firrtl.uint<2>)
    %4 = firrtl.subindex %v[0x1] : !firrtl.vector<uint<8>, 4>
    // Types written with other spacing than the printer's.
    %5 = firrtl.subindex %v[03] : !firrtl.vector< uint<8> , 4 >
    %6 = firrtl.subfield %b["b c"] : !firrtl.bundle<a: uint<8>, "b c": vector<uint<2>, 3>>
    %7 = firrtl.subfield %b[a] : !firrtl.bundle<a :uint<8>,"b c" : vector<uint<2>,3>>
    // The longest literal read directly, and the widest the attribute holds.
    %8 = firrtl.shl %x, 999999999 : (!firrtl.uint<8>) -> !firrtl.uint<1000000007>
    %9 = firrtl.head %x, 0 : (!firrtl.uint<8>) -> !firrtl.uint<0>
    %10 = firrtl.pad %x, 2147483647 : (!firrtl.uint<8>) -> !firrtl.uint<2147483647>
  }
}

// The types of mux and cat read as a function type reads: given by an
// alias, with a parenthesised result, with other spacing, and none at all.
!mt = (!firrtl.uint<1>, !firrtl.uint<8>, !firrtl.uint<8>) -> !firrtl.uint<8>

// CHECK-LABEL: firrtl.module @D(in %c: !firrtl.uint<1>, in %x: !firrtl.uint<8>) {
// CHECK-NEXT:    %0 = firrtl.mux(%c, %x, %x) : (!firrtl.uint<1>, !firrtl.uint<8>, !firrtl.uint<8>) -> !firrtl.uint<8>
// CHECK-NEXT:    %1 = firrtl.mux(%c, %x, %x) {a = 1 : i64} : (!firrtl.uint<1>, !firrtl.uint<8>, !firrtl.uint<8>) -> !firrtl.uint<8>
// CHECK-NEXT:    %2 = firrtl.cat %x, %c : (!firrtl.uint<8>, !firrtl.uint<1>) -> !firrtl.uint<9>
// CHECK-NEXT:    %3 = firrtl.cat  : () -> !firrtl.uint<0>
// CHECK-NEXT:    %4 = firrtl.cat %x {b} : (!firrtl.uint<8>) -> !firrtl.uint<8>
// CHECK-NEXT:  }
firrtl.circuit "D" {
  firrtl.module @D(in %c: !firrtl.uint<1>, in %x: !firrtl.uint<8>) {
    %0 = firrtl.mux(%c, %x, %x) : !mt
    %1 = firrtl.mux(%c, %x, %x) {a = 1} : (!firrtl.uint<1>,!u8,!u8)->(!u8)
    %2 = firrtl.cat %x, %c : ( !u8 , !firrtl.uint<1> ) -> !firrtl.uint<9>
    %3 = firrtl.cat : () -> !firrtl.uint<0>
    %4 = firrtl.cat %x {b} : (!u8) ->
        !u8
  }
}

// The one-operand ops read their types as mux and cat do.
!nt = (!firrtl.uint<8>) -> !firrtl.uint<8>

// CHECK-LABEL: firrtl.module @E(in %c: !firrtl.uint<1>, in %x: !firrtl.uint<8>) {
// CHECK-NEXT:    %0 = firrtl.not %x : (!firrtl.uint<8>) -> !firrtl.uint<8>
// CHECK-NEXT:    %1 = firrtl.neg %x {a = 1 : i64} : (!firrtl.uint<8>) -> !firrtl.sint<9>
// CHECK-NEXT:    %2 = firrtl.asClock %c : (!firrtl.uint<1>) -> !firrtl.clock
// CHECK-NEXT:    %3 = firrtl.andr %x {b} : (!firrtl.uint<8>) -> !firrtl.uint<1>
// CHECK-NEXT:  }
firrtl.circuit "E" {
  firrtl.module @E(in %c: !firrtl.uint<1>, in %x: !firrtl.uint<8>) {
    %0 = firrtl.not %x : !nt
    %1 = firrtl.neg %x {a = 1} : ( !u8 )->(!firrtl.sint<9>)
    %2 = firrtl.asClock %c : (!firrtl.uint<1>) ->
        !firrtl.clock
    %3 = firrtl.andr %x {b} : (!u8) -> !firrtl.uint<1>
  }
}
