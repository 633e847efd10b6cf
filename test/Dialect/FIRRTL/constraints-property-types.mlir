// RUN: orbek-test-opt %s --split-input-file --verify-diagnostics

// Property operand constraints. Each row feeds one value to every constraint
// it must pass.

%s, %i, %b, %l, %p, %c, %a, %d = firrtltest.values : !firrtl.string, !firrtl.integer, !firrtl.bool, !firrtl.list<list<string>>, !firrtl.path, !firrtl.class<@C(in x: !firrtl.string)>, !firrtl.anyref, !firrtl.double
firrtltest.property_types property %s : !firrtl.string
    property_list %s, %i, %d : !firrtl.string, !firrtl.integer, !firrtl.double
    string %s : !firrtl.string
    prop_eq %s : !firrtl.string
firrtltest.property_types property %i : !firrtl.integer
    integer %i : !firrtl.integer
    prop_eq %i : !firrtl.integer
firrtltest.property_types property %b : !firrtl.bool
    boolean %b : !firrtl.bool
    prop_eq %b : !firrtl.bool
firrtltest.property_types property %l : !firrtl.list<list<string>>
    list %l : !firrtl.list<list<string>>
firrtltest.property_types property %p : !firrtl.path path %p : !firrtl.path
firrtltest.property_types property %c : !firrtl.class<@C(in x: !firrtl.string)>
    class_ %c : !firrtl.class<@C(in x: !firrtl.string)>
firrtltest.property_types property %a : !firrtl.anyref
firrtltest.property_types property %d : !firrtl.double

// -----

// Domain and format-string types are no property types.
%dom = firrtltest.values : !firrtl.domain<@D(name: !firrtl.string)>
// expected-error @below {{'firrtltest.property_types' op operand #0 must be property type, but got '!firrtl.domain<@D(name: !firrtl.string)>'}}
firrtltest.property_types property %dom : !firrtl.domain<@D(name: !firrtl.string)>

// -----

%f = firrtltest.values : !firrtl.fstring
// expected-error @below {{operand #0 must be property type, but got '!firrtl.fstring'}}
firrtltest.property_types property %f : !firrtl.fstring

// -----

%u1 = firrtltest.values : !firrtl.uint<1>
// expected-error @below {{operand #0 must be property type, but got '!firrtl.uint<1>'}}
firrtltest.property_types property %u1 : !firrtl.uint<1>

// -----

%s, %f = firrtltest.values : !firrtl.string, !firrtl.fstring
// expected-error @below {{'firrtltest.property_types' op operand #1 must be variadic of property type, but got '!firrtl.fstring'}}
firrtltest.property_types property_list %s, %f : !firrtl.string, !firrtl.fstring

// -----

%i = firrtltest.values : !firrtl.integer
// expected-error @below {{'firrtltest.property_types' op operand #0 must be boolean type, but got '!firrtl.integer'}}
firrtltest.property_types boolean %i : !firrtl.integer

// -----

%u1 = firrtltest.values : !firrtl.uint<1>
// expected-error @below {{operand #0 must be boolean type, but got '!firrtl.uint<1>'}}
firrtltest.property_types boolean %u1 : !firrtl.uint<1>

// -----

%b = firrtltest.values : !firrtl.bool
// expected-error @below {{'firrtltest.property_types' op operand #0 must be integer type, but got '!firrtl.bool'}}
firrtltest.property_types integer %b : !firrtl.bool

// -----

%s = firrtltest.values : !firrtl.sint<8>
// expected-error @below {{operand #0 must be integer type, but got '!firrtl.sint<8>'}}
firrtltest.property_types integer %s : !firrtl.sint<8>

// -----

%f = firrtltest.values : !firrtl.fstring
// expected-error @below {{'firrtltest.property_types' op operand #0 must be string type, but got '!firrtl.fstring'}}
firrtltest.property_types string %f : !firrtl.fstring

// -----

%s = firrtltest.values : !firrtl.string
// expected-error @below {{'firrtltest.property_types' op operand #0 must be list type, but got '!firrtl.string'}}
firrtltest.property_types list %s : !firrtl.string

// -----

%v = firrtltest.values : !firrtl.vector<uint<1>, 2>
// expected-error @below {{operand #0 must be list type, but got '!firrtl.vector<uint<1>, 2>'}}
firrtltest.property_types list %v : !firrtl.vector<uint<1>, 2>

// -----

%s = firrtltest.values : !firrtl.string
// expected-error @below {{'firrtltest.property_types' op operand #0 must be path type, but got '!firrtl.string'}}
firrtltest.property_types path %s : !firrtl.string

// -----

%a = firrtltest.values : !firrtl.anyref
// expected-error @below {{'firrtltest.property_types' op operand #0 must be class type, but got '!firrtl.anyref'}}
firrtltest.property_types class_ %a : !firrtl.anyref

// -----

%d = firrtltest.values : !firrtl.double
// expected-error @below {{'firrtltest.property_types' op operand #0 must be string type or boolean type or integer type, but got '!firrtl.double'}}
firrtltest.property_types prop_eq %d : !firrtl.double

// -----

%p = firrtltest.values : !firrtl.path
// expected-error @below {{operand #0 must be string type or boolean type or integer type, but got '!firrtl.path'}}
firrtltest.property_types prop_eq %p : !firrtl.path

// -----

%l = firrtltest.values : !firrtl.list<string>
// expected-error @below {{operand #0 must be string type or boolean type or integer type, but got '!firrtl.list<string>'}}
firrtltest.property_types prop_eq %l : !firrtl.list<string>
