// RUN: orbek-test-opt %s --split-input-file --verify-diagnostics

// Base-type and aggregate operand constraints. Each row feeds one value to
// every constraint it must pass.

%u8, %r, %cu1, %i1 = firrtltest.values : !firrtl.uint<8>, !firrtl.reset, !firrtl.const.uint<1>, i1
%flip, %aflip, %unsized, %analogs = firrtltest.values : !firrtl.bundle<a flip: uint<1>>, !firrtl.alias<F, bundle<a flip: uint<1>>>, !firrtl.bundle<a: uint>, !firrtl.vector<analog<1>, 2>
%avec, %vecau, %svec, %enum, %aenum = firrtltest.values : !firrtl.alias<V, vector<uint<4>, 2>>, !firrtl.vector<alias<U, uint<4>>, 3>, !firrtl.vector<sint, 3>, !firrtl.enum<a: uint<1>, b>, !firrtl.alias<E, enum<a, b>>

firrtltest.base_types base %u8 : !firrtl.uint<8>
    bases %u8, %r : !firrtl.uint<8>, !firrtl.reset
    passive %u8 : !firrtl.uint<8>
    passives %u8, %r : !firrtl.uint<8>, !firrtl.reset
    reg_data %u8 : !firrtl.uint<8>
    base_or_foreign %u8 : !firrtl.uint<8>
    sized_or_foreign %u8 : !firrtl.uint<8>
firrtltest.base_types reg_data %r : !firrtl.reset
firrtltest.base_types base %cu1 : !firrtl.const.uint<1>
    passive %cu1 : !firrtl.const.uint<1>
firrtltest.base_types base_or_foreign %i1 : i1 sized_or_foreign %i1 : i1
firrtltest.base_types base %flip : !firrtl.bundle<a flip: uint<1>>
    bases %flip : !firrtl.bundle<a flip: uint<1>>
    base_or_foreign %flip : !firrtl.bundle<a flip: uint<1>>
    bundle %flip : !firrtl.bundle<a flip: uint<1>>
firrtltest.base_types base %aflip : !firrtl.alias<F, bundle<a flip: uint<1>>>
    base_or_foreign %aflip : !firrtl.alias<F, bundle<a flip: uint<1>>>
    bundle %aflip : !firrtl.alias<F, bundle<a flip: uint<1>>>
firrtltest.base_types base %unsized : !firrtl.bundle<a: uint>
    passive %unsized : !firrtl.bundle<a: uint>
    reg_data %unsized : !firrtl.bundle<a: uint>
firrtltest.base_types passive %analogs : !firrtl.vector<analog<1>, 2>
    vector %analogs : !firrtl.vector<analog<1>, 2>
firrtltest.base_types reg_data %avec : !firrtl.alias<V, vector<uint<4>, 2>>
    sized_or_foreign %avec : !firrtl.alias<V, vector<uint<4>, 2>>
    vector %avec : !firrtl.alias<V, vector<uint<4>, 2>>
    int_vector %avec : !firrtl.alias<V, vector<uint<4>, 2>>
    uint_vector %avec : !firrtl.alias<V, vector<uint<4>, 2>>
firrtltest.base_types int_vector %vecau : !firrtl.vector<alias<U, uint<4>>, 3>
    uint_vector %vecau : !firrtl.vector<alias<U, uint<4>>, 3>
firrtltest.base_types vector %svec : !firrtl.vector<sint, 3>
    int_vector %svec : !firrtl.vector<sint, 3>
firrtltest.base_types base %enum : !firrtl.enum<a: uint<1>, b>
    passive %enum : !firrtl.enum<a: uint<1>, b>
    enumeration %enum : !firrtl.enum<a: uint<1>, b>
firrtltest.base_types base %aenum : !firrtl.alias<E, enum<a, b>>
    enumeration %aenum : !firrtl.alias<E, enum<a, b>>

// -----

%p = firrtltest.values : !firrtl.probe<uint<1>>
// expected-error @below {{'firrtltest.base_types' op operand #0 must be a base type, but got '!firrtl.probe<uint<1>>'}}
firrtltest.base_types base %p : !firrtl.probe<uint<1>>

// -----

%i1 = firrtltest.values : i1
// expected-error @below {{operand #0 must be a base type, but got 'i1'}}
firrtltest.base_types base %i1 : i1

// -----

%s = firrtltest.values : !firrtl.string
// expected-error @below {{operand #0 must be a base type, but got '!firrtl.string'}}
firrtltest.base_types base %s : !firrtl.string

// -----

%f = firrtltest.values : !firrtl.fstring
// expected-error @below {{operand #0 must be a base type, but got '!firrtl.fstring'}}
firrtltest.base_types base %f : !firrtl.fstring

// -----

%u1, %p = firrtltest.values : !firrtl.uint<1>, !firrtl.probe<uint<1>>
// expected-error @below {{'firrtltest.base_types' op operand #1 must be variadic of a base type, but got '!firrtl.probe<uint<1>>'}}
firrtltest.base_types bases %u1, %p : !firrtl.uint<1>, !firrtl.probe<uint<1>>

// -----

%flip = firrtltest.values : !firrtl.bundle<a flip: uint<1>>
// expected-error @below {{'firrtltest.base_types' op operand #0 must be a passive base type (contain no flips), but got '!firrtl.bundle<a flip: uint<1>>'}}
firrtltest.base_types passive %flip : !firrtl.bundle<a flip: uint<1>>

// -----

%p = firrtltest.values : !firrtl.probe<uint<1>>
// expected-error @below {{operand #0 must be a passive base type (contain no flips), but got '!firrtl.probe<uint<1>>'}}
firrtltest.base_types passive %p : !firrtl.probe<uint<1>>

// -----

%u1, %flip = firrtltest.values : !firrtl.uint<1>, !firrtl.bundle<a: bundle<b flip: uint<1>>>
// expected-error @below {{'firrtltest.base_types' op operand #1 must be variadic of a passive base type (contain no flips), but got '!firrtl.bundle<a: bundle<b flip: uint<1>>>'}}
firrtltest.base_types passives %u1, %flip : !firrtl.uint<1>, !firrtl.bundle<a: bundle<b flip: uint<1>>>

// -----

// Const anywhere, analog anywhere and flips all fail the register value
// constraint.
%cu1 = firrtltest.values : !firrtl.const.uint<1>
// expected-error @below {{'firrtltest.base_types' op operand #0 must be a passive non-'const' base type that does not contain analog, but got '!firrtl.const.uint<1>'}}
firrtltest.base_types reg_data %cu1 : !firrtl.const.uint<1>

// -----

%cfield = firrtltest.values : !firrtl.bundle<a: const.uint<1>>
// expected-error @below {{operand #0 must be a passive non-'const' base type that does not contain analog, but got '!firrtl.bundle<a: const.uint<1>>'}}
firrtltest.base_types reg_data %cfield : !firrtl.bundle<a: const.uint<1>>

// -----

%cvec = firrtltest.values : !firrtl.const.vector<uint<1>, 2>
// expected-error @below {{operand #0 must be a passive non-'const' base type that does not contain analog, but got '!firrtl.const.vector<uint<1>, 2>'}}
firrtltest.base_types reg_data %cvec : !firrtl.const.vector<uint<1>, 2>

// -----

%analogs = firrtltest.values : !firrtl.vector<analog<1>, 2>
// expected-error @below {{operand #0 must be a passive non-'const' base type that does not contain analog, but got '!firrtl.vector<analog<1>, 2>'}}
firrtltest.base_types reg_data %analogs : !firrtl.vector<analog<1>, 2>

// -----

%a1 = firrtltest.values : !firrtl.analog<1>
// expected-error @below {{operand #0 must be a passive non-'const' base type that does not contain analog, but got '!firrtl.analog<1>'}}
firrtltest.base_types reg_data %a1 : !firrtl.analog<1>

// -----

%flip = firrtltest.values : !firrtl.bundle<a flip: uint<1>>
// expected-error @below {{operand #0 must be a passive non-'const' base type that does not contain analog, but got '!firrtl.bundle<a flip: uint<1>>'}}
firrtltest.base_types reg_data %flip : !firrtl.bundle<a flip: uint<1>>

// -----

// Every firrtl type that is no base type fails, foreign types pass.
%p = firrtltest.values : !firrtl.probe<uint<1>>
// expected-error @below {{'firrtltest.base_types' op operand #0 must be a base type or foreign type, but got '!firrtl.probe<uint<1>>'}}
firrtltest.base_types base_or_foreign %p : !firrtl.probe<uint<1>>

// -----

%s = firrtltest.values : !firrtl.string
// expected-error @below {{operand #0 must be a base type or foreign type, but got '!firrtl.string'}}
firrtltest.base_types base_or_foreign %s : !firrtl.string

// -----

%ob = firrtltest.values : !firrtl.openbundle<a: probe<uint<1>>>
// expected-error @below {{operand #0 must be a base type or foreign type, but got '!firrtl.openbundle<a: probe<uint<1>>>'}}
firrtltest.base_types base_or_foreign %ob : !firrtl.openbundle<a: probe<uint<1>>>

// -----

%f = firrtltest.values : !firrtl.fstring
// expected-error @below {{operand #0 must be a base type or foreign type, but got '!firrtl.fstring'}}
firrtltest.base_types base_or_foreign %f : !firrtl.fstring

// -----

%d = firrtltest.values : !firrtl.domain<@D()>
// expected-error @below {{operand #0 must be a base type or foreign type, but got '!firrtl.domain<@D()>'}}
firrtltest.base_types base_or_foreign %d : !firrtl.domain<@D()>

// -----

%l = firrtltest.values : !firrtl.lhs<uint<1>>
// expected-error @below {{operand #0 must be a base type or foreign type, but got '!firrtl.lhs<uint<1>>'}}
firrtltest.base_types base_or_foreign %l : !firrtl.lhs<uint<1>>

// -----

%uu = firrtltest.values : !firrtl.uint
// expected-error @below {{'firrtltest.base_types' op operand #0 must be a sized passive base type (contains no uninferred widths, or flips) or foreign type, but got '!firrtl.uint'}}
firrtltest.base_types sized_or_foreign %uu : !firrtl.uint

// -----

%unsized = firrtltest.values : !firrtl.bundle<a: uint>
// expected-error @below {{operand #0 must be a sized passive base type (contains no uninferred widths, or flips) or foreign type, but got '!firrtl.bundle<a: uint>'}}
firrtltest.base_types sized_or_foreign %unsized : !firrtl.bundle<a: uint>

// -----

%flip = firrtltest.values : !firrtl.bundle<a flip: uint<1>>
// expected-error @below {{operand #0 must be a sized passive base type (contains no uninferred widths, or flips) or foreign type, but got '!firrtl.bundle<a flip: uint<1>>'}}
firrtltest.base_types sized_or_foreign %flip : !firrtl.bundle<a flip: uint<1>>

// -----

%p = firrtltest.values : !firrtl.probe<uint<1>>
// expected-error @below {{operand #0 must be a sized passive base type (contains no uninferred widths, or flips) or foreign type, but got '!firrtl.probe<uint<1>>'}}
firrtltest.base_types sized_or_foreign %p : !firrtl.probe<uint<1>>

// -----

%v = firrtltest.values : !firrtl.alias<V, vector<uint<1>, 2>>
// expected-error @below {{'firrtltest.base_types' op operand #0 must be bundle type, but got '!firrtl.alias<V, vector<uint<1>, 2>>'}}
firrtltest.base_types bundle %v : !firrtl.alias<V, vector<uint<1>, 2>>

// -----

%ob = firrtltest.values : !firrtl.openbundle<a: uint<1>>
// expected-error @below {{operand #0 must be bundle type, but got '!firrtl.openbundle<a: uint<1>>'}}
firrtltest.base_types bundle %ob : !firrtl.openbundle<a: uint<1>>

// -----

%b = firrtltest.values : !firrtl.bundle<a: uint<1>>
// expected-error @below {{'firrtltest.base_types' op operand #0 must be vector type, but got '!firrtl.bundle<a: uint<1>>'}}
firrtltest.base_types vector %b : !firrtl.bundle<a: uint<1>>

// -----

%ov = firrtltest.values : !firrtl.openvector<uint<1>, 2>
// expected-error @below {{operand #0 must be vector type, but got '!firrtl.openvector<uint<1>, 2>'}}
firrtltest.base_types vector %ov : !firrtl.openvector<uint<1>, 2>

// -----

// Only one-dimensional vectors of integers pass.
%vv = firrtltest.values : !firrtl.vector<vector<uint<1>, 2>, 2>
// expected-error @below {{'firrtltest.base_types' op operand #0 must be 1d vector with Int element type, but got '!firrtl.vector<vector<uint<1>, 2>, 2>'}}
firrtltest.base_types int_vector %vv : !firrtl.vector<vector<uint<1>, 2>, 2>

// -----

%vc = firrtltest.values : !firrtl.vector<clock, 2>
// expected-error @below {{operand #0 must be 1d vector with Int element type, but got '!firrtl.vector<clock, 2>'}}
firrtltest.base_types int_vector %vc : !firrtl.vector<clock, 2>

// -----

%u1 = firrtltest.values : !firrtl.uint<1>
// expected-error @below {{operand #0 must be 1d vector with Int element type, but got '!firrtl.uint<1>'}}
firrtltest.base_types int_vector %u1 : !firrtl.uint<1>

// -----

%vs = firrtltest.values : !firrtl.vector<sint<1>, 2>
// expected-error @below {{'firrtltest.base_types' op operand #0 must be 1d vector with UInt element type, but got '!firrtl.vector<sint<1>, 2>'}}
firrtltest.base_types uint_vector %vs : !firrtl.vector<sint<1>, 2>

// -----

%vas = firrtltest.values : !firrtl.vector<alias<S, sint<1>>, 2>
// expected-error @below {{operand #0 must be 1d vector with UInt element type, but got '!firrtl.vector<alias<S, sint<1>>, 2>'}}
firrtltest.base_types uint_vector %vas : !firrtl.vector<alias<S, sint<1>>, 2>

// -----

%u1 = firrtltest.values : !firrtl.uint<1>
// expected-error @below {{'firrtltest.base_types' op operand #0 must be enum type, but got '!firrtl.uint<1>'}}
firrtltest.base_types enumeration %u1 : !firrtl.uint<1>
