// RUN: orbek-opt --allow-unregistered-dialect %s | FileCheck %s
// RUN: orbek-opt --allow-unregistered-dialect %s | orbek-opt --allow-unregistered-dialect | FileCheck %s
// RUN: orbek-opt --allow-unregistered-dialect --emit-bytecode %s | orbek-opt --allow-unregistered-dialect | FileCheck %s

// Every firrtl attribute prints in the form it is read in, and reads back as
// the same attribute.

// CHECK-LABEL: "test.views"
// CHECK-SAME: bundle = #firrtl.augmentedBundle<{class = "view.Bundle", elements = []}>
// CHECK-SAME: ground = #firrtl.augmentedGround<{id = 1 : i64}>
// CHECK-SAME: vector = #firrtl.augmentedVector<{}>
"test.views"() {
  bundle = #firrtl.augmentedBundle<{class = "view.Bundle", elements = []}>,
  vector = #firrtl.augmentedVector<{}>,
  ground = #firrtl.augmentedGround<{id = 1}>
} : () -> ()

// A parameter's value is printed without its type; with a value the
// attribute's type is the value's own (a boolean is always an i1). Being a
// typed attribute, the framework writes that type after it unless it is none.
// CHECK-LABEL: "test.params"
// CHECK-SAME: a = #firrtl.param.decl<"WIDTH": i32 = 8> : i32,
// CHECK-SAME: b = #firrtl.param.decl<"NAME": none>,
// CHECK-SAME: c = #firrtl.param.decl<"S": none = "text">,
// CHECK-SAME: d = #firrtl.param.decl<"B": i1 = true> : i1,
// CHECK-SAME: e = #firrtl.param.decl<"F": f64 = 1.500000e+00> : f64,
// CHECK-SAME: f = #firrtl.param.decl<"odd name": i1 = true> : i1}
"test.params"() {
  a = #firrtl.param.decl<"WIDTH": i32 = 8>,
  b = #firrtl.param.decl<"NAME": none>,
  c = #firrtl.param.decl<"S": none = "text">,
  d = #firrtl.param.decl<"B": i32 = true>,
  e = #firrtl.param.decl<"F": f64 = 1.5>,
  f = #firrtl.param.decl<"odd name": i1 = true>
} : () -> ()

// A value of another type than the declared one is written with its type after
// ",", and the declared type stays; a value of no type of its own (a type, an
// array) keeps the declared one after "=", as a parameter list reads it.
// CHECK-LABEL: "test.own_type_params"
// CHECK-SAME: a = #firrtl.param.decl<"N": i32, 5 : i64> : i32,
// CHECK-SAME: b = #firrtl.param.decl<"B": i32, true> : i32,
// CHECK-SAME: c = #firrtl.param.decl<"S": i64, "t"> : i64,
// CHECK-SAME: d = #firrtl.param.decl<"T": i64 = i8> : i64,
// CHECK-SAME: e = #firrtl.param.decl<"L": none = [1, 2]>}
"test.own_type_params"() {
  a = #firrtl.param.decl<"N": i32, 5 : i64>,
  b = #firrtl.param.decl<"B": i32, true>,
  c = #firrtl.param.decl<"S": i64, "t">,
  d = #firrtl.param.decl<"T": i64 = i8>,
  e = #firrtl.param.decl<"L": none = [1, 2]>
} : () -> ()

// A verbatim value is a typed attribute too: it takes the declared type it is
// read with, so the declaration keeps that type and reads back.
// CHECK-LABEL: "test.verbatim_params"
// CHECK-SAME: a = #firrtl.param.decl<"X": none = #hw.param.verbatim<"text">>,
// CHECK-SAME: b = #firrtl.param.decl<"W": i32 = #hw.param.verbatim<"`W - 1">> : i32,
// CHECK-SAME: c = #hw.param.verbatim<"`D"> : i8}
"test.verbatim_params"() {
  a = #firrtl.param.decl<"X": none = #hw.param.verbatim<"text">>,
  b = #firrtl.param.decl<"W": i32 = #hw.param.verbatim<"`W - 1">>,
  c = #hw.param.verbatim<"`D"> : i8
} : () -> ()

// Booleans are read as one-bit integers: true, false, 1 and 0.
// CHECK-LABEL: "test.meminit"
// CHECK-SAME: a = #firrtl.meminit<"mem.hex", true, false>
// CHECK-SAME: b = #firrtl.meminit<"", false, true>
// CHECK-SAME: c = #firrtl.meminit<"dir/mem.bin", true, true>
// CHECK-SAME: d = #firrtl.meminit<"x", true, true>
"test.meminit"() {
  a = #firrtl.meminit<"mem.hex", true, false>,
  b = #firrtl.meminit<"", 0, 1>,
  c = #firrtl.meminit<"dir/mem.bin", 1, true>,
  d = #firrtl<meminit<"x", true, true>>
} : () -> ()

// CHECK-LABEL: "test.domain_fields"
// CHECK-SAME: a = #firrtl.domain.field<"voltage", !firrtl.integer>
// CHECK-SAME: b = #firrtl.domain.field<"label", !firrtl.string>
// CHECK-SAME: c = #firrtl.domain.field<"names", !firrtl.list<string>>
"test.domain_fields"() {
  a = #firrtl.domain.field<"voltage", !firrtl.integer>,
  b = #firrtl.domain.field<"label", !firrtl.string>,
  c = #firrtl.domain.field<"names", !firrtl.list<string>>
} : () -> ()
