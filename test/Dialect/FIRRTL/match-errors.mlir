// RUN: orbek-opt %s --split-input-file --verify-diagnostics

firrtl.circuit "Top" {
  firrtl.module @Top(in %e: !firrtl.enum<A, B, C>) {
    // expected-error @below {{'firrtl.match' op missing case for tag "B"}}
    firrtl.match %e : !firrtl.enum<A, B, C> {
      case A(%a) {
      }
    }
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %e: !firrtl.enum<A, B>) {
    // expected-error @below {{'firrtl.match' op the tag "A" is matched more than once}}
    firrtl.match %e : !firrtl.enum<A, B> {
      case A(%a) {
      }
      case B(%b) {
      }
      case A(%c) {
      }
    }
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %e: !firrtl.enum<A, B>) {
    firrtl.match %e : !firrtl.enum<A, B> {
      // expected-error @below {{the tag "Z" is not a member of the enumeration '!firrtl.enum<A, B>'}}
      case Z(%a) {
      }
    }
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %e: !firrtl.uint<1>) {
    // expected-error @below {{expected enumeration type but got'!firrtl.uint<1>'}}
    firrtl.match %e : !firrtl.uint<1> {
    }
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %e: !firrtl.enum<A, B>) {
    // expected-error @below {{'firrtl.match' op the tag index 18446744073709551615 is out of the range of valid tags in '!firrtl.enum<A, B>'}}
    "firrtl.match"(%e) <{tags = [-1 : i32, 0 : i32]}> ({
    ^bb0(%a: !firrtl.uint<0>):
    }, {
    ^bb0(%b: !firrtl.uint<0>):
    }) : (!firrtl.enum<A, B>) -> ()
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %e: !firrtl.const.enum<A: uint<2>>) {
    // expected-error @below {{'firrtl.match' op region type '!firrtl.uint<2>' does not match the expected type '!firrtl.const.uint<2>'}}
    "firrtl.match"(%e) <{tags = [0 : i32]}> ({
    ^bb0(%a: !firrtl.uint<2>):
    }) : (!firrtl.const.enum<A: uint<2>>) -> ()
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %e: !firrtl.enum<A, B>) {
    // expected-error @below {{'firrtl.match' op expected 2 tags but got 1}}
    "firrtl.match"(%e) <{tags = [0 : i32]}> ({
    ^bb0(%a: !firrtl.uint<0>):
    }, {
    ^bb0(%b: !firrtl.uint<0>):
    }) : (!firrtl.enum<A, B>) -> ()
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %e: !firrtl.enum<A>) {
    // expected-error @below {{'firrtl.match' op region should have exactly one argument}}
    "firrtl.match"(%e) <{tags = [0 : i32]}> ({
    ^bb0:
    }) : (!firrtl.enum<A>) -> ()
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %e: !firrtl.enum<A>) {
    // expected-error @below {{'firrtl.match' op requires attribute 'tags'}}
    "firrtl.match"(%e) ({
    ^bb0(%a: !firrtl.uint<0>):
    }) : (!firrtl.enum<A>) -> ()
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %e: !firrtl.enum<A>) {
    // expected-error @below {{'firrtl.match' op attribute 'tags' failed to satisfy constraint: 32-bit integer array attribute}}
    "firrtl.match"(%e) <{tags = [0 : i64]}> ({
    ^bb0(%a: !firrtl.uint<0>):
    }) : (!firrtl.enum<A>) -> ()
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %e: !firrtl.uint<1>) {
    // expected-error @below {{'firrtl.match' op operand #0 must be enum type, but got '!firrtl.uint<1>'}}
    "firrtl.match"(%e) <{tags = []}> : (!firrtl.uint<1>) -> ()
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %e: !firrtl.enum<A>) {
    // expected-error @below {{'firrtl.match' op region #0 ('regions') failed to verify constraint: region with 1 blocks}}
    "firrtl.match"(%e) <{tags = [0 : i32]}> ({
    }) : (!firrtl.enum<A>) -> ()
  }
}
