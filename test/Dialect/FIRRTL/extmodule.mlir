// RUN: orbek-opt %s | FileCheck %s
// RUN: orbek-opt %s --verify-roundtrip | FileCheck %s
// RUN: orbek-opt --emit-bytecode %s | orbek-opt | FileCheck %s
// RUN: orbek-opt --emit-bytecode %s | orbek-opt --mlir-print-op-generic | FileCheck %s --check-prefix=GENERIC

// The textual form of `firrtl.extmodule`: parameters in angle brackets after
// the name, ports named by keywords or strings.

firrtl.circuit "Ext" {
  firrtl.layer @A bind {
    firrtl.layer @B bind {}
  }

  // CHECK-LABEL: firrtl.extmodule @Ext()
  // CHECK-NOT: attributes
  // GENERIC: "firrtl.extmodule"() <{annotations = [], convention = #firrtl<convention internal>, domainInfo = [], externalRequirements = [], knownLayers = [], layers = [], parameters = [], portAnnotations = [], portDirections = array<i1>, portLocations = [], portNames = [], portSymbols = [], portTypes = [], sym_name = "Ext"}>
  firrtl.extmodule @Ext()

  // Integer, string and float parameter values, and a parameter without a
  // value.
  // CHECK-LABEL: firrtl.extmodule private @Params<WIDTH: i32 = 8, NAME: none = "s", RATIO: f64 = 1.500000e+00, DEPTH: i32>(in a: !firrtl.uint<1>)
  // CHECK-SAME: attributes {defname = "Params"}
  firrtl.extmodule private @Params<WIDTH: i32 = 8, "NAME": none = "s",
      RATIO: f64 = 1.5, DEPTH: i32>(
      in a: !firrtl.uint<1>) attributes {defname = "Params"}

  // A verbatim parameter value takes the declared type, and the generic form
  // shows the declarations as attributes that read back.
  // CHECK-LABEL: firrtl.extmodule private @Verbatim<V: none = #hw.param.verbatim<"`X">, W: i32 = #hw.param.verbatim<"`W - 1">>()
  // GENERIC: parameters = [#firrtl.param.decl<"V": none = #hw.param.verbatim<"`X">>, #firrtl.param.decl<"W": i32 = #hw.param.verbatim<"`W - 1">> : i32]
  firrtl.extmodule private @Verbatim<V: none = #hw.param.verbatim<"`X">,
                                     W: i32 = #hw.param.verbatim<"`W - 1">>()

  // Parameter names that are not bare keywords print as strings; bare ones
  // (integer-type keywords among them) stay bare.
  // CHECK-LABEL: firrtl.extmodule private @ParamNames<"q r": i32 = 1, "1st": none, i8: i8, a.b$c: none>()
  // GENERIC: parameters = [#firrtl.param.decl<"q r": i32 = 1> : i32, #firrtl.param.decl<"1st": none>, #firrtl.param.decl<"i8": i8> : i8, #firrtl.param.decl<"a.b$c": none>]
  firrtl.extmodule private @ParamNames<"q r": i32 = 1, "1st": none,
                                       "i8": i8, "a.b$c": none>()

  // A list keeps the declared type of a value that has another (a boolean is
  // an i1); the generic form writes such a value after "," to keep it too.
  // CHECK-LABEL: firrtl.extmodule private @OwnType<B: i32 = true, N: i64 = 3>()
  // GENERIC: parameters = [#firrtl.param.decl<"B": i32, true> : i32, #firrtl.param.decl<"N": i64 = 3> : i64]
  firrtl.extmodule private @OwnType<B: i32 = true, N: i64 = 3>()

  // Names that are not bare identifiers print as strings.
  // CHECK-LABEL: firrtl.extmodule private @Names(in "a b": !firrtl.uint<1>, out "c-d": !firrtl.uint<1>, in e: !firrtl.uint<1> sym @e [{class = "x"}])
  // GENERIC: portAnnotations = {{\[\[\], \[\], \[}}{class = "x"}]], {{.*}}portNames = ["a b", "c-d", "e"], portSymbols = [#hw<innerSym[]>, #hw<innerSym[]>, #hw<innerSym@e>]
  firrtl.extmodule private @Names(in "a b": !firrtl.uint<1>,
                                  out "c-d": !firrtl.uint<1>,
                                  in e: !firrtl.uint<1> sym @e [{class = "x"}])

  // Known layers, an enabled layer that a nested known layer covers, a probe port on a known
  // layer, the scalarized convention and external requirements.
  // CHECK-LABEL: firrtl.extmodule private @Layers(out p: !firrtl.probe<uint<1>, @A::@B>)
  // CHECK-SAME: attributes {convention = #firrtl<convention scalarized>, externalRequirements = ["req"], knownLayers = [@A::@B], layers = [@A]}
  firrtl.extmodule private @Layers(out p: !firrtl.probe<uint<1>, @A::@B>)
      attributes {convention = #firrtl<convention scalarized>,
                  externalRequirements = ["req"], knownLayers = [@A::@B],
                  layers = [@A]}
}
