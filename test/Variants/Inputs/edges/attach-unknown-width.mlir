// Attaches of two widths sharing an analog of unknown width.
firrtl.circuit "A" {
firrtl.module @A(in %a: !firrtl.analog<4>, in %b: !firrtl.analog<8>, in %u: !firrtl.analog) {
  firrtl.attach %a, %u : !firrtl.analog<4>, !firrtl.analog
  firrtl.attach %u, %b : !firrtl.analog, !firrtl.analog<8>
}
}
