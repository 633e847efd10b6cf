// RUN: orbek-opt %s --split-input-file --verify-diagnostics

// Every diagnostic of the enum ops.

// The payload must fit the variant.
firrtl.circuit "M" {
firrtl.module @M(in %u8: !firrtl.uint<8>, in %u4: !firrtl.uint<4>, in %cu8: !firrtl.const.uint<8>, in %e: !firrtl.enum<None, Some: uint<8>>, in %ce: !firrtl.const.enum<None, Some: uint<8>>, in %s: !firrtl.string) {
  // expected-error @below {{'firrtl.enumcreate' op type of element doesn't match enum element}}
  %0 = firrtl.enumcreate Some(%u4) : (!firrtl.uint<4>) -> !firrtl.enum<None, Some: uint<8>>
}
}

// -----

// A const enum needs a const payload.
firrtl.circuit "M" {
firrtl.module @M(in %u8: !firrtl.uint<8>, in %u4: !firrtl.uint<4>, in %cu8: !firrtl.const.uint<8>, in %e: !firrtl.enum<None, Some: uint<8>>, in %ce: !firrtl.const.enum<None, Some: uint<8>>, in %s: !firrtl.string) {
  // expected-error @below {{'firrtl.enumcreate' op type of element doesn't match enum element}}
  %0 = firrtl.enumcreate Some(%u8) : (!firrtl.uint<8>) -> !firrtl.const.enum<None, Some: uint<8>>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u8: !firrtl.uint<8>, in %u4: !firrtl.uint<4>, in %cu8: !firrtl.const.uint<8>, in %e: !firrtl.enum<None, Some: uint<8>>, in %ce: !firrtl.const.enum<None, Some: uint<8>>, in %s: !firrtl.string) {
  // expected-error @below {{unknown field Other in enum type '!firrtl.enum<None, Some: uint<8>>'}}
  %0 = firrtl.enumcreate Other(%u8) : (!firrtl.uint<8>) -> !firrtl.enum<None, Some: uint<8>>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u8: !firrtl.uint<8>, in %u4: !firrtl.uint<4>, in %cu8: !firrtl.const.uint<8>, in %e: !firrtl.enum<None, Some: uint<8>>, in %ce: !firrtl.const.enum<None, Some: uint<8>>, in %s: !firrtl.string) {
  // expected-error @below {{single input type required}}
  %0 = firrtl.enumcreate Some(%u8) : (!firrtl.uint<8>, !firrtl.uint<8>) -> !firrtl.enum<None, Some: uint<8>>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u8: !firrtl.uint<8>, in %u4: !firrtl.uint<4>, in %cu8: !firrtl.const.uint<8>, in %e: !firrtl.enum<None, Some: uint<8>>, in %ce: !firrtl.const.enum<None, Some: uint<8>>, in %s: !firrtl.string) {
  // expected-error @below {{single result type required}}
  %0 = firrtl.enumcreate Some(%u8) : (!firrtl.uint<8>) -> ()
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u8: !firrtl.uint<8>, in %u4: !firrtl.uint<4>, in %cu8: !firrtl.const.uint<8>, in %e: !firrtl.enum<None, Some: uint<8>>, in %ce: !firrtl.const.enum<None, Some: uint<8>>, in %s: !firrtl.string) {
  // expected-error @below {{output must be enum type, got '!firrtl.uint<8>'}}
  %0 = firrtl.enumcreate Some(%u8) : (!firrtl.uint<8>) -> !firrtl.uint<8>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u8: !firrtl.uint<8>, in %u4: !firrtl.uint<4>, in %cu8: !firrtl.const.uint<8>, in %e: !firrtl.enum<None, Some: uint<8>>, in %ce: !firrtl.const.enum<None, Some: uint<8>>, in %s: !firrtl.string) {
  // expected-error @below {{invalid kind of type specified}}
  %0 = firrtl.enumcreate Some(%u8) : !firrtl.uint<8>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u8: !firrtl.uint<8>, in %u4: !firrtl.uint<4>, in %cu8: !firrtl.const.uint<8>, in %e: !firrtl.enum<None, Some: uint<8>>, in %ce: !firrtl.const.enum<None, Some: uint<8>>, in %s: !firrtl.string) {
  // expected-error @below {{'firrtl.enumcreate' op attribute 'fieldIndex' failed to satisfy constraint: 32-bit signless integer attribute}}
  %0 = firrtl.enumcreate Some(%u8) {fieldIndex = 1 : ui32} : (!firrtl.uint<8>) -> !firrtl.enum<None, Some: uint<8>>
}
}

// -----

// A position past the variants, which only the generic form can hold.
firrtl.circuit "M" {
firrtl.module @M(in %u8: !firrtl.uint<8>, in %u4: !firrtl.uint<4>, in %cu8: !firrtl.const.uint<8>, in %e: !firrtl.enum<None, Some: uint<8>>, in %ce: !firrtl.const.enum<None, Some: uint<8>>, in %s: !firrtl.string) {
  // expected-error @below {{'firrtl.enumcreate' op element index is greater than the number of fields in the enum type}}
  %0 = "firrtl.enumcreate"(%u8) <{fieldIndex = 2 : i32}> : (!firrtl.uint<8>) -> !firrtl.enum<None, Some: uint<8>>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u8: !firrtl.uint<8>, in %u4: !firrtl.uint<4>, in %cu8: !firrtl.const.uint<8>, in %e: !firrtl.enum<None, Some: uint<8>>, in %ce: !firrtl.const.enum<None, Some: uint<8>>, in %s: !firrtl.string) {
  // expected-error @below {{'firrtl.enumcreate' op element index is greater than the number of fields in the enum type}}
  %0 = "firrtl.enumcreate"(%u8) <{fieldIndex = -1 : i32}> : (!firrtl.uint<8>) -> !firrtl.enum<None, Some: uint<8>>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u8: !firrtl.uint<8>, in %u4: !firrtl.uint<4>, in %cu8: !firrtl.const.uint<8>, in %e: !firrtl.enum<None, Some: uint<8>>, in %ce: !firrtl.const.enum<None, Some: uint<8>>, in %s: !firrtl.string) {
  // expected-error @below {{'firrtl.enumcreate' op requires attribute 'fieldIndex'}}
  %0 = "firrtl.enumcreate"(%u8) : (!firrtl.uint<8>) -> !firrtl.enum<None, Some: uint<8>>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u8: !firrtl.uint<8>, in %u4: !firrtl.uint<4>, in %cu8: !firrtl.const.uint<8>, in %e: !firrtl.enum<None, Some: uint<8>>, in %ce: !firrtl.const.enum<None, Some: uint<8>>, in %s: !firrtl.string) {
  // expected-error @below {{'firrtl.enumcreate' op operand #0 must be a base type, but got '!firrtl.string'}}
  %0 = "firrtl.enumcreate"(%s) <{fieldIndex = 1 : i32}> : (!firrtl.string) -> !firrtl.enum<None, Some: uint<8>>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u8: !firrtl.uint<8>, in %u4: !firrtl.uint<4>, in %cu8: !firrtl.const.uint<8>, in %e: !firrtl.enum<None, Some: uint<8>>, in %ce: !firrtl.const.enum<None, Some: uint<8>>, in %s: !firrtl.string) {
  // expected-error @below {{'firrtl.enumcreate' op result #0 must be enum type, but got '!firrtl.uint<8>'}}
  %0 = "firrtl.enumcreate"(%u8) <{fieldIndex = 1 : i32}> : (!firrtl.uint<8>) -> !firrtl.uint<8>
}
}

// -----

// Tag tests and payloads.
firrtl.circuit "M" {
firrtl.module @M(in %u8: !firrtl.uint<8>, in %u4: !firrtl.uint<4>, in %cu8: !firrtl.const.uint<8>, in %e: !firrtl.enum<None, Some: uint<8>>, in %ce: !firrtl.const.enum<None, Some: uint<8>>, in %s: !firrtl.string) {
  // expected-error @below {{input must be enum type, got '!firrtl.uint<8>'}}
  %0 = firrtl.istag %u8 Some : !firrtl.uint<8>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u8: !firrtl.uint<8>, in %u4: !firrtl.uint<4>, in %cu8: !firrtl.const.uint<8>, in %e: !firrtl.enum<None, Some: uint<8>>, in %ce: !firrtl.const.enum<None, Some: uint<8>>, in %s: !firrtl.string) {
  // expected-error @below {{unknown field Other in enum type '!firrtl.enum<None, Some: uint<8>>'}}
  %0 = firrtl.istag %e Other : !firrtl.enum<None, Some: uint<8>>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u8: !firrtl.uint<8>, in %u4: !firrtl.uint<4>, in %cu8: !firrtl.const.uint<8>, in %e: !firrtl.enum<None, Some: uint<8>>, in %ce: !firrtl.const.enum<None, Some: uint<8>>, in %s: !firrtl.string) {
  // expected-error @below {{input must be enum type, got '!firrtl.uint<8>'}}
  %0 = firrtl.subtag %u8[Some] : !firrtl.uint<8>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u8: !firrtl.uint<8>, in %u4: !firrtl.uint<4>, in %cu8: !firrtl.const.uint<8>, in %e: !firrtl.enum<None, Some: uint<8>>, in %ce: !firrtl.const.enum<None, Some: uint<8>>, in %s: !firrtl.string) {
  // expected-error @below {{unknown field Other in enum type '!firrtl.enum<None, Some: uint<8>>'}}
  %0 = firrtl.subtag %e[Other] : !firrtl.enum<None, Some: uint<8>>
}
}

// -----

// The result of a tag test is const exactly when the enum is.
firrtl.circuit "M" {
firrtl.module @M(in %u8: !firrtl.uint<8>, in %u4: !firrtl.uint<4>, in %cu8: !firrtl.const.uint<8>, in %e: !firrtl.enum<None, Some: uint<8>>, in %ce: !firrtl.const.enum<None, Some: uint<8>>, in %s: !firrtl.string) {
  // expected-error @below {{'firrtl.istag' op inferred type(s) '!firrtl.const.uint<1>' are incompatible with return type(s) of operation '!firrtl.uint<1>'}}
  // expected-error @below {{failed to infer returned types}}
  %0 = "firrtl.istag"(%ce) <{fieldIndex = 1 : i32}> : (!firrtl.const.enum<None, Some: uint<8>>) -> !firrtl.uint<1>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u8: !firrtl.uint<8>, in %u4: !firrtl.uint<4>, in %cu8: !firrtl.const.uint<8>, in %e: !firrtl.enum<None, Some: uint<8>>, in %ce: !firrtl.const.enum<None, Some: uint<8>>, in %s: !firrtl.string) {
  // expected-error @below {{'firrtl.istag' op element index is greater than the number of fields in the enum type}}
  %0 = "firrtl.istag"(%e) <{fieldIndex = 2 : i32}> : (!firrtl.enum<None, Some: uint<8>>) -> !firrtl.uint<1>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u8: !firrtl.uint<8>, in %u4: !firrtl.uint<4>, in %cu8: !firrtl.const.uint<8>, in %e: !firrtl.enum<None, Some: uint<8>>, in %ce: !firrtl.const.enum<None, Some: uint<8>>, in %s: !firrtl.string) {
  // expected-error @below {{'firrtl.subtag' op subtag element index is greater than the number of fields in the enum type}}
  %0 = "firrtl.subtag"(%e) <{fieldIndex = 2 : i32}> : (!firrtl.enum<None, Some: uint<8>>) -> !firrtl.uint<8>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u8: !firrtl.uint<8>, in %u4: !firrtl.uint<4>, in %cu8: !firrtl.const.uint<8>, in %e: !firrtl.enum<None, Some: uint<8>>, in %ce: !firrtl.const.enum<None, Some: uint<8>>, in %s: !firrtl.string) {
  // expected-error @below {{'firrtl.subtag' op subtag element index is greater than the number of fields in the enum type}}
  %0 = "firrtl.subtag"(%e) <{fieldIndex = -1 : i32}> : (!firrtl.enum<None, Some: uint<8>>) -> !firrtl.uint<8>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u8: !firrtl.uint<8>, in %u4: !firrtl.uint<4>, in %cu8: !firrtl.const.uint<8>, in %e: !firrtl.enum<None, Some: uint<8>>, in %ce: !firrtl.const.enum<None, Some: uint<8>>, in %s: !firrtl.string) {
  // expected-error @below {{'firrtl.istag' op result #0 must be 1-bit uint, but got '!firrtl.uint<2>'}}
  %0 = "firrtl.istag"(%e) <{fieldIndex = 1 : i32}> : (!firrtl.enum<None, Some: uint<8>>) -> !firrtl.uint<2>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u8: !firrtl.uint<8>, in %u4: !firrtl.uint<4>, in %cu8: !firrtl.const.uint<8>, in %e: !firrtl.enum<None, Some: uint<8>>, in %ce: !firrtl.const.enum<None, Some: uint<8>>, in %s: !firrtl.string) {
  // expected-error @below {{'firrtl.istag' op operand #0 must be enum type, but got '!firrtl.uint<8>'}}
  %0 = "firrtl.istag"(%u8) <{fieldIndex = 0 : i32}> : (!firrtl.uint<8>) -> !firrtl.uint<1>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u8: !firrtl.uint<8>, in %u4: !firrtl.uint<4>, in %cu8: !firrtl.const.uint<8>, in %e: !firrtl.enum<None, Some: uint<8>>, in %ce: !firrtl.const.enum<None, Some: uint<8>>, in %s: !firrtl.string) {
  // expected-error @below {{'firrtl.subtag' op requires attribute 'fieldIndex'}}
  %0 = "firrtl.subtag"(%e) : (!firrtl.enum<None, Some: uint<8>>) -> !firrtl.uint<8>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u8: !firrtl.uint<8>, in %u4: !firrtl.uint<4>, in %cu8: !firrtl.const.uint<8>, in %e: !firrtl.enum<None, Some: uint<8>>, in %ce: !firrtl.const.enum<None, Some: uint<8>>, in %s: !firrtl.string) {
  // expected-error @below {{'firrtl.subtag' op result #0 must be a base type, but got '!firrtl.string'}}
  %0 = "firrtl.subtag"(%e) <{fieldIndex = 1 : i32}> : (!firrtl.enum<None, Some: uint<8>>) -> !firrtl.string
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u8: !firrtl.uint<8>, in %u4: !firrtl.uint<4>, in %cu8: !firrtl.const.uint<8>, in %e: !firrtl.enum<None, Some: uint<8>>, in %ce: !firrtl.const.enum<None, Some: uint<8>>, in %s: !firrtl.string) {
  // expected-error @below {{'firrtl.subtag' op inferred type(s) '!firrtl.const.uint<8>' are incompatible with return type(s) of operation '!firrtl.uint<8>'}}
  // expected-error @below {{failed to infer returned types}}
  %0 = "firrtl.subtag"(%ce) <{fieldIndex = 1 : i32}> : (!firrtl.const.enum<None, Some: uint<8>>) -> !firrtl.uint<8>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u8: !firrtl.uint<8>, in %u4: !firrtl.uint<4>, in %cu8: !firrtl.const.uint<8>, in %e: !firrtl.enum<None, Some: uint<8>>, in %ce: !firrtl.const.enum<None, Some: uint<8>>, in %s: !firrtl.string) {
  // expected-error @below {{'firrtl.subtag' op attribute 'fieldIndex' failed to satisfy constraint: 32-bit signless integer attribute}}
  %0 = firrtl.subtag %e[Some] {fieldIndex = 1 : i8} : !firrtl.enum<None, Some: uint<8>>
}
}

// -----

// Tag extraction.
firrtl.circuit "M" {
firrtl.module @M(in %u8: !firrtl.uint<8>, in %u4: !firrtl.uint<4>, in %cu8: !firrtl.const.uint<8>, in %e: !firrtl.enum<None, Some: uint<8>>, in %ce: !firrtl.const.enum<None, Some: uint<8>>, in %s: !firrtl.string) {
  // expected-error @below {{input must be enum type, got '!firrtl.uint<8>'}}
  %0 = firrtl.tagextract %u8 : !firrtl.uint<8>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u8: !firrtl.uint<8>, in %u4: !firrtl.uint<4>, in %cu8: !firrtl.const.uint<8>, in %e: !firrtl.enum<None, Some: uint<8>>, in %ce: !firrtl.const.enum<None, Some: uint<8>>, in %s: !firrtl.string) {
  // expected-error @below {{'firrtl.tagextract' op inferred type(s) '!firrtl.uint<1>' are incompatible with return type(s) of operation '!firrtl.const.uint<1>'}}
  // expected-error @below {{failed to infer returned types}}
  %0 = "firrtl.tagextract"(%e) : (!firrtl.enum<None, Some: uint<8>>) -> !firrtl.const.uint<1>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u8: !firrtl.uint<8>, in %u4: !firrtl.uint<4>, in %cu8: !firrtl.const.uint<8>, in %e: !firrtl.enum<None, Some: uint<8>>, in %ce: !firrtl.const.enum<None, Some: uint<8>>, in %s: !firrtl.string) {
  // expected-error @below {{'firrtl.tagextract' op result #0 must be uint type, but got '!firrtl.sint<1>'}}
  %0 = "firrtl.tagextract"(%e) : (!firrtl.enum<None, Some: uint<8>>) -> !firrtl.sint<1>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u8: !firrtl.uint<8>, in %u4: !firrtl.uint<4>, in %cu8: !firrtl.const.uint<8>, in %e: !firrtl.enum<None, Some: uint<8>>, in %ce: !firrtl.const.enum<None, Some: uint<8>>, in %s: !firrtl.string) {
  // expected-error @below {{'firrtl.tagextract' op operand #0 must be enum type, but got '!firrtl.uint<8>'}}
  %0 = "firrtl.tagextract"(%u8) : (!firrtl.uint<8>) -> !firrtl.uint<1>
}
}
