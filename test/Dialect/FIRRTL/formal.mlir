// RUN: orbek-opt %s | FileCheck %s
// RUN: orbek-opt %s --verify-roundtrip | FileCheck %s
// RUN: orbek-opt --emit-bytecode %s | orbek-opt | FileCheck %s
// RUN: orbek-opt %s | orbek-opt --mlir-print-op-generic | FileCheck %s --check-prefix=GENERIC

// Any module-like op may be the target of a formal test.
// CHECK-LABEL: firrtl.circuit "Top"
firrtl.circuit "Top" {
  firrtl.module @Top(in %a: !firrtl.uint<8>) {}
  firrtl.extmodule private @Ext()
  firrtl.intmodule private @Int() attributes {intrinsic = "test"}
  firrtl.class private @Class() {}

  // CHECK: firrtl.formal @proof, @Top {bound = 10 : i64, mode = "bmc"}
  // GENERIC: "firrtl.formal"() <{moduleName = @Top, parameters = {bound = 10 : i64, mode = "bmc"}, sym_name = "proof"}> : () -> ()
  firrtl.formal @proof, @Top {bound = 10 : i64, mode = "bmc"}
  // CHECK: firrtl.formal @ext, @Ext {} attributes {tag = "t"}
  firrtl.formal @ext, @Ext {} attributes {tag = "t"}
  // CHECK: firrtl.formal @int, @Int {}
  firrtl.formal @int, @Int {}
  // CHECK: firrtl.formal @class, @Class {}
  firrtl.formal @class, @Class {}
}
