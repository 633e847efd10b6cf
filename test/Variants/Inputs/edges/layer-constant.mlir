// Property constants inside layer blocks equal to ones outside them.
firrtl.circuit "T" {
firrtl.layer @L bind {
  firrtl.layer @N bind {}
}
firrtl.module private @Sink(in %s: !firrtl.string, in %n: !firrtl.integer, in %x: !firrtl.uint<4>) {}
firrtl.module @T(in %x: !firrtl.uint<4>, out %o: !firrtl.string, out %i: !firrtl.integer) {
  %a = firrtl.string "x"
  firrtl.propassign %o, %a : !firrtl.string
  firrtl.layerblock @L {
    %b = firrtl.string "x"
    %n = firrtl.integer 3
    %sink_s, %sink_n, %sink_x = firrtl.instance sink @Sink(in s: !firrtl.string, in n: !firrtl.integer, in x: !firrtl.uint<4>)
    firrtl.propassign %sink_s, %b : !firrtl.string
    firrtl.propassign %sink_n, %n : !firrtl.integer
    firrtl.matchingconnect %sink_x, %x : !firrtl.uint<4>
    firrtl.layerblock @L::@N {
      %m = firrtl.integer 3
      %inner_s, %inner_n, %inner_x = firrtl.instance inner @Sink(in s: !firrtl.string, in n: !firrtl.integer, in x: !firrtl.uint<4>)
      firrtl.propassign %inner_n, %m : !firrtl.integer
      %c = firrtl.string "y"
      firrtl.propassign %inner_s, %c : !firrtl.string
      firrtl.matchingconnect %inner_x, %x : !firrtl.uint<4>
    }
  }
  %j = firrtl.integer 3
  firrtl.propassign %i, %j : !firrtl.integer
}
}
