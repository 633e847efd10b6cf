// RUN: orbek-opt --allow-unregistered-dialect --split-input-file --verify-diagnostics %s

// Keywords that name no type; only one const prefix is stripped.

// expected-error @+1 {{unknown FIRRTL dialect type: "foo"}}
"t.x"() {a = !firrtl.foo} : () -> ()

// -----

// expected-error @+1 {{unknown FIRRTL dialect type: "const."}}
"t.x"() {a = !firrtl.const.} : () -> ()

// -----

// expected-error @+1 {{unknown FIRRTL dialect type: "const.const.uint"}}
"t.x"() {a = !firrtl.const.const.uint} : () -> ()

// -----

// expected-error @+1 {{unknown FIRRTL dialect type: "const.wire"}}
"t.x"() {a = !firrtl.vector<const.wire, 2>} : () -> ()

// -----

// Property types have no const form; the prefix fails before the body.

// expected-error @+1 {{classes cannot be const}}
"t.x"() {a = !firrtl.const.class<@C()>} : () -> ()

// -----

// expected-error @+1 {{any refs cannot be const}}
"t.x"() {a = !firrtl.const.anyref} : () -> ()

// -----

// expected-error @+1 {{strings cannot be const}}
"t.x"() {a = !firrtl.const.string} : () -> ()

// -----

// expected-error @+1 {{bigints cannot be const}}
"t.x"() {a = !firrtl.const.integer} : () -> ()

// -----

// expected-error @+1 {{lists cannot be const}}
"t.x"() {a = !firrtl.const.list<string>} : () -> ()

// -----

// The element is never read: a bad element gives the same message.
// expected-error @+1 {{lists cannot be const}}
"t.x"() {a = !firrtl.const.list<uint<1>>} : () -> ()

// -----

// expected-error @+1 {{path cannot be const}}
"t.x"() {a = !firrtl.const.path} : () -> ()

// -----

// expected-error @+1 {{bools cannot be const}}
"t.x"() {a = !firrtl.const.bool} : () -> ()

// -----

// expected-error @+1 {{doubles cannot be const}}
"t.x"() {a = !firrtl.const.double} : () -> ()

// -----

// Widths.

// expected-error @+1 {{unknown width}}
"t.x"() {a = !firrtl.uint<-1>} : () -> ()

// -----

// expected-error @+1 {{unknown width}}
"t.x"() {a = !firrtl.analog<-2>} : () -> ()

// -----

// expected-error @+1 {{integer value too large}}
"t.x"() {a = !firrtl.sint<2147483648>} : () -> ()

// -----

// expected-error @+1 {{expected integer value}}
"t.x"() {a = !firrtl.uint<x>} : () -> ()

// -----

// expected-error @+1 {{expected '>'}}
"t.x"() {a = !firrtl.uint<8, 9>} : () -> ()

// -----

// Nested base and property types.

// expected-error @+1 {{expected base type, found '!firrtl.probe<uint<1>>'}}
"t.x"() {a = !firrtl.vector<probe<uint<1>>, 2>} : () -> ()

// -----

// expected-error @+1 {{expected base type, found '!firrtl.string'}}
"t.x"() {a = !firrtl.bundle<a: string>} : () -> ()

// -----

// expected-error @+1 {{expected base type, found '!firrtl.openbundle<>'}}
"t.x"() {a = !firrtl.enum<a: openbundle<>>} : () -> ()

// -----

// expected-error @+1 {{expected base type, found '!firrtl.integer'}}
"t.x"() {a = !firrtl.alias<A, integer>} : () -> ()

// -----

// expected-error @+1 {{expected property type, found '!firrtl.uint<1>'}}
"t.x"() {a = !firrtl.list<uint<1>>} : () -> ()

// -----

// expected-error @+1 {{expected property type, found '!firrtl.fstring'}}
"t.x"() {a = !firrtl.list<fstring>} : () -> ()

// -----

// Vector counts are unsigned 64-bit numbers.

// expected-error @+1 {{expected non-negative integer}}
"t.x"() {a = !firrtl.vector<uint<1>, -1>} : () -> ()

// -----

// expected-error @+1 {{expected non-negative integer}}
"t.x"() {a = !firrtl.vector<uint<1>, false>} : () -> ()

// -----

// expected-error @+1 {{integer value too large}}
"t.x"() {a = !firrtl.openvector<uint<1>, 18446744073709551616>} : () -> ()

// -----

// expected-error @+1 {{expected ','}}
"t.x"() {a = !firrtl.vector<uint<1>>} : () -> ()

// -----

// Probes.

// expected-error @+1 {{expected symbol reference}}
"t.x"() {a = !firrtl.probe<uint<1>, 3>} : () -> ()

// -----

// expected-error @+1 {{reference base type must be passive}}
"t.x"() {a = !firrtl.probe<bundle<a flip: uint<1>>>} : () -> ()

// -----

// expected-error @+1 {{forceable reference base type cannot contain const}}
"t.x"() {a = !firrtl.rwprobe<const.uint<1>>} : () -> ()

// -----

// Const deep inside counts as well.
// expected-error @+1 {{forceable reference base type cannot contain const}}
"t.x"() {a = !firrtl.rwprobe<vector<bundle<a: const.uint<1>>, 2>>} : () -> ()

// -----

// Left-hand-side types.

// expected-error @+1 {{expected base type}}
"t.x"() {a = !firrtl.lhs<probe<uint<1>>>} : () -> ()

// -----

// expected-error @+1 {{lhs type cannot contain an AnalogType}}
"t.x"() {a = !firrtl.lhs<analog<1>>} : () -> ()

// -----

// The analog check comes before the passive one.
// expected-error @+1 {{lhs type cannot contain an AnalogType}}
"t.x"() {a = !firrtl.lhs<bundle<a flip: analog<1>>>} : () -> ()

// -----

// expected-error @+1 {{lhs type cannot contain a non-passive type}}
"t.x"() {a = !firrtl.lhs<bundle<a flip: uint<1>>>} : () -> ()

// -----

// Bundles and open bundles.

// expected-error @+1 {{duplicate field name "a" in bundle}}
"t.x"() {a = !firrtl.bundle<a: uint<1>, b: uint<1>, a flip: uint<2>>} : () -> ()

// -----

// expected-error @+1 {{duplicate field name "a" in openbundle}}
"t.x"() {a = !firrtl.openbundle<a: uint<1>, a: probe<uint<1>>>} : () -> ()

// -----

// expected-error @+1 {{'const' bundle cannot have references, but element "b" has type '!firrtl.probe<uint<1>>'}}
"t.x"() {a = !firrtl.const.openbundle<a: uint<1>, b: probe<uint<1>>>} : () -> ()

// -----

// expected-error @+1 {{bundle element "a" cannot have a left-hand side type}}
"t.x"() {a = !firrtl.openbundle<a: lhs<uint<1>>>} : () -> ()

// -----

// expected-error @+1 {{expected ':'}}
"t.x"() {a = !firrtl.bundle<a uint<1>>} : () -> ()

// -----

// expected-error @+1 {{expected valid keyword or string}}
"t.x"() {a = !firrtl.bundle<: uint<1>>} : () -> ()

// -----

// Open vectors.

// A probe at any depth of the element counts.
// expected-error @+1 {{vector cannot be const with references}}
"t.x"() {a = !firrtl.const.openvector<openbundle<a: probe<uint<1>>>, 2>} : () -> ()

// -----

// expected-error @+1 {{vector cannot have a left-hand side type}}
"t.x"() {a = !firrtl.openvector<lhs<uint<1>>, 2>} : () -> ()

// -----

// Enums.

// expected-error @+1 {{enum field "a" not passive}}
"t.x"() {a = !firrtl.enum<a: bundle<b flip: uint<1>>>} : () -> ()

// -----

// expected-error @+1 {{enum field "b" contains analog}}
"t.x"() {a = !firrtl.enum<a, b: analog<2>>} : () -> ()

// -----

// expected-error @+1 {{enum field "a" has uninferred width}}
"t.x"() {a = !firrtl.enum<a: uint>} : () -> ()

// -----

// expected-error @+1 {{enum field "a" has uninferred reset}}
"t.x"() {a = !firrtl.enum<a: reset>} : () -> ()

// -----

// expected-error @+1 {{enum with 'const' elements must be 'const'}}
"t.x"() {a = !firrtl.enum<a: const.uint<1>>} : () -> ()

// -----

// Names must differ even when the values do.
// expected-error @+1 {{duplicate variant name "a" in enum}}
"t.x"() {a = !firrtl.enum<a, a = 1>} : () -> ()

// -----

// expected-error @+1 {{enum variant "c" has value 3 : ui3 which is not greater than previous variant 5 : ui3}}
"t.x"() {a = !firrtl.enum<a = 0, b = 5, c = 3>} : () -> ()

// -----

// expected-error @+1 {{enum variant "b" has value 2 : ui2 which is not greater than previous variant 2 : ui2}}
"t.x"() {a = !firrtl.enum<a = 2, b = 2>} : () -> ()

// -----

// expected-error @+1 {{expected non-negative integer}}
"t.x"() {a = !firrtl.enum<a = -1>} : () -> ()

// -----

// Class interfaces.

// expected-error @+1 {{expected 'in' or 'out'}}
"t.x"() {a = !firrtl.class<@Point(inout a: !firrtl.string)>} : () -> ()

// -----

// expected-error @+1 {{expected valid '@'-identifier for symbol name}}
"t.x"() {a = !firrtl.class<Point()>} : () -> ()

// -----

// expected-error @+1 {{expected '('}}
"t.x"() {a = !firrtl.class<@Point>} : () -> ()

// -----

// Port types are written in full.
// expected-error @+1 {{expected non-function type}}
"t.x"() {a = !firrtl.class<@Point(in a: string)>} : () -> ()

// -----

// Domain interfaces.

// expected-error @+1 {{expected property type}}
"t.x"() {a = !firrtl.domain<@D(name: !firrtl.uint<1>)>} : () -> ()

// -----

// expected-error @+1 {{expected property type}}
"t.x"() {a = !firrtl.domain<@D(a: !firrtl.string, b: i32)>} : () -> ()

// -----

// expected-error @+1 {{expected ')'}}
"t.x"() {a = !firrtl.domain<@D(a: !firrtl.string b: !firrtl.string)>} : () -> ()

// -----

// A body that starts with no keyword at all.
// expected-error @+1 {{expected valid keyword}}
"t.x"() {a = !firrtl<"<>">} : () -> ()


// -----

// Text left over after a complete type is an error, not silently dropped.
// expected-error @+1 {{unexpected text after `firrtl` type body}}
"t.x"() {a = !firrtl.clock<8>} : () -> ()

// -----

// expected-error @+1 {{unexpected text after `firrtl` type body}}
"t.x"() {a = !firrtl.string<1>} : () -> ()
