// RUN: orbek-opt %s | FileCheck %s
// RUN: orbek-opt %s --verify-roundtrip | FileCheck %s
// RUN: orbek-opt --emit-bytecode %s | orbek-opt | FileCheck %s
// RUN: orbek-opt --emit-bytecode %s | orbek-opt --mlir-print-op-generic | FileCheck %s --check-prefix=GENERIC

firrtl.circuit "Mem" {
  firrtl.module @Mem() {}

  // The memory parameters are written only in the dictionary; `ruw` takes
  // its default and is printed, empty `layers` and `domainInfo` are not.
  // A port may carry an inner symbol and annotations, and nothing relates
  // the parameters to the port list.
  // CHECK-LABEL: firrtl.memmodule private @M(in addr: !firrtl.uint<4> sym @addr [{class = "a"}], out data: !firrtl.uint<8>)
  // CHECK-SAME: attributes {dataWidth = 8 : ui32, depth = 1099511627776 : ui64, extraPorts = [], maskBits = 1 : ui32, numReadPorts = 3 : ui32, numReadWritePorts = 0 : ui32, numWritePorts = 1 : ui32, readLatency = 0 : ui32, ruw = #firrtl<ruwbehavior Undefined>, writeLatency = 1 : ui32}
  // GENERIC: "firrtl.memmodule"() <{annotations = [], dataWidth = 8 : ui32, depth = 1099511627776 : ui64, domainInfo = [], extraPorts = [], layers = [], maskBits = 1 : ui32, numReadPorts = 3 : ui32, numReadWritePorts = 0 : ui32, numWritePorts = 1 : ui32, portAnnotations = {{.*}}, portDirections = array<i1: false, true>, {{.*}}, ruw = #firrtl<ruwbehavior Undefined>, sym_name = "M", writeLatency = 1 : ui32}>
  firrtl.memmodule private @M(
      in addr: !firrtl.uint<4> sym @addr [{class = "a"}],
      out data: !firrtl.uint<8>)
      attributes {dataWidth = 8 : ui32, depth = 1099511627776 : ui64,
                  extraPorts = [], maskBits = 1 : ui32, numReadPorts = 3 : ui32,
                  numReadWritePorts = 0 : ui32, numWritePorts = 1 : ui32,
                  readLatency = 0 : ui32, writeLatency = 1 : ui32}

  // CHECK-LABEL: firrtl.memmodule private @N()
  // CHECK-SAME: annotations = [{class = "n"}]
  // CHECK-SAME: layers = [@L]
  // CHECK-SAME: ruw = #firrtl<ruwbehavior New>
  firrtl.layer @L bind {}
  firrtl.memmodule private @N()
      attributes {annotations = [{class = "n"}], dataWidth = 1 : ui32,
                  depth = 2 : ui64, extraPorts = [], layers = [@L],
                  maskBits = 1 : ui32, numReadPorts = 0 : ui32,
                  numReadWritePorts = 1 : ui32, numWritePorts = 0 : ui32,
                  readLatency = 1 : ui32, ruw = #firrtl<ruwbehavior New>,
                  writeLatency = 1 : ui32}
}
