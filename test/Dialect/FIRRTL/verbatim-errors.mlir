// RUN: orbek-opt %s --split-input-file --verify-diagnostics

// Every diagnostic of verbatim expressions.

firrtl.circuit "M" {
firrtl.module @M(in %a: !firrtl.uint<8>) {
  // expected-error @below {{'firrtl.verbatim.expr' op result #0 must be a base type, but got '!firrtl.string'}}
  %0 = firrtl.verbatim.expr "x"(%a) : (!firrtl.uint<8>) -> !firrtl.string
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %a: !firrtl.uint<8>) {
  // expected-error @below {{'firrtl.verbatim.expr' op result #0 must be a base type, but got '!firrtl.probe<uint<1>>'}}
  %0 = firrtl.verbatim.expr "x" : () -> !firrtl.probe<uint<1>>
}
}

// -----

// Symbols are flat references or inner references.
firrtl.circuit "M" {
firrtl.module @M(in %a: !firrtl.uint<8>) {
  // expected-error @below {{'firrtl.verbatim.expr' op attribute 'symbols' failed to satisfy constraint: name reference array attribute}}
  %0 = firrtl.verbatim.expr "x" : () -> !firrtl.uint<1> {symbols = [@A::@B]}
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %a: !firrtl.uint<8>) {
  // expected-error @below {{'firrtl.verbatim.expr' op attribute 'symbols' failed to satisfy constraint: name reference array attribute}}
  %0 = firrtl.verbatim.expr "x" : () -> !firrtl.uint<1> {symbols = [1]}
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %a: !firrtl.uint<8>) {
  // expected-error @below {{'firrtl.verbatim.expr' op attribute 'symbols' failed to satisfy constraint: name reference array attribute}}
  %0 = firrtl.verbatim.expr "x" : () -> !firrtl.uint<1> {symbols = ["M"]}
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %a: !firrtl.uint<8>) {
  // expected-error @below {{'firrtl.verbatim.expr' op attribute 'symbols' failed to satisfy constraint: name reference array attribute}}
  %0 = "firrtl.verbatim.expr"() <{symbols = [1], text = "x"}> : () -> !firrtl.uint<1>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %a: !firrtl.uint<8>) {
  // expected-error @below {{'firrtl.verbatim.expr' op attribute 'text' failed to satisfy constraint: string attribute}}
  %0 = firrtl.verbatim.expr "x" : () -> !firrtl.uint<1> {text = 1}
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %a: !firrtl.uint<8>) {
  // expected-error @below {{'firrtl.verbatim.expr' op requires attribute 'text'}}
  %0 = "firrtl.verbatim.expr"() : () -> !firrtl.uint<1>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %a: !firrtl.uint<8>) {
  // expected-error @below {{Invalid attribute `text` in property conversion: 1 : i64}}
  %0 = "firrtl.verbatim.expr"() <{text = 1}> : () -> !firrtl.uint<1>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %a: !firrtl.uint<8>) {
  // expected-error @below {{Invalid attribute `symbols` in property conversion: 1 : i64}}
  %0 = "firrtl.verbatim.expr"() <{symbols = 1, text = "x"}> : () -> !firrtl.uint<1>
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %a: !firrtl.uint<8>) {
  // expected-error @below {{expected attribute value}}
  %0 = firrtl.verbatim.expr : () -> !firrtl.uint<1>
}
}
