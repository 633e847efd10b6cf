// RUN: orbek-opt %s --split-input-file --verify-diagnostics

// The parser supplies `annotations`; the first missing memory parameter in
// name order is reported.
firrtl.circuit "Mem" {
  // expected-error @below {{'firrtl.memmodule' op requires attribute 'dataWidth'}}
  firrtl.memmodule @Mem()
}

// -----

firrtl.circuit "Mem" {
  // expected-error @below {{'firrtl.memmodule' op attribute 'numReadPorts' failed to satisfy constraint: 32-bit unsigned integer attribute}}
  firrtl.memmodule @Mem() attributes {dataWidth = 8 : ui32, depth = 16 : ui64, extraPorts = [], maskBits = 1 : ui32, numReadPorts = 1 : i32, numReadWritePorts = 0 : ui32, numWritePorts = 1 : ui32, readLatency = 0 : ui32, writeLatency = 1 : ui32}
}

// -----

firrtl.circuit "Mem" {
  // expected-error @below {{'firrtl.memmodule' op attribute 'depth' failed to satisfy constraint: 64-bit unsigned integer attribute}}
  firrtl.memmodule @Mem() attributes {dataWidth = 8 : ui32, depth = 16 : ui32, extraPorts = [], maskBits = 1 : ui32, numReadPorts = 1 : ui32, numReadWritePorts = 0 : ui32, numWritePorts = 1 : ui32, readLatency = 0 : ui32, writeLatency = 1 : ui32}
}

// -----

// A memory module's `annotations` has no default.
firrtl.circuit "Mem" {
  // expected-error @below {{'firrtl.memmodule' op requires attribute 'annotations'}}
  "firrtl.memmodule"() <{dataWidth = 8 : ui32, depth = 16 : ui64, extraPorts = [], maskBits = 1 : ui32, numReadPorts = 1 : ui32, numReadWritePorts = 0 : ui32, numWritePorts = 1 : ui32, portAnnotations = [], portDirections = array<i1>, portLocations = [], portNames = [], portSymbols = [], portTypes = [], readLatency = 0 : ui32, sym_name = "Mem", writeLatency = 1 : ui32}> ({}) : () -> ()
}

// -----

firrtl.circuit "Mem" {
  // expected-error @below {{'firrtl.memmodule' op attribute 'ruw' failed to satisfy constraint: read under write behavior}}
  firrtl.memmodule @Mem() attributes {dataWidth = 8 : ui32, depth = 16 : ui64, extraPorts = [], maskBits = 1 : ui32, numReadPorts = 1 : ui32, numReadWritePorts = 0 : ui32, numWritePorts = 1 : ui32, readLatency = 0 : ui32, ruw = 1 : i32, writeLatency = 1 : ui32}
}
