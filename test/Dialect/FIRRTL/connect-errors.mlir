// RUN: orbek-opt %s --split-input-file --verify-diagnostics

// The type checks of the connects.

firrtl.circuit "M" {
firrtl.module @M(in %u8: !firrtl.uint<8>, out %u4: !firrtl.uint<4>) {
  // expected-error @below {{destination '!firrtl.uint<4>' is not as wide as the source '!firrtl.uint<8>'}}
  firrtl.connect %u4, %u8 : !firrtl.uint<4>, !firrtl.uint<8>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u: !firrtl.uint<4>, out %s: !firrtl.sint<4>) {
  // expected-error @below {{type mismatch between destination '!firrtl.sint<4>' and source '!firrtl.uint<4>'}}
  firrtl.connect %s, %u : !firrtl.sint<4>, !firrtl.uint<4>
}
}

// -----

// Bundles of different shapes, and a flip on one side only.
firrtl.circuit "M" {
firrtl.module @M(in %a: !firrtl.bundle<a: uint<1>>, out %b: !firrtl.bundle<a flip: uint<1>>) {
  // expected-error @below {{type mismatch between destination '!firrtl.bundle<a flip: uint<1>>' and source '!firrtl.bundle<a: uint<1>>'}}
  firrtl.connect %b, %a : !firrtl.bundle<a flip: uint<1>>, !firrtl.bundle<a: uint<1>>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %a: !firrtl.analog<1>, in %b: !firrtl.analog<1>) {
  // expected-error @below {{analog types may not be connected}}
  firrtl.connect %a, %b : !firrtl.analog<1>
}
}

// -----

// Analog anywhere inside an aggregate.
firrtl.circuit "M" {
firrtl.module @M(in %a: !firrtl.bundle<x: analog<1>>) {
  %w = firrtl.wire : !firrtl.bundle<x: analog<1>>
  // expected-error @below {{analog types may not be connected}}
  firrtl.connect %w, %a : !firrtl.bundle<x: analog<1>>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %a: !firrtl.analog<1>) {
  %w = firrtl.wire : !firrtl.analog<1>
  // expected-error @below {{analog types may not be connected}}
  firrtl.matchingconnect %w, %a : !firrtl.analog<1>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %a: !firrtl.uint<1>, out %s: i1) {
  // expected-error @below {{may not connect different non-base types}}
  firrtl.connect %s, %a : i1, !firrtl.uint<1>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %a: i8, out %b: i16) {
  // expected-error @below {{may not connect different non-base types}}
  firrtl.connect %b, %a : i16, i8
}
}

// -----

// Operand constraints name the offending operand.
firrtl.circuit "M" {
firrtl.module @M(in %a: !firrtl.uint<1>, out %p: !firrtl.probe<uint<1>>) {
  // expected-error @below {{'firrtl.connect' op operand #0 must be a base type or foreign type, but got '!firrtl.probe<uint<1>>'}}
  firrtl.connect %p, %a : !firrtl.probe<uint<1>>, !firrtl.uint<1>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %s: !firrtl.string, out %a: !firrtl.uint<1>) {
  // expected-error @below {{'firrtl.connect' op operand #1 must be a base type or foreign type, but got '!firrtl.string'}}
  firrtl.connect %a, %s : !firrtl.uint<1>, !firrtl.string
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %a: !firrtl.uint<4>, out %b: !firrtl.uint<8>) {
  // expected-error @below {{'firrtl.matchingconnect' op failed to verify that operands must be structurally equivalent}}
  firrtl.matchingconnect %b, %a : !firrtl.uint<8>, !firrtl.uint<4>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %a: !firrtl.uint, out %b: !firrtl.uint) {
  // expected-error @below {{'firrtl.matchingconnect' op operand #0 must be a sized passive base type (contains no uninferred widths, or flips) or foreign type, but got '!firrtl.uint'}}
  firrtl.matchingconnect %b, %a : !firrtl.uint
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %a: !firrtl.bundle<x flip: uint<1>>, out %b: !firrtl.uint<1>) {
  %w = firrtl.wire : !firrtl.bundle<x flip: uint<1>>
  // expected-error @below {{'firrtl.matchingconnect' op operand #1 must be a sized passive base type (contains no uninferred widths, or flips) or foreign type, but got '!firrtl.bundle<x flip: uint<1>>'}}
  "firrtl.matchingconnect"(%b, %a) : (!firrtl.uint<1>, !firrtl.bundle<x flip: uint<1>>) -> ()
}
}

// -----

// A connect without its two operands fails the operand count, not a check
// that would read them.
firrtl.circuit "M" {
firrtl.module @M(in %a: !firrtl.uint<1>) {
  // expected-error @below {{'firrtl.connect' op expected 2 operands, but found 1}}
  "firrtl.connect"(%a) : (!firrtl.uint<1>) -> ()
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %a: !firrtl.uint<1>) {
  // expected-error @below {{'firrtl.connect' op requires zero results}}
  %0 = "firrtl.connect"(%a, %a) : (!firrtl.uint<1>, !firrtl.uint<1>) -> i1
}
}
