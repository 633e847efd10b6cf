// A dynamic index with unknown bits: 2-bit indices into three elements. An
// index that the known bits keep in range (x0: 0 or 2) reads the merge of the
// elements it may name and writes only those; one that may leave the range
// (1x, xx) or does (11) reads x, and a write through it may land anywhere, so
// every element is x.
// RUN: grep '^// IN: ' %s | sed 's#^// IN: ##' > %t.in
// RUN: orbek-sim %s --cycles 5 --inputs %t.in | FileCheck %s

// IN: 0 v[0] 0001
// IN: 0 v[1] 0011
// IN: 0 v[2] 0111
// IN: 0 i 01
// IN: 0 d 1111
// IN: 1 v[0] 0001
// IN: 1 v[1] 0011
// IN: 1 v[2] 0111
// IN: 1 i x0
// IN: 1 d 1111
// IN: 2 v[0] 0001
// IN: 2 v[1] 0011
// IN: 2 v[2] 0111
// IN: 2 i 1x
// IN: 2 d 1111
// IN: 3 v[0] 0001
// IN: 3 v[1] 0011
// IN: 3 v[2] 0111
// IN: 3 i 11
// IN: 3 d 1111
// IN: 4 v[0] 0001
// IN: 4 v[1] 0011
// IN: 4 v[2] 0111
// IN: 4 i xx
// IN: 4 d 1111

// CHECK:      cycle 0
// CHECK-NEXT:   o_mux = 0011
// CHECK-NEXT:   o_read = 0011
// CHECK-NEXT:   o_write[0] = 0001
// CHECK-NEXT:   o_write[1] = 1111
// CHECK-NEXT:   o_write[2] = 0111
// CHECK-NEXT: cycle 1
// CHECK-NEXT:   o_mux = 0xx1
// CHECK-NEXT:   o_read = 0xx1
// CHECK-NEXT:   o_write[0] = xxx1
// CHECK-NEXT:   o_write[1] = 0011
// CHECK-NEXT:   o_write[2] = x111
// CHECK-NEXT: cycle 2
// CHECK-NEXT:   o_mux = xxxx
// CHECK-NEXT:   o_read = xxxx
// CHECK-NEXT:   o_write[0] = xxxx
// CHECK-NEXT:   o_write[1] = xxxx
// CHECK-NEXT:   o_write[2] = xxxx
// CHECK-NEXT: cycle 3
// CHECK-NEXT:   o_mux = xxxx
// CHECK-NEXT:   o_read = xxxx
// CHECK-NEXT:   o_write[0] = xxxx
// CHECK-NEXT:   o_write[1] = xxxx
// CHECK-NEXT:   o_write[2] = xxxx
// CHECK-NEXT: cycle 4
// CHECK-NEXT:   o_mux = xxxx
// CHECK-NEXT:   o_read = xxxx
// CHECK-NEXT:   o_write[0] = xxxx
// CHECK-NEXT:   o_write[1] = xxxx
// CHECK-NEXT:   o_write[2] = xxxx
// CHECK-NOT:  =
firrtl.circuit "D" {
  firrtl.module @D(in %v: !firrtl.vector<uint<4>, 3>, in %i: !firrtl.uint<2>,
                   in %d: !firrtl.uint<4>, out %o_read: !firrtl.uint<4>,
                   out %o_mux: !firrtl.uint<4>,
                   out %o_write: !firrtl.vector<uint<4>, 3>) {
    %e = firrtl.subaccess %v[%i] : !firrtl.vector<uint<4>, 3>, !firrtl.uint<2>
    firrtl.matchingconnect %o_read, %e : !firrtl.uint<4>
    %v0 = firrtl.subindex %v[0] : !firrtl.vector<uint<4>, 3>
    %v1 = firrtl.subindex %v[1] : !firrtl.vector<uint<4>, 3>
    %v2 = firrtl.subindex %v[2] : !firrtl.vector<uint<4>, 3>
    %m = firrtl.multibit_mux %i, %v2, %v1, %v0 : !firrtl.uint<2>, !firrtl.uint<4>
    firrtl.matchingconnect %o_mux, %m : !firrtl.uint<4>
    firrtl.matchingconnect %o_write, %v : !firrtl.vector<uint<4>, 3>
    %w = firrtl.subaccess %o_write[%i] : !firrtl.vector<uint<4>, 3>, !firrtl.uint<2>
    firrtl.matchingconnect %w, %d : !firrtl.uint<4>
  }
}
