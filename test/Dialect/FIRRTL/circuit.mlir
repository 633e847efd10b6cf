// RUN: orbek-opt %s --split-input-file | FileCheck %s
// RUN: orbek-opt %s --split-input-file --verify-roundtrip | FileCheck %s
// RUN: orbek-opt --emit-bytecode %s | orbek-opt | FileCheck %s --check-prefix=BYTECODE
// RUN: orbek-opt %s --split-input-file --mlir-print-op-generic | FileCheck %s --check-prefix=GENERIC

// An empty `annotations` is not printed and is restored when read.
// CHECK-LABEL: firrtl.circuit "Simple" {
// CHECK-NEXT: firrtl.module @Simple() {
// GENERIC: "firrtl.circuit"() <{annotations = [], name = "Simple"}>
// BYTECODE: firrtl.circuit "Simple" {
firrtl.circuit "Simple" {
  firrtl.module @Simple() {}
}

// -----

// The optional attributes are written in the dictionary only; the library
// keeps them without giving them a meaning.
// CHECK-LABEL: firrtl.circuit "Attrs" attributes {annotations = [{class = "a"}], default_layer_specialization = #firrtl<layerspecialization disable>, disable_layers = [@B], enable_layers = [@A, @A::@C], select_inst_choice = ["x"]} {
// GENERIC: "firrtl.circuit"() <{annotations = [{class = "a"}], default_layer_specialization = #firrtl<layerspecialization disable>, disable_layers = [@B], enable_layers = [@A, @A::@C], name = "Attrs", select_inst_choice = ["x"]}>
firrtl.circuit "Attrs" attributes {
    annotations = [{class = "a"}], enable_layers = [@A, @A::@C],
    disable_layers = [@B],
    default_layer_specialization = #firrtl<layerspecialization disable>,
    select_inst_choice = ["x"]} {
  firrtl.module @Attrs() {}
}

// -----

// Any public module-like op named like the circuit is its main module.
// CHECK-LABEL: firrtl.circuit "ExtMain"
firrtl.circuit "ExtMain" {
  firrtl.extmodule @ExtMain()
}

// -----

// CHECK-LABEL: firrtl.circuit "ClassMain"
firrtl.circuit "ClassMain" {
  firrtl.class @ClassMain() {}
}

// -----

// External modules of one defname: widths may differ when either takes
// parameters. The first parameterised one is replaced by the next one
// without parameters as the one to compare with.
// CHECK-LABEL: firrtl.circuit "Defnames"
firrtl.circuit "Defnames" {
  firrtl.module @Defnames() {}
  firrtl.extmodule private @A<W: i32 = 1>(in a: !firrtl.uint<1>) attributes {defname = "Ext"}
  firrtl.extmodule private @B(in a: !firrtl.uint<2>) attributes {defname = "Ext"}
  firrtl.extmodule private @C<W: i32 = 3>(in a: !firrtl.uint<3>) attributes {defname = "Ext"}
  // A defname naming another external module is no conflict.
  firrtl.extmodule private @D(in a: !firrtl.uint<1>) attributes {defname = "A"}
}

// -----

// Only one module carries the design-under-test annotation; annotations on
// external modules and on ports do not count.
// CHECK-LABEL: firrtl.circuit "DUT"
firrtl.circuit "DUT" {
  firrtl.module @DUT() attributes {annotations = [{class = "velmar.enterprise.firrtl.MarkDUTAnnotation"}]} {}
  firrtl.extmodule private @Ext() attributes {annotations = [{class = "velmar.enterprise.firrtl.MarkDUTAnnotation"}]}
  firrtl.module private @Port(in %a: !firrtl.uint<1> [{class = "velmar.enterprise.firrtl.MarkDUTAnnotation"}]) {}
}

// -----

// A circuit created generically without `annotations` gets the empty array.
// CHECK-LABEL: firrtl.circuit "Generic" {
// GENERIC: "firrtl.circuit"() <{annotations = [], name = "Generic"}>
"firrtl.circuit"() <{name = "Generic"}> ({
  firrtl.module @Generic() {}
}) : () -> ()
