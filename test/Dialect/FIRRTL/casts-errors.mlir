// RUN: orbek-opt %s --split-input-file --verify-diagnostics

// Every diagnostic of the bit, struct, const and reset casts.

// Bit casts need known, equal widths.
firrtl.circuit "M" {
firrtl.module @M(in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %u3: !firrtl.uint<3>, in %u2: !firrtl.uint<2>, in %cu8: !firrtl.const.uint<8>, in %an: !firrtl.analog<4>, in %fb: !firrtl.bundle<a: uint<1>, b flip: uint<2>>, in %cb: !firrtl.bundle<a: const.uint<1>, b: const.uint<2>>, in %r: !firrtl.reset, in %cr: !firrtl.const.reset, in %s: !hw.struct<a: i1, b: i2>, in %s3: !hw.struct<a: i1, b: i3>, in %bb: !firrtl.bundle<a: uint<1>, b: uint<2>>, in %cv2: !firrtl.const.vector<uint<1>, 2>, in %str: !firrtl.string) {
  // expected-error @below {{the bitwidth of input (8) and result (4) don't match}}
  %0 = firrtl.bitcast %u8 : (!firrtl.uint<8>) -> !firrtl.uint<4>
}
}

// -----

// Aliases have no bit width of their own.
firrtl.circuit "M" {
firrtl.module @M(in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %u3: !firrtl.uint<3>, in %u2: !firrtl.uint<2>, in %cu8: !firrtl.const.uint<8>, in %an: !firrtl.analog<4>, in %fb: !firrtl.bundle<a: uint<1>, b flip: uint<2>>, in %cb: !firrtl.bundle<a: const.uint<1>, b: const.uint<2>>, in %r: !firrtl.reset, in %cr: !firrtl.const.reset, in %s: !hw.struct<a: i1, b: i2>, in %s3: !hw.struct<a: i1, b: i3>, in %bb: !firrtl.bundle<a: uint<1>, b: uint<2>>, in %cv2: !firrtl.const.vector<uint<1>, 2>, in %str: !firrtl.string) {
  // expected-error @below {{bitwidth cannot be determined for result type '!firrtl.alias<Three, uint<3>>'}}
  %0 = firrtl.bitcast %u3 : (!firrtl.uint<3>) -> !firrtl.alias<Three, uint<3>>
}
}

// -----

// The input is measured first.
firrtl.circuit "M" {
firrtl.module @M(in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %u3: !firrtl.uint<3>, in %u2: !firrtl.uint<2>, in %cu8: !firrtl.const.uint<8>, in %an: !firrtl.analog<4>, in %fb: !firrtl.bundle<a: uint<1>, b flip: uint<2>>, in %cb: !firrtl.bundle<a: const.uint<1>, b: const.uint<2>>, in %r: !firrtl.reset, in %cr: !firrtl.const.reset, in %s: !hw.struct<a: i1, b: i2>, in %s3: !hw.struct<a: i1, b: i3>, in %bb: !firrtl.bundle<a: uint<1>, b: uint<2>>, in %cv2: !firrtl.const.vector<uint<1>, 2>, in %str: !firrtl.string) {
  // expected-error @below {{bitwidth cannot be determined for input operand type '!firrtl.uint'}}
  %0 = firrtl.bitcast %uw : (!firrtl.uint) -> !firrtl.uint
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %u3: !firrtl.uint<3>, in %u2: !firrtl.uint<2>, in %cu8: !firrtl.const.uint<8>, in %an: !firrtl.analog<4>, in %fb: !firrtl.bundle<a: uint<1>, b flip: uint<2>>, in %cb: !firrtl.bundle<a: const.uint<1>, b: const.uint<2>>, in %r: !firrtl.reset, in %cr: !firrtl.const.reset, in %s: !hw.struct<a: i1, b: i2>, in %s3: !hw.struct<a: i1, b: i3>, in %bb: !firrtl.bundle<a: uint<1>, b: uint<2>>, in %cv2: !firrtl.const.vector<uint<1>, 2>, in %str: !firrtl.string) {
  // expected-error @below {{bitwidth cannot be determined for result type '!firrtl.uint'}}
  %0 = firrtl.bitcast %u3 : (!firrtl.uint<3>) -> !firrtl.uint
}
}

// -----

// Analog values have no bits to reinterpret.
firrtl.circuit "M" {
firrtl.module @M(in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %u3: !firrtl.uint<3>, in %u2: !firrtl.uint<2>, in %cu8: !firrtl.const.uint<8>, in %an: !firrtl.analog<4>, in %fb: !firrtl.bundle<a: uint<1>, b flip: uint<2>>, in %cb: !firrtl.bundle<a: const.uint<1>, b: const.uint<2>>, in %r: !firrtl.reset, in %cr: !firrtl.const.reset, in %s: !hw.struct<a: i1, b: i2>, in %s3: !hw.struct<a: i1, b: i3>, in %bb: !firrtl.bundle<a: uint<1>, b: uint<2>>, in %cv2: !firrtl.const.vector<uint<1>, 2>, in %str: !firrtl.string) {
  // expected-error @below {{bitwidth cannot be determined for input operand type '!firrtl.analog<4>'}}
  %0 = firrtl.bitcast %an : (!firrtl.analog<4>) -> !firrtl.uint<4>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %u3: !firrtl.uint<3>, in %u2: !firrtl.uint<2>, in %cu8: !firrtl.const.uint<8>, in %an: !firrtl.analog<4>, in %fb: !firrtl.bundle<a: uint<1>, b flip: uint<2>>, in %cb: !firrtl.bundle<a: const.uint<1>, b: const.uint<2>>, in %r: !firrtl.reset, in %cr: !firrtl.const.reset, in %s: !hw.struct<a: i1, b: i2>, in %s3: !hw.struct<a: i1, b: i3>, in %bb: !firrtl.bundle<a: uint<1>, b: uint<2>>, in %cv2: !firrtl.const.vector<uint<1>, 2>, in %str: !firrtl.string) {
  // expected-error @below {{cannot cast non-'const' input type '!firrtl.uint<8>' to 'const' result type '!firrtl.const.uint<8>'}}
  %0 = firrtl.bitcast %u8 : (!firrtl.uint<8>) -> !firrtl.const.uint<8>
}
}

// -----

// Only the input's own const flag counts, not that of its fields.
firrtl.circuit "M" {
firrtl.module @M(in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %u3: !firrtl.uint<3>, in %u2: !firrtl.uint<2>, in %cu8: !firrtl.const.uint<8>, in %an: !firrtl.analog<4>, in %fb: !firrtl.bundle<a: uint<1>, b flip: uint<2>>, in %cb: !firrtl.bundle<a: const.uint<1>, b: const.uint<2>>, in %r: !firrtl.reset, in %cr: !firrtl.const.reset, in %s: !hw.struct<a: i1, b: i2>, in %s3: !hw.struct<a: i1, b: i3>, in %bb: !firrtl.bundle<a: uint<1>, b: uint<2>>, in %cv2: !firrtl.const.vector<uint<1>, 2>, in %str: !firrtl.string) {
  // expected-error @below {{cannot cast non-'const' input type '!firrtl.bundle<a: const.uint<1>, b: const.uint<2>>' to 'const' result type '!firrtl.const.uint<3>'}}
  %0 = firrtl.bitcast %cb : (!firrtl.bundle<a: const.uint<1>, b: const.uint<2>>) -> !firrtl.const.uint<3>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %u3: !firrtl.uint<3>, in %u2: !firrtl.uint<2>, in %cu8: !firrtl.const.uint<8>, in %an: !firrtl.analog<4>, in %fb: !firrtl.bundle<a: uint<1>, b flip: uint<2>>, in %cb: !firrtl.bundle<a: const.uint<1>, b: const.uint<2>>, in %r: !firrtl.reset, in %cr: !firrtl.const.reset, in %s: !hw.struct<a: i1, b: i2>, in %s3: !hw.struct<a: i1, b: i3>, in %bb: !firrtl.bundle<a: uint<1>, b: uint<2>>, in %cv2: !firrtl.const.vector<uint<1>, 2>, in %str: !firrtl.string) {
  // expected-error @below {{cannot cast non-'const' input type '!firrtl.uint<3>' to 'const' result type '!firrtl.bundle<a: const.uint<1>, b: uint<2>>'}}
  %0 = firrtl.bitcast %u3 : (!firrtl.uint<3>) -> !firrtl.bundle<a: const.uint<1>, b: uint<2>>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %u3: !firrtl.uint<3>, in %u2: !firrtl.uint<2>, in %cu8: !firrtl.const.uint<8>, in %an: !firrtl.analog<4>, in %fb: !firrtl.bundle<a: uint<1>, b flip: uint<2>>, in %cb: !firrtl.bundle<a: const.uint<1>, b: const.uint<2>>, in %r: !firrtl.reset, in %cr: !firrtl.const.reset, in %s: !hw.struct<a: i1, b: i2>, in %s3: !hw.struct<a: i1, b: i3>, in %bb: !firrtl.bundle<a: uint<1>, b: uint<2>>, in %cv2: !firrtl.const.vector<uint<1>, 2>, in %str: !firrtl.string) {
  // expected-error @below {{'firrtl.bitcast' op result #0 must be a passive base type (contain no flips), but got '!firrtl.bundle<a: uint<1>, b flip: uint<2>>'}}
  %0 = firrtl.bitcast %u3 : (!firrtl.uint<3>) -> !firrtl.bundle<a: uint<1>, b flip: uint<2>>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %u3: !firrtl.uint<3>, in %u2: !firrtl.uint<2>, in %cu8: !firrtl.const.uint<8>, in %an: !firrtl.analog<4>, in %fb: !firrtl.bundle<a: uint<1>, b flip: uint<2>>, in %cb: !firrtl.bundle<a: const.uint<1>, b: const.uint<2>>, in %r: !firrtl.reset, in %cr: !firrtl.const.reset, in %s: !hw.struct<a: i1, b: i2>, in %s3: !hw.struct<a: i1, b: i3>, in %bb: !firrtl.bundle<a: uint<1>, b: uint<2>>, in %cv2: !firrtl.const.vector<uint<1>, 2>, in %str: !firrtl.string) {
  // expected-error @below {{'firrtl.bitcast' op operand #0 must be a base type, but got '!hw.struct<a: i1, b: i2>'}}
  %0 = firrtl.bitcast %s : (!hw.struct<a: i1, b: i2>) -> !firrtl.uint<3>
}
}

// -----

// Struct casts: one side a bundle, the other a hardware struct.
firrtl.circuit "M" {
firrtl.module @M(in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %u3: !firrtl.uint<3>, in %u2: !firrtl.uint<2>, in %cu8: !firrtl.const.uint<8>, in %an: !firrtl.analog<4>, in %fb: !firrtl.bundle<a: uint<1>, b flip: uint<2>>, in %cb: !firrtl.bundle<a: const.uint<1>, b: const.uint<2>>, in %r: !firrtl.reset, in %cr: !firrtl.const.reset, in %s: !hw.struct<a: i1, b: i2>, in %s3: !hw.struct<a: i1, b: i3>, in %bb: !firrtl.bundle<a: uint<1>, b: uint<2>>, in %cv2: !firrtl.const.vector<uint<1>, 2>, in %str: !firrtl.string) {
  // expected-error @below {{result type must be a struct}}
  %0 = firrtl.hwStructCast %bb : (!firrtl.bundle<a: uint<1>, b: uint<2>>) -> !firrtl.bundle<a: uint<1>, b: uint<2>>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %u3: !firrtl.uint<3>, in %u2: !firrtl.uint<2>, in %cu8: !firrtl.const.uint<8>, in %an: !firrtl.analog<4>, in %fb: !firrtl.bundle<a: uint<1>, b flip: uint<2>>, in %cb: !firrtl.bundle<a: const.uint<1>, b: const.uint<2>>, in %r: !firrtl.reset, in %cr: !firrtl.const.reset, in %s: !hw.struct<a: i1, b: i2>, in %s3: !hw.struct<a: i1, b: i3>, in %bb: !firrtl.bundle<a: uint<1>, b: uint<2>>, in %cv2: !firrtl.const.vector<uint<1>, 2>, in %str: !firrtl.string) {
  // expected-error @below {{operand type must be a struct}}
  %0 = firrtl.hwStructCast %u3 : (!firrtl.uint<3>) -> !firrtl.bundle<a: uint<1>, b: uint<2>>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %u3: !firrtl.uint<3>, in %u2: !firrtl.uint<2>, in %cu8: !firrtl.const.uint<8>, in %an: !firrtl.analog<4>, in %fb: !firrtl.bundle<a: uint<1>, b flip: uint<2>>, in %cb: !firrtl.bundle<a: const.uint<1>, b: const.uint<2>>, in %r: !firrtl.reset, in %cr: !firrtl.const.reset, in %s: !hw.struct<a: i1, b: i2>, in %s3: !hw.struct<a: i1, b: i3>, in %bb: !firrtl.bundle<a: uint<1>, b: uint<2>>, in %cv2: !firrtl.const.vector<uint<1>, 2>, in %str: !firrtl.string) {
  // expected-error @below {{either source or result type must be a bundle type}}
  %0 = firrtl.hwStructCast %s : (!hw.struct<a: i1, b: i2>) -> !hw.struct<a: i1, b: i2>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %u3: !firrtl.uint<3>, in %u2: !firrtl.uint<2>, in %cu8: !firrtl.const.uint<8>, in %an: !firrtl.analog<4>, in %fb: !firrtl.bundle<a: uint<1>, b flip: uint<2>>, in %cb: !firrtl.bundle<a: const.uint<1>, b: const.uint<2>>, in %r: !firrtl.reset, in %cr: !firrtl.const.reset, in %s: !hw.struct<a: i1, b: i2>, in %s3: !hw.struct<a: i1, b: i3>, in %bb: !firrtl.bundle<a: uint<1>, b: uint<2>>, in %cv2: !firrtl.const.vector<uint<1>, 2>, in %str: !firrtl.string) {
  // expected-error @below {{either source or result type must be a bundle type}}
  %0 = firrtl.hwStructCast %u3 : (!firrtl.uint<3>) -> !firrtl.sint<3>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %u3: !firrtl.uint<3>, in %u2: !firrtl.uint<2>, in %cu8: !firrtl.const.uint<8>, in %an: !firrtl.analog<4>, in %fb: !firrtl.bundle<a: uint<1>, b flip: uint<2>>, in %cb: !firrtl.bundle<a: const.uint<1>, b: const.uint<2>>, in %r: !firrtl.reset, in %cr: !firrtl.const.reset, in %s: !hw.struct<a: i1, b: i2>, in %s3: !hw.struct<a: i1, b: i3>, in %bb: !firrtl.bundle<a: uint<1>, b: uint<2>>, in %cv2: !firrtl.const.vector<uint<1>, 2>, in %str: !firrtl.string) {
  // expected-error @below {{bundle and struct have different number of fields}}
  %0 = firrtl.hwStructCast %bb : (!firrtl.bundle<a: uint<1>, b: uint<2>>) -> !hw.struct<a: i1>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %u3: !firrtl.uint<3>, in %u2: !firrtl.uint<2>, in %cu8: !firrtl.const.uint<8>, in %an: !firrtl.analog<4>, in %fb: !firrtl.bundle<a: uint<1>, b flip: uint<2>>, in %cb: !firrtl.bundle<a: const.uint<1>, b: const.uint<2>>, in %r: !firrtl.reset, in %cr: !firrtl.const.reset, in %s: !hw.struct<a: i1, b: i2>, in %s3: !hw.struct<a: i1, b: i3>, in %bb: !firrtl.bundle<a: uint<1>, b: uint<2>>, in %cv2: !firrtl.const.vector<uint<1>, 2>, in %str: !firrtl.string) {
  // expected-error @below {{field names don't match 'a', 'b'}}
  %0 = firrtl.hwStructCast %bb : (!firrtl.bundle<a: uint<1>, b: uint<2>>) -> !hw.struct<b: i1, a: i2>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %u3: !firrtl.uint<3>, in %u2: !firrtl.uint<2>, in %cu8: !firrtl.const.uint<8>, in %an: !firrtl.analog<4>, in %fb: !firrtl.bundle<a: uint<1>, b flip: uint<2>>, in %cb: !firrtl.bundle<a: const.uint<1>, b: const.uint<2>>, in %r: !firrtl.reset, in %cr: !firrtl.const.reset, in %s: !hw.struct<a: i1, b: i2>, in %s3: !hw.struct<a: i1, b: i3>, in %bb: !firrtl.bundle<a: uint<1>, b: uint<2>>, in %cv2: !firrtl.const.vector<uint<1>, 2>, in %str: !firrtl.string) {
  // expected-error @below {{size of field 'a' don't match 1, 8}}
  %0 = firrtl.hwStructCast %bb : (!firrtl.bundle<a: uint<1>, b: uint<2>>) -> !hw.struct<a: i8, b: i2>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %u3: !firrtl.uint<3>, in %u2: !firrtl.uint<2>, in %cu8: !firrtl.const.uint<8>, in %an: !firrtl.analog<4>, in %fb: !firrtl.bundle<a: uint<1>, b flip: uint<2>>, in %cb: !firrtl.bundle<a: const.uint<1>, b: const.uint<2>>, in %r: !firrtl.reset, in %cr: !firrtl.const.reset, in %s: !hw.struct<a: i1, b: i2>, in %s3: !hw.struct<a: i1, b: i3>, in %bb: !firrtl.bundle<a: uint<1>, b: uint<2>>, in %cv2: !firrtl.const.vector<uint<1>, 2>, in %str: !firrtl.string) {
  // expected-error @below {{size of field 'b' don't match 2, 3}}
  %0 = firrtl.hwStructCast %s3 : (!hw.struct<a: i1, b: i3>) -> !firrtl.bundle<a: uint<1>, b: uint<2>>
}
}

// -----

// Const casts only drop const, and need the same shape.
firrtl.circuit "M" {
firrtl.module @M(in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %u3: !firrtl.uint<3>, in %u2: !firrtl.uint<2>, in %cu8: !firrtl.const.uint<8>, in %an: !firrtl.analog<4>, in %fb: !firrtl.bundle<a: uint<1>, b flip: uint<2>>, in %cb: !firrtl.bundle<a: const.uint<1>, b: const.uint<2>>, in %r: !firrtl.reset, in %cr: !firrtl.const.reset, in %s: !hw.struct<a: i1, b: i2>, in %s3: !hw.struct<a: i1, b: i3>, in %bb: !firrtl.bundle<a: uint<1>, b: uint<2>>, in %cv2: !firrtl.const.vector<uint<1>, 2>, in %str: !firrtl.string) {
  // expected-error @below {{'firrtl.constCast' op '!firrtl.uint<8>' is not 'const'-castable to '!firrtl.const.uint<8>'}}
  %0 = firrtl.constCast %u8 : (!firrtl.uint<8>) -> !firrtl.const.uint<8>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %u3: !firrtl.uint<3>, in %u2: !firrtl.uint<2>, in %cu8: !firrtl.const.uint<8>, in %an: !firrtl.analog<4>, in %fb: !firrtl.bundle<a: uint<1>, b flip: uint<2>>, in %cb: !firrtl.bundle<a: const.uint<1>, b: const.uint<2>>, in %r: !firrtl.reset, in %cr: !firrtl.const.reset, in %s: !hw.struct<a: i1, b: i2>, in %s3: !hw.struct<a: i1, b: i3>, in %bb: !firrtl.bundle<a: uint<1>, b: uint<2>>, in %cv2: !firrtl.const.vector<uint<1>, 2>, in %str: !firrtl.string) {
  // expected-error @below {{'firrtl.constCast' op '!firrtl.const.uint<8>' is not 'const'-castable to '!firrtl.uint<4>'}}
  %0 = firrtl.constCast %cu8 : (!firrtl.const.uint<8>) -> !firrtl.uint<4>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %u3: !firrtl.uint<3>, in %u2: !firrtl.uint<2>, in %cu8: !firrtl.const.uint<8>, in %an: !firrtl.analog<4>, in %fb: !firrtl.bundle<a: uint<1>, b flip: uint<2>>, in %cb: !firrtl.bundle<a: const.uint<1>, b: const.uint<2>>, in %r: !firrtl.reset, in %cr: !firrtl.const.reset, in %s: !hw.struct<a: i1, b: i2>, in %s3: !hw.struct<a: i1, b: i3>, in %bb: !firrtl.bundle<a: uint<1>, b: uint<2>>, in %cv2: !firrtl.const.vector<uint<1>, 2>, in %str: !firrtl.string) {
  // expected-error @below {{'firrtl.constCast' op '!firrtl.const.vector<uint<1>, 2>' is not 'const'-castable to '!firrtl.vector<uint<1>, 3>'}}
  %0 = firrtl.constCast %cv2 : (!firrtl.const.vector<uint<1>, 2>) -> !firrtl.vector<uint<1>, 3>
}
}

// -----

// Field names and their order must match.
firrtl.circuit "M" {
firrtl.module @M(in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %u3: !firrtl.uint<3>, in %u2: !firrtl.uint<2>, in %cu8: !firrtl.const.uint<8>, in %an: !firrtl.analog<4>, in %fb: !firrtl.bundle<a: uint<1>, b flip: uint<2>>, in %cb: !firrtl.bundle<a: const.uint<1>, b: const.uint<2>>, in %r: !firrtl.reset, in %cr: !firrtl.const.reset, in %s: !hw.struct<a: i1, b: i2>, in %s3: !hw.struct<a: i1, b: i3>, in %bb: !firrtl.bundle<a: uint<1>, b: uint<2>>, in %cv2: !firrtl.const.vector<uint<1>, 2>, in %str: !firrtl.string) {
  // expected-error @below {{'firrtl.constCast' op '!firrtl.bundle<a: const.uint<1>, b: const.uint<2>>' is not 'const'-castable to '!firrtl.bundle<b: uint<1>, a: uint<2>>'}}
  %0 = firrtl.constCast %cb : (!firrtl.bundle<a: const.uint<1>, b: const.uint<2>>) -> !firrtl.bundle<b: uint<1>, a: uint<2>>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %u3: !firrtl.uint<3>, in %u2: !firrtl.uint<2>, in %cu8: !firrtl.const.uint<8>, in %an: !firrtl.analog<4>, in %fb: !firrtl.bundle<a: uint<1>, b flip: uint<2>>, in %cb: !firrtl.bundle<a: const.uint<1>, b: const.uint<2>>, in %r: !firrtl.reset, in %cr: !firrtl.const.reset, in %s: !hw.struct<a: i1, b: i2>, in %s3: !hw.struct<a: i1, b: i3>, in %bb: !firrtl.bundle<a: uint<1>, b: uint<2>>, in %cv2: !firrtl.const.vector<uint<1>, 2>, in %str: !firrtl.string) {
  // expected-error @below {{'firrtl.constCast' op operand #0 must be a passive base type (contain no flips), but got '!firrtl.bundle<a: uint<1>, b flip: uint<2>>'}}
  %0 = firrtl.constCast %fb : (!firrtl.bundle<a: uint<1>, b flip: uint<2>>) -> !firrtl.bundle<a: uint<1>, b flip: uint<2>>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %u3: !firrtl.uint<3>, in %u2: !firrtl.uint<2>, in %cu8: !firrtl.const.uint<8>, in %an: !firrtl.analog<4>, in %fb: !firrtl.bundle<a: uint<1>, b flip: uint<2>>, in %cb: !firrtl.bundle<a: const.uint<1>, b: const.uint<2>>, in %r: !firrtl.reset, in %cr: !firrtl.const.reset, in %s: !hw.struct<a: i1, b: i2>, in %s3: !hw.struct<a: i1, b: i3>, in %bb: !firrtl.bundle<a: uint<1>, b: uint<2>>, in %cv2: !firrtl.const.vector<uint<1>, 2>, in %str: !firrtl.string) {
  // expected-error @below {{'firrtl.constCast' op result #0 must be a passive base type (contain no flips), but got '!firrtl.string'}}
  %0 = firrtl.constCast %u8 : (!firrtl.uint<8>) -> !firrtl.string
}
}

// -----

// Reset casts stay among reset kinds and keep const.
firrtl.circuit "M" {
firrtl.module @M(in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %u3: !firrtl.uint<3>, in %u2: !firrtl.uint<2>, in %cu8: !firrtl.const.uint<8>, in %an: !firrtl.analog<4>, in %fb: !firrtl.bundle<a: uint<1>, b flip: uint<2>>, in %cb: !firrtl.bundle<a: const.uint<1>, b: const.uint<2>>, in %r: !firrtl.reset, in %cr: !firrtl.const.reset, in %s: !hw.struct<a: i1, b: i2>, in %s3: !hw.struct<a: i1, b: i3>, in %bb: !firrtl.bundle<a: uint<1>, b: uint<2>>, in %cv2: !firrtl.const.vector<uint<1>, 2>, in %str: !firrtl.string) {
  // expected-error @below {{'firrtl.resetCast' op operand #0 must be Reset, but got '!firrtl.uint<2>'}}
  %0 = firrtl.resetCast %u2 : (!firrtl.uint<2>) -> !firrtl.reset
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %u3: !firrtl.uint<3>, in %u2: !firrtl.uint<2>, in %cu8: !firrtl.const.uint<8>, in %an: !firrtl.analog<4>, in %fb: !firrtl.bundle<a: uint<1>, b flip: uint<2>>, in %cb: !firrtl.bundle<a: const.uint<1>, b: const.uint<2>>, in %r: !firrtl.reset, in %cr: !firrtl.const.reset, in %s: !hw.struct<a: i1, b: i2>, in %s3: !hw.struct<a: i1, b: i3>, in %bb: !firrtl.bundle<a: uint<1>, b: uint<2>>, in %cv2: !firrtl.const.vector<uint<1>, 2>, in %str: !firrtl.string) {
  // expected-error @below {{'firrtl.resetCast' op result #0 must be Reset, but got '!firrtl.clock'}}
  %0 = firrtl.resetCast %r : (!firrtl.reset) -> !firrtl.clock
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %u3: !firrtl.uint<3>, in %u2: !firrtl.uint<2>, in %cu8: !firrtl.const.uint<8>, in %an: !firrtl.analog<4>, in %fb: !firrtl.bundle<a: uint<1>, b flip: uint<2>>, in %cb: !firrtl.bundle<a: const.uint<1>, b: const.uint<2>>, in %r: !firrtl.reset, in %cr: !firrtl.const.reset, in %s: !hw.struct<a: i1, b: i2>, in %s3: !hw.struct<a: i1, b: i3>, in %bb: !firrtl.bundle<a: uint<1>, b: uint<2>>, in %cv2: !firrtl.const.vector<uint<1>, 2>, in %str: !firrtl.string) {
  // expected-error @below {{'firrtl.resetCast' op failed to verify that operand constness must match}}
  %0 = firrtl.resetCast %cr : (!firrtl.const.reset) -> !firrtl.reset
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %u3: !firrtl.uint<3>, in %u2: !firrtl.uint<2>, in %cu8: !firrtl.const.uint<8>, in %an: !firrtl.analog<4>, in %fb: !firrtl.bundle<a: uint<1>, b flip: uint<2>>, in %cb: !firrtl.bundle<a: const.uint<1>, b: const.uint<2>>, in %r: !firrtl.reset, in %cr: !firrtl.const.reset, in %s: !hw.struct<a: i1, b: i2>, in %s3: !hw.struct<a: i1, b: i3>, in %bb: !firrtl.bundle<a: uint<1>, b: uint<2>>, in %cv2: !firrtl.const.vector<uint<1>, 2>, in %str: !firrtl.string) {
  // expected-error @below {{'firrtl.resetCast' op failed to verify that operand constness must match}}
  %0 = firrtl.resetCast %r : (!firrtl.reset) -> !firrtl.const.asyncreset
}
}
