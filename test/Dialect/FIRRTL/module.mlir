// RUN: orbek-opt --allow-unregistered-dialect %s | FileCheck %s
// RUN: orbek-opt --allow-unregistered-dialect %s --verify-roundtrip | FileCheck %s
// RUN: orbek-opt --allow-unregistered-dialect --emit-bytecode %s | orbek-opt --allow-unregistered-dialect | FileCheck %s
// RUN: orbek-opt --allow-unregistered-dialect --emit-bytecode %s | orbek-opt --allow-unregistered-dialect --mlir-print-op-generic | FileCheck %s --check-prefix=GENERIC
// RUN: orbek-opt --allow-unregistered-dialect %s --mlir-print-debuginfo | FileCheck %s --check-prefix=LOC

// The textual form of `firrtl.module`: everything about a port is written in
// the port list, and the port attributes stay out of the dictionary.

// LOC: [[FOO:#loc[0-9]+]] = loc("foo.fir":3:4)
firrtl.circuit "Module" {
  firrtl.layer @A bind {
    firrtl.layer @B inline {}
  }

  // CHECK-LABEL: firrtl.module @Module()
  // CHECK-NOT: attributes
  // CHECK-SAME: {
  // GENERIC-LABEL: "firrtl.module"()
  // GENERIC-SAME: annotations = []
  // GENERIC-SAME: convention = #firrtl<convention internal>
  // GENERIC-SAME: domainInfo = []
  // GENERIC-SAME: layers = []
  // GENERIC-SAME: portAnnotations = []
  // GENERIC-SAME: portDirections = array<i1>
  // GENERIC-SAME: portLocations = []
  // GENERIC-SAME: portNames = []
  // GENERIC-SAME: portSymbols = []
  // GENERIC-SAME: portTypes = []
  // GENERIC-SAME: sym_name = "Module"
  firrtl.module @Module() {}

  // Ports named by valid identifiers: no `portNames` in the dictionary.
  // CHECK-LABEL: firrtl.module private @Ports(in %clock: !firrtl.clock, out %out: !firrtl.uint<8>, in %in: !firrtl.sint) {
  // GENERIC: portDirections = array<i1: false, true, false>, {{.*}}portNames = ["clock", "out", "in"], portSymbols = [], {{.*}}sym_name = "Ports"
  firrtl.module private @Ports(in %clock: !firrtl.clock,
                               out %out: !firrtl.uint<8>,
                               in %in: !firrtl.sint) {}

  // A port with an empty name, and two ports of the same name, get value
  // names other than their port names, so `portNames` is printed and wins
  // over the value names when read back.
  // CHECK-LABEL: firrtl.module private @Names(
  // CHECK-SAME: in %[[EMPTY:[a-z0-9_]+]]: !firrtl.uint<1>, in %a: !firrtl.uint<1>, in %[[A2:a_[0-9]+]]: !firrtl.uint<1>)
  // CHECK-SAME: attributes {portNames = ["", "a", "a"]}
  // GENERIC: portNames = ["", "a", "a"], {{.*}}sym_name = "Names"
  firrtl.module private @Names(in %0: !firrtl.uint<1>, in %a: !firrtl.uint<1>,
                               in %a_1: !firrtl.uint<1>)
      attributes {portNames = ["", "a", "a"]} {}

  // Inner symbols: only ports whose symbol has a property print `sym`.
  // CHECK-LABEL: firrtl.module private @Symbols(in %a: !firrtl.uint<1>, in %b: !firrtl.uint<1> sym @b, in %c: !firrtl.bundle<x: uint<1>> sym [<@c,0,public>, <@c1,1,private>], in %d: !firrtl.uint<1>)
  // GENERIC: portSymbols = [#hw<innerSym[]>, #hw<innerSym@b>, #hw<innerSym[<@c,0,public>, <@c1,1,private>]>, #hw<innerSym[]>]
  firrtl.module private @Symbols(in %a: !firrtl.uint<1>,
                                 in %b: !firrtl.uint<1> sym @b,
                                 in %c: !firrtl.bundle<x: uint<1>> sym [<@c,0,public>, <@c1,1,private>],
                                 in %d: !firrtl.uint<1> sym #hw<innerSym[]>) {}

  // Port annotations, module annotations, layers and the scalarized
  // convention.
  // CHECK-LABEL: firrtl.module private @Attributes(in %a: !firrtl.uint<1>, out %b: !firrtl.uint<1> [{class = "b"}, {class = "c", orbek.fieldID = 0 : i64}])
  // CHECK-SAME: attributes {annotations = [{class = "m"}], convention = #firrtl<convention scalarized>, layers = [@A, @A::@B]}
  // GENERIC: annotations = [{class = "m"}], convention = #firrtl<convention scalarized>, domainInfo = [], layers = [@A, @A::@B], portAnnotations = {{\[\[\], \[}}{class = "b"}, {class = "c", orbek.fieldID = 0 : i64}]]
  firrtl.module private @Attributes(in %a: !firrtl.uint<1>,
      out %b: !firrtl.uint<1> [{class = "b"}, {class = "c", orbek.fieldID = 0}])
      attributes {annotations = [{class = "m"}],
                  convention = #firrtl<convention scalarized>,
                  layers = [@A, @A::@B]} {}

  // A probe port on a layer that exists, and a body region that holds ops.
  // CHECK-LABEL: firrtl.module private @Probe(out %p: !firrtl.probe<uint<1>, @A::@B>) {
  // CHECK-NEXT: "test.op"(%p) : (!firrtl.probe<uint<1>, @A::@B>) -> ()
  firrtl.module private @Probe(out %p: !firrtl.probe<uint<1>, @A::@B>) {
    "test.op"(%p) : (!firrtl.probe<uint<1>, @A::@B>) -> ()
  }

  // Locations given in the port list are kept and printed under the debug
  // option.
  // LOC-LABEL: firrtl.module private @Located(
  // LOC-SAME: in %a: !firrtl.uint<1> loc([[FOO]])
  firrtl.module private @Located(in %a: !firrtl.uint<1> loc("foo.fir":3:4)) {}
}
