// RUN: orbek-opt %s | FileCheck %s --strict-whitespace
// RUN: orbek-opt %s --verify-roundtrip | FileCheck %s --strict-whitespace
// RUN: orbek-opt --emit-bytecode %s | orbek-opt | FileCheck %s --strict-whitespace
// RUN: orbek-opt %s --mlir-print-op-generic | FileCheck %s --check-prefix=GENERIC
// RUN: orbek-opt %s --canonicalize --cse | orbek-opt | FileCheck %s --check-prefix=CANON

firrtl.circuit "Top" {
  // CHECK-LABEL: firrtl.module @Top(
  firrtl.module @Top(in %e: !firrtl.enum<None, Some: uint<8>>,
                     in %ce: !firrtl.const.enum<None, Some: uint<8>>,
                     in %ae: !firrtl.alias<Opt, enum<None, Some: uint<8>>>,
                     in %q: !firrtl.enum<"has space": uint<1>>,
                     out %o: !firrtl.uint<8>) {
    // Cases in reverse order keep their order; the body may declare.
    // CHECK:      firrtl.match %e : !firrtl.enum<None, Some: uint<8>> {
    // CHECK-NEXT:   case Some(%[[P:.+]]) {
    // CHECK-NEXT:     %w = firrtl.wire : !firrtl.uint<8>
    // CHECK-NEXT:     firrtl.connect %o, %[[P]] : !firrtl.uint<8>
    // CHECK-NEXT:   }
    // CHECK-NEXT:   case None(%{{.+}}) {
    // CHECK-NEXT:   }
    // CHECK-NEXT: }
    // GENERIC: "firrtl.match"(%{{.+}}) <{tags = [1 : i32, 0 : i32]}> ({
    // CANON: case Some
    // CANON: firrtl.matchingconnect %o
    // CANON: case None
    firrtl.match %e : !firrtl.enum<None, Some: uint<8>> {
      case Some(%p) {
        %w = firrtl.wire : !firrtl.uint<8>
        firrtl.connect %o, %p : !firrtl.uint<8>
      }
      case None(%n) {
      }
    }

    // A const enum gives const payloads; attributes print with the keyword.
    // CHECK: firrtl.match %ce : !firrtl.const.enum<None, Some: uint<8>> attributes {x = 1 : i32} {
    // CHECK-NEXT:   case None(%{{.+}}) {
    // CHECK-NEXT:   }
    // CHECK-NEXT:   case Some(%{{.+}}) {
    // CHECK-NEXT:     %{{.+}} = firrtl.node %{{.+}} : !firrtl.const.uint<8>
    firrtl.match %ce : !firrtl.const.enum<None, Some: uint<8>> attributes {x = 1 : i32} {
      case None(%n) {
      }
      case Some(%p) {
        %k = firrtl.node %p : !firrtl.const.uint<8>
      }
    }

    // An alias of an enum prints as written, so that it reads back.
    // CHECK: firrtl.match %ae : !firrtl.alias<Opt, enum<None, Some: uint<8>>> {
    firrtl.match %ae : !firrtl.alias<Opt, enum<None, Some: uint<8>>> {
      case None(%n) {
      }
      case Some(%p) {
      }
    }

    // A variant name that is no identifier prints quoted.
    // CHECK: case "has space"(%{{.+}}) {
    firrtl.match %q : !firrtl.enum<"has space": uint<1>> {
      case "has space"(%x) {
      }
    }
  }
}
