// RUN: orbek-opt --allow-unregistered-dialect %s | FileCheck %s
// RUN: orbek-opt --allow-unregistered-dialect %s | orbek-opt --allow-unregistered-dialect | FileCheck %s

// Every firrtl type reads back as it is printed. Types are held in attributes
// of an unregistered op.

// CHECK-LABEL: "t.ground"
// CHECK-SAME: a = !firrtl.clock
// CHECK-SAME: b = !firrtl.const.clock
// CHECK-SAME: c = !firrtl.reset
// CHECK-SAME: d = !firrtl.const.asyncreset
// CHECK-SAME: e = !firrtl.uint
// CHECK-SAME: f = !firrtl.uint<0>
// CHECK-SAME: g = !firrtl.const.uint<8>
// CHECK-SAME: h = !firrtl.sint<3>
// CHECK-SAME: i = !firrtl.const.sint
// CHECK-SAME: j = !firrtl.analog
// CHECK-SAME: k = !firrtl.analog<1>
"t.ground"() {a = !firrtl.clock, b = !firrtl.const.clock, c = !firrtl.reset,
              d = !firrtl.const.asyncreset, e = !firrtl.uint, f = !firrtl.uint<0>,
              g = !firrtl.const.uint<8>, h = !firrtl.sint<3>, i = !firrtl.const.sint,
              j = !firrtl.analog, k = !firrtl.analog<1>} : () -> ()

// Digit-initial and other non-keyword field names are quoted; an uninferred
// width is not written.
// CHECK-LABEL: "t.bundle"
// CHECK-SAME: a = !firrtl.bundle<"0": uint<1>, a flip: sint>
// CHECK-SAME: b = !firrtl.bundle<>
// CHECK-SAME: c = !firrtl.const.bundle<a: vector<uint<1>, 3>, b flip: bundle<c: clock>>
// CHECK-SAME: d = !firrtl.bundle<"a b": uint<1>, flip flip: uint<1>>
// CHECK-SAME: e = !firrtl.vector<const.uint<2>, 0>
// CHECK-SAME: f = !firrtl.openbundle<a: probe<uint<1>>, b flip: string>
// CHECK-SAME: g = !firrtl.const.openbundle<a: uint<1>>
// CHECK-SAME: h = !firrtl.openvector<probe<uint<1>>, 2>
// CHECK-SAME: i = !firrtl.const.openvector<uint<1>, 4>
"t.bundle"() {a = !firrtl.bundle<"0": uint<1>, a flip: sint>,
              b = !firrtl.bundle<>,
              c = !firrtl.const.bundle<a: vector<uint<1>, 3>, b flip: bundle<c: clock>>,
              d = !firrtl.bundle<"a b": uint<1>, flip flip: uint<1>>,
              e = !firrtl.vector<const.uint<2>, 0>,
              f = !firrtl.openbundle<a: probe<uint<1>>, b flip: string>,
              g = !firrtl.const.openbundle<a: uint<1>>,
              h = !firrtl.openvector<probe<uint<1>>, 2>,
              i = !firrtl.const.openvector<uint<1>, 4>} : () -> ()

// Values equal to the implicit ones and zero-width payloads are left out.
// CHECK-LABEL: "t.enum"
// CHECK-SAME: a = !firrtl.enum<a, b, c = 5, d>
// CHECK-SAME: b = !firrtl.enum<a>
// CHECK-SAME: c = !firrtl.enum<a: uint<8>, b: sint<3>>
// CHECK-SAME: d = !firrtl.const.enum<a = 1: const.uint<2>, b = 3: bundle<x: uint<1>>>
// CHECK-SAME: e = !firrtl.enum<>
// CHECK-SAME: f = !firrtl.enum<a = 1, b>
// CHECK-SAME: g = !firrtl.enum<a: alias<T, uint<1>>>
// A `const.uint<0>` payload is written out: only `uint<0>` is implied.
// CHECK-SAME: h = !firrtl.const.enum<a: const.uint<0>, b, c: const.uint<1>>
"t.enum"() {a = !firrtl.enum<a, b, c = 5, d>,
            b = !firrtl.enum<a = 0: uint<0>>,
            c = !firrtl.enum<a: uint<8>, b: sint<3>>,
            d = !firrtl.const.enum<a = 1: const.uint<2>, b = 3: bundle<x: uint<1>>>,
            e = !firrtl.enum<>,
            f = !firrtl.enum<a = 1, b = 2>,
            g = !firrtl.enum<a: alias<T, uint<1>>>,
            h = !firrtl.const.enum<a: const.uint<0>, b: uint<0>, c: const.uint<1>>} : () -> ()

// The const prefix on probes, left-hand sides, format strings and domains is
// accepted and has no effect, as on an alias of a const type; `ref` is another
// spelling of `probe`.
// CHECK-LABEL: "t.ref"
// CHECK-SAME: a = !firrtl.probe<uint<1>>
// CHECK-SAME: b = !firrtl.probe<uint<1>>
// CHECK-SAME: c = !firrtl.rwprobe<bundle<a: uint<1>>, @A::@B>
// CHECK-SAME: d = !firrtl.probe<const.uint<1>, @L>
// CHECK-SAME: e = !firrtl.lhs<uint<1>>
// CHECK-SAME: f = !firrtl.lhs<uint<1>>
// CHECK-SAME: g = !firrtl.const.alias<Foo, const.uint<1>>
// CHECK-SAME: h = !firrtl.alias<Bar, alias<Foo, uint<1>>>
// CHECK-SAME: i = !firrtl.alias<"has space", uint<1>>
// CHECK-SAME: j = !firrtl.fstring
// CHECK-SAME: k = !firrtl.fstring
// CHECK-SAME: l = !firrtl.probe<uint<1>>
"t.ref"() {a = !firrtl.const.probe<uint<1>>, b = !firrtl.ref<uint<1>>,
           c = !firrtl.rwprobe<bundle<a: uint<1>>, @A::@B>,
           d = !firrtl.probe<const.uint<1>, @L>,
           e = !firrtl.lhs<uint<1>>, f = !firrtl.const.lhs<uint<1>>,
           g = !firrtl.alias<Foo, const.uint<1>>,
           h = !firrtl.alias<Bar, alias<Foo, uint<1>>>,
           i = !firrtl.alias<"has space", uint<1>>,
           j = !firrtl.fstring, k = !firrtl.const.fstring,
           l = !firrtl.probe<uint<1>>} : () -> ()

// CHECK-LABEL: "t.property"
// CHECK-SAME: a = !firrtl.anyref
// CHECK-SAME: b = !firrtl.string
// CHECK-SAME: c = !firrtl.integer
// CHECK-SAME: d = !firrtl.path
// CHECK-SAME: e = !firrtl.bool
// CHECK-SAME: f = !firrtl.double
// CHECK-SAME: g = !firrtl.list<list<string>>
// CHECK-SAME: h = !firrtl.class<@Point(in a: !firrtl.string, out b: !firrtl.integer)>
// CHECK-SAME: i = !firrtl.class<@Point()>
// CHECK-SAME: j = !firrtl.class<@"odd name"(in "0": !firrtl.class<@Inner(out x: !firrtl.bool)>)>
// CHECK-SAME: k = !firrtl.list<class<@C()>>
"t.property"() {a = !firrtl.anyref, b = !firrtl.string, c = !firrtl.integer,
                d = !firrtl.path, e = !firrtl.bool, f = !firrtl.double,
                g = !firrtl.list<list<string>>,
                h = !firrtl.class<@Point(in a: !firrtl.string, out b: !firrtl.integer)>,
                i = !firrtl.class<@Point()>,
                j = !firrtl.class<@"odd name"(in "0": !firrtl.class<@Inner(out x: !firrtl.bool)>)>,
                k = !firrtl.list<class<@C()>>} : () -> ()

// CHECK-LABEL: "t.domain"
// CHECK-SAME: a = !firrtl.domain<@D(name: !firrtl.string)>
// CHECK-SAME: b = !firrtl.domain<@D()>
// CHECK-SAME: c = !firrtl.domain<@E(a: !firrtl.integer, "b c": !firrtl.list<bool>)>
"t.domain"() {a = !firrtl.const.domain<@D(name: !firrtl.string)>,
              b = !firrtl.domain<@D()>,
              c = !firrtl.domain<@E(a: !firrtl.integer, "b c": !firrtl.list<bool>)>} : () -> ()
