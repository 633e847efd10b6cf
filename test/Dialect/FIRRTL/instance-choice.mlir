// RUN: orbek-opt %s | FileCheck %s
// RUN: orbek-opt %s --verify-roundtrip | FileCheck %s
// RUN: orbek-opt --emit-bytecode %s | orbek-opt | FileCheck %s
// RUN: orbek-opt %s | orbek-opt --mlir-print-op-generic | FileCheck %s --check-prefix=GENERIC

firrtl.circuit "Top" {
  sv.macro.decl @TARGET
  firrtl.layer @L bind {}
  firrtl.option @O {
    firrtl.option_case @X
    firrtl.option_case @Y
  }
  firrtl.module private @A(in %a: !firrtl.uint<1>) {}
  firrtl.module private @B(in %a: !firrtl.uint<1>) {}
  firrtl.extmodule private @D(in a: !firrtl.uint<1>)
  firrtl.module private @LA() attributes {layers = [@L]} {}
  firrtl.module private @LB() attributes {layers = [@L]} {}

  // CHECK-LABEL: firrtl.module @Top
  firrtl.module @Top() attributes {layers = [@L]} {
    // CHECK-NEXT: %inst_a = firrtl.instance_choice inst @A alternatives @O { @X -> @B, @Y -> @D } (in a: !firrtl.uint<1>)
    // GENERIC: "firrtl.instance_choice"() <{annotations = [], caseNames = [@O::@X, @O::@Y], domainInfo = {{\[\[\]\]}}, layers = [], moduleNames = [@A, @B, @D], name = "inst", nameKind = #firrtl<name_kind droppable_name>, portAnnotations = {{\[\[\]\]}}, portDirections = array<i1: false>, portNames = ["a"]}> : () -> !firrtl.uint<1>
    %inst_a = firrtl.instance_choice inst @A alternatives @O { @X -> @B, @Y -> @D } (in a: !firrtl.uint<1>)

    // A comma before the closing brace is accepted; the same module may be
    // chosen twice.
    // CHECK-NEXT: %c_a = firrtl.instance_choice c @A alternatives @O { @X -> @A } (in a: !firrtl.uint<1>)
    %c_a = firrtl.instance_choice c @A alternatives @O { @X -> @A, } (in a: !firrtl.uint<1>)

    // Discardable attributes are printed, `portTypes` among them.
    // CHECK-NEXT: %t_a = firrtl.instance_choice t {portTypes = [], x} @A alternatives @O { @X -> @A } (in a: !firrtl.uint<1>)
    %t_a = firrtl.instance_choice t {x, portTypes = []} @A alternatives @O { @X -> @A } (in a: !firrtl.uint<1>)

    // Symbol, name kind, the macro, annotations, layers and discardable
    // attributes.
    // CHECK-NEXT: %d_a = firrtl.instance_choice d sym @d interesting_name {annotations = [{class = "i"}], instance_macro = @TARGET, output_file = "f"} @A alternatives @O { @Y -> @B } (in a: !firrtl.uint<1> [{class = "p"}])
    // GENERIC: inner_sym = #hw<innerSym@d>, instance_macro = @TARGET
    %d_a = firrtl.instance_choice d sym @d interesting_name {instance_macro = @TARGET, annotations = [{class = "i"}], output_file = "f"} @A alternatives @O { @Y -> @B } (in a: !firrtl.uint<1> [{class = "p"}])

    // An empty name gives "inst" result names.
    // CHECK-NEXT: %inst_a_0 = firrtl.instance_choice "" @A alternatives @O { @X -> @B } (in a: !firrtl.uint<1>)
    %e_a = firrtl.instance_choice "" @A alternatives @O { @X -> @B } (in a: !firrtl.uint<1>)

    // Any symbol satisfies `instance_macro`; a nested reference there is
    // of the wrong kind and leaves it unset.
    // CHECK-NEXT: %m_a = firrtl.instance_choice m {instance_macro = @B} @A alternatives @O { @X -> @B } (in a: !firrtl.uint<1>)
    // CHECK-NEXT: %n_a = firrtl.instance_choice n @A alternatives @O { @X -> @B } (in a: !firrtl.uint<1>)
    %m_a = firrtl.instance_choice m {instance_macro = @B} @A alternatives @O { @X -> @B } (in a: !firrtl.uint<1>)
    %n_a = firrtl.instance_choice n {instance_macro = @O::@X} @A alternatives @O { @X -> @B } (in a: !firrtl.uint<1>)

    // CHECK-NEXT: firrtl.instance_choice l {layers = [@L]} @LA alternatives @O { @X -> @LB } ()
    firrtl.instance_choice l {layers = [@L]} @LA alternatives @O { @X -> @LB } ()
  }
}
