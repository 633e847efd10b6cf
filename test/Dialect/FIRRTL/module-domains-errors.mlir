// RUN: orbek-opt %s --split-input-file --verify-diagnostics

// A domain list may only name domain ports, and never follows a domain port.
firrtl.circuit "M" {
  // expected-error @below {{domain name 'b' not found}}
  firrtl.module @M(in %a: !firrtl.uint<1> domains [%b], in %b: !firrtl.uint<1>) {}
}

// -----

firrtl.circuit "M" {
  // expected-error @below {{domain name 'x' not found}}
  firrtl.extmodule @M(in a: !firrtl.uint<1> domains [x])
}

// -----

firrtl.circuit "M" {
  // expected-error @below {{expected ')'}}
  firrtl.extmodule @M(in d: !firrtl.domain<@D()>, in e: !firrtl.domain<@D()> domains [d])
}
