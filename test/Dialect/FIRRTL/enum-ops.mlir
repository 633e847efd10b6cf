// RUN: orbek-opt %s | FileCheck %s
// RUN: orbek-opt %s --verify-roundtrip | FileCheck %s
// RUN: orbek-opt --emit-bytecode %s | orbek-opt | FileCheck %s
// RUN: orbek-opt %s --mlir-print-op-generic | FileCheck %s --check-prefix=GENERIC

// Making enum values and taking them apart. The GENERIC lines show the
// stored variant positions and the inferred result types.

firrtl.circuit "Enums" {
// CHECK-LABEL: firrtl.module @Enums
firrtl.module @Enums(
    in %e: !firrtl.enum<None, Some: uint<8>>,
    in %ce: !firrtl.const.enum<None, Some: uint<8>>,
    in %ae: !firrtl.alias<Opt, enum<None, Some: uint<8>>>,
    in %three: !firrtl.enum<A, B: uint<1>, C: sint<2>>,
    in %one: !firrtl.enum<Only = 0>,
    in %none: !firrtl.enum<>,
    in %q: !firrtl.enum<"0q", ok: uint<1>>,
    in %v: !firrtl.uint<8>,
    in %cv: !firrtl.const.uint<8>,
    in %z: !firrtl.uint<0>) {

  // CHECK: %{{[0-9]+}} = firrtl.enumcreate Some(%v) : (!firrtl.uint<8>) -> !firrtl.enum<None, Some: uint<8>>
  // GENERIC: "firrtl.enumcreate"(%arg7) <{fieldIndex = 1 : i32}> : (!firrtl.uint<8>) -> !firrtl.enum<None, Some: uint<8>>
  %0 = firrtl.enumcreate Some(%v) : (!firrtl.uint<8>) -> !firrtl.enum<None, Some: uint<8>>
  // The variant without a payload takes a zero-width value.
  // CHECK: %{{[0-9]+}} = firrtl.enumcreate None(%z) : (!firrtl.uint<0>) -> !firrtl.enum<None, Some: uint<8>>
  // GENERIC: <{fieldIndex = 0 : i32}> : (!firrtl.uint<0>) -> !firrtl.enum<None, Some: uint<8>>
  %1 = firrtl.enumcreate None(%z) : (!firrtl.uint<0>) -> !firrtl.enum<None, Some: uint<8>>
  // A const payload may make a non-const enum; `name` names nothing.
  // CHECK: %{{[0-9]+}} = firrtl.enumcreate Some(%cv) {name = "x"} : (!firrtl.const.uint<8>) -> !firrtl.enum<None, Some: uint<8>>
  %2 = firrtl.enumcreate Some(%cv) {name = "x"} : (!firrtl.const.uint<8>) -> !firrtl.enum<None, Some: uint<8>>
  // CHECK: %{{[0-9]+}} = firrtl.enumcreate Some(%cv) : (!firrtl.const.uint<8>) -> !firrtl.const.enum<None, Some: uint<8>>
  %3 = firrtl.enumcreate Some(%cv) : (!firrtl.const.uint<8>) -> !firrtl.const.enum<None, Some: uint<8>>
  // A variant name that is not a keyword is quoted.
  // CHECK: %{{[0-9]+}} = firrtl.enumcreate "0q"(%z) : (!firrtl.uint<0>) -> !firrtl.enum<"0q", ok: uint<1>>
  // GENERIC: <{fieldIndex = 0 : i32}> : (!firrtl.uint<0>) -> !firrtl.enum<"0q", ok: uint<1>>
  %4 = "firrtl.enumcreate"(%z) <{fieldIndex = 0 : i32}> : (!firrtl.uint<0>) -> !firrtl.enum<"0q", ok: uint<1>>
  // A written alias is replaced by the enum it names.
  // CHECK: %{{[0-9]+}} = firrtl.enumcreate Some(%v) : (!firrtl.uint<8>) -> !firrtl.enum<None, Some: uint<8>>
  %5 = firrtl.enumcreate Some(%v) : (!firrtl.uint<8>) -> !firrtl.alias<Opt, enum<None, Some: uint<8>>>

  // CHECK: %{{[0-9]+}} = firrtl.istag %e Some : !firrtl.enum<None, Some: uint<8>>
  // GENERIC: "firrtl.istag"(%arg0) <{fieldIndex = 1 : i32}> : (!firrtl.enum<None, Some: uint<8>>) -> !firrtl.uint<1>
  %6 = firrtl.istag %e Some : !firrtl.enum<None, Some: uint<8>>
  // CHECK: %isNone = firrtl.istag %ce None {name = "isNone"} : !firrtl.const.enum<None, Some: uint<8>>
  // GENERIC: <{fieldIndex = 0 : i32}> {name = "isNone"} : (!firrtl.const.enum<None, Some: uint<8>>) -> !firrtl.const.uint<1>
  %7 = firrtl.istag %ce None {name = "isNone"} : !firrtl.const.enum<None, Some: uint<8>>
  // CHECK: %{{[0-9]+}} = firrtl.istag %ae Some : !firrtl.alias<Opt, enum<None, Some: uint<8>>>
  %8 = firrtl.istag %ae Some : !firrtl.alias<Opt, enum<None, Some: uint<8>>>
  // CHECK: %{{[0-9]+}} = firrtl.istag %q "0q" : !firrtl.enum<"0q", ok: uint<1>>
  %9 = firrtl.istag %q "0q" : !firrtl.enum<"0q", ok: uint<1>>

  // CHECK: %{{[0-9]+}} = firrtl.subtag %e[Some] : !firrtl.enum<None, Some: uint<8>>
  // GENERIC: "firrtl.subtag"(%arg0) <{fieldIndex = 1 : i32}> : (!firrtl.enum<None, Some: uint<8>>) -> !firrtl.uint<8>
  %10 = firrtl.subtag %e[Some] : !firrtl.enum<None, Some: uint<8>>
  // GENERIC: <{fieldIndex = 0 : i32}> : (!firrtl.enum<None, Some: uint<8>>) -> !firrtl.uint<0>
  %11 = firrtl.subtag %e[None] : !firrtl.enum<None, Some: uint<8>>
  // GENERIC: <{fieldIndex = 1 : i32}> : (!firrtl.const.enum<None, Some: uint<8>>) -> !firrtl.const.uint<8>
  %12 = firrtl.subtag %ce[Some] : !firrtl.const.enum<None, Some: uint<8>>
  // CHECK: %payload = firrtl.subtag %ae[Some] {name = "payload"} : !firrtl.alias<Opt, enum<None, Some: uint<8>>>
  // GENERIC: <{fieldIndex = 1 : i32}> {name = "payload"} : (!firrtl.alias<Opt, enum<None, Some: uint<8>>>) -> !firrtl.uint<8>
  %13 = firrtl.subtag %ae[Some] {name = "payload"} : !firrtl.alias<Opt, enum<None, Some: uint<8>>>
  // GENERIC: <{fieldIndex = 2 : i32}> : (!firrtl.enum<A, B: uint<1>, C: sint<2>>) -> !firrtl.sint<2>
  %14 = firrtl.subtag %three[C] : !firrtl.enum<A, B: uint<1>, C: sint<2>>

  // The tag is as wide as the largest tag value and never const.
  // CHECK: %{{[0-9]+}} = firrtl.tagextract %e : !firrtl.enum<None, Some: uint<8>>
  // GENERIC: "firrtl.tagextract"(%arg0) : (!firrtl.enum<None, Some: uint<8>>) -> !firrtl.uint<1>
  %15 = firrtl.tagextract %e : !firrtl.enum<None, Some: uint<8>>
  // GENERIC: (!firrtl.enum<A, B: uint<1>, C: sint<2>>) -> !firrtl.uint<2>
  %16 = firrtl.tagextract %three : !firrtl.enum<A, B: uint<1>, C: sint<2>>
  // GENERIC: (!firrtl.enum<Only>) -> !firrtl.uint<0>
  %17 = firrtl.tagextract %one : !firrtl.enum<Only = 0>
  // GENERIC: (!firrtl.enum<>) -> !firrtl.uint<0>
  %18 = firrtl.tagextract %none : !firrtl.enum<>
  // CHECK: %tag = firrtl.tagextract %ce {name = "tag"} : !firrtl.const.enum<None, Some: uint<8>>
  // GENERIC: {name = "tag"} : (!firrtl.const.enum<None, Some: uint<8>>) -> !firrtl.uint<1>
  %19 = firrtl.tagextract %ce {name = "tag"} : !firrtl.const.enum<None, Some: uint<8>>
  // A declared alias of the inferred type is accepted.
  // GENERIC: (!firrtl.enum<None, Some: uint<8>>) -> !firrtl.alias<Tag, uint<1>>
  %20 = "firrtl.tagextract"(%e) : (!firrtl.enum<None, Some: uint<8>>) -> !firrtl.alias<Tag, uint<1>>
}
}
