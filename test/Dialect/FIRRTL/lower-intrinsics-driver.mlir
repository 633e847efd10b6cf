// The lowering driver: counts, names without converters left alone, result
// types bridged through a wire, and a failing module rolled back. The test
// pass also knows "test.forward", which replaces its result by its input.
// RUN: orbek-test-opt --test-lower-intrinsics="allow-unknown report-count keep-going" --split-input-file --verify-diagnostics %s | FileCheck %s

// CHECK-LABEL: firrtl.module @Empty
firrtl.circuit "Empty" {
  // expected-remark @below {{0 intrinsics converted}}
  firrtl.module @Empty(in %a: !firrtl.uint<1>) {
    %n = firrtl.node %a : !firrtl.uint<1>
  }
}

// -----

// Three known intrinsics are converted; the unknown one and the mixed and
// misspelt name forms stay exactly as they were. Each module has its count.
// CHECK-LABEL: firrtl.module @Mixed
// CHECK-NEXT: firrtl.int.ltl.and %a, %a
// CHECK-NEXT: firrtl.int.generic "orbek_unknown" <P: i64 = 3> %a attributes {tag} : (!firrtl.uint<1>) -> !firrtl.uint<8>
// CHECK-NEXT: firrtl.int.isX %a
// CHECK-NEXT: firrtl.int.generic "orbek_ltl.and" %a, %a :
// CHECK-NEXT: firrtl.int.generic "orbek.ltl_and" %a, %a :
// CHECK-NEXT: firrtl.int.generic "orbek.isx" %a :
// CHECK-NEXT: firrtl.int.clock_inv %clk
// CHECK-LABEL: firrtl.module @Other
// CHECK-NEXT: firrtl.int.ltl.not %a
firrtl.circuit "Mixed" {
  // expected-remark @below {{3 intrinsics converted}}
  firrtl.module @Mixed(in %a: !firrtl.uint<1>, in %clk: !firrtl.clock) {
    %0 = firrtl.int.generic "orbek.ltl.and" %a, %a : (!firrtl.uint<1>, !firrtl.uint<1>) -> !firrtl.uint<1>
    %1 = firrtl.int.generic "orbek_unknown" <P: i64 = 3> %a attributes {tag} : (!firrtl.uint<1>) -> !firrtl.uint<8>
    %2 = firrtl.int.generic "orbek_isX" %a : (!firrtl.uint<1>) -> !firrtl.uint<1>
    %3 = firrtl.int.generic "orbek_ltl.and" %a, %a : (!firrtl.uint<1>, !firrtl.uint<1>) -> !firrtl.uint<1>
    %4 = firrtl.int.generic "orbek.ltl_and" %a, %a : (!firrtl.uint<1>, !firrtl.uint<1>) -> !firrtl.uint<1>
    %5 = firrtl.int.generic "orbek.isx" %a : (!firrtl.uint<1>) -> !firrtl.uint<1>
    %6 = firrtl.int.generic "orbek.clock_inv" %clk : (!firrtl.clock) -> !firrtl.clock
  }
  // expected-remark @below {{1 intrinsics converted}}
  firrtl.module @Other(in %a: !firrtl.uint<1>) {
    %0 = firrtl.int.generic "orbek.ltl.not" %a : (!firrtl.uint<1>) -> !firrtl.uint<1>
  }
}

// -----

// A replacement of type uint<1> for a result of type uint: the users read a
// nameless wire of the old type, driven by the new value. A replacement of
// the very type needs no wire.
// CHECK-LABEL: firrtl.module @Bridge
// CHECK-NEXT: %[[W:.+]] = firrtl.wire : !firrtl.uint{{$}}
// CHECK-NEXT: firrtl.connect %[[W]], %a : !firrtl.uint, !firrtl.uint<1>
// CHECK-NEXT: %n = firrtl.node %[[W]] : !firrtl.uint
// CHECK-NEXT: %m = firrtl.node %a : !firrtl.uint<1>
// CHECK-NEXT: }
firrtl.circuit "Bridge" {
  // expected-remark @below {{2 intrinsics converted}}
  firrtl.module @Bridge(in %a: !firrtl.uint<1>) {
    %0 = firrtl.int.generic "test.forward" %a : (!firrtl.uint<1>) -> !firrtl.uint
    %n = firrtl.node %0 : !firrtl.uint
    %1 = firrtl.int.generic "test.forward" %a : (!firrtl.uint<1>) -> !firrtl.uint<1>
    %m = firrtl.node %1 : !firrtl.uint<1>
  }
}

// -----

// A replacement wider than the old result cannot be bridged; the lowering
// fails after the conversion, with MLIR's error, and leaves its cast.
// CHECK-LABEL: firrtl.module @Narrow
// CHECK-NEXT: builtin.unrealized_conversion_cast %a : !firrtl.uint<8> to !firrtl.uint<1>
// CHECK-NOT: firrtl.wire
firrtl.circuit "Narrow" {
  // expected-remark @below {{lowering failed}}
  firrtl.module @Narrow(in %a: !firrtl.uint<8>) {
    // expected-error @below {{failed to legalize unresolved materialization from ('!firrtl.uint<8>') to ('!firrtl.uint<1>') that remained live after conversion}}
    %0 = firrtl.int.generic "test.forward" %a : (!firrtl.uint<8>) -> !firrtl.uint<1>
    // expected-note @below {{see existing live user here}}
    %n = firrtl.node %0 : !firrtl.uint<1>
  }
}

// -----

// The first malformed intrinsic stops the conversion and the module is rolled
// back: the well-formed intrinsic before it is a generic op again, and the
// one after it is not looked at. Its check reports one error, followed by the
// driver's.
// CHECK-LABEL: firrtl.module @Rollback
// CHECK-NEXT: firrtl.int.generic "orbek.ltl.and" %a, %a
// CHECK-NEXT: firrtl.int.generic "orbek.ltl.not" %a, %a
// CHECK-NEXT: firrtl.int.generic "orbek.ltl.eventually" %a
firrtl.circuit "Rollback" {
  // expected-remark @below {{lowering failed}}
  firrtl.module @Rollback(in %a: !firrtl.uint<1>) {
    %0 = firrtl.int.generic "orbek.ltl.and" %a, %a : (!firrtl.uint<1>, !firrtl.uint<1>) -> !firrtl.uint<1>
    // expected-error @below {{orbek.ltl.not has 2 inputs instead of 1}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic' that was explicitly marked illegal}}
    %1 = firrtl.int.generic "orbek.ltl.not" %a, %a : (!firrtl.uint<1>, !firrtl.uint<1>) -> !firrtl.uint<1>
    %2 = firrtl.int.generic "orbek.ltl.eventually" %a : (!firrtl.uint<1>) -> !firrtl.uint<1>
  }
}

// -----

// A const declared result passes the output checks, but the ops always make
// a non-const one, and a non-const value cannot drive a const wire: the
// conversion fails before anything is built, instead of leaving an op its
// verifier rejects.
// CHECK-LABEL: firrtl.module @ConstIsX
// CHECK-NEXT: firrtl.int.generic "orbek.isX"
// CHECK-LABEL: firrtl.module @ConstReset
// CHECK-NEXT: firrtl.int.generic "orbek.has_been_reset"
// CHECK-LABEL: firrtl.module @ConstClock
// CHECK-NEXT: firrtl.int.generic "orbek.clock_gate"
// CHECK-LABEL: firrtl.module @ConstLTL
// CHECK-NEXT: firrtl.int.generic "orbek.ltl.and"
// CHECK-LABEL: firrtl.module @ConstDelay
// CHECK-NEXT: firrtl.int.generic "orbek.ltl.delay"
firrtl.circuit "ConstIsX" {
  // expected-remark @below {{lowering failed}}
  firrtl.module @ConstIsX(in %a: !firrtl.uint<1>) {
    // expected-error @below {{orbek.isX output of type '!firrtl.const.uint<1>' cannot hold a result of type '!firrtl.uint<1>'}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic'}}
    %0 = firrtl.int.generic "orbek.isX" %a : (!firrtl.uint<1>) -> !firrtl.const.uint<1>
  }
  // expected-remark @below {{lowering failed}}
  firrtl.module @ConstReset(in %clk: !firrtl.clock, in %r: !firrtl.asyncreset) {
    // expected-error @below {{orbek.has_been_reset output of type '!firrtl.const.uint<1>' cannot hold a result of type '!firrtl.uint<1>'}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic'}}
    %0 = firrtl.int.generic "orbek.has_been_reset" %clk, %r : (!firrtl.clock, !firrtl.asyncreset) -> !firrtl.const.uint<1>
  }
  // expected-remark @below {{lowering failed}}
  firrtl.module @ConstClock(in %clk: !firrtl.clock, in %en: !firrtl.uint<1>) {
    // expected-error @below {{orbek.clock_gate output of type '!firrtl.const.clock' cannot hold a result of type '!firrtl.clock'}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic'}}
    %0 = firrtl.int.generic "orbek.clock_gate" %clk, %en : (!firrtl.clock, !firrtl.uint<1>) -> !firrtl.const.clock
  }
  // expected-remark @below {{lowering failed}}
  firrtl.module @ConstLTL(in %a: !firrtl.const.uint<1>) {
    // expected-error @below {{orbek.ltl.and output of type '!firrtl.const.uint<1>' cannot hold a result of type '!firrtl.uint<1>'}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic'}}
    %0 = firrtl.int.generic "orbek.ltl.and" %a, %a : (!firrtl.const.uint<1>, !firrtl.const.uint<1>) -> !firrtl.const.uint<1>
  }
  // expected-remark @below {{lowering failed}}
  firrtl.module @ConstDelay(in %a: !firrtl.uint<1>) {
    // expected-error @below {{orbek.ltl.delay output of type '!firrtl.const.uint<1>' cannot hold a result of type '!firrtl.uint<1>'}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic'}}
    %0 = firrtl.int.generic "orbek.ltl.delay" <delay: i64 = 1> %a : (!firrtl.uint<1>) -> !firrtl.const.uint<1>
  }
}
