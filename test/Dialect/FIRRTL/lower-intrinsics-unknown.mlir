// Without allow-unknown, a name that has no converter is an error, and the
// module is rolled back to what it was.
// RUN: orbek-test-opt --test-lower-intrinsics="keep-going" --verify-diagnostics %s | FileCheck %s

// CHECK-LABEL: firrtl.module @Unknown
// CHECK-NEXT: firrtl.int.generic "orbek.ltl.and" %a, %a
// CHECK-NEXT: firrtl.int.generic "orbek_nope" %a
// CHECK-LABEL: firrtl.module @Mixed
// CHECK-NEXT: firrtl.int.generic "orbek_ltl.and" %a, %a
// CHECK-LABEL: firrtl.module @Known
// CHECK-NEXT: firrtl.int.ltl.and %a, %a
firrtl.circuit "Unknown" {
  // expected-remark @below {{lowering failed}}
  firrtl.module @Unknown(in %a: !firrtl.uint<1>) {
    %0 = firrtl.int.generic "orbek.ltl.and" %a, %a : (!firrtl.uint<1>, !firrtl.uint<1>) -> !firrtl.uint<1>
    // expected-error @below {{unknown intrinsic "orbek_nope"}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic' that was explicitly marked illegal}}
    %1 = firrtl.int.generic "orbek_nope" %a : (!firrtl.uint<1>) -> !firrtl.uint<1>
  }
  // expected-remark @below {{lowering failed}}
  firrtl.module @Mixed(in %a: !firrtl.uint<1>) {
    // expected-error @below {{unknown intrinsic "orbek_ltl.and"}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic' that was explicitly marked illegal}}
    %0 = firrtl.int.generic "orbek_ltl.and" %a, %a : (!firrtl.uint<1>, !firrtl.uint<1>) -> !firrtl.uint<1>
  }
  firrtl.module @Known(in %a: !firrtl.uint<1>) {
    %0 = firrtl.int.generic "orbek.ltl.and" %a, %a : (!firrtl.uint<1>, !firrtl.uint<1>) -> !firrtl.uint<1>
  }
}
