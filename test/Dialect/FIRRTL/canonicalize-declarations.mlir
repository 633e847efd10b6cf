// RUN: orbek-opt --allow-unregistered-dialect --canonicalize %s | FileCheck %s
// RUN: orbek-opt --allow-unregistered-dialect --canonicalize="top-down=false" %s | FileCheck %s

// Nodes, wires and the one-shot aggregate connection of wires, subfields
// and subindexes. "test.use" keeps values alive.

firrtl.circuit "Nodes" {
// CHECK-LABEL: firrtl.module @Nodes
firrtl.module @Nodes(in %x: !firrtl.uint<4>, in %y: !firrtl.uint<4>) {
  %c5 = firrtl.constant 5 : !firrtl.uint<4>
  // A node of a constant that nothing pins down is the constant; an
  // interesting name, an annotation or a symbol keeps it.
  // CHECK-DAG: %[[C5:.+]] = firrtl.constant 5 : !firrtl.uint<4>
  // CHECK-DAG: %[[KEPT:.+]] = firrtl.node interesting_name %[[C5]]
  // CHECK-DAG: %[[ANNO:.+]] = firrtl.node %[[C5]] {annotations = [{class = "a"}]}
  // CHECK-DAG: %[[SYM:.+]] = firrtl.node sym @s %[[C5]]
  %folded = firrtl.node %c5 : !firrtl.uint<4>
  %kept = firrtl.node interesting_name %c5 : !firrtl.uint<4>
  %anno = firrtl.node %c5 {annotations = [{class = "a"}]} : !firrtl.uint<4>
  %sym = firrtl.node sym @s %c5 : !firrtl.uint<4>
  // A droppable node of an expression is the expression, which takes the
  // node's name; a named expression keeps a name it prefers.
  // CHECK-DAG: %[[ADD:.+]] = firrtl.add %x, %y {name = "sum"}
  // CHECK-DAG: %[[AND:.+]] = firrtl.and %x, %y {name = "keep"}
  %add = firrtl.add %x, %y : (!firrtl.uint<4>, !firrtl.uint<4>) -> !firrtl.uint<5>
  %sum = firrtl.node %add : !firrtl.uint<5>
  %and = firrtl.and %x, %y {name = "keep"} : (!firrtl.uint<4>, !firrtl.uint<4>) -> !firrtl.uint<4>
  %_tmp = firrtl.node %and : !firrtl.uint<4>
  // A node of a port is the port.
  %port = firrtl.node %x : !firrtl.uint<4>
  // An unused probe goes; a used one stays.
  // CHECK-DAG: %[[DEMOTED:.+]] = firrtl.node interesting_name %x : !firrtl.uint<4>
  // CHECK-DAG: %[[FORCED:.+]], %[[FORCED_REF:.+]] = firrtl.node interesting_name %y forceable
  %demoted, %demoted_ref = firrtl.node interesting_name %x forceable : !firrtl.uint<4>
  %forced, %forced_ref = firrtl.node interesting_name %y forceable : !firrtl.uint<4>
  // CHECK: "test.use"(%[[C5]], %[[KEPT]], %[[ANNO]], %[[SYM]], %[[ADD]], %[[AND]], %x, %[[DEMOTED]], %[[FORCED]], %[[FORCED_REF]])
  "test.use"(%folded, %kept, %anno, %sym, %sum, %_tmp, %port, %demoted, %forced, %forced_ref) : (!firrtl.uint<4>, !firrtl.uint<4>, !firrtl.uint<4>, !firrtl.uint<4>, !firrtl.uint<5>, !firrtl.uint<4>, !firrtl.uint<4>, !firrtl.uint<4>, !firrtl.uint<4>, !firrtl.rwprobe<uint<4>>) -> ()
}

// CHECK-LABEL: firrtl.module @Wires
firrtl.module @Wires(in %x: !firrtl.uint<4>) {
  // The demoted wire, driven once by a port, then gives way to the port.
  // CHECK-NEXT: %v, %v_ref = firrtl.wire forceable : !firrtl.uint<4>, !firrtl.rwprobe<uint<4>>
  // CHECK-NEXT: firrtl.matchingconnect %v, %x
  // CHECK-NEXT: "test.use"(%x, %v_ref)
  %w, %w_ref = firrtl.wire forceable : !firrtl.uint<4>, !firrtl.rwprobe<uint<4>>
  %v, %v_ref = firrtl.wire forceable : !firrtl.uint<4>, !firrtl.rwprobe<uint<4>>
  firrtl.matchingconnect %w, %x : !firrtl.uint<4>
  firrtl.matchingconnect %v, %x : !firrtl.uint<4>
  "test.use"(%w, %v_ref) : (!firrtl.uint<4>, !firrtl.rwprobe<uint<4>>) -> ()
}

// Every field driven once in the wire's block: one connect of a bundle
// built from the drivers, at the end of the block.
// CHECK-LABEL: firrtl.module @OneShot
firrtl.module @OneShot(in %x: !firrtl.uint<1>, in %y: !firrtl.uint<2>,
                       out %o: !firrtl.bundle<a: uint<1>, b: uint<2>>) {
  // CHECK-NEXT: %w = firrtl.wire
  // CHECK-NEXT: firrtl.matchingconnect %o, %w
  // CHECK-NEXT: %[[B:.+]] = firrtl.bundlecreate %x, %y : (!firrtl.uint<1>, !firrtl.uint<2>) -> !firrtl.bundle<a: uint<1>, b: uint<2>>
  // CHECK-NEXT: firrtl.matchingconnect %w, %[[B]]
  // CHECK-NEXT: }
  %w = firrtl.wire : !firrtl.bundle<a: uint<1>, b: uint<2>>
  %w_b = firrtl.subfield %w[b] : !firrtl.bundle<a: uint<1>, b: uint<2>>
  firrtl.matchingconnect %w_b, %y : !firrtl.uint<2>
  %w_a = firrtl.subfield %w[a] : !firrtl.bundle<a: uint<1>, b: uint<2>>
  firrtl.matchingconnect %w_a, %x : !firrtl.uint<1>
  firrtl.matchingconnect %o, %w : !firrtl.bundle<a: uint<1>, b: uint<2>>
}

// The same for the elements of a vector.
// CHECK-LABEL: firrtl.module @OneShotVector
firrtl.module @OneShotVector(in %x: !firrtl.uint<1>, in %y: !firrtl.uint<1>,
                             out %ov: !firrtl.vector<uint<1>, 2>) {
  // CHECK-NEXT: %v = firrtl.wire
  // CHECK-NEXT: firrtl.matchingconnect %ov, %v
  // CHECK-NEXT: %[[V:.+]] = firrtl.vectorcreate %y, %x : (!firrtl.uint<1>, !firrtl.uint<1>) -> !firrtl.vector<uint<1>, 2>
  // CHECK-NEXT: firrtl.matchingconnect %v, %[[V]]
  // CHECK-NEXT: }
  %v = firrtl.wire : !firrtl.vector<uint<1>, 2>
  %v_0 = firrtl.subindex %v[0] : !firrtl.vector<uint<1>, 2>
  %v_1 = firrtl.subindex %v[1] : !firrtl.vector<uint<1>, 2>
  firrtl.matchingconnect %v_1, %x : !firrtl.uint<1>
  firrtl.matchingconnect %v_0, %y : !firrtl.uint<1>
  firrtl.matchingconnect %ov, %v : !firrtl.vector<uint<1>, 2>
}

// Const flags: the built aggregate has the wire's own type, const fields
// and const bundles alike.
// CHECK-LABEL: firrtl.module @OneShotConst
firrtl.module @OneShotConst(in %x: !firrtl.const.uint<1>, in %y: !firrtl.uint<2>,
                            in %z: !firrtl.const.uint<2>,
                            out %o: !firrtl.bundle<a: const.uint<1>, b: uint<2>>,
                            out %oc: !firrtl.const.bundle<a: uint<1>, b: uint<2>>) {
  // CHECK-DAG: %[[W:.+]] = firrtl.bundlecreate %x, %y : (!firrtl.const.uint<1>, !firrtl.uint<2>) -> !firrtl.bundle<a: const.uint<1>, b: uint<2>>
  // CHECK-DAG: firrtl.matchingconnect %w, %[[W]] : !firrtl.bundle<a: const.uint<1>, b: uint<2>>
  // CHECK-DAG: %[[C:.+]] = firrtl.bundlecreate %x, %z : (!firrtl.const.uint<1>, !firrtl.const.uint<2>) -> !firrtl.const.bundle<a: uint<1>, b: uint<2>>
  // CHECK-DAG: firrtl.matchingconnect %c, %[[C]] : !firrtl.const.bundle<a: uint<1>, b: uint<2>>
  %w = firrtl.wire : !firrtl.bundle<a: const.uint<1>, b: uint<2>>
  %w_a = firrtl.subfield %w[a] : !firrtl.bundle<a: const.uint<1>, b: uint<2>>
  %w_b = firrtl.subfield %w[b] : !firrtl.bundle<a: const.uint<1>, b: uint<2>>
  firrtl.matchingconnect %w_a, %x : !firrtl.const.uint<1>
  firrtl.matchingconnect %w_b, %y : !firrtl.uint<2>
  firrtl.matchingconnect %o, %w : !firrtl.bundle<a: const.uint<1>, b: uint<2>>
  %c = firrtl.wire : !firrtl.const.bundle<a: uint<1>, b: uint<2>>
  %c_a = firrtl.subfield %c[a] : !firrtl.const.bundle<a: uint<1>, b: uint<2>>
  %c_b = firrtl.subfield %c[b] : !firrtl.const.bundle<a: uint<1>, b: uint<2>>
  firrtl.matchingconnect %c_a, %x : !firrtl.const.uint<1>
  firrtl.matchingconnect %c_b, %z : !firrtl.const.uint<2>
  firrtl.matchingconnect %oc, %c : !firrtl.const.bundle<a: uint<1>, b: uint<2>>
}

// Fields read in order from one aggregate of the same type: the aggregate
// itself. Constants: a constant aggregate.
// CHECK-LABEL: firrtl.module @OneShotFolds
firrtl.module @OneShotFolds(in %i: !firrtl.bundle<a: uint<1>, b: uint<2>>,
                            out %o: !firrtl.bundle<a: uint<1>, b: uint<2>>,
                            out %oc: !firrtl.bundle<a: uint<1>, b: uint<2>>) {
  // CHECK-DAG: %[[AGG:.+]] = firrtl.aggregateconstant [1 : ui1, 2 : ui2] : !firrtl.bundle<a: uint<1>, b: uint<2>>
  // The rebuilt wire is driven by the port alone and gives way to it.
  // CHECK-DAG: firrtl.matchingconnect %o, %i
  // CHECK-DAG: firrtl.matchingconnect %c, %[[AGG]]
  // CHECK-NOT: firrtl.bundlecreate
  %w = firrtl.wire : !firrtl.bundle<a: uint<1>, b: uint<2>>
  %i_a = firrtl.subfield %i[a] : !firrtl.bundle<a: uint<1>, b: uint<2>>
  %i_b = firrtl.subfield %i[b] : !firrtl.bundle<a: uint<1>, b: uint<2>>
  %w_a = firrtl.subfield %w[a] : !firrtl.bundle<a: uint<1>, b: uint<2>>
  %w_b = firrtl.subfield %w[b] : !firrtl.bundle<a: uint<1>, b: uint<2>>
  firrtl.matchingconnect %w_a, %i_a : !firrtl.uint<1>
  firrtl.matchingconnect %w_b, %i_b : !firrtl.uint<2>
  firrtl.matchingconnect %o, %w : !firrtl.bundle<a: uint<1>, b: uint<2>>
  %c = firrtl.wire : !firrtl.bundle<a: uint<1>, b: uint<2>>
  %c1 = firrtl.constant 1 : !firrtl.uint<1>
  %c2 = firrtl.constant 2 : !firrtl.uint<2>
  %c_a = firrtl.subfield %c[a] : !firrtl.bundle<a: uint<1>, b: uint<2>>
  %c_b = firrtl.subfield %c[b] : !firrtl.bundle<a: uint<1>, b: uint<2>>
  firrtl.matchingconnect %c_a, %c1 : !firrtl.uint<1>
  firrtl.matchingconnect %c_b, %c2 : !firrtl.uint<2>
  firrtl.matchingconnect %oc, %c : !firrtl.bundle<a: uint<1>, b: uint<2>>
}

// Wires the rule leaves alone: a field undriven, a field driven twice, a
// driver under a when, the wire read by another op, no fields at all.
// CHECK-LABEL: firrtl.module @NoOneShot
firrtl.module @NoOneShot(in %x: !firrtl.uint<1>, in %p: !firrtl.uint<1>,
                         out %e: !firrtl.bundle<>) {
  // CHECK-NOT: firrtl.bundlecreate
  %half = firrtl.wire : !firrtl.bundle<a: uint<1>, b: uint<1>>
  %half_a = firrtl.subfield %half[a] : !firrtl.bundle<a: uint<1>, b: uint<1>>
  firrtl.matchingconnect %half_a, %x : !firrtl.uint<1>

  %twice = firrtl.wire : !firrtl.bundle<a: uint<1>, b: uint<1>>
  %twice_a = firrtl.subfield %twice[a] : !firrtl.bundle<a: uint<1>, b: uint<1>>
  %twice_b = firrtl.subfield %twice[b] : !firrtl.bundle<a: uint<1>, b: uint<1>>
  firrtl.matchingconnect %twice_a, %x : !firrtl.uint<1>
  firrtl.matchingconnect %twice_b, %x : !firrtl.uint<1>
  firrtl.matchingconnect %twice_a, %p : !firrtl.uint<1>

  %nested = firrtl.wire : !firrtl.bundle<a: uint<1>, b: uint<1>>
  %nested_a = firrtl.subfield %nested[a] : !firrtl.bundle<a: uint<1>, b: uint<1>>
  %nested_b = firrtl.subfield %nested[b] : !firrtl.bundle<a: uint<1>, b: uint<1>>
  firrtl.matchingconnect %nested_a, %x : !firrtl.uint<1>
  firrtl.when %p : !firrtl.uint<1> {
    firrtl.matchingconnect %nested_b, %x : !firrtl.uint<1>
  }

  %read = firrtl.wire : !firrtl.bundle<a: uint<1>, b: uint<1>>
  %read_a = firrtl.subfield %read[a] : !firrtl.bundle<a: uint<1>, b: uint<1>>
  %read_b = firrtl.subfield %read[b] : !firrtl.bundle<a: uint<1>, b: uint<1>>
  firrtl.matchingconnect %read_a, %x : !firrtl.uint<1>
  firrtl.matchingconnect %read_b, %x : !firrtl.uint<1>
  "test.use"(%half, %twice, %nested, %read) : (!firrtl.bundle<a: uint<1>, b: uint<1>>, !firrtl.bundle<a: uint<1>, b: uint<1>>, !firrtl.bundle<a: uint<1>, b: uint<1>>, !firrtl.bundle<a: uint<1>, b: uint<1>>) -> ()

  %empty = firrtl.wire : !firrtl.bundle<>
  firrtl.matchingconnect %e, %empty : !firrtl.bundle<>
}

// A field of a wire, itself an aggregate, is driven whole once its own
// fields are; then the wire is.
// CHECK-LABEL: firrtl.module @OneShotNested
firrtl.module @OneShotNested(in %x: !firrtl.uint<1>, in %y: !firrtl.uint<1>,
                             out %o: !firrtl.bundle<a: bundle<p: uint<1>, q: uint<1>>, b: uint<1>>) {
  // CHECK: %[[A:.+]] = firrtl.bundlecreate %x, %y : (!firrtl.uint<1>, !firrtl.uint<1>) -> !firrtl.bundle<p: uint<1>, q: uint<1>>
  // CHECK: %[[W:.+]] = firrtl.bundlecreate %[[A]], %x
  // CHECK-NEXT: firrtl.matchingconnect %w, %[[W]]
  // CHECK-NOT: firrtl.matchingconnect
  // CHECK: }
  %w = firrtl.wire : !firrtl.bundle<a: bundle<p: uint<1>, q: uint<1>>, b: uint<1>>
  %w_a = firrtl.subfield %w[a] : !firrtl.bundle<a: bundle<p: uint<1>, q: uint<1>>, b: uint<1>>
  %w_b = firrtl.subfield %w[b] : !firrtl.bundle<a: bundle<p: uint<1>, q: uint<1>>, b: uint<1>>
  %w_a_p = firrtl.subfield %w_a[p] : !firrtl.bundle<p: uint<1>, q: uint<1>>
  %w_a_q = firrtl.subfield %w_a[q] : !firrtl.bundle<p: uint<1>, q: uint<1>>
  firrtl.matchingconnect %w_a_p, %x : !firrtl.uint<1>
  firrtl.matchingconnect %w_a_q, %y : !firrtl.uint<1>
  firrtl.matchingconnect %w_b, %x : !firrtl.uint<1>
  firrtl.matchingconnect %o, %w : !firrtl.bundle<a: bundle<p: uint<1>, q: uint<1>>, b: uint<1>>
}

// A field reached by another way as well: moving its connect to the end of
// the block would override a later connect of the whole wire, or of the
// same field through a second access.
// CHECK-LABEL: firrtl.module @OneShotOtherWayIn
firrtl.module @OneShotOtherWayIn(in %x: !firrtl.uint<1>, in %y: !firrtl.uint<1>,
                                 in %i: !firrtl.bundle<a: bundle<p: uint<1>, q: uint<1>>>,
                                 in %k: !firrtl.uint<1>) {
  // CHECK-NOT: firrtl.bundlecreate
  %w = firrtl.wire : !firrtl.bundle<a: bundle<p: uint<1>, q: uint<1>>>
  %w_a = firrtl.subfield %w[a] : !firrtl.bundle<a: bundle<p: uint<1>, q: uint<1>>>
  %w_a_p = firrtl.subfield %w_a[p] : !firrtl.bundle<p: uint<1>, q: uint<1>>
  %w_a_q = firrtl.subfield %w_a[q] : !firrtl.bundle<p: uint<1>, q: uint<1>>
  firrtl.matchingconnect %w_a_p, %x : !firrtl.uint<1>
  firrtl.matchingconnect %w_a_q, %y : !firrtl.uint<1>
  firrtl.matchingconnect %w, %i : !firrtl.bundle<a: bundle<p: uint<1>, q: uint<1>>>

  %u = firrtl.wire : !firrtl.bundle<a: bundle<p: uint<1>, q: uint<1>>>
  %u_a = firrtl.subfield %u[a] : !firrtl.bundle<a: bundle<p: uint<1>, q: uint<1>>>
  %u_a_p = firrtl.subfield %u_a[p] : !firrtl.bundle<p: uint<1>, q: uint<1>>
  %u_a_q = firrtl.subfield %u_a[q] : !firrtl.bundle<p: uint<1>, q: uint<1>>
  firrtl.matchingconnect %u_a_p, %x : !firrtl.uint<1>
  firrtl.matchingconnect %u_a_q, %y : !firrtl.uint<1>
  %u_a2 = firrtl.subfield %u[a] : !firrtl.bundle<a: bundle<p: uint<1>, q: uint<1>>>
  %u_a2_p = firrtl.subfield %u_a2[p] : !firrtl.bundle<p: uint<1>, q: uint<1>>
  firrtl.matchingconnect %u_a2_p, %k : !firrtl.uint<1>

  %v = firrtl.wire : !firrtl.vector<bundle<p: uint<1>, q: uint<1>>, 2>
  %v_0 = firrtl.subindex %v[0] : !firrtl.vector<bundle<p: uint<1>, q: uint<1>>, 2>
  %v_0_p = firrtl.subfield %v_0[p] : !firrtl.bundle<p: uint<1>, q: uint<1>>
  %v_0_q = firrtl.subfield %v_0[q] : !firrtl.bundle<p: uint<1>, q: uint<1>>
  firrtl.matchingconnect %v_0_p, %x : !firrtl.uint<1>
  firrtl.matchingconnect %v_0_q, %y : !firrtl.uint<1>
  %v_k = firrtl.subaccess %v[%k] : !firrtl.vector<bundle<p: uint<1>, q: uint<1>>, 2>, !firrtl.uint<1>
  %v_k_p = firrtl.subfield %v_k[p] : !firrtl.bundle<p: uint<1>, q: uint<1>>
  firrtl.matchingconnect %v_k_p, %k : !firrtl.uint<1>
  "test.use"(%w, %u, %v) : (!firrtl.bundle<a: bundle<p: uint<1>, q: uint<1>>>, !firrtl.bundle<a: bundle<p: uint<1>, q: uint<1>>>, !firrtl.vector<bundle<p: uint<1>, q: uint<1>>, 2>) -> ()
}
}
