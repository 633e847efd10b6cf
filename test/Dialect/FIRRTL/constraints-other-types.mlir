// RUN: orbek-test-opt %s --split-input-file --verify-diagnostics

// Domain, format-string, printf-operand and unrestricted operand
// constraints. Each row feeds values to every constraint they must pass.

%d, %e, %f, %u8, %b, %au, %s, %p, %i1, %idx = firrtltest.values : !firrtl.domain<@D()>, !firrtl.domain<@E(name: !firrtl.string)>, !firrtl.fstring, !firrtl.uint<8>, !firrtl.bundle<a flip: uint<1>>, !firrtl.alias<A, uint<1>>, !firrtl.string, !firrtl.probe<uint<1>>, i1, index
firrtltest.other_types domain %d : !firrtl.domain<@D()>
    domains %d, %e : !firrtl.domain<@D()>, !firrtl.domain<@E(name: !firrtl.string)>
firrtltest.other_types fstring %f : !firrtl.fstring
firrtltest.other_types printf %f, %u8, %b, %au : !firrtl.fstring, !firrtl.uint<8>, !firrtl.bundle<a flip: uint<1>>, !firrtl.alias<A, uint<1>>
firrtltest.other_types firrtl_type %s : !firrtl.string
    firrtl_types %d, %f, %p, %au : !firrtl.domain<@D()>, !firrtl.fstring, !firrtl.probe<uint<1>>, !firrtl.alias<A, uint<1>>
// No type is a token type: values of every dialect pass.
firrtltest.other_types non_token %i1 : i1
    non_tokens %idx, %u8, %p, %s : index, !firrtl.uint<8>, !firrtl.probe<uint<1>>, !firrtl.string

// -----

%s = firrtltest.values : !firrtl.string
// expected-error @below {{'firrtltest.other_types' op operand #0 must be a domain type, but got '!firrtl.string'}}
firrtltest.other_types domain %s : !firrtl.string

// -----

%d, %u1 = firrtltest.values : !firrtl.domain<@D()>, !firrtl.uint<1>
// expected-error @below {{'firrtltest.other_types' op operand #1 must be variadic of a domain type, but got '!firrtl.uint<1>'}}
firrtltest.other_types domains %d, %u1 : !firrtl.domain<@D()>, !firrtl.uint<1>

// -----

%s = firrtltest.values : !firrtl.string
// expected-error @below {{'firrtltest.other_types' op operand #0 must be a format string type, but got '!firrtl.string'}}
firrtltest.other_types fstring %s : !firrtl.string

// -----

// Foreign types, property types and probes are no printf operands.
%f, %i1 = firrtltest.values : !firrtl.fstring, i1
// expected-error @below {{'firrtltest.other_types' op operand #1 must be variadic of a printf operand type (a FIRRTL base type or a format string type), but got 'i1'}}
firrtltest.other_types printf %f, %i1 : !firrtl.fstring, i1

// -----

%s = firrtltest.values : !firrtl.string
// expected-error @below {{operand #0 must be variadic of a printf operand type (a FIRRTL base type or a format string type), but got '!firrtl.string'}}
firrtltest.other_types printf %s : !firrtl.string

// -----

%p = firrtltest.values : !firrtl.probe<uint<1>>
// expected-error @below {{operand #0 must be variadic of a printf operand type (a FIRRTL base type or a format string type), but got '!firrtl.probe<uint<1>>'}}
firrtltest.other_types printf %p : !firrtl.probe<uint<1>>

// -----

%i1 = firrtltest.values : i1
// expected-error @below {{'firrtltest.other_types' op operand #0 must be FIRRTLType, but got 'i1'}}
firrtltest.other_types firrtl_type %i1 : i1

// -----

%idx = firrtltest.values : index
// expected-error @below {{'firrtltest.other_types' op operand #0 must be variadic of FIRRTLType, but got 'index'}}
firrtltest.other_types firrtl_types %idx : index
