// RUN: orbek-opt %s | FileCheck %s
// RUN: orbek-opt %s --verify-roundtrip | FileCheck %s
// RUN: orbek-opt --emit-bytecode %s | orbek-opt | FileCheck %s
// RUN: orbek-opt %s --mlir-print-op-generic | FileCheck %s --check-prefix=GENERIC
// RUN: orbek-opt %s --canonicalize --cse | FileCheck %s --check-prefix=CANON

firrtl.circuit "Top" {
  firrtl.class private @Counter(in %width: !firrtl.integer,
                                out %count: !firrtl.integer) {
    firrtl.propassign %count, %width : !firrtl.integer
  }

  // CHECK-LABEL: firrtl.module @Top(
  // GENERIC-LABEL: "firrtl.module"
  firrtl.module @Top(in %s: !firrtl.string, out %o: !firrtl.string,
                     out %n: !firrtl.integer, out %l: !firrtl.list<string>) {
    // CHECK: firrtl.propassign %o, %s : !firrtl.string{{$}}
    // GENERIC: "firrtl.propassign"(%{{.+}}, %{{.+}}) : (!firrtl.string, !firrtl.string) -> ()
    // CANON: firrtl.propassign %o, %s : !firrtl.string
    firrtl.propassign %o, %s : !firrtl.string

    // The input port of a local object is driven; its output is read. The
    // source is only read by several ops; that does not make them drivers.
    // CHECK: firrtl.propassign %[[IN:.+]], %[[OUT:.+]] : !firrtl.integer
    // CHECK: firrtl.propassign %n, %[[OUT]] {tag = "x"} : !firrtl.integer
    %obj = firrtl.object @Counter(in width: !firrtl.integer, out count: !firrtl.integer)
    %in = firrtl.object.subfield %obj[width] : !firrtl.class<@Counter(in width: !firrtl.integer, out count: !firrtl.integer)>
    %out = firrtl.object.subfield %obj[count] : !firrtl.class<@Counter(in width: !firrtl.integer, out count: !firrtl.integer)>
    firrtl.propassign %in, %out : !firrtl.integer
    firrtl.propassign %n, %out {tag = "x"} : !firrtl.integer

    // CHECK: firrtl.propassign %l, %{{.+}} : !firrtl.list<string>
    %list = firrtl.list.create %s : !firrtl.list<string>
    firrtl.propassign %l, %list : !firrtl.list<string>
  }
}
