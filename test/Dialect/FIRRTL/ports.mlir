// RUN: orbek-opt %s | FileCheck %s
// RUN: orbek-opt %s --mlir-print-op-generic --mlir-print-debuginfo | orbek-opt | FileCheck %s

// Port attributes that verify: the compressed forms (empty annotations,
// symbols and domain information on a module with ports), domain
// associations naming domain ports, and probes that flow outwards.

// CHECK-LABEL: firrtl.circuit "M"
firrtl.circuit "M" {
  firrtl.domain @D
  // Block arguments take their port's name; a port without a name gets
  // none, so the names are printed as an attribute as well.
  // CHECK: firrtl.module @M(in %a: !firrtl.uint<1> domains [%d], out %arg0: !firrtl.uint<2>, in %d: !firrtl.domain<@D()>) attributes {portNames = ["a", "", "d"]}
  "firrtl.module"() <{sym_name = "M", convention = #firrtl<convention internal>,
    portDirections = array<i1: false, true, false>,
    portNames = ["a", "", "d"],
    portTypes = [!firrtl.uint<1>, !firrtl.uint<2>, !firrtl.domain<@D()>],
    portAnnotations = [], portSymbols = [],
    portLocations = [loc(unknown), loc(unknown), loc(unknown)],
    domainInfo = [[2 : ui32], [], []]}> ({
  ^bb0(%x: !firrtl.uint<1> loc(unknown), %y: !firrtl.uint<2> loc(unknown),
       %z: !firrtl.domain<@D()> loc(unknown)):
  }) : () -> ()

  // Probes leaving the module, also inside open aggregates; an input whose
  // flipped field is a probe sends that probe outwards too.
  // CHECK: firrtl.extmodule @E(out a: !firrtl.probe<uint<1>>, in b: !firrtl.openbundle<x flip: probe<uint<1>>>, out c: !firrtl.openvector<probe<uint<1>>, 2>)
  firrtl.extmodule @E(out a: !firrtl.probe<uint<1>>,
                      in b: !firrtl.openbundle<x flip: probe<uint<1>>>,
                      out c: !firrtl.openvector<probe<uint<1>>, 2>)

  // No ports: every port attribute is empty.
  // CHECK: firrtl.extmodule @Z()
  "firrtl.extmodule"() <{sym_name = "Z", convention = #firrtl<convention internal>,
    parameters = [], knownLayers = [], portDirections = array<i1>,
    portNames = [], portTypes = [], portAnnotations = [], portSymbols = [],
    portLocations = [], domainInfo = []}> ({
  }) : () -> ()

  // A non-empty symbol list whose entries all lack properties is kept.
  // CHECK: firrtl.extmodule @S(in a: !firrtl.uint<1>)
  "firrtl.extmodule"() <{sym_name = "S", convention = #firrtl<convention internal>,
    parameters = [], knownLayers = [], portDirections = array<i1: false>,
    portNames = ["a"], portTypes = [!firrtl.uint<1>], portAnnotations = [],
    portSymbols = [#hw<innerSym[]>], portLocations = [loc(unknown)]}> ({
  }) : () -> ()

  // Classes keep no port annotations.
  // CHECK: firrtl.class @C(in %in: !firrtl.string, out %out: !firrtl.string)
  firrtl.class @C(in %in: !firrtl.string, out %out: !firrtl.string) {}
}
