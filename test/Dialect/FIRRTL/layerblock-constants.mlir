// RUN: orbek-opt %s --cse | orbek-opt | FileCheck %s
// RUN: orbek-opt %s --canonicalize --cse | orbek-opt | FileCheck %s

// Merging equal ops replaces property values inside a layer block with equal
// ones outside it. Values computed from constants alone may be captured, so
// the merged output stays valid.

firrtl.circuit "T" {
  firrtl.layer @L bind {
    firrtl.layer @M bind {}
  }
  firrtl.module private @Sink(in %s: !firrtl.string) {}
  firrtl.module private @IntSink(in %s: !firrtl.integer) {}
  firrtl.module private @PathSink(in %s: !firrtl.path) {}
  firrtl.module private @ListSink(in %s: !firrtl.list<string>) {}
  firrtl.module private @UnknownSink(in %s: !firrtl.list<integer>) {}

  // CHECK-LABEL: firrtl.module @T(
  firrtl.module @T(out %o: !firrtl.string, out %n: !firrtl.integer,
                   out %p: !firrtl.path, out %l: !firrtl.list<string>,
                   out %u: !firrtl.list<integer>) {
    // CHECK-DAG: %[[STR:.+]] = firrtl.string "x"
    // CHECK-DAG: %[[PATH:.+]] = firrtl.unresolved_path "T>w"
    // CHECK-DAG: %[[LIST:.+]] = firrtl.list.create %[[STR]] : !firrtl.list<string>
    // CHECK-DAG: %[[UNKNOWN:.+]] = firrtl.unknown : !firrtl.list<integer>
    %a = firrtl.string "x"
    firrtl.propassign %o, %a : !firrtl.string
    %pa = firrtl.unresolved_path "T>w"
    firrtl.propassign %p, %pa : !firrtl.path
    %la = firrtl.list.create %a : !firrtl.list<string>
    firrtl.propassign %l, %la : !firrtl.list<string>
    %ua = firrtl.unknown : !firrtl.list<integer>
    firrtl.propassign %u, %ua : !firrtl.list<integer>

    // CHECK: firrtl.layerblock @L {
    firrtl.layerblock @L {
      // CHECK-NOT: = firrtl.{{string|unresolved_path|list.create|unknown}}
      // CHECK-DAG: %[[INT:.+]] = firrtl.integer 3
      // CHECK-DAG: firrtl.propassign %sink_s, %[[STR]] : !firrtl.string
      // CHECK-DAG: firrtl.propassign %psink_s, %[[PATH]] : !firrtl.path
      // CHECK-DAG: firrtl.propassign %lsink_s, %[[LIST]] : !firrtl.list<string>
      // CHECK-DAG: firrtl.propassign %usink_s, %[[UNKNOWN]] : !firrtl.list<integer>
      %b = firrtl.string "x"
      %sink_s = firrtl.instance sink @Sink(in s: !firrtl.string)
      firrtl.propassign %sink_s, %b : !firrtl.string
      %pb = firrtl.unresolved_path "T>w"
      %psink_s = firrtl.instance psink @PathSink(in s: !firrtl.path)
      firrtl.propassign %psink_s, %pb : !firrtl.path
      %lb = firrtl.list.create %b : !firrtl.list<string>
      %lsink_s = firrtl.instance lsink @ListSink(in s: !firrtl.list<string>)
      firrtl.propassign %lsink_s, %lb : !firrtl.list<string>
      %ub = firrtl.unknown : !firrtl.list<integer>
      %usink_s = firrtl.instance usink @UnknownSink(in s: !firrtl.list<integer>)
      firrtl.propassign %usink_s, %ub : !firrtl.list<integer>

      // An integer of the parent block reaches into the nested block.
      // CHECK: firrtl.layerblock @L::@M {
      // CHECK-NOT: = firrtl.integer
      // CHECK: firrtl.propassign %isink_s, %[[INT]] : !firrtl.integer
      %i = firrtl.integer 3
      %isink2_s = firrtl.instance isink2 @IntSink(in s: !firrtl.integer)
      firrtl.propassign %isink2_s, %i : !firrtl.integer
      firrtl.layerblock @L::@M {
        %j = firrtl.integer 3
        %isink_s = firrtl.instance isink @IntSink(in s: !firrtl.integer)
        firrtl.propassign %isink_s, %j : !firrtl.integer
      }
    }
  }

  // A sum of constants is captured like the constants.
  // CHECK-LABEL: firrtl.module @Sum(
  firrtl.module @Sum(out %n: !firrtl.integer) {
    // CHECK: %[[SUM:.+]] = firrtl.integer.add
    %c = firrtl.integer 1
    %s = firrtl.integer.add %c, %c : (!firrtl.integer, !firrtl.integer) -> !firrtl.integer
    firrtl.propassign %n, %s : !firrtl.integer
    firrtl.layerblock @L {
      %d = firrtl.integer 1
      %t = firrtl.integer.add %d, %d : (!firrtl.integer, !firrtl.integer) -> !firrtl.integer
      %isink_s = firrtl.instance isink @IntSink(in s: !firrtl.integer)
      // CHECK: firrtl.propassign %isink_s, %[[SUM]] : !firrtl.integer
      firrtl.propassign %isink_s, %t : !firrtl.integer
    }
  }
}
