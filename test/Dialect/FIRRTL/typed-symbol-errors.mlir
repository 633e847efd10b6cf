// RUN: orbek-opt %s --split-input-file --verify-diagnostics

// The custom forms print a symbol's visibility as a bare keyword and its
// name as `@name`, which would drop a type ("private" : i8). Every symbol op
// rejects a typed visibility, whether the generic or the custom form wrote
// it; the generic form writes a typed name.

firrtl.circuit "Top" {
  firrtl.module @Top() {}
  // expected-error @below {{'firrtl.module' op requires visibility attribute 'sym_visibility' to be a string attribute without a type, but got "private" : i8}}
  firrtl.module @Sub() attributes {sym_visibility = "private" : i8} {}
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {}
  // expected-error @below {{'firrtl.extmodule' op requires visibility attribute 'sym_visibility' to be a string attribute without a type, but got "private" : i32}}
  firrtl.extmodule @Ext() attributes {sym_visibility = "private" : i32}
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {}
  // expected-error @below {{'firrtl.class' op requires visibility attribute 'sym_visibility' to be a string attribute without a type, but got "private" : i1}}
  firrtl.class @C() attributes {sym_visibility = "private" : i1} {}
}

// -----

// A declarative format would print the type, but the rule is the same for
// every symbol.
firrtl.circuit "Top" {
  firrtl.module @Top() {}
  // expected-error @below {{'firrtl.layer' op requires visibility attribute 'sym_visibility' to be a string attribute without a type, but got "private" : i8}}
  firrtl.layer @L bind attributes {sym_visibility = "private" : i8} {}
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {}
  // expected-error @below {{'firrtl.formal' op requires visibility attribute 'sym_visibility' to be a string attribute without a type, but got "nested" : i8}}
  firrtl.formal @F, @Top {} attributes {sym_visibility = "nested" : i8}
}

// -----

firrtl.circuit "Top" {
  // expected-error @below {{'firrtl.module' op attribute 'sym_name' failed to satisfy constraint: string attribute that is not empty and has no type}}
  "firrtl.module"() <{annotations = [], convention = #firrtl<convention internal>, domainInfo = [], layers = [], portAnnotations = [], portDirections = array<i1>, portLocations = [], portNames = [], portSymbols = [], portTypes = [], sym_name = "Top" : i8}> ({
  ^bb0:
  }) : () -> ()
}
