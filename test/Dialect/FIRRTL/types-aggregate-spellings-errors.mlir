// RUN: orbek-opt --allow-unregistered-dialect %s -split-input-file -verify-diagnostics

// A text that the text reader does not take is reported by the token parser,
// at the same place.
// expected-error @+1 {{duplicate field name "a" in bundle}}
"t.x"() {a = !firrtl.vector<bundle<a: uint<1>, a: uint<2>>, 2>} : () -> ()

// -----

// expected-error @+1 {{expected '>'}}
"t.x"() {a = !firrtl.bundle<a: clock<8>>} : () -> ()
