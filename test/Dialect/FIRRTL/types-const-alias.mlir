// RUN: orbek-opt %s | FileCheck %s
// RUN: orbek-opt %s | orbek-opt | FileCheck %s
// RUN: orbek-opt %s --mlir-print-op-generic | orbek-opt | FileCheck %s
// RUN: orbek-opt %s --emit-bytecode | orbek-opt | FileCheck %s
// RUN: orbek-opt %s --verify-roundtrip -o /dev/null

// A const alias is the alias of the const inner type, wherever it is
// written; the const flag of an aggregate stays on the aggregate, as with
// `const.bundle<...>`, and an inner alias keeps its name. A const prefix on
// an alias of a const type changes nothing.

firrtl.circuit "ConstAlias" {
  // CHECK-LABEL: firrtl.module @ConstAlias(
  // CHECK-SAME: in %c: !firrtl.const.uint<4>
  // CHECK-SAME: out %o: !firrtl.const.alias<A, const.uint<4>>
  // CHECK-SAME: out %p: !firrtl.const.alias<A, const.uint<4>>
  // CHECK-SAME: out %b: !firrtl.bundle<x: const.alias<A, const.uint<4>>, y: uint<1>>
  // CHECK-SAME: out %v: !firrtl.vector<const.alias<B, const.bundle<a: uint<1>, b flip: uint<2>>>, 2>
  // CHECK-SAME: out %n: !firrtl.const.alias<C, const.alias<A, const.uint<4>>>
  // CHECK-SAME: out %e: !firrtl.const.enum<a: const.alias<A, const.uint<4>>, b>
  // CHECK-SAME: out %r: !firrtl.probe<const.alias<A, const.uint<4>>>
  firrtl.module @ConstAlias(
      in %c: !firrtl.const.uint<4>,
      out %o: !firrtl.const.alias<A, uint<4>>,
      out %p: !firrtl.const.alias<A, const.uint<4>>,
      out %b: !firrtl.bundle<x: const.alias<A, uint<4>>, y: uint<1>>,
      out %v: !firrtl.vector<const.alias<B, bundle<a: uint<1>, b flip: uint<2>>>, 2>,
      out %n: !firrtl.const.alias<C, alias<A, uint<4>>>,
      out %e: !firrtl.const.enum<a: const.alias<A, uint<4>>, b>,
      out %r: !firrtl.probe<const.alias<A, uint<4>>>) {
    // Both spellings of the const alias are one type, driven by a const
    // source.
    // CHECK: firrtl.connect %o, %c : !firrtl.const.alias<A, const.uint<4>>, !firrtl.const.uint<4>
    // CHECK: firrtl.matchingconnect %p, %o : !firrtl.const.alias<A, const.uint<4>>
    firrtl.connect %o, %c : !firrtl.const.alias<A, uint<4>>, !firrtl.const.uint<4>
    firrtl.matchingconnect %p, %o : !firrtl.alias<A, const.uint<4>>
  }
}
