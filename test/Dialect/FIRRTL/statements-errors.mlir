// RUN: orbek-opt %s --split-input-file --verify-diagnostics

// When blocks: the condition is a 1-bit uint.

firrtl.circuit "Top" {
  firrtl.module @Top(in %c: !firrtl.uint<2>) {
    // expected-error @below {{'firrtl.when' op operand #0 must be 1-bit uint, but got '!firrtl.uint<2>'}}
    firrtl.when %c : !firrtl.uint<2> {
    }
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %c: !firrtl.uint) {
    // expected-error @below {{'firrtl.when' op operand #0 must be 1-bit uint, but got '!firrtl.uint'}}
    firrtl.when %c : !firrtl.uint {
    }
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %c: !firrtl.sint<1>) {
    // expected-error @below {{'firrtl.when' op operand #0 must be 1-bit uint, but got '!firrtl.sint<1>'}}
    "firrtl.when"(%c) ({}, {}) : (!firrtl.sint<1>) -> ()
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %c: !firrtl.sint<1>) {
    // expected-error @below {{invalid kind of type specified: expected firrtl.uint, but found '!firrtl.sint<1>'}}
    firrtl.when %c : !firrtl.sint<1> {
    }
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %c: !firrtl.uint<1>) {
    // expected-error @below {{'firrtl.when' op region #0 ('thenRegion') failed to verify constraint: region with 1 blocks}}
    "firrtl.when"(%c) ({}, {}) : (!firrtl.uint<1>) -> ()
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %c: !firrtl.uint<1>) {
    // expected-error @below {{'firrtl.when' op expects region #1 to have 0 or 1 blocks}}
    "firrtl.when"(%c) ({
    ^bb0:
    }, {
    ^bb0:
    ^bb1:
    }) : (!firrtl.uint<1>) -> ()
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %c: !firrtl.uint<1>) {
    // expected-error @below {{'firrtl.when' op region #0 should have no arguments}}
    "firrtl.when"(%c) ({
    ^bb0(%a: !firrtl.uint<1>):
    }, {}) : (!firrtl.uint<1>) -> ()
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %c: !firrtl.uint<1>) {
    // expected-error @below {{expected '{' to begin a region}}
    firrtl.when %c : !firrtl.uint<1> else {
    }
  }
}

// -----

// Contracts.

firrtl.circuit "Top" {
  firrtl.module @Top(in %b: !firrtl.bundle<a flip: uint<1>>) {
    // expected-error @below {{'firrtl.contract' op operand #0 must be variadic of a passive base type (contain no flips), but got '!firrtl.bundle<a flip: uint<1>>'}}
    %0 = firrtl.contract %b : !firrtl.bundle<a flip: uint<1>> {
    ^bb0(%x: !firrtl.bundle<a flip: uint<1>>):
    }
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {
    // expected-error @below {{'firrtl.contract' op result #0 must be variadic of a passive base type (contain no flips), but got '!firrtl.string'}}
    %0 = "firrtl.contract"() ({}) : () -> !firrtl.string
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %a: !firrtl.uint<1>, in %b: !firrtl.uint<2>) {
    // The body is not examined when the results are wrong.
    // expected-error @below {{'firrtl.contract' op failed to verify that all of {inputs, outputs} have same type}}
    %0:2 = "firrtl.contract"(%a, %b) ({}) : (!firrtl.uint<1>, !firrtl.uint<2>) -> (!firrtl.uint<2>, !firrtl.uint<1>)
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %a: !firrtl.uint<1>) {
    // expected-error @below {{'firrtl.contract' op failed to verify that all of {inputs, outputs} have same type}}
    "firrtl.contract"(%a) ({
    ^bb0(%x: !firrtl.uint<1>):
    }) : (!firrtl.uint<1>) -> ()
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {
    // expected-error @below {{'firrtl.contract' op region #0 ('body') failed to verify constraint: region with 1 blocks}}
    "firrtl.contract"() ({}) : () -> ()
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %a: !firrtl.uint<1>, in %b: !firrtl.uint<2>) {
    // expected-error @below {{'firrtl.contract' op result types and region argument types must match}}
    %0:2 = firrtl.contract %a, %b : !firrtl.uint<1>, !firrtl.uint<2> {
    ^bb0(%x: !firrtl.uint<2>, %y: !firrtl.uint<1>):
    }
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %a: !firrtl.uint<1>) {
    // A body without a block header has no arguments.
    // expected-error @below {{'firrtl.contract' op result types and region argument types must match}}
    %0 = firrtl.contract %a : !firrtl.uint<1> {
    }
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %a: !firrtl.uint<1>) {
    // expected-error @below {{number of operands and types do not match: got 2 operands and 1 types}}
    %0 = firrtl.contract %a, %a : !firrtl.uint<1> {
    }
  }
}

// -----

// Skip.

firrtl.circuit "Top" {
  firrtl.module @Top(in %a: !firrtl.uint<1>) {
    // expected-error @below {{'firrtl.skip' op requires zero operands}}
    "firrtl.skip"(%a) : (!firrtl.uint<1>) -> ()
  }
}
