// Ports and wires driven by connects, whose widths inference may leave
// open.
firrtl.circuit "W" {
firrtl.module @W(in %a: !firrtl.uint<4>, in %b: !firrtl.sint<3>, out %o: !firrtl.uint<5>, out %v: !firrtl.vector<sint<4>, 2>) {
  %w = firrtl.wire : !firrtl.uint<4>
  firrtl.connect %w, %a : !firrtl.uint<4>, !firrtl.uint<4>
  %s = firrtl.add %w, %a : (!firrtl.uint<4>, !firrtl.uint<4>) -> !firrtl.uint<5>
  firrtl.connect %o, %s : !firrtl.uint<5>, !firrtl.uint<5>
  %v0 = firrtl.subindex %v[0] : !firrtl.vector<sint<4>, 2>
  firrtl.connect %v0, %b : !firrtl.sint<4>, !firrtl.sint<3>
  %v1 = firrtl.subindex %v[1] : !firrtl.vector<sint<4>, 2>
  firrtl.connect %v1, %b : !firrtl.sint<4>, !firrtl.sint<3>
}
}
