// RUN: orbek-opt %s | FileCheck %s
// RUN: orbek-opt %s --verify-roundtrip | FileCheck %s
// RUN: orbek-opt --emit-bytecode %s | orbek-opt | FileCheck %s
// RUN: orbek-opt %s | orbek-opt --mlir-print-op-generic | FileCheck %s --check-prefix=GENERIC
// RUN: orbek-opt %s --canonicalize --cse | orbek-opt --verify-roundtrip | FileCheck %s --check-prefix=CANON

firrtl.circuit "Decls" {
  firrtl.domain @C
  firrtl.domain @D
  firrtl.layer @A bind {}

  // CHECK-LABEL: firrtl.module @Decls
  firrtl.module @Decls(in %clk: !firrtl.clock, in %rst: !firrtl.uint<1>,
                       in %arst: !firrtl.asyncreset, in %x: !firrtl.uint<8>,
                       in %c: !firrtl.domain<@C()>, in %d: !firrtl.domain<@D()>) {
    // The name follows the SSA name and is not printed; `droppable_name` is
    // the default and is never printed.
    // CHECK-NEXT: %w = firrtl.wire : !firrtl.uint<8>
    %w = firrtl.wire droppable_name : !firrtl.uint<8>
    // CHECK-NEXT: %i = firrtl.wire interesting_name : !firrtl.uint<8>
    %i = firrtl.wire interesting_name : !firrtl.uint<8>
    // A name the SSA name cannot carry stays in the dictionary; an empty
    // name gives a numbered result.
    // CHECK-NEXT: %a_name = firrtl.wire {name = "a name"} : !firrtl.uint<8>
    %named = firrtl.wire {name = "a name"} : !firrtl.uint<8>
    // CHECK-NEXT: %0 = firrtl.wire : !firrtl.uint<8>
    %0 = firrtl.wire : !firrtl.uint<8>
    // CHECK-NEXT: %f, %f_ref = firrtl.wire forceable : !firrtl.bundle<a: uint<1>, b flip: uint<2>>, !firrtl.rwprobe<bundle<a: uint<1>, b: uint<2>>>
    %f, %f_ref = firrtl.wire forceable : !firrtl.bundle<a: uint<1>, b flip: uint<2>>, !firrtl.rwprobe<bundle<a: uint<1>, b: uint<2>>>
    // Inner symbols for the whole value and for fields.
    // CHECK-NEXT: %s = firrtl.wire sym @s : !firrtl.uint<8>
    %s = firrtl.wire sym @s : !firrtl.uint<8>
    // CHECK-NEXT: %t = firrtl.wire sym [<@t,0,public>, <@t_b,2,private>] : !firrtl.bundle<a: uint<1>, b: uint<2>>
    %t = firrtl.wire sym [<@t,0,public>, <@t_b,2,private>] : !firrtl.bundle<a: uint<1>, b: uint<2>>
    // Annotations and discardable attributes print in the dictionary.
    // CHECK-NEXT: %an = firrtl.wire interesting_name {annotations = [{class = "x"}], extra = 1 : i32} : !firrtl.uint<8>
    %an = firrtl.wire interesting_name {annotations = [{class = "x"}], extra = 1 : i32} : !firrtl.uint<8>
    // CHECK-NEXT: %dw = firrtl.wire domains [%c, %d] : !firrtl.uint<1> domains [!firrtl.domain<@C()>, !firrtl.domain<@D()>]
    %dw = firrtl.wire domains [%c, %d] : !firrtl.uint<1> domains [!firrtl.domain<@C()>, !firrtl.domain<@D()>]
    // CHECK-NEXT: %all, %all_ref = firrtl.wire sym @all interesting_name forceable domains [%c] : !firrtl.uint<1>, !firrtl.rwprobe<uint<1>> domains [!firrtl.domain<@C()>]
    %all, %all_ref = firrtl.wire sym @all interesting_name forceable domains [%c] : !firrtl.uint<1>, !firrtl.rwprobe<uint<1>> domains [!firrtl.domain<@C()>]
    // Wires of types that are not hardware.
    // CHECK-NEXT: %str = firrtl.wire : !firrtl.string
    %str = firrtl.wire : !firrtl.string
    // CHECK-NEXT: %probe = firrtl.wire : !firrtl.probe<uint<8>, @A>
    %probe = firrtl.wire : !firrtl.probe<uint<8>, @A>
    // CHECK-NEXT: %dom = firrtl.wire : !firrtl.domain<@C()>
    %dom = firrtl.wire : !firrtl.domain<@C()>

    // CHECK-NEXT: %n = firrtl.node %x : !firrtl.uint<8>
    %n = firrtl.node %x : !firrtl.uint<8>
    // CHECK-NEXT: %nf, %nf_ref = firrtl.node sym @nf interesting_name %x forceable {annotations = [{class = "y"}]} : !firrtl.uint<8>
    %nf, %nf_ref = firrtl.node sym @nf interesting_name %x forceable {annotations = [{class = "y"}]} : !firrtl.uint<8>
    // A node of a const input is valid when it is not forceable.
    // CHECK-NEXT: %c1_ui1 = firrtl.constant 1 : !firrtl.const.uint<1>
    // CHECK-NEXT: %nc = firrtl.node %c1_ui1 : !firrtl.const.uint<1>
    %c1_ui1 = firrtl.constant 1 : !firrtl.const.uint<1>
    %nc = firrtl.node %c1_ui1 : !firrtl.const.uint<1>

    // CHECK-NEXT: %r = firrtl.reg interesting_name %clk : !firrtl.clock, !firrtl.uint<8>
    %r = firrtl.reg interesting_name %clk : !firrtl.clock, !firrtl.uint<8>
    // CHECK-NEXT: %rf, %rf_ref = firrtl.reg sym @rf %clk forceable : !firrtl.clock, !firrtl.vector<uint<4>, 2>, !firrtl.rwprobe<vector<uint<4>, 2>>
    %rf, %rf_ref = firrtl.reg sym @rf %clk forceable : !firrtl.clock, !firrtl.vector<uint<4>, 2>, !firrtl.rwprobe<vector<uint<4>, 2>>
    // The reset value may be narrower, or of uninferred width.
    // CHECK-NEXT: %c3_ui4 = firrtl.constant 3 : !firrtl.uint<4>
    // CHECK-NEXT: %rr = firrtl.regreset %clk, %rst, %c3_ui4 : !firrtl.clock, !firrtl.uint<1>, !firrtl.uint<4>, !firrtl.uint<8>
    %c3_ui4 = firrtl.constant 3 : !firrtl.uint<4>
    %rr = firrtl.regreset %clk, %rst, %c3_ui4 : !firrtl.clock, !firrtl.uint<1>, !firrtl.uint<4>, !firrtl.uint<8>
    // CHECK-NEXT: %ra, %ra_ref = firrtl.regreset %clk, %arst, %x forceable : !firrtl.clock, !firrtl.asyncreset, !firrtl.uint<8>, !firrtl.uint<8>, !firrtl.rwprobe<uint<8>>
    %ra, %ra_ref = firrtl.regreset %clk, %arst, %x forceable : !firrtl.clock, !firrtl.asyncreset, !firrtl.uint<8>, !firrtl.uint<8>, !firrtl.rwprobe<uint<8>>
    // CHECK-NEXT: %invalid_ui = firrtl.invalidvalue : !firrtl.uint
    // CHECK-NEXT: %ru = firrtl.regreset %clk, %rst, %invalid_ui : !firrtl.clock, !firrtl.uint<1>, !firrtl.uint, !firrtl.uint<8>
    %invalid_ui = firrtl.invalidvalue : !firrtl.uint
    %ru = firrtl.regreset %clk, %rst, %invalid_ui : !firrtl.clock, !firrtl.uint<1>, !firrtl.uint, !firrtl.uint<8>

    // CHECK-NEXT: %MY_DEFINE = firrtl.verbatim.wire "`MY_DEFINE" : () -> !firrtl.uint<8>
    %MY_DEFINE = firrtl.verbatim.wire "`MY_DEFINE" : () -> !firrtl.uint<8>
    // CHECK-NEXT: %a = firrtl.verbatim.wire "a.b"(%x, %n) : (!firrtl.uint<8>, !firrtl.uint<8>) -> !firrtl.uint<9> {symbols = [@Decls, #hw.innerNameRef<@Decls::@s>]}
    %a = firrtl.verbatim.wire "a.b"(%x, %n) : (!firrtl.uint<8>, !firrtl.uint<8>) -> !firrtl.uint<9> {symbols = [@Decls, #hw.innerNameRef<@Decls::@s>]}
    // CHECK-NEXT: %1 = firrtl.verbatim.wire "(x)" : () -> !firrtl.uint<1>
    %1 = firrtl.verbatim.wire "(x)" : () -> !firrtl.uint<1>
    // CHECK-NEXT: %2 = firrtl.verbatim.wire "" : () -> !firrtl.uint<1>
    %2 = firrtl.verbatim.wire "" : () -> !firrtl.uint<1>
  }
}

// GENERIC-LABEL: "firrtl.module"
// GENERIC:       "firrtl.wire"() <{annotations = [], name = "w", nameKind = #firrtl<name_kind droppable_name>}> : () -> !firrtl.uint<8>
// GENERIC:       "firrtl.wire"() <{annotations = [], forceable, name = "f", nameKind = #firrtl<name_kind droppable_name>}>
// GENERIC:       "firrtl.wire"() <{annotations = [{class = "x"}], name = "an", nameKind = #firrtl<name_kind interesting_name>}> {extra = 1 : i32}
// GENERIC:       "firrtl.wire"(%arg4, %arg5) <{annotations = [], name = "dw", nameKind = #firrtl<name_kind droppable_name>}>
// GENERIC:       "firrtl.node"(%arg3) <{annotations = [{class = "y"}], forceable, inner_sym = #hw<innerSym@nf>, name = "nf", nameKind = #firrtl<name_kind interesting_name>}> : (!firrtl.uint<8>) -> (!firrtl.uint<8>, !firrtl.rwprobe<uint<8>>)
// GENERIC:       "firrtl.verbatim.wire"() <{symbols = [], text = "`MY_DEFINE"}> : () -> !firrtl.uint<8>

// Neither wires nor registers are free of effects: none is merged or
// erased. A node that nothing pins down gives way to its input, and a
// probe result that nothing uses goes.
// CANON-LABEL: firrtl.module @Decls
// CANON:       %w = firrtl.wire : !firrtl.uint<8>
// CANON:       %0 = firrtl.wire : !firrtl.uint<8>
// CANON:       %f = firrtl.wire : !firrtl.bundle<a: uint<1>, b flip: uint<2>>
// CANON-NOT:   firrtl.node %x
// CANON:       %nf = firrtl.node sym @nf interesting_name %x {annotations = [{class = "y"}]} : !firrtl.uint<8>
// CANON:       %r = firrtl.reg interesting_name %clk
// CANON:       %rr = firrtl.regreset %clk, %rst, %c3_ui4
