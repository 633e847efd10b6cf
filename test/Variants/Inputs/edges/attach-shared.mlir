// Attaches sharing an analog wire; the widthless variants leave the wire's
// width, or the ports', to inference.
firrtl.circuit "A" {
firrtl.module @A(in %a: !firrtl.analog<4>, in %b: !firrtl.analog<4>) {
  %u = firrtl.wire : !firrtl.analog<4>
  firrtl.attach %a, %u : !firrtl.analog<4>, !firrtl.analog<4>
  firrtl.attach %u, %b : !firrtl.analog<4>, !firrtl.analog<4>
}
}
