// RUN: orbek-opt %s | FileCheck %s
// RUN: orbek-opt %s | orbek-opt --mlir-print-op-generic | FileCheck %s --check-prefix=GENERIC
// RUN: orbek-opt %s --mlir-print-op-generic | orbek-opt | orbek-opt --mlir-print-op-generic | FileCheck %s --check-prefix=GENERIC
// RUN: orbek-opt %s --emit-bytecode | orbek-opt | orbek-opt --mlir-print-op-generic | FileCheck %s --check-prefix=GENERIC
// RUN: orbek-opt %s --verify-roundtrip -o /dev/null

// A parameter list writes `name: type = value` where the value reads back in
// the declared type: a value of that type, a boolean literal, an untyped
// value. A value of another type (an integer, float or string of its own
// type, a verbatim value) is written as its whole declaration attribute,
// which keeps both types.

firrtl.circuit "Ext" {
  // CHECK-LABEL: firrtl.extmodule @Ext<
  // CHECK-SAME: #firrtl.param.decl<"A": i32, 5 : i64>,
  // CHECK-SAME: #firrtl.param.decl<"B": i8, 300 : i64>,
  // CHECK-SAME: #firrtl.param.decl<"S": i32, "s">,
  // CHECK-SAME: #firrtl.param.decl<"T": none, "t" : i32>,
  // CHECK-SAME: #firrtl.param.decl<"F": f32, 1.500000e+00 : f64>,
  // CHECK-SAME: #firrtl.param.decl<"G": i32, 2.500000e+00 : f64>,
  // CHECK-SAME: #firrtl.param.decl<"V": i32, #hw.param.verbatim<"x">>,
  // CHECK-SAME: K: i32 = 7, Q: i32 = true, N: i32, R: f64 = 2.500000e+00, U: none = "u">()
  // GENERIC-LABEL: "firrtl.extmodule"()
  // GENERIC-SAME: parameters = [#firrtl.param.decl<"A": i32, 5 : i64> : i32, #firrtl.param.decl<"B": i8, 300 : i64> : i8, #firrtl.param.decl<"S": i32, "s"> : i32, #firrtl.param.decl<"T": none, "t" : i32>, #firrtl.param.decl<"F": f32, 1.500000e+00 : f64> : f32, #firrtl.param.decl<"G": i32, 2.500000e+00 : f64> : i32, #firrtl.param.decl<"V": i32, #hw.param.verbatim<"x">> : i32, #firrtl.param.decl<"K": i32 = 7> : i32, #firrtl.param.decl<"Q": i32, true> : i32, #firrtl.param.decl<"N": i32> : i32, #firrtl.param.decl<"R": f64 = 2.500000e+00> : f64, #firrtl.param.decl<"U": none = "u">]
  // GENERIC-SAME: sym_name = "Ext"
  "firrtl.extmodule"() <{annotations = [], convention = #firrtl<convention internal>, domainInfo = [], externalRequirements = [], knownLayers = [], layers = [],
      parameters = [#firrtl.param.decl<"A": i32, 5 : i64>,
                    #firrtl.param.decl<"B": i8, 300 : i64>,
                    #firrtl.param.decl<"S": i32, "s">,
                    #firrtl.param.decl<"T": none, "t" : i32>,
                    #firrtl.param.decl<"F": f32, 1.5 : f64>,
                    #firrtl.param.decl<"G": i32, 2.5 : f64>,
                    #firrtl.param.decl<"V": i32, #hw.param.verbatim<"x"> : none>,
                    #firrtl.param.decl<"K": i32 = 7>,
                    #firrtl.param.decl<"Q": i32, true>,
                    #firrtl.param.decl<"N": i32>,
                    #firrtl.param.decl<"R": f64 = 2.5>,
                    #firrtl.param.decl<"U": none = "u">],
      portAnnotations = [], portDirections = array<i1>, portLocations = [], portNames = [], portSymbols = [], portTypes = [], sym_name = "Ext"}> ({}) : () -> ()

  // Both element forms read in the custom form, mixed in one list.
  // CHECK-LABEL: firrtl.intmodule private @Int<W: i32 = 8, #firrtl.param.decl<"X": i8, 300 : i64>, "q r": none = "s">()
  // GENERIC-LABEL: "firrtl.intmodule"()
  // GENERIC-SAME: parameters = [#firrtl.param.decl<"W": i32 = 8> : i32, #firrtl.param.decl<"X": i8, 300 : i64> : i8, #firrtl.param.decl<"q r": none = "s">]
  // GENERIC-SAME: sym_name = "Int"
  firrtl.intmodule private @Int<W: i32 = 8, #firrtl.param.decl<"X": i8, 300 : i64>,
                                "q r": none = "s">() attributes {intrinsic = "int"}

  // CHECK-LABEL: firrtl.module @Generic
  firrtl.module @Generic() {
    // CHECK: firrtl.int.generic "x" <L: none = [1, 2], #firrtl.param.decl<"D": none, dense<[1, 2]> : tensor<2xi32>>, E: tensor<2xi32> = dense<[3, 4]>> : () -> ()
    // GENERIC-LABEL: "firrtl.int.generic"()
    // GENERIC-SAME: parameters = [#firrtl.param.decl<"L": none = [1, 2]>, #firrtl.param.decl<"D": none, dense<[1, 2]> : tensor<2xi32>>, #firrtl.param.decl<"E": tensor<2xi32> = dense<[3, 4]>> : tensor<2xi32>]
    firrtl.int.generic "x" <L: none = [1, 2],
        #firrtl.param.decl<"D": none, dense<[1, 2]> : tensor<2xi32>>,
        E: tensor<2xi32> = dense<[3, 4]>> : () -> ()
  }
}
