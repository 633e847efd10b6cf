// RUN: orbek-opt %s | FileCheck %s
// RUN: orbek-opt %s | orbek-opt | FileCheck %s
// RUN: orbek-opt %s --verify-roundtrip | FileCheck %s
// RUN: orbek-opt %s | orbek-opt --mlir-print-op-generic | FileCheck %s --check-prefix=GENERIC

// The module-like ops share one printer and one list of attributes that
// their syntax states elsewhere; an attribute of that name which is not a
// property of the op at hand is a discardable one and prints in the
// dictionary.

firrtl.circuit "Top" {
  // `parameters`, `knownLayers` and `externalRequirements` are properties
  // of an external module, not of a module.
  // CHECK-LABEL: firrtl.module @Top() attributes {externalRequirements = [], knownLayers = [], parameters = [#firrtl.param.decl<"P": i32 = 1> : i32]} {
  // GENERIC: "firrtl.module"() <{{.*}}sym_name = "Top"}> ({
  // GENERIC: }) {externalRequirements = [], knownLayers = [], parameters = [#firrtl.param.decl<"P": i32 = 1> : i32]}
  firrtl.module @Top() attributes {parameters = [#firrtl.param.decl<"P": i32 = 1>], knownLayers = [], externalRequirements = []} {}

  // An intrinsic module has no convention; a discardable one of the
  // default value is kept.
  // CHECK-LABEL: firrtl.intmodule @Int() attributes {convention = #firrtl<convention internal>, intrinsic = "x", knownLayers = []}
  // GENERIC: "firrtl.intmodule"() <{{.*}}sym_name = "Int"}> ({
  // GENERIC: }) {convention = #firrtl<convention internal>, knownLayers = []}
  firrtl.intmodule @Int() attributes {intrinsic = "x", convention = #firrtl<convention internal>, knownLayers = []}

  // A memory module has neither convention nor parameters; discardable
  // parameters go in the dictionary, not before the port list.
  // CHECK-LABEL: firrtl.memmodule @Mem() attributes {convention = #firrtl<convention scalarized>, dataWidth = 1 : ui32, {{.*}}, parameters = [#firrtl.param.decl<"a": i32 = 1> : i32], {{.*}}}
  // GENERIC: "firrtl.memmodule"() <{{.*}}sym_name = "Mem", writeLatency = 1 : ui32}> ({
  // GENERIC: }) {convention = #firrtl<convention scalarized>, parameters = [#firrtl.param.decl<"a": i32 = 1> : i32]}
  firrtl.memmodule @Mem() attributes {dataWidth = 1 : ui32, depth = 1 : ui64, extraPorts = [], maskBits = 1 : ui32, numReadPorts = 0 : ui32, numReadWritePorts = 0 : ui32, numWritePorts = 0 : ui32, readLatency = 0 : ui32, ruw = #firrtl<ruwbehavior Undefined>, writeLatency = 1 : ui32, convention = #firrtl<convention scalarized>, parameters = [#firrtl.param.decl<"a": i32 = 1>]}
}
