// RUN: orbek-opt %s | FileCheck %s
// RUN: orbek-opt %s --verify-roundtrip | FileCheck %s
// RUN: orbek-opt --emit-bytecode %s | orbek-opt | FileCheck %s
// RUN: orbek-opt %s --mlir-print-op-generic | FileCheck %s --check-prefix=GENERIC

// CHECK-LABEL: firrtl.circuit "Layers"
firrtl.circuit "Layers" {
  // Layers nest three deep; a name may repeat under different parents.
  // CHECK:      firrtl.layer @A bind {
  // CHECK-NEXT:   firrtl.layer @B inline {
  // CHECK-NEXT:     firrtl.layer @C bind {
  // CHECK-NEXT:     }
  // CHECK-NEXT:   }
  // CHECK-NEXT:   firrtl.layer @C inline {
  // CHECK-NEXT:   }
  // CHECK-NEXT: }
  // GENERIC: "firrtl.layer"() <{convention = #firrtl<layerconvention bind>, sym_name = "A"}>
  firrtl.layer @A bind {
    firrtl.layer @B inline {
      firrtl.layer @C bind {}
    }
    firrtl.layer @C inline {}
  }

  // The convention written as the full attribute prints as the keyword.
  // CHECK: firrtl.layer @D inline attributes {other = 1 : i32} {
  firrtl.layer @D #firrtl<layerconvention inline> attributes {other = 1 : i32} {}

  // Layers are referred to by nested references.
  // CHECK: firrtl.module @Layers() attributes {layers = [@A::@B::@C, @A::@C, @D]}
  firrtl.module @Layers() attributes {layers = [@A::@B::@C, @A::@C, @D]} {}
}
