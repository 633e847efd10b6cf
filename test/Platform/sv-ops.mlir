// RUN: orbek-opt --allow-unregistered-dialect %s | FileCheck %s
// RUN: orbek-opt --allow-unregistered-dialect %s | orbek-opt --allow-unregistered-dialect | FileCheck %s
// RUN: orbek-opt --allow-unregistered-dialect --emit-bytecode %s | orbek-opt --allow-unregistered-dialect | FileCheck %s
// RUN: orbek-opt --allow-unregistered-dialect --mlir-print-op-generic %s | orbek-opt --allow-unregistered-dialect | FileCheck %s

// CHECK: sv.macro.decl @SYNTHESIS
// CHECK-NEXT: sv.macro.decl @"ODD NAME" {note = 1 : i32}
sv.macro.decl @SYNTHESIS
sv.macro.decl @"ODD NAME" {note = 1 : i32}

// CHECK-LABEL: "test.body"
"test.body"() ({
  %c = "test.value"() : () -> i1
  // A body that uses a value from outside and declares its own.
  // CHECK:      sv.ifdef @SYNTHESIS {
  // CHECK-NEXT:   %[[W:.+]] = "test.wire"(%{{.+}}) : (i1) -> i1
  // CHECK-NEXT:   "test.use"(%[[W]]) : (i1) -> ()
  // CHECK-NEXT: } else {
  // CHECK-NEXT:   "test.instance"() : () -> ()
  // CHECK-NEXT: }
  sv.ifdef @SYNTHESIS {
    %w = "test.wire"(%c) : (i1) -> i1
    "test.use"(%w) : (i1) -> ()
  } else {
    "test.instance"() : () -> ()
  }
  // No else branch, an empty body, extra attributes, ifdefs nested.
  // CHECK:      sv.ifdef @A attributes {note} {
  // CHECK-NEXT:   sv.ifdef @B {
  // CHECK-NEXT:   }
  // CHECK-NEXT: }
  // CHECK-NOT:  else
  sv.ifdef @A attributes {note} {
    sv.ifdef @B {
    }
  }
  // An empty else branch is kept.
  // CHECK:      sv.ifdef @C {
  // CHECK-NEXT: } else {
  // CHECK-NEXT: }
  sv.ifdef @C {} else {}
  "test.end"() : () -> ()
}) : () -> ()
