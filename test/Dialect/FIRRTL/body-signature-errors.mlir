// RUN: orbek-opt %s -split-input-file -allow-unregistered-dialect -verify-diagnostics

// Declarations whose body lies outside the circuit hold no block: the custom
// form has no place for one, so a body would be dropped or fail to read back.

firrtl.circuit "Top" {
  firrtl.module @Top() {}
  // expected-error @below {{'firrtl.extclass' op region #0 ('body') failed to verify constraint: region with 0 blocks}}
  "firrtl.extclass"() <{domainInfo = [], portDirections = array<i1: false>, portLocations = [loc("p")], portNames = ["p"], portSymbols = [], portTypes = [!firrtl.string], sym_name = "Ext"}> ({
  ^bb0:
    "foreign.terminator"() : () -> ()
  }) : () -> ()
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {}
  // expected-error @below {{'firrtl.extmodule' op region #0 ('body') failed to verify constraint: region with 0 blocks}}
  "firrtl.extmodule"() <{annotations = [], convention = #firrtl<convention internal>, domainInfo = [], externalRequirements = [], knownLayers = [], layers = [], parameters = [], portAnnotations = [], portDirections = array<i1>, portLocations = [], portNames = [], portSymbols = [], portTypes = [], sym_name = "Ext"}> ({
  ^bb0:
    "foreign.terminator"() : () -> ()
  }) : () -> ()
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {}
  // expected-error @below {{'firrtl.intmodule' op region #0 ('body') failed to verify constraint: region with 0 blocks}}
  "firrtl.intmodule"() <{annotations = [], domainInfo = [], intrinsic = "size_of", layers = [], parameters = [], portAnnotations = [], portDirections = array<i1>, portLocations = [], portNames = [], portSymbols = [], portTypes = [], sym_name = "Int"}> ({
  ^bb0:
    "foreign.terminator"() : () -> ()
  }) : () -> ()
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {}
  // expected-error @below {{'firrtl.memmodule' op region #0 ('body') failed to verify constraint: region with 0 blocks}}
  "firrtl.memmodule"() <{annotations = [], dataWidth = 8 : ui32, depth = 16 : ui64, domainInfo = [], extraPorts = [], layers = [], maskBits = 1 : ui32, numReadPorts = 1 : ui32, numReadWritePorts = 0 : ui32, numWritePorts = 0 : ui32, portAnnotations = [], portDirections = array<i1>, portLocations = [], portNames = [], portSymbols = [], portTypes = [], readLatency = 0 : ui32, ruw = #firrtl<ruwbehavior Undefined>, sym_name = "M", writeLatency = 1 : ui32}> ({
  ^bb0:
    "foreign.terminator"() : () -> ()
  }) : () -> ()
}

// -----

// A class's ports are its body's arguments: the custom form writes them once,
// so a count or type that differs would be lost.

firrtl.circuit "Top" {
  firrtl.module @Top() {}
  // expected-error @below {{'firrtl.class' op entry block must have 1 arguments to match class signature}}
  "firrtl.class"() <{domainInfo = [], portDirections = array<i1: false>, portLocations = [loc("p")], portNames = ["p"], portSymbols = [], portTypes = [!firrtl.string], sym_name = "C"}> ({
  ^bb0(%a: !firrtl.string, %b: !firrtl.string):
  }) : () -> ()
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {}
  // expected-error @below {{'firrtl.class' op entry block must have 1 arguments to match class signature}}
  "firrtl.class"() <{domainInfo = [], portDirections = array<i1: false>, portLocations = [loc("p")], portNames = ["p"], portSymbols = [], portTypes = [!firrtl.string], sym_name = "C"}> ({
  ^bb0:
  }) : () -> ()
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {}
  // expected-error @below {{'firrtl.class' op block argument types should match signature types}}
  "firrtl.class"() <{domainInfo = [], portDirections = array<i1: false>, portLocations = [loc("p")], portNames = ["p"], portSymbols = [], portTypes = [!firrtl.string], sym_name = "C"}> ({
  ^bb0(%a: !firrtl.integer):
  }) : () -> ()
}
