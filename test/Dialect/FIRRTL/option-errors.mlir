// RUN: orbek-opt %s --split-input-file --verify-diagnostics

firrtl.circuit "Top" {
  firrtl.module @Top() {}
  firrtl.option @O {
    // expected-error @below {{'firrtl.option_case' op case_macro references an undefined symbol: @Missing}}
    firrtl.option_case @A {case_macro = @Missing}
  }
}

// -----

// Only the circuit's own symbols count: a case is not a macro.

firrtl.circuit "Top" {
  firrtl.module @Top() {}
  firrtl.option @O {
    firrtl.option_case @B
    // expected-error @below {{'firrtl.option_case' op case_macro references an undefined symbol: @B}}
    firrtl.option_case @A {case_macro = @B}
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {}
  firrtl.option @O {
    // expected-error @below {{'firrtl.option_case' op case_macro must reference a macro declaration}}
    firrtl.option_case @A {case_macro = @Top}
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {}
  firrtl.option @O {
    // expected-error @below {{'firrtl.option_case' op case_macro must reference a macro declaration}}
    firrtl.option_case @A {case_macro = @O}
  }
}

// -----

// A nested reference fails the attribute constraint while parsing.

firrtl.circuit "Top" {
  firrtl.module @Top() {}
  firrtl.option @O {
    // expected-error @below {{'firrtl.option_case' op attribute 'case_macro' failed to satisfy constraint: flat symbol reference attribute}}
    firrtl.option_case @A {case_macro = @O::@A}
  }
}

// -----

// ... and when properties are read.

firrtl.circuit "Top" {
  firrtl.module @Top() {}
  firrtl.option @O {
    // expected-error @below {{Invalid attribute `case_macro` in property conversion: @O::@A}}
    "firrtl.option_case"() <{case_macro = @O::@A, sym_name = "A"}> : () -> ()
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {}
  // expected-error @below {{'firrtl.option' op attribute 'sym_name' failed to satisfy constraint: string attribute}}
  firrtl.option @O attributes {sym_name = 1} {
    firrtl.option_case @A
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {}
  firrtl.option @O {
    // expected-note @below {{see existing symbol definition here}}
    firrtl.option_case @A
    // expected-error @below {{redefinition of symbol named 'A'}}
    firrtl.option_case @A
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {
    // expected-error @below {{'firrtl.option_case' op expects parent op 'firrtl.option'}}
    firrtl.option_case @A
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {
    // expected-error @below {{'firrtl.option' op expects parent op 'firrtl.circuit'}}
    firrtl.option @O {
      firrtl.option_case @A
    }
  }
}

// -----

// An option printed without cases reads back without a block.

firrtl.circuit "Top" {
  firrtl.module @Top() {}
  // expected-error @below {{'firrtl.option' op region #0 ('body') failed to verify constraint: region with 1 blocks}}
  firrtl.option @O {}
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {}
  "firrtl.option"() <{sym_name = "O"}> ({
    // expected-error @below {{'firrtl.option_case' op requires attribute 'sym_name'}}
    "firrtl.option_case"() : () -> ()
  }) : () -> ()
}
