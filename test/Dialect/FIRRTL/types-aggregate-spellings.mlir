// RUN: orbek-opt --allow-unregistered-dialect %s | FileCheck %s
// RUN: orbek-opt --allow-unregistered-dialect %s --mlir-print-op-generic | orbek-opt --allow-unregistered-dialect | FileCheck %s

// Bundles and vectors are read from their text as printed and, when spelled
// any other way, through the tokens; both give the same types. Each pair of
// attributes below holds one type in two spellings, so printing the pair
// shows both entries the same.

// CHECK-LABEL: "t.printed"
// CHECK-SAME: a = !firrtl.bundle<a: uint<8>, b flip: const.sint<2>, v: vector<bundle<x: clock, y: reset, z: asyncreset, w: analog<3>>, 3>, u: uint>
// CHECK-SAME: b = !firrtl.bundle<a: uint<8>, b flip: const.sint<2>, v: vector<bundle<x: clock, y: reset, z: asyncreset, w: analog<3>>, 3>, u: uint>
"t.printed"() {
  a = !firrtl.bundle<a: uint<8>, b flip: const.sint<2>, v: vector<bundle<x: clock, y: reset, z: asyncreset, w: analog<3>>, 3>, u: uint>,
  b = !firrtl.bundle<a: uint<8>, "b" flip: const.sint<2>, v: vector<bundle<x: clock, y: reset, z: asyncreset, w: analog<3>>, 0x3>, u: uint>
} : () -> ()

// Spaces and line breaks between the parts, and names that are keywords or
// look like other tokens.
// CHECK-LABEL: "t.spacing"
// CHECK-SAME: a = !firrtl.const.bundle<flip flip: uint<1>, i8: vector<uint<1>, 0>, a.b$c: uint<2>, x: sint>
// CHECK-SAME: b = !firrtl.const.bundle<flip flip: uint<1>, i8: vector<uint<1>, 0>, a.b$c: uint<2>, x: sint>
"t.spacing"() {
  a = !firrtl.const.bundle<flip flip: uint<1>, i8: vector<uint<1>, 0>, a.b$c: uint<2>, x: sint>,
  b = !firrtl.const.bundle< flip  flip :uint < 1 > ,
                            i8 : vector< uint<1> , 0 >, a.b$c: uint<2>, x: sint >
} : () -> ()

// Widths and counts past nine digits, and the other aggregate kinds inside
// a bundle, are read through the tokens.
// CHECK-LABEL: "t.tokens"
// CHECK-SAME: a = !firrtl.vector<uint<2147483647>, 1234567890>
// CHECK-SAME: b = !firrtl.bundle<e: enum<a, b: uint<1>>, p: alias<P, uint<1>>, "0x": uint<1>>
"t.tokens"() {
  a = !firrtl.vector<uint<2147483647>, 1234567890>,
  b = !firrtl.bundle<e: enum<a, b: uint<1>>, p: alias<P, uint<1>>, "0x": uint<1>>
} : () -> ()
