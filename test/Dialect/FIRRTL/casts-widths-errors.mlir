// RUN: orbek-opt %s --split-input-file --verify-diagnostics

// Widths that do not fit are reported, never wrapped around: bit casts and
// the integer casts of enums measure in 64 bits, and an enum counts the bits
// of its payload aliases.

// 2^61 bytes are 2^64 bits, which used to wrap to 0 and cast to uint<0>.
firrtl.circuit "M" {
firrtl.module @M(in %v: !firrtl.vector<uint<8>, 2305843009213693952>) {
  // expected-error @below {{bitwidth cannot be determined for input operand type '!firrtl.vector<uint<8>, 2305843009213693952>'}}
  %0 = firrtl.bitcast %v : (!firrtl.vector<uint<8>, 2305843009213693952>) -> !firrtl.uint<0>
}
}

// -----

// (2^31 - 1) * 2^33 bits used to read as -8589934592.
firrtl.circuit "M" {
firrtl.module @M(in %u: !firrtl.uint<1>) {
  // expected-error @below {{bitwidth cannot be determined for result type '!firrtl.vector<uint<2147483647>, 8589934592>'}}
  %0 = firrtl.bitcast %u : (!firrtl.uint<1>) -> !firrtl.vector<uint<2147483647>, 8589934592>
}
}

// -----

// Two fields of 2^62 bits each: each has a width, their sum does not fit.
firrtl.circuit "M" {
firrtl.module @M(in %b: !firrtl.bundle<a: vector<uint<2>, 2305843009213693952>, b: vector<uint<2>, 2305843009213693952>>) {
  // expected-error @below {{bitwidth cannot be determined for input operand type}}
  %0 = firrtl.bitcast %b : (!firrtl.bundle<a: vector<uint<2>, 2305843009213693952>, b: vector<uint<2>, 2305843009213693952>>) -> !firrtl.uint<0>
}
}

// -----

// The largest payload plus the tag: 2^31 bits, past the width limit. It used
// to wrap to -2^31 and print like an uninferred width.
firrtl.circuit "M" {
firrtl.module @M(in %e: !firrtl.enum<a: uint<2147483647>, b: uint<1>>) {
  // expected-error @below {{result width 2147483648 exceeds the maximum width of 2147483647}}
  // expected-error @below {{'firrtl.asUInt' op failed to infer returned types}}
  %0 = firrtl.asUInt %e : (!firrtl.enum<a: uint<2147483647>, b: uint<1>>) -> !firrtl.uint
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %e: !firrtl.enum<a: vector<uint<8>, 1000000000>>) {
  // expected-error @below {{result width 8000000000 exceeds the maximum width of 2147483647}}
  // expected-error @below {{'firrtl.asSInt' op failed to infer returned types}}
  %0 = firrtl.asSInt %e : (!firrtl.enum<a: vector<uint<8>, 1000000000>>) -> !firrtl.sint
}
}

// -----

// A payload too wide to count at all.
firrtl.circuit "M" {
firrtl.module @M(in %e: !firrtl.enum<a: vector<uint<8>, 2305843009213693952>>) {
  // expected-error @below {{result width exceeds the maximum width of 2147483647}}
  // expected-error @below {{'firrtl.asUInt' op failed to infer returned types}}
  %0 = firrtl.asUInt %e : (!firrtl.enum<a: vector<uint<8>, 2305843009213693952>>) -> !firrtl.uint
}
}

// -----

// An alias payload counts the bits of its inner type: 8 data bits and a
// 1-bit tag.
firrtl.circuit "M" {
firrtl.module @M(in %e: !firrtl.enum<a: alias<Byte, uint<8>>, b: uint<1>>) {
  // expected-error @below {{'firrtl.asUInt' op inferred type(s) '!firrtl.uint<9>' are incompatible with return type(s) of operation '!firrtl.uint<1>'}}
  // expected-error @below {{'firrtl.asUInt' op failed to infer returned types}}
  %0 = firrtl.asUInt %e : (!firrtl.enum<a: alias<Byte, uint<8>>, b: uint<1>>) -> !firrtl.uint<1>
}
}

// -----

// So a struct cast compares the width of an enum with an alias payload.
firrtl.circuit "M" {
firrtl.module @M(in %b: !firrtl.bundle<a: enum<x: alias<Byte, uint<8>>>>) {
  // expected-error @below {{size of field 'a' don't match 8, 3}}
  %0 = firrtl.hwStructCast %b : (!firrtl.bundle<a: enum<x: alias<Byte, uint<8>>>>) -> !hw.struct<a: i3>
}
}

// -----

// The same for a payload alias nested in a bundle.
firrtl.circuit "M" {
firrtl.module @M(in %b: !firrtl.bundle<a: enum<x: bundle<y: alias<Byte, uint<8>>, z: uint<2>>, w: uint<1>>>) {
  // expected-error @below {{size of field 'a' don't match 11, 3}}
  %0 = firrtl.hwStructCast %b : (!firrtl.bundle<a: enum<x: bundle<y: alias<Byte, uint<8>>, z: uint<2>>, w: uint<1>>>) -> !hw.struct<a: i3>
}
}

// -----

// An enum wider than a 32-bit width is still compared.
firrtl.circuit "M" {
firrtl.module @M(in %b: !firrtl.bundle<a: enum<x: uint<2147483647>, y: uint<1>>>) {
  // expected-error @below {{size of field 'a' don't match 2147483648, 3}}
  %0 = firrtl.hwStructCast %b : (!firrtl.bundle<a: enum<x: uint<2147483647>, y: uint<1>>>) -> !hw.struct<a: i3>
}
}

// -----

// A bit cast does not see through aliases, not even those of enum payloads:
// an alias has no width of its own.
firrtl.circuit "M" {
firrtl.module @M(in %e: !firrtl.enum<a: alias<Byte, uint<8>>>) {
  // expected-error @below {{bitwidth cannot be determined for input operand type}}
  %0 = firrtl.bitcast %e : (!firrtl.enum<a: alias<Byte, uint<8>>>) -> !firrtl.uint<8>
}
}
