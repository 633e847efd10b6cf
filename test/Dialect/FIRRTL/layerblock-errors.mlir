// RUN: orbek-opt %s --split-input-file --verify-diagnostics

firrtl.circuit "Top" {
  firrtl.layer @A bind {}
  firrtl.module @Top() {
    // expected-note @below {{illegal parent op defined here}}
    firrtl.layerblock @A {
      // expected-error @below {{'firrtl.layerblock' op has an un-nested layer symbol, but does not have a 'firrtl.module' op as a parent}}
      firrtl.layerblock @A {
      }
    }
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.layer @A bind { firrtl.layer @B bind {} }
  // expected-note @below {{illegal parent op defined here}}
  firrtl.module @Top(in %c: !firrtl.uint<1>) {
    firrtl.when %c : !firrtl.uint<1> {
      // expected-error @below {{'firrtl.layerblock' op has a nested layer symbol, but does not have a 'firrtl.layerblock' op as a parent'}}
      firrtl.layerblock @A::@B {
      }
    }
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.layer @A bind { firrtl.layer @B bind {} }
  firrtl.layer @E bind {}
  firrtl.module @Top() {
    // expected-note @below {{illegal parent layer block defined here}}
    firrtl.layerblock @E {
      // expected-error @below {{'firrtl.layerblock' op is nested under an illegal layer block}}
      firrtl.layerblock @A::@B {
      }
    }
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.layer @A bind { firrtl.layer @B bind { firrtl.layer @D bind {} } }
  firrtl.module @Top() {
    // expected-note @below {{illegal parent layer block defined here}}
    firrtl.layerblock @A {
      // expected-error @below {{'firrtl.layerblock' op is nested under an illegal layer block}}
      firrtl.layerblock @A::@B::@D {
      }
    }
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.layer @A bind {}
  firrtl.module @Top(in %x: !firrtl.uint<1>) {
    // expected-note @below {{destination is defined here}}
    %w = firrtl.wire : !firrtl.uint<1>
    // expected-note @below {{enclosing layer block is defined here}}
    firrtl.layerblock @A {
      // expected-error @below {{'firrtl.connect' op connects to a destination which is defined outside its enclosing layer block}}
      firrtl.connect %w, %x : !firrtl.uint<1>
    }
  }
}

// -----

// A field of an outside wire is outside too.
firrtl.circuit "Top" {
  firrtl.layer @A bind {}
  firrtl.module @Top(in %x: !firrtl.uint<1>) {
    // expected-note @below {{destination is defined here}}
    %w = firrtl.wire : !firrtl.bundle<a: uint<1>>
    // expected-note @below {{enclosing layer block is defined here}}
    firrtl.layerblock @A {
      %a = firrtl.subfield %w[a] : !firrtl.bundle<a: uint<1>>
      // expected-error @below {{'firrtl.matchingconnect' op connects to a destination which is defined outside its enclosing layer block}}
      firrtl.matchingconnect %a, %x : !firrtl.uint<1>
    }
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.layer @A bind {}
  // expected-note @below {{operand is defined here}}
  firrtl.module @Top(in %s: !firrtl.string) {
    // expected-error @below {{'firrtl.layerblock' op captures a property operand}}
    firrtl.layerblock @A {
      // expected-note @below {{operand is used here}}
      %l = firrtl.list.create %s : !firrtl.list<string>
    }
  }
}

// -----

// The destination of a property assignment is an operand, so the capture
// check reports it.
firrtl.circuit "Top" {
  firrtl.layer @A bind {}
  // expected-note @below {{operand is defined here}}
  firrtl.module @Top(out %s: !firrtl.string) {
    // expected-error @below {{'firrtl.layerblock' op captures a property operand}}
    firrtl.layerblock @A {
      %str = firrtl.string "x"
      // expected-note @below {{operand is used here}}
      firrtl.propassign %s, %str : !firrtl.string
    }
  }
}

// -----

// A nested block reports its own offending connect, the outer one nothing.
firrtl.circuit "Top" {
  firrtl.layer @A bind { firrtl.layer @B bind {} }
  firrtl.module @Top(in %x: !firrtl.uint<1>) {
    firrtl.layerblock @A {
      // expected-note @below {{destination is defined here}}
      %w = firrtl.wire : !firrtl.uint<1>
      // expected-note @below {{enclosing layer block is defined here}}
      firrtl.layerblock @A::@B {
        // expected-error @below {{'firrtl.connect' op connects to a destination which is defined outside its enclosing layer block}}
        firrtl.connect %w, %x : !firrtl.uint<1>
      }
    }
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {
    // expected-error @below {{'firrtl.layerblock' op invalid symbol reference}}
    firrtl.layerblock @Top {
    }
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {
    // expected-error @below {{'firrtl.layerblock' op invalid symbol reference}}
    firrtl.layerblock @Nope {
    }
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.layer @A bind {}
  firrtl.class private @C() {
    // expected-error @below {{'firrtl.layerblock' op expects parent op to be one of 'firrtl.module, firrtl.layerblock, firrtl.when, firrtl.match'}}
    firrtl.layerblock @A {
    }
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {
    // expected-error @+2 {{'firrtl.layerblock' op attribute 'layerName' failed to satisfy constraint: symbol reference attribute}}
    firrtl.layerblock @A {
    } {layerName = 1 : i32}
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {
    // expected-error @below {{'firrtl.layerblock' op requires attribute 'layerName'}}
    "firrtl.layerblock"() ({
    }) : () -> ()
  }
}
