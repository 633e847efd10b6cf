// RUN: orbek-opt %s --split-input-file --verify-diagnostics

firrtl.circuit "Top" {
  firrtl.module @Top() {}
  // expected-error @below {{'firrtl.formal' op targets unknown module @Missing}}
  firrtl.formal @t, @Missing {}
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {}
  // expected-note @below {{target defined here}}
  firrtl.layer @L bind {}
  // expected-error @below {{'firrtl.formal' op target @L is not a module}}
  firrtl.formal @t, @L {}
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {}
  // expected-note @below {{target defined here}}
  firrtl.option @O {
    firrtl.option_case @X
  }
  // expected-error @below {{'firrtl.formal' op target @O is not a module}}
  firrtl.formal @t, @O {}
}

// -----

// Tests share the circuit's name space.

firrtl.circuit "Top" {
  // expected-note @below {{see existing symbol definition here}}
  firrtl.module @Top() {}
  // expected-error @below {{redefinition of symbol named 'Top'}}
  firrtl.formal @Top, @Top {}
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {
    // expected-error @below {{'firrtl.formal' op expects parent op 'firrtl.circuit'}}
    firrtl.formal @t, @Top {}
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {}
  // expected-error @below {{invalid kind of attribute specified}}
  firrtl.formal @t, @Top::@x {}
}

// -----

// The parameters are always written.

firrtl.circuit "Top" {
  firrtl.module @Top() {}
  // expected-error @below {{expected attribute value}}
  firrtl.formal @t, @Top
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {}
  // expected-error @below {{'firrtl.formal' op attribute 'moduleName' failed to satisfy constraint: flat symbol reference attribute}}
  firrtl.formal @t, @Top {} attributes {moduleName = "Top"}
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {}
  // expected-error @below {{'firrtl.formal' op requires attribute 'moduleName'}}
  "firrtl.formal"() <{sym_name = "t"}> : () -> ()
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {}
  // expected-error @below {{'firrtl.formal' op requires attribute 'parameters'}}
  "firrtl.formal"() <{moduleName = @Top, sym_name = "t"}> : () -> ()
}
