// RUN: orbek-opt --allow-unregistered-dialect --split-input-file --verify-diagnostics %s

// Types whose field IDs do not fit in 64 bits are rejected where they are
// written. The largest field ID of a type may be at most 2^64 - 2, so that a
// parent can count one past it.

// 2^32 vectors of 2^32 + 1 IDs each: the largest field ID would be
// 2^64 + 2^32, which used to wrap to 2^32.
// expected-error @+1 {{vector has too many field IDs: its largest field ID would exceed 18446744073709551614 (2^64 - 2)}}
"t.x"() {a = !firrtl.vector<vector<uint<1>, 4294967296>, 4294967296>} : () -> ()

// -----

// One past the boundary.
// expected-error @+1 {{vector has too many field IDs}}
"t.x"() {a = !firrtl.vector<uint<1>, 18446744073709551615>} : () -> ()

// -----

// Each field fits on its own (2^63 IDs); together they do not.
// expected-error @+1 {{bundle has too many field IDs}}
"t.x"() {a = !firrtl.bundle<a: vector<uint<1>, 9223372036854775807>, b: vector<uint<1>, 9223372036854775807>>} : () -> ()

// -----

// A bundle around the largest vector needs one ID more than there is.
// expected-error @+1 {{bundle has too many field IDs}}
"t.x"() {a = !firrtl.bundle<a: vector<uint<1>, 18446744073709551614>>} : () -> ()

// -----

// expected-error @+1 {{openbundle has too many field IDs}}
"t.x"() {a = !firrtl.openbundle<a: vector<uint<1>, 9223372036854775807>, b flip: vector<uint<1>, 9223372036854775807>>} : () -> ()

// -----

// expected-error @+1 {{openvector has too many field IDs}}
"t.x"() {a = !firrtl.openvector<vector<uint<1>, 4294967296>, 4294967296>} : () -> ()

// -----

// An alias has the field IDs of its inner type.
// expected-error @+1 {{vector has too many field IDs}}
"t.x"() {a = !firrtl.vector<alias<Big, vector<uint<1>, 18446744073709551614>>, 1>} : () -> ()

// -----

// Class types number their ports like bundles. Shared subtypes let a short
// text describe a type with very many field IDs.
!c0 = !firrtl.class<@C0(in a: !firrtl.vector<uint<1>, 2305843009213693951>, in b: !firrtl.vector<uint<1>, 2305843009213693951>)>
!c1 = !firrtl.class<@C1(in a: !c0, out b: !c0)>
// expected-error @+1 {{class has too many field IDs}}
"t.x"() {a = !firrtl.class<@C2(in a: !c1, in b: !c1)>} : () -> ()

// -----

// Counts short enough for the fast reader of aggregate types overflow too
// when nested.
// expected-error @+1 {{vector has too many field IDs}}
"t.x"() {a = !firrtl.vector<vector<vector<uint<1>, 999999999>, 999999999>, 999999999>} : () -> ()

// -----

// expected-error @+1 {{bundle has too many field IDs}}
"t.x"() {a = !firrtl.bundle<a: vector<vector<uint<1>, 999999999>, 999999999>, b: vector<vector<uint<1>, 999999999>, 999999999>, c: vector<vector<uint<1>, 999999999>, 999999999>, d: vector<vector<uint<1>, 999999999>, 999999999>, e: vector<vector<uint<1>, 999999999>, 999999999>, f: vector<vector<uint<1>, 999999999>, 999999999>, g: vector<vector<uint<1>, 999999999>, 999999999>, h: vector<vector<uint<1>, 999999999>, 999999999>, i: vector<vector<uint<1>, 999999999>, 999999999>, j: vector<vector<uint<1>, 999999999>, 999999999>, k: vector<vector<uint<1>, 999999999>, 999999999>, l: vector<vector<uint<1>, 999999999>, 999999999>, m: vector<vector<uint<1>, 999999999>, 999999999>, n: vector<vector<uint<1>, 999999999>, 999999999>, o: vector<vector<uint<1>, 999999999>, 999999999>, p: vector<vector<uint<1>, 999999999>, 999999999>, q: vector<vector<uint<1>, 999999999>, 999999999>, r: vector<vector<uint<1>, 999999999>, 999999999>, s: vector<vector<uint<1>, 999999999>, 999999999>, t: vector<vector<uint<1>, 999999999>, 999999999>>} : () -> ()
