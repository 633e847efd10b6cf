// RUN: orbek-opt %s --split-input-file --verify-diagnostics

// The predicate and the enable are 1-bit uints; the width must be known.

firrtl.circuit "Top" {
  firrtl.module @Top(in %clk: !firrtl.clock, in %p2: !firrtl.uint<2>,
                     in %pu: !firrtl.uint, in %en: !firrtl.uint<1>,
                     in %s: !firrtl.sint<1>) {
    // expected-error @below {{'firrtl.assert' op operand #1 must be 1-bit uint, but got '!firrtl.uint<2>'}}
    firrtl.assert %clk, %p2, %en, "m" : !firrtl.clock, !firrtl.uint<2>, !firrtl.uint<1>
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %clk: !firrtl.clock, in %p2: !firrtl.uint<2>,
                     in %pu: !firrtl.uint, in %en: !firrtl.uint<1>,
                     in %s: !firrtl.sint<1>) {
    // expected-error @below {{'firrtl.assume' op operand #1 must be 1-bit uint, but got '!firrtl.uint'}}
    firrtl.assume %clk, %pu, %en, "m" : !firrtl.clock, !firrtl.uint, !firrtl.uint<1>
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %clk: !firrtl.clock, in %p2: !firrtl.uint<2>,
                     in %pu: !firrtl.uint, in %en: !firrtl.uint<1>,
                     in %s: !firrtl.sint<1>) {
    // expected-error @below {{'firrtl.cover' op operand #2 must be 1-bit uint, but got '!firrtl.uint<2>'}}
    firrtl.cover %clk, %en, %p2, "m" : !firrtl.clock, !firrtl.uint<1>, !firrtl.uint<2>
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %clk: !firrtl.clock, in %p2: !firrtl.uint<2>,
                     in %pu: !firrtl.uint, in %en: !firrtl.uint<1>,
                     in %s: !firrtl.sint<1>) {
    // expected-error @below {{'firrtl.assert' op operand #0 must be clock, but got '!firrtl.uint<1>'}}
    "firrtl.assert"(%en, %en, %en) <{message = "m", name = ""}> : (!firrtl.uint<1>, !firrtl.uint<1>, !firrtl.uint<1>) -> ()
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %clk: !firrtl.clock, in %p2: !firrtl.uint<2>,
                     in %pu: !firrtl.uint, in %en: !firrtl.uint<1>,
                     in %s: !firrtl.sint<1>) {
    // expected-error @below {{'firrtl.assert' op operand #2 must be 1-bit uint, but got '!firrtl.sint<1>'}}
    "firrtl.assert"(%clk, %en, %s) <{message = "m", name = ""}> : (!firrtl.clock, !firrtl.uint<1>, !firrtl.sint<1>) -> ()
  }
}

// -----

// Required and constrained attributes, in the order they are checked.

firrtl.circuit "Top" {
  firrtl.module @Top(in %clk: !firrtl.clock, in %en: !firrtl.uint<1>) {
    // expected-error @below {{'firrtl.assert' op requires attribute 'message'}}
    "firrtl.assert"(%clk, %en, %en) <{name = ""}> : (!firrtl.clock, !firrtl.uint<1>, !firrtl.uint<1>) -> ()
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %clk: !firrtl.clock, in %en: !firrtl.uint<1>) {
    // expected-error @below {{'firrtl.cover' op requires attribute 'name'}}
    "firrtl.cover"(%clk, %en, %en) <{message = "m"}> : (!firrtl.clock, !firrtl.uint<1>, !firrtl.uint<1>) -> ()
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %clk: !firrtl.clock, in %en: !firrtl.uint<1>) {
    // The defaults are filled in: neither is required.
    "firrtl.assume"(%clk, %en, %en) <{message = "m", name = ""}> : (!firrtl.clock, !firrtl.uint<1>, !firrtl.uint<1>) -> ()
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %clk: !firrtl.clock, in %en: !firrtl.uint<1>) {
    // expected-error @below {{'firrtl.assert' op attribute 'message' failed to satisfy constraint: string attribute}}
    "firrtl.assert"(%clk, %en, %en) {message = 1, name = ""} : (!firrtl.clock, !firrtl.uint<1>, !firrtl.uint<1>) -> ()
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %clk: !firrtl.clock, in %en: !firrtl.uint<1>) {
    // expected-error @below {{'firrtl.assert' op attribute 'name' failed to satisfy constraint: string attribute}}
    "firrtl.assert"(%clk, %en, %en) {message = "m", name = 1} : (!firrtl.clock, !firrtl.uint<1>, !firrtl.uint<1>) -> ()
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %clk: !firrtl.clock, in %en: !firrtl.uint<1>) {
    // expected-error @below {{'firrtl.assert' op attribute 'isConcurrent' failed to satisfy constraint: bool attribute}}
    "firrtl.assert"(%clk, %en, %en) {message = "m", name = "", isConcurrent = 1 : i32} : (!firrtl.clock, !firrtl.uint<1>, !firrtl.uint<1>) -> ()
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %clk: !firrtl.clock, in %en: !firrtl.uint<1>) {
    // An edge number outside the enumeration is of the wrong kind.
    // expected-error @below {{'firrtl.cover' op attribute 'eventControl' failed to satisfy constraint: edge control trigger}}
    "firrtl.cover"(%clk, %en, %en) {message = "m", name = "", eventControl = 3 : i32} : (!firrtl.clock, !firrtl.uint<1>, !firrtl.uint<1>) -> ()
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %clk: !firrtl.clock, in %en: !firrtl.uint<1>) {
    // expected-error @below {{Invalid attribute `eventControl` in property conversion: 3 : i32}}
    "firrtl.cover"(%clk, %en, %en) <{message = "m", name = "", eventControl = 3 : i32}> : (!firrtl.clock, !firrtl.uint<1>, !firrtl.uint<1>) -> ()
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %clk: !firrtl.clock, in %en: !firrtl.uint<1>) {
    // expected-error @below {{'firrtl.assert' op expected 3 or more operands, but found 2}}
    "firrtl.assert"(%clk, %en) <{message = "m", name = ""}> : (!firrtl.clock, !firrtl.uint<1>) -> ()
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %clk: !firrtl.clock, in %en: !firrtl.uint<1>, in %x: !firrtl.uint<8>) {
    // expected-error @below {{number of operands and types do not match: got 2 operands and 1 types}}
    firrtl.assert %clk, %en, %en, "m"(%x, %x) : !firrtl.clock, !firrtl.uint<1>, !firrtl.uint<1>, !firrtl.uint<8>
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %clk: !firrtl.clock, in %en: !firrtl.uint<1>) {
    // expected-error @below {{invalid kind of attribute specified}}
    firrtl.assert %clk, %en, %en, [1] : !firrtl.clock, !firrtl.uint<1>, !firrtl.uint<1>
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %clk: !firrtl.clock, in %en: !firrtl.uint<1>) {
    // expected-error @below {{invalid kind of type specified}}
    firrtl.assert %en, %en, %en, "m" : !firrtl.uint<1>, !firrtl.uint<1>, !firrtl.uint<1>
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %clk: !firrtl.clock, in %s: !firrtl.sint<1>) {
    // expected-error @below {{invalid kind of type specified}}
    firrtl.assume %clk, %s, %s, "m" : !firrtl.clock, !firrtl.sint<1>, !firrtl.sint<1>
  }
}

// -----

// Stop.

firrtl.circuit "Top" {
  firrtl.module @Top(in %clk: !firrtl.clock, in %c2: !firrtl.uint<2>, in %c: !firrtl.uint<1>) {
    // expected-error @below {{'firrtl.stop' op operand #1 must be 1-bit uint, but got '!firrtl.uint<2>'}}
    firrtl.stop %clk, %c2, 1 : !firrtl.clock, !firrtl.uint<2>
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %clk: !firrtl.clock, in %c2: !firrtl.uint<2>, in %c: !firrtl.uint<1>) {
    // expected-error @below {{'firrtl.stop' op operand #0 must be clock, but got '!firrtl.uint<1>'}}
    "firrtl.stop"(%c, %c) <{exitCode = 1 : i32, name = ""}> : (!firrtl.uint<1>, !firrtl.uint<1>) -> ()
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %clk: !firrtl.clock, in %c2: !firrtl.uint<2>, in %c: !firrtl.uint<1>) {
    // expected-error @below {{'firrtl.stop' op requires attribute 'exitCode'}}
    "firrtl.stop"(%clk, %c) <{name = ""}> : (!firrtl.clock, !firrtl.uint<1>) -> ()
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %clk: !firrtl.clock, in %c2: !firrtl.uint<2>, in %c: !firrtl.uint<1>) {
    // expected-error @below {{'firrtl.stop' op requires attribute 'name'}}
    "firrtl.stop"(%clk, %c) <{exitCode = 1 : i32}> : (!firrtl.clock, !firrtl.uint<1>) -> ()
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %clk: !firrtl.clock, in %c2: !firrtl.uint<2>, in %c: !firrtl.uint<1>) {
    // expected-error @below {{'firrtl.stop' op attribute 'exitCode' failed to satisfy constraint: 32-bit signless integer attribute}}
    "firrtl.stop"(%clk, %c) <{exitCode = 1 : i64, name = ""}> : (!firrtl.clock, !firrtl.uint<1>) -> ()
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %clk: !firrtl.clock, in %c2: !firrtl.uint<2>, in %c: !firrtl.uint<1>) {
    // expected-error @below {{'firrtl.stop' op attribute 'name' failed to satisfy constraint: string attribute}}
    "firrtl.stop"(%clk, %c) {exitCode = 1 : i32, name = 2} : (!firrtl.clock, !firrtl.uint<1>) -> ()
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %clk: !firrtl.clock, in %c2: !firrtl.uint<2>, in %c: !firrtl.uint<1>) {
    // expected-error @below {{'firrtl.stop' op expected 2 operands, but found 3}}
    "firrtl.stop"(%clk, %c, %c) <{exitCode = 1 : i32, name = ""}> : (!firrtl.clock, !firrtl.uint<1>, !firrtl.uint<1>) -> ()
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %clk: !firrtl.clock, in %c: !firrtl.uint<1>) {
    // expected-error @below {{Invalid attribute `name` in property conversion: 2}}
    "firrtl.stop"(%clk, %c) <{exitCode = 1 : i32, name = 2}> : (!firrtl.clock, !firrtl.uint<1>) -> ()
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %clk: !firrtl.clock, in %c: !firrtl.uint<1>) {
    // expected-error @below {{invalid kind of attribute specified}}
    firrtl.stop %clk, %c, "one" : !firrtl.clock, !firrtl.uint<1>
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %clk: !firrtl.clock, in %c: !firrtl.uint<1>) {
    // The exit code has no type of its own: the colon starts the types.
    // expected-error @below {{invalid kind of type specified}}
    firrtl.stop %clk, %c, 1 : i64 : !firrtl.clock, !firrtl.uint<1>
  }
}

// -----

// Dictionary entries naming inherent attributes are checked when read: one
// of the wrong kind would otherwise be dropped and its default taken.

firrtl.circuit "Top" {
  firrtl.module @Top(in %clk: !firrtl.clock, in %c: !firrtl.uint<1>) {
    // expected-error @below {{'firrtl.assert' op attribute 'isConcurrent' failed to satisfy constraint: bool attribute}}
    firrtl.assert %clk, %c, %c, "m" : !firrtl.clock, !firrtl.uint<1>, !firrtl.uint<1> {isConcurrent = 1 : i32}
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %clk: !firrtl.clock, in %c: !firrtl.uint<1>) {
    // expected-error @below {{'firrtl.cover' op attribute 'eventControl' failed to satisfy constraint: edge control trigger}}
    firrtl.cover %clk, %c, %c, "m" : !firrtl.clock, !firrtl.uint<1>, !firrtl.uint<1> {eventControl = 7 : i32}
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %clk: !firrtl.clock, in %c: !firrtl.uint<1>) {
    // expected-error @below {{'firrtl.stop' op attribute 'name' failed to satisfy constraint: string attribute}}
    firrtl.stop %clk, %c, 1 {name = 1} : !firrtl.clock, !firrtl.uint<1>
  }
}
