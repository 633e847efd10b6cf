// RUN: orbek-opt %s | FileCheck %s
// RUN: orbek-opt %s | orbek-opt | FileCheck %s
// RUN: orbek-opt %s --verify-roundtrip | FileCheck %s
// RUN: orbek-opt --emit-bytecode %s | orbek-opt | FileCheck %s
// RUN: orbek-opt %s | orbek-opt --mlir-print-op-generic | FileCheck %s --check-prefix=GENERIC

// Operands whose types are read as one kind keep reading back when the
// type is an alias that the op accepts: a clock alias, an alias of a 1-bit
// uint as a predicate. A sub-probe whose declared type differs from the
// inferred one in aliases verifies, and prints in the generic form, which
// keeps the declared type.

firrtl.circuit "Top" {
  // CHECK-LABEL: firrtl.module @Top
  firrtl.module @Top(in %clock: !firrtl.alias<Clk, clock>,
                     in %en: !firrtl.alias<En, uint<1>>,
                     in %x: !firrtl.uint<8>,
                     in %v: !firrtl.vector<uint<8>, 2>) {
    %p = firrtl.wire : !firrtl.rwprobe<uint<8>>
    // CHECK: firrtl.ref.force %clock, %en, %p, %x : !firrtl.alias<Clk, clock>, !firrtl.alias<En, uint<1>>, !firrtl.rwprobe<uint<8>>, !firrtl.uint<8>
    // GENERIC: "firrtl.ref.force"(%{{[a-z0-9]+}}, %{{[a-z0-9]+}}, %{{[a-z0-9]+}}, %{{[a-z0-9]+}}) : (!firrtl.alias<Clk, clock>, !firrtl.alias<En, uint<1>>, !firrtl.rwprobe<uint<8>>, !firrtl.uint<8>) -> ()
    firrtl.ref.force %clock, %en, %p, %x : !firrtl.alias<Clk, clock>, !firrtl.alias<En, uint<1>>, !firrtl.rwprobe<uint<8>>, !firrtl.uint<8>
    // CHECK-NEXT: firrtl.ref.force_initial %en, %p, %x : !firrtl.alias<En, uint<1>>, !firrtl.rwprobe<uint<8>>, !firrtl.uint<8>
    firrtl.ref.force_initial %en, %p, %x : !firrtl.alias<En, uint<1>>, !firrtl.rwprobe<uint<8>>, !firrtl.uint<8>
    // CHECK-NEXT: firrtl.ref.release %clock, %en, %p {tag} : !firrtl.alias<Clk, clock>, !firrtl.alias<En, uint<1>>, !firrtl.rwprobe<uint<8>>
    firrtl.ref.release %clock, %en, %p {tag} : !firrtl.alias<Clk, clock>, !firrtl.alias<En, uint<1>>, !firrtl.rwprobe<uint<8>>
    // CHECK-NEXT: firrtl.ref.release_initial %en, %p : !firrtl.alias<En, uint<1>>, !firrtl.rwprobe<uint<8>>
    firrtl.ref.release_initial %en, %p : !firrtl.alias<En, uint<1>>, !firrtl.rwprobe<uint<8>>

    // An element of an alias type, declared without the alias.
    %av = firrtl.wire : !firrtl.probe<vector<alias<A, uint<8>>, 2>>
    // CHECK: %{{[0-9]+}} = firrtl.ref.sub(%av) <{index = 1 : i32}> : (!firrtl.probe<vector<alias<A, uint<8>>, 2>>) -> !firrtl.probe<uint<8>>
    // GENERIC: "firrtl.ref.sub"(%{{[0-9]+}}) <{index = 1 : i32}> : (!firrtl.probe<vector<alias<A, uint<8>>, 2>>) -> !firrtl.probe<uint<8>>
    %0 = "firrtl.ref.sub"(%av) <{index = 1 : i32}> : (!firrtl.probe<vector<alias<A, uint<8>>, 2>>) -> !firrtl.probe<uint<8>>
    // A plain element, declared as an alias of it; read-write and the layer
    // kept, and the discardable attributes too.
    %rv = firrtl.wire : !firrtl.rwprobe<vector<uint<8>, 2>>
    // CHECK: %{{[0-9]+}} = firrtl.ref.sub(%rv) <{index = 0 : i32}> {other = "kept"} : (!firrtl.rwprobe<vector<uint<8>, 2>>) -> !firrtl.rwprobe<alias<B, uint<8>>>
    %1 = "firrtl.ref.sub"(%rv) <{index = 0 : i32}> {other = "kept"} : (!firrtl.rwprobe<vector<uint<8>, 2>>) -> !firrtl.rwprobe<alias<B, uint<8>>>
    // The inferred type keeps the custom form.
    // CHECK-NEXT: %{{[0-9]+}} = firrtl.ref.sub %av[0] : !firrtl.probe<vector<alias<A, uint<8>>, 2>>
    %2 = firrtl.ref.sub %av[0] : !firrtl.probe<vector<alias<A, uint<8>>, 2>>
    // CHECK-NEXT: %{{[0-9]+}} = firrtl.ref.resolve %{{[0-9]+}} : !firrtl.probe<uint<8>>
    %3 = firrtl.ref.resolve %0 : !firrtl.probe<uint<8>>
    // CHECK-NEXT: %{{[0-9]+}} = firrtl.ref.resolve %{{[0-9]+}} : !firrtl.probe<alias<A, uint<8>>>
    %4 = firrtl.ref.resolve %2 : !firrtl.probe<alias<A, uint<8>>>
  }
}
