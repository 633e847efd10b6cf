// RUN: orbek-opt --allow-unregistered-dialect --canonicalize %s | FileCheck %s
// RUN: orbek-opt --allow-unregistered-dialect --canonicalize="top-down=false" %s | FileCheck %s

// A when with a constant condition gives way to the branch it picks only
// when every op of that branch may stand where the when stands. A class
// holds no declarations, so a branch with a wire keeps its when there; ops
// without such a constraint move out as anywhere else.

firrtl.circuit "Parents" {
// CHECK-LABEL: firrtl.module @Parents
firrtl.module @Parents(in %x: !firrtl.uint<4>, out %o: !firrtl.uint<4>) {
  %one = firrtl.constant 1 : !firrtl.uint<1>
  // In a module, a layer block and a contract, the wire leaves the when.
  // CHECK-NOT: firrtl.when
  // CHECK: %w = firrtl.wire
  // CHECK-NEXT: "test.use"(%w)
  // CHECK-NEXT: firrtl.layerblock
  firrtl.when %one : !firrtl.uint<1> {
    %w = firrtl.wire : !firrtl.uint<4>
    "test.use"(%w) : (!firrtl.uint<4>) -> ()
  }
  // CHECK-NEXT: %v = firrtl.wire
  firrtl.layerblock @A {
    firrtl.when %one : !firrtl.uint<1> {
      %v = firrtl.wire : !firrtl.uint<4>
      "test.use"(%v) : (!firrtl.uint<4>) -> ()
    }
  }
  // CHECK: firrtl.contract
  // CHECK-NEXT: ^bb0
  // CHECK-NEXT: %u = firrtl.wire
  %p = firrtl.contract %x : !firrtl.uint<4> {
  ^bb0(%arg: !firrtl.uint<4>):
    firrtl.when %one : !firrtl.uint<1> {
      %u = firrtl.wire : !firrtl.uint<4>
      "test.use"(%u) : (!firrtl.uint<4>) -> ()
    }
  }
  firrtl.matchingconnect %o, %p : !firrtl.uint<4>
}
firrtl.layer @A bind {}

// An op whose own check counts the uses of a value moves out with them: the
// only driver of a probe leaves its when.
// CHECK-LABEL: firrtl.module @Probe
// CHECK-NEXT: %[[SEND:.+]] = firrtl.ref.send %x
// CHECK-NEXT: firrtl.ref.define %p, %[[SEND]] : !firrtl.probe<uint<4>>
// CHECK-NEXT: }
firrtl.module @Probe(in %x: !firrtl.uint<4>, out %p: !firrtl.probe<uint<4>>) {
  %one = firrtl.constant 1 : !firrtl.uint<1>
  %s = firrtl.ref.send %x : !firrtl.uint<4>
  firrtl.when %one : !firrtl.uint<1> {
    firrtl.ref.define %p, %s : !firrtl.probe<uint<4>>
  }
}
firrtl.module private @Sub(in %i: !firrtl.uint<4>) {}

// CHECK-LABEL: firrtl.class private @Class
firrtl.class private @Class() {
  %one = firrtl.constant 1 : !firrtl.uint<1>
  %zero = firrtl.constant 0 : !firrtl.uint<1>
  %c = "test.value"() : () -> !firrtl.uint<4>
  %b = "test.value"() : () -> !firrtl.uint<1>
  // CHECK: firrtl.when %{{.+}} : !firrtl.uint<1> {
  // CHECK-NEXT: %w = firrtl.wire
  firrtl.when %one : !firrtl.uint<1> {
    %w = firrtl.wire : !firrtl.uint<4>
    "test.use"(%w) : (!firrtl.uint<4>) -> ()
  }
  // An instance, likewise.
  // CHECK: firrtl.when %{{.+}} : !firrtl.uint<1> {
  // CHECK-NEXT: %sub_i = firrtl.instance sub @Sub
  firrtl.when %one : !firrtl.uint<1> {
    %sub_i = firrtl.instance sub @Sub(in i: !firrtl.uint<4>)
  }
  // The else branch of a false condition, likewise.
  // CHECK: firrtl.when %{{.+}} : !firrtl.uint<1> {
  // CHECK: } else {
  // CHECK-NEXT: "test.clock"
  // CHECK-NEXT: %r = firrtl.reg
  firrtl.when %zero : !firrtl.uint<1> {
    "test.use"(%c) : (!firrtl.uint<4>) -> ()
  } else {
    %clock = "test.clock"() : () -> !firrtl.clock
    %r = firrtl.reg %clock : !firrtl.clock, !firrtl.uint<4>
    "test.use"(%r) : (!firrtl.uint<4>) -> ()
  }
  // A branch without declarations moves out; so does a when, which has no
  // parent constraint, with the wire it holds.
  // CHECK: %[[NOT:.+]] = firrtl.not
  // CHECK-NEXT: "test.use"(%[[NOT]])
  // CHECK-NEXT: firrtl.when %{{.+}} : !firrtl.uint<1> {
  // CHECK-NEXT: %inner = firrtl.wire
  // CHECK-NEXT: "test.use"(%inner)
  // CHECK-NEXT: }
  // CHECK-NEXT: }
  firrtl.when %one : !firrtl.uint<1> {
    %n = firrtl.not %c : (!firrtl.uint<4>) -> !firrtl.uint<4>
    "test.use"(%n) : (!firrtl.uint<4>) -> ()
    firrtl.when %b : !firrtl.uint<1> {
      %inner = firrtl.wire : !firrtl.uint<4>
      "test.use"(%inner) : (!firrtl.uint<4>) -> ()
    }
  }
}
}
