// RUN: orbek-opt %s --split-input-file --verify-diagnostics

// Syntax errors.

firrtl.circuit "Top" {
  firrtl.module @Top() {
    // expected-error @below {{invalid kind of attribute specified}}
    firrtl.instance u sym #hw.innerNameRef<@Top::@u> @Top()
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {
    // expected-error @below {{expected '@' followed by an inner symbol name, or '[' starting a list of inner symbols}}
    firrtl.instance u sym "u" @Top()
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {
    // expected-error @below {{invalid kind of attribute specified}}
    firrtl.instance u @Top::@x()
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {
    // expected-error @below {{domain name 'd' not found}}
    %u_a = firrtl.instance u @Top(in a: !firrtl.uint<1> domains [d])
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {
    // expected-error @below {{expected 'in' or 'out'}}
    %u_a = firrtl.instance u @Top(inout a: !firrtl.uint<1>)
  }
}

// -----

// Instances stand in module bodies (or in sv.ifdef blocks inside them) only.

firrtl.circuit "Top" {
  firrtl.module @Top() {}
  // expected-error @below {{'firrtl.instance' op expects parent op to be one of 'firrtl.contract, firrtl.module, firrtl.layerblock, firrtl.match, firrtl.when, sv.ifdef'}}
  firrtl.instance u @Top()
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {}
  firrtl.layer @A bind {
    // expected-error @below {{'firrtl.instance' op expects parent op to be one of 'firrtl.contract, firrtl.module, firrtl.layerblock, firrtl.match, firrtl.when, sv.ifdef'}}
    firrtl.instance u @Top()
  }
}

// -----

// The invariant check: required attributes first, in alphabetical order,
// then their kinds in declaration order.

firrtl.circuit "Top" {
  firrtl.module @Top() {
    // expected-error @below {{'firrtl.instance' op requires attribute 'annotations'}}
    "firrtl.instance"() {domainInfo = [], layers = [], moduleName = @Top, name = "u", nameKind = #firrtl<name_kind droppable_name>, portAnnotations = [], portDirections = array<i1>, portNames = []} : () -> ()
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {
    // expected-error @below {{'firrtl.instance' op requires attribute 'portNames'}}
    "firrtl.instance"() {annotations = [], domainInfo = [], layers = [], moduleName = @Top, name = "u", nameKind = #firrtl<name_kind droppable_name>, portAnnotations = [], portDirections = array<i1>} : () -> ()
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {
    // expected-error @below {{'firrtl.instance' op attribute 'portNames' failed to satisfy constraint: string array attribute}}
    "firrtl.instance"() {annotations = [], domainInfo = [], layers = [], moduleName = @Top, name = "u", nameKind = #firrtl<name_kind droppable_name>, portAnnotations = [], portDirections = array<i1>, portNames = [1]} : () -> ()
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {
    // expected-error @below {{'firrtl.instance' op attribute 'domainInfo' failed to satisfy constraint: domain associations must be an empty array or array-of-arrays}}
    firrtl.instance u {domainInfo = [1]} @Top()
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {
    // expected-error @below {{'firrtl.instance' op attribute 'layers' failed to satisfy constraint: an array of layers}}
    firrtl.instance u {layers = ["A"]} @Top()
  }
}

// -----

// Instances support no per-field symbols.

firrtl.circuit "Top" {
  firrtl.module @Top() {}
  firrtl.module @Other() {
    // expected-error @below {{'firrtl.instance' op does not support per-field inner symbols}}
    firrtl.instance u sym [<@u,1,public>] @Top()
  }
}

// -----

// The layers a module requires must be in effect where it is instantiated;
// the note names the missing ones in the order of `layers`.

firrtl.circuit "Top" {
  firrtl.layer @A bind {
    firrtl.layer @B bind {}
  }
  firrtl.layer @C bind {}
  firrtl.module private @Sub() attributes {layers = [@C, @A, @A::@B]} {}
  firrtl.module @Top() attributes {layers = [@A]} {
    // expected-error @below {{'firrtl.instance' op ambient layers are insufficient to instantiate module}}
    // expected-note @below {{missing layer requirements: @C, @A::@B}}
    firrtl.instance u {layers = [@C, @A, @A::@B]} @Sub()
  }
}

// -----

// The check against the module, step by step.

firrtl.circuit "Top" {
  firrtl.module @Top() {
    // expected-error @below {{'firrtl.instance' op invalid symbol reference}}
    firrtl.instance u @Missing()
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.layer @L bind {}
  firrtl.module @Top() {
    // expected-error @below {{'firrtl.instance' op invalid symbol reference}}
    firrtl.instance u @L()
  }
}

// -----

firrtl.circuit "Top" {
  // expected-note @below {{class declared here}}
  firrtl.class private @C() {}
  firrtl.module @Top() {
    // expected-error @below {{'firrtl.instance' op must instantiate a module not a class}}
    firrtl.instance u @C()
  }
}

// -----

firrtl.circuit "Top" {
  // expected-note @below {{original module declared here}}
  firrtl.module private @Sub(in %a: !firrtl.uint<1>, in %b: !firrtl.uint<1>) {}
  firrtl.module @Top() {
    // expected-error @below {{'firrtl.instance' op has a wrong number of results; expected 2 but got 1}}
    %u_a = firrtl.instance u @Sub(in a: !firrtl.uint<1>)
  }
}

// -----

firrtl.circuit "Top" {
  // expected-note @below {{original module declared here}}
  firrtl.module private @Sub(in %a: !firrtl.uint<1>) {}
  firrtl.module @Top() {
    // expected-error @below {{'firrtl.instance' op the number of port directions should be equal to the number of results}}
    %u_a = firrtl.instance u {portDirections = array<i1>, portNames = []} @Sub(in a: !firrtl.uint<1>)
  }
}

// -----

firrtl.circuit "Top" {
  // expected-note @below {{original module declared here}}
  firrtl.module private @Sub(in %a: !firrtl.uint<1>) {}
  firrtl.module @Top() {
    // expected-error @below {{'firrtl.instance' op the number of port names should be equal to the number of results}}
    %u_a = firrtl.instance u {portNames = [], portAnnotations = []} @Sub(in a: !firrtl.uint<1>)
  }
}

// -----

firrtl.circuit "Top" {
  // expected-note @below {{original module declared here}}
  firrtl.module private @Sub(in %a: !firrtl.uint<1>) {}
  firrtl.module @Top() {
    // expected-error @below {{'firrtl.instance' op the number of result annotations should be equal to the number of results}}
    %u_a = firrtl.instance u {portAnnotations = [], domainInfo = []} @Sub(in a: !firrtl.uint<1>)
  }
}

// -----

firrtl.circuit "Top" {
  // expected-note @below {{original module declared here}}
  firrtl.module private @Sub(in %a: !firrtl.uint<1>) {}
  firrtl.module @Top() {
    // expected-error @below {{'firrtl.instance' op has a wrong number of port domain info attributes; expected 1, got 0}}
    %u_a = firrtl.instance u {domainInfo = []} @Sub(in a: !firrtl.uint<1>)
  }
}

// -----

// Names are compared in order: swapped ports fail at the first index.

firrtl.circuit "Top" {
  // expected-note @below {{original module declared here}}
  firrtl.module private @Sub(in %a: !firrtl.uint<1>, in %b: !firrtl.uint<1>) {}
  firrtl.module @Top() {
    // expected-error @below {{'firrtl.instance' op name for port 0 must be "a", but got "b"}}
    %u_b, %u_a = firrtl.instance u @Sub(in b: !firrtl.uint<1>, in a: !firrtl.uint<1>)
  }
}

// -----

// Types must be identical: a width or constness difference fails.

firrtl.circuit "Top" {
  // expected-note @below {{original module declared here}}
  firrtl.module private @Sub(in %a: !firrtl.uint<1>, in %b: !firrtl.uint<2>) {}
  firrtl.module @Top() {
    // expected-error @below {{'firrtl.instance' op result type for "b" must be '!firrtl.uint<2>', but got '!firrtl.uint<3>'}}
    %u_a, %u_b = firrtl.instance u @Sub(in a: !firrtl.uint<1>, in b: !firrtl.uint<3>)
  }
}

// -----

firrtl.circuit "Top" {
  // expected-note @below {{original module declared here}}
  firrtl.module private @Sub(in %a: !firrtl.uint<1>) {}
  firrtl.module @Top() {
    // expected-error @below {{'firrtl.instance' op result type for "a" must be '!firrtl.uint<1>', but got '!firrtl.const.uint<1>'}}
    %u_a = firrtl.instance u @Sub(in a: !firrtl.const.uint<1>)
  }
}

// -----

firrtl.circuit "Top" {
  // expected-note @below {{original module declared here}}
  firrtl.module private @Sub(in %a: !firrtl.uint<1>, out %b: !firrtl.uint<1>) {}
  firrtl.module @Top() {
    // expected-error @below {{'firrtl.instance' op direction for "b" must be "out", but got "in"}}
    %u_a, %u_b = firrtl.instance u @Sub(in a: !firrtl.uint<1>, in b: !firrtl.uint<1>)
  }
}

// -----

// A module without domain information wants an empty entry for each port.

firrtl.circuit "Top" {
  // expected-note @below {{original module declared here}}
  firrtl.module private @Sub(in %a: !firrtl.uint<1>, in %b: !firrtl.uint<1>) {}
  firrtl.module @Top() {
    // expected-error @below {{'firrtl.instance' op domain info for "b" must be '[]', but got '[0 : ui32]'}}
    %u_a, %u_b = firrtl.instance u {domainInfo = [[], [0 : ui32]]} @Sub(in a: !firrtl.uint<1>, in b: !firrtl.uint<1>)
  }
}

// -----

// The same layers in another order are not the module's.

firrtl.circuit "Top" {
  firrtl.layer @A bind {}
  firrtl.layer @B bind {}
  // expected-note @below {{original module declared here}}
  firrtl.module private @Sub() attributes {layers = [@A, @B]} {}
  firrtl.module @Top() attributes {layers = [@A, @B]} {
    // expected-error @below {{'firrtl.instance' op layers must be [@A, @B], but got [@B, @A]}}
    firrtl.instance u {layers = [@B, @A]} @Sub()
  }
}

// -----

// With several faults only the first is reported.

firrtl.circuit "Top" {
  // expected-note @below {{original module declared here}}
  firrtl.module private @Sub(in %a: !firrtl.uint<1>, out %b: !firrtl.uint<1>) {}
  firrtl.module @Top() {
    // expected-error @below {{'firrtl.instance' op name for port 1 must be "b", but got "c"}}
    %u_a, %u_c = firrtl.instance u @Sub(in a: !firrtl.uint<2>, in c: !firrtl.uint<1>)
  }
}

// -----

// An instance's symbol shares the module's inner-symbol name space.

firrtl.circuit "Top" {
  firrtl.module private @Sub() {}
  // expected-note @below {{see existing inner symbol definition here}}
  firrtl.module @Top(in %a: !firrtl.uint<1> sym @x) {
    // expected-error @below {{redefinition of inner symbol named 'x'}}
    firrtl.instance u sym @x @Sub()
  }
}
