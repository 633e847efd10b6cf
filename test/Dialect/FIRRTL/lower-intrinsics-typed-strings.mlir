// A string parameter may carry a type (`label: i64 = "lab"`). The ops the
// intrinsics lower to print their names, labels, format strings and file
// names bare and take them untyped, so every converter hands on the text
// alone.
// RUN: orbek-test-opt --test-lower-intrinsics --verify-diagnostics %s | FileCheck %s
// RUN: orbek-test-opt --test-lower-intrinsics %s | orbek-opt | FileCheck %s

// CHECK-LABEL: firrtl.module @Typed
firrtl.circuit "Typed" {
  firrtl.module @Typed(in %clk: !firrtl.clock, in %p: !firrtl.uint<1>, in %en: !firrtl.uint<1>, in %x: !firrtl.uint<8>) {
    // CHECK-NEXT: firrtl.int.verif.assert %p {label = "lab"} : !firrtl.uint<1>
    firrtl.int.generic "orbek.verif.assert" <label: i64 = "lab"> %p : (!firrtl.uint<1>) -> ()
    // CHECK-NEXT: firrtl.int.verif.cover %p, %en {label = "vc"} : !firrtl.uint<1>, !firrtl.uint<1>
    firrtl.int.generic "orbek_verif_cover" <label: i1 = "vc"> %p, %en : (!firrtl.uint<1>, !firrtl.uint<1>) -> ()
    // CHECK-NEXT: firrtl.int.plusargs.test "foo"
    %t = firrtl.int.generic "orbek.plusargs.test" <FORMAT: i32 = "foo"> : () -> !firrtl.uint<1>
    // CHECK-NEXT: %[[V:.+]]:2 = firrtl.int.plusargs.value "v=%d" : !firrtl.uint<8>
    %v = firrtl.int.generic "orbek_plusargs_value" <FORMAT: i8 = "v=%d"> : () -> !firrtl.bundle<found: uint<1>, result: uint<8>>
    // CHECK: firrtl.cover %clk, %p, %en, "" : !firrtl.clock, !firrtl.uint<1>, !firrtl.uint<1>  {eventControl = 0 : i32, guards = ["G"], isConcurrent = true, name = "c"}
    firrtl.int.generic "orbek.hdl_cover" <label: i64 = "c", guards: i64 = "G"> %clk, %p, %en : (!firrtl.clock, !firrtl.uint<1>, !firrtl.uint<1>) -> ()
    // CHECK-NEXT: firrtl.assert %clk, %p, %en, "x=%d"(%x) : !firrtl.clock, !firrtl.uint<1>, !firrtl.uint<1>, !firrtl.uint<8>  {eventControl = 0 : i32, isConcurrent = true, name = "a"}
    firrtl.int.generic "orbek_hdl_assert" <format: i16 = "x=%d", label: i16 = "a"> %clk, %p, %en, %x : (!firrtl.clock, !firrtl.uint<1>, !firrtl.uint<1>, !firrtl.uint<8>) -> ()
    // CHECK-NEXT: firrtl.int.unclocked_assume %p, %en, "u=%d"(%x) : !firrtl.uint<1>, !firrtl.uint<1>, !firrtl.uint<8> {name = "u"}
    firrtl.int.generic "orbek.unclocked_assume" <format: i32 = "u=%d", label: i32 = "u"> %p, %en, %x : (!firrtl.uint<1>, !firrtl.uint<1>, !firrtl.uint<8>) -> ()
    // CHECK-NEXT: firrtl.int.dpi.call "f"(%x) clock %clk enable %en {inputNames = ["in"], outputName = "out"} : (!firrtl.uint<8>) -> !firrtl.uint<8>
    %d = firrtl.int.generic "orbek_dpi_call" <isClocked: i1 = 1, functionName: i64 = "f", inputNames: i64 = "in", outputName: i64 = "out"> %clk, %en, %x : (!firrtl.clock, !firrtl.uint<1>, !firrtl.uint<8>) -> !firrtl.uint<8>
    // CHECK-NEXT: firrtl.view "V", yaml "v.yml", <{class = "velmar.enterprise.meridor.AugmentedBundleType", defName = "D", elements = [], name = "V"}>{{$}}
    firrtl.int.generic "orbek.view" <info: i64 = "{\"class\":\"velmar.enterprise.meridor.AugmentedBundleType\",\"defName\":\"D\",\"elements\":[]}", name: i64 = "V", yaml: i64 = "v.yml"> : () -> ()
  }
}
