// RUN: orbek-opt --allow-unregistered-dialect --canonicalize %s | FileCheck %s
// RUN: orbek-opt --allow-unregistered-dialect --canonicalize="top-down=false" %s | FileCheck %s

// Resets that never or always fire, registers that only ever hold their
// reset constant, resets hidden in a mux, and unused register probes.
// "test.use" keeps values alive.

firrtl.circuit "ZeroReset" {
// A reset that is never asserted: a plain register that keeps everything
// but the reset.
// CHECK-LABEL: firrtl.module @ZeroReset
firrtl.module @ZeroReset(in %clk: !firrtl.clock, in %x: !firrtl.uint<8>,
                         in %rst: !firrtl.uint<1>) {
  %c0 = firrtl.constant 0 : !firrtl.uint<1>
  %f = firrtl.specialconstant 0 : !firrtl.reset
  %fa = firrtl.specialconstant 0 : !firrtl.asyncreset
  // CHECK-DAG: %a = firrtl.reg %clk : !firrtl.clock, !firrtl.uint<8>
  // CHECK-DAG: %b = firrtl.reg sym @b interesting_name %clk {annotations = [{class = "x"}]} : !firrtl.clock, !firrtl.uint<8>
  // CHECK-DAG: %c, %c_ref = firrtl.reg %clk forceable : !firrtl.clock, !firrtl.uint<8>, !firrtl.rwprobe<uint<8>>
  // CHECK-DAG: %live = firrtl.regreset %clk, %rst, %x
  %a = firrtl.regreset %clk, %c0, %x : !firrtl.clock, !firrtl.uint<1>, !firrtl.uint<8>, !firrtl.uint<8>
  %b = firrtl.regreset sym @b interesting_name %clk, %f, %x {annotations = [{class = "x"}]} : !firrtl.clock, !firrtl.reset, !firrtl.uint<8>, !firrtl.uint<8>
  %c, %c_ref = firrtl.regreset %clk, %fa, %x forceable : !firrtl.clock, !firrtl.asyncreset, !firrtl.uint<8>, !firrtl.uint<8>, !firrtl.rwprobe<uint<8>>
  %live = firrtl.regreset %clk, %rst, %x : !firrtl.clock, !firrtl.uint<1>, !firrtl.uint<8>, !firrtl.uint<8>
  "test.use"(%a, %b, %c, %c_ref, %live) : (!firrtl.uint<8>, !firrtl.uint<8>, !firrtl.uint<8>, !firrtl.rwprobe<uint<8>>, !firrtl.uint<8>) -> ()
}

// A reset that is always asserted: the reset value, as a node, and no
// connect of the register, whole or in part, stays. A synchronous reset
// delays a signal by one clock, so only a constant reset value may stand
// in for it.
// CHECK-LABEL: firrtl.module @OneReset
firrtl.module @OneReset(in %clk: !firrtl.clock, in %x: !firrtl.uint<8>,
                        in %y: !firrtl.uint<4>,
                        in %bx: !firrtl.bundle<a: uint<1>, b: uint<1>>,
                        in %p: !firrtl.uint<1>) {
  %t = firrtl.specialconstant 1 : !firrtl.asyncreset
  %c1 = firrtl.constant 1 : !firrtl.uint<1>
  %c7 = firrtl.constant 7 : !firrtl.uint<8>
  // CHECK:      %[[C7:.+]] = firrtl.constant 7 : !firrtl.uint<8>
  // CHECK-NEXT: %r = firrtl.node interesting_name %x : !firrtl.uint<8>
  // CHECK-NEXT: %s = firrtl.node sym @s interesting_name %[[C7]] : !firrtl.uint<8>
  // The when that held the erased connect is empty and goes too.
  // CHECK-NEXT: %bundle = firrtl.node interesting_name %bx
  // CHECK-NEXT: %[[A:.+]] = firrtl.subfield %bundle[a]
  // CHECK-NEXT: %sync = firrtl.regreset interesting_name %clk, %c1_ui1, %x
  // CHECK-NEXT: %narrow = firrtl.regreset interesting_name %clk, %c1_asyncreset, %y
  // CHECK-NEXT: "test.use"(%r, %s, %bundle, %[[A]], %sync, %narrow)
  %r = firrtl.regreset interesting_name %clk, %t, %x : !firrtl.clock, !firrtl.asyncreset, !firrtl.uint<8>, !firrtl.uint<8>
  firrtl.matchingconnect %r, %x : !firrtl.uint<8>
  %s = firrtl.regreset sym @s interesting_name %clk, %c1, %c7 : !firrtl.clock, !firrtl.uint<1>, !firrtl.uint<8>, !firrtl.uint<8>
  firrtl.when %p : !firrtl.uint<1> {
    firrtl.connect %s, %x : !firrtl.uint<8>, !firrtl.uint<8>
  }
  %bundle = firrtl.regreset interesting_name %clk, %t, %bx : !firrtl.clock, !firrtl.asyncreset, !firrtl.bundle<a: uint<1>, b: uint<1>>, !firrtl.bundle<a: uint<1>, b: uint<1>>
  %bundle_a = firrtl.subfield %bundle[a] : !firrtl.bundle<a: uint<1>, b: uint<1>>
  firrtl.matchingconnect %bundle_a, %p : !firrtl.uint<1>
  %sync = firrtl.regreset interesting_name %clk, %c1, %x : !firrtl.clock, !firrtl.uint<1>, !firrtl.uint<8>, !firrtl.uint<8>
  %narrow = firrtl.regreset interesting_name %clk, %t, %y : !firrtl.clock, !firrtl.asyncreset, !firrtl.uint<4>, !firrtl.uint<8>
  "test.use"(%r, %s, %bundle, %bundle_a, %sync, %narrow) : (!firrtl.uint<8>, !firrtl.uint<8>, !firrtl.bundle<a: uint<1>, b: uint<1>>, !firrtl.uint<1>, !firrtl.uint<8>, !firrtl.uint<8>) -> ()
}

// A register whose next value is itself or a constant equal to its reset
// value is that constant, which moves to the start of the connect's block;
// a constant in an enclosing block already comes first and stays there.
// CHECK-LABEL: firrtl.module @ResetMux
firrtl.module @ResetMux(in %clk: !firrtl.clock, in %rst: !firrtl.uint<1>,
                        in %s: !firrtl.uint<1>) {
  // CHECK-NEXT: %[[C5:.+]] = firrtl.constant 5 : !firrtl.uint<4>
  // CHECK-NEXT: %[[C6:.+]] = firrtl.constant 6 : !firrtl.uint<4>
  // CHECK-NEXT: %other = firrtl.regreset
  // CHECK:      %anno = firrtl.regreset
  // CHECK-NOT: firrtl.regreset
  // CHECK: "test.use"(%[[C5]], %other, %anno)
  %c5 = firrtl.constant 5 : !firrtl.uint<4>
  %r = firrtl.regreset %clk, %rst, %c5 : !firrtl.clock, !firrtl.uint<1>, !firrtl.uint<4>, !firrtl.uint<4>
  %m = firrtl.mux(%s, %c5, %r) : (!firrtl.uint<1>, !firrtl.uint<4>, !firrtl.uint<4>) -> !firrtl.uint<4>
  firrtl.matchingconnect %r, %m : !firrtl.uint<4>
  %c6 = firrtl.constant 6 : !firrtl.uint<4>
  %other = firrtl.regreset %clk, %rst, %c5 : !firrtl.clock, !firrtl.uint<1>, !firrtl.uint<4>, !firrtl.uint<4>
  %m6 = firrtl.mux(%s, %other, %c6) : (!firrtl.uint<1>, !firrtl.uint<4>, !firrtl.uint<4>) -> !firrtl.uint<4>
  firrtl.matchingconnect %other, %m6 : !firrtl.uint<4>
  %anno = firrtl.regreset %clk, %rst, %c5 {annotations = [{class = "x"}]} : !firrtl.clock, !firrtl.uint<1>, !firrtl.uint<4>, !firrtl.uint<4>
  %ma = firrtl.mux(%s, %anno, %c5) : (!firrtl.uint<1>, !firrtl.uint<4>, !firrtl.uint<4>) -> !firrtl.uint<4>
  firrtl.matchingconnect %anno, %ma : !firrtl.uint<4>
  "test.use"(%r, %other, %anno) : (!firrtl.uint<4>, !firrtl.uint<4>, !firrtl.uint<4>) -> ()
  // CHECK: firrtl.when %s
  // CHECK-NEXT: "test.use"(%[[C5]])
  firrtl.when %s : !firrtl.uint<1> {
    %n = firrtl.regreset %clk, %rst, %c5 : !firrtl.clock, !firrtl.uint<1>, !firrtl.uint<4>, !firrtl.uint<4>
    %mn = firrtl.mux(%s, %c5, %n) : (!firrtl.uint<1>, !firrtl.uint<4>, !firrtl.uint<4>) -> !firrtl.uint<4>
    firrtl.matchingconnect %n, %mn : !firrtl.uint<4>
    "test.use"(%n) : (!firrtl.uint<4>) -> ()
  }
}

// A mux that a port selects between a constant and another value is the
// reset of a plain register; a mux between the register and a constant
// makes the constant its next value.
// CHECK-LABEL: firrtl.module @HiddenReset
firrtl.module @HiddenReset(in %clk: !firrtl.clock, in %p: !firrtl.uint<1>,
                           in %x: !firrtl.uint<4>, in %z: !firrtl.uint<0>) {
  // CHECK-DAG: %[[C3:.+]] = firrtl.constant 3 : !firrtl.uint<4>
  // CHECK-DAG: %r = firrtl.regreset interesting_name %clk, %p, %[[C3]] {annotations = [{class = "x"}], foo.bar = 1 : i32} : !firrtl.clock, !firrtl.uint<1>, !firrtl.uint<4>, !firrtl.uint<4>
  // CHECK-DAG: firrtl.matchingconnect %r, %x : !firrtl.uint<4>
  // %h keeps its value or takes 3: from then on it is 3, and a register
  // driven by a constant alone gives way to the constant.
  // CHECK-DAG: "test.use"(%r, %[[C3]], %byNode, %zero, %sym)
  // CHECK-DAG: %byNode = firrtl.reg %clk
  // CHECK-DAG: %zero = firrtl.reg %clk
  // CHECK-DAG: %sym = firrtl.reg sym @sym %clk
  // CHECK-NOT: firrtl.regreset
  %c3 = firrtl.constant 3 : !firrtl.uint<4>
  %r = firrtl.reg interesting_name %clk {annotations = [{class = "x"}], foo.bar = 1 : i32} : !firrtl.clock, !firrtl.uint<4>
  %m = firrtl.mux(%p, %c3, %x) : (!firrtl.uint<1>, !firrtl.uint<4>, !firrtl.uint<4>) -> !firrtl.uint<4>
  firrtl.matchingconnect %r, %m : !firrtl.uint<4>
  %h = firrtl.reg %clk : !firrtl.clock, !firrtl.uint<4>
  %q = firrtl.node interesting_name %p : !firrtl.uint<1>
  %mh = firrtl.mux(%q, %h, %c3) : (!firrtl.uint<1>, !firrtl.uint<4>, !firrtl.uint<4>) -> !firrtl.uint<4>
  firrtl.matchingconnect %h, %mh : !firrtl.uint<4>
  // A selector that is not a port, or is no reset, or a register with a
  // symbol: no reset.
  %byNode = firrtl.reg %clk : !firrtl.clock, !firrtl.uint<4>
  %mq = firrtl.mux(%q, %c3, %x) : (!firrtl.uint<1>, !firrtl.uint<4>, !firrtl.uint<4>) -> !firrtl.uint<4>
  firrtl.matchingconnect %byNode, %mq : !firrtl.uint<4>
  %zero = firrtl.reg %clk : !firrtl.clock, !firrtl.uint<4>
  %mz = firrtl.mux(%z, %c3, %x) : (!firrtl.uint<0>, !firrtl.uint<4>, !firrtl.uint<4>) -> !firrtl.uint<4>
  firrtl.matchingconnect %zero, %mz : !firrtl.uint<4>
  %sym = firrtl.reg sym @sym %clk : !firrtl.clock, !firrtl.uint<4>
  %ms = firrtl.mux(%p, %c3, %x) : (!firrtl.uint<1>, !firrtl.uint<4>, !firrtl.uint<4>) -> !firrtl.uint<4>
  firrtl.matchingconnect %sym, %ms : !firrtl.uint<4>
  "test.use"(%r, %h, %byNode, %zero, %sym) : (!firrtl.uint<4>, !firrtl.uint<4>, !firrtl.uint<4>, !firrtl.uint<4>, !firrtl.uint<4>) -> ()
}

// Registers driven more than once are not folded. A connect of equal types
// first becomes a matching connect, which then is folded.
// CHECK-LABEL: firrtl.module @NotSingleDriver
firrtl.module @NotSingleDriver(in %clk: !firrtl.clock, in %p: !firrtl.uint<1>,
                               in %x: !firrtl.uint<4>) {
  // CHECK-DAG: %twice = firrtl.reg %clk
  // CHECK-DAG: %loose = firrtl.regreset %clk, %p, %c3_ui4
  // CHECK-DAG: firrtl.matchingconnect %loose, %x
  %c3 = firrtl.constant 3 : !firrtl.uint<4>
  %m = firrtl.mux(%p, %c3, %x) : (!firrtl.uint<1>, !firrtl.uint<4>, !firrtl.uint<4>) -> !firrtl.uint<4>
  %twice = firrtl.reg %clk : !firrtl.clock, !firrtl.uint<4>
  firrtl.matchingconnect %twice, %m : !firrtl.uint<4>
  firrtl.matchingconnect %twice, %m : !firrtl.uint<4>
  %loose = firrtl.reg %clk : !firrtl.clock, !firrtl.uint<4>
  firrtl.connect %loose, %m : !firrtl.uint<4>, !firrtl.uint<4>
  "test.use"(%twice, %loose) : (!firrtl.uint<4>, !firrtl.uint<4>) -> ()
}

// Unused probes of registers go; used ones stay.
// CHECK-LABEL: firrtl.module @Probes
firrtl.module @Probes(in %clk: !firrtl.clock, in %rst: !firrtl.uint<1>,
                      in %x: !firrtl.uint<4>) {
  // CHECK-DAG: %a = firrtl.reg %clk : !firrtl.clock, !firrtl.uint<4>
  // CHECK-DAG: %b = firrtl.regreset %clk, %rst, %x : !firrtl.clock, !firrtl.uint<1>, !firrtl.uint<4>, !firrtl.uint<4>
  // CHECK-DAG: %c, %c_ref = firrtl.reg %clk forceable
  // CHECK-DAG: %d, %d_ref = firrtl.regreset %clk, %rst, %x forceable
  %a, %a_ref = firrtl.reg %clk forceable : !firrtl.clock, !firrtl.uint<4>, !firrtl.rwprobe<uint<4>>
  %b, %b_ref = firrtl.regreset %clk, %rst, %x forceable : !firrtl.clock, !firrtl.uint<1>, !firrtl.uint<4>, !firrtl.uint<4>, !firrtl.rwprobe<uint<4>>
  %c, %c_ref = firrtl.reg %clk forceable : !firrtl.clock, !firrtl.uint<4>, !firrtl.rwprobe<uint<4>>
  %d, %d_ref = firrtl.regreset %clk, %rst, %x forceable : !firrtl.clock, !firrtl.uint<1>, !firrtl.uint<4>, !firrtl.uint<4>, !firrtl.rwprobe<uint<4>>
  "test.use"(%a, %b, %c_ref, %d_ref) : (!firrtl.uint<4>, !firrtl.uint<4>, !firrtl.rwprobe<uint<4>>, !firrtl.rwprobe<uint<4>>) -> ()
}
}
