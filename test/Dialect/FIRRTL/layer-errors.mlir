// RUN: orbek-opt %s --split-input-file --verify-diagnostics

firrtl.circuit "Top" {
  firrtl.module @Top() {
    // expected-error @below {{'firrtl.layer' op expects parent op to be one of 'firrtl.circuit, firrtl.layer'}}
    firrtl.layer @A bind {}
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {}
  firrtl.layer @A bind {
    // expected-note @below {{see existing symbol definition here}}
    firrtl.layer @B bind {}
    // expected-error @below {{redefinition of symbol named 'B'}}
    firrtl.layer @B inline {}
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {}
  // expected-error @below {{'firrtl.layer' op attribute 'convention' failed to satisfy constraint: layer convention}}
  firrtl.layer @A bind attributes {convention = "inline"} {}
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {}
  // expected-error @below {{invalid kind of attribute specified}}
  firrtl.layer @A #firrtl<convention internal> {}
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {}
  // expected-error @below {{'firrtl.layer' op region #0 ('body') failed to verify constraint: region with 1 blocks}}
  "firrtl.layer"() <{convention = #firrtl<layerconvention bind>, sym_name = "A"}> ({}) : () -> ()
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {}
  // expected-error @below {{'firrtl.layer' op requires attribute 'convention'}}
  "firrtl.layer"() <{sym_name = "A"}> ({
  ^bb0:
  }) : () -> ()
}
