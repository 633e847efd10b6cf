// RUN: orbek-opt %s | orbek-opt | FileCheck %s
// RUN: orbek-opt %s --mlir-print-op-generic --mlir-print-debuginfo | orbek-opt | FileCheck %s
// RUN: orbek-opt %s --emit-bytecode | orbek-opt | FileCheck %s
// RUN: orbek-opt %s --emit-bytecode --emit-bytecode-version=5 | orbek-opt | FileCheck %s
// RUN: orbek-opt %s --verify-roundtrip -o /dev/null
// RUN: orbek-opt %s --mlir-print-op-generic | FileCheck %s --check-prefix=GENERIC

!alias1 = !firrtl.alias<Bit, uint<1>>
!aliasclk = !firrtl.alias<Clk, clock>

firrtl.circuit "Intrinsics" {
  // CHECK-LABEL: firrtl.module @Intrinsics
  firrtl.module @Intrinsics(in %clk: !firrtl.clock, in %cclk: !firrtl.const.clock,
                            in %aclk: !aliasclk, in %en: !firrtl.uint<1>,
                            in %ab: !alias1, in %cb: !firrtl.const.uint<1>,
                            in %x: !firrtl.uint<8>, in %s: !firrtl.sint<16>,
                            in %r: !firrtl.asyncreset,
                            in %b: !firrtl.bundle<a: uint<8>, b: uint<32>>,
                            in %sel2: !firrtl.uint<2>) {
    // CHECK: firrtl.int.generic "orbek_plain"  : () -> ()
    // GENERIC: "firrtl.int.generic"() <{intrinsic = "orbek_plain", parameters = []}>
    firrtl.int.generic "orbek_plain" : () -> ()
    // CHECK: firrtl.int.generic "orbek_p" <A: i64 = 3, B: none, S: none = "t"> %x, %en attributes {tag} : (!firrtl.uint<8>, !firrtl.uint<1>) -> !firrtl.uint<32>
    %g1 = firrtl.int.generic "orbek_p" <A: i64 = 3, B: none, S: none = "t"> %x, %en attributes {tag} : (!firrtl.uint<8>, !firrtl.uint<1>) -> !firrtl.uint<32>

    // CHECK: firrtl.int.clock_gate %clk, %en
    // CHECK-NEXT: firrtl.int.clock_gate %clk, %en, %en {tag}
    // CHECK-NEXT: firrtl.int.clock_gate %clk, %en{{$}}
    // CHECK-NEXT: firrtl.skip
    // CHECK-NEXT: firrtl.int.clock_gate(%cclk, %ab)
    %cg0 = firrtl.int.clock_gate %clk, %en
    %cg1 = firrtl.int.clock_gate %clk, %en, %en {tag}
    // A trailing comma without test enable; the next op has no result.
    %cg2 = firrtl.int.clock_gate %clk, %en,
    firrtl.skip
    %cg3 = "firrtl.int.clock_gate"(%cclk, %ab) : (!firrtl.const.clock, !alias1) -> !firrtl.clock
    // CHECK: firrtl.int.clock_inv %clk
    // CHECK-NEXT: firrtl.int.clock_inv(%aclk) : (!firrtl.alias<Clk, clock>) -> !firrtl.clock
    %ci0 = firrtl.int.clock_inv %clk
    %ci1 = "firrtl.int.clock_inv"(%aclk) : (!aliasclk) -> !firrtl.clock
    // CHECK: firrtl.int.clock_div %clk by 0
    // CHECK-NEXT: firrtl.int.clock_div %clk by 3 {tag}
    %cd0 = firrtl.int.clock_div %clk by 0
    %cd1 = firrtl.int.clock_div %clk by 3 {tag}

    // CHECK: firrtl.int.dpi.call "none"() : () -> ()
    firrtl.int.dpi.call "none"() : () -> ()
    // CHECK: firrtl.int.dpi.call "clocked"(%x) clock %clk : (!firrtl.uint<8>) -> ()
    firrtl.int.dpi.call "clocked"(%x) clock %clk : (!firrtl.uint<8>) -> ()
    // CHECK: firrtl.int.dpi.call "full"(%x, %b) clock %clk enable %en {inputNames = ["a", "b"], outputName = "o"} : (!firrtl.uint<8>, !firrtl.bundle<a: uint<8>, b: uint<32>>) -> !firrtl.sint<16>
    %d0 = firrtl.int.dpi.call "full"(%x, %b) clock %clk enable %en {inputNames = ["a", "b"], outputName = "o"} : (!firrtl.uint<8>, !firrtl.bundle<a: uint<8>, b: uint<32>>) -> !firrtl.sint<16>
    // CHECK: firrtl.int.dpi.call "enabled"(%x) enable %en : (!firrtl.uint<8>) -> !firrtl.uint<8>
    %d1 = firrtl.int.dpi.call "enabled"(%x) enable %en : (!firrtl.uint<8>) -> !firrtl.uint<8>
    // A keyword without operand gives no clock.
    // CHECK: firrtl.int.dpi.call "kw"(%x) : (!firrtl.uint<8>) -> ()
    firrtl.int.dpi.call "kw"(%x) clock enable : (!firrtl.uint<8>) -> ()
    // CHECK: firrtl.int.dpi.call(%cclk, %ab, %x) <{functionName = "aliased", operandSegmentSizes = array<i32: 1, 1, 1>}>
    "firrtl.int.dpi.call"(%cclk, %ab, %x) <{functionName = "aliased", operandSegmentSizes = array<i32: 1, 1, 1>}> : (!firrtl.const.clock, !alias1, !firrtl.uint<8>) -> ()

    // CHECK: firrtl.int.sizeof %b : (!firrtl.bundle<a: uint<8>, b: uint<32>>) -> !firrtl.uint<32>
    %sz = firrtl.int.sizeof %b : (!firrtl.bundle<a: uint<8>, b: uint<32>>) -> !firrtl.uint<32>
    // CHECK: %named = firrtl.int.isX %x {name = "named"} : !firrtl.uint<8>
    %ix = firrtl.int.isX %x {name = "named"} : !firrtl.uint<8>
    // CHECK: firrtl.int.has_been_reset %clk, %r : !firrtl.asyncreset
    // CHECK-NEXT: firrtl.int.has_been_reset(%cclk, %en)
    %hr0 = firrtl.int.has_been_reset %clk, %r : !firrtl.asyncreset
    %hr1 = "firrtl.int.has_been_reset"(%cclk, %en) : (!firrtl.const.clock, !firrtl.uint<1>) -> !firrtl.uint<1>
    // CHECK: firrtl.int.fpga_probe %clk, %x : !firrtl.uint<8>
    // GENERIC: "firrtl.int.fpga_probe"(%arg6, %arg0) : (!firrtl.uint<8>, !firrtl.clock) -> ()
    firrtl.int.fpga_probe %clk, %x : !firrtl.uint<8>
    // CHECK: firrtl.int.fpga_probe(%x, %aclk)
    "firrtl.int.fpga_probe"(%x, %aclk) : (!firrtl.uint<8>, !aliasclk) -> ()

    // CHECK: firrtl.int.mux2cell(%en, %x, %x) : (!firrtl.uint<1>, !firrtl.uint<8>, !firrtl.uint<8>) -> !firrtl.uint<8>
    %m2 = firrtl.int.mux2cell(%en, %x, %x) : (!firrtl.uint<1>, !firrtl.uint<8>, !firrtl.uint<8>) -> !firrtl.uint<8>
    // CHECK: firrtl.int.mux4cell(%sel2, %x, %x, %x, %x) : (!firrtl.uint<2>, !firrtl.uint<8>, !firrtl.uint<8>, !firrtl.uint<8>, !firrtl.uint<8>) -> !firrtl.uint<8>
    %m4 = firrtl.int.mux4cell(%sel2, %x, %x, %x, %x) : (!firrtl.uint<2>, !firrtl.uint<8>, !firrtl.uint<8>, !firrtl.uint<8>, !firrtl.uint<8>) -> !firrtl.uint<8>

    // CHECK: firrtl.int.plusargs.test "FOO\22\0A"
    %pt = firrtl.int.plusargs.test "FOO\"\n"
    // CHECK: firrtl.int.plusargs.value "V=%d" {tag} : !firrtl.uint<32>
    %pf, %pv = firrtl.int.plusargs.value "V=%d" {tag} : !firrtl.uint<32>
    // CHECK: firrtl.int.plusargs.value() <{formatString = "W"}> : () -> (!firrtl.alias<Bit, uint<1>>, !firrtl.string)
    %pf2, %pv2 = "firrtl.int.plusargs.value"() <{formatString = "W"}> : () -> (!alias1, !firrtl.string)

    // CHECK: firrtl.view "V", <{class = "velmar.enterprise.meridor.AugmentedBundleType", defName = "V", elements = []}>
    // GENERIC: "firrtl.view"() <{augmentedType = #firrtl.augmentedBundle<{{.*}}>, name = "V"}>
    firrtl.view "V", <{class = "velmar.enterprise.meridor.AugmentedBundleType", defName = "V", elements = []}>
    // CHECK: firrtl.view "W", yaml "w.yml", <{class = "velmar.enterprise.meridor.AugmentedBundleType", defName = "W", elements = []}>, %x, %ab {tag} : !firrtl.uint<8>, !firrtl.alias<Bit, uint<1>>
    firrtl.view "W", yaml "w.yml", #firrtl.augmentedBundle<{class = "velmar.enterprise.meridor.AugmentedBundleType", defName = "W", elements = []}>, %x, %ab {tag} : !firrtl.uint<8>, !alias1
  }
}
