// A when on constant 1 holding the define of an output probe.
firrtl.circuit "P" {
firrtl.module @P(in %x: !firrtl.uint<4>, out %p: !firrtl.probe<uint<4>>) {
  %c1 = firrtl.constant 1 : !firrtl.uint<1>
  %w = firrtl.wire : !firrtl.uint<4>
  firrtl.matchingconnect %w, %x : !firrtl.uint<4>
  %s = firrtl.ref.send %w : !firrtl.uint<4>
  firrtl.when %c1 : !firrtl.uint<1> {
    firrtl.ref.define %p, %s : !firrtl.probe<uint<4>>
  }
}
}
