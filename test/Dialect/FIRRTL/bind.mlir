// RUN: orbek-opt %s | FileCheck %s --strict-whitespace
// RUN: orbek-opt %s --verify-roundtrip | FileCheck %s --strict-whitespace
// RUN: orbek-opt --emit-bytecode %s | orbek-opt | FileCheck %s --strict-whitespace
// RUN: orbek-opt %s | orbek-opt --mlir-print-op-generic | FileCheck %s --check-prefix=GENERIC
// RUN: orbek-opt %s --canonicalize --cse | orbek-opt --verify-roundtrip | FileCheck %s --strict-whitespace

// A bind names an instance marked doNotPrint; the reference prints in its
// stripped form, and the full attribute is read too.

firrtl.circuit "Top" {
  firrtl.module private @Sub() {}
  firrtl.module @Top() {
    firrtl.instance a sym @a {doNotPrint} @Sub()
    firrtl.instance b sym @b {doNotPrint} @Sub()
  }
  // CHECK: {{^    }}firrtl.bind <@Top::@a>{{$}}
  firrtl.bind <@Top::@a>
  // CHECK-NEXT: {{^    }}firrtl.bind <@Top::@b> {x = "y"}{{$}}
  firrtl.bind #hw.innerNameRef<@Top::@b> {x = "y"}
}

// GENERIC: "firrtl.bind"() <{instance = #hw.innerNameRef<@Top::@a>}> : () -> ()
// GENERIC: "firrtl.bind"() <{instance = #hw.innerNameRef<@Top::@b>}> {x = "y"} : () -> ()
