// A when on constant 1 holding a memory port with its access.
firrtl.circuit "M" {
firrtl.module @M(in %clk: !firrtl.clock, in %addr: !firrtl.uint<4>, out %out: !firrtl.uint<8>) {
  %c1 = firrtl.constant 1 : !firrtl.uint<1>
  %mem = chirrtl.combmem : !chirrtl.cmemory<uint<8>, 16>
  firrtl.when %c1 : !firrtl.uint<1> {
    %r_data, %r_port = chirrtl.memoryport Read %mem {name = "r"} : (!chirrtl.cmemory<uint<8>, 16>) -> (!firrtl.uint<8>, !chirrtl.cmemoryport)
    chirrtl.memoryport.access %r_port[%addr], %clk : !chirrtl.cmemoryport, !firrtl.uint<4>, !firrtl.clock
    firrtl.matchingconnect %out, %r_data : !firrtl.uint<8>
  }
}
}
