// RUN: orbek-opt %s --split-input-file --verify-diagnostics

// Every kind of parameter value an external module accepts verifies.
firrtl.circuit "Ext" {
  firrtl.extmodule @Ext<I: i32 = 8, S: none = "s", F: f64 = 1.5,
                        V: none = #hw.param.verbatim<"`X">, N: i32>()
}

// -----

firrtl.circuit "Ext" {
  // expected-error @below {{has unknown extmodule parameter value 'P' = [1]}}
  firrtl.extmodule @Ext<P: i32 = [1]>()
}

// -----

firrtl.circuit "Ext" {
  // expected-error @below {{'firrtl.extmodule' op attribute 'parameters' failed to satisfy constraint: parameter array attribute}}
  firrtl.extmodule @Ext() attributes {parameters = [1]}
}

// -----

// Enabled layers and layers of probe ports must be known layers; the note
// lists the missing ones in order.
firrtl.circuit "Ext" {
  firrtl.layer @A bind {
    firrtl.layer @X bind {}
  }
  firrtl.layer @B bind {}
  firrtl.layer @D bind {}
  // expected-error @below {{'firrtl.extmodule' op references unknown layers}}
  // expected-note @below {{unknown layers: @A::@X, @B, @D}}
  firrtl.extmodule @Ext(out p: !firrtl.probe<uint<1>, @B>)
      attributes {knownLayers = [@A], layers = [@D, @A::@X]}
}

// -----

firrtl.circuit "Ext" {
  firrtl.layer @A bind {}
  // expected-error @below {{'firrtl.extmodule' op references unknown layers}}
  // expected-note @below {{unknown layers: @A}}
  firrtl.extmodule @Ext(out p: !firrtl.probe<uint<1>, @A>)
}

// -----

// Known layers are resolved before enabled layers.
firrtl.circuit "Ext" {
  // expected-error @below {{'firrtl.extmodule' op knows undefined layer '@K'}}
  firrtl.extmodule @Ext() attributes {knownLayers = [@K, @L], layers = [@L]}
}


// -----

firrtl.circuit "Ext" {
  // expected-error @below {{'firrtl.extmodule' op requires attribute 'knownLayers'}}
  "firrtl.extmodule"() <{convention = #firrtl<convention internal>, parameters = [], portAnnotations = [], portDirections = array<i1>, portLocations = [], portNames = [], portSymbols = [], portTypes = [], sym_name = "Ext"}> ({}) : () -> ()
}

// -----

// An external module has no value names for its ports.
firrtl.circuit "Ext" {
  // expected-error @below {{expected valid keyword or string}}
  firrtl.extmodule @Ext(in %a: !firrtl.uint<1>)
}
