// RUN: orbek-opt %s --split-input-file --verify-diagnostics

// The const-connection rules under conditions and dynamic accesses.

firrtl.circuit "M" {
firrtl.module @M(in %c: !firrtl.uint<1>, in %k: !firrtl.const.uint<4>) {
  %w = firrtl.wire : !firrtl.const.uint<4>
  firrtl.when %c : !firrtl.uint<1> {
    // expected-error @below {{'firrtl.connect' op assignment to 'const' type '!firrtl.const.uint<4>' is dependent on a non-'const' condition}}
    firrtl.connect %w, %k : !firrtl.const.uint<4>
  }
}
}

// -----

// Every enclosing when counts, also the outer one of a const inner one, and
// the else region as well.
firrtl.circuit "M" {
firrtl.module @M(in %c: !firrtl.uint<1>, in %cc: !firrtl.const.uint<1>, in %k: !firrtl.const.uint<4>) {
  %w = firrtl.wire : !firrtl.const.uint<4>
  firrtl.when %c : !firrtl.uint<1> {
  } else {
    firrtl.when %cc : !firrtl.const.uint<1> {
      // expected-error @below {{'firrtl.matchingconnect' op assignment to 'const' type '!firrtl.const.uint<4>' is dependent on a non-'const' condition}}
      firrtl.matchingconnect %w, %k : !firrtl.const.uint<4>
    }
  }
}
}

// -----

// A declaration inside the when is not affected by its condition.
firrtl.circuit "M" {
firrtl.module @M(in %c: !firrtl.uint<1>, in %cc: !firrtl.const.uint<1>, in %k: !firrtl.const.uint<4>) {
  firrtl.when %c : !firrtl.uint<1> {
    %w = firrtl.wire : !firrtl.const.uint<4>
    firrtl.connect %w, %k : !firrtl.const.uint<4>
    firrtl.when %cc : !firrtl.const.uint<1> {
      firrtl.connect %w, %k : !firrtl.const.uint<4>
    }
    %v = firrtl.wire : !firrtl.const.uint<4>
    firrtl.when %c : !firrtl.uint<1> {
      // expected-error @below {{'firrtl.connect' op assignment to 'const' type '!firrtl.const.uint<4>' is dependent on a non-'const' condition}}
      firrtl.connect %v, %k : !firrtl.const.uint<4>
    }
  }
}
}

// -----

firrtl.circuit "M" {
firrtl.module @M(in %c: !firrtl.uint<1>, in %b: !firrtl.bundle<a: const.uint<4>, b: uint<4>>) {
  %w = firrtl.wire : !firrtl.bundle<a: const.uint<4>, b: uint<4>>
  firrtl.when %c : !firrtl.uint<1> {
    // expected-error @below {{'firrtl.connect' op assignment to nested 'const' member of type '!firrtl.bundle<a: const.uint<4>, b: uint<4>>' is dependent on a non-'const' condition}}
    firrtl.connect %w, %b : !firrtl.bundle<a: const.uint<4>, b: uint<4>>
  }
}
}

// -----

// The source drives its flipped fields: a flipped const field counts.
firrtl.circuit "M" {
firrtl.module @M(in %c: !firrtl.uint<1>, out %o: !firrtl.bundle<a flip: const.uint<4>>) {
  %w = firrtl.wire : !firrtl.bundle<a flip: const.uint<4>>
  firrtl.when %c : !firrtl.uint<1> {
    // expected-error @below {{'firrtl.connect' op assignment to nested 'const' member of type '!firrtl.bundle<a flip: const.uint<4>>' is dependent on a non-'const' condition}}
    firrtl.connect %o, %w : !firrtl.bundle<a flip: const.uint<4>>
  }
}
}

// -----

// A non-const dynamic index into a const vector is not const, wherever it is.
firrtl.circuit "M" {
firrtl.module @M(in %i: !firrtl.uint<1>, in %x: !firrtl.uint<4>) {
  %v = firrtl.wire : !firrtl.const.vector<uint<4>, 2>
  %e = firrtl.subaccess %v[%i] : !firrtl.const.vector<uint<4>, 2>, !firrtl.uint<1>
  // expected-error @below {{assignment to non-'const' subaccess of 'const' type is disallowed}}
  firrtl.connect %e, %x : !firrtl.uint<4>
}
}

// -----

// The same for a source that drives a flipped field through the access.
firrtl.circuit "M" {
firrtl.module @M(in %i: !firrtl.uint<1>) {
  %v = firrtl.wire : !firrtl.const.vector<bundle<a flip: uint<4>>, 2>
  %e = firrtl.subaccess %v[%i] : !firrtl.const.vector<bundle<a flip: uint<4>>, 2>, !firrtl.uint<1>
  %w = firrtl.wire : !firrtl.bundle<a flip: uint<4>>
  // expected-error @below {{assignment to non-'const' subaccess of 'const' type is disallowed}}
  firrtl.connect %w, %e : !firrtl.bundle<a flip: uint<4>>
}
}
