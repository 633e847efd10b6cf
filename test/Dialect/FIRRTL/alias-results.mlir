// RUN: orbek-opt %s | FileCheck %s
// RUN: orbek-opt %s | orbek-opt | FileCheck %s
// RUN: orbek-opt %s --verify-roundtrip | FileCheck %s
// RUN: orbek-opt --emit-bytecode %s | orbek-opt | FileCheck %s

// The access and enum ops leave their result type out of the custom form
// and infer it when reading. An op whose declared result type is an alias
// of the inferred one cannot be written that way; it prints in the generic
// form after the op name, which its parser reads back, alias included. Ops
// with the inferred type keep the custom form.

firrtl.circuit "A" {
firrtl.module @A(
    in %b: !firrtl.bundle<a: uint<1>>,
    in %ob: !firrtl.openbundle<a: uint<1>>,
    in %cob: !firrtl.openbundle<a: const.uint<1>>,
    in %v: !firrtl.vector<uint<1>, 2>,
    in %ov: !firrtl.openvector<uint<1>, 2>,
    in %i: !firrtl.uint<1>,
    in %e: !firrtl.enum<None, Some: uint<1>>) {
  // CHECK: %{{[0-9]+}} = firrtl.subfield(%b) <{fieldIndex = 0 : i32}> : (!firrtl.bundle<a: uint<1>>) -> !firrtl.alias<T, uint<1>>
  %0 = "firrtl.subfield"(%b) <{fieldIndex = 0 : i32}> : (!firrtl.bundle<a: uint<1>>) -> !firrtl.alias<T, uint<1>>
  // CHECK: %{{[0-9]+}} = firrtl.opensubfield(%ob) <{fieldIndex = 0 : i32}> : (!firrtl.openbundle<a: uint<1>>) -> !firrtl.alias<T, uint<1>>
  %1 = "firrtl.opensubfield"(%ob) <{fieldIndex = 0 : i32}> : (!firrtl.openbundle<a: uint<1>>) -> !firrtl.alias<T, uint<1>>
  // A const alias of a const field.
  // CHECK: %{{[0-9]+}} = firrtl.opensubfield(%cob) <{fieldIndex = 0 : i32}> : (!firrtl.openbundle<a: const.uint<1>>) -> !firrtl.{{(const.)?}}alias<T, const.uint<1>>
  %2 = "firrtl.opensubfield"(%cob) <{fieldIndex = 0 : i32}> : (!firrtl.openbundle<a: const.uint<1>>) -> !firrtl.alias<T, const.uint<1>>
  // CHECK: %{{[0-9]+}} = firrtl.subindex(%v) <{index = 1 : i32}> : (!firrtl.vector<uint<1>, 2>) -> !firrtl.alias<T, uint<1>>
  %3 = "firrtl.subindex"(%v) <{index = 1 : i32}> : (!firrtl.vector<uint<1>, 2>) -> !firrtl.alias<T, uint<1>>
  // CHECK: %{{[0-9]+}} = firrtl.opensubindex(%ov) <{index = 1 : i32}> : (!firrtl.openvector<uint<1>, 2>) -> !firrtl.alias<T, uint<1>>
  %4 = "firrtl.opensubindex"(%ov) <{index = 1 : i32}> : (!firrtl.openvector<uint<1>, 2>) -> !firrtl.alias<T, uint<1>>
  // CHECK: %{{[0-9]+}} = firrtl.subaccess(%v, %i) : (!firrtl.vector<uint<1>, 2>, !firrtl.uint<1>) -> !firrtl.alias<T, uint<1>>
  %5 = "firrtl.subaccess"(%v, %i) : (!firrtl.vector<uint<1>, 2>, !firrtl.uint<1>) -> !firrtl.alias<T, uint<1>>
  // The custom form's second type is the inputs' type, not the result's.
  // CHECK: %{{[0-9]+}} = firrtl.multibit_mux(%i, %i, %i) : (!firrtl.uint<1>, !firrtl.uint<1>, !firrtl.uint<1>) -> !firrtl.alias<T, uint<1>>
  %6 = "firrtl.multibit_mux"(%i, %i, %i) : (!firrtl.uint<1>, !firrtl.uint<1>, !firrtl.uint<1>) -> !firrtl.alias<T, uint<1>>
  // CHECK: %{{[0-9]+}} = firrtl.tagextract(%e) : (!firrtl.enum<None, Some: uint<1>>) -> !firrtl.alias<T, uint<1>>
  %7 = "firrtl.tagextract"(%e) : (!firrtl.enum<None, Some: uint<1>>) -> !firrtl.alias<T, uint<1>>
  // CHECK: %{{[0-9]+}} = firrtl.istag(%e) <{fieldIndex = 0 : i32}> : (!firrtl.enum<None, Some: uint<1>>) -> !firrtl.alias<T, uint<1>>
  %8 = "firrtl.istag"(%e) <{fieldIndex = 0 : i32}> : (!firrtl.enum<None, Some: uint<1>>) -> !firrtl.alias<T, uint<1>>
  // CHECK: %p = firrtl.subtag(%e) <{fieldIndex = 1 : i32}> {name = "p"} : (!firrtl.enum<None, Some: uint<1>>) -> !firrtl.alias<T, uint<1>>
  %9 = "firrtl.subtag"(%e) <{fieldIndex = 1 : i32}> {name = "p"} : (!firrtl.enum<None, Some: uint<1>>) -> !firrtl.alias<T, uint<1>>
  // enumcreate writes its result type, but reads an alias there as the enum
  // it names; a result of alias type takes the generic form too.
  // CHECK: %{{[0-9]+}} = firrtl.enumcreate(%i) <{fieldIndex = 1 : i32}> {name = "x"} : (!firrtl.uint<1>) -> !firrtl.alias<E, enum<None, Some: uint<1>>>
  %e2 = "firrtl.enumcreate"(%i) <{fieldIndex = 1 : i32}> {name = "x"} : (!firrtl.uint<1>) -> !firrtl.alias<E, enum<None, Some: uint<1>>>

  // The same ops with their inferred types keep their custom forms.
  // CHECK: firrtl.subfield %b[a] : !firrtl.bundle<a: uint<1>>
  %10 = "firrtl.subfield"(%b) <{fieldIndex = 0 : i32}> : (!firrtl.bundle<a: uint<1>>) -> !firrtl.uint<1>
  // CHECK: firrtl.opensubfield %cob[a] : !firrtl.openbundle<a: const.uint<1>>
  %11 = "firrtl.opensubfield"(%cob) <{fieldIndex = 0 : i32}> : (!firrtl.openbundle<a: const.uint<1>>) -> !firrtl.const.uint<1>
  // CHECK: firrtl.subindex %v[1] : !firrtl.vector<uint<1>, 2>
  %12 = "firrtl.subindex"(%v) <{index = 1 : i32}> : (!firrtl.vector<uint<1>, 2>) -> !firrtl.uint<1>
  // CHECK: firrtl.opensubindex %ov[1] : !firrtl.openvector<uint<1>, 2>
  %13 = "firrtl.opensubindex"(%ov) <{index = 1 : i32}> : (!firrtl.openvector<uint<1>, 2>) -> !firrtl.uint<1>
  // CHECK: firrtl.subaccess %v[%i] : !firrtl.vector<uint<1>, 2>, !firrtl.uint<1>
  %14 = "firrtl.subaccess"(%v, %i) : (!firrtl.vector<uint<1>, 2>, !firrtl.uint<1>) -> !firrtl.uint<1>
  // CHECK: firrtl.multibit_mux %i, %i, %i : !firrtl.uint<1>, !firrtl.uint<1>
  %15 = "firrtl.multibit_mux"(%i, %i, %i) : (!firrtl.uint<1>, !firrtl.uint<1>, !firrtl.uint<1>) -> !firrtl.uint<1>
  // CHECK: firrtl.tagextract %e : !firrtl.enum<None, Some: uint<1>>
  %16 = "firrtl.tagextract"(%e) : (!firrtl.enum<None, Some: uint<1>>) -> !firrtl.uint<1>
  // CHECK: firrtl.istag %e None : !firrtl.enum<None, Some: uint<1>>
  %17 = "firrtl.istag"(%e) <{fieldIndex = 0 : i32}> : (!firrtl.enum<None, Some: uint<1>>) -> !firrtl.uint<1>
  // CHECK: %p_0 = firrtl.subtag %e[Some] {name = "p"} : !firrtl.enum<None, Some: uint<1>>
  %18 = "firrtl.subtag"(%e) <{fieldIndex = 1 : i32}> {name = "p"} : (!firrtl.enum<None, Some: uint<1>>) -> !firrtl.uint<1>
  // CHECK: firrtl.enumcreate Some(%i) {name = "x"} : (!firrtl.uint<1>) -> !firrtl.enum<None, Some: uint<1>>
  %19 = "firrtl.enumcreate"(%i) <{fieldIndex = 1 : i32}> {name = "x"} : (!firrtl.uint<1>) -> !firrtl.enum<None, Some: uint<1>>
}
}
