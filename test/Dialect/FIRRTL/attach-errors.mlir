// RUN: orbek-opt %s --split-input-file --verify-diagnostics

firrtl.circuit "M" {
firrtl.module @M(in %a: !firrtl.analog<8>, in %b: !firrtl.analog<4>) {
  // expected-error @below {{'firrtl.attach' op is inavlid as not all known operand widths match}}
  firrtl.attach %a, %b : !firrtl.analog<8>, !firrtl.analog<4>
}
}

// -----

// The uninferred width in between is skipped; the known ones still differ.
firrtl.circuit "M" {
firrtl.module @M(in %a: !firrtl.analog<8>, in %u: !firrtl.analog, in %b: !firrtl.analog<3>) {
  // expected-error @below {{'firrtl.attach' op is inavlid as not all known operand widths match}}
  firrtl.attach %a, %u, %b : !firrtl.analog<8>, !firrtl.analog, !firrtl.analog<3>
}
}

// -----

// Widths are read through aliases.
firrtl.circuit "M" {
firrtl.module @M(in %a: !firrtl.alias<Pin, analog<8>>, in %b: !firrtl.analog<4>) {
  // expected-error @below {{'firrtl.attach' op is inavlid as not all known operand widths match}}
  firrtl.attach %a, %b : !firrtl.alias<Pin, analog<8>>, !firrtl.analog<4>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %a: !firrtl.analog<8>, in %b: !firrtl.uint<8>) {
  // expected-error @below {{'firrtl.attach' op operand #1 must be variadic of analog type, but got '!firrtl.uint<8>'}}
  firrtl.attach %a, %b : !firrtl.analog<8>, !firrtl.uint<8>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %a: !firrtl.analog<8>) {
  // expected-error @below {{number of operands and types do not match: got 1 operands and 2 types}}
  firrtl.attach %a : !firrtl.analog<8>, !firrtl.analog<8>
}
}
