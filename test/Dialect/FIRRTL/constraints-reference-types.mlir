// RUN: orbek-test-opt %s --split-input-file --verify-diagnostics

// Probe operand constraints.

%p, %pl, %rw = firrtltest.values : !firrtl.probe<uint<1>>, !firrtl.probe<bundle<a: uint<1>>, @A::@B>, !firrtl.rwprobe<uint<1>>
firrtltest.reference_types ref %p : !firrtl.probe<uint<1>>
firrtltest.reference_types ref %pl : !firrtl.probe<bundle<a: uint<1>>, @A::@B>
firrtltest.reference_types ref %rw : !firrtl.rwprobe<uint<1>>
    rwprobe %rw : !firrtl.rwprobe<uint<1>>

// -----

%u1 = firrtltest.values : !firrtl.uint<1>
// expected-error @below {{'firrtltest.reference_types' op operand #0 must be reference type, but got '!firrtl.uint<1>'}}
firrtltest.reference_types ref %u1 : !firrtl.uint<1>

// -----

%lhs = firrtltest.values : !firrtl.lhs<uint<1>>
// expected-error @below {{operand #0 must be reference type, but got '!firrtl.lhs<uint<1>>'}}
firrtltest.reference_types ref %lhs : !firrtl.lhs<uint<1>>

// -----

%p = firrtltest.values : !firrtl.probe<uint<1>>
// expected-error @below {{'firrtltest.reference_types' op operand #0 must be rwprobe type, but got '!firrtl.probe<uint<1>>'}}
firrtltest.reference_types rwprobe %p : !firrtl.probe<uint<1>>

// -----

%u1 = firrtltest.values : !firrtl.uint<1>
// expected-error @below {{operand #0 must be rwprobe type, but got '!firrtl.uint<1>'}}
firrtltest.reference_types rwprobe %u1 : !firrtl.uint<1>
