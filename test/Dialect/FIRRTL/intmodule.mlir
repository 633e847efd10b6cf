// RUN: orbek-opt %s | FileCheck %s
// RUN: orbek-opt %s --verify-roundtrip | FileCheck %s
// RUN: orbek-opt --emit-bytecode %s | orbek-opt | FileCheck %s
// RUN: orbek-opt --emit-bytecode %s | orbek-opt --mlir-print-op-generic | FileCheck %s --check-prefix=GENERIC

firrtl.circuit "Int" {
  firrtl.module @Int() {}

  // The intrinsic name is written in the dictionary; an intrinsic module has
  // no convention attribute. Its layers are not resolved against the
  // circuit.
  // CHECK-LABEL: firrtl.intmodule private @SizeOf<W: i32 = 8, S: none = "s", F: f64 = 2.500000e-01>(in i: !firrtl.clock, out size: !firrtl.uint<32> sym @size)
  // CHECK-SAME: attributes {intrinsic = "size_of", layers = [@Nowhere]}
  // GENERIC: "firrtl.intmodule"() <{annotations = [], domainInfo = [], intrinsic = "size_of", layers = [@Nowhere], parameters = [{{.*}}], portAnnotations = [], portDirections = array<i1: false, true>, portLocations = [{{.*}}], portNames = ["i", "size"], portSymbols = [#hw<innerSym[]>, #hw<innerSym@size>], portTypes = [!firrtl.clock, !firrtl.uint<32>], sym_name = "SizeOf"}>
  firrtl.intmodule private @SizeOf<W: i32 = 8, S: none = "s", F: f64 = 0.25>(
      in i: !firrtl.clock, out size: !firrtl.uint<32> sym @size)
      attributes {intrinsic = "size_of", layers = [@Nowhere]}

  // A parameter name that is not a bare keyword prints as a string.
  // CHECK-LABEL: firrtl.intmodule private @Quoted<"q r": i32 = 1, plain: none>()
  firrtl.intmodule private @Quoted<"q r": i32 = 1, "plain": none>()
      attributes {intrinsic = "q"}

  // CHECK-LABEL: firrtl.intmodule private @Empty()
  // CHECK-SAME: attributes {intrinsic = ""}
  firrtl.intmodule private @Empty() attributes {intrinsic = ""}
}
