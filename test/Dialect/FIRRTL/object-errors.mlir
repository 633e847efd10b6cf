// RUN: orbek-opt %s --split-input-file --verify-diagnostics

firrtl.circuit "Top" {
  firrtl.module @Top() {
    // expected-error @below {{'firrtl.object' op references unknown class @Missing}}
    %obj = firrtl.object @Missing()
  }
}

// -----

// A module is not a class.

firrtl.circuit "Top" {
  firrtl.module @Top() {
    // expected-error @below {{'firrtl.object' op references unknown class @Top}}
    %obj = firrtl.object @Top()
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.class private @C(in %a: !firrtl.string) {}
  firrtl.module @Top() {
    // expected-error @below {{'firrtl.object' op has wrong number of ports, got 0, expected 1}}
    %obj = firrtl.object @C()
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.class private @C(in %a: !firrtl.string) {}
  firrtl.module @Top() {
    // expected-error @below {{'firrtl.object' op port a has wrong type, got '!firrtl.integer', expected '!firrtl.string'}}
    %obj = firrtl.object @C(in a: !firrtl.integer)
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.extclass private @C(in a: !firrtl.string)
  firrtl.module @Top() {
    // expected-error @below {{'firrtl.object' op port a has wrong direction, got out, expected in}}
    %obj = firrtl.object @C(out a: !firrtl.string)
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.extclass private @C(in a: !firrtl.string)
  firrtl.module @Top() {
    // expected-error @below {{'firrtl.object' op port #0 has wrong name, got b, expected a}}
    %obj = firrtl.object @C(in b: !firrtl.string)
  }
}

// -----

// Objects stand directly in modules and classes.

firrtl.circuit "Top" {
  firrtl.class private @C() {}
  firrtl.module @Top() {}
  // expected-error @below {{'firrtl.object' op expects parent op to be one of 'firrtl.module, firrtl.class'}}
  %obj = firrtl.object @C()
}

// -----

firrtl.circuit "Top" {
  firrtl.class private @C() {}
  firrtl.module @Top() {}
  firrtl.layer @L bind {
    // expected-error @below {{'firrtl.object' op expects parent op to be one of 'firrtl.module, firrtl.class'}}
    %obj = firrtl.object @C()
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.class private @C() {}
  firrtl.module @Top() {
    // expected-error @below {{'firrtl.object' op requires attribute 'name'}}
    %obj = "firrtl.object"() : () -> !firrtl.class<@C()>
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {
    // expected-error @below {{'firrtl.object' op result #0 must be class type, but got '!firrtl.string'}}
    %obj = "firrtl.object"() <{name = "obj"}> : () -> !firrtl.string
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {
    // expected-error @below {{expected 'in' or 'out'}}
    %obj = firrtl.object @C(a: !firrtl.string)
  }
}
