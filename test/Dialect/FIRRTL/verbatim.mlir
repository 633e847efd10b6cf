// RUN: orbek-opt %s | FileCheck %s
// RUN: orbek-opt %s --verify-roundtrip | FileCheck %s
// RUN: orbek-opt --emit-bytecode %s | orbek-opt | FileCheck %s
// RUN: orbek-opt %s --mlir-print-op-generic | FileCheck %s --check-prefix=GENERIC

// Verbatim expressions: text, substitutions and symbols, and the result
// name taken from the identifier the text starts with.

firrtl.circuit "Verbatim" {
// CHECK-LABEL: firrtl.module @Verbatim
firrtl.module @Verbatim(in %a: !firrtl.uint<8>, in %b: !firrtl.sint<2>,
                        in %s: !hw.struct<a: i1>, in %p: !firrtl.string) {
  // CHECK: %foo = firrtl.verbatim.expr "foo(a)"(%a) : (!firrtl.uint<8>) -> !firrtl.uint<8>
  // GENERIC: "firrtl.verbatim.expr"(%arg0) <{symbols = [], text = "foo(a)"}> : (!firrtl.uint<8>) -> !firrtl.uint<8>
  %0 = firrtl.verbatim.expr "foo(a)"(%a) : (!firrtl.uint<8>) -> !firrtl.uint<8>
  // One leading backtick is dropped.
  // CHECK: %MY_DEFINE = firrtl.verbatim.expr "`MY_DEFINE + 1" : () -> !firrtl.uint<1>
  %1 = firrtl.verbatim.expr "`MY_DEFINE + 1" : () -> !firrtl.uint<1>
  // CHECK: %a_1 = firrtl.verbatim.expr "a_1.b" : () -> !firrtl.uint<1>
  %2 = firrtl.verbatim.expr "a_1.b" : () -> !firrtl.uint<1>
  // Texts that start with no identifier give no name; empty parentheses
  // are not printed.
  // CHECK: %{{[0-9]+}} = firrtl.verbatim.expr "(x)" : () -> !firrtl.uint<1>
  %3 = firrtl.verbatim.expr "(x)"() : () -> !firrtl.uint<1>
  // CHECK: %{{[0-9]+}} = firrtl.verbatim.expr "`" : () -> !firrtl.uint<1>
  %4 = firrtl.verbatim.expr "`" : () -> !firrtl.uint<1>
  // CHECK: %{{[0-9]+}} = firrtl.verbatim.expr "" : () -> !firrtl.uint<1>
  %5 = firrtl.verbatim.expr "" : () -> !firrtl.uint<1>
  // CHECK: %{{[0-9]+}} = firrtl.verbatim.expr "``x" : () -> !firrtl.uint<1>
  %6 = firrtl.verbatim.expr "``x" : () -> !firrtl.uint<1>
  // The text is not read for markers: any number of substitutions, of any
  // type but a token, is accepted.
  // CHECK: %sum = firrtl.verbatim.expr "sum {{[{][{]}}0{{[}][}]}}"(%a, %b, %s, %p) : (!firrtl.uint<8>, !firrtl.sint<2>, !hw.struct<a: i1>, !firrtl.string) -> !firrtl.bundle<x: uint<1>>
  %7 = firrtl.verbatim.expr "sum {{0}}"(%a, %b, %s, %p) : (!firrtl.uint<8>, !firrtl.sint<2>, !hw.struct<a: i1>, !firrtl.string) -> !firrtl.bundle<x: uint<1>>
  // Symbols print in the dictionary after the type, unless there are none.
  // CHECK: %ref = firrtl.verbatim.expr "ref" : () -> !firrtl.uint<1> {symbols = [@Verbatim, #hw.innerNameRef<@Verbatim::@x>]}
  // GENERIC: <{symbols = [@Verbatim, #hw.innerNameRef<@Verbatim::@x>], text = "ref"}>
  %8 = firrtl.verbatim.expr "ref" : () -> !firrtl.uint<1> {symbols = [@Verbatim, #hw.innerNameRef<@Verbatim::@x>]}
  // CHECK: %empty = firrtl.verbatim.expr "empty" : () -> !firrtl.uint<1>{{$}}
  %9 = firrtl.verbatim.expr "empty" : () -> !firrtl.uint<1> {symbols = []}
  // Without symbols in the generic form the empty array is filled in.
  // CHECK: %gen = firrtl.verbatim.expr "gen" : () -> !firrtl.uint<1> {tag}
  // GENERIC: <{symbols = [], text = "gen"}> {tag} : () -> !firrtl.uint<1>
  %10 = "firrtl.verbatim.expr"() <{text = "gen"}> {tag} : () -> !firrtl.uint<1>
  // An escaped text reads back unchanged.
  // CHECK: %q = firrtl.verbatim.expr "q\22\0A\\" : () -> !firrtl.uint<1>
  %11 = firrtl.verbatim.expr "q\"\n\\" : () -> !firrtl.uint<1>
}
}
