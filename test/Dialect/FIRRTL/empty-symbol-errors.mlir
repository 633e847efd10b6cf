// RUN: orbek-opt %s --split-input-file --verify-diagnostics

// Symbol names must not be empty: an empty name prints as a marker that
// does not read back. Every symbol-defining op of the circuit checks it.

firrtl.circuit "Top" {
  firrtl.module @Top() {}
  // expected-error @below {{'firrtl.module' op attribute 'sym_name' failed to satisfy constraint: string attribute that is not empty}}
  firrtl.module @""() {}
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {}
  // expected-error @below {{'firrtl.extmodule' op attribute 'sym_name' failed to satisfy constraint: string attribute that is not empty}}
  firrtl.extmodule @""()
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {}
  // expected-error @below {{'firrtl.intmodule' op attribute 'sym_name' failed to satisfy constraint: string attribute that is not empty}}
  firrtl.intmodule @""() attributes {intrinsic = "x"}
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {}
  // expected-error @below {{'firrtl.memmodule' op attribute 'sym_name' failed to satisfy constraint: string attribute that is not empty}}
  firrtl.memmodule @""() attributes {dataWidth = 1 : ui32, depth = 1 : ui64, extraPorts = [], maskBits = 1 : ui32, numReadPorts = 0 : ui32, numReadWritePorts = 0 : ui32, numWritePorts = 0 : ui32, readLatency = 0 : ui32, ruw = #firrtl<ruwbehavior Undefined>, writeLatency = 1 : ui32}
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {}
  // expected-error @below {{'firrtl.class' op attribute 'sym_name' failed to satisfy constraint: string attribute that is not empty}}
  firrtl.class @""() {}
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {}
  // expected-error @below {{'firrtl.extclass' op attribute 'sym_name' failed to satisfy constraint: string attribute that is not empty}}
  firrtl.extclass @""()
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {}
  // expected-error @below {{'firrtl.layer' op attribute 'sym_name' failed to satisfy constraint: string attribute that is not empty}}
  firrtl.layer @"" bind {}
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {}
  // expected-error @below {{'firrtl.formal' op attribute 'sym_name' failed to satisfy constraint: string attribute that is not empty}}
  firrtl.formal @"", @Top {}
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {}
  // expected-error @below {{'firrtl.simulation' op attribute 'sym_name' failed to satisfy constraint: string attribute that is not empty}}
  firrtl.simulation @"", @Top {}
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {}
  // expected-error @below {{'firrtl.option' op attribute 'sym_name' failed to satisfy constraint: string attribute that is not empty}}
  firrtl.option @"" {}
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {}
  firrtl.option @Opt {
    // expected-error @below {{'firrtl.option_case' op attribute 'sym_name' failed to satisfy constraint: string attribute that is not empty}}
    firrtl.option_case @""
  }
}

// -----

firrtl.circuit "Top" {
  // expected-error @below {{symbol name must not be empty}}
  firrtl.module @Top(in %a: !firrtl.uint<1> sym @"") {}
}

// -----

firrtl.circuit "Top" {
  // expected-error @below {{symbol name must not be empty}}
  firrtl.module @Top(in %a: !firrtl.uint<1> sym [<@"",0,public>]) {}
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {}
  // expected-error @below {{'firrtl.domain' op attribute 'sym_name' failed to satisfy constraint: string attribute that is not empty}}
  "firrtl.domain"() <{fields = [], sym_name = ""}> : () -> ()
}
