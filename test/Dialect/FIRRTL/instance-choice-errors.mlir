// RUN: orbek-opt %s --split-input-file --verify-diagnostics

firrtl.circuit "Top" {
  firrtl.module @Top() {
    // expected-error @below {{expected 'alternatives'}}
    firrtl.instance_choice c @Top @O { @X -> @Top } ()
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {
    // expected-error @below {{invalid kind of attribute specified}}
    firrtl.instance_choice c @Top alternatives @O { @X -> @Top::@x } ()
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {
    // expected-error @below {{expected '->'}}
    firrtl.instance_choice c @Top alternatives @O { @X @Top } ()
  }
}

// -----

// No cases parses, but fails verification.

firrtl.circuit "Top" {
  firrtl.module @Top() {
    // expected-error @below {{'firrtl.instance_choice' op must have at least one case}}
    firrtl.instance_choice c @Top alternatives @O { } ()
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {
    // expected-error @below {{'firrtl.instance_choice' op expected a non-empty list of referenced modules}}
    firrtl.instance_choice c {moduleNames = []} @Top alternatives @O { @X -> @Top } ()
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {
    // expected-error @below {{'firrtl.instance_choice' op number of referenced modules does not match the number of options}}
    firrtl.instance_choice c {moduleNames = [@Top, @Top]} @Top alternatives @O { @X -> @Top, @Y -> @Top } ()
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {}
  // expected-error @below {{'firrtl.instance_choice' op expects parent op to be one of 'firrtl.contract, firrtl.module, firrtl.layerblock, firrtl.match, firrtl.when, sv.ifdef'}}
  firrtl.instance_choice c @Top alternatives @O { @X -> @Top } ()
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {
    // expected-error @below {{'firrtl.instance_choice' op requires attribute 'caseNames'}}
    "firrtl.instance_choice"() <{annotations = [], domainInfo = [], layers = [], moduleNames = [@Top], name = "c", nameKind = #firrtl<name_kind droppable_name>, portAnnotations = [], portDirections = array<i1>, portNames = []}> : () -> ()
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {
    // expected-error @below {{'firrtl.instance_choice' op attribute 'moduleNames' failed to satisfy constraint: flat symbol ref array attribute}}
    firrtl.instance_choice c {moduleNames = [@Top::@x, @Top]} @Top alternatives @O { @X -> @Top } ()
  }
}

// -----

// The macro must name some symbol.

firrtl.circuit "Top" {
  firrtl.option @O {
    firrtl.option_case @X
  }
  firrtl.module @Top() {
    // expected-error @below {{'firrtl.instance_choice' op instance_macro @M does not exist}}
    firrtl.instance_choice c {instance_macro = @M} @Top alternatives @O { @X -> @Top } ()
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.layer @L bind {}
  firrtl.module private @A() attributes {layers = [@L]} {}
  firrtl.module @Top() {
    // expected-error @below {{'firrtl.instance_choice' op ambient layers are insufficient to instantiate module}}
    // expected-note @below {{missing layer requirements: @L}}
    firrtl.instance_choice c {layers = [@L]} @A alternatives @O { @X -> @A } ()
  }
}

// -----

// Symbol uses: every alternative is checked against the op's ports, the
// default first.

firrtl.circuit "Top" {
  firrtl.option @O {
    firrtl.option_case @X
  }
  // expected-note @below {{original module declared here}}
  firrtl.module private @A(in %a: !firrtl.uint<1>) {}
  firrtl.module private @B(in %a: !firrtl.uint<2>) {}
  firrtl.module @Top() {
    // expected-error @below {{'firrtl.instance_choice' op result type for "a" must be '!firrtl.uint<1>', but got '!firrtl.uint<2>'}}
    %c_a = firrtl.instance_choice c @A alternatives @O { @X -> @B } (in a: !firrtl.uint<2>)
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.option @O {
    firrtl.option_case @X
  }
  firrtl.module private @A(in %a: !firrtl.uint<1>) {}
  // expected-note @below {{original module declared here}}
  firrtl.module private @B(out %a: !firrtl.uint<1>) {}
  firrtl.module @Top() {
    // expected-error @below {{'firrtl.instance_choice' op direction for "a" must be "out", but got "in"}}
    %c_a = firrtl.instance_choice c @A alternatives @O { @X -> @B } (in a: !firrtl.uint<1>)
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.option @O {
    firrtl.option_case @X
  }
  firrtl.module private @A() {}
  firrtl.module @Top() {
    // expected-error @below {{'firrtl.instance_choice' op invalid symbol reference}}
    firrtl.instance_choice c @A alternatives @O { @X -> @Missing } ()
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.option @O {
    firrtl.option_case @X
  }
  // expected-note @below {{class declared here}}
  firrtl.class private @C() {}
  firrtl.module @Top() {
    // expected-error @below {{'firrtl.instance_choice' op must instantiate a module not a class}}
    firrtl.instance_choice c @C alternatives @O { @X -> @C } ()
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.option @O {
    firrtl.option_case @X
  }
  firrtl.module private @A(in %i: !firrtl.clock) {}
  firrtl.intmodule private @I(in i: !firrtl.clock) attributes {intrinsic = "orbek.clock_gate"}
  firrtl.module @Top() {
    // expected-error @below {{'firrtl.instance_choice' op intmodule must be instantiated with instance op, not via 'firrtl.instance_choice'}}
    %c_i = firrtl.instance_choice c @A alternatives @O { @X -> @I } (in i: !firrtl.clock)
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.option @O {
    firrtl.option_case @X
  }
  firrtl.option @P {
    firrtl.option_case @Y
  }
  firrtl.module @Top() {
    // expected-error @below {{'firrtl.instance_choice' op case @P::@Y is not in the same option group as @O::@X}}
    firrtl.instance_choice c {caseNames = [@O::@X, @P::@Y]} @Top alternatives @O { @X -> @Top, @Y -> @Top } ()
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {
    // expected-error @below {{'firrtl.instance_choice' op option "Top" does not exist}}
    firrtl.instance_choice c @Top alternatives @Top { @X -> @Top } ()
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.option @O {
    firrtl.option_case @X
  }
  firrtl.module @Top() {
    // expected-error @below {{'firrtl.instance_choice' op option "O" does not contain option case @O::@Z}}
    firrtl.instance_choice c @Top alternatives @O { @X -> @Top, @Z -> @Top } ()
  }
}
