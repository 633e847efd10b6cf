// Last-connect semantics under nested when/else, a read placed before the
// connects, invalidation, a dynamic-index write and read, a flipped field of
// an output port (an input leaf), and connect extension by the source sign.
// RUN: grep '^// IN: ' %s | sed 's#^// IN: ##' > %t.in
// RUN: orbek-sim %s --cycles 3 --inputs %t.in | FileCheck %s

// IN: 0 c1 1
// IN: 0 c2 0
// IN: 0 a 0011
// IN: 0 b 0101
// IN: 0 idx 1
// IN: 0 bo.q 1001
// IN: 0 sa 1010
// IN: 1 c1 1
// IN: 1 c2 1
// IN: 1 a 1100
// IN: 1 b 0100
// IN: 1 idx x
// IN: 1 bo.q 0000
// IN: 1 sa 0111
// IN: 2 c1 0
// IN: 2 c2 1
// IN: 2 a 0001
// IN: 2 b 0010
// IN: 2 idx 0
// IN: 2 bo.q 1111
// IN: 2 sa 1000

// CHECK:      cycle 0
// CHECK-NEXT:   bo.p = 1001
// CHECK-NEXT:   early = 0101
// CHECK-NEXT:   o1 = 0101
// CHECK-NEXT:   o2 = 0011
// CHECK-NEXT:   o3 = 0101
// CHECK-NEXT:   sext = 111010
// CHECK-NEXT:   v[0] = 0011
// CHECK-NEXT:   v[1] = 0101
// CHECK-NEXT: cycle 1
// CHECK-NEXT:   bo.p = 0000
// CHECK-NEXT:   early = xxxx
// CHECK-NEXT:   o1 = xxxx
// CHECK-NEXT:   o2 = 0100
// CHECK-NEXT:   o3 = x100
// CHECK-NEXT:   sext = 000111
// CHECK-NEXT:   v[0] = x100
// CHECK-NEXT:   v[1] = x100
// CHECK-NEXT: cycle 2
// CHECK-NEXT:   bo.p = 1111
// CHECK-NEXT:   early = 0001
// CHECK-NEXT:   o1 = 0001
// CHECK-NEXT:   o2 = 0010
// CHECK-NEXT:   o3 = 0010
// CHECK-NEXT:   sext = 111000
// CHECK-NEXT:   v[0] = 0010
// CHECK-NEXT:   v[1] = 0001
// CHECK-NOT:  =

firrtl.circuit "W" {
  firrtl.module @W(in %c1: !firrtl.uint<1>, in %c2: !firrtl.uint<1>,
                   in %a: !firrtl.uint<4>, in %b: !firrtl.uint<4>,
                   in %idx: !firrtl.uint<1>, in %sa: !firrtl.sint<4>,
                   out %early: !firrtl.uint<4>, out %o1: !firrtl.uint<4>,
                   out %o2: !firrtl.uint<4>, out %o3: !firrtl.uint<4>,
                   out %v: !firrtl.vector<uint<4>, 2>,
                   out %bo: !firrtl.bundle<p: uint<4>, q flip: uint<4>>,
                   out %sext: !firrtl.sint<6>) {
    %w = firrtl.wire : !firrtl.uint<4>
    firrtl.matchingconnect %early, %w : !firrtl.uint<4>
    firrtl.matchingconnect %w, %a : !firrtl.uint<4>
    firrtl.when %c1 : !firrtl.uint<1> {
      firrtl.matchingconnect %w, %b : !firrtl.uint<4>
      firrtl.when %c2 : !firrtl.uint<1> {
        %inv = firrtl.invalidvalue : !firrtl.uint<4>
        firrtl.matchingconnect %w, %inv : !firrtl.uint<4>
      }
    }
    firrtl.matchingconnect %o1, %w : !firrtl.uint<4>
    firrtl.matchingconnect %o2, %a : !firrtl.uint<4>
    firrtl.when %c2 : !firrtl.uint<1> {
      firrtl.matchingconnect %o2, %b : !firrtl.uint<4>
    } else {
    }
    %v0 = firrtl.subindex %v[0] : !firrtl.vector<uint<4>, 2>
    %v1 = firrtl.subindex %v[1] : !firrtl.vector<uint<4>, 2>
    firrtl.matchingconnect %v0, %a : !firrtl.uint<4>
    firrtl.matchingconnect %v1, %a : !firrtl.uint<4>
    %vi = firrtl.subaccess %v[%idx] : !firrtl.vector<uint<4>, 2>, !firrtl.uint<1>
    firrtl.matchingconnect %vi, %b : !firrtl.uint<4>
    %vr = firrtl.subaccess %v[%idx] : !firrtl.vector<uint<4>, 2>, !firrtl.uint<1>
    firrtl.matchingconnect %o3, %vr : !firrtl.uint<4>
    %p = firrtl.subfield %bo[p] : !firrtl.bundle<p: uint<4>, q flip: uint<4>>
    %q = firrtl.subfield %bo[q] : !firrtl.bundle<p: uint<4>, q flip: uint<4>>
    firrtl.matchingconnect %p, %q : !firrtl.uint<4>
    firrtl.connect %sext, %sa : !firrtl.sint<6>, !firrtl.sint<4>
  }
}
