// RUN: orbek-opt %s --split-input-file --verify-diagnostics

// The flow messages of the connects: the offending value by name (a quoted
// field path) or unnamed, its flow, and a note at its declaration.

firrtl.circuit "M" {
// expected-note @below {{the destination was defined here}}
firrtl.module @M(in %in: !firrtl.uint<1>, in %x: !firrtl.uint<1>) {
  // expected-error @below {{connect has invalid flow: the destination expression "in" has source flow, expected sink or duplex flow}}
  firrtl.connect %in, %x : !firrtl.uint<1>
}
}

// -----

// A field of an input port is named by its path.
firrtl.circuit "M" {
// expected-note @below {{the destination was defined here}}
firrtl.module @M(in %in: !firrtl.bundle<a: uint<1>, b flip: uint<1>>, in %x: !firrtl.uint<1>) {
  %a = firrtl.subfield %in[a] : !firrtl.bundle<a: uint<1>, b flip: uint<1>>
  // expected-error @below {{connect has invalid flow: the destination expression "in.a" has source flow, expected sink or duplex flow}}
  firrtl.matchingconnect %a, %x : !firrtl.uint<1>
}
}

// -----

// The flipped field of an output port is a source; vector elements and
// nested fields are named by the whole path.
firrtl.circuit "M" {
// expected-note @below {{the destination was defined here}}
firrtl.module @M(out %out: !firrtl.vector<bundle<x flip: uint<1>>, 4>, in %y: !firrtl.uint<1>) {
  %e = firrtl.subindex %out[2] : !firrtl.vector<bundle<x flip: uint<1>>, 4>
  %x = firrtl.subfield %e[x] : !firrtl.bundle<x flip: uint<1>>
  // expected-error @below {{connect has invalid flow: the destination expression "out[2].x" has source flow, expected sink or duplex flow}}
  firrtl.connect %x, %y : !firrtl.uint<1>
}
}

// -----

// An instance output is a source.
firrtl.circuit "M" {
firrtl.extmodule private @Ext(out o: !firrtl.uint<1>)
firrtl.module @M(in %y: !firrtl.uint<1>) {
  // expected-note @below {{the destination was defined here}}
  %u_o = firrtl.instance u @Ext(out o: !firrtl.uint<1>)
  // expected-error @below {{connect has invalid flow: the destination expression "u.o" has source flow, expected sink or duplex flow}}
  firrtl.connect %u_o, %y : !firrtl.uint<1>
}
}

// -----

// A node is a source: its name is its own.
firrtl.circuit "M" {
firrtl.module @M(in %y: !firrtl.uint<1>) {
  // expected-note @below {{the destination was defined here}}
  %n = firrtl.node %y : !firrtl.uint<1>
  // expected-error @below {{connect has invalid flow: the destination expression "n" has source flow, expected sink or duplex flow}}
  firrtl.connect %n, %y : !firrtl.uint<1>
}
}

// -----

// The result of an expression has no name: the message goes on with "has".
firrtl.circuit "M" {
firrtl.module @M(in %y: !firrtl.uint<1>) {
  // expected-note @below {{the destination was defined here}}
  %0 = firrtl.not %y : (!firrtl.uint<1>) -> !firrtl.uint<1>
  // expected-error @below {{connect has invalid flow: the destination expression has source flow, expected sink or duplex flow}}
  firrtl.connect %0, %y : !firrtl.uint<1>
}
}

// -----

// Casts are looked through to name the value; the note is at the root.
firrtl.circuit "M" {
// expected-note @below {{the destination was defined here}}
firrtl.module @M(in %in: !firrtl.const.bundle<a: uint<1>>, in %y: !firrtl.uint<1>) {
  %c = firrtl.constCast %in : (!firrtl.const.bundle<a: uint<1>>) -> !firrtl.bundle<a: uint<1>>
  %a = firrtl.subfield %c[a] : !firrtl.bundle<a: uint<1>>
  // expected-error @below {{connect has invalid flow: the destination expression "in.a" has source flow, expected sink or duplex flow}}
  firrtl.connect %a, %y : !firrtl.uint<1>
}
}

// -----

// A block argument of a region that is not a module (a contract body) keeps
// the flow it is asked with: a source, unnamed.
firrtl.circuit "M" {
firrtl.module @M(in %y: !firrtl.uint<1>) {
  %r = firrtl.contract %y : !firrtl.uint<1> {
  // expected-note @below {{the destination was defined here}}
  ^bb0(%arg: !firrtl.uint<1>):
    // expected-error @below {{connect has invalid flow: the destination expression has source flow, expected sink or duplex flow}}
    firrtl.connect %arg, %y : !firrtl.uint<1>
  }
}
}

// -----

// An input of an instance choice is a sink that may not be read back (only
// ports and plain instances may). The source is checked first.
firrtl.circuit "M" {
firrtl.option @O {
  firrtl.option_case @X
}
firrtl.module private @A(in %a: !firrtl.uint<1>) {}
firrtl.module @M(in %in: !firrtl.uint<1>) {
  // expected-note @below {{the source was defined here}}
  %c_a = firrtl.instance_choice c @A alternatives @O { @X -> @A } (in a: !firrtl.uint<1>)
  // expected-error @below {{connect has invalid flow: the source expression "c.a" has sink flow, expected source or duplex flow}}
  firrtl.connect %in, %c_a : !firrtl.uint<1>
}
}
