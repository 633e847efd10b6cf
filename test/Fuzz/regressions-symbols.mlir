// RUN: orbek-opt %s --split-input-file --verify-diagnostics

// An empty symbol reference prints as text that does not read back, so the
// name-reference arrays reject it.
firrtl.circuit "A" {
  firrtl.module @A() {
    // expected-error @+1 {{'firrtl.verbatim.wire' op attribute 'symbols' failed to satisfy constraint: name reference array attribute}}
    %0 = firrtl.verbatim.wire "" : () -> !firrtl.uint<1> {symbols = [@""]}
  }
}
