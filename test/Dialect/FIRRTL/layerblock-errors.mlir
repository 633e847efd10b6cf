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

// -----

// Values computed from constants alone may be captured; a nested block may
// read those of its parent block.
firrtl.circuit "Top" {
  firrtl.layer @A bind { firrtl.layer @B bind {} }
  firrtl.module private @Sink(in %s: !firrtl.list<string>, in %n: !firrtl.integer,
                              in %p: !firrtl.path, in %b: !firrtl.bool) {}
  firrtl.module @Top() {
    %str = firrtl.string "x"
    %list = firrtl.list.create %str : !firrtl.list<string>
    %one = firrtl.integer 1
    %path = firrtl.path reference distinct[0]<>
    firrtl.layerblock @A {
      %sum = firrtl.integer.add %one, %one : (!firrtl.integer, !firrtl.integer) -> !firrtl.integer
      %true = firrtl.bool true
      firrtl.layerblock @A::@B {
        %s_s, %s_n, %s_p, %s_b = firrtl.instance s @Sink(in s: !firrtl.list<string>, in n: !firrtl.integer, in p: !firrtl.path, in b: !firrtl.bool)
        firrtl.propassign %s_s, %list : !firrtl.list<string>
        firrtl.propassign %s_n, %sum : !firrtl.integer
        firrtl.propassign %s_p, %path : !firrtl.path
        firrtl.propassign %s_b, %true : !firrtl.bool
      }
    }
  }
}

// -----

// An expression over a port is not constant, however deep the port lies.
firrtl.circuit "Top" {
  firrtl.layer @A bind {}
  firrtl.module private @Sink(in %s: !firrtl.list<string>) {}
  firrtl.module @Top(in %in: !firrtl.string) {
    %str = firrtl.string "x"
    %inner = firrtl.list.create %str, %in : !firrtl.list<string>
    // expected-note @below {{operand is defined here}}
    %list = firrtl.list.concat %inner, %inner : !firrtl.list<string>
    // expected-error @below {{'firrtl.layerblock' op captures a property operand}}
    firrtl.layerblock @A {
      %sink_s = firrtl.instance sink @Sink(in s: !firrtl.list<string>)
      // expected-note @below {{operand is used here}}
      firrtl.propassign %sink_s, %list : !firrtl.list<string>
    }
  }
}

// -----

// Nor is an object's field, or an instance's output.
firrtl.circuit "Top" {
  firrtl.layer @A bind {}
  firrtl.class private @C(out %o: !firrtl.string) {
    %s = firrtl.string "x"
    firrtl.propassign %o, %s : !firrtl.string
  }
  firrtl.module private @Sink(in %s: !firrtl.string) {}
  firrtl.module @Top() {
    %obj = firrtl.object @C(out o: !firrtl.string)
    // expected-note @below {{operand is defined here}}
    %o = firrtl.object.subfield %obj[o] : !firrtl.class<@C(out o: !firrtl.string)>
    // expected-error @below {{'firrtl.layerblock' op captures a property operand}}
    firrtl.layerblock @A {
      %sink_s = firrtl.instance sink @Sink(in s: !firrtl.string)
      // expected-note @below {{operand is used here}}
      firrtl.propassign %sink_s, %o : !firrtl.string
    }
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.layer @A bind {}
  firrtl.module private @Source(out %s: !firrtl.string) {
    %str = firrtl.string "x"
    firrtl.propassign %s, %str : !firrtl.string
  }
  firrtl.module private @Sink(in %s: !firrtl.string) {}
  firrtl.module @Top() {
    // expected-note @below {{operand is defined here}}
    %source_s = firrtl.instance source @Source(out s: !firrtl.string)
    // expected-error @below {{'firrtl.layerblock' op captures a property operand}}
    firrtl.layerblock @A {
      %sink_s = firrtl.instance sink @Sink(in s: !firrtl.string)
      // expected-note @below {{operand is used here}}
      firrtl.propassign %sink_s, %source_s : !firrtl.string
    }
  }
}
