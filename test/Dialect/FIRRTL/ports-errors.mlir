// RUN: orbek-opt %s --split-input-file --verify-diagnostics

// The port attributes of module-like ops, checked in a fixed order; only the
// first fault is reported. The generic form writes attributes that the port
// list syntax cannot.

firrtl.circuit "M" {
  // A bad type entry wins over the wrong direction count.
  // expected-error @below {{'firrtl.module' op requires valid port types}}
  "firrtl.module"() <{sym_name = "M", convention = #firrtl<convention internal>,
    portDirections = array<i1: false, false>, portNames = ["a"],
    portTypes = ["a"], portAnnotations = [], portSymbols = [],
    portLocations = [loc(unknown)]}> ({
  ^bb0:
  }) : () -> ()
}

// -----

firrtl.circuit "M" {
  // expected-error @below {{'firrtl.module' op requires 3 port directions}}
  "firrtl.module"() <{sym_name = "M", convention = #firrtl<convention internal>,
    portDirections = array<i1: false, false, true, true>,
    portNames = ["a", "b", "c"],
    portTypes = [!firrtl.uint<1>, !firrtl.uint<1>, !firrtl.uint<1>],
    portAnnotations = [], portSymbols = [],
    portLocations = [loc(unknown), loc(unknown), loc(unknown)]}> ({
  ^bb0(%a: !firrtl.uint<1>, %b: !firrtl.uint<1>, %c: !firrtl.uint<1>):
  }) : () -> ()
}

// -----

firrtl.circuit "M" {
  // expected-error @below {{'firrtl.extmodule' op requires 2 port names}}
  "firrtl.extmodule"() <{sym_name = "M", convention = #firrtl<convention internal>,
    parameters = [], knownLayers = [],
    portDirections = array<i1: false, false>, portNames = ["a"],
    portTypes = [!firrtl.uint<1>, !firrtl.uint<1>],
    portAnnotations = [], portSymbols = [],
    portLocations = [loc(unknown), loc(unknown)]}> ({
  }) : () -> ()
}

// -----

firrtl.circuit "M" {
  // expected-error @below {{'firrtl.extmodule' op port names should all be string attributes}}
  "firrtl.extmodule"() <{sym_name = "M", convention = #firrtl<convention internal>,
    parameters = [], knownLayers = [],
    portDirections = array<i1: false>, portNames = [1 : i32],
    portTypes = [!firrtl.uint<1>], portAnnotations = [], portSymbols = [],
    portLocations = [loc(unknown)]}> ({
  }) : () -> ()
}

// -----

firrtl.circuit "M" {
  // expected-error @below {{'firrtl.extmodule' op requires 2 port annotations}}
  "firrtl.extmodule"() <{sym_name = "M", convention = #firrtl<convention internal>,
    parameters = [], knownLayers = [],
    portDirections = array<i1: false, false>, portNames = ["a", "b"],
    portTypes = [!firrtl.uint<1>, !firrtl.uint<1>],
    portAnnotations = [[]], portSymbols = [],
    portLocations = [loc(unknown), loc(unknown)]}> ({
  }) : () -> ()
}

// -----

firrtl.circuit "M" {
  // expected-error @below {{'firrtl.extmodule' op requires port annotations be array attributes}}
  "firrtl.extmodule"() <{sym_name = "M", convention = #firrtl<convention internal>,
    parameters = [], knownLayers = [],
    portDirections = array<i1: false, false>, portNames = ["a", "b"],
    portTypes = [!firrtl.uint<1>, !firrtl.uint<1>],
    portAnnotations = [[{class = "x"}], "x"], portSymbols = [],
    portLocations = [loc(unknown), loc(unknown)]}> ({
  }) : () -> ()
}

// -----

firrtl.circuit "M" {
  // expected-error @below {{'firrtl.extmodule' op annotations must be dictionaries or subannotations}}
  "firrtl.extmodule"() <{sym_name = "M", convention = #firrtl<convention internal>,
    parameters = [], knownLayers = [],
    portDirections = array<i1: false>, portNames = ["a"],
    portTypes = [!firrtl.uint<1>],
    portAnnotations = [[{class = "x"}, 1 : i32]], portSymbols = [],
    portLocations = [loc(unknown)]}> ({
  }) : () -> ()
}

// -----

firrtl.circuit "M" {
  // expected-error @below {{'firrtl.extmodule' op requires 2 port symbols}}
  "firrtl.extmodule"() <{sym_name = "M", convention = #firrtl<convention internal>,
    parameters = [], knownLayers = [],
    portDirections = array<i1: false, false>, portNames = ["a", "b"],
    portTypes = [!firrtl.uint<1>, !firrtl.uint<1>],
    portAnnotations = [], portSymbols = [#hw<innerSym@x>],
    portLocations = [loc(unknown), loc(unknown)]}> ({
  }) : () -> ()
}

// -----

firrtl.circuit "M" {
  // expected-error @below {{'firrtl.extmodule' op port symbols should all be InnerSym attributes}}
  "firrtl.extmodule"() <{sym_name = "M", convention = #firrtl<convention internal>,
    parameters = [], knownLayers = [],
    portDirections = array<i1: false>, portNames = ["a"],
    portTypes = [!firrtl.uint<1>], portAnnotations = [],
    portSymbols = ["x"], portLocations = [loc(unknown)]}> ({
  }) : () -> ()
}

// -----

firrtl.circuit "M" {
  // An empty location list is not a compressed form.
  // expected-error @below {{'firrtl.extmodule' op requires 2 port locations}}
  "firrtl.extmodule"() <{sym_name = "M", convention = #firrtl<convention internal>,
    parameters = [], knownLayers = [],
    portDirections = array<i1: false, false>, portNames = ["a", "b"],
    portTypes = [!firrtl.uint<1>, !firrtl.uint<1>],
    portAnnotations = [], portSymbols = [], portLocations = []}> ({
  }) : () -> ()
}

// -----

firrtl.circuit "M" {
  // expected-error @below {{'firrtl.extmodule' op port locations should all be locations}}
  "firrtl.extmodule"() <{sym_name = "M", convention = #firrtl<convention internal>,
    parameters = [], knownLayers = [],
    portDirections = array<i1: false>, portNames = ["a"],
    portTypes = [!firrtl.uint<1>], portAnnotations = [], portSymbols = [],
    portLocations = ["here"]}> ({
  }) : () -> ()
}

// -----

firrtl.circuit "M" {
  // expected-error @below {{'firrtl.extmodule' op requires 3 port domain associations, but has 2}}
  "firrtl.extmodule"() <{sym_name = "M", convention = #firrtl<convention internal>,
    parameters = [], knownLayers = [],
    portDirections = array<i1: false, false, false>,
    portNames = ["a", "b", "c"],
    portTypes = [!firrtl.uint<1>, !firrtl.uint<1>, !firrtl.uint<1>],
    portAnnotations = [], portSymbols = [],
    portLocations = [loc(unknown), loc(unknown), loc(unknown)],
    domainInfo = [[], []]}> ({
  }) : () -> ()
}

// -----

firrtl.circuit "M" {
  // expected-error @below {{'firrtl.extmodule' op domain associations for port 'b' must be an 'ArrayAttr'}}
  "firrtl.extmodule"() <{sym_name = "M", convention = #firrtl<convention internal>,
    parameters = [], knownLayers = [],
    portDirections = array<i1: false, false>, portNames = ["a", "b"],
    portTypes = [!firrtl.uint<1>, !firrtl.uint<1>],
    portAnnotations = [], portSymbols = [],
    portLocations = [loc(unknown), loc(unknown)],
    domainInfo = [[], 0 : ui32]}> ({
  }) : () -> ()
}

// -----

firrtl.circuit "M" {
  // expected-error @below {{'firrtl.extmodule' op domain type port 'd' must have empty domain associations}}
  "firrtl.extmodule"() <{sym_name = "M", convention = #firrtl<convention internal>,
    parameters = [], knownLayers = [],
    portDirections = array<i1: false>, portNames = ["d"],
    portTypes = [!firrtl.domain<@D()>], portAnnotations = [],
    portSymbols = [], portLocations = [loc(unknown)],
    domainInfo = [[0 : ui32]]}> ({
  }) : () -> ()
}

// -----

firrtl.circuit "M" {
  // expected-error @below {{'firrtl.extmodule' op domain associations for port 'a' must be an 'ArrayAttr<IntegerAttr>'}}
  "firrtl.extmodule"() <{sym_name = "M", convention = #firrtl<convention internal>,
    parameters = [], knownLayers = [],
    portDirections = array<i1: false, false>, portNames = ["d", "a"],
    portTypes = [!firrtl.domain<@D()>, !firrtl.uint<1>],
    portAnnotations = [], portSymbols = [],
    portLocations = [loc(unknown), loc(unknown)],
    domainInfo = [[], ["d"]]}> ({
  }) : () -> ()
}

// -----

firrtl.circuit "M" {
  // expected-error @below {{'firrtl.extmodule' op has domain association 5 for port 'a', but the module only has 3 ports}}
  "firrtl.extmodule"() <{sym_name = "M", convention = #firrtl<convention internal>,
    parameters = [], knownLayers = [],
    portDirections = array<i1: false, false, false>,
    portNames = ["a", "d", "b"],
    portTypes = [!firrtl.uint<1>, !firrtl.domain<@D()>, !firrtl.uint<1>],
    portAnnotations = [], portSymbols = [],
    portLocations = [loc(unknown), loc(unknown), loc(unknown)],
    domainInfo = [[5 : ui32], [], []]}> ({
  }) : () -> ()
}

// -----

firrtl.circuit "M" {
  // expected-error @below {{'firrtl.extmodule' op has port 'a' which has a domain association with non-domain port 'b'}}
  "firrtl.extmodule"() <{sym_name = "M", convention = #firrtl<convention internal>,
    parameters = [], knownLayers = [],
    portDirections = array<i1: false, false>, portNames = ["a", "b"],
    portTypes = [!firrtl.uint<1>, !firrtl.uint<1>],
    portAnnotations = [], portSymbols = [],
    portLocations = [loc(unknown), loc(unknown)],
    domainInfo = [[1 : ui32], []]}> ({
  }) : () -> ()
}

// -----

firrtl.circuit "M" {
  firrtl.module @M(
    // expected-error @below {{input probe not allowed}}
    in %a: !firrtl.probe<uint<1>>) {}
}

// -----

firrtl.circuit "M" {
  firrtl.extmodule @M(
    // expected-error @below {{input probe not allowed}}
    in a: !firrtl.rwprobe<uint<1>>)
}

// -----

// An output whose flipped field carries a probe sends that probe inwards.
firrtl.circuit "M" {
  firrtl.extmodule @M(
    out ok: !firrtl.probe<uint<1>>,
    // expected-error @below {{input probe not allowed}}
    out a: !firrtl.openbundle<x: uint<1>, y flip: probe<uint<1>>>)
}

// -----

firrtl.circuit "M" {
  firrtl.extmodule @M(
    // expected-error @below {{input probe not allowed}}
    in a: !firrtl.openvector<openbundle<p: probe<uint<1>>>, 2>)
}

// -----

// Only the first fault is reported: the first input probe.
firrtl.circuit "M" {
  firrtl.extmodule @M(
    // expected-error @below {{input probe not allowed}}
    in a: !firrtl.probe<uint<1>>,
    in b: !firrtl.probe<uint<1>>)
}

// -----

// After the body, the inner-symbol table checks the ports' symbols.
firrtl.circuit "M" {
  // expected-error @below {{'firrtl.extmodule' op port 'b' redefines inner symbol named 'x' already defined on port #0}}
  firrtl.extmodule @M(in a: !firrtl.uint<1> sym @x,
                      in b: !firrtl.uint<1> sym @x)
}

// -----

// The port list names associated ports and reads each index back as ui32:
// an index of any other integer type is not what the text gives back.

firrtl.circuit "M" {
  // expected-error @below {{'firrtl.extmodule' op domain associations for port 'a' must be 'ui32' integers, but got 0 : si32}}
  "firrtl.extmodule"() <{sym_name = "M", convention = #firrtl<convention internal>,
    parameters = [], knownLayers = [],
    portDirections = array<i1: false, false>, portNames = ["d", "a"],
    portTypes = [!firrtl.domain<@D()>, !firrtl.uint<1>],
    portAnnotations = [], portSymbols = [],
    portLocations = [loc(unknown), loc(unknown)],
    domainInfo = [[], [0 : si32]]}> ({
  }) : () -> ()
}

// -----

firrtl.circuit "M" {
  // expected-error @below {{'firrtl.module' op domain associations for port 'a' must be 'ui32' integers, but got 0 : i64}}
  "firrtl.module"() <{sym_name = "M", convention = #firrtl<convention internal>,
    portDirections = array<i1: false, false>, portNames = ["d", "a"],
    portTypes = [!firrtl.domain<@D()>, !firrtl.uint<1>],
    portAnnotations = [], portSymbols = [],
    portLocations = [loc(unknown), loc(unknown)],
    domainInfo = [[], [0]]}> ({
  ^bb0(%d: !firrtl.domain<@D()>, %a: !firrtl.uint<1>):
  }) : () -> ()
}
