// RUN: orbek-opt %s --split-input-file --verify-diagnostics

// Two drivers of one property: the first one verified reports the other,
// and verification stops there.
firrtl.circuit "Top" {
  firrtl.module @Top() {}
  firrtl.class private @C(in %a: !firrtl.string, out %o: !firrtl.string) {
    // expected-error @below {{destination cannot be driven by multiple operations}}
    firrtl.propassign %o, %a : !firrtl.string
    // expected-note @below {{other driver is here}}
    firrtl.propassign %o, %a : !firrtl.string
  }
}

// -----

firrtl.circuit "Top" {
  // expected-note @below {{the destination was defined here}}
  firrtl.module @Top(in %a: !firrtl.string, in %b: !firrtl.string) {
    // expected-error @below {{connect has invalid flow: the destination expression "a" has source flow, expected sink or duplex flow}}
    firrtl.propassign %a, %b : !firrtl.string
  }
}

// -----

// Property outputs get no read-back exemption.
firrtl.circuit "Top" {
  // expected-note @below {{the source was defined here}}
  firrtl.module @Top(out %a: !firrtl.string, out %b: !firrtl.string) {
    // expected-error @below {{connect has invalid flow: the source expression "b" has sink flow, expected source or duplex flow}}
    firrtl.propassign %a, %b : !firrtl.string
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %c: !firrtl.uint<1>, in %a: !firrtl.string, out %o: !firrtl.string) {
    firrtl.when %c : !firrtl.uint<1> {
      // expected-error @below {{'firrtl.propassign' op expects parent op to be one of 'firrtl.module, firrtl.class, firrtl.layerblock'}}
      firrtl.propassign %o, %a : !firrtl.string
    }
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %a: !firrtl.integer, out %o: !firrtl.string) {
    // expected-error @below {{'firrtl.propassign' op requires all operands to have the same type}}
    "firrtl.propassign"(%o, %a) : (!firrtl.string, !firrtl.integer) -> ()
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %a: !firrtl.uint<1>, out %o: !firrtl.uint<1>) {
    // expected-error @below {{'firrtl.propassign' op operand #0 must be property type, but got '!firrtl.uint<1>'}}
    "firrtl.propassign"(%o, %a) : (!firrtl.uint<1>, !firrtl.uint<1>) -> ()
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.class private @Counter(in %width: !firrtl.integer, out %count: !firrtl.integer) {
    firrtl.propassign %count, %width : !firrtl.integer
  }
  firrtl.module @Top(in %n: !firrtl.integer) {
    // expected-note @below {{the destination was defined here}}
    %obj = firrtl.object @Counter(in width: !firrtl.integer, out count: !firrtl.integer)
    %out = firrtl.object.subfield %obj[count] : !firrtl.class<@Counter(in width: !firrtl.integer, out count: !firrtl.integer)>
    // expected-error @below {{connect has invalid flow: the destination expression}}
    firrtl.propassign %out, %n : !firrtl.integer
  }
}

// -----

// Domain definitions share the single-driver rule.
firrtl.circuit "Top" {
  firrtl.domain @D
  firrtl.module @Top(in %a: !firrtl.domain<@D()>, out %o: !firrtl.domain<@D()>) {
    // expected-error @below {{destination cannot be driven by multiple operations}}
    firrtl.domain.define %o, %a : !firrtl.domain<@D()>
    // expected-note @below {{other driver is here}}
    firrtl.domain.define %o, %a : !firrtl.domain<@D()>
  }
}

// -----

// An object's input port driven through two field accesses has two drivers.
// The later one is reported, whichever access it goes through.
firrtl.circuit "Top" {
  firrtl.class private @Inner(in %i: !firrtl.string, out %o: !firrtl.string) {
    firrtl.propassign %o, %i : !firrtl.string
  }
  firrtl.module @Top(out %out: !firrtl.string) {
    %obj = firrtl.object @Inner(in i: !firrtl.string, out o: !firrtl.string)
    %i1 = firrtl.object.subfield %obj[i] : !firrtl.class<@Inner(in i: !firrtl.string, out o: !firrtl.string)>
    %i2 = firrtl.object.subfield %obj[i] : !firrtl.class<@Inner(in i: !firrtl.string, out o: !firrtl.string)>
    %a = firrtl.string "a"
    %b = firrtl.string "b"
    // expected-note @below {{other driver is here}}
    firrtl.propassign %i2, %a : !firrtl.string
    // expected-error @below {{destination cannot be driven by multiple operations}}
    firrtl.propassign %i1, %b : !firrtl.string
    %o = firrtl.object.subfield %obj[o] : !firrtl.class<@Inner(in i: !firrtl.string, out o: !firrtl.string)>
    firrtl.propassign %out, %o : !firrtl.string
  }
}

// -----

// The same in a class, with the port behind other ports.
firrtl.circuit "Top" {
  firrtl.module @Top() {}
  firrtl.class private @Inner(in %x: !firrtl.integer, in %y: !firrtl.integer) {}
  firrtl.class private @Outer(in %n: !firrtl.integer) {
    %obj = firrtl.object @Inner(in x: !firrtl.integer, in y: !firrtl.integer)
    %x = firrtl.object.subfield %obj[x] : !firrtl.class<@Inner(in x: !firrtl.integer, in y: !firrtl.integer)>
    %y1 = firrtl.object.subfield %obj[y] : !firrtl.class<@Inner(in x: !firrtl.integer, in y: !firrtl.integer)>
    %y2 = firrtl.object.subfield %obj[y] : !firrtl.class<@Inner(in x: !firrtl.integer, in y: !firrtl.integer)>
    firrtl.propassign %x, %n : !firrtl.integer
    // expected-note @below {{other driver is here}}
    firrtl.propassign %y1, %n : !firrtl.integer
    // expected-error @below {{destination cannot be driven by multiple operations}}
    firrtl.propassign %y2, %n : !firrtl.integer
  }
}

// -----

// Each port driven once, through accesses of their own, and read through
// more of them, verifies.
firrtl.circuit "Top" {
  firrtl.class private @Inner(in %x: !firrtl.integer, in %y: !firrtl.integer,
                              out %o: !firrtl.integer) {
    firrtl.propassign %o, %x : !firrtl.integer
  }
  firrtl.module @Top(in %n: !firrtl.integer, out %a: !firrtl.integer, out %b: !firrtl.integer) {
    %obj = firrtl.object @Inner(in x: !firrtl.integer, in y: !firrtl.integer, out o: !firrtl.integer)
    %other = firrtl.object @Inner(in x: !firrtl.integer, in y: !firrtl.integer, out o: !firrtl.integer)
    %x = firrtl.object.subfield %obj[x] : !firrtl.class<@Inner(in x: !firrtl.integer, in y: !firrtl.integer, out o: !firrtl.integer)>
    %y = firrtl.object.subfield %obj[y] : !firrtl.class<@Inner(in x: !firrtl.integer, in y: !firrtl.integer, out o: !firrtl.integer)>
    %otherX = firrtl.object.subfield %other[x] : !firrtl.class<@Inner(in x: !firrtl.integer, in y: !firrtl.integer, out o: !firrtl.integer)>
    %otherY = firrtl.object.subfield %other[y] : !firrtl.class<@Inner(in x: !firrtl.integer, in y: !firrtl.integer, out o: !firrtl.integer)>
    %o1 = firrtl.object.subfield %obj[o] : !firrtl.class<@Inner(in x: !firrtl.integer, in y: !firrtl.integer, out o: !firrtl.integer)>
    %o2 = firrtl.object.subfield %obj[o] : !firrtl.class<@Inner(in x: !firrtl.integer, in y: !firrtl.integer, out o: !firrtl.integer)>
    firrtl.propassign %x, %n : !firrtl.integer
    firrtl.propassign %y, %n : !firrtl.integer
    firrtl.propassign %otherX, %o1 : !firrtl.integer
    firrtl.propassign %otherY, %o2 : !firrtl.integer
    firrtl.propassign %a, %o1 : !firrtl.integer
    firrtl.propassign %b, %o2 : !firrtl.integer
  }
}

// -----

// An object as a whole is no destination.
firrtl.circuit "Top" {
  firrtl.class private @Inner() {}
  firrtl.module @Top() {
    // expected-note @below {{the destination was defined here}}
    %obj = firrtl.object @Inner()
    %other = firrtl.object @Inner()
    // expected-error @below {{connect has invalid flow: the destination expression "obj" has source flow, expected sink or duplex flow}}
    firrtl.propassign %obj, %other : !firrtl.class<@Inner()>
  }
}
