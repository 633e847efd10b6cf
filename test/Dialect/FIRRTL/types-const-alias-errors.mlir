// RUN: orbek-opt --allow-unregistered-dialect --split-input-file --verify-diagnostics %s

// The const that a const alias declares is kept: a non-const source cannot
// drive it, at the top or as a field.

firrtl.circuit "M" {
  firrtl.module @M(in %a: !firrtl.uint<4>,
                   out %o: !firrtl.const.alias<A, uint<4>>) {
    // expected-error @below {{type mismatch between destination '!firrtl.const.alias<A, const.uint<4>>' and source '!firrtl.uint<4>'}}
    firrtl.connect %o, %a : !firrtl.const.alias<A, uint<4>>, !firrtl.uint<4>
  }
}

// -----

firrtl.circuit "M" {
  firrtl.module @M(in %a: !firrtl.bundle<x: uint<4>>,
                   out %o: !firrtl.bundle<x: const.alias<A, uint<4>>>) {
    // expected-error @below {{type mismatch between destination}}
    firrtl.connect %o, %a : !firrtl.bundle<x: const.alias<A, uint<4>>>, !firrtl.bundle<x: uint<4>>
  }
}

// -----

// The type rules see the const: a read-write probe cannot hold a const
// alias, and an enum with a const alias payload must be const.
// expected-error @below {{forceable reference base type cannot contain const}}
"t.x"() {a = !firrtl.rwprobe<const.alias<A, uint<1>>>} : () -> ()

// -----

// expected-error @below {{enum with 'const' elements must be 'const'}}
"t.x"() {a = !firrtl.enum<a: const.alias<A, uint<1>>>} : () -> ()
