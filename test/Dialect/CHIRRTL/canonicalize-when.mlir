// RUN: orbek-opt %s --canonicalize | FileCheck %s
// RUN: orbek-opt %s --canonicalize="top-down=false" | FileCheck %s

// A when of a constant condition whose dropped branch holds the only access
// of a memory port declared outside it stays: a port needs its access. The
// branch it keeps moves out as usual.

firrtl.circuit "Dropped" {
// CHECK-LABEL: firrtl.module @Dropped
// CHECK:         %r_data, %r_port = chirrtl.memoryport Read
// CHECK:         firrtl.when
// CHECK-NEXT:      chirrtl.memoryport.access %r_port
// CHECK:         %w_data, %w_port = chirrtl.memoryport Write
// CHECK:         firrtl.when
// CHECK:         } else {
// CHECK-NEXT:      chirrtl.memoryport.access %w_port
firrtl.module @Dropped(in %clk: !firrtl.clock, in %addr: !firrtl.uint<4>, in %in: !firrtl.uint<8>) {
  %mem = chirrtl.combmem : !chirrtl.cmemory<uint<8>, 16>
  %c0 = firrtl.constant 0 : !firrtl.uint<1>
  %c1 = firrtl.constant 1 : !firrtl.uint<1>
  %r_data, %r_port = chirrtl.memoryport Read %mem {name = "r"} : (!chirrtl.cmemory<uint<8>, 16>) -> (!firrtl.uint<8>, !chirrtl.cmemoryport)
  firrtl.when %c0 : !firrtl.uint<1> {
    chirrtl.memoryport.access %r_port[%addr], %clk : !chirrtl.cmemoryport, !firrtl.uint<4>, !firrtl.clock
  }
  %w_data, %w_port = chirrtl.memoryport Write %mem {name = "w"} : (!chirrtl.cmemory<uint<8>, 16>) -> (!firrtl.uint<8>, !chirrtl.cmemoryport)
  firrtl.when %c1 : !firrtl.uint<1> {
  } else {
    chirrtl.memoryport.access %w_port[%addr], %clk : !chirrtl.cmemoryport, !firrtl.uint<4>, !firrtl.clock
    firrtl.matchingconnect %w_data, %in : !firrtl.uint<8>
  }
}

// CHECK-LABEL: firrtl.module @Kept
// CHECK-NOT:     firrtl.when
// CHECK:         chirrtl.memoryport.access %r_port
firrtl.module @Kept(in %clk: !firrtl.clock, in %addr: !firrtl.uint<4>, out %out: !firrtl.uint<8>) {
  %mem = chirrtl.combmem : !chirrtl.cmemory<uint<8>, 16>
  %c1 = firrtl.constant 1 : !firrtl.uint<1>
  %r_data, %r_port = chirrtl.memoryport Read %mem {name = "r"} : (!chirrtl.cmemory<uint<8>, 16>) -> (!firrtl.uint<8>, !chirrtl.cmemoryport)
  firrtl.when %c1 : !firrtl.uint<1> {
    chirrtl.memoryport.access %r_port[%addr], %clk : !chirrtl.cmemoryport, !firrtl.uint<4>, !firrtl.clock
    firrtl.matchingconnect %out, %r_data : !firrtl.uint<8>
  }
}
// A port declared in the branch that is kept moves out with its access,
// whichever of the access and the read of its data comes first.
// CHECK-LABEL: firrtl.module @PortInBranch
// CHECK-NOT:     firrtl.when
// CHECK:         %r_data, %r_port = chirrtl.memoryport Read
// CHECK-NEXT:    chirrtl.memoryport.access %r_port
// CHECK-NEXT:    firrtl.matchingconnect %out, %r_data
// CHECK-NEXT:    %s_data, %s_port = chirrtl.memoryport Read
// CHECK-NEXT:    firrtl.matchingconnect %out2, %s_data
// CHECK-NEXT:    chirrtl.memoryport.access %s_port
// CHECK-NEXT:    %w_data, %w_port = chirrtl.memoryport Write
// CHECK-NEXT:    chirrtl.memoryport.access %w_port
// CHECK-NEXT:    firrtl.matchingconnect %w_data, %in
// CHECK-NEXT:  }
firrtl.module @PortInBranch(in %clk: !firrtl.clock, in %addr: !firrtl.uint<4>, in %in: !firrtl.uint<8>, out %out: !firrtl.uint<8>, out %out2: !firrtl.uint<8>) {
  %c0 = firrtl.constant 0 : !firrtl.uint<1>
  %c1 = firrtl.constant 1 : !firrtl.uint<1>
  %mem = chirrtl.combmem : !chirrtl.cmemory<uint<8>, 16>
  firrtl.when %c1 : !firrtl.uint<1> {
    %r_data, %r_port = chirrtl.memoryport Read %mem {name = "r"} : (!chirrtl.cmemory<uint<8>, 16>) -> (!firrtl.uint<8>, !chirrtl.cmemoryport)
    chirrtl.memoryport.access %r_port[%addr], %clk : !chirrtl.cmemoryport, !firrtl.uint<4>, !firrtl.clock
    firrtl.matchingconnect %out, %r_data : !firrtl.uint<8>
  }
  firrtl.when %c1 : !firrtl.uint<1> {
    %s_data, %s_port = chirrtl.memoryport Read %mem {name = "s"} : (!chirrtl.cmemory<uint<8>, 16>) -> (!firrtl.uint<8>, !chirrtl.cmemoryport)
    firrtl.matchingconnect %out2, %s_data : !firrtl.uint<8>
    chirrtl.memoryport.access %s_port[%addr], %clk : !chirrtl.cmemoryport, !firrtl.uint<4>, !firrtl.clock
  }
  firrtl.when %c0 : !firrtl.uint<1> {
  } else {
    %w_data, %w_port = chirrtl.memoryport Write %mem {name = "w"} : (!chirrtl.cmemory<uint<8>, 16>) -> (!firrtl.uint<8>, !chirrtl.cmemoryport)
    chirrtl.memoryport.access %w_port[%addr], %clk : !chirrtl.cmemoryport, !firrtl.uint<4>, !firrtl.clock
    firrtl.matchingconnect %w_data, %in : !firrtl.uint<8>
  }
}
}
