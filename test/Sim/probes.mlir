// Forces and probes across a flattened instance: a clocked force takes
// effect after the edge where its predicate holds and lasts, tracking its
// source, until a release; a probe reads the forced value; `firrtl.force`
// holds continuously, on an expression too; an initial force holds from the
// first cycle.
// RUN: grep '^// IN: ' %s | sed 's#^// IN: ##' > %t.in
// RUN: orbek-sim %s --cycles 3 --inputs %t.in | FileCheck %s

// IN: 0 a 0001
// IN: 0 b 1110
// IN: 0 fen 1
// IN: 0 ren 0
// IN: 1 a 0010
// IN: 1 b 1100
// IN: 1 fen 0
// IN: 1 ren 1
// IN: 2 a 0100
// IN: 2 b 1000
// IN: 2 fen 0
// IN: 2 ren 0

// CHECK:      cycle 0
// CHECK-NEXT:   co = 0001
// CHECK-NEXT:   cp = 0001
// CHECK-NEXT:   ef = 1110
// CHECK-NEXT:   fi = 0011
// CHECK-NEXT:   nf = 1110
// CHECK-NEXT: cycle 1
// CHECK-NEXT:   co = 1100
// CHECK-NEXT:   cp = 1100
// CHECK-NEXT:   ef = 1100
// CHECK-NEXT:   fi = 0011
// CHECK-NEXT:   nf = 1100
// CHECK-NEXT: cycle 2
// CHECK-NEXT:   co = 0100
// CHECK-NEXT:   cp = 0100
// CHECK-NEXT:   ef = 1000
// CHECK-NEXT:   fi = 0011
// CHECK-NEXT:   nf = 1000
// CHECK-NOT:  =

firrtl.circuit "F" {
  firrtl.module private @Child(in %i: !firrtl.uint<4>, out %o: !firrtl.uint<4>,
                               out %p: !firrtl.probe<uint<4>>,
                               out %rw: !firrtl.rwprobe<uint<4>>) {
    %w, %w_ref = firrtl.wire forceable : !firrtl.uint<4>, !firrtl.rwprobe<uint<4>>
    firrtl.matchingconnect %w, %i : !firrtl.uint<4>
    firrtl.matchingconnect %o, %w : !firrtl.uint<4>
    %s = firrtl.ref.send %w : !firrtl.uint<4>
    firrtl.ref.define %p, %s : !firrtl.probe<uint<4>>
    firrtl.ref.define %rw, %w_ref : !firrtl.rwprobe<uint<4>>
  }
  firrtl.module @F(in %clk: !firrtl.clock, in %a: !firrtl.uint<4>,
                   in %b: !firrtl.uint<4>, in %fen: !firrtl.uint<1>,
                   in %ren: !firrtl.uint<1>, out %co: !firrtl.uint<4>,
                   out %cp: !firrtl.uint<4>, out %nf: !firrtl.uint<4>,
                   out %fi: !firrtl.uint<4>, out %ef: !firrtl.uint<4>) {
    %c_i, %c_o, %c_p, %c_rw = firrtl.instance c @Child(in i: !firrtl.uint<4>, out o: !firrtl.uint<4>, out p: !firrtl.probe<uint<4>>, out rw: !firrtl.rwprobe<uint<4>>)
    firrtl.matchingconnect %c_i, %a : !firrtl.uint<4>
    firrtl.matchingconnect %co, %c_o : !firrtl.uint<4>
    %r = firrtl.ref.resolve %c_p : !firrtl.probe<uint<4>>
    firrtl.matchingconnect %cp, %r : !firrtl.uint<4>
    firrtl.ref.force %clk, %fen, %c_rw, %b : !firrtl.clock, !firrtl.uint<1>, !firrtl.rwprobe<uint<4>>, !firrtl.uint<4>
    firrtl.ref.release %clk, %ren, %c_rw : !firrtl.clock, !firrtl.uint<1>, !firrtl.rwprobe<uint<4>>

    %n = firrtl.node %a : !firrtl.uint<4>
    firrtl.force %n, %b : !firrtl.uint<4>, !firrtl.uint<4>
    firrtl.matchingconnect %nf, %n : !firrtl.uint<4>
    %e = firrtl.not %a : (!firrtl.uint<4>) -> !firrtl.uint<4>
    firrtl.force %e, %b : !firrtl.uint<4>, !firrtl.uint<4>
    firrtl.matchingconnect %ef, %e : !firrtl.uint<4>

    %one = firrtl.constant 1 : !firrtl.uint<1>
    %c3 = firrtl.constant 3 : !firrtl.uint<4>
    %w2, %w2_ref = firrtl.wire forceable : !firrtl.uint<4>, !firrtl.rwprobe<uint<4>>
    firrtl.matchingconnect %w2, %a : !firrtl.uint<4>
    firrtl.ref.force_initial %one, %w2_ref, %c3 : !firrtl.uint<1>, !firrtl.rwprobe<uint<4>>, !firrtl.uint<4>
    firrtl.matchingconnect %fi, %w2 : !firrtl.uint<4>
  }
}
