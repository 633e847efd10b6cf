// RUN: orbek-opt %s --split-input-file --verify-diagnostics

firrtl.circuit "M" {
firrtl.module @M(in %a: !firrtl.uint<4>, in %b: !firrtl.uint<3>) {
  // expected-error @below {{'firrtl.force' op requires all operands to have the same type}}
  firrtl.force %a, %b : !firrtl.uint<4>, !firrtl.uint<3>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %s: !firrtl.string) {
  // expected-error @below {{'firrtl.force' op operand #0 must be a base type, but got '!firrtl.string'}}
  firrtl.force %s, %s : !firrtl.string, !firrtl.string
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %a: !firrtl.uint<4>, out %p: !firrtl.probe<uint<4>>) {
  // expected-error @below {{'firrtl.force' op operand #1 must be a base type, but got '!firrtl.probe<uint<4>>'}}
  firrtl.force %a, %p : !firrtl.uint<4>, !firrtl.probe<uint<4>>
}
}
