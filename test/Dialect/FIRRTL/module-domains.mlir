// Domain ports need the `firrtl.domain` ops they name to verify, so this
// syntax test reads and prints without verifying.
// RUN: orbek-opt --mlir-very-unsafe-disable-verifier-on-parsing %s | orbek-opt --mlir-very-unsafe-disable-verifier-on-parsing | FileCheck %s
// RUN: orbek-opt --mlir-very-unsafe-disable-verifier-on-parsing %s --mlir-print-op-generic | FileCheck %s --check-prefix=GENERIC

firrtl.circuit "Domains" {
  firrtl.domain @C
  firrtl.domain @D
  // A domain list may name a domain port declared later; with a body the
  // ports are named by their value names.
  // CHECK-LABEL: firrtl.module @Domains(in %a: !firrtl.uint<1> domains [%c, %d], in %c: !firrtl.domain<@C()>, in %d: !firrtl.domain<@D()>, out %b: !firrtl.uint<1>)
  // GENERIC: domainInfo = {{\[\[}}1 : ui32, 2 : ui32], [], [], []]
  firrtl.module @Domains(in %a: !firrtl.uint<1> domains [%c, %d],
                         in %c: !firrtl.domain<@C()>,
                         in %d: !firrtl.domain<@D()>,
                         out %b: !firrtl.uint<1>) {}

  // Without a body, by keywords or strings.
  // CHECK-LABEL: firrtl.extmodule @Ext(in "a b": !firrtl.domain<@C()>, out c: !firrtl.uint<1> domains ["a b"])
  // GENERIC: domainInfo = {{\[\[\], \[}}0 : ui32]]
  firrtl.extmodule @Ext(in "a b": !firrtl.domain<@C()>,
                        out c: !firrtl.uint<1> domains ["a b"])

  // CHECK-LABEL: firrtl.memmodule @Mem(in d: !firrtl.domain<@C()>, in addr: !firrtl.uint<4> sym @addr domains [d])
  firrtl.memmodule @Mem(in d: !firrtl.domain<@C()>,
                        in addr: !firrtl.uint<4> sym @addr domains [d])
      attributes {dataWidth = 8 : ui32, depth = 16 : ui64, extraPorts = [],
                  maskBits = 1 : ui32, numReadPorts = 1 : ui32,
                  numReadWritePorts = 0 : ui32, numWritePorts = 1 : ui32,
                  readLatency = 0 : ui32, writeLatency = 1 : ui32}

  // Ports without domain lists keep `domainInfo` empty.
  // CHECK-LABEL: firrtl.extmodule @NoLists(in d: !firrtl.domain<@C()>, in a: !firrtl.uint<1>)
  // GENERIC: "firrtl.extmodule"() <{{{.*}}domainInfo = []{{.*}}sym_name = "NoLists"
  firrtl.extmodule @NoLists(in d: !firrtl.domain<@C()>, in a: !firrtl.uint<1>)

  // Two domain ports of one name: a list names the last of them, so an
  // association with the last one keeps the list alone, and one with the
  // first is written in the attribute dictionary as well, which the parser
  // takes over the list.
  // CHECK-LABEL: firrtl.extmodule @TwoLast(in D: !firrtl.domain<@C()>, in D: !firrtl.domain<@C()>, out c: !firrtl.uint<1> domains [D]){{$}}
  // GENERIC: domainInfo = {{\[\[\], \[\], \[}}1 : ui32]]{{.*}}sym_name = "TwoLast"
  firrtl.extmodule @TwoLast(in D: !firrtl.domain<@C()>, in D: !firrtl.domain<@C()>,
                            out c: !firrtl.uint<1> domains [D])
  // CHECK-LABEL: firrtl.extmodule @TwoFirst(in D: !firrtl.domain<@C()>, in D: !firrtl.domain<@C()>, out c: !firrtl.uint<1> domains [D], out e: !firrtl.uint<1> domains [D]) attributes {domainInfo = {{\[\[\], \[\], \[}}0 : ui32], [1 : ui32]]}
  // GENERIC: domainInfo = {{\[\[\], \[\], \[}}0 : ui32], [1 : ui32]]{{.*}}sym_name = "TwoFirst"
  "firrtl.extmodule"() <{annotations = [], convention = #firrtl<convention internal>, domainInfo = [[], [], [0 : ui32], [1 : ui32]], externalRequirements = [], knownLayers = [], layers = [], parameters = [], portAnnotations = [], portDirections = array<i1: false, false, true, true>, portLocations = [loc(unknown), loc(unknown), loc(unknown), loc(unknown)], portNames = ["D", "D", "c", "e"], portSymbols = [], portTypes = [!firrtl.domain<@C()>, !firrtl.domain<@C()>, !firrtl.uint<1>, !firrtl.uint<1>], sym_name = "TwoFirst"}> ({}) : () -> ()
}
