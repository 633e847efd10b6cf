// RUN: orbek-test-opt %s --split-input-file --verify-diagnostics

// Integer, clock and reset operand constraints. Each row feeds one value to
// every constraint it must pass.

%u1, %cu1, %au1, %uu, %u0, %u8 = firrtltest.values : !firrtl.uint<1>, !firrtl.const.uint<1>, !firrtl.alias<A, alias<B, uint<1>>>, !firrtl.uint, !firrtl.uint<0>, !firrtl.uint<8>
%s1, %su, %as4 = firrtltest.values : !firrtl.sint<1>, !firrtl.sint, !firrtl.alias<S, sint<4>>
%a1, %r, %ar, %aar, %c, %cc, %ac = firrtltest.values : !firrtl.analog<1>, !firrtl.reset, !firrtl.asyncreset, !firrtl.alias<R, asyncreset>, !firrtl.clock, !firrtl.const.clock, !firrtl.alias<C, clock>

firrtltest.integer_types sint_or_uint %u1 : !firrtl.uint<1>
    uint %u1 : !firrtl.uint<1>
    uint1 %u1 : !firrtl.uint<1>
    uint1_or_unsized %u1 : !firrtl.uint<1>
    one_bit %u1 : !firrtl.uint<1>
    reset %u1 : !firrtl.uint<1>
firrtltest.integer_types sint_or_uint %cu1 : !firrtl.const.uint<1>
    uint %cu1 : !firrtl.const.uint<1>
    uint1 %cu1 : !firrtl.const.uint<1>
    uint1_or_unsized %cu1 : !firrtl.const.uint<1>
    one_bit %cu1 : !firrtl.const.uint<1>
    reset %cu1 : !firrtl.const.uint<1>
firrtltest.integer_types sint_or_uint %au1 : !firrtl.alias<A, alias<B, uint<1>>>
    uint %au1 : !firrtl.alias<A, alias<B, uint<1>>>
    uint1 %au1 : !firrtl.alias<A, alias<B, uint<1>>>
    uint1_or_unsized %au1 : !firrtl.alias<A, alias<B, uint<1>>>
    one_bit %au1 : !firrtl.alias<A, alias<B, uint<1>>>
    reset %au1 : !firrtl.alias<A, alias<B, uint<1>>>
firrtltest.integer_types sint_or_uint %uu : !firrtl.uint
    uint %uu : !firrtl.uint
    uint1_or_unsized %uu : !firrtl.uint
    one_bit %uu : !firrtl.uint
    reset %uu : !firrtl.uint
firrtltest.integer_types sint_or_uint %u0 : !firrtl.uint<0>
    uint %u0 : !firrtl.uint<0>
    uint1_or_unsized %u0 : !firrtl.uint<0>
firrtltest.integer_types sint_or_uint %u8 : !firrtl.uint<8>
    uint %u8 : !firrtl.uint<8>
firrtltest.integer_types sint_or_uint %s1 : !firrtl.sint<1>
    sint %s1 : !firrtl.sint<1>
    one_bit %s1 : !firrtl.sint<1>
firrtltest.integer_types sint_or_uint %su : !firrtl.sint sint %su : !firrtl.sint
firrtltest.integer_types sint_or_uint %as4 : !firrtl.alias<S, sint<4>>
    sint %as4 : !firrtl.alias<S, sint<4>>
firrtltest.integer_types one_bit %a1 : !firrtl.analog<1>
firrtltest.integer_types one_bit %r : !firrtl.reset reset %r : !firrtl.reset
firrtltest.integer_types one_bit %ar : !firrtl.asyncreset
    reset %ar : !firrtl.asyncreset
firrtltest.integer_types one_bit %aar : !firrtl.alias<R, asyncreset>
    reset %aar : !firrtl.alias<R, asyncreset>
firrtltest.integer_types one_bit %c : !firrtl.clock clock %c : !firrtl.clock
firrtltest.integer_types one_bit %cc : !firrtl.const.clock
    clock %cc : !firrtl.const.clock
firrtltest.integer_types one_bit %ac : !firrtl.alias<C, clock>
    clock %ac : !firrtl.alias<C, clock>

// -----

%c = firrtltest.values : !firrtl.clock
// expected-error @below {{'firrtltest.integer_types' op operand #0 must be sint or uint type, but got '!firrtl.clock'}}
firrtltest.integer_types sint_or_uint %c : !firrtl.clock

// -----

%ac = firrtltest.values : !firrtl.alias<C, clock>
// expected-error @below {{operand #0 must be sint or uint type, but got '!firrtl.alias<C, clock>'}}
firrtltest.integer_types sint_or_uint %ac : !firrtl.alias<C, clock>

// -----

%a1 = firrtltest.values : !firrtl.analog<1>
// expected-error @below {{operand #0 must be sint or uint type, but got '!firrtl.analog<1>'}}
firrtltest.integer_types sint_or_uint %a1 : !firrtl.analog<1>

// -----

%u1 = firrtltest.values : !firrtl.uint<1>
// expected-error @below {{'firrtltest.integer_types' op operand #0 must be sint type, but got '!firrtl.uint<1>'}}
firrtltest.integer_types sint %u1 : !firrtl.uint<1>

// -----

%s1 = firrtltest.values : !firrtl.sint<1>
// expected-error @below {{'firrtltest.integer_types' op operand #0 must be uint type, but got '!firrtl.sint<1>'}}
firrtltest.integer_types uint %s1 : !firrtl.sint<1>

// -----

%as = firrtltest.values : !firrtl.alias<S, sint<1>>
// expected-error @below {{operand #0 must be uint type, but got '!firrtl.alias<S, sint<1>>'}}
firrtltest.integer_types uint %as : !firrtl.alias<S, sint<1>>

// -----

// Width 0, an uninferred width, a wider uint and a 1-bit sint are no 1-bit
// uint.
%u0 = firrtltest.values : !firrtl.uint<0>
// expected-error @below {{'firrtltest.integer_types' op operand #0 must be 1-bit uint, but got '!firrtl.uint<0>'}}
firrtltest.integer_types uint1 %u0 : !firrtl.uint<0>

// -----

%uu = firrtltest.values : !firrtl.uint
// expected-error @below {{operand #0 must be 1-bit uint, but got '!firrtl.uint'}}
firrtltest.integer_types uint1 %uu : !firrtl.uint

// -----

%u2 = firrtltest.values : !firrtl.uint<2>
// expected-error @below {{operand #0 must be 1-bit uint, but got '!firrtl.uint<2>'}}
firrtltest.integer_types uint1 %u2 : !firrtl.uint<2>

// -----

%s1 = firrtltest.values : !firrtl.sint<1>
// expected-error @below {{operand #0 must be 1-bit uint, but got '!firrtl.sint<1>'}}
firrtltest.integer_types uint1 %s1 : !firrtl.sint<1>

// -----

%u2 = firrtltest.values : !firrtl.uint<2>
// expected-error @below {{'firrtltest.integer_types' op operand #0 must be uint with width less than or equal to 1 bits or uint with uninferred width, but got '!firrtl.uint<2>'}}
firrtltest.integer_types uint1_or_unsized %u2 : !firrtl.uint<2>

// -----

%s1 = firrtltest.values : !firrtl.sint<1>
// expected-error @below {{operand #0 must be uint with width less than or equal to 1 bits or uint with uninferred width, but got '!firrtl.sint<1>'}}
firrtltest.integer_types uint1_or_unsized %s1 : !firrtl.sint<1>

// -----

// Only a uint of uninferred width passes without a width of 1, through its
// reset branch; an sint or analog of uninferred width does not.
%u0 = firrtltest.values : !firrtl.uint<0>
// expected-error @below {{'firrtltest.integer_types' op operand #0 must be 1-bit uint/sint/analog, reset, asyncreset, or clock, but got '!firrtl.uint<0>'}}
firrtltest.integer_types one_bit %u0 : !firrtl.uint<0>

// -----

%u2 = firrtltest.values : !firrtl.uint<2>
// expected-error @below {{operand #0 must be 1-bit uint/sint/analog, reset, asyncreset, or clock, but got '!firrtl.uint<2>'}}
firrtltest.integer_types one_bit %u2 : !firrtl.uint<2>

// -----

%su = firrtltest.values : !firrtl.sint
// expected-error @below {{operand #0 must be 1-bit uint/sint/analog, reset, asyncreset, or clock, but got '!firrtl.sint'}}
firrtltest.integer_types one_bit %su : !firrtl.sint

// -----

%au = firrtltest.values : !firrtl.analog
// expected-error @below {{operand #0 must be 1-bit uint/sint/analog, reset, asyncreset, or clock, but got '!firrtl.analog'}}
firrtltest.integer_types one_bit %au : !firrtl.analog

// -----

%b = firrtltest.values : !firrtl.bundle<a: uint<1>>
// expected-error @below {{operand #0 must be 1-bit uint/sint/analog, reset, asyncreset, or clock, but got '!firrtl.bundle<a: uint<1>>'}}
firrtltest.integer_types one_bit %b : !firrtl.bundle<a: uint<1>>

// -----

%au1 = firrtltest.values : !firrtl.alias<U, uint<1>>
// expected-error @below {{'firrtltest.integer_types' op operand #0 must be clock, but got '!firrtl.alias<U, uint<1>>'}}
firrtltest.integer_types clock %au1 : !firrtl.alias<U, uint<1>>

// -----

%r = firrtltest.values : !firrtl.reset
// expected-error @below {{operand #0 must be clock, but got '!firrtl.reset'}}
firrtltest.integer_types clock %r : !firrtl.reset

// -----

%s1 = firrtltest.values : !firrtl.sint<1>
// expected-error @below {{'firrtltest.integer_types' op operand #0 must be Reset, but got '!firrtl.sint<1>'}}
firrtltest.integer_types reset %s1 : !firrtl.sint<1>

// -----

%u0 = firrtltest.values : !firrtl.uint<0>
// expected-error @below {{operand #0 must be Reset, but got '!firrtl.uint<0>'}}
firrtltest.integer_types reset %u0 : !firrtl.uint<0>

// -----

%u2 = firrtltest.values : !firrtl.uint<2>
// expected-error @below {{operand #0 must be Reset, but got '!firrtl.uint<2>'}}
firrtltest.integer_types reset %u2 : !firrtl.uint<2>

// -----

%c = firrtltest.values : !firrtl.clock
// expected-error @below {{operand #0 must be Reset, but got '!firrtl.clock'}}
firrtltest.integer_types reset %c : !firrtl.clock

// -----

%i1 = firrtltest.values : i1
// expected-error @below {{operand #0 must be Reset, but got 'i1'}}
firrtltest.integer_types reset %i1 : i1

// -----

// Operands are numbered across the groups present, and only the first
// violation of an op is reported.
%s4 = firrtltest.values : !firrtl.sint<4>
// expected-error @below {{operand #2 must be uint type, but got '!firrtl.sint<4>'}}
firrtltest.integer_types sint_or_uint %s4 : !firrtl.sint<4> sint %s4 : !firrtl.sint<4> uint %s4 : !firrtl.sint<4> clock %s4 : !firrtl.sint<4>

// -----

%c = firrtltest.values : !firrtl.clock
// expected-error @below {{operand #0 must be sint or uint type, but got '!firrtl.clock'}}
firrtltest.integer_types sint_or_uint %c : !firrtl.clock uint %c : !firrtl.clock

// -----

// Results are checked like operands, as "result", after all operands.
// expected-error @below {{'firrtltest.result_types' op result #0 must be 1-bit uint, but got '!firrtl.uint<2>'}}
%0 = firrtltest.result_types : !firrtl.uint<2>

// -----

// expected-error @below {{result #2 must be variadic of a base type, but got '!firrtl.probe<uint<1>>'}}
%0:3 = firrtltest.result_types : !firrtl.const.uint<1>, !firrtl.uint<8>, !firrtl.probe<uint<1>>
