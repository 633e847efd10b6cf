// RUN: orbek-opt %s | FileCheck %s
// RUN: orbek-opt %s --verify-roundtrip | FileCheck %s
// RUN: orbek-opt --emit-bytecode %s | orbek-opt | FileCheck %s
// RUN: orbek-opt %s --mlir-print-op-generic | FileCheck %s --check-prefix=GENERIC
// RUN: orbek-opt %s --canonicalize --cse | orbek-opt | FileCheck %s --check-prefix=CANON

firrtl.circuit "Top" {
  firrtl.layer @A bind {
    firrtl.layer @B bind {
      firrtl.layer @D bind {}
    }
  }
  firrtl.module @Sub() {}

  // CHECK-LABEL: firrtl.module @Top(
  firrtl.module @Top(in %c: !firrtl.uint<1>, in %x: !firrtl.uint<8>,
                     in %e: !firrtl.enum<None, Some: uint<8>>,
                     out %b: !firrtl.bundle<a: uint<1>, b flip: uint<1>>,
                     out %p: !firrtl.probe<uint<8>>) {
    // CHECK: firrtl.layerblock @A {
    // CHECK-NEXT: %n = firrtl.node %x : !firrtl.uint<8>
    // CHECK-NEXT: firrtl.layerblock @A::@B {
    // CHECK-NEXT: firrtl.when %c : !firrtl.uint<1> {
    // CHECK-NEXT: firrtl.layerblock @A::@B::@D {
    // GENERIC: "firrtl.layerblock"() <{layerName = @A}> ({
    // CANON: firrtl.layerblock @A {
    firrtl.layerblock @A {
      // Outside hardware values may be read; inside ones driven.
      %n = firrtl.node %x : !firrtl.uint<8>
      firrtl.layerblock @A::@B {
        firrtl.when %c : !firrtl.uint<1> {
          firrtl.layerblock @A::@B::@D {
            %w = firrtl.wire : !firrtl.uint<8>
            firrtl.connect %w, %n : !firrtl.uint<8>
          }
        }
      }
      // A wire declared in a when inside the block is inside.
      firrtl.when %c : !firrtl.uint<1> {
        %v = firrtl.wire : !firrtl.uint<8>
        firrtl.connect %v, %x : !firrtl.uint<8>
        firrtl.instance s @Sub()
      }
      // A destination with a flipped field may lie outside.
      %w2 = firrtl.wire : !firrtl.bundle<a: uint<1>, b flip: uint<1>>
      firrtl.connect %b, %w2 : !firrtl.bundle<a: uint<1>, b flip: uint<1>>
    }

    // Blocks of top-level layers sit in when and match blocks of a module.
    // CHECK: firrtl.layerblock @A {
    // CHECK-NEXT: } {note = "in when"}
    firrtl.when %c : !firrtl.uint<1> {
      firrtl.layerblock @A {
      } {note = "in when"}
    }
    firrtl.match %e : !firrtl.enum<None, Some: uint<8>> {
      case None(%u) {
      }
      case Some(%v) {
        firrtl.layerblock @A {
          %k = firrtl.node %v : !firrtl.uint<8>
        }
      }
    }
  }
}
