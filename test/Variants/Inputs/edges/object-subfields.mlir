// An object whose input and output ports are reached by subfields of their
// own.
firrtl.circuit "Top" {
firrtl.class @Inner(in %i: !firrtl.string, out %o: !firrtl.string) {
  firrtl.propassign %o, %i : !firrtl.string
}
firrtl.module @Top(in %x: !firrtl.uint<4>, out %y: !firrtl.uint<4>, out %out: !firrtl.string) {
  %obj = firrtl.object @Inner(in i: !firrtl.string, out o: !firrtl.string)
  %i = firrtl.object.subfield %obj[i] : !firrtl.class<@Inner(in i: !firrtl.string, out o: !firrtl.string)>
  %o = firrtl.object.subfield %obj[o] : !firrtl.class<@Inner(in i: !firrtl.string, out o: !firrtl.string)>
  %s = firrtl.string "s"
  firrtl.propassign %i, %s : !firrtl.string
  firrtl.propassign %out, %o : !firrtl.string
  firrtl.matchingconnect %y, %x : !firrtl.uint<4>
}
}
