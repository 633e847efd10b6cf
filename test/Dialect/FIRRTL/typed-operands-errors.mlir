// RUN: orbek-opt %s --split-input-file --verify-diagnostics
// RUN: not orbek-opt %s --split-input-file 2>&1 | FileCheck %s

// The type after the colon is read as the kind the op needs; a type of
// another kind is rejected where it is written, with the name of the
// expected kind when that kind has one. The checks below pin the whole
// message, so that a kind without a name adds nothing after it.

firrtl.circuit "Top" {
  firrtl.module @Top(in %s: !firrtl.string) {
    // CHECK: error: custom op 'firrtl.string.concat' invalid kind of type specified: expected firrtl.propString, but found '!firrtl.bool'{{$}}
    // expected-error @below {{invalid kind of type specified: expected firrtl.propString, but found '!firrtl.bool'}}
    %0 = firrtl.string.concat %s : !firrtl.bool
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %l: !firrtl.list<string>) {
    // CHECK: error: custom op 'firrtl.list.concat' invalid kind of type specified: expected firrtl.propList, but found '!firrtl.string'{{$}}
    // expected-error @below {{invalid kind of type specified: expected firrtl.propList, but found '!firrtl.string'}}
    %0 = firrtl.list.concat %l : !firrtl.string
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %b: !firrtl.string) {
    // CHECK: error: custom op 'firrtl.property_assert' invalid kind of type specified: expected firrtl.propBool, but found '!firrtl.string'{{$}}
    // expected-error @below {{invalid kind of type specified: expected firrtl.propBool, but found '!firrtl.string'}}
    firrtl.property_assert %b, "holds" : !firrtl.string
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %r: !firrtl.anyref) {
    // CHECK: error: custom op 'firrtl.object.anyref_cast' invalid kind of type specified: expected firrtl.propClass, but found '!firrtl.anyref'{{$}}
    // expected-error @below {{invalid kind of type specified: expected firrtl.propClass, but found '!firrtl.anyref'}}
    %0 = firrtl.object.anyref_cast %r : !firrtl.anyref
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %a: !firrtl.string, out %b: !firrtl.string) {
    // CHECK: error: custom op 'firrtl.domain.define' invalid kind of type specified: expected firrtl.domain, but found '!firrtl.string'{{$}}
    // expected-error @below {{invalid kind of type specified: expected firrtl.domain, but found '!firrtl.string'}}
    firrtl.domain.define %b, %a : !firrtl.string
  }
}

// -----

// Property types are a family without one name.
firrtl.circuit "Top" {
  firrtl.module @Top() {
    // CHECK: error: custom op 'firrtl.unknown' invalid kind of type specified{{$}}
    // expected-error @below {{invalid kind of type specified}}
    %0 = firrtl.unknown : !firrtl.uint<1>
  }
}

// -----

// The clocks of the clocked force and release: a clock or an alias of one,
// which has no name of its own.
firrtl.circuit "Top" {
  firrtl.module @Top(in %en: !firrtl.uint<1>, in %x: !firrtl.uint<8>) {
    %p = firrtl.wire : !firrtl.rwprobe<uint<8>>
    // CHECK: error: custom op 'firrtl.ref.force' invalid kind of type specified{{$}}
    // expected-error @below {{invalid kind of type specified}}
    firrtl.ref.force %en, %en, %p, %x : !firrtl.uint<1>, !firrtl.uint<1>, !firrtl.rwprobe<uint<8>>, !firrtl.uint<8>
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %en: !firrtl.uint<1>, in %a: !firrtl.alias<A, uint<1>>) {
    %p = firrtl.wire : !firrtl.rwprobe<uint<8>>
    // An alias of something else than a clock is no clock either.
    // CHECK: error: custom op 'firrtl.ref.release' invalid kind of type specified{{$}}
    // expected-error @below {{invalid kind of type specified}}
    firrtl.ref.release %a, %en, %p : !firrtl.alias<A, uint<1>>, !firrtl.uint<1>, !firrtl.rwprobe<uint<8>>
  }
}

// -----

// The predicates of all four: a uint, or an alias of one; the verifier
// checks the width.
firrtl.circuit "Top" {
  firrtl.module @Top(in %clock: !firrtl.clock, in %en: !firrtl.sint<1>, in %x: !firrtl.uint<8>) {
    %p = firrtl.wire : !firrtl.rwprobe<uint<8>>
    // CHECK: error: custom op 'firrtl.ref.force' invalid kind of type specified: expected firrtl.uint, but found '!firrtl.sint<1>'{{$}}
    // expected-error @below {{invalid kind of type specified: expected firrtl.uint, but found '!firrtl.sint<1>'}}
    firrtl.ref.force %clock, %en, %p, %x : !firrtl.clock, !firrtl.sint<1>, !firrtl.rwprobe<uint<8>>, !firrtl.uint<8>
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %en: !firrtl.clock, in %x: !firrtl.uint<8>) {
    %p = firrtl.wire : !firrtl.rwprobe<uint<8>>
    // CHECK: error: custom op 'firrtl.ref.force_initial' invalid kind of type specified: expected firrtl.uint, but found '!firrtl.clock'{{$}}
    // expected-error @below {{invalid kind of type specified: expected firrtl.uint, but found '!firrtl.clock'}}
    firrtl.ref.force_initial %en, %p, %x : !firrtl.clock, !firrtl.rwprobe<uint<8>>, !firrtl.uint<8>
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %clock: !firrtl.clock, in %en: !firrtl.alias<S, sint<1>>) {
    %p = firrtl.wire : !firrtl.rwprobe<uint<8>>
    // CHECK: error: custom op 'firrtl.ref.release' invalid kind of type specified: expected firrtl.uint, but found '!firrtl.alias<S, sint<1>>'{{$}}
    // expected-error @below {{invalid kind of type specified: expected firrtl.uint, but found '!firrtl.alias<S, sint<1>>'}}
    firrtl.ref.release %clock, %en, %p : !firrtl.clock, !firrtl.alias<S, sint<1>>, !firrtl.rwprobe<uint<8>>
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %en: !firrtl.integer) {
    %p = firrtl.wire : !firrtl.rwprobe<uint<8>>
    // CHECK: error: custom op 'firrtl.ref.release_initial' invalid kind of type specified: expected firrtl.uint, but found '!firrtl.integer'{{$}}
    // expected-error @below {{invalid kind of type specified: expected firrtl.uint, but found '!firrtl.integer'}}
    firrtl.ref.release_initial %en, %p : !firrtl.integer, !firrtl.rwprobe<uint<8>>
  }
}

// -----

// A predicate of an alias of a wider uint reads, and fails where the width
// is checked.
firrtl.circuit "Top" {
  firrtl.module @Top(in %en: !firrtl.alias<W, uint<2>>) {
    %p = firrtl.wire : !firrtl.rwprobe<uint<8>>
    // CHECK: error: 'firrtl.ref.release_initial' op operand #0 must be 1-bit uint, but got '!firrtl.alias<W, uint<2>>'{{$}}
    // expected-error @below {{'firrtl.ref.release_initial' op operand #0 must be 1-bit uint, but got '!firrtl.alias<W, uint<2>>'}}
    firrtl.ref.release_initial %en, %p : !firrtl.alias<W, uint<2>>, !firrtl.rwprobe<uint<8>>
  }
}

// -----

// ref.sub compares the probed types up to aliases, but not the read-write
// flag or the layer, which a sub-probe keeps from its input.
firrtl.circuit "Top" {
  firrtl.module @Top() {
    %w = firrtl.wire : !firrtl.rwprobe<vector<alias<A, uint<8>>, 2>>
    // CHECK: error: 'firrtl.ref.sub' op result type '!firrtl.probe<uint<8>>' does not match the inferred type '!firrtl.rwprobe<alias<A, uint<8>>>'{{$}}
    // expected-error @below {{'firrtl.ref.sub' op result type '!firrtl.probe<uint<8>>' does not match the inferred type '!firrtl.rwprobe<alias<A, uint<8>>>'}}
    %0 = "firrtl.ref.sub"(%w) <{index = 0 : i32}> : (!firrtl.rwprobe<vector<alias<A, uint<8>>, 2>>) -> !firrtl.probe<uint<8>>
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.layer @A bind {}
  firrtl.module @Top() {
    %w = firrtl.wire : !firrtl.probe<vector<alias<A, uint<8>>, 2>, @A>
    // CHECK: error: 'firrtl.ref.sub' op result type '!firrtl.probe<uint<8>>' does not match the inferred type '!firrtl.probe<alias<A, uint<8>>, @A>'{{$}}
    // expected-error @below {{'firrtl.ref.sub' op result type '!firrtl.probe<uint<8>>' does not match the inferred type '!firrtl.probe<alias<A, uint<8>>, @A>'}}
    %0 = "firrtl.ref.sub"(%w) <{index = 0 : i32}> : (!firrtl.probe<vector<alias<A, uint<8>>, 2>, @A>) -> !firrtl.probe<uint<8>>
  }
}

// -----

// The clocked statements and `when` read their clocks and conditions as the
// clocked force does: a clock has no name to report, a condition reports
// the uint's, also when an alias of another kind is written.
firrtl.circuit "Top" {
  firrtl.module @Top(in %en: !firrtl.uint<1>) {
    // CHECK: error: custom op 'firrtl.printf' invalid kind of type specified{{$}}
    // expected-error @below {{invalid kind of type specified}}
    firrtl.printf %en, %en, "a" : !firrtl.uint<1>, !firrtl.uint<1>
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %clk: !firrtl.clock, in %s: !firrtl.sint<1>) {
    // CHECK: error: custom op 'firrtl.assert' invalid kind of type specified: expected firrtl.uint, but found '!firrtl.sint<1>'{{$}}
    // expected-error @below {{invalid kind of type specified: expected firrtl.uint, but found '!firrtl.sint<1>'}}
    firrtl.assert %clk, %s, %s, "m" : !firrtl.clock, !firrtl.sint<1>, !firrtl.sint<1>
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %c: !firrtl.alias<S, sint<1>>) {
    // CHECK: error: custom op 'firrtl.when' invalid kind of type specified: expected firrtl.uint, but found '!firrtl.alias<S, sint<1>>'{{$}}
    // expected-error @below {{invalid kind of type specified: expected firrtl.uint, but found '!firrtl.alias<S, sint<1>>'}}
    firrtl.when %c : !firrtl.alias<S, sint<1>> {
    }
  }
}
