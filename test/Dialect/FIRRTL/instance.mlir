// RUN: orbek-opt %s | FileCheck %s
// RUN: orbek-opt %s --verify-roundtrip | FileCheck %s
// RUN: orbek-opt --emit-bytecode %s | orbek-opt | FileCheck %s
// RUN: orbek-opt %s | orbek-opt --mlir-print-op-generic | FileCheck %s --check-prefix=GENERIC

firrtl.circuit "Top" {
  firrtl.layer @A bind {
    firrtl.layer @B bind {}
  }
  firrtl.module private @Sub(in %clk: !firrtl.clock [{class = "c"}],
                             out %q: !firrtl.uint<8>) {}
  firrtl.module private @NoPorts() {}
  firrtl.module private @NeedsA() attributes {layers = [@A]} {}
  firrtl.module private @NeedsAB() attributes {layers = [@A::@B]} {}
  firrtl.extmodule private @Ext(in "a b": !firrtl.uint<1>)
  firrtl.intmodule private @Int(in i: !firrtl.clock) attributes {intrinsic = "orbek.clock_gate"}
  firrtl.extclass private @ExtClass(in p: !firrtl.string)

  // CHECK-LABEL: firrtl.module @Top
  firrtl.module @Top() attributes {layers = [@A::@B]} {
    // The results are named after the instance and its ports; the printed
    // form has no dictionary when nothing is left after elision, and the
    // port annotations are not the module's.
    // CHECK-NEXT: %u_clk, %u_q = firrtl.instance u @Sub(in clk: !firrtl.clock, out q: !firrtl.uint<8>)
    // GENERIC: "firrtl.instance"() <{annotations = [], domainInfo = {{\[\[\], \[\]\]}}, layers = [], moduleName = @Sub, name = "u", nameKind = #firrtl<name_kind droppable_name>, portAnnotations = {{\[\[\], \[\]\]}}, portDirections = array<i1: false, true>, portNames = ["clk", "q"]}> : () -> (!firrtl.clock, !firrtl.uint<8>)
    %u_clk, %u_q = firrtl.instance u @Sub(in clk: !firrtl.clock, out q: !firrtl.uint<8>)

    // Everything the syntax has, with the flags and annotations in the
    // dictionary.
    // CHECK-NEXT: %v_clk, %v_q = firrtl.instance v sym @v interesting_name {annotations = [{class = "i"}], doNotPrint, lowerToBind} @Sub(in clk: !firrtl.clock [{class = "p"}], out q: !firrtl.uint<8>)
    // GENERIC: inner_sym = #hw<innerSym@v>
    %v_clk, %v_q = firrtl.instance v sym @v interesting_name {lowerToBind, doNotPrint, annotations = [{class = "i"}]} @Sub(in clk: !firrtl.clock [{class = "p"}], out q: !firrtl.uint<8>)

    // "droppable_name" is the default and is not printed.
    // CHECK-NEXT: %w_clk, %w_q = firrtl.instance w @Sub(
    %w_clk, %w_q = firrtl.instance w droppable_name @Sub(in clk: !firrtl.clock, out q: !firrtl.uint<8>)

    // An empty name is a quoted string; its results are named "inst_".
    // CHECK-NEXT: %inst_clk, %inst_q = firrtl.instance "" @Sub(
    %e_clk, %e_q = firrtl.instance "" @Sub(in clk: !firrtl.clock, out q: !firrtl.uint<8>)

    // No ports, no results.
    // CHECK-NEXT: firrtl.instance none @NoPorts()
    firrtl.instance none @NoPorts()

    // Required layers sit in the dictionary; @A is met by the enabled
    // @A::@B, as is @A::@B itself.
    // CHECK-NEXT: firrtl.instance a {layers = [@A]} @NeedsA()
    // CHECK-NEXT: firrtl.instance ab {layers = [@A::@B]} @NeedsAB()
    firrtl.instance a {layers = [@A]} @NeedsA()
    firrtl.instance ab {layers = [@A::@B]} @NeedsAB()

    // Discardable attributes are printed even where their names are ones the
    // syntax stands for, such as `portTypes`, which is not an attribute of
    // the op.
    // CHECK-NEXT: %d_clk, %d_q = firrtl.instance d {aaa, portTypes = [1], zzz = 2 : i64} @Sub(
    // GENERIC: "firrtl.instance"() <{{.*}}name = "d"{{.*}}}> {aaa, portTypes = [1], zzz = 2 : i64}
    %d_clk, %d_q = "firrtl.instance"() <{annotations = [], domainInfo = [[], []], layers = [], moduleName = @Sub, name = "d", nameKind = #firrtl<name_kind droppable_name>, portAnnotations = [[], []], portDirections = array<i1: false, true>, portNames = ["clk", "q"]}> {portTypes = [1], zzz = 2, aaa} : () -> (!firrtl.clock, !firrtl.uint<8>)

    // Names that are not keywords are quoted; discardable attributes stay.
    // CHECK-NEXT: %my_inst_a_b = firrtl.instance "my inst" {output_file = "x"} @Ext(in "a b": !firrtl.uint<1>)
    %x = firrtl.instance "my inst" {output_file = "x"} @Ext(in "a b": !firrtl.uint<1>)

    // Intrinsic modules and external classes may be instantiated.
    // CHECK-NEXT: %i_i = firrtl.instance i @Int(in i: !firrtl.clock)
    // CHECK-NEXT: %c_p = firrtl.instance c @ExtClass(in p: !firrtl.string)
    %i_i = firrtl.instance i @Int(in i: !firrtl.clock)
    %c_p = firrtl.instance c @ExtClass(in p: !firrtl.string)

    // A full inner-symbol list is read after `sym` as well.
    // CHECK-NEXT: firrtl.instance s sym @s @NoPorts()
    firrtl.instance s sym [<@s,0,public>] @NoPorts()
  }
}
