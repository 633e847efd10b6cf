// RUN: orbek-opt %s --split-input-file --verify-diagnostics

// A verbatim value is accepted by external modules only.
firrtl.circuit "Int" {
  // expected-error @below {{has unknown intmodule parameter value 'V' = #hw.param.verbatim<"x">}}
  firrtl.intmodule @Int<V: none = #hw.param.verbatim<"x">>() attributes {intrinsic = "i"}
}

// -----

firrtl.circuit "Int" {
  // expected-error @below {{'firrtl.intmodule' op requires attribute 'intrinsic'}}
  firrtl.intmodule @Int()
}

// -----

firrtl.circuit "Int" {
  // expected-error @below {{'firrtl.intmodule' op attribute 'intrinsic' failed to satisfy constraint: string attribute}}
  firrtl.intmodule @Int() attributes {intrinsic = 1}
}
