// RUN: orbek-opt --canonicalize %s | FileCheck %s

// Verification statements that can never report anything are erased; every
// statement kept here could still fail or fire.

firrtl.circuit "Verif" {
// CHECK-LABEL: firrtl.module @Verif
firrtl.module @Verif(in %clock: !firrtl.clock, in %p: !firrtl.uint<1>, in %en: !firrtl.uint<1>, in %x: !firrtl.uint<8>) {
  %c0 = firrtl.constant 0 : !firrtl.uint<1>
  %c1 = firrtl.constant 1 : !firrtl.uint<1>

  // Switched off by a constant-zero enable, whatever the predicate.
  // CHECK-NOT: "off
  firrtl.assert %clock, %p, %c0, "off assert"(%x) : !firrtl.clock, !firrtl.uint<1>, !firrtl.uint<1>, !firrtl.uint<8>
  firrtl.assume %clock, %c0, %c0, "off assume" : !firrtl.clock, !firrtl.uint<1>, !firrtl.uint<1>
  firrtl.cover %clock, %c1, %c0, "off cover" : !firrtl.clock, !firrtl.uint<1>, !firrtl.uint<1>
  firrtl.int.unclocked_assume %p, %c0, "off unclocked" : !firrtl.uint<1>, !firrtl.uint<1>

  // A check of a constant non-zero predicate holds, concurrent or not.
  // CHECK-NOT: "holds
  firrtl.assert %clock, %c1, %en, "holds assert" : !firrtl.clock, !firrtl.uint<1>, !firrtl.uint<1>
  firrtl.assert %clock, %c1, %en, "holds concurrent" : !firrtl.clock, !firrtl.uint<1>, !firrtl.uint<1> {isConcurrent = true}
  firrtl.assume %clock, %c1, %en, "holds assume" : !firrtl.clock, !firrtl.uint<1>, !firrtl.uint<1>
  firrtl.int.unclocked_assume %c1, %en, "holds unclocked" : !firrtl.uint<1>, !firrtl.uint<1>

  // A cover of a constant-zero predicate never fires.
  // CHECK-NOT: "never
  firrtl.cover %clock, %c0, %en, "never" : !firrtl.clock, !firrtl.uint<1>, !firrtl.uint<1>

  // A check whose predicate is its own enable holds whenever it is enabled.
  // CHECK-NOT: "self
  firrtl.assert %clock, %p, %p, "self assert" : !firrtl.clock, !firrtl.uint<1>, !firrtl.uint<1>
  firrtl.assume %clock, %p, %p, "self assume" : !firrtl.clock, !firrtl.uint<1>, !firrtl.uint<1>
  firrtl.int.unclocked_assume %p, %p, "self unclocked" : !firrtl.uint<1>, !firrtl.uint<1>

  // These may still fail or fire.
  // CHECK: firrtl.assert %clock, %c0_ui1, %en, "fails"
  firrtl.assert %clock, %c0, %en, "fails" : !firrtl.clock, !firrtl.uint<1>, !firrtl.uint<1>
  // CHECK: firrtl.cover %clock, %c1_ui1, %en, "fires"
  firrtl.cover %clock, %c1, %en, "fires" : !firrtl.clock, !firrtl.uint<1>, !firrtl.uint<1>
  // A non-zero enable alone erases nothing.
  // CHECK: firrtl.assume %clock, %p, %c1_ui1, "enabled"
  firrtl.assume %clock, %p, %c1, "enabled" : !firrtl.clock, !firrtl.uint<1>, !firrtl.uint<1>
  // CHECK: firrtl.int.unclocked_assume %c0_ui1, %en, "unclocked fails"
  firrtl.int.unclocked_assume %c0, %en, "unclocked fails" : !firrtl.uint<1>, !firrtl.uint<1>
  // A cover of its own enable fires whenever it is enabled.
  // CHECK: firrtl.cover %clock, %p, %p, "self cover"
  firrtl.cover %clock, %p, %p, "self cover" : !firrtl.clock, !firrtl.uint<1>, !firrtl.uint<1>
  // CHECK: firrtl.assert %clock, %p, %en, "ports"(%x)
  firrtl.assert %clock, %p, %en, "ports"(%x) : !firrtl.clock, !firrtl.uint<1>, !firrtl.uint<1>, !firrtl.uint<8>
}
}
