// RUN: orbek-opt --canonicalize %s | FileCheck %s

// A constant-index subaccess into elements with nested const fields has a
// type with every const dropped, so a subindex only stands for it through a
// const cast. A cast is a source: where the access or a part of it is
// written, the subaccess stays; where it is only read, it becomes the cast
// subindex.

firrtl.circuit "Written" {
// Written through a subfield of the access, into an output port.
// CHECK-LABEL: firrtl.module @Written
// CHECK-NEXT: %[[C:.+]] = firrtl.constant 0
// CHECK-NEXT: %[[E:.+]] = firrtl.subaccess %o[%[[C]]]
// CHECK-NEXT: %[[EB:.+]] = firrtl.subfield %[[E]][b]
// CHECK-NEXT: firrtl.matchingconnect %[[EB]], %y
// CHECK-NEXT: }
firrtl.module @Written(in %y: !firrtl.uint<4>, out %o: !firrtl.vector<bundle<a: const.uint<4>, b: uint<4>>, 2>) {
  %c = firrtl.constant 0 : !firrtl.uint<1>
  %e = firrtl.subaccess %o[%c] : !firrtl.vector<bundle<a: const.uint<4>, b: uint<4>>, 2>, !firrtl.uint<1>
  %eb = firrtl.subfield %e[b] : !firrtl.bundle<a: uint<4>, b: uint<4>>
  firrtl.matchingconnect %eb, %y : !firrtl.uint<4>
}

// A wire written through the subaccess and read through a subindex of its
// own; the access written whole; an access written through a further
// subaccess (whose own element type has no const left, so it becomes a
// plain subindex) and read too.
// CHECK-LABEL: firrtl.module @WrittenWire
// CHECK: %w = firrtl.wire
// CHECK-NOT: firrtl.constCast
// CHECK: %[[WE:.+]] = firrtl.subaccess %w[%{{.+}}]
// CHECK: %[[WEB:.+]] = firrtl.subfield %[[WE]][b]
// CHECK: firrtl.matchingconnect %[[WEB]], %y
// CHECK: %[[W1:.+]] = firrtl.subindex %w[1]
// CHECK: %[[W1B:.+]] = firrtl.subfield %[[W1]][b]
// CHECK: firrtl.matchingconnect %o, %[[W1B]]
// CHECK: %[[PE:.+]] = firrtl.subaccess %p[%{{.+}}]
// CHECK: firrtl.matchingconnect %[[PE]], %q
// CHECK: %[[NE:.+]] = firrtl.subaccess %n[%{{.+}}]
// CHECK: %[[NE1:.+]] = firrtl.subindex %[[NE]][1]
// CHECK: %[[NEB:.+]] = firrtl.subfield %[[NE1]][b]
// CHECK: firrtl.matchingconnect %[[NEB]], %y
// CHECK: %[[NEA:.+]] = firrtl.subfield %[[NE1]][a]
// CHECK: firrtl.matchingconnect %r, %[[NEA]]
// CHECK-NOT: firrtl.constCast
// CHECK: }
firrtl.module @WrittenWire(in %y: !firrtl.uint<4>, in %q: !firrtl.bundle<a: uint<4>, b: uint<4>>, out %o: !firrtl.uint<4>, out %r: !firrtl.uint<4>, out %p: !firrtl.vector<bundle<a: const.uint<4>, b: uint<4>>, 2>, out %n: !firrtl.vector<vector<bundle<a: const.uint<4>, b: uint<4>>, 2>, 2>) {
  %c = firrtl.constant 0 : !firrtl.uint<1>
  %c1 = firrtl.constant 1 : !firrtl.uint<1>
  %w = firrtl.wire : !firrtl.vector<bundle<a: const.uint<4>, b: uint<4>>, 2>
  %we = firrtl.subaccess %w[%c] : !firrtl.vector<bundle<a: const.uint<4>, b: uint<4>>, 2>, !firrtl.uint<1>
  %web = firrtl.subfield %we[b] : !firrtl.bundle<a: uint<4>, b: uint<4>>
  firrtl.matchingconnect %web, %y : !firrtl.uint<4>
  %w1 = firrtl.subindex %w[1] : !firrtl.vector<bundle<a: const.uint<4>, b: uint<4>>, 2>
  %w1b = firrtl.subfield %w1[b] : !firrtl.bundle<a: const.uint<4>, b: uint<4>>
  firrtl.matchingconnect %o, %w1b : !firrtl.uint<4>
  %pe = firrtl.subaccess %p[%c1] : !firrtl.vector<bundle<a: const.uint<4>, b: uint<4>>, 2>, !firrtl.uint<1>
  firrtl.matchingconnect %pe, %q : !firrtl.bundle<a: uint<4>, b: uint<4>>
  %ne = firrtl.subaccess %n[%c] : !firrtl.vector<vector<bundle<a: const.uint<4>, b: uint<4>>, 2>, 2>, !firrtl.uint<1>
  %ne1 = firrtl.subaccess %ne[%c1] : !firrtl.vector<bundle<a: uint<4>, b: uint<4>>, 2>, !firrtl.uint<1>
  %neb = firrtl.subfield %ne1[b] : !firrtl.bundle<a: uint<4>, b: uint<4>>
  firrtl.matchingconnect %neb, %y : !firrtl.uint<4>
  %nea = firrtl.subfield %ne1[a] : !firrtl.bundle<a: uint<4>, b: uint<4>>
  firrtl.matchingconnect %r, %nea : !firrtl.uint<4>
}

// An attach joins the net the access names; attaching a cast would join a
// copy of it.
// CHECK-LABEL: firrtl.module @Attached
// CHECK: %[[AE:.+]] = firrtl.subaccess %v[%{{.+}}]
// CHECK: %[[AEB:.+]] = firrtl.subfield %[[AE]][b]
// CHECK: firrtl.attach %[[AEB]], %x
firrtl.module @Attached(in %v: !firrtl.vector<bundle<a: const.uint<1>, b: analog<1>>, 2>, in %x: !firrtl.analog<1>) {
  %c = firrtl.constant 1 : !firrtl.uint<1>
  %e = firrtl.subaccess %v[%c] : !firrtl.vector<bundle<a: const.uint<1>, b: analog<1>>, 2>, !firrtl.uint<1>
  %eb = firrtl.subfield %e[b] : !firrtl.bundle<a: uint<1>, b: analog<1>>
  firrtl.attach %eb, %x : !firrtl.analog<1>, !firrtl.analog<1>
}

// Read-only accesses become the cast subindex: read through a subfield, as
// a connect's source, and as the index of a subaccess that is written
// (an index is only read).
// CHECK-LABEL: firrtl.module @Read
// CHECK-DAG: %[[RI:.+]] = firrtl.subindex %v[1] : !firrtl.vector<bundle<a: const.uint<4>, b: uint<4>>, 2>
// CHECK-DAG: %[[RC:.+]] = firrtl.constCast %[[RI]] : (!firrtl.bundle<a: const.uint<4>, b: uint<4>>) -> !firrtl.bundle<a: uint<4>, b: uint<4>>
// CHECK-DAG: %[[RB:.+]] = firrtl.subfield %[[RC]][a]
// CHECK-DAG: firrtl.matchingconnect %o, %[[RB]]
// CHECK-DAG: firrtl.matchingconnect %ob, %[[RC]]
// CHECK-DAG: %[[KI:.+]] = firrtl.subindex %k[0] : !firrtl.vector<const.uint<1>, 2>
// CHECK-DAG: %[[KC:.+]] = firrtl.constCast %[[KI]] : (!firrtl.const.uint<1>) -> !firrtl.uint<1>
// CHECK-DAG: %[[D:.+]] = firrtl.subaccess %ov[%[[KC]]]
// CHECK-DAG: firrtl.matchingconnect %[[D]], %y
firrtl.module @Read(in %v: !firrtl.vector<bundle<a: const.uint<4>, b: uint<4>>, 2>, in %k: !firrtl.vector<const.uint<1>, 2>, in %y: !firrtl.uint<4>, out %o: !firrtl.uint<4>, out %ob: !firrtl.bundle<a: uint<4>, b: uint<4>>, out %ov: !firrtl.vector<uint<4>, 2>) {
  %c0 = firrtl.constant 0 : !firrtl.uint<1>
  %c1 = firrtl.constant 1 : !firrtl.uint<1>
  %e = firrtl.subaccess %v[%c1] : !firrtl.vector<bundle<a: const.uint<4>, b: uint<4>>, 2>, !firrtl.uint<1>
  %ea = firrtl.subfield %e[a] : !firrtl.bundle<a: uint<4>, b: uint<4>>
  firrtl.matchingconnect %o, %ea : !firrtl.uint<4>
  firrtl.matchingconnect %ob, %e : !firrtl.bundle<a: uint<4>, b: uint<4>>
  %ke = firrtl.subaccess %k[%c0] : !firrtl.vector<const.uint<1>, 2>, !firrtl.uint<1>
  %d = firrtl.subaccess %ov[%ke] : !firrtl.vector<uint<4>, 2>, !firrtl.uint<1>
  firrtl.matchingconnect %d, %y : !firrtl.uint<4>
}
}
