// RUN: orbek-opt %s --split-input-file --verify-diagnostics

// The layers of probe ports must name layers of the circuit; a nested
// reference descends into the nested layers.

firrtl.circuit "M" {
  firrtl.layer @A bind {
    firrtl.layer @B bind {}
  }
  firrtl.module @M(out %p: !firrtl.probe<uint<1>, @A::@B>,
                   // expected-error @below {{probe port 'q' is associated with layer '@A::@C', but this layer was not defined}}
                   out %q: !firrtl.probe<uint<1>, @A::@C>) {}
}

// -----

firrtl.circuit "M" {
  // expected-note @below {{symbol refers to this op}}
  firrtl.module @M(
    // expected-error @below {{probe port 'p' is associated with layer '@M', but symbol '@M' does not refer to a 'firrtl.layer' op}}
    out %p: !firrtl.rwprobe<uint<1>, @M>) {}
}

// -----

// The layers that are not known are listed in layer order.
firrtl.circuit "M" {
  // expected-error @below {{'firrtl.extmodule' op references unknown layers}}
  // expected-note @below {{unknown layers: @A::@X, @B, @D}}
  firrtl.extmodule @M(out d: !firrtl.probe<uint<1>, @D>,
                      out x: !firrtl.probe<uint<1>, @A::@X>,
                      out b: !firrtl.probe<uint<1>, @B>,
                      out a: !firrtl.probe<uint<1>, @A>)
    attributes {knownLayers = [@A]}
}
