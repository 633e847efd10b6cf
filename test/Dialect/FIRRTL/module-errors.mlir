// RUN: orbek-opt %s --split-input-file --verify-diagnostics

// The body of a module against its signature.
firrtl.circuit "M" {
  // expected-error @below {{'firrtl.module' op entry block must have 2 arguments to match module signature}}
  "firrtl.module"() <{convention = #firrtl<convention internal>, portAnnotations = [], portDirections = array<i1: false, false>, portLocations = [loc("a"), loc("b")], portNames = ["a", "b"], portSymbols = [], portTypes = [!firrtl.uint<1>, !firrtl.uint<1>], sym_name = "M"}> ({
  ^bb0(%a: !firrtl.uint<1>, %b: !firrtl.uint<1>, %c: !firrtl.uint<1>):
  }) : () -> ()
}

// -----

firrtl.circuit "M" {
  // expected-error @below {{'firrtl.module' op block argument types should match signature types}}
  "firrtl.module"() <{convention = #firrtl<convention internal>, portAnnotations = [], portDirections = array<i1: false>, portLocations = [loc("a")], portNames = ["a"], portSymbols = [], portTypes = [!firrtl.uint<1>], sym_name = "M"}> ({
  ^bb0(%a: !firrtl.uint<2> loc("a")):
  }) : () -> ()
}

// -----

firrtl.circuit "M" {
  // expected-error @below {{'firrtl.module' op block argument locations should match signature locations}}
  "firrtl.module"() <{convention = #firrtl<convention internal>, portAnnotations = [], portDirections = array<i1: false>, portLocations = [loc("a")], portNames = ["a"], portSymbols = [], portTypes = [!firrtl.uint<1>], sym_name = "M"}> ({
  ^bb0(%a: !firrtl.uint<1> loc("elsewhere")):
  }) : () -> ()
}

// -----

// An empty body fails the region constraint, not the single-block check.
firrtl.circuit "M" {
  // expected-error @below {{'firrtl.module' op region #0 ('body') failed to verify constraint: region with 1 blocks}}
  "firrtl.module"() <{convention = #firrtl<convention internal>, portAnnotations = [], portDirections = array<i1>, portLocations = [], portNames = [], portSymbols = [], portTypes = [], sym_name = "M"}> ({
  }) : () -> ()
}

// -----

firrtl.circuit "M" {
  // expected-error @below {{'firrtl.module' op requires attribute 'convention'}}
  "firrtl.module"() <{portAnnotations = [], portDirections = array<i1>, portLocations = [], portNames = [], portSymbols = [], portTypes = [], sym_name = "M"}> ({
  ^bb0:
  }) : () -> ()
}

// -----

firrtl.circuit "M" {
  // expected-error @below {{'firrtl.module' op attribute 'layers' failed to satisfy constraint: an array of layers}}
  "firrtl.module"() <{convention = #firrtl<convention internal>, layers = ["A"], portAnnotations = [], portDirections = array<i1>, portLocations = [], portNames = [], portSymbols = [], portTypes = [], sym_name = "M"}> ({
  ^bb0:
  }) : () -> ()
}

// -----

firrtl.circuit "M" {
  // expected-error @below {{'firrtl.module' op attribute 'annotations' failed to satisfy constraint: Annotation array attribute}}
  firrtl.module @M() attributes {annotations = ["a"]} {}
}

// -----

// A module must sit directly in a circuit.
// expected-error @below {{'firrtl.module' op expects parent op 'firrtl.circuit'}}
firrtl.module @M() {}

// -----

// Layers the module enables must exist; nested references descend into
// nested layers.
firrtl.circuit "M" {
  firrtl.layer @A bind {
    firrtl.layer @B bind {}
  }
  // expected-error @below {{'firrtl.module' op enables undefined layer '@A::@C'}}
  firrtl.module @M() attributes {layers = [@A::@B, @A::@C]} {}
}

// -----

// Ports are checked before the enabled layers.
firrtl.circuit "M" {
  firrtl.layer @A bind {}
  // expected-error @below {{probe port 'p' is associated with layer '@B', but this layer was not defined}}
  firrtl.module @M(out %p: !firrtl.probe<uint<1>, @B>) attributes {layers = [@X]} {}
}

// -----

firrtl.circuit "M" {
  // expected-note @below {{symbol refers to this op}}
  firrtl.module private @N() {}
  // expected-error @below {{probe port 'p' is associated with layer '@N', but symbol '@N' does not refer to a 'firrtl.layer' op}}
  firrtl.module @M(out %p: !firrtl.probe<uint<1>, @N>) {}
}

// -----

// A class-typed port must name a class.
firrtl.circuit "M" {
  firrtl.module private @N() {}
  // expected-error @below {{'firrtl.module' op references unknown class @N}}
  firrtl.module @M(in %c: !firrtl.class<@N()>) {}
}

// -----

firrtl.circuit "M" {
  // expected-error @below {{'firrtl.module' op references unknown class @Missing}}
  firrtl.module @M(in %c: !firrtl.class<@Missing()>) {}
}

// -----

// A class-typed port whose type disagrees with the class it names: the
// class-type check reports as an error of the module.
firrtl.circuit "M" {
  firrtl.class private @C(in %a: !firrtl.string) {}
  // expected-error @below {{'firrtl.module' op port a has wrong direction, got out, expected in}}
  firrtl.module @M(in %c: !firrtl.class<@C(out a: !firrtl.string)>) {}
}

// -----

// Malformed port lists.
firrtl.circuit "M" {
  // expected-error @below {{expected 'in' or 'out'}}
  firrtl.module @M(inout %a: !firrtl.uint<1>) {}
}

// -----

firrtl.circuit "M" {
  // expected-error @below {{invalid kind of attribute specified}}
  firrtl.module @M(in %a: !firrtl.uint<1> sym #firrtl<convention internal>) {}
}


// -----

firrtl.circuit "M" {
  // expected-error @below {{expected ':'}}
  firrtl.module @M(in %a) {}
}
