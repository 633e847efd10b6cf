// RUN: orbek-opt %s --split-input-file --verify-diagnostics

// Literals that do not fit a known width: the bit pattern must fit, whatever
// the sign of the type.
firrtl.circuit "M" {
firrtl.module @M() {
  // expected-error @below {{constant out of range for result type '!firrtl.uint<8>'}}
  %0 = firrtl.constant 256 : !firrtl.uint<8>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M() {
  // -3 needs three significant bits.
  // expected-error @below {{constant out of range for result type '!firrtl.uint<2>'}}
  %0 = firrtl.constant -3 : !firrtl.uint<2>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M() {
  // expected-error @below {{constant out of range for result type '!firrtl.sint<0>'}}
  %0 = firrtl.constant 1 : !firrtl.sint<0>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M() {
  // expected-error @below {{constant out of range for result type '!firrtl.sint<4>'}}
  %0 = firrtl.constant 0x1ffffffffffffffffffff : !firrtl.sint<4>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M() {
  // expected-error @below {{expected integer value}}
  %0 = firrtl.constant : !firrtl.uint<8>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M() {
  // Only sint and uint themselves; an alias is rejected in the text.
  // expected-error @below {{invalid kind of type specified}}
  %0 = firrtl.constant 1 : !firrtl.clock
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M() {
  // expected-error @below {{invalid kind of type specified}}
  %0 = firrtl.constant 1 : !firrtl.alias<Byte, uint<8>>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M() {
  // expected-error @below {{'firrtl.constant' op attribute 'value' failed to satisfy constraint: arbitrary integer attribute with sign}}
  %0 = firrtl.constant 1 : !firrtl.uint<8> {value = "one"}
}
}

// -----

// The verifier ties the attribute to the result type.
firrtl.circuit "M" {
firrtl.module @M() {
  // expected-error @below {{firrtl.constant attribute bitwidth doesn't match return type}}
  %0 = "firrtl.constant"() <{value = 4 : ui4}> : () -> !firrtl.uint<8>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M() {
  // expected-error @below {{firrtl.constant attribute has wrong sign}}
  %0 = "firrtl.constant"() <{value = 4 : si8}> : () -> !firrtl.uint<8>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M() {
  // expected-error @below {{firrtl.constant attribute has wrong sign}}
  %0 = "firrtl.constant"() <{value = 4 : i8}> : () -> !firrtl.uint<8>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M() {
  // expected-error @below {{firrtl.constant attribute has wrong sign}}
  %0 = "firrtl.constant"() <{value = 4 : ui8}> : () -> !firrtl.sint<8>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M() {
  // An index has no signedness.
  // expected-error @below {{firrtl.constant attribute has wrong sign}}
  %0 = "firrtl.constant"() <{value = 4 : index}> : () -> !firrtl.uint<64>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M() {
  // expected-error @below {{'firrtl.constant' op requires attribute 'value'}}
  %0 = "firrtl.constant"() : () -> !firrtl.uint<8>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M() {
  // expected-error @below {{'firrtl.constant' op result #0 must be sint or uint type, but got '!firrtl.clock'}}
  %0 = "firrtl.constant"() <{value = 1 : ui1}> : () -> !firrtl.clock
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M() {
  // expected-error @below {{Invalid attribute `value` in property conversion: "one"}}
  %0 = "firrtl.constant"() <{value = "one"}> : () -> !firrtl.uint<8>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M() {
  // expected-error @below {{special constants can only be 0 or 1.}}
  %0 = firrtl.specialconstant 2 : !firrtl.clock
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M() {
  // -1 is all ones, not 1.
  // expected-error @below {{special constants can only be 0 or 1.}}
  %0 = firrtl.specialconstant -1 : !firrtl.reset
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M() {
  // expected-error @below {{expected integer value}}
  %0 = firrtl.specialconstant : !firrtl.clock
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M() {
  // Any type parses; the result check rejects it.
  // expected-error @below {{'firrtl.specialconstant' op result #0 must be clock or reset type or async reset type, but got '!firrtl.uint<1>'}}
  %0 = firrtl.specialconstant 1 : !firrtl.uint<1>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M() {
  // expected-error @below {{'firrtl.specialconstant' op requires attribute 'value'}}
  %0 = "firrtl.specialconstant"() : () -> !firrtl.clock
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M() {
  // expected-error @below {{'firrtl.specialconstant' op attribute 'value' failed to satisfy constraint: bool attribute}}
  %0 = firrtl.specialconstant 1 : !firrtl.clock {value = 1 : i8}
}
}

// -----

// Aggregate constants: the array must mirror the type.
firrtl.circuit "M" {
firrtl.module @M() {
  // expected-error @below {{'firrtl.aggregateconstant' op array attribute (2) has wrong size for vector constant (3)}}
  %0 = firrtl.aggregateconstant [1 : ui8, 2 : ui8] : !firrtl.vector<uint<8>, 3>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M() {
  // expected-error @below {{'firrtl.aggregateconstant' op array attribute (3) has wrong size for bundle constant (2)}}
  %0 = firrtl.aggregateconstant [1 : ui8, 2 : ui8, 3 : ui8] : !firrtl.bundle<a: uint<8>, b: uint<8>>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M() {
  // expected-error @below {{'firrtl.aggregateconstant' op Cannot have constant bundle type with flip}}
  %0 = firrtl.aggregateconstant [1 : ui8, 2 : ui8] : !firrtl.bundle<a: uint<8>, b flip: uint<8>>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M() {
  // A bad entry before the flipped field is what gets reported.
  // expected-error @below {{'firrtl.aggregateconstant' op Ground type is not an integer attribute}}
  %0 = firrtl.aggregateconstant [[1 : ui8], 2 : ui8] : !firrtl.bundle<a: uint<8>, b flip: uint<8>>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M() {
  // expected-error @below {{'firrtl.aggregateconstant' op expected array attribute for aggregate constant}}
  %0 = firrtl.aggregateconstant [1 : ui8, 2 : ui8] : !firrtl.bundle<a: uint<8>, b: vector<uint<1>, 1>>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M() {
  // Later entries are not examined once one fails.
  // expected-error @below {{'firrtl.aggregateconstant' op Ground type is not an integer attribute}}
  %0 = firrtl.aggregateconstant ["a", [1 : ui1]] : !firrtl.vector<uint<1>, 2>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M() {
  // expected-error @below {{'firrtl.aggregateconstant' op Unknown aggregate type}}
  %0 = firrtl.aggregateconstant [] : !firrtl.enum<A, B>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M() {
  // expected-error @below {{'firrtl.aggregateconstant' op Unknown aggregate type}}
  %0 = firrtl.aggregateconstant [[1 : ui1]] : !firrtl.vector<enum<A: uint<1>>, 1>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M() {
  // expected-error @below {{'firrtl.aggregateconstant' op expected array attribute for aggregate constant}}
  %0 = firrtl.aggregateconstant [1 : ui1] : !firrtl.vector<enum<A: uint<1>>, 1>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M() {
  // expected-error @below {{'firrtl.aggregateconstant' op result #0 must be a aggregate type, but got '!firrtl.uint<8>'}}
  %0 = firrtl.aggregateconstant [] : !firrtl.uint<8>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M() {
  // expected-error @below {{invalid kind of attribute specified}}
  %0 = firrtl.aggregateconstant "a" : !firrtl.vector<uint<1>, 1>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M() {
  // expected-error @below {{invalid kind of type specified}}
  %0 = firrtl.aggregateconstant [] : !firrtl.string
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M() {
  // expected-error @below {{'firrtl.aggregateconstant' op attribute 'fields' failed to satisfy constraint: array attribute}}
  %0 = firrtl.aggregateconstant [] {fields = 1 : i8} : !firrtl.vector<uint<1>, 0>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M() {
  // expected-error @below {{'firrtl.aggregateconstant' op requires attribute 'fields'}}
  %0 = "firrtl.aggregateconstant"() : () -> !firrtl.vector<uint<1>, 0>
}
}

// -----

// Invalid values read any type and then require a hardware one.
firrtl.circuit "M" {
firrtl.module @M() {
  // expected-error @below {{'firrtl.invalidvalue' op result #0 must be a base type, but got '!firrtl.string'}}
  %0 = firrtl.invalidvalue : !firrtl.string
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M() {
  // expected-error @below {{'firrtl.invalidvalue' op result #0 must be a base type, but got '!firrtl.probe<uint<1>>'}}
  %0 = firrtl.invalidvalue : !firrtl.probe<uint<1>>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M() {
  // expected-error @below {{expected ':'}}
  %0 = firrtl.invalidvalue
}
}

// -----

// A builtin integer attribute holds at most 2^24 - 1 bits: a wider constant
// is rejected before its literal is extended to the width.
firrtl.circuit "M" {
firrtl.module @M() {
  // expected-error @below {{constant of 2147483647 bits is wider than an integer attribute can hold (at most 16777215 bits)}}
  %0 = firrtl.constant 1 : !firrtl.uint<2147483647>
  %1 = firrtl.constant 1 : !firrtl.uint<2147483647>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M() {
  // expected-error @below {{constant of 16777216 bits is wider than an integer attribute can hold (at most 16777215 bits)}}
  %0 = firrtl.constant -1 : !firrtl.sint<16777216>
}
}

// -----

// The verifier tells the limit too, ahead of the width comparison.
firrtl.circuit "M" {
firrtl.module @M() {
  // expected-error @below {{'firrtl.constant' op constant of 2147483647 bits is wider than an integer attribute can hold (at most 16777215 bits)}}
  %0 = "firrtl.constant"() <{value = 1 : ui8}> : () -> !firrtl.uint<2147483647>
}
}

// -----

// Without a width, a negative literal would keep its two's complement bits
// and stand for another number.
firrtl.circuit "M" {
firrtl.module @M() {
  // expected-error @below {{unsigned constant of uninferred width cannot be negative}}
  %0 = firrtl.constant -3 : !firrtl.uint
}
}
