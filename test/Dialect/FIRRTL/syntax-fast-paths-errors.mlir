// Integer attributes that are not plain decimal literals report what the
// generic attribute parser reports.
// RUN: orbek-opt %s --split-input-file --verify-diagnostics

firrtl.circuit "C" {
  firrtl.module @C(in %x: !firrtl.uint<8>) {
    // expected-error @below {{floating point value not valid for specified type}}
    %0 = firrtl.bits %x 1.5 to 0 : (!firrtl.uint<8>) -> !firrtl.uint<2>
  }
}

// -----

firrtl.circuit "C" {
  firrtl.module @C(in %x: !firrtl.uint<8>) {
    // expected-error @below {{integer constant out of range for attribute}}
    %0 = firrtl.pad %x, 9999999999 : (!firrtl.uint<8>) -> !firrtl.uint<8>
  }
}

// -----

firrtl.circuit "C" {
  firrtl.module @C(in %v: !firrtl.vector<uint<8>, 4>) {
    // expected-error @below {{integer constant out of range for attribute}}
    %0 = firrtl.subindex %v[4294967296] : !firrtl.vector<uint<8>, 4>
  }
}

// -----

firrtl.circuit "C" {
  firrtl.module @C(in %x: !firrtl.uint<8>) {
    // `0x` without digits is 0 followed by a keyword.
    // expected-error @below {{expected ':'}}
    %0 = firrtl.head %x, 0x : (!firrtl.uint<8>) -> !firrtl.uint<0>
  }
}

// -----

firrtl.circuit "C" {
  firrtl.module @C(in %x: !firrtl.uint<8>) {
    // An exponent without a fraction is not part of the number.
    // expected-error @below {{expected ':'}}
    %0 = firrtl.head %x, 3e2 : (!firrtl.uint<8>) -> !firrtl.uint<0>
  }
}

// -----

firrtl.circuit "C" {
  firrtl.module @C(in %x: !firrtl.uint<8>) {
    // expected-error @below {{operand must have integer type and amount must be >= 0}}
    // expected-error @below {{'firrtl.head' op failed to infer returned types}}
    %0 = firrtl.head %x, -1 : (!firrtl.uint<8>) -> !firrtl.uint<0>
  }
}

// -----

// A missing arrow between the types is reported as in any function type,
// right after the parenthesis when the next token is on a later line.
firrtl.circuit "C" {
  firrtl.module @C(in %c: !firrtl.uint<1>, in %x: !firrtl.uint<8>) {
    // expected-error @below {{expected '->' in function type}}
    %0 = firrtl.mux(%c, %x, %x) : (!firrtl.uint<1>, !firrtl.uint<8>, !firrtl.uint<8>) // the result
        !firrtl.uint<8>
  }
}

// -----

firrtl.circuit "C" {
  firrtl.module @C(in %x: !firrtl.uint<8>) {
    // expected-error @+1 {{expected '->' in function type}}
    %0 = firrtl.cat %x : (!firrtl.uint<8>) !firrtl.uint<8>
  }
}

// -----

firrtl.circuit "C" {
  firrtl.module @C(in %x: !firrtl.uint<8>) {
    // expected-error @+1 {{expected ')'}}
    %0 = firrtl.bits %x 7 to 4 : (!firrtl.uint<8> !firrtl.uint<8>) -> !firrtl.uint<4>
  }
}

// -----

// The one-operand ops report bad types as a function type parser does.
firrtl.circuit "C" {
  firrtl.module @C(in %x: !firrtl.uint<8>) {
    // expected-error @+1 {{expected '->' in function type}}
    %0 = firrtl.not %x : (!firrtl.uint<8>) !firrtl.uint<8>
  }
}

// -----

firrtl.circuit "C" {
  firrtl.module @C(in %x: !firrtl.uint<8>) {
    // expected-error @+1 {{custom op 'firrtl.neg' number of operands and types do not match: got 1 operands and 2 types}}
    %0 = firrtl.neg %x : (!firrtl.uint<8>, !firrtl.uint<8>) -> !firrtl.sint<9>
  }
}

// -----

firrtl.circuit "C" {
  firrtl.module @C(in %x: !firrtl.uint<8>) {
    // expected-error @+1 {{custom op 'firrtl.andr' invalid kind of type specified: expected builtin.function, but found '!firrtl.uint<1>'}}
    %0 = firrtl.andr %x : !firrtl.uint<1>
  }
}
