// Every diagnostic of the primitive ops: constraint messages from the
// verifier, rule messages from inference (which MLIR follows with its own
// "failed to infer returned types"), mismatches of declared and inferred
// types, and parse errors.
// RUN: orbek-opt %s --split-input-file --verify-diagnostics

// An operand that is not an integer fails its constraint before the same-kind check.
firrtl.circuit "M" {
firrtl.module @M(in %u1: !firrtl.uint<1>, in %u2: !firrtl.uint<2>, in %u4: !firrtl.uint<4>, in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s1: !firrtl.sint<1>, in %s4: !firrtl.sint<4>, in %sw: !firrtl.sint, in %c: !firrtl.clock, in %cu2: !firrtl.const.uint<2>) {
  // expected-error @below {{'firrtl.add' op operand #0 must be sint or uint type, but got '!firrtl.clock'}}
  %0 = firrtl.add %c, %u1 : (!firrtl.clock, !firrtl.uint<1>) -> !firrtl.uint<2>
}
}

// -----

// Only the first bad operand is reported.
firrtl.circuit "M" {
firrtl.module @M(in %u1: !firrtl.uint<1>, in %u2: !firrtl.uint<2>, in %u4: !firrtl.uint<4>, in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s1: !firrtl.sint<1>, in %s4: !firrtl.sint<4>, in %sw: !firrtl.sint, in %c: !firrtl.clock, in %cu2: !firrtl.const.uint<2>) {
  // expected-error @below {{'firrtl.lt' op operand #0 must be sint or uint type, but got '!firrtl.clock'}}
  %0 = firrtl.lt %c, %c : (!firrtl.clock, !firrtl.clock) -> !firrtl.uint<1>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u1: !firrtl.uint<1>, in %u2: !firrtl.uint<2>, in %u4: !firrtl.uint<4>, in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s1: !firrtl.sint<1>, in %s4: !firrtl.sint<4>, in %sw: !firrtl.sint, in %c: !firrtl.clock, in %cu2: !firrtl.const.uint<2>) {
  // expected-error @below {{'firrtl.mul' op operand #1 must be sint or uint type, but got '!firrtl.clock'}}
  %0 = firrtl.mul %u1, %c : (!firrtl.uint<1>, !firrtl.clock) -> !firrtl.uint<2>
}
}

// -----

// Bitwise ops give a uint, even for signed operands.
firrtl.circuit "M" {
firrtl.module @M(in %u1: !firrtl.uint<1>, in %u2: !firrtl.uint<2>, in %u4: !firrtl.uint<4>, in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s1: !firrtl.sint<1>, in %s4: !firrtl.sint<4>, in %sw: !firrtl.sint, in %c: !firrtl.clock, in %cu2: !firrtl.const.uint<2>) {
  // expected-error @below {{'firrtl.and' op result #0 must be uint type, but got '!firrtl.sint<4>'}}
  %0 = firrtl.and %s4, %s4 : (!firrtl.sint<4>, !firrtl.sint<4>) -> !firrtl.sint<4>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u1: !firrtl.uint<1>, in %u2: !firrtl.uint<2>, in %u4: !firrtl.uint<4>, in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s1: !firrtl.sint<1>, in %s4: !firrtl.sint<4>, in %sw: !firrtl.sint, in %c: !firrtl.clock, in %cu2: !firrtl.const.uint<2>) {
  // expected-error @below {{'firrtl.sub' op result #0 must be sint or uint type, but got '!firrtl.clock'}}
  %0 = firrtl.sub %u4, %u4 : (!firrtl.uint<4>, !firrtl.uint<4>) -> !firrtl.clock
}
}

// -----

// Comparisons give exactly one bit; an uninferred width is not one bit.
firrtl.circuit "M" {
firrtl.module @M(in %u1: !firrtl.uint<1>, in %u2: !firrtl.uint<2>, in %u4: !firrtl.uint<4>, in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s1: !firrtl.sint<1>, in %s4: !firrtl.sint<4>, in %sw: !firrtl.sint, in %c: !firrtl.clock, in %cu2: !firrtl.const.uint<2>) {
  // expected-error @below {{'firrtl.eq' op result #0 must be 1-bit uint, but got '!firrtl.uint<2>'}}
  %0 = firrtl.eq %u4, %u4 : (!firrtl.uint<4>, !firrtl.uint<4>) -> !firrtl.uint<2>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u1: !firrtl.uint<1>, in %u2: !firrtl.uint<2>, in %u4: !firrtl.uint<4>, in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s1: !firrtl.sint<1>, in %s4: !firrtl.sint<4>, in %sw: !firrtl.sint, in %c: !firrtl.clock, in %cu2: !firrtl.const.uint<2>) {
  // expected-error @below {{'firrtl.neq' op result #0 must be 1-bit uint, but got '!firrtl.uint'}}
  %0 = firrtl.neq %u4, %u4 : (!firrtl.uint<4>, !firrtl.uint<4>) -> !firrtl.uint
}
}

// -----

// Operands of different kinds pass the constraints and fail the same-kind check.
firrtl.circuit "M" {
firrtl.module @M(in %u1: !firrtl.uint<1>, in %u2: !firrtl.uint<2>, in %u4: !firrtl.uint<4>, in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s1: !firrtl.sint<1>, in %s4: !firrtl.sint<4>, in %sw: !firrtl.sint, in %c: !firrtl.clock, in %cu2: !firrtl.const.uint<2>) {
  // expected-error @below {{operand signedness must match}}
  %0 = firrtl.add %u4, %s4 : (!firrtl.uint<4>, !firrtl.sint<4>) -> !firrtl.uint<5>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u1: !firrtl.uint<1>, in %u2: !firrtl.uint<2>, in %u4: !firrtl.uint<4>, in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s1: !firrtl.sint<1>, in %s4: !firrtl.sint<4>, in %sw: !firrtl.sint, in %c: !firrtl.clock, in %cu2: !firrtl.const.uint<2>) {
  // expected-error @below {{operand signedness must match}}
  %0 = firrtl.lt %u4, %s4 : (!firrtl.uint<4>, !firrtl.sint<4>) -> !firrtl.uint<1>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u1: !firrtl.uint<1>, in %u2: !firrtl.uint<2>, in %u4: !firrtl.uint<4>, in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s1: !firrtl.sint<1>, in %s4: !firrtl.sint<4>, in %sw: !firrtl.sint, in %c: !firrtl.clock, in %cu2: !firrtl.const.uint<2>) {
  // expected-error @below {{operand signedness must match}}
  %0 = firrtl.or %u4, %s4 : (!firrtl.uint<4>, !firrtl.sint<4>) -> !firrtl.uint<4>
}
}

// -----

// An alias is seen through by the same-kind check.
firrtl.circuit "M" {
firrtl.module @M(in %u1: !firrtl.uint<1>, in %u2: !firrtl.uint<2>, in %u4: !firrtl.uint<4>, in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s1: !firrtl.sint<1>, in %s4: !firrtl.sint<4>, in %sw: !firrtl.sint, in %c: !firrtl.clock, in %cu2: !firrtl.const.uint<2>, in %as: !firrtl.alias<S, sint<4>>) {
  // expected-error @below {{operand signedness must match}}
  %0 = firrtl.eq %as, %u4 : (!firrtl.alias<S, sint<4>>, !firrtl.uint<4>) -> !firrtl.uint<1>
}
}

// -----

// A declared result type must be the inferred one.
firrtl.circuit "M" {
firrtl.module @M(in %u1: !firrtl.uint<1>, in %u2: !firrtl.uint<2>, in %u4: !firrtl.uint<4>, in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s1: !firrtl.sint<1>, in %s4: !firrtl.sint<4>, in %sw: !firrtl.sint, in %c: !firrtl.clock, in %cu2: !firrtl.const.uint<2>) {
  // expected-error @below {{'firrtl.add' op inferred type(s) '!firrtl.uint<5>' are incompatible with return type(s) of operation '!firrtl.uint<6>'}}
  // expected-error @below {{failed to infer returned types}}
  %0 = firrtl.add %u4, %u2 : (!firrtl.uint<4>, !firrtl.uint<2>) -> !firrtl.uint<6>
}
}

// -----

// An alias as the declared result is compared with what it names: one of
// another width is reported with the alias as written, and one of the right
// width next to it is accepted. The operand alias is seen through too.
firrtl.circuit "M" {
firrtl.module @M(in %u2: !firrtl.uint<2>, in %u4: !firrtl.uint<4>, in %au4: !firrtl.alias<A, uint<4>>) {
  %ok = firrtl.add %au4, %u2 : (!firrtl.alias<A, uint<4>>, !firrtl.uint<2>) -> !firrtl.alias<R, uint<5>>
  %ok2 = firrtl.lt %au4, %u4 : (!firrtl.alias<A, uint<4>>, !firrtl.uint<4>) -> !firrtl.alias<B, uint<1>>
  // expected-error @below {{'firrtl.add' op inferred type(s) '!firrtl.uint<5>' are incompatible with return type(s) of operation '!firrtl.alias<R, uint<6>>'}}
  // expected-error @below {{failed to infer returned types}}
  %0 = firrtl.add %au4, %u2 : (!firrtl.alias<A, uint<4>>, !firrtl.uint<2>) -> !firrtl.alias<R, uint<6>>
}
}

// -----

// The result constraint of mul accepts a sint; the inferred type does not.
firrtl.circuit "M" {
firrtl.module @M(in %u1: !firrtl.uint<1>, in %u2: !firrtl.uint<2>, in %u4: !firrtl.uint<4>, in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s1: !firrtl.sint<1>, in %s4: !firrtl.sint<4>, in %sw: !firrtl.sint, in %c: !firrtl.clock, in %cu2: !firrtl.const.uint<2>) {
  // expected-error @below {{'firrtl.mul' op inferred type(s) '!firrtl.uint<12>' are incompatible with return type(s) of operation '!firrtl.sint<12>'}}
  // expected-error @below {{failed to infer returned types}}
  %0 = firrtl.mul %u4, %u8 : (!firrtl.uint<4>, !firrtl.uint<8>) -> !firrtl.sint<12>
}
}

// -----

// Const operands need a const result, and only they.
firrtl.circuit "M" {
firrtl.module @M(in %u1: !firrtl.uint<1>, in %u2: !firrtl.uint<2>, in %u4: !firrtl.uint<4>, in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s1: !firrtl.sint<1>, in %s4: !firrtl.sint<4>, in %sw: !firrtl.sint, in %c: !firrtl.clock, in %cu2: !firrtl.const.uint<2>) {
  // expected-error @below {{'firrtl.lt' op inferred type(s) '!firrtl.const.uint<1>' are incompatible with return type(s) of operation '!firrtl.uint<1>'}}
  // expected-error @below {{failed to infer returned types}}
  %0 = firrtl.lt %cu2, %cu2 : (!firrtl.const.uint<2>, !firrtl.const.uint<2>) -> !firrtl.uint<1>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u1: !firrtl.uint<1>, in %u2: !firrtl.uint<2>, in %u4: !firrtl.uint<4>, in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s1: !firrtl.sint<1>, in %s4: !firrtl.sint<4>, in %sw: !firrtl.sint, in %c: !firrtl.clock, in %cu2: !firrtl.const.uint<2>) {
  // expected-error @below {{'firrtl.add' op inferred type(s) '!firrtl.uint<3>' are incompatible with return type(s) of operation '!firrtl.const.uint<3>'}}
  // expected-error @below {{failed to infer returned types}}
  %0 = firrtl.add %cu2, %u2 : (!firrtl.const.uint<2>, !firrtl.uint<2>) -> !firrtl.const.uint<3>
}
}

// -----

// A result width beyond the width range is reported, not wrapped.
firrtl.circuit "M" {
firrtl.module @M(in %u1: !firrtl.uint<1>, in %u2: !firrtl.uint<2>, in %u4: !firrtl.uint<4>, in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s1: !firrtl.sint<1>, in %s4: !firrtl.sint<4>, in %sw: !firrtl.sint, in %c: !firrtl.clock, in %cu2: !firrtl.const.uint<2>, in %big: !firrtl.uint<2147483647>) {
  // expected-error @below {{result width 2147483648 exceeds the maximum width of 2147483647}}
  // expected-error @below {{failed to infer returned types}}
  %0 = firrtl.add %big, %u1 : (!firrtl.uint<2147483647>, !firrtl.uint<1>) -> !firrtl.uint<1>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u1: !firrtl.uint<1>, in %u2: !firrtl.uint<2>, in %u4: !firrtl.uint<4>, in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s1: !firrtl.sint<1>, in %s4: !firrtl.sint<4>, in %sw: !firrtl.sint, in %c: !firrtl.clock, in %cu2: !firrtl.const.uint<2>, in %big: !firrtl.uint<2147483647>) {
  // expected-error @below {{result width 4294967294 exceeds the maximum width of 2147483647}}
  // expected-error @below {{failed to infer returned types}}
  %0 = firrtl.mul %big, %big : (!firrtl.uint<2147483647>, !firrtl.uint<2147483647>) -> !firrtl.uint<1>
}
}

// -----

// The amount of a dynamic shift is a uint.
firrtl.circuit "M" {
firrtl.module @M(in %u1: !firrtl.uint<1>, in %u2: !firrtl.uint<2>, in %u4: !firrtl.uint<4>, in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s1: !firrtl.sint<1>, in %s4: !firrtl.sint<4>, in %sw: !firrtl.sint, in %c: !firrtl.clock, in %cu2: !firrtl.const.uint<2>) {
  // expected-error @below {{'firrtl.dshl' op operand #1 must be uint type, but got '!firrtl.sint<4>'}}
  %0 = firrtl.dshl %u4, %s4 : (!firrtl.uint<4>, !firrtl.sint<4>) -> !firrtl.uint<19>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u1: !firrtl.uint<1>, in %u2: !firrtl.uint<2>, in %u4: !firrtl.uint<4>, in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s1: !firrtl.sint<1>, in %s4: !firrtl.sint<4>, in %sw: !firrtl.sint, in %c: !firrtl.clock, in %cu2: !firrtl.const.uint<2>, in %a: !firrtl.uint<31>) {
  // expected-error @below {{shift amount too large: first operand shifted by maximum amount exceeds maximum width}}
  // expected-error @below {{failed to infer returned types}}
  %0 = firrtl.dshl %u1, %a : (!firrtl.uint<1>, !firrtl.uint<31>) -> !firrtl.uint<1>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u1: !firrtl.uint<1>, in %u2: !firrtl.uint<2>, in %u4: !firrtl.uint<4>, in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s1: !firrtl.sint<1>, in %s4: !firrtl.sint<4>, in %sw: !firrtl.sint, in %c: !firrtl.clock, in %cu2: !firrtl.const.uint<2>, in %a: !firrtl.uint<32>) {
  // expected-error @below {{shift amount too large: second operand of dshl is wider than 31 bits}}
  // expected-error @below {{failed to infer returned types}}
  %0 = firrtl.dshl %u4, %a : (!firrtl.uint<4>, !firrtl.uint<32>) -> !firrtl.uint<1>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u1: !firrtl.uint<1>, in %u2: !firrtl.uint<2>, in %u4: !firrtl.uint<4>, in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s1: !firrtl.sint<1>, in %s4: !firrtl.sint<4>, in %sw: !firrtl.sint, in %c: !firrtl.clock, in %cu2: !firrtl.const.uint<2>) {
  // expected-error @below {{'firrtl.dshr' op inferred type(s) '!firrtl.sint<4>' are incompatible with return type(s) of operation '!firrtl.sint<5>'}}
  // expected-error @below {{failed to infer returned types}}
  %0 = firrtl.dshr %s4, %u2 : (!firrtl.sint<4>, !firrtl.uint<2>) -> !firrtl.sint<5>
}
}

// -----

// elementwise_xor wants uint elements in its lhs.
firrtl.circuit "M" {
firrtl.module @M(in %u1: !firrtl.uint<1>, in %u2: !firrtl.uint<2>, in %u4: !firrtl.uint<4>, in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s1: !firrtl.sint<1>, in %s4: !firrtl.sint<4>, in %sw: !firrtl.sint, in %c: !firrtl.clock, in %cu2: !firrtl.const.uint<2>, in %vs: !firrtl.vector<sint<4>, 3>) {
  // expected-error @below {{'firrtl.elementwise_xor' op operand #0 must be 1d vector with UInt element type, but got '!firrtl.vector<sint<4>, 3>'}}
  %0 = firrtl.elementwise_xor %vs, %vs : (!firrtl.vector<sint<4>, 3>, !firrtl.vector<sint<4>, 3>) -> !firrtl.vector<uint<4>, 3>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u1: !firrtl.uint<1>, in %u2: !firrtl.uint<2>, in %u4: !firrtl.uint<4>, in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s1: !firrtl.sint<1>, in %s4: !firrtl.sint<4>, in %sw: !firrtl.sint, in %c: !firrtl.clock, in %cu2: !firrtl.const.uint<2>, in %vu: !firrtl.vector<uint<4>, 3>, in %vs: !firrtl.vector<sint<4>, 3>) {
  // expected-error @below {{operand signedness must match}}
  // expected-error @below {{failed to infer returned types}}
  %0 = firrtl.elementwise_xor %vu, %vs : (!firrtl.vector<uint<4>, 3>, !firrtl.vector<sint<4>, 3>) -> !firrtl.vector<uint<4>, 3>
}
}

// -----

// Vectors of different lengths fail inference without a message of the rule.
firrtl.circuit "M" {
firrtl.module @M(in %u1: !firrtl.uint<1>, in %u2: !firrtl.uint<2>, in %u4: !firrtl.uint<4>, in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s1: !firrtl.sint<1>, in %s4: !firrtl.sint<4>, in %sw: !firrtl.sint, in %c: !firrtl.clock, in %cu2: !firrtl.const.uint<2>, in %v2: !firrtl.vector<uint<4>, 2>, in %v3: !firrtl.vector<uint<4>, 3>) {
  // expected-error @below {{failed to infer returned types}}
  %0 = firrtl.elementwise_or %v2, %v3 : (!firrtl.vector<uint<4>, 2>, !firrtl.vector<uint<4>, 3>) -> !firrtl.vector<uint<4>, 2>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u1: !firrtl.uint<1>, in %u2: !firrtl.uint<2>, in %u4: !firrtl.uint<4>, in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s1: !firrtl.sint<1>, in %s4: !firrtl.sint<4>, in %sw: !firrtl.sint, in %c: !firrtl.clock, in %cu2: !firrtl.const.uint<2>, in %vc: !firrtl.vector<clock, 2>) {
  // expected-error @below {{'firrtl.elementwise_and' op operand #0 must be 1d vector with Int element type, but got '!firrtl.vector<clock, 2>'}}
  %0 = firrtl.elementwise_and %vc, %vc : (!firrtl.vector<clock, 2>, !firrtl.vector<clock, 2>) -> !firrtl.vector<uint<1>, 2>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u1: !firrtl.uint<1>, in %u2: !firrtl.uint<2>, in %u4: !firrtl.uint<4>, in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s1: !firrtl.sint<1>, in %s4: !firrtl.sint<4>, in %sw: !firrtl.sint, in %c: !firrtl.clock, in %cu2: !firrtl.const.uint<2>, in %vu: !firrtl.vector<uint<4>, 3>) {
  // expected-error @below {{'firrtl.elementwise_or' op operand #1 must be 1d vector with Int element type, but got '!firrtl.uint<4>'}}
  %0 = firrtl.elementwise_or %vu, %u4 : (!firrtl.vector<uint<4>, 3>, !firrtl.uint<4>) -> !firrtl.vector<uint<4>, 3>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u1: !firrtl.uint<1>, in %u2: !firrtl.uint<2>, in %u4: !firrtl.uint<4>, in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s1: !firrtl.sint<1>, in %s4: !firrtl.sint<4>, in %sw: !firrtl.sint, in %c: !firrtl.clock, in %cu2: !firrtl.const.uint<2>, in %vs: !firrtl.vector<sint<4>, 3>) {
  // expected-error @below {{'firrtl.elementwise_and' op result #0 must be 1d vector with UInt element type, but got '!firrtl.vector<sint<4>, 3>'}}
  %0 = firrtl.elementwise_and %vs, %vs : (!firrtl.vector<sint<4>, 3>, !firrtl.vector<sint<4>, 3>) -> !firrtl.vector<sint<4>, 3>
}
}

// -----

// Each input of cat is checked, the first bad one is reported.
firrtl.circuit "M" {
firrtl.module @M(in %u1: !firrtl.uint<1>, in %u2: !firrtl.uint<2>, in %u4: !firrtl.uint<4>, in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s1: !firrtl.sint<1>, in %s4: !firrtl.sint<4>, in %sw: !firrtl.sint, in %c: !firrtl.clock, in %cu2: !firrtl.const.uint<2>) {
  // expected-error @below {{'firrtl.cat' op operand #1 must be variadic of sint or uint type, but got '!firrtl.clock'}}
  %0 = firrtl.cat %u1, %c, %c : (!firrtl.uint<1>, !firrtl.clock, !firrtl.clock) -> !firrtl.uint<3>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u1: !firrtl.uint<1>, in %u2: !firrtl.uint<2>, in %u4: !firrtl.uint<4>, in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s1: !firrtl.sint<1>, in %s4: !firrtl.sint<4>, in %sw: !firrtl.sint, in %c: !firrtl.clock, in %cu2: !firrtl.const.uint<2>) {
  // expected-error @below {{all operands must have same signedness}}
  // expected-error @below {{failed to infer returned types}}
  %0 = firrtl.cat %u1, %s1 : (!firrtl.uint<1>, !firrtl.sint<1>) -> !firrtl.uint<2>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u1: !firrtl.uint<1>, in %u2: !firrtl.uint<2>, in %u4: !firrtl.uint<4>, in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s1: !firrtl.sint<1>, in %s4: !firrtl.sint<4>, in %sw: !firrtl.sint, in %c: !firrtl.clock, in %cu2: !firrtl.const.uint<2>) {
  // expected-error @below {{'firrtl.cat' op result #0 must be uint type, but got '!firrtl.sint<2>'}}
  %0 = firrtl.cat %s1, %s1 : (!firrtl.sint<1>, !firrtl.sint<1>) -> !firrtl.sint<2>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u1: !firrtl.uint<1>, in %u2: !firrtl.uint<2>, in %u4: !firrtl.uint<4>, in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s1: !firrtl.sint<1>, in %s4: !firrtl.sint<4>, in %sw: !firrtl.sint, in %c: !firrtl.clock, in %cu2: !firrtl.const.uint<2>, in %big: !firrtl.uint<2147483647>) {
  // expected-error @below {{result width 2147483648 exceeds the maximum width of 2147483647}}
  // expected-error @below {{failed to infer returned types}}
  %0 = firrtl.cat %big, %u1 : (!firrtl.uint<2147483647>, !firrtl.uint<1>) -> !firrtl.uint<1>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u1: !firrtl.uint<1>, in %u2: !firrtl.uint<2>, in %u4: !firrtl.uint<4>, in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s1: !firrtl.sint<1>, in %s4: !firrtl.sint<4>, in %sw: !firrtl.sint, in %c: !firrtl.clock, in %cu2: !firrtl.const.uint<2>) {
  // expected-error @below {{'firrtl.cat' op requires one result}}
  %0:2 = firrtl.cat %u1 : (!firrtl.uint<1>) -> (!firrtl.uint<1>, !firrtl.uint<1>)
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u1: !firrtl.uint<1>, in %u2: !firrtl.uint<2>, in %u4: !firrtl.uint<4>, in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s1: !firrtl.sint<1>, in %s4: !firrtl.sint<4>, in %sw: !firrtl.sint, in %c: !firrtl.clock, in %cu2: !firrtl.const.uint<2>) {
  // expected-error @below {{number of operands and types do not match: got 3 operands and 2 types}}
  %0 = firrtl.cat %u1, %u1, %u1 : (!firrtl.uint<1>, !firrtl.uint<1>) -> !firrtl.uint<3>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u1: !firrtl.uint<1>, in %u2: !firrtl.uint<2>, in %u4: !firrtl.uint<4>, in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s1: !firrtl.sint<1>, in %s4: !firrtl.sint<4>, in %sw: !firrtl.sint, in %c: !firrtl.clock, in %cu2: !firrtl.const.uint<2>) {
  // expected-error @below {{invalid kind of type specified: expected builtin.function, but found '!firrtl.uint<2>'}}
  %0 = firrtl.cat %u1, %u1 : !firrtl.uint<2>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u1: !firrtl.uint<1>, in %u2: !firrtl.uint<2>, in %u4: !firrtl.uint<4>, in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s1: !firrtl.sint<1>, in %s4: !firrtl.sint<4>, in %sw: !firrtl.sint, in %c: !firrtl.clock, in %cu2: !firrtl.const.uint<2>) {
  // expected-error @below {{high must be equal or greater than low, but got high = 3, low = 5}}
  // expected-error @below {{failed to infer returned types}}
  %0 = firrtl.bits %u8 3 to 5 : (!firrtl.uint<8>) -> !firrtl.uint<1>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u1: !firrtl.uint<1>, in %u2: !firrtl.uint<2>, in %u4: !firrtl.uint<4>, in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s1: !firrtl.sint<1>, in %s4: !firrtl.sint<4>, in %sw: !firrtl.sint, in %c: !firrtl.clock, in %cu2: !firrtl.const.uint<2>) {
  // expected-error @below {{high must be smaller than the width of input, but got high = 8, width = 8}}
  // expected-error @below {{failed to infer returned types}}
  %0 = firrtl.bits %u8 8 to 0 : (!firrtl.uint<8>) -> !firrtl.uint<9>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u1: !firrtl.uint<1>, in %u2: !firrtl.uint<2>, in %u4: !firrtl.uint<4>, in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s1: !firrtl.sint<1>, in %s4: !firrtl.sint<4>, in %sw: !firrtl.sint, in %c: !firrtl.clock, in %cu2: !firrtl.const.uint<2>) {
  // expected-error @below {{low must be non-negative but got -1}}
  // expected-error @below {{failed to infer returned types}}
  %0 = firrtl.bits %u8 3 to -1 : (!firrtl.uint<8>) -> !firrtl.uint<5>
}
}

// -----

// A value whose top bit is set counts as negative.
firrtl.circuit "M" {
firrtl.module @M(in %u1: !firrtl.uint<1>, in %u2: !firrtl.uint<2>, in %u4: !firrtl.uint<4>, in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s1: !firrtl.sint<1>, in %s4: !firrtl.sint<4>, in %sw: !firrtl.sint, in %c: !firrtl.clock, in %cu2: !firrtl.const.uint<2>) {
  // expected-error @below {{low must be non-negative but got -1}}
  // expected-error @below {{failed to infer returned types}}
  %0 = firrtl.bits %uw 4294967295 to 4294967295 : (!firrtl.uint) -> !firrtl.uint<1>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u1: !firrtl.uint<1>, in %u2: !firrtl.uint<2>, in %u4: !firrtl.uint<4>, in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s1: !firrtl.sint<1>, in %s4: !firrtl.sint<4>, in %sw: !firrtl.sint, in %c: !firrtl.clock, in %cu2: !firrtl.const.uint<2>) {
  // expected-error @below {{result width 2147483648 exceeds the maximum width of 2147483647}}
  // expected-error @below {{failed to infer returned types}}
  %0 = firrtl.bits %uw 2147483647 to 0 : (!firrtl.uint) -> !firrtl.uint<1>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u1: !firrtl.uint<1>, in %u2: !firrtl.uint<2>, in %u4: !firrtl.uint<4>, in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s1: !firrtl.sint<1>, in %s4: !firrtl.sint<4>, in %sw: !firrtl.sint, in %c: !firrtl.clock, in %cu2: !firrtl.const.uint<2>) {
  // expected-error @below {{'firrtl.bits' op requires attribute 'lo'}}
  %0 = "firrtl.bits"(%u8) <{hi = 3 : i32}> : (!firrtl.uint<8>) -> !firrtl.uint<4>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u1: !firrtl.uint<1>, in %u2: !firrtl.uint<2>, in %u4: !firrtl.uint<4>, in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s1: !firrtl.sint<1>, in %s4: !firrtl.sint<4>, in %sw: !firrtl.sint, in %c: !firrtl.clock, in %cu2: !firrtl.const.uint<2>) {
  // expected-error @below {{'firrtl.bits' op requires attribute 'hi'}}
  %0 = "firrtl.bits"(%u8) <{lo = 3 : i32}> : (!firrtl.uint<8>) -> !firrtl.uint<4>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u1: !firrtl.uint<1>, in %u2: !firrtl.uint<2>, in %u4: !firrtl.uint<4>, in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s1: !firrtl.sint<1>, in %s4: !firrtl.sint<4>, in %sw: !firrtl.sint, in %c: !firrtl.clock, in %cu2: !firrtl.const.uint<2>) {
  // expected-error @below {{'firrtl.bits' op attribute 'hi' failed to satisfy constraint: 32-bit signless integer attribute}}
  %0 = "firrtl.bits"(%u8) <{hi = 3 : i64, lo = 0 : i32}> : (!firrtl.uint<8>) -> !firrtl.uint<4>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u1: !firrtl.uint<1>, in %u2: !firrtl.uint<2>, in %u4: !firrtl.uint<4>, in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s1: !firrtl.sint<1>, in %s4: !firrtl.sint<4>, in %sw: !firrtl.sint, in %c: !firrtl.clock, in %cu2: !firrtl.const.uint<2>) {
  // expected-error @below {{'firrtl.bits' op attribute 'lo' failed to satisfy constraint: 32-bit signless integer attribute}}
  %0 = firrtl.bits %u8 3 to 0 {lo = 0 : i8} : (!firrtl.uint<8>) -> !firrtl.uint<4>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u1: !firrtl.uint<1>, in %u2: !firrtl.uint<2>, in %u4: !firrtl.uint<4>, in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s1: !firrtl.sint<1>, in %s4: !firrtl.sint<4>, in %sw: !firrtl.sint, in %c: !firrtl.clock, in %cu2: !firrtl.const.uint<2>) {
  // expected-error @below {{'firrtl.bits' op operand #0 must be sint or uint type, but got '!firrtl.clock'}}
  %0 = firrtl.bits %c 0 to 0 : (!firrtl.clock) -> !firrtl.uint<1>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u1: !firrtl.uint<1>, in %u2: !firrtl.uint<2>, in %u4: !firrtl.uint<4>, in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s1: !firrtl.sint<1>, in %s4: !firrtl.sint<4>, in %sw: !firrtl.sint, in %c: !firrtl.clock, in %cu2: !firrtl.const.uint<2>) {
  // expected-error @below {{Invalid attribute `hi` in property conversion: "x"}}
  %0 = "firrtl.bits"(%u8) <{hi = "x", lo = 0 : i32}> : (!firrtl.uint<8>) -> !firrtl.uint<1>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u1: !firrtl.uint<1>, in %u2: !firrtl.uint<2>, in %u4: !firrtl.uint<4>, in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s1: !firrtl.sint<1>, in %s4: !firrtl.sint<4>, in %sw: !firrtl.sint, in %c: !firrtl.clock, in %cu2: !firrtl.const.uint<2>) {
  // expected-error @below {{amount larger than input width}}
  // expected-error @below {{failed to infer returned types}}
  %0 = firrtl.head %u8, 9 : (!firrtl.uint<8>) -> !firrtl.uint<9>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u1: !firrtl.uint<1>, in %u2: !firrtl.uint<2>, in %u4: !firrtl.uint<4>, in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s1: !firrtl.sint<1>, in %s4: !firrtl.sint<4>, in %sw: !firrtl.sint, in %c: !firrtl.clock, in %cu2: !firrtl.const.uint<2>) {
  // expected-error @below {{operand must have integer type and amount must be >= 0}}
  // expected-error @below {{failed to infer returned types}}
  %0 = firrtl.head %u8, -1 : (!firrtl.uint<8>) -> !firrtl.uint<9>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u1: !firrtl.uint<1>, in %u2: !firrtl.uint<2>, in %u4: !firrtl.uint<4>, in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s1: !firrtl.sint<1>, in %s4: !firrtl.sint<4>, in %sw: !firrtl.sint, in %c: !firrtl.clock, in %cu2: !firrtl.const.uint<2>) {
  // expected-error @below {{'firrtl.head' op requires attribute 'amount'}}
  %0 = "firrtl.head"(%u8) : (!firrtl.uint<8>) -> !firrtl.uint<4>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u1: !firrtl.uint<1>, in %u2: !firrtl.uint<2>, in %u4: !firrtl.uint<4>, in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s1: !firrtl.sint<1>, in %s4: !firrtl.sint<4>, in %sw: !firrtl.sint, in %c: !firrtl.clock, in %cu2: !firrtl.const.uint<2>) {
  // expected-error @below {{'firrtl.head' op attribute 'amount' failed to satisfy constraint: 32-bit signless integer attribute}}
  %0 = firrtl.head %u8, 2 {amount = 2 : i64} : (!firrtl.uint<8>) -> !firrtl.uint<2>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u1: !firrtl.uint<1>, in %u2: !firrtl.uint<2>, in %u4: !firrtl.uint<4>, in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s1: !firrtl.sint<1>, in %s4: !firrtl.sint<4>, in %sw: !firrtl.sint, in %c: !firrtl.clock, in %cu2: !firrtl.const.uint<2>) {
  // expected-error @below {{pad input must be integer and amount must be >= 0}}
  // expected-error @below {{failed to infer returned types}}
  %0 = firrtl.pad %u4, -1 : (!firrtl.uint<4>) -> !firrtl.uint<4>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u1: !firrtl.uint<1>, in %u2: !firrtl.uint<2>, in %u4: !firrtl.uint<4>, in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s1: !firrtl.sint<1>, in %s4: !firrtl.sint<4>, in %sw: !firrtl.sint, in %c: !firrtl.clock, in %cu2: !firrtl.const.uint<2>) {
  // expected-error @below {{'firrtl.pad' op inferred type(s) '!firrtl.uint<8>' are incompatible with return type(s) of operation '!firrtl.uint<9>'}}
  // expected-error @below {{failed to infer returned types}}
  %0 = firrtl.pad %u4, 8 : (!firrtl.uint<4>) -> !firrtl.uint<9>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u1: !firrtl.uint<1>, in %u2: !firrtl.uint<2>, in %u4: !firrtl.uint<4>, in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s1: !firrtl.sint<1>, in %s4: !firrtl.sint<4>, in %sw: !firrtl.sint, in %c: !firrtl.clock, in %cu2: !firrtl.const.uint<2>) {
  // expected-error @below {{'firrtl.pad' op operand #0 must be sint or uint type, but got '!firrtl.clock'}}
  %0 = firrtl.pad %c, 8 : (!firrtl.clock) -> !firrtl.uint<8>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u1: !firrtl.uint<1>, in %u2: !firrtl.uint<2>, in %u4: !firrtl.uint<4>, in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s1: !firrtl.sint<1>, in %s4: !firrtl.sint<4>, in %sw: !firrtl.sint, in %c: !firrtl.clock, in %cu2: !firrtl.const.uint<2>) {
  // expected-error @below {{'firrtl.pad' op requires attribute 'amount'}}
  %0 = "firrtl.pad"(%u4) : (!firrtl.uint<4>) -> !firrtl.uint<4>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u1: !firrtl.uint<1>, in %u2: !firrtl.uint<2>, in %u4: !firrtl.uint<4>, in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s1: !firrtl.sint<1>, in %s4: !firrtl.sint<4>, in %sw: !firrtl.sint, in %c: !firrtl.clock, in %cu2: !firrtl.const.uint<2>) {
  // expected-error @below {{'firrtl.pad' op attribute 'amount' failed to satisfy constraint: 32-bit signless integer attribute}}
  %0 = "firrtl.pad"(%u4) <{amount = 8 : i64}> : (!firrtl.uint<4>) -> !firrtl.uint<8>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u1: !firrtl.uint<1>, in %u2: !firrtl.uint<2>, in %u4: !firrtl.uint<4>, in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s1: !firrtl.sint<1>, in %s4: !firrtl.sint<4>, in %sw: !firrtl.sint, in %c: !firrtl.clock, in %cu2: !firrtl.const.uint<2>) {
  // expected-error @below {{'firrtl.pad' op attribute 'amount' failed to satisfy constraint: 32-bit signless integer attribute}}
  %0 = firrtl.pad %u4, 8 {amount = 8 : i64} : (!firrtl.uint<4>) -> !firrtl.uint<8>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u1: !firrtl.uint<1>, in %u2: !firrtl.uint<2>, in %u4: !firrtl.uint<4>, in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s1: !firrtl.sint<1>, in %s4: !firrtl.sint<4>, in %sw: !firrtl.sint, in %c: !firrtl.clock, in %cu2: !firrtl.const.uint<2>) {
  // expected-error @below {{expected DictionaryAttr to set properties}}
  %0 = "firrtl.pad"(%u4) <8 : i32> : (!firrtl.uint<4>) -> !firrtl.uint<8>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u1: !firrtl.uint<1>, in %u2: !firrtl.uint<2>, in %u4: !firrtl.uint<4>, in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s1: !firrtl.sint<1>, in %s4: !firrtl.sint<4>, in %sw: !firrtl.sint, in %c: !firrtl.clock, in %cu2: !firrtl.const.uint<2>) {
  // expected-error @below {{Invalid attribute `amount` in property conversion: "x"}}
  %0 = "firrtl.shl"(%u4) <{amount = "x"}> : (!firrtl.uint<4>) -> !firrtl.uint<8>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u1: !firrtl.uint<1>, in %u2: !firrtl.uint<2>, in %u4: !firrtl.uint<4>, in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s1: !firrtl.sint<1>, in %s4: !firrtl.sint<4>, in %sw: !firrtl.sint, in %c: !firrtl.clock, in %cu2: !firrtl.const.uint<2>) {
  // expected-error @below {{shl input must be integer and amount must be >= 0}}
  // expected-error @below {{failed to infer returned types}}
  %0 = firrtl.shl %u4, -3 : (!firrtl.uint<4>) -> !firrtl.uint<1>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u1: !firrtl.uint<1>, in %u2: !firrtl.uint<2>, in %u4: !firrtl.uint<4>, in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s1: !firrtl.sint<1>, in %s4: !firrtl.sint<4>, in %sw: !firrtl.sint, in %c: !firrtl.clock, in %cu2: !firrtl.const.uint<2>) {
  // expected-error @below {{result width 2147483648 exceeds the maximum width of 2147483647}}
  // expected-error @below {{failed to infer returned types}}
  %0 = firrtl.shl %u4, 2147483644 : (!firrtl.uint<4>) -> !firrtl.uint<1>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u1: !firrtl.uint<1>, in %u2: !firrtl.uint<2>, in %u4: !firrtl.uint<4>, in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s1: !firrtl.sint<1>, in %s4: !firrtl.sint<4>, in %sw: !firrtl.sint, in %c: !firrtl.clock, in %cu2: !firrtl.const.uint<2>) {
  // expected-error @below {{shr input must be integer and amount must be >= 0}}
  // expected-error @below {{failed to infer returned types}}
  %0 = firrtl.shr %u4, -1 : (!firrtl.uint<4>) -> !firrtl.uint<4>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u1: !firrtl.uint<1>, in %u2: !firrtl.uint<2>, in %u4: !firrtl.uint<4>, in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s1: !firrtl.sint<1>, in %s4: !firrtl.sint<4>, in %sw: !firrtl.sint, in %c: !firrtl.clock, in %cu2: !firrtl.const.uint<2>) {
  // expected-error @below {{tail input must be integer and amount must be >= 0}}
  // expected-error @below {{failed to infer returned types}}
  %0 = firrtl.tail %u4, -1 : (!firrtl.uint<4>) -> !firrtl.uint<4>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u1: !firrtl.uint<1>, in %u2: !firrtl.uint<2>, in %u4: !firrtl.uint<4>, in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s1: !firrtl.sint<1>, in %s4: !firrtl.sint<4>, in %sw: !firrtl.sint, in %c: !firrtl.clock, in %cu2: !firrtl.const.uint<2>) {
  // expected-error @below {{amount must be less than or equal operand width}}
  // expected-error @below {{failed to infer returned types}}
  %0 = firrtl.tail %u4, 5 : (!firrtl.uint<4>) -> !firrtl.uint<0>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u1: !firrtl.uint<1>, in %u2: !firrtl.uint<2>, in %u4: !firrtl.uint<4>, in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s1: !firrtl.sint<1>, in %s4: !firrtl.sint<4>, in %sw: !firrtl.sint, in %c: !firrtl.clock, in %cu2: !firrtl.const.uint<2>) {
  // expected-error @below {{'firrtl.tail' op result #0 must be uint type, but got '!firrtl.sint<3>'}}
  %0 = firrtl.tail %s4, 1 : (!firrtl.sint<4>) -> !firrtl.sint<3>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u1: !firrtl.uint<1>, in %u2: !firrtl.uint<2>, in %u4: !firrtl.uint<4>, in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s1: !firrtl.sint<1>, in %s4: !firrtl.sint<4>, in %sw: !firrtl.sint, in %c: !firrtl.clock, in %cu2: !firrtl.const.uint<2>) {
  // expected-error @below {{'firrtl.shr' op result #0 must be sint or uint type, but got '!firrtl.clock'}}
  %0 = firrtl.shr %s4, 1 : (!firrtl.sint<4>) -> !firrtl.clock
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u1: !firrtl.uint<1>, in %u2: !firrtl.uint<2>, in %u4: !firrtl.uint<4>, in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s1: !firrtl.sint<1>, in %s4: !firrtl.sint<4>, in %sw: !firrtl.sint, in %c: !firrtl.clock, in %cu2: !firrtl.const.uint<2>) {
  // expected-error @below {{'firrtl.andr' op result #0 must be 1-bit uint, but got '!firrtl.uint<2>'}}
  %0 = firrtl.andr %u4 : (!firrtl.uint<4>) -> !firrtl.uint<2>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u1: !firrtl.uint<1>, in %u2: !firrtl.uint<2>, in %u4: !firrtl.uint<4>, in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s1: !firrtl.sint<1>, in %s4: !firrtl.sint<4>, in %sw: !firrtl.sint, in %c: !firrtl.clock, in %cu2: !firrtl.const.uint<2>) {
  // expected-error @below {{'firrtl.andr' op inferred type(s) '!firrtl.const.uint<1>' are incompatible with return type(s) of operation '!firrtl.uint<1>'}}
  // expected-error @below {{failed to infer returned types}}
  %0 = firrtl.andr %cu2 : (!firrtl.const.uint<2>) -> !firrtl.uint<1>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u1: !firrtl.uint<1>, in %u2: !firrtl.uint<2>, in %u4: !firrtl.uint<4>, in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s1: !firrtl.sint<1>, in %s4: !firrtl.sint<4>, in %sw: !firrtl.sint, in %c: !firrtl.clock, in %cu2: !firrtl.const.uint<2>) {
  // expected-error @below {{'firrtl.orr' op result #0 must be 1-bit uint, but got '!firrtl.uint'}}
  %0 = firrtl.orr %u4 : (!firrtl.uint<4>) -> !firrtl.uint
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u1: !firrtl.uint<1>, in %u2: !firrtl.uint<2>, in %u4: !firrtl.uint<4>, in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s1: !firrtl.sint<1>, in %s4: !firrtl.sint<4>, in %sw: !firrtl.sint, in %c: !firrtl.clock, in %cu2: !firrtl.const.uint<2>) {
  // expected-error @below {{'firrtl.xorr' op operand #0 must be sint or uint type, but got '!firrtl.clock'}}
  %0 = firrtl.xorr %c : (!firrtl.clock) -> !firrtl.uint<1>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u1: !firrtl.uint<1>, in %u2: !firrtl.uint<2>, in %u4: !firrtl.uint<4>, in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s1: !firrtl.sint<1>, in %s4: !firrtl.sint<4>, in %sw: !firrtl.sint, in %c: !firrtl.clock, in %cu2: !firrtl.const.uint<2>) {
  // expected-error @below {{'firrtl.neg' op result #0 must be sint type, but got '!firrtl.uint<5>'}}
  %0 = firrtl.neg %u4 : (!firrtl.uint<4>) -> !firrtl.uint<5>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u1: !firrtl.uint<1>, in %u2: !firrtl.uint<2>, in %u4: !firrtl.uint<4>, in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s1: !firrtl.sint<1>, in %s4: !firrtl.sint<4>, in %sw: !firrtl.sint, in %c: !firrtl.clock, in %cu2: !firrtl.const.uint<2>, in %big: !firrtl.uint<2147483647>) {
  // expected-error @below {{result width 2147483648 exceeds the maximum width of 2147483647}}
  // expected-error @below {{failed to infer returned types}}
  %0 = firrtl.neg %big : (!firrtl.uint<2147483647>) -> !firrtl.sint<1>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u1: !firrtl.uint<1>, in %u2: !firrtl.uint<2>, in %u4: !firrtl.uint<4>, in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s1: !firrtl.sint<1>, in %s4: !firrtl.sint<4>, in %sw: !firrtl.sint, in %c: !firrtl.clock, in %cu2: !firrtl.const.uint<2>) {
  // expected-error @below {{'firrtl.not' op inferred type(s) '!firrtl.uint<4>' are incompatible with return type(s) of operation '!firrtl.uint<5>'}}
  // expected-error @below {{failed to infer returned types}}
  %0 = firrtl.not %u4 : (!firrtl.uint<4>) -> !firrtl.uint<5>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u1: !firrtl.uint<1>, in %u2: !firrtl.uint<2>, in %u4: !firrtl.uint<4>, in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s1: !firrtl.sint<1>, in %s4: !firrtl.sint<4>, in %sw: !firrtl.sint, in %c: !firrtl.clock, in %cu2: !firrtl.const.uint<2>) {
  // expected-error @below {{'firrtl.not' op result #0 must be uint type, but got '!firrtl.sint<4>'}}
  %0 = firrtl.not %s4 : (!firrtl.sint<4>) -> !firrtl.sint<4>
}
}

// -----

// asReset takes only a uint<1>, although its rule accepts more.
firrtl.circuit "M" {
firrtl.module @M(in %u1: !firrtl.uint<1>, in %u2: !firrtl.uint<2>, in %u4: !firrtl.uint<4>, in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s1: !firrtl.sint<1>, in %s4: !firrtl.sint<4>, in %sw: !firrtl.sint, in %c: !firrtl.clock, in %cu2: !firrtl.const.uint<2>) {
  // expected-error @below {{'firrtl.asReset' op operand #0 must be 1-bit uint, but got '!firrtl.uint'}}
  %0 = firrtl.asReset %uw : (!firrtl.uint) -> !firrtl.reset
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u1: !firrtl.uint<1>, in %u2: !firrtl.uint<2>, in %u4: !firrtl.uint<4>, in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s1: !firrtl.sint<1>, in %s4: !firrtl.sint<4>, in %sw: !firrtl.sint, in %c: !firrtl.clock, in %cu2: !firrtl.const.uint<2>) {
  // expected-error @below {{'firrtl.asReset' op operand #0 must be 1-bit uint, but got '!firrtl.clock'}}
  %0 = firrtl.asReset %c : (!firrtl.clock) -> !firrtl.reset
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u1: !firrtl.uint<1>, in %u2: !firrtl.uint<2>, in %u4: !firrtl.uint<4>, in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s1: !firrtl.sint<1>, in %s4: !firrtl.sint<4>, in %sw: !firrtl.sint, in %c: !firrtl.clock, in %cu2: !firrtl.const.uint<2>) {
  // expected-error @below {{'firrtl.asReset' op result #0 must be reset type, but got '!firrtl.asyncreset'}}
  %0 = firrtl.asReset %u1 : (!firrtl.uint<1>) -> !firrtl.asyncreset
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u1: !firrtl.uint<1>, in %u2: !firrtl.uint<2>, in %u4: !firrtl.uint<4>, in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s1: !firrtl.sint<1>, in %s4: !firrtl.sint<4>, in %sw: !firrtl.sint, in %c: !firrtl.clock, in %cu2: !firrtl.const.uint<2>) {
  // expected-error @below {{'firrtl.asAsyncReset' op operand #0 must be 1-bit uint/sint/analog, reset, asyncreset, or clock, but got '!firrtl.uint<2>'}}
  %0 = firrtl.asAsyncReset %u2 : (!firrtl.uint<2>) -> !firrtl.asyncreset
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u1: !firrtl.uint<1>, in %u2: !firrtl.uint<2>, in %u4: !firrtl.uint<4>, in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s1: !firrtl.sint<1>, in %s4: !firrtl.sint<4>, in %sw: !firrtl.sint, in %c: !firrtl.clock, in %cu2: !firrtl.const.uint<2>) {
  // expected-error @below {{'firrtl.asAsyncReset' op result #0 must be async reset type, but got '!firrtl.reset'}}
  %0 = firrtl.asAsyncReset %u1 : (!firrtl.uint<1>) -> !firrtl.reset
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u1: !firrtl.uint<1>, in %u2: !firrtl.uint<2>, in %u4: !firrtl.uint<4>, in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s1: !firrtl.sint<1>, in %s4: !firrtl.sint<4>, in %sw: !firrtl.sint, in %c: !firrtl.clock, in %cu2: !firrtl.const.uint<2>) {
  // expected-error @below {{'firrtl.asClock' op operand #0 must be 1-bit uint/sint/analog, reset, asyncreset, or clock, but got '!firrtl.sint'}}
  %0 = firrtl.asClock %sw : (!firrtl.sint) -> !firrtl.clock
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u1: !firrtl.uint<1>, in %u2: !firrtl.uint<2>, in %u4: !firrtl.uint<4>, in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s1: !firrtl.sint<1>, in %s4: !firrtl.sint<4>, in %sw: !firrtl.sint, in %c: !firrtl.clock, in %cu2: !firrtl.const.uint<2>) {
  // expected-error @below {{'firrtl.asClock' op result #0 must be clock, but got '!firrtl.uint<1>'}}
  %0 = firrtl.asClock %u1 : (!firrtl.uint<1>) -> !firrtl.uint<1>
}
}

// -----

// asSInt of a bundle passes the operand constraint and fails inference.
firrtl.circuit "M" {
firrtl.module @M(in %u1: !firrtl.uint<1>, in %u2: !firrtl.uint<2>, in %u4: !firrtl.uint<4>, in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s1: !firrtl.sint<1>, in %s4: !firrtl.sint<4>, in %sw: !firrtl.sint, in %c: !firrtl.clock, in %cu2: !firrtl.const.uint<2>, in %b: !firrtl.bundle<a: uint<1>>) {
  // expected-error @below {{operand must be a scalar type}}
  // expected-error @below {{failed to infer returned types}}
  %0 = firrtl.asSInt %b : (!firrtl.bundle<a: uint<1>>) -> !firrtl.sint<1>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u1: !firrtl.uint<1>, in %u2: !firrtl.uint<2>, in %u4: !firrtl.uint<4>, in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s1: !firrtl.sint<1>, in %s4: !firrtl.sint<4>, in %sw: !firrtl.sint, in %c: !firrtl.clock, in %cu2: !firrtl.const.uint<2>) {
  // expected-error @below {{'firrtl.asSInt' op result #0 must be sint type, but got '!firrtl.uint<4>'}}
  %0 = firrtl.asSInt %u4 : (!firrtl.uint<4>) -> !firrtl.uint<4>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u1: !firrtl.uint<1>, in %u2: !firrtl.uint<2>, in %u4: !firrtl.uint<4>, in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s1: !firrtl.sint<1>, in %s4: !firrtl.sint<4>, in %sw: !firrtl.sint, in %c: !firrtl.clock, in %cu2: !firrtl.const.uint<2>, in %str: !firrtl.string) {
  // expected-error @below {{'firrtl.asUInt' op operand #0 must be a base type, but got '!firrtl.string'}}
  %0 = firrtl.asUInt %str : (!firrtl.string) -> !firrtl.uint<1>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u1: !firrtl.uint<1>, in %u2: !firrtl.uint<2>, in %u4: !firrtl.uint<4>, in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s1: !firrtl.sint<1>, in %s4: !firrtl.sint<4>, in %sw: !firrtl.sint, in %c: !firrtl.clock, in %cu2: !firrtl.const.uint<2>, in %cc: !firrtl.const.clock) {
  // expected-error @below {{'firrtl.asUInt' op inferred type(s) '!firrtl.const.uint<1>' are incompatible with return type(s) of operation '!firrtl.uint<1>'}}
  // expected-error @below {{failed to infer returned types}}
  %0 = firrtl.asUInt %cc : (!firrtl.const.clock) -> !firrtl.uint<1>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u1: !firrtl.uint<1>, in %u2: !firrtl.uint<2>, in %u4: !firrtl.uint<4>, in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s1: !firrtl.sint<1>, in %s4: !firrtl.sint<4>, in %sw: !firrtl.sint, in %c: !firrtl.clock, in %cu2: !firrtl.const.uint<2>) {
  // expected-error @below {{'firrtl.cvt' op result #0 must be sint type, but got '!firrtl.uint<5>'}}
  %0 = firrtl.cvt %u4 : (!firrtl.uint<4>) -> !firrtl.uint<5>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u1: !firrtl.uint<1>, in %u2: !firrtl.uint<2>, in %u4: !firrtl.uint<4>, in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s1: !firrtl.sint<1>, in %s4: !firrtl.sint<4>, in %sw: !firrtl.sint, in %c: !firrtl.clock, in %cu2: !firrtl.const.uint<2>) {
  // expected-error @below {{'firrtl.cvt' op inferred type(s) '!firrtl.sint<4>' are incompatible with return type(s) of operation '!firrtl.sint<5>'}}
  // expected-error @below {{failed to infer returned types}}
  %0 = firrtl.cvt %s4 : (!firrtl.sint<4>) -> !firrtl.sint<5>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u1: !firrtl.uint<1>, in %u2: !firrtl.uint<2>, in %u4: !firrtl.uint<4>, in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s1: !firrtl.sint<1>, in %s4: !firrtl.sint<4>, in %sw: !firrtl.sint, in %c: !firrtl.clock, in %cu2: !firrtl.const.uint<2>) {
  // expected-error @below {{invalid kind of type specified: expected builtin.function, but found '!firrtl.uint<1>'}}
  %0 = firrtl.andr %u4 : !firrtl.uint<1>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u1: !firrtl.uint<1>, in %u2: !firrtl.uint<2>, in %u4: !firrtl.uint<4>, in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s1: !firrtl.sint<1>, in %s4: !firrtl.sint<4>, in %sw: !firrtl.sint, in %c: !firrtl.clock, in %cu2: !firrtl.const.uint<2>) {
  // expected-error @below {{number of operands and types do not match: got 1 operands and 0 types}}
  %0 = firrtl.andr %u4 : () -> !firrtl.uint<1>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u1: !firrtl.uint<1>, in %u2: !firrtl.uint<2>, in %u4: !firrtl.uint<4>, in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s1: !firrtl.sint<1>, in %s4: !firrtl.sint<4>, in %sw: !firrtl.sint, in %c: !firrtl.clock, in %cu2: !firrtl.const.uint<2>) {
  // expected-error @below {{'firrtl.andr' op requires one result}}
  %0:2 = firrtl.andr %u4 : (!firrtl.uint<4>) -> (!firrtl.uint<1>, !firrtl.uint<1>)
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u1: !firrtl.uint<1>, in %u2: !firrtl.uint<2>, in %u4: !firrtl.uint<4>, in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s1: !firrtl.sint<1>, in %s4: !firrtl.sint<4>, in %sw: !firrtl.sint, in %c: !firrtl.clock, in %cu2: !firrtl.const.uint<2>) {
  // expected-error @below {{use of value '%u4' expects different type than prior uses: '!firrtl.uint<3>' vs '!firrtl.uint<4>'}}
  // expected-note @-2 {{prior use here}}
  %0 = firrtl.add %u4, %u4 : (!firrtl.uint<3>, !firrtl.uint<4>) -> !firrtl.uint<5>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u1: !firrtl.uint<1>, in %u2: !firrtl.uint<2>, in %u4: !firrtl.uint<4>, in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s1: !firrtl.sint<1>, in %s4: !firrtl.sint<4>, in %sw: !firrtl.sint, in %c: !firrtl.clock, in %cu2: !firrtl.const.uint<2>) {
  // expected-error @below {{expected '->'}}
  %0 = firrtl.add %u4, %u4 : (!firrtl.uint<4>, !firrtl.uint<4>) !firrtl.uint<5>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u1: !firrtl.uint<1>, in %u2: !firrtl.uint<2>, in %u4: !firrtl.uint<4>, in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s1: !firrtl.sint<1>, in %s4: !firrtl.sint<4>, in %sw: !firrtl.sint, in %c: !firrtl.clock, in %cu2: !firrtl.const.uint<2>) {
  // expected-error @below {{expected ','}}
  %0 = firrtl.add %u4, %u4 : (!firrtl.uint<4>) -> !firrtl.uint<5>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u1: !firrtl.uint<1>, in %u2: !firrtl.uint<2>, in %u4: !firrtl.uint<4>, in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s1: !firrtl.sint<1>, in %s4: !firrtl.sint<4>, in %sw: !firrtl.sint, in %c: !firrtl.clock, in %cu2: !firrtl.const.uint<2>) {
  // expected-error @below {{this operation does not support properties}}
  %0 = "firrtl.add"(%u4, %u4) <{}> : (!firrtl.uint<4>, !firrtl.uint<4>) -> !firrtl.uint<5>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u1: !firrtl.uint<1>, in %u2: !firrtl.uint<2>, in %u4: !firrtl.uint<4>, in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s1: !firrtl.sint<1>, in %s4: !firrtl.sint<4>, in %sw: !firrtl.sint, in %c: !firrtl.clock, in %cu2: !firrtl.const.uint<2>) {
  // expected-error @below {{'firrtl.mux' op operand #0 must be uint with width less than or equal to 1 bits or uint with uninferred width, but got '!firrtl.uint<2>'}}
  %0 = firrtl.mux(%u2, %u4, %u4) : (!firrtl.uint<2>, !firrtl.uint<4>, !firrtl.uint<4>) -> !firrtl.uint<4>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u1: !firrtl.uint<1>, in %u2: !firrtl.uint<2>, in %u4: !firrtl.uint<4>, in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s1: !firrtl.sint<1>, in %s4: !firrtl.sint<4>, in %sw: !firrtl.sint, in %c: !firrtl.clock, in %cu2: !firrtl.const.uint<2>) {
  // expected-error @below {{'firrtl.mux' op operand #0 must be uint with width less than or equal to 1 bits or uint with uninferred width, but got '!firrtl.sint<1>'}}
  %0 = firrtl.mux(%s1, %u4, %u4) : (!firrtl.sint<1>, !firrtl.uint<4>, !firrtl.uint<4>) -> !firrtl.uint<4>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u1: !firrtl.uint<1>, in %u2: !firrtl.uint<2>, in %u4: !firrtl.uint<4>, in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s1: !firrtl.sint<1>, in %s4: !firrtl.sint<4>, in %sw: !firrtl.sint, in %c: !firrtl.clock, in %cu2: !firrtl.const.uint<2>, in %f: !firrtl.bundle<a flip: uint<1>>) {
  // expected-error @below {{'firrtl.mux' op operand #1 must be a passive base type (contain no flips), but got '!firrtl.bundle<a flip: uint<1>>'}}
  %0 = firrtl.mux(%u1, %f, %f) : (!firrtl.uint<1>, !firrtl.bundle<a flip: uint<1>>, !firrtl.bundle<a flip: uint<1>>) -> !firrtl.bundle<a: uint<1>>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u1: !firrtl.uint<1>, in %u2: !firrtl.uint<2>, in %u4: !firrtl.uint<4>, in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s1: !firrtl.sint<1>, in %s4: !firrtl.sint<4>, in %sw: !firrtl.sint, in %c: !firrtl.clock, in %cu2: !firrtl.const.uint<2>) {
  // expected-error @below {{incompatible mux operand types, true value type: '!firrtl.sint<4>', false value type: '!firrtl.uint<4>'}}
  // expected-error @below {{failed to infer returned types}}
  %0 = firrtl.mux(%u1, %s4, %u4) : (!firrtl.uint<1>, !firrtl.sint<4>, !firrtl.uint<4>) -> !firrtl.uint<4>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u1: !firrtl.uint<1>, in %u2: !firrtl.uint<2>, in %u4: !firrtl.uint<4>, in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s1: !firrtl.sint<1>, in %s4: !firrtl.sint<4>, in %sw: !firrtl.sint, in %c: !firrtl.clock, in %cu2: !firrtl.const.uint<2>, in %v2: !firrtl.vector<uint<4>, 2>, in %v3: !firrtl.vector<uint<4>, 3>) {
  // expected-error @below {{invalid mux operand types, true value type: '!firrtl.vector<uint<4>, 2>', false value type: '!firrtl.vector<uint<4>, 3>'}}
  // expected-error @below {{failed to infer returned types}}
  %0 = firrtl.mux(%u1, %v2, %v3) : (!firrtl.uint<1>, !firrtl.vector<uint<4>, 2>, !firrtl.vector<uint<4>, 3>) -> !firrtl.vector<uint<4>, 2>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u1: !firrtl.uint<1>, in %u2: !firrtl.uint<2>, in %u4: !firrtl.uint<4>, in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s1: !firrtl.sint<1>, in %s4: !firrtl.sint<4>, in %sw: !firrtl.sint, in %c: !firrtl.clock, in %cu2: !firrtl.const.uint<2>, in %b1: !firrtl.bundle<a: uint<1>, b: uint<2>>, in %b2: !firrtl.bundle<a: uint<1>, c: uint<2>>) {
  // expected-error @below {{incompatible mux operand bundle fields, true value type: '!firrtl.bundle<a: uint<1>, b: uint<2>>', false value type: '!firrtl.bundle<a: uint<1>, c: uint<2>>'}}
  // expected-error @below {{failed to infer returned types}}
  %0 = firrtl.mux(%u1, %b1, %b2) : (!firrtl.uint<1>, !firrtl.bundle<a: uint<1>, b: uint<2>>, !firrtl.bundle<a: uint<1>, c: uint<2>>) -> !firrtl.bundle<a: uint<1>, b: uint<2>>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u1: !firrtl.uint<1>, in %u2: !firrtl.uint<2>, in %u4: !firrtl.uint<4>, in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s1: !firrtl.sint<1>, in %s4: !firrtl.sint<4>, in %sw: !firrtl.sint, in %c: !firrtl.clock, in %cu2: !firrtl.const.uint<2>, in %cc: !firrtl.const.clock) {
  // expected-error @below {{invalid mux operand types, true value type: '!firrtl.clock', false value type: '!firrtl.const.clock'}}
  // expected-error @below {{failed to infer returned types}}
  %0 = firrtl.mux(%u1, %c, %cc) : (!firrtl.uint<1>, !firrtl.clock, !firrtl.const.clock) -> !firrtl.clock
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u1: !firrtl.uint<1>, in %u2: !firrtl.uint<2>, in %u4: !firrtl.uint<4>, in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s1: !firrtl.sint<1>, in %s4: !firrtl.sint<4>, in %sw: !firrtl.sint, in %c: !firrtl.clock, in %cu2: !firrtl.const.uint<2>, in %e1: !firrtl.enum<a: uint<2>, b: uint<1>>, in %e2: !firrtl.enum<a: uint<2>, b = 3: uint<1>>) {
  // expected-error @below {{incompatible mux operand types, true value type: '!firrtl.enum<a: uint<2>, b: uint<1>>', false value type: '!firrtl.enum<a: uint<2>, b = 3: uint<1>>'}}
  // expected-error @below {{failed to infer returned types}}
  %0 = firrtl.mux(%u1, %e1, %e2) : (!firrtl.uint<1>, !firrtl.enum<a: uint<2>, b: uint<1>>, !firrtl.enum<a: uint<2>, b = 3: uint<1>>) -> !firrtl.enum<a: uint<2>, b: uint<1>>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u1: !firrtl.uint<1>, in %u2: !firrtl.uint<2>, in %u4: !firrtl.uint<4>, in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s1: !firrtl.sint<1>, in %s4: !firrtl.sint<4>, in %sw: !firrtl.sint, in %c: !firrtl.clock, in %cu2: !firrtl.const.uint<2>, in %cb: !firrtl.const.uint<1>, in %cu4: !firrtl.const.uint<4>) {
  // expected-error @below {{'firrtl.mux' op inferred type(s) '!firrtl.uint<4>' are incompatible with return type(s) of operation '!firrtl.const.uint<4>'}}
  // expected-error @below {{failed to infer returned types}}
  %0 = firrtl.mux(%cb, %cu4, %u4) : (!firrtl.const.uint<1>, !firrtl.const.uint<4>, !firrtl.uint<4>) -> !firrtl.const.uint<4>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %u1: !firrtl.uint<1>, in %u2: !firrtl.uint<2>, in %u4: !firrtl.uint<4>, in %u8: !firrtl.uint<8>, in %uw: !firrtl.uint, in %s1: !firrtl.sint<1>, in %s4: !firrtl.sint<4>, in %sw: !firrtl.sint, in %c: !firrtl.clock, in %cu2: !firrtl.const.uint<2>) {
  // expected-error @below {{'firrtl.mux' op expected 3 operands, but found 2}}
  %0 = firrtl.mux(%u1, %u4) : (!firrtl.uint<1>, !firrtl.uint<4>) -> !firrtl.uint<4>
}
}
