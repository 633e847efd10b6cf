// RUN: orbek-opt %s --split-input-file --verify-diagnostics

// Every diagnostic of field, index and dynamic access and of aggregate
// creation.

// Text that names a field the bundle does not have, or a non-bundle.
firrtl.circuit "M" {
firrtl.module @M(in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s2: !firrtl.sint<2>, in %x: !firrtl.uint<1>, in %cx: !firrtl.const.uint<1>, in %b: !firrtl.bundle<a: uint<1>, b flip: uint<2>>, in %v: !firrtl.vector<uint<8>, 4>, in %v0: !firrtl.vector<uint<8>, 0>, out %ob: !firrtl.openbundle<a: probe<uint<1>>>, out %ov: !firrtl.openvector<probe<uint<1>>, 2>, in %av: !firrtl.alias<Vec, vector<uint<8>, 4>>) {
  // expected-error @below {{input must be bundle type, got '!firrtl.uint<8>'}}
  %0 = firrtl.subfield %u8[a] : !firrtl.uint<8>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s2: !firrtl.sint<2>, in %x: !firrtl.uint<1>, in %cx: !firrtl.const.uint<1>, in %b: !firrtl.bundle<a: uint<1>, b flip: uint<2>>, in %v: !firrtl.vector<uint<8>, 4>, in %v0: !firrtl.vector<uint<8>, 0>, out %ob: !firrtl.openbundle<a: probe<uint<1>>>, out %ov: !firrtl.openvector<probe<uint<1>>, 2>, in %av: !firrtl.alias<Vec, vector<uint<8>, 4>>) {
  // expected-error @below {{unknown field c in bundle type '!firrtl.bundle<a: uint<1>, b flip: uint<2>>'}}
  %0 = firrtl.subfield %b[c] : !firrtl.bundle<a: uint<1>, b flip: uint<2>>
}
}

// -----

// An open bundle is not a bundle, nor the reverse.
firrtl.circuit "M" {
firrtl.module @M(in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s2: !firrtl.sint<2>, in %x: !firrtl.uint<1>, in %cx: !firrtl.const.uint<1>, in %b: !firrtl.bundle<a: uint<1>, b flip: uint<2>>, in %v: !firrtl.vector<uint<8>, 4>, in %v0: !firrtl.vector<uint<8>, 0>, out %ob: !firrtl.openbundle<a: probe<uint<1>>>, out %ov: !firrtl.openvector<probe<uint<1>>, 2>, in %av: !firrtl.alias<Vec, vector<uint<8>, 4>>) {
  // expected-error @below {{input must be bundle type, got '!firrtl.openbundle<a: probe<uint<1>>>'}}
  %0 = firrtl.subfield %ob[a] : !firrtl.openbundle<a: probe<uint<1>>>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s2: !firrtl.sint<2>, in %x: !firrtl.uint<1>, in %cx: !firrtl.const.uint<1>, in %b: !firrtl.bundle<a: uint<1>, b flip: uint<2>>, in %v: !firrtl.vector<uint<8>, 4>, in %v0: !firrtl.vector<uint<8>, 0>, out %ob: !firrtl.openbundle<a: probe<uint<1>>>, out %ov: !firrtl.openvector<probe<uint<1>>, 2>, in %av: !firrtl.alias<Vec, vector<uint<8>, 4>>) {
  // expected-error @below {{input must be bundle type, got '!firrtl.bundle<a: uint<1>, b flip: uint<2>>'}}
  %0 = firrtl.opensubfield %b[a] : !firrtl.bundle<a: uint<1>, b flip: uint<2>>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s2: !firrtl.sint<2>, in %x: !firrtl.uint<1>, in %cx: !firrtl.const.uint<1>, in %b: !firrtl.bundle<a: uint<1>, b flip: uint<2>>, in %v: !firrtl.vector<uint<8>, 4>, in %v0: !firrtl.vector<uint<8>, 0>, out %ob: !firrtl.openbundle<a: probe<uint<1>>>, out %ov: !firrtl.openvector<probe<uint<1>>, 2>, in %av: !firrtl.alias<Vec, vector<uint<8>, 4>>) {
  // expected-error @below {{unknown field c in bundle type '!firrtl.openbundle<a: probe<uint<1>>>'}}
  %0 = firrtl.opensubfield %ob[c] : !firrtl.openbundle<a: probe<uint<1>>>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s2: !firrtl.sint<2>, in %x: !firrtl.uint<1>, in %cx: !firrtl.const.uint<1>, in %b: !firrtl.bundle<a: uint<1>, b flip: uint<2>>, in %v: !firrtl.vector<uint<8>, 4>, in %v0: !firrtl.vector<uint<8>, 0>, out %ob: !firrtl.openbundle<a: probe<uint<1>>>, out %ov: !firrtl.openvector<probe<uint<1>>, 2>, in %av: !firrtl.alias<Vec, vector<uint<8>, 4>>) {
  // expected-error @below {{'firrtl.subfield' op attribute 'fieldIndex' failed to satisfy constraint: 32-bit signless integer attribute}}
  %0 = firrtl.subfield %b[a] {fieldIndex = 0 : i64} : !firrtl.bundle<a: uint<1>, b flip: uint<2>>
}
}

// -----

// Positions that only the generic form can hold.
firrtl.circuit "M" {
firrtl.module @M(in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s2: !firrtl.sint<2>, in %x: !firrtl.uint<1>, in %cx: !firrtl.const.uint<1>, in %b: !firrtl.bundle<a: uint<1>, b flip: uint<2>>, in %v: !firrtl.vector<uint<8>, 4>, in %v0: !firrtl.vector<uint<8>, 0>, out %ob: !firrtl.openbundle<a: probe<uint<1>>>, out %ov: !firrtl.openvector<probe<uint<1>>, 2>, in %av: !firrtl.alias<Vec, vector<uint<8>, 4>>) {
  // expected-error @below {{'firrtl.subfield' op subfield element index is greater than the number of fields in the bundle type}}
  %0 = "firrtl.subfield"(%b) <{fieldIndex = 2 : i32}> : (!firrtl.bundle<a: uint<1>, b flip: uint<2>>) -> !firrtl.uint<1>
}
}

// -----

// -1 reads as the largest position.
firrtl.circuit "M" {
firrtl.module @M(in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s2: !firrtl.sint<2>, in %x: !firrtl.uint<1>, in %cx: !firrtl.const.uint<1>, in %b: !firrtl.bundle<a: uint<1>, b flip: uint<2>>, in %v: !firrtl.vector<uint<8>, 4>, in %v0: !firrtl.vector<uint<8>, 0>, out %ob: !firrtl.openbundle<a: probe<uint<1>>>, out %ov: !firrtl.openvector<probe<uint<1>>, 2>, in %av: !firrtl.alias<Vec, vector<uint<8>, 4>>) {
  // expected-error @below {{'firrtl.subfield' op subfield element index is greater than the number of fields in the bundle type}}
  %0 = "firrtl.subfield"(%b) <{fieldIndex = -1 : i32}> : (!firrtl.bundle<a: uint<1>, b flip: uint<2>>) -> !firrtl.uint<1>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s2: !firrtl.sint<2>, in %x: !firrtl.uint<1>, in %cx: !firrtl.const.uint<1>, in %b: !firrtl.bundle<a: uint<1>, b flip: uint<2>>, in %v: !firrtl.vector<uint<8>, 4>, in %v0: !firrtl.vector<uint<8>, 0>, out %ob: !firrtl.openbundle<a: probe<uint<1>>>, out %ov: !firrtl.openvector<probe<uint<1>>, 2>, in %av: !firrtl.alias<Vec, vector<uint<8>, 4>>) {
  // expected-error @below {{'firrtl.opensubfield' op subfield element index is greater than the number of fields in the bundle type}}
  %0 = "firrtl.opensubfield"(%ob) <{fieldIndex = 1 : i32}> : (!firrtl.openbundle<a: probe<uint<1>>>) -> !firrtl.probe<uint<1>>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s2: !firrtl.sint<2>, in %x: !firrtl.uint<1>, in %cx: !firrtl.const.uint<1>, in %b: !firrtl.bundle<a: uint<1>, b flip: uint<2>>, in %v: !firrtl.vector<uint<8>, 4>, in %v0: !firrtl.vector<uint<8>, 0>, out %ob: !firrtl.openbundle<a: probe<uint<1>>>, out %ov: !firrtl.openvector<probe<uint<1>>, 2>, in %av: !firrtl.alias<Vec, vector<uint<8>, 4>>) {
  // expected-error @below {{'firrtl.subfield' op attribute 'fieldIndex' failed to satisfy constraint: 32-bit signless integer attribute}}
  %0 = "firrtl.subfield"(%b) <{fieldIndex = 1 : i64}> : (!firrtl.bundle<a: uint<1>, b flip: uint<2>>) -> !firrtl.uint<2>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s2: !firrtl.sint<2>, in %x: !firrtl.uint<1>, in %cx: !firrtl.const.uint<1>, in %b: !firrtl.bundle<a: uint<1>, b flip: uint<2>>, in %v: !firrtl.vector<uint<8>, 4>, in %v0: !firrtl.vector<uint<8>, 0>, out %ob: !firrtl.openbundle<a: probe<uint<1>>>, out %ov: !firrtl.openvector<probe<uint<1>>, 2>, in %av: !firrtl.alias<Vec, vector<uint<8>, 4>>) {
  // expected-error @below {{'firrtl.subfield' op requires attribute 'fieldIndex'}}
  %0 = "firrtl.subfield"(%b) : (!firrtl.bundle<a: uint<1>, b flip: uint<2>>) -> !firrtl.uint<2>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s2: !firrtl.sint<2>, in %x: !firrtl.uint<1>, in %cx: !firrtl.const.uint<1>, in %b: !firrtl.bundle<a: uint<1>, b flip: uint<2>>, in %v: !firrtl.vector<uint<8>, 4>, in %v0: !firrtl.vector<uint<8>, 0>, out %ob: !firrtl.openbundle<a: probe<uint<1>>>, out %ov: !firrtl.openvector<probe<uint<1>>, 2>, in %av: !firrtl.alias<Vec, vector<uint<8>, 4>>) {
  // expected-error @below {{'firrtl.subfield' op operand #0 must be bundle type, but got '!firrtl.uint<8>'}}
  %0 = "firrtl.subfield"(%u8) <{fieldIndex = 0 : i32}> : (!firrtl.uint<8>) -> !firrtl.uint<1>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s2: !firrtl.sint<2>, in %x: !firrtl.uint<1>, in %cx: !firrtl.const.uint<1>, in %b: !firrtl.bundle<a: uint<1>, b flip: uint<2>>, in %v: !firrtl.vector<uint<8>, 4>, in %v0: !firrtl.vector<uint<8>, 0>, out %ob: !firrtl.openbundle<a: probe<uint<1>>>, out %ov: !firrtl.openvector<probe<uint<1>>, 2>, in %av: !firrtl.alias<Vec, vector<uint<8>, 4>>) {
  // expected-error @below {{'firrtl.subfield' op result #0 must be a base type, but got '!firrtl.string'}}
  %0 = "firrtl.subfield"(%b) <{fieldIndex = 0 : i32}> : (!firrtl.bundle<a: uint<1>, b flip: uint<2>>) -> !firrtl.string
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s2: !firrtl.sint<2>, in %x: !firrtl.uint<1>, in %cx: !firrtl.const.uint<1>, in %b: !firrtl.bundle<a: uint<1>, b flip: uint<2>>, in %v: !firrtl.vector<uint<8>, 4>, in %v0: !firrtl.vector<uint<8>, 0>, out %ob: !firrtl.openbundle<a: probe<uint<1>>>, out %ov: !firrtl.openvector<probe<uint<1>>, 2>, in %av: !firrtl.alias<Vec, vector<uint<8>, 4>>) {
  // expected-error @below {{'firrtl.opensubfield' op operand #0 must be open bundle type, but got '!firrtl.bundle<a: uint<1>, b flip: uint<2>>'}}
  %0 = "firrtl.opensubfield"(%b) <{fieldIndex = 0 : i32}> : (!firrtl.bundle<a: uint<1>, b flip: uint<2>>) -> !firrtl.uint<1>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s2: !firrtl.sint<2>, in %x: !firrtl.uint<1>, in %cx: !firrtl.const.uint<1>, in %b: !firrtl.bundle<a: uint<1>, b flip: uint<2>>, in %v: !firrtl.vector<uint<8>, 4>, in %v0: !firrtl.vector<uint<8>, 0>, out %ob: !firrtl.openbundle<a: probe<uint<1>>>, out %ov: !firrtl.openvector<probe<uint<1>>, 2>, in %av: !firrtl.alias<Vec, vector<uint<8>, 4>>) {
  // expected-error @below {{'firrtl.opensubfield' op result #0 must be FIRRTLType, but got 'i1'}}
  %0 = "firrtl.opensubfield"(%ob) <{fieldIndex = 0 : i32}> : (!firrtl.openbundle<a: probe<uint<1>>>) -> i1
}
}

// -----

// The declared type must be the inferred one, const included.
firrtl.circuit "M" {
firrtl.module @M(in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s2: !firrtl.sint<2>, in %x: !firrtl.uint<1>, in %cx: !firrtl.const.uint<1>, in %b: !firrtl.bundle<a: uint<1>, b flip: uint<2>>, in %v: !firrtl.vector<uint<8>, 4>, in %v0: !firrtl.vector<uint<8>, 0>, out %ob: !firrtl.openbundle<a: probe<uint<1>>>, out %ov: !firrtl.openvector<probe<uint<1>>, 2>, in %av: !firrtl.alias<Vec, vector<uint<8>, 4>>) {
  // expected-error @below {{failed to infer returned types}}
  // expected-error @below {{'firrtl.subfield' op inferred type(s) '!firrtl.uint<2>' are incompatible with return type(s) of operation '!firrtl.const.uint<2>'}}
  %0 = "firrtl.subfield"(%b) <{fieldIndex = 1 : i32}> : (!firrtl.bundle<a: uint<1>, b flip: uint<2>>) -> !firrtl.const.uint<2>
}
}

// -----

// Vector indices.
firrtl.circuit "M" {
firrtl.module @M(in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s2: !firrtl.sint<2>, in %x: !firrtl.uint<1>, in %cx: !firrtl.const.uint<1>, in %b: !firrtl.bundle<a: uint<1>, b flip: uint<2>>, in %v: !firrtl.vector<uint<8>, 4>, in %v0: !firrtl.vector<uint<8>, 0>, out %ob: !firrtl.openbundle<a: probe<uint<1>>>, out %ov: !firrtl.openvector<probe<uint<1>>, 2>, in %av: !firrtl.alias<Vec, vector<uint<8>, 4>>) {
  // expected-error @below {{out of range index '4' in vector type '!firrtl.vector<uint<8>, 4>'}}
  %0 = firrtl.subindex %v[4] : !firrtl.vector<uint<8>, 4>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s2: !firrtl.sint<2>, in %x: !firrtl.uint<1>, in %cx: !firrtl.const.uint<1>, in %b: !firrtl.bundle<a: uint<1>, b flip: uint<2>>, in %v: !firrtl.vector<uint<8>, 4>, in %v0: !firrtl.vector<uint<8>, 0>, out %ob: !firrtl.openbundle<a: probe<uint<1>>>, out %ov: !firrtl.openvector<probe<uint<1>>, 2>, in %av: !firrtl.alias<Vec, vector<uint<8>, 4>>) {
  // expected-error @below {{out of range index '4294967295' in vector type '!firrtl.vector<uint<8>, 4>'}}
  %0 = firrtl.subindex %v[-1] : !firrtl.vector<uint<8>, 4>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s2: !firrtl.sint<2>, in %x: !firrtl.uint<1>, in %cx: !firrtl.const.uint<1>, in %b: !firrtl.bundle<a: uint<1>, b flip: uint<2>>, in %v: !firrtl.vector<uint<8>, 4>, in %v0: !firrtl.vector<uint<8>, 0>, out %ob: !firrtl.openbundle<a: probe<uint<1>>>, out %ov: !firrtl.openvector<probe<uint<1>>, 2>, in %av: !firrtl.alias<Vec, vector<uint<8>, 4>>) {
  // expected-error @below {{failed to infer returned types}}
  // expected-error @below {{out of range index '4294967295' in vector type '!firrtl.vector<uint<8>, 4>'}}
  %0 = "firrtl.subindex"(%v) <{index = -1 : i32}> : (!firrtl.vector<uint<8>, 4>) -> !firrtl.uint<8>
}
}

// -----

// Every index is out of range of an empty vector.
firrtl.circuit "M" {
firrtl.module @M(in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s2: !firrtl.sint<2>, in %x: !firrtl.uint<1>, in %cx: !firrtl.const.uint<1>, in %b: !firrtl.bundle<a: uint<1>, b flip: uint<2>>, in %v: !firrtl.vector<uint<8>, 4>, in %v0: !firrtl.vector<uint<8>, 0>, out %ob: !firrtl.openbundle<a: probe<uint<1>>>, out %ov: !firrtl.openvector<probe<uint<1>>, 2>, in %av: !firrtl.alias<Vec, vector<uint<8>, 4>>) {
  // expected-error @below {{out of range index '0' in vector type '!firrtl.vector<uint<8>, 0>'}}
  %0 = firrtl.subindex %v0[0] : !firrtl.vector<uint<8>, 0>
}
}

// -----

// An alias is reported as written.
firrtl.circuit "M" {
firrtl.module @M(in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s2: !firrtl.sint<2>, in %x: !firrtl.uint<1>, in %cx: !firrtl.const.uint<1>, in %b: !firrtl.bundle<a: uint<1>, b flip: uint<2>>, in %v: !firrtl.vector<uint<8>, 4>, in %v0: !firrtl.vector<uint<8>, 0>, out %ob: !firrtl.openbundle<a: probe<uint<1>>>, out %ov: !firrtl.openvector<probe<uint<1>>, 2>, in %av: !firrtl.alias<Vec, vector<uint<8>, 4>>) {
  // expected-error @below {{out of range index '7' in vector type '!firrtl.alias<Vec, vector<uint<8>, 4>>'}}
  %0 = firrtl.subindex %av[7] : !firrtl.alias<Vec, vector<uint<8>, 4>>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s2: !firrtl.sint<2>, in %x: !firrtl.uint<1>, in %cx: !firrtl.const.uint<1>, in %b: !firrtl.bundle<a: uint<1>, b flip: uint<2>>, in %v: !firrtl.vector<uint<8>, 4>, in %v0: !firrtl.vector<uint<8>, 0>, out %ob: !firrtl.openbundle<a: probe<uint<1>>>, out %ov: !firrtl.openvector<probe<uint<1>>, 2>, in %av: !firrtl.alias<Vec, vector<uint<8>, 4>>) {
  // expected-error @below {{out of range index '2' in vector type '!firrtl.openvector<probe<uint<1>>, 2>'}}
  %0 = firrtl.opensubindex %ov[2] : !firrtl.openvector<probe<uint<1>>, 2>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s2: !firrtl.sint<2>, in %x: !firrtl.uint<1>, in %cx: !firrtl.const.uint<1>, in %b: !firrtl.bundle<a: uint<1>, b flip: uint<2>>, in %v: !firrtl.vector<uint<8>, 4>, in %v0: !firrtl.vector<uint<8>, 0>, out %ob: !firrtl.openbundle<a: probe<uint<1>>>, out %ov: !firrtl.openvector<probe<uint<1>>, 2>, in %av: !firrtl.alias<Vec, vector<uint<8>, 4>>) {
  // expected-error @below {{subindex requires vector operand}}
  %0 = firrtl.subindex %ov[0] : !firrtl.openvector<probe<uint<1>>, 2>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s2: !firrtl.sint<2>, in %x: !firrtl.uint<1>, in %cx: !firrtl.const.uint<1>, in %b: !firrtl.bundle<a: uint<1>, b flip: uint<2>>, in %v: !firrtl.vector<uint<8>, 4>, in %v0: !firrtl.vector<uint<8>, 0>, out %ob: !firrtl.openbundle<a: probe<uint<1>>>, out %ov: !firrtl.openvector<probe<uint<1>>, 2>, in %av: !firrtl.alias<Vec, vector<uint<8>, 4>>) {
  // expected-error @below {{subindex requires vector operand}}
  %0 = firrtl.opensubindex %v[0] : !firrtl.vector<uint<8>, 4>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s2: !firrtl.sint<2>, in %x: !firrtl.uint<1>, in %cx: !firrtl.const.uint<1>, in %b: !firrtl.bundle<a: uint<1>, b flip: uint<2>>, in %v: !firrtl.vector<uint<8>, 4>, in %v0: !firrtl.vector<uint<8>, 0>, out %ob: !firrtl.openbundle<a: probe<uint<1>>>, out %ov: !firrtl.openvector<probe<uint<1>>, 2>, in %av: !firrtl.alias<Vec, vector<uint<8>, 4>>) {
  // expected-error @below {{'firrtl.subindex' op operand #0 must be vector type, but got '!firrtl.openvector<probe<uint<1>>, 2>'}}
  %0 = "firrtl.subindex"(%ov) <{index = 0 : i32}> : (!firrtl.openvector<probe<uint<1>>, 2>) -> !firrtl.probe<uint<1>>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s2: !firrtl.sint<2>, in %x: !firrtl.uint<1>, in %cx: !firrtl.const.uint<1>, in %b: !firrtl.bundle<a: uint<1>, b flip: uint<2>>, in %v: !firrtl.vector<uint<8>, 4>, in %v0: !firrtl.vector<uint<8>, 0>, out %ob: !firrtl.openbundle<a: probe<uint<1>>>, out %ov: !firrtl.openvector<probe<uint<1>>, 2>, in %av: !firrtl.alias<Vec, vector<uint<8>, 4>>) {
  // expected-error @below {{'firrtl.opensubindex' op operand #0 must be open vector type, but got '!firrtl.vector<uint<8>, 4>'}}
  %0 = "firrtl.opensubindex"(%v) <{index = 0 : i32}> : (!firrtl.vector<uint<8>, 4>) -> !firrtl.uint<8>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s2: !firrtl.sint<2>, in %x: !firrtl.uint<1>, in %cx: !firrtl.const.uint<1>, in %b: !firrtl.bundle<a: uint<1>, b flip: uint<2>>, in %v: !firrtl.vector<uint<8>, 4>, in %v0: !firrtl.vector<uint<8>, 0>, out %ob: !firrtl.openbundle<a: probe<uint<1>>>, out %ov: !firrtl.openvector<probe<uint<1>>, 2>, in %av: !firrtl.alias<Vec, vector<uint<8>, 4>>) {
  // expected-error @below {{'firrtl.subindex' op requires attribute 'index'}}
  %0 = "firrtl.subindex"(%v) : (!firrtl.vector<uint<8>, 4>) -> !firrtl.uint<8>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s2: !firrtl.sint<2>, in %x: !firrtl.uint<1>, in %cx: !firrtl.const.uint<1>, in %b: !firrtl.bundle<a: uint<1>, b flip: uint<2>>, in %v: !firrtl.vector<uint<8>, 4>, in %v0: !firrtl.vector<uint<8>, 0>, out %ob: !firrtl.openbundle<a: probe<uint<1>>>, out %ov: !firrtl.openvector<probe<uint<1>>, 2>, in %av: !firrtl.alias<Vec, vector<uint<8>, 4>>) {
  // expected-error @below {{invalid kind of attribute specified}}
  %0 = firrtl.subindex %v["a"] : !firrtl.vector<uint<8>, 4>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s2: !firrtl.sint<2>, in %x: !firrtl.uint<1>, in %cx: !firrtl.const.uint<1>, in %b: !firrtl.bundle<a: uint<1>, b flip: uint<2>>, in %v: !firrtl.vector<uint<8>, 4>, in %v0: !firrtl.vector<uint<8>, 0>, out %ob: !firrtl.openbundle<a: probe<uint<1>>>, out %ov: !firrtl.openvector<probe<uint<1>>, 2>, in %av: !firrtl.alias<Vec, vector<uint<8>, 4>>) {
  // expected-error @below {{'firrtl.subindex' op attribute 'index' failed to satisfy constraint: 32-bit signless integer attribute}}
  %0 = firrtl.subindex %v[1] {index = "a"} : !firrtl.vector<uint<8>, 4>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s2: !firrtl.sint<2>, in %x: !firrtl.uint<1>, in %cx: !firrtl.const.uint<1>, in %b: !firrtl.bundle<a: uint<1>, b flip: uint<2>>, in %v: !firrtl.vector<uint<8>, 4>, in %v0: !firrtl.vector<uint<8>, 0>, out %ob: !firrtl.openbundle<a: probe<uint<1>>>, out %ov: !firrtl.openvector<probe<uint<1>>, 2>, in %av: !firrtl.alias<Vec, vector<uint<8>, 4>>) {
  // expected-error @below {{failed to infer returned types}}
  // expected-error @below {{'firrtl.subindex' op inferred type(s) '!firrtl.uint<8>' are incompatible with return type(s) of operation '!firrtl.sint<8>'}}
  %0 = "firrtl.subindex"(%v) <{index = 0 : i32}> : (!firrtl.vector<uint<8>, 4>) -> !firrtl.sint<8>
}
}

// -----

// Dynamic access checks the index first.
firrtl.circuit "M" {
firrtl.module @M(in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s2: !firrtl.sint<2>, in %x: !firrtl.uint<1>, in %cx: !firrtl.const.uint<1>, in %b: !firrtl.bundle<a: uint<1>, b flip: uint<2>>, in %v: !firrtl.vector<uint<8>, 4>, in %v0: !firrtl.vector<uint<8>, 0>, out %ob: !firrtl.openbundle<a: probe<uint<1>>>, out %ov: !firrtl.openvector<probe<uint<1>>, 2>, in %av: !firrtl.alias<Vec, vector<uint<8>, 4>>) {
  // expected-error @below {{subaccess index must be UInt type, not '!firrtl.sint<2>'}}
  %0 = firrtl.subaccess %v[%s2] : !firrtl.vector<uint<8>, 4>, !firrtl.sint<2>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s2: !firrtl.sint<2>, in %x: !firrtl.uint<1>, in %cx: !firrtl.const.uint<1>, in %b: !firrtl.bundle<a: uint<1>, b flip: uint<2>>, in %v: !firrtl.vector<uint<8>, 4>, in %v0: !firrtl.vector<uint<8>, 0>, out %ob: !firrtl.openbundle<a: probe<uint<1>>>, out %ov: !firrtl.openvector<probe<uint<1>>, 2>, in %av: !firrtl.alias<Vec, vector<uint<8>, 4>>) {
  // expected-error @below {{subaccess requires vector operand, not '!firrtl.bundle<a: uint<1>, b flip: uint<2>>'}}
  %0 = firrtl.subaccess %b[%u8] : !firrtl.bundle<a: uint<1>, b flip: uint<2>>, !firrtl.uint<8>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s2: !firrtl.sint<2>, in %x: !firrtl.uint<1>, in %cx: !firrtl.const.uint<1>, in %b: !firrtl.bundle<a: uint<1>, b flip: uint<2>>, in %v: !firrtl.vector<uint<8>, 4>, in %v0: !firrtl.vector<uint<8>, 0>, out %ob: !firrtl.openbundle<a: probe<uint<1>>>, out %ov: !firrtl.openvector<probe<uint<1>>, 2>, in %av: !firrtl.alias<Vec, vector<uint<8>, 4>>) {
  // expected-error @below {{subaccess index must be UInt type, not '!firrtl.sint<2>'}}
  %0 = firrtl.subaccess %b[%s2] : !firrtl.bundle<a: uint<1>, b flip: uint<2>>, !firrtl.sint<2>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s2: !firrtl.sint<2>, in %x: !firrtl.uint<1>, in %cx: !firrtl.const.uint<1>, in %b: !firrtl.bundle<a: uint<1>, b flip: uint<2>>, in %v: !firrtl.vector<uint<8>, 4>, in %v0: !firrtl.vector<uint<8>, 0>, out %ob: !firrtl.openbundle<a: probe<uint<1>>>, out %ov: !firrtl.openvector<probe<uint<1>>, 2>, in %av: !firrtl.alias<Vec, vector<uint<8>, 4>>) {
  // expected-error @below {{'firrtl.subaccess' op operand #0 must be vector type, but got '!firrtl.bundle<a: uint<1>, b flip: uint<2>>'}}
  %0 = "firrtl.subaccess"(%b, %s2) : (!firrtl.bundle<a: uint<1>, b flip: uint<2>>, !firrtl.sint<2>) -> !firrtl.uint<1>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s2: !firrtl.sint<2>, in %x: !firrtl.uint<1>, in %cx: !firrtl.const.uint<1>, in %b: !firrtl.bundle<a: uint<1>, b flip: uint<2>>, in %v: !firrtl.vector<uint<8>, 4>, in %v0: !firrtl.vector<uint<8>, 0>, out %ob: !firrtl.openbundle<a: probe<uint<1>>>, out %ov: !firrtl.openvector<probe<uint<1>>, 2>, in %av: !firrtl.alias<Vec, vector<uint<8>, 4>>) {
  // expected-error @below {{'firrtl.subaccess' op operand #1 must be uint type, but got '!firrtl.sint<2>'}}
  %0 = "firrtl.subaccess"(%v, %s2) : (!firrtl.vector<uint<8>, 4>, !firrtl.sint<2>) -> !firrtl.uint<8>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s2: !firrtl.sint<2>, in %x: !firrtl.uint<1>, in %cx: !firrtl.const.uint<1>, in %b: !firrtl.bundle<a: uint<1>, b flip: uint<2>>, in %v: !firrtl.vector<uint<8>, 4>, in %v0: !firrtl.vector<uint<8>, 0>, out %ob: !firrtl.openbundle<a: probe<uint<1>>>, out %ov: !firrtl.openvector<probe<uint<1>>, 2>, in %av: !firrtl.alias<Vec, vector<uint<8>, 4>>) {
  // expected-error @below {{failed to infer returned types}}
  // expected-error @below {{'firrtl.subaccess' op inferred type(s) '!firrtl.uint<8>' are incompatible with return type(s) of operation '!firrtl.uint<7>'}}
  %0 = "firrtl.subaccess"(%v, %u8) : (!firrtl.vector<uint<8>, 4>, !firrtl.uint<8>) -> !firrtl.uint<7>
}
}

// -----

// A multibit mux needs inputs of one type.
firrtl.circuit "M" {
firrtl.module @M(in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s2: !firrtl.sint<2>, in %x: !firrtl.uint<1>, in %cx: !firrtl.const.uint<1>, in %b: !firrtl.bundle<a: uint<1>, b flip: uint<2>>, in %v: !firrtl.vector<uint<8>, 4>, in %v0: !firrtl.vector<uint<8>, 0>, out %ob: !firrtl.openbundle<a: probe<uint<1>>>, out %ov: !firrtl.openvector<probe<uint<1>>, 2>, in %av: !firrtl.alias<Vec, vector<uint<8>, 4>>) {
  // expected-error @below {{failed to infer returned types}}
  // expected-error @below {{at least one input is required}}
  %0 = firrtl.multibit_mux %u8, : !firrtl.uint<8>, !firrtl.uint<8>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s2: !firrtl.sint<2>, in %x: !firrtl.uint<1>, in %cx: !firrtl.const.uint<1>, in %b: !firrtl.bundle<a: uint<1>, b flip: uint<2>>, in %v: !firrtl.vector<uint<8>, 4>, in %v0: !firrtl.vector<uint<8>, 0>, out %ob: !firrtl.openbundle<a: probe<uint<1>>>, out %ov: !firrtl.openvector<probe<uint<1>>, 2>, in %av: !firrtl.alias<Vec, vector<uint<8>, 4>>) {
  // expected-error @below {{failed to infer returned types}}
  // expected-error @below {{all inputs must have the same type}}
  %0 = "firrtl.multibit_mux"(%x, %u8, %uw) : (!firrtl.uint<1>, !firrtl.uint<8>, !firrtl.uint) -> !firrtl.uint<8>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s2: !firrtl.sint<2>, in %x: !firrtl.uint<1>, in %cx: !firrtl.const.uint<1>, in %b: !firrtl.bundle<a: uint<1>, b flip: uint<2>>, in %v: !firrtl.vector<uint<8>, 4>, in %v0: !firrtl.vector<uint<8>, 0>, out %ob: !firrtl.openbundle<a: probe<uint<1>>>, out %ov: !firrtl.openvector<probe<uint<1>>, 2>, in %av: !firrtl.alias<Vec, vector<uint<8>, 4>>) {
  // expected-error @below {{'firrtl.multibit_mux' op operand #2 must be variadic of a base type, but got '!firrtl.openvector<probe<uint<1>>, 2>'}}
  %0 = "firrtl.multibit_mux"(%x, %u8, %ov) : (!firrtl.uint<1>, !firrtl.uint<8>, !firrtl.openvector<probe<uint<1>>, 2>) -> !firrtl.uint<8>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s2: !firrtl.sint<2>, in %x: !firrtl.uint<1>, in %cx: !firrtl.const.uint<1>, in %b: !firrtl.bundle<a: uint<1>, b flip: uint<2>>, in %v: !firrtl.vector<uint<8>, 4>, in %v0: !firrtl.vector<uint<8>, 0>, out %ob: !firrtl.openbundle<a: probe<uint<1>>>, out %ov: !firrtl.openvector<probe<uint<1>>, 2>, in %av: !firrtl.alias<Vec, vector<uint<8>, 4>>) {
  // expected-error @below {{'firrtl.multibit_mux' op operand #0 must be uint type, but got '!firrtl.sint<2>'}}
  %0 = "firrtl.multibit_mux"(%s2, %u8) : (!firrtl.sint<2>, !firrtl.uint<8>) -> !firrtl.uint<8>
}
}

// -----

// In text every input has the written result type.
firrtl.circuit "M" {
// expected-note @below {{prior use here}}
firrtl.module @M(in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s2: !firrtl.sint<2>, in %x: !firrtl.uint<1>, in %cx: !firrtl.const.uint<1>, in %b: !firrtl.bundle<a: uint<1>, b flip: uint<2>>, in %v: !firrtl.vector<uint<8>, 4>, in %v0: !firrtl.vector<uint<8>, 0>, out %ob: !firrtl.openbundle<a: probe<uint<1>>>, out %ov: !firrtl.openvector<probe<uint<1>>, 2>, in %av: !firrtl.alias<Vec, vector<uint<8>, 4>>) {
  // expected-error @below {{use of value '%s2' expects different type than prior uses: '!firrtl.uint<8>' vs '!firrtl.sint<2>'}}
  %0 = firrtl.multibit_mux %x, %s2 : !firrtl.uint<1>, !firrtl.uint<8>
}
}

// -----

// Aggregate creation.
firrtl.circuit "M" {
firrtl.module @M(in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s2: !firrtl.sint<2>, in %x: !firrtl.uint<1>, in %cx: !firrtl.const.uint<1>, in %b: !firrtl.bundle<a: uint<1>, b flip: uint<2>>, in %v: !firrtl.vector<uint<8>, 4>, in %v0: !firrtl.vector<uint<8>, 0>, out %ob: !firrtl.openbundle<a: probe<uint<1>>>, out %ov: !firrtl.openvector<probe<uint<1>>, 2>, in %av: !firrtl.alias<Vec, vector<uint<8>, 4>>) {
  // expected-error @below {{'firrtl.bundlecreate' op number of fields doesn't match type}}
  %0 = firrtl.bundlecreate %x, %x, %x : (!firrtl.uint<1>, !firrtl.uint<1>, !firrtl.uint<1>) -> !firrtl.bundle<a: uint<1>, b: uint<1>>
}
}

// -----

// A const bundle needs const operands, even for non-const fields.
firrtl.circuit "M" {
firrtl.module @M(in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s2: !firrtl.sint<2>, in %x: !firrtl.uint<1>, in %cx: !firrtl.const.uint<1>, in %b: !firrtl.bundle<a: uint<1>, b flip: uint<2>>, in %v: !firrtl.vector<uint<8>, 4>, in %v0: !firrtl.vector<uint<8>, 0>, out %ob: !firrtl.openbundle<a: probe<uint<1>>>, out %ov: !firrtl.openvector<probe<uint<1>>, 2>, in %av: !firrtl.alias<Vec, vector<uint<8>, 4>>) {
  // expected-error @below {{'firrtl.bundlecreate' op type of element doesn't match bundle for field "b"}}
  %0 = firrtl.bundlecreate %cx, %x : (!firrtl.const.uint<1>, !firrtl.uint<1>) -> !firrtl.const.bundle<a: const.uint<1>, b: uint<1>>
}
}

// -----

// Widths must match exactly.
firrtl.circuit "M" {
firrtl.module @M(in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s2: !firrtl.sint<2>, in %x: !firrtl.uint<1>, in %cx: !firrtl.const.uint<1>, in %b: !firrtl.bundle<a: uint<1>, b flip: uint<2>>, in %v: !firrtl.vector<uint<8>, 4>, in %v0: !firrtl.vector<uint<8>, 0>, out %ob: !firrtl.openbundle<a: probe<uint<1>>>, out %ov: !firrtl.openvector<probe<uint<1>>, 2>, in %av: !firrtl.alias<Vec, vector<uint<8>, 4>>) {
  // expected-error @below {{'firrtl.bundlecreate' op type of element doesn't match bundle for field "a"}}
  %0 = firrtl.bundlecreate %uw : (!firrtl.uint) -> !firrtl.bundle<a: uint<8>>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s2: !firrtl.sint<2>, in %x: !firrtl.uint<1>, in %cx: !firrtl.const.uint<1>, in %b: !firrtl.bundle<a: uint<1>, b flip: uint<2>>, in %v: !firrtl.vector<uint<8>, 4>, in %v0: !firrtl.vector<uint<8>, 0>, out %ob: !firrtl.openbundle<a: probe<uint<1>>>, out %ov: !firrtl.openvector<probe<uint<1>>, 2>, in %av: !firrtl.alias<Vec, vector<uint<8>, 4>>) {
  // expected-error @below {{'firrtl.bundlecreate' op result #0 must be bundle type, but got '!firrtl.vector<uint<1>, 1>'}}
  %0 = firrtl.bundlecreate %x : (!firrtl.uint<1>) -> !firrtl.vector<uint<1>, 1>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s2: !firrtl.sint<2>, in %x: !firrtl.uint<1>, in %cx: !firrtl.const.uint<1>, in %b: !firrtl.bundle<a: uint<1>, b flip: uint<2>>, in %v: !firrtl.vector<uint<8>, 4>, in %v0: !firrtl.vector<uint<8>, 0>, out %ob: !firrtl.openbundle<a: probe<uint<1>>>, out %ov: !firrtl.openvector<probe<uint<1>>, 2>, in %av: !firrtl.alias<Vec, vector<uint<8>, 4>>) {
  // expected-error @below {{'firrtl.bundlecreate' op operand #0 must be variadic of a base type, but got '!firrtl.openvector<probe<uint<1>>, 2>'}}
  %0 = firrtl.bundlecreate %ov : (!firrtl.openvector<probe<uint<1>>, 2>) -> !firrtl.bundle<a: uint<1>>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s2: !firrtl.sint<2>, in %x: !firrtl.uint<1>, in %cx: !firrtl.const.uint<1>, in %b: !firrtl.bundle<a: uint<1>, b flip: uint<2>>, in %v: !firrtl.vector<uint<8>, 4>, in %v0: !firrtl.vector<uint<8>, 0>, out %ob: !firrtl.openbundle<a: probe<uint<1>>>, out %ov: !firrtl.openvector<probe<uint<1>>, 2>, in %av: !firrtl.alias<Vec, vector<uint<8>, 4>>) {
  // expected-error @below {{invalid kind of type specified}}
  %0 = firrtl.bundlecreate %x : !firrtl.bundle<a: uint<1>>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s2: !firrtl.sint<2>, in %x: !firrtl.uint<1>, in %cx: !firrtl.const.uint<1>, in %b: !firrtl.bundle<a: uint<1>, b flip: uint<2>>, in %v: !firrtl.vector<uint<8>, 4>, in %v0: !firrtl.vector<uint<8>, 0>, out %ob: !firrtl.openbundle<a: probe<uint<1>>>, out %ov: !firrtl.openvector<probe<uint<1>>, 2>, in %av: !firrtl.alias<Vec, vector<uint<8>, 4>>) {
  // expected-error @below {{number of operands and types do not match: got 2 operands and 1 types}}
  %0 = firrtl.bundlecreate %x, %x : (!firrtl.uint<1>) -> !firrtl.bundle<a: uint<1>>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s2: !firrtl.sint<2>, in %x: !firrtl.uint<1>, in %cx: !firrtl.const.uint<1>, in %b: !firrtl.bundle<a: uint<1>, b flip: uint<2>>, in %v: !firrtl.vector<uint<8>, 4>, in %v0: !firrtl.vector<uint<8>, 0>, out %ob: !firrtl.openbundle<a: probe<uint<1>>>, out %ov: !firrtl.openvector<probe<uint<1>>, 2>, in %av: !firrtl.alias<Vec, vector<uint<8>, 4>>) {
  // expected-error @below {{'firrtl.vectorcreate' op number of fields doesn't match type}}
  %0 = firrtl.vectorcreate %x, %x, %x : (!firrtl.uint<1>, !firrtl.uint<1>, !firrtl.uint<1>) -> !firrtl.vector<uint<1>, 2>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s2: !firrtl.sint<2>, in %x: !firrtl.uint<1>, in %cx: !firrtl.const.uint<1>, in %b: !firrtl.bundle<a: uint<1>, b flip: uint<2>>, in %v: !firrtl.vector<uint<8>, 4>, in %v0: !firrtl.vector<uint<8>, 0>, out %ob: !firrtl.openbundle<a: probe<uint<1>>>, out %ov: !firrtl.openvector<probe<uint<1>>, 2>, in %av: !firrtl.alias<Vec, vector<uint<8>, 4>>) {
  // expected-error @below {{'firrtl.vectorcreate' op type of element doesn't match vector element}}
  %0 = firrtl.vectorcreate %x, %u8 : (!firrtl.uint<1>, !firrtl.uint<8>) -> !firrtl.vector<uint<1>, 2>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s2: !firrtl.sint<2>, in %x: !firrtl.uint<1>, in %cx: !firrtl.const.uint<1>, in %b: !firrtl.bundle<a: uint<1>, b flip: uint<2>>, in %v: !firrtl.vector<uint<8>, 4>, in %v0: !firrtl.vector<uint<8>, 0>, out %ob: !firrtl.openbundle<a: probe<uint<1>>>, out %ov: !firrtl.openvector<probe<uint<1>>, 2>, in %av: !firrtl.alias<Vec, vector<uint<8>, 4>>) {
  // expected-error @below {{'firrtl.vectorcreate' op type of element doesn't match vector element}}
  %0 = firrtl.vectorcreate %x : (!firrtl.uint<1>) -> !firrtl.const.vector<uint<1>, 1>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s2: !firrtl.sint<2>, in %x: !firrtl.uint<1>, in %cx: !firrtl.const.uint<1>, in %b: !firrtl.bundle<a: uint<1>, b flip: uint<2>>, in %v: !firrtl.vector<uint<8>, 4>, in %v0: !firrtl.vector<uint<8>, 0>, out %ob: !firrtl.openbundle<a: probe<uint<1>>>, out %ov: !firrtl.openvector<probe<uint<1>>, 2>, in %av: !firrtl.alias<Vec, vector<uint<8>, 4>>) {
  // expected-error @below {{'firrtl.vectorcreate' op result #0 must be vector type, but got '!firrtl.bundle<a: uint<1>>'}}
  %0 = firrtl.vectorcreate %x : (!firrtl.uint<1>) -> !firrtl.bundle<a: uint<1>>
}
}

// -----

// The generic form after the op name, which access ops print when their
// result type is not the inferred one, checks its properties.
firrtl.circuit "M" {
firrtl.module @M(in %b: !firrtl.bundle<a: uint<1>>) {
  // expected-error @below {{invalid properties {fieldIndex = "x"} for op firrtl.subfield: Invalid attribute `fieldIndex` in property conversion: "x"}}
  %0 = firrtl.subfield(%b) <{fieldIndex = "x"}> : (!firrtl.bundle<a: uint<1>>) -> !firrtl.uint<1>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %v: !firrtl.vector<uint<1>, 2>) {
  // expected-error @below {{out of range index '2' in vector type '!firrtl.vector<uint<1>, 2>'}}
  // expected-error @below {{'firrtl.subindex' op failed to infer returned types}}
  %0 = firrtl.subindex(%v) <{index = 2 : i32}> : (!firrtl.vector<uint<1>, 2>) -> !firrtl.alias<T, uint<1>>
}
}
