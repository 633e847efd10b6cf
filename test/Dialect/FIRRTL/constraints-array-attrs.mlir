// RUN: orbek-test-opt %s --split-input-file --verify-diagnostics

// Array and dictionary attribute constraints.

firrtltest.array_attrs {array = [1, "a"], annotations = [], port_annotations = [], domain_info = [], dictionary = {}, directions = array<i1>}
firrtltest.array_attrs {annotations = [{class = "a"}, {}], port_annotations = [[{class = "a"}], {class = "b"}, []], domain_info = [[], [0 : i32]], directions = array<i1: true, false>}

// -----

// expected-error @below {{'firrtltest.array_attrs' op attribute 'array' failed to satisfy constraint: array attribute}}
firrtltest.array_attrs {array = {}}

// -----

// expected-error @below {{'firrtltest.array_attrs' op attribute 'annotations' failed to satisfy constraint: Annotation array attribute}}
firrtltest.array_attrs {annotations = ["a"]}

// -----

// expected-error @below {{'firrtltest.array_attrs' op attribute 'port_annotations' failed to satisfy constraint: Port annotations attribute}}
firrtltest.array_attrs {port_annotations = [[], {}, "a"]}

// -----

// expected-error @below {{'firrtltest.array_attrs' op attribute 'domain_info' failed to satisfy constraint: domain associations must be an empty array or array-of-arrays}}
firrtltest.array_attrs {domain_info = [[], {}]}

// -----

// expected-error @below {{'firrtltest.array_attrs' op attribute 'dictionary' failed to satisfy constraint: dictionary of named attribute values}}
firrtltest.array_attrs {dictionary = []}

// -----

// A plain array of booleans is no dense boolean array.
// expected-error @below {{'firrtltest.array_attrs' op attribute 'directions' failed to satisfy constraint: i1 dense array attribute}}
firrtltest.array_attrs {directions = [true, false]}

// -----

// expected-error @below {{'firrtltest.array_attrs' op attribute 'directions' failed to satisfy constraint: i1 dense array attribute}}
firrtltest.array_attrs {directions = array<i32: 1>}

// -----

// Built generically, the op holds the attribute in its properties and its
// own verifier reports the violation.
// expected-error @below {{'firrtltest.array_attrs' op attribute 'annotations' failed to satisfy constraint: Annotation array attribute}}
"firrtltest.array_attrs"() <{annotations = ["a"]}> : () -> ()
