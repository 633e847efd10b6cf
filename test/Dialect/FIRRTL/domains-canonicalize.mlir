// RUN: orbek-opt --canonicalize %s | FileCheck %s
// RUN: orbek-opt --cse %s | FileCheck %s

// A domain value allocates: an unused one is erased, and two used ones of
// one type and name stay apart.

firrtl.circuit "Top" {
  firrtl.domain @D
  // CHECK-LABEL: firrtl.module @Top
  firrtl.module @Top(out %o1: !firrtl.domain<@D()>, out %o2: !firrtl.domain<@D()>) {
    // CHECK-NEXT: %a = firrtl.domain.anon : !firrtl.domain<@D()>
    // CHECK-NEXT: %a_0 = firrtl.domain.anon {name = "a"} : !firrtl.domain<@D()>
    // CHECK-NEXT: firrtl.domain.define %o1, %a
    // CHECK-NEXT: firrtl.domain.define %o2, %a_0
    // CHECK-NEXT: }
    %unused = firrtl.domain.anon : !firrtl.domain<@D()>
    %a = firrtl.domain.anon : !firrtl.domain<@D()>
    %b = firrtl.domain.anon {name = "a"} : !firrtl.domain<@D()>
    firrtl.domain.define %o1, %a : !firrtl.domain<@D()>
    firrtl.domain.define %o2, %b : !firrtl.domain<@D()>
  }
}
