// RUN: orbek-opt %s --split-input-file --verify-diagnostics

firrtl.circuit "Top" {
  firrtl.module @Top() {}
  // expected-error @below {{'firrtl.class' op ports on a class must be properties}}
  firrtl.class @C(in %s: !firrtl.string, in %clock: !firrtl.clock) {}
}

// -----

// A class type checked against the class it names, through a module port.
firrtl.circuit "Top" {
  firrtl.class private @C() {}
  // expected-error @below {{'firrtl.module' op has wrong number of ports, got 1, expected 0}}
  firrtl.module @Top(in %c: !firrtl.class<@C(in a: !firrtl.string)>) {}
}

// -----

// The elements in another order fail at port 0.
firrtl.circuit "Top" {
  firrtl.class private @C(in %a: !firrtl.string, out %b: !firrtl.string) {}
  // expected-error @below {{'firrtl.module' op port #0 has wrong name, got b, expected a}}
  firrtl.module @Top(in %c: !firrtl.class<@C(out b: !firrtl.string, in a: !firrtl.string)>) {}
}

// -----

firrtl.circuit "Top" {
  firrtl.class private @C(out %a: !firrtl.string) {}
  // expected-error @below {{'firrtl.module' op port a has wrong direction, got in, expected out}}
  firrtl.module @Top(in %c: !firrtl.class<@C(in a: !firrtl.integer)>) {}
}

// -----

firrtl.circuit "Top" {
  firrtl.class private @C(out %a: !firrtl.string) {}
  // expected-error @below {{'firrtl.module' op port a has wrong type, got '!firrtl.integer', expected '!firrtl.string'}}
  firrtl.module @Top(in %c: !firrtl.class<@C(out a: !firrtl.integer)>) {}
}

// -----

// Class ports may name classes too, checked the same way.
firrtl.circuit "Top" {
  firrtl.module @Top() {}
  // expected-error @below {{'firrtl.class' op references unknown class @Top}}
  firrtl.class private @C(in %c: !firrtl.class<@Top()>) {}
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {}
  // expected-error @below {{'firrtl.extclass' op references unknown class @Nowhere}}
  firrtl.extclass private @C(in c: !firrtl.class<@Nowhere()>)
}

// -----

// Classes keep no port annotations.
firrtl.circuit "Top" {
  firrtl.module @Top() {}
  // expected-error @below {{ports of a class cannot have annotations}}
  firrtl.class private @C(in %a: !firrtl.string [{class = "x"}]) {}
}

// -----

// Nor domain associations.
firrtl.circuit "Top" {
  firrtl.module @Top() {}
  // expected-error @below {{expected ')'}}
  firrtl.extclass private @C(in a: !firrtl.string domains [a])
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {}
  // expected-error @below {{'firrtl.class' op requires attribute 'portSymbols'}}
  "firrtl.class"() <{portDirections = array<i1>, portLocations = [], portNames = [], portTypes = [], sym_name = "C"}> ({
  ^bb0:
  }) : () -> ()
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {}
  // expected-error @below {{'firrtl.class' op region #0 ('body') failed to verify constraint: region with 1 blocks}}
  "firrtl.class"() <{portDirections = array<i1>, portLocations = [], portNames = [], portSymbols = [], portTypes = [], sym_name = "C"}> ({
  }) : () -> ()
}

// -----

// A class checks its body's argument locations as a module does.
firrtl.circuit "Top" {
  firrtl.module @Top() {}
  // expected-error @below {{'firrtl.class' op block argument locations should match signature locations}}
  "firrtl.class"() <{domainInfo = [], portDirections = array<i1: false>, portLocations = [loc("a":1:1)], portNames = ["w"], portSymbols = [], portTypes = [!firrtl.integer], sym_name = "C"}> ({
  ^bb0(%arg0: !firrtl.integer loc("b":2:2)):
  }) {sym_visibility = "private"} : () -> ()
}
