// RUN: orbek-opt %s | FileCheck %s
// RUN: orbek-opt %s --verify-roundtrip | FileCheck %s
// RUN: orbek-opt --emit-bytecode %s | orbek-opt | FileCheck %s
// RUN: orbek-opt %s --mlir-print-op-generic | FileCheck %s --check-prefix=GENERIC

// Field, index and dynamic access, and aggregate creation. The GENERIC lines
// show the inferred result types, which the text never writes.

firrtl.circuit "Access" {
// CHECK-LABEL: firrtl.module @Access
firrtl.module @Access(
    in %b: !firrtl.bundle<valid: uint<1>, ready flip: uint<1>, "0x": vector<uint<8>, 2>>,
    in %cb: !firrtl.const.bundle<a: uint<1>, b: vector<uint<2>, 2>>,
    in %mb: !firrtl.bundle<a: const.uint<1>, b: uint<2>>,
    in %ab: !firrtl.alias<Pair, bundle<a: uint<1>, b: sint<2>>>,
    out %ob: !firrtl.openbundle<p: probe<uint<1>>, d: uint<2>>,
    out %cob: !firrtl.const.openbundle<d: uint<2>, v: openvector<uint<1>, 2>>,
    in %v: !firrtl.vector<uint<8>, 4>,
    in %cv: !firrtl.const.vector<bundle<x: uint<1>, y: vector<uint<2>, 1>>, 2>,
    in %vc: !firrtl.vector<const.uint<8>, 4>,
    in %av: !firrtl.alias<Vec, vector<uint<8>, 2>>,
    out %ov: !firrtl.openvector<probe<uint<8>>, 2>,
    in %i: !firrtl.uint<2>,
    in %ci: !firrtl.const.uint<2>,
    in %ai: !firrtl.alias<Idx, uint<1>>,
    in %x: !firrtl.uint<1>,
    in %y: !firrtl.sint<4>) {

  // CHECK: %{{[0-9]+}} = firrtl.subfield %b[valid] : !firrtl.bundle<valid: uint<1>, ready flip: uint<1>, "0x": vector<uint<8>, 2>>
  // GENERIC: "firrtl.subfield"(%arg0) <{fieldIndex = 0 : i32}> : (!firrtl.bundle<{{.*}}>) -> !firrtl.uint<1>
  %0 = firrtl.subfield %b[valid] : !firrtl.bundle<valid: uint<1>, ready flip: uint<1>, "0x": vector<uint<8>, 2>>
  // A name that is not a keyword is quoted; a `name` attribute names the
  // result.
  // CHECK: %digits = firrtl.subfield %b["0x"] {name = "digits"} : !firrtl.bundle<valid: uint<1>, ready flip: uint<1>, "0x": vector<uint<8>, 2>>
  // GENERIC: <{fieldIndex = 2 : i32}> {name = "digits"} : (!firrtl.bundle<{{.*}}>) -> !firrtl.vector<uint<8>, 2>
  %1 = firrtl.subfield %b["0x"] {name = "digits"} : !firrtl.bundle<valid: uint<1>, ready flip: uint<1>, "0x": vector<uint<8>, 2>>
  // A quoted name that is a keyword prints bare.
  // CHECK: %{{[0-9]+}} = firrtl.subfield %b[ready] :
  // GENERIC: <{fieldIndex = 1 : i32}>
  %2 = firrtl.subfield %b["ready"] : !firrtl.bundle<valid: uint<1>, ready flip: uint<1>, "0x": vector<uint<8>, 2>>

  // A const bundle makes every field const; a non-const bundle keeps the
  // field's own const.
  // GENERIC: <{fieldIndex = 1 : i32}> : (!firrtl.const.bundle<{{.*}}>) -> !firrtl.const.vector<uint<2>, 2>
  %3 = firrtl.subfield %cb[b] : !firrtl.const.bundle<a: uint<1>, b: vector<uint<2>, 2>>
  // GENERIC: <{fieldIndex = 0 : i32}> : (!firrtl.bundle<a: const.uint<1>, b: uint<2>>) -> !firrtl.const.uint<1>
  %4 = firrtl.subfield %mb[a] : !firrtl.bundle<a: const.uint<1>, b: uint<2>>
  // GENERIC: <{fieldIndex = 1 : i32}> : (!firrtl.bundle<a: const.uint<1>, b: uint<2>>) -> !firrtl.uint<2>
  %5 = firrtl.subfield %mb[b] : !firrtl.bundle<a: const.uint<1>, b: uint<2>>
  // An alias of a bundle prints as written and yields the field type.
  // CHECK: %{{[0-9]+}} = firrtl.subfield %ab[b] : !firrtl.alias<Pair, bundle<a: uint<1>, b: sint<2>>>
  // GENERIC: <{fieldIndex = 1 : i32}> : (!firrtl.alias<Pair, bundle<a: uint<1>, b: sint<2>>>) -> !firrtl.sint<2>
  %6 = firrtl.subfield %ab[b] : !firrtl.alias<Pair, bundle<a: uint<1>, b: sint<2>>>
  // A declared type that differs from the inferred one only by aliases.
  // GENERIC: <{fieldIndex = 0 : i32}> : (!firrtl.alias<Pair, {{.*}}>) -> !firrtl.alias<Bit, uint<1>>
  %7 = "firrtl.subfield"(%ab) <{fieldIndex = 0 : i32}> : (!firrtl.alias<Pair, bundle<a: uint<1>, b: sint<2>>>) -> !firrtl.alias<Bit, uint<1>>

  // Open bundles hand out probes as they are and carry const onto
  // hardware fields.
  // CHECK: %{{[0-9]+}} = firrtl.opensubfield %ob[p] : !firrtl.openbundle<p: probe<uint<1>>, d: uint<2>>
  // GENERIC: "firrtl.opensubfield"(%arg4) <{fieldIndex = 0 : i32}> : (!firrtl.openbundle<{{.*}}>) -> !firrtl.probe<uint<1>>
  %8 = firrtl.opensubfield %ob[p] : !firrtl.openbundle<p: probe<uint<1>>, d: uint<2>>
  // GENERIC: <{fieldIndex = 1 : i32}> : (!firrtl.openbundle<{{.*}}>) -> !firrtl.uint<2>
  %9 = firrtl.opensubfield %ob[d] : !firrtl.openbundle<p: probe<uint<1>>, d: uint<2>>
  // GENERIC: <{fieldIndex = 0 : i32}> : (!firrtl.const.openbundle<{{.*}}>) -> !firrtl.const.uint<2>
  %10 = firrtl.opensubfield %cob[d] : !firrtl.const.openbundle<d: uint<2>, v: openvector<uint<1>, 2>>
  // GENERIC: <{fieldIndex = 1 : i32}> : (!firrtl.const.openbundle<{{.*}}>) -> !firrtl.const.openvector<uint<1>, 2>
  %11 = firrtl.opensubfield %cob[v] : !firrtl.const.openbundle<d: uint<2>, v: openvector<uint<1>, 2>>

  // CHECK: %{{[0-9]+}} = firrtl.subindex %v[3] : !firrtl.vector<uint<8>, 4>
  // GENERIC: "firrtl.subindex"(%arg6) <{index = 3 : i32}> : (!firrtl.vector<uint<8>, 4>) -> !firrtl.uint<8>
  %12 = firrtl.subindex %v[3] : !firrtl.vector<uint<8>, 4>
  // CHECK: %elt = firrtl.subindex %cv[1] {name = "elt"} : !firrtl.const.vector<bundle<x: uint<1>, y: vector<uint<2>, 1>>, 2>
  // GENERIC: <{index = 1 : i32}> {name = "elt"} : (!firrtl.const.vector<{{.*}}>) -> !firrtl.const.bundle<x: uint<1>, y: vector<uint<2>, 1>>
  %13 = firrtl.subindex %cv[1] {name = "elt"} : !firrtl.const.vector<bundle<x: uint<1>, y: vector<uint<2>, 1>>, 2>
  // GENERIC: <{index = 0 : i32}> : (!firrtl.vector<const.uint<8>, 4>) -> !firrtl.const.uint<8>
  %14 = firrtl.subindex %vc[0] : !firrtl.vector<const.uint<8>, 4>
  // CHECK: %{{[0-9]+}} = firrtl.subindex %av[1] : !firrtl.alias<Vec, vector<uint<8>, 2>>
  // GENERIC: <{index = 1 : i32}> : (!firrtl.alias<Vec, vector<uint<8>, 2>>) -> !firrtl.uint<8>
  %15 = firrtl.subindex %av[1] : !firrtl.alias<Vec, vector<uint<8>, 2>>
  // CHECK: %{{[0-9]+}} = firrtl.opensubindex %ov[1] : !firrtl.openvector<probe<uint<8>>, 2>
  // GENERIC: "firrtl.opensubindex"(%arg10) <{index = 1 : i32}> : (!firrtl.openvector<probe<uint<8>>, 2>) -> !firrtl.probe<uint<8>>
  %16 = firrtl.opensubindex %ov[1] : !firrtl.openvector<probe<uint<8>>, 2>

  // CHECK: %{{[0-9]+}} = firrtl.subaccess %v[%i] : !firrtl.vector<uint<8>, 4>, !firrtl.uint<2>
  // GENERIC: "firrtl.subaccess"(%arg6, %arg11) : (!firrtl.vector<uint<8>, 4>, !firrtl.uint<2>) -> !firrtl.uint<8>
  %17 = firrtl.subaccess %v[%i] : !firrtl.vector<uint<8>, 4>, !firrtl.uint<2>
  // A const index keeps the const of the vector; a non-const one drops
  // const at every level.
  // GENERIC: (!firrtl.const.vector<{{.*}}>, !firrtl.const.uint<2>) -> !firrtl.const.bundle<x: uint<1>, y: vector<uint<2>, 1>>
  %18 = firrtl.subaccess %cv[%ci] : !firrtl.const.vector<bundle<x: uint<1>, y: vector<uint<2>, 1>>, 2>, !firrtl.const.uint<2>
  // GENERIC: (!firrtl.const.vector<{{.*}}>, !firrtl.uint<2>) -> !firrtl.bundle<x: uint<1>, y: vector<uint<2>, 1>>
  %19 = firrtl.subaccess %cv[%i] : !firrtl.const.vector<bundle<x: uint<1>, y: vector<uint<2>, 1>>, 2>, !firrtl.uint<2>
  // GENERIC: (!firrtl.vector<const.uint<8>, 4>, !firrtl.uint<2>) -> !firrtl.uint<8>
  %20 = firrtl.subaccess %vc[%i] : !firrtl.vector<const.uint<8>, 4>, !firrtl.uint<2>
  // CHECK: %at = firrtl.subaccess %av[%ai] {name = "at"} : !firrtl.alias<Vec, vector<uint<8>, 2>>, !firrtl.alias<Idx, uint<1>>
  // GENERIC: (!firrtl.alias<Vec, vector<uint<8>, 2>>, !firrtl.alias<Idx, uint<1>>) -> !firrtl.uint<8>
  %21 = firrtl.subaccess %av[%ai] {name = "at"} : !firrtl.alias<Vec, vector<uint<8>, 2>>, !firrtl.alias<Idx, uint<1>>

  // CHECK: %{{[0-9]+}} = firrtl.multibit_mux %i, %{{[0-9]+}}, %{{[0-9]+}}, %{{[0-9]+}} : !firrtl.uint<2>, !firrtl.uint<8>
  // GENERIC: "firrtl.multibit_mux"(%arg11, %{{.*}}, %{{.*}}, %{{.*}}) : (!firrtl.uint<2>, !firrtl.uint<8>, !firrtl.uint<8>, !firrtl.uint<8>) -> !firrtl.uint<8>
  %22 = firrtl.multibit_mux %i, %12, %17, %20 : !firrtl.uint<2>, !firrtl.uint<8>
  // CHECK: %sel = firrtl.multibit_mux %x, %x {name = "sel"} : !firrtl.uint<1>, !firrtl.uint<1>
  %23 = firrtl.multibit_mux %x, %x {name = "sel"} : !firrtl.uint<1>, !firrtl.uint<1>

  // CHECK: %{{[0-9]+}} = firrtl.bundlecreate %x, %y : (!firrtl.uint<1>, !firrtl.sint<4>) -> !firrtl.bundle<a: uint<1>, b: sint<4>>
  %24 = firrtl.bundlecreate %x, %y : (!firrtl.uint<1>, !firrtl.sint<4>) -> !firrtl.bundle<a: uint<1>, b: sint<4>>
  // No name is taken from `name`; flips are not looked at; aliases are
  // seen through; a const operand may feed a non-const field.
  // CHECK: %{{[0-9]+}} = firrtl.bundlecreate %x, %{{[0-9]+}} {name = "n"} : (!firrtl.uint<1>, !firrtl.const.uint<1>) -> !firrtl.alias<Two, bundle<a: uint<1>, b flip: uint<1>>>
  %25 = firrtl.bundlecreate %x, %4 {name = "n"} : (!firrtl.uint<1>, !firrtl.const.uint<1>) -> !firrtl.alias<Two, bundle<a: uint<1>, b flip: uint<1>>>
  // CHECK: %{{[0-9]+}} = firrtl.bundlecreate  : () -> !firrtl.bundle<>
  %26 = firrtl.bundlecreate : () -> !firrtl.bundle<>
  // CHECK: %{{[0-9]+}} = firrtl.vectorcreate %x, %{{[0-9]+}} : (!firrtl.uint<1>, !firrtl.const.uint<1>) -> !firrtl.vector<uint<1>, 2>
  %27 = firrtl.vectorcreate %x, %4 : (!firrtl.uint<1>, !firrtl.const.uint<1>) -> !firrtl.vector<uint<1>, 2>
  // CHECK: %{{[0-9]+}} = firrtl.vectorcreate %{{[0-9]+}}, %{{[0-9]+}} : (!firrtl.const.uint<1>, !firrtl.const.uint<1>) -> !firrtl.const.vector<uint<1>, 2>
  %28 = firrtl.vectorcreate %4, %4 : (!firrtl.const.uint<1>, !firrtl.const.uint<1>) -> !firrtl.const.vector<uint<1>, 2>
  // CHECK: %{{[0-9]+}} = firrtl.vectorcreate  : () -> !firrtl.vector<uint<8>, 0>
  %29 = firrtl.vectorcreate : () -> !firrtl.vector<uint<8>, 0>
}
}
