// RUN: orbek-opt --allow-unregistered-dialect %s | FileCheck %s
// RUN: orbek-opt --allow-unregistered-dialect %s | orbek-opt --allow-unregistered-dialect | FileCheck %s
// RUN: orbek-opt --allow-unregistered-dialect --emit-bytecode %s | orbek-opt --allow-unregistered-dialect | FileCheck %s

// Inner symbols: one public symbol on field 0 prints in the short form; any
// other list prints in full, ordered by field ID.
// CHECK-LABEL: "test.inner_syms"
"test.inner_syms"() {
  // CHECK-SAME: a = #hw<innerSym@a>
  a = #hw<innerSym@a>,
  // CHECK-SAME: b = #hw<innerSym@b>
  b = #hw<innerSym[<@b,0,public>]>,
  // CHECK-SAME: c = #hw<innerSym[<@c0,0,public>, <@c2,2,private>, <@c7,7,nested>]>
  c = #hw<innerSym[<@c7,7,nested>, <@c0,0,public>, <@c2,2,private>]>,
  // CHECK-SAME: d = #hw<innerSym[<@d,0,private>]>
  d = #hw<innerSym[<@d,0,private>]>,
  // CHECK-SAME: e = #hw<innerSym[<@e,3,public>]>
  e = #hw<innerSym[<@e,3,public>]>,
  // CHECK-SAME: empty = #hw<innerSym[]>
  empty = #hw<innerSym[]>,
  // CHECK-SAME: max = #hw<innerSym[<@m,18446744073709551615,public>]>
  max = #hw<innerSym[<@m,18446744073709551615,public>]>,
  // CHECK-SAME: quoted = #hw<innerSym[<@"x y",0,public>, <@"1",1,public>]>
  quoted = #hw<innerSym[<@"x y",0,public>, <@"1",1,public>]>,
  // CHECK-SAME: short_quoted = #hw<innerSym@"a.b c">
  short_quoted = #hw<innerSym@"a.b c">
} : () -> ()

// CHECK-LABEL: "test.props"
// CHECK-SAME: p = #hw.innerSymProps<@p,3,nested>
"test.props"() {p = #hw.innerSymProps<@p,3,nested>} : () -> ()

// CHECK-LABEL: "test.refs"
"test.refs"() {
  // CHECK-SAME: plain = #hw.innerNameRef<@Mod::@sym>
  plain = #hw.innerNameRef<@Mod::@sym>,
  // CHECK-SAME: quoted = #hw.innerNameRef<@"my mod"::@"a b">
  quoted = #hw.innerNameRef<@"my mod"::@"a b">
} : () -> ()

// A verbatim parameter value is typed: `none` unless a type is given, and
// only a type other than `none` is printed.
// CHECK-LABEL: "test.verbatim"
// CHECK-SAME: t = #hw.param.verbatim<"`W"> : i32,
// CHECK-SAME: v = #hw.param.verbatim<"`WIDTH - 1">}
"test.verbatim"() {v = #hw.param.verbatim<"`WIDTH - 1">,
                   t = #hw.param.verbatim<"`W"> : i32} : () -> ()
