// RUN: orbek-opt %s | FileCheck %s
// RUN: orbek-opt %s --verify-roundtrip | FileCheck %s
// RUN: orbek-opt --emit-bytecode %s | orbek-opt | FileCheck %s
// RUN: orbek-opt %s | orbek-opt --mlir-print-op-generic | FileCheck %s --check-prefix=GENERIC
// RUN: orbek-opt %s --canonicalize --cse | orbek-opt --verify-roundtrip | FileCheck %s --check-prefix=CANON

sv.macro.decl @SYNTHESIS
firrtl.circuit "Top" {
  firrtl.module private @Child(in %a: !firrtl.uint<1>) {}

  // CHECK-LABEL: firrtl.module @Top
  firrtl.module @Top(in %clk: !firrtl.clock, in %c: !firrtl.uint<1>,
                     in %cc: !firrtl.const.uint<1>,
                     in %ac: !firrtl.alias<Bit, uint<1>>,
                     in %x: !firrtl.uint<8>) {
    // Without an else region nothing of it is printed.
    // CHECK-NEXT: firrtl.when %c : !firrtl.uint<1> {
    // CHECK-NEXT:   %w = firrtl.wire : !firrtl.uint<8>
    // CHECK-NEXT:   %n = firrtl.node %x : !firrtl.uint<8>
    // CHECK-NEXT:   %r = firrtl.reg %clk : !firrtl.clock, !firrtl.uint<8>
    // CHECK-NEXT:   %child_a = firrtl.instance child @Child(in a: !firrtl.uint<1>)
    // CHECK-NEXT:   firrtl.when %cc : !firrtl.const.uint<1> {
    // CHECK-NEXT:     %inner = firrtl.wire : !firrtl.uint<1>
    // CHECK-NEXT:   }
    // CHECK-NEXT: }
    firrtl.when %c : !firrtl.uint<1> {
      %w = firrtl.wire : !firrtl.uint<8>
      %n = firrtl.node %x : !firrtl.uint<8>
      %r = firrtl.reg %clk : !firrtl.clock, !firrtl.uint<8>
      %child_a = firrtl.instance child @Child(in a: !firrtl.uint<1>)
      firrtl.when %cc : !firrtl.const.uint<1> {
        %inner = firrtl.wire : !firrtl.uint<1>
      }
    }
    // An else region that holds a block prints even when it is empty.
    // CHECK-NEXT: firrtl.when %c : !firrtl.uint<1> {
    // CHECK-NEXT: } else {
    // CHECK-NEXT: }
    firrtl.when %c : !firrtl.uint<1> {
    } else {
    }
    // CHECK-NEXT: firrtl.when %c : !firrtl.uint<1> {
    // CHECK-NEXT: } else {
    // CHECK-NEXT:   %e = firrtl.wire : !firrtl.uint<1>
    // CHECK-NEXT: } attributes {tag = "t"}
    firrtl.when %c : !firrtl.uint<1> {} else {
      %e = firrtl.wire : !firrtl.uint<1>
    } attributes {tag = "t"}
    // A condition of an alias of a 1-bit uint reads back.
    // CHECK-NEXT: firrtl.when %ac : !firrtl.alias<Bit, uint<1>> {
    // CHECK-NEXT: }
    firrtl.when %ac : !firrtl.alias<Bit, uint<1>> {
    }

    // CHECK-NEXT: %0:2 = firrtl.contract %x, %c : !firrtl.uint<8>, !firrtl.uint<1> {
    // CHECK-NEXT: ^bb0(%arg0: !firrtl.uint<8>, %arg1: !firrtl.uint<1>):
    // CHECK-NEXT:   %cw = firrtl.wire : !firrtl.uint<8>
    // CHECK-NEXT:   %cn = firrtl.node %arg1 : !firrtl.uint<1>
    // CHECK-NEXT:   %other_a = firrtl.instance other @Child(in a: !firrtl.uint<1>)
    // CHECK-NEXT: }
    %p:2 = firrtl.contract %x, %c : !firrtl.uint<8>, !firrtl.uint<1> {
    ^bb0(%a: !firrtl.uint<8>, %b: !firrtl.uint<1>):
      %cw = firrtl.wire : !firrtl.uint<8>
      %cn = firrtl.node %b : !firrtl.uint<1>
      %other_a = firrtl.instance other @Child(in a: !firrtl.uint<1>)
    }
    // CHECK-NEXT: firrtl.contract attributes {tag} {
    // CHECK-NEXT: }
    firrtl.contract attributes {tag} {
    }
    // CHECK-NEXT: firrtl.contract {
    // CHECK-NEXT: }
    firrtl.contract {}

    // CHECK-NEXT: sv.ifdef @SYNTHESIS {
    // CHECK-NEXT:   %sw = firrtl.wire : !firrtl.uint<1>
    // CHECK-NEXT:   %sr = firrtl.reg %clk : !firrtl.clock, !firrtl.uint<1>
    // CHECK-NEXT: }
    sv.ifdef @SYNTHESIS {
      %sw = firrtl.wire : !firrtl.uint<1>
      %sr = firrtl.reg %clk : !firrtl.clock, !firrtl.uint<1>
    }

    // CHECK-NEXT: firrtl.skip
    // CHECK-NEXT: firrtl.skip {tag}
    firrtl.skip
    firrtl.skip {tag}
  }
}

// The else region without a block, with an empty block, and the body
// arguments of a contract.
// GENERIC-LABEL: "firrtl.module"() <{{.*}}sym_name = "Top"
// GENERIC:       "firrtl.when"(%arg2) ({
// GENERIC:       }, {
// GENERIC-NEXT:  }) : (!firrtl.const.uint<1>) -> ()
// GENERIC-NEXT:  }, {
// GENERIC-NEXT:  }) : (!firrtl.uint<1>) -> ()
// GENERIC-NEXT:  "firrtl.when"(%arg1) ({
// GENERIC-NEXT:  ^bb0:
// GENERIC-NEXT:  }, {
// GENERIC-NEXT:  ^bb0:
// GENERIC-NEXT:  }) : (!firrtl.uint<1>) -> ()
// GENERIC:       "firrtl.contract"(%arg4, %arg1) ({
// GENERIC-NEXT:  ^bb0(%arg5: !firrtl.uint<8>, %arg6: !firrtl.uint<1>):
// GENERIC:       }) : (!firrtl.uint<8>, !firrtl.uint<1>) -> (!firrtl.uint<8>, !firrtl.uint<1>)
// GENERIC:       "firrtl.skip"() {tag} : () -> ()

// No folds or patterns touch these statements; skip has no effects and goes.
// CANON-LABEL: firrtl.module @Top
// CANON:       firrtl.when %c : !firrtl.uint<1> {
// CANON:       } else {
// CANON:       } attributes {tag = "t"}
// CANON:       firrtl.contract %x, %c
// CANON-NOT:   firrtl.skip
