// RUN: orbek-opt %s --mlir-very-unsafe-disable-verifier-on-parsing --mlir-print-assume-verified --verify-each=0 | FileCheck %s
// RUN: orbek-opt %s --mlir-very-unsafe-disable-verifier-on-parsing --mlir-print-assume-verified --verify-each=0 | orbek-opt --mlir-very-unsafe-disable-verifier-on-parsing --mlir-print-assume-verified --verify-each=0 | FileCheck %s

// Matches the case form cannot express print generically, without reading
// past the enum's variants: an out-of-range tag, a tag per region missing,
// a payload argument of another type.
firrtl.circuit "Top" {
  firrtl.module @Top(in %e: !firrtl.enum<A, B>) {
    // CHECK: firrtl.match(%e) <{tags = [7 : i32]}> ({
    "firrtl.match"(%e) <{tags = [7 : i32]}> ({
    ^bb0(%a: !firrtl.uint<0>):
    }) : (!firrtl.enum<A, B>) -> ()
    // CHECK: firrtl.match(%e) <{tags = [0 : i32]}> ({
    "firrtl.match"(%e) <{tags = [0 : i32]}> ({
    ^bb0(%a: !firrtl.uint<0>):
    }, {
    ^bb0(%b: !firrtl.uint<0>):
    }) : (!firrtl.enum<A, B>) -> ()
    // CHECK: firrtl.match(%e) <{tags = [0 : i32, 1 : i32]}> ({
    "firrtl.match"(%e) <{tags = [0 : i32, 1 : i32]}> ({
    ^bb0(%a: !firrtl.uint<3>):
    }, {
    ^bb0(%b: !firrtl.uint<0>):
    }) : (!firrtl.enum<A, B>) -> ()
  }
}
