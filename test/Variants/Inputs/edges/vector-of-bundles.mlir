// A vector of bundles written through a constant subaccess, a port and a
// wire read back through a subindex.
firrtl.circuit "V" {
firrtl.module @V(in %y: !firrtl.uint<4>, out %o: !firrtl.vector<bundle<a: uint<4>, b: uint<4>>, 2>, out %r: !firrtl.uint<4>) {
  %c = firrtl.constant 0 : !firrtl.uint<1>
  %e = firrtl.subaccess %o[%c] : !firrtl.vector<bundle<a: uint<4>, b: uint<4>>, 2>, !firrtl.uint<1>
  %eb = firrtl.subfield %e[b] : !firrtl.bundle<a: uint<4>, b: uint<4>>
  firrtl.matchingconnect %eb, %y : !firrtl.uint<4>
  %w = firrtl.wire : !firrtl.vector<bundle<a: uint<4>, b: uint<4>>, 2>
  %we = firrtl.subaccess %w[%c] : !firrtl.vector<bundle<a: uint<4>, b: uint<4>>, 2>, !firrtl.uint<1>
  %web = firrtl.subfield %we[b] : !firrtl.bundle<a: uint<4>, b: uint<4>>
  firrtl.matchingconnect %web, %y : !firrtl.uint<4>
  %w1 = firrtl.subindex %w[1] : !firrtl.vector<bundle<a: uint<4>, b: uint<4>>, 2>
  %w1a = firrtl.subfield %w1[a] : !firrtl.bundle<a: uint<4>, b: uint<4>>
  firrtl.matchingconnect %r, %w1a : !firrtl.uint<4>
}
}
