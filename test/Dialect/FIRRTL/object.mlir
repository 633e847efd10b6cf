// RUN: orbek-opt %s | FileCheck %s
// RUN: orbek-opt %s --verify-roundtrip | FileCheck %s
// RUN: orbek-opt --emit-bytecode %s | orbek-opt | FileCheck %s
// RUN: orbek-opt %s | orbek-opt --mlir-print-op-generic | FileCheck %s --check-prefix=GENERIC

firrtl.circuit "Top" {
  firrtl.class private @Counter(in %width: !firrtl.integer,
                                out %count: !firrtl.integer) {}
  firrtl.extclass private @Ext(in "a b": !firrtl.string)
  firrtl.class private @Empty() {}

  // CHECK-LABEL: firrtl.module @Top
  firrtl.module @Top() {
    // The result's SSA name carries `name`.
    // CHECK-NEXT: %obj = firrtl.object @Counter(in width: !firrtl.integer, out count: !firrtl.integer)
    // GENERIC: %{{.+}} = "firrtl.object"() <{name = "obj"}> : () -> !firrtl.class<@Counter(in width: !firrtl.integer, out count: !firrtl.integer)>
    %obj = firrtl.object @Counter(in width: !firrtl.integer, out count: !firrtl.integer)

    // A name the SSA name cannot carry is written in the dictionary.
    // CHECK-NEXT: %obj_0 = firrtl.object {name = "obj"} @Counter(
    %obj2 = firrtl.object {name = "obj"} @Counter(in width: !firrtl.integer, out count: !firrtl.integer)

    // An object of an external class; discardable attributes stay.
    // CHECK-NEXT: %e = firrtl.object {tag} @Ext(in "a b": !firrtl.string)
    %e = firrtl.object {tag} @Ext(in "a b": !firrtl.string)
  }

  // Classes hold objects too.
  // CHECK-LABEL: firrtl.class private @Holder
  // CHECK-NEXT: %empty = firrtl.object @Empty()
  firrtl.class private @Holder() {
    %empty = firrtl.object @Empty()
  }
}
