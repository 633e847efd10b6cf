// RUN: orbek-opt %s | FileCheck %s
// RUN: orbek-opt %s | orbek-opt | FileCheck %s
// RUN: orbek-opt %s --verify-roundtrip | FileCheck %s
// RUN: orbek-opt --emit-bytecode %s | orbek-opt | FileCheck %s

// A class or domain may have two fields of one name. The custom form of a
// field read names the field, and a name reads back as the first field that
// has it; a read of a later one prints generically, keeping its position.
// Here the two fields have different types, so a reparse that picked the
// first field would also fail at the use of the result.

firrtl.circuit "M" {
  firrtl.domain @D [#firrtl.domain.field<"a", !firrtl.string>, #firrtl.domain.field<"a", !firrtl.integer>]
  firrtl.extclass @C(out a: !firrtl.string, out a: !firrtl.integer, out b: !firrtl.bool)

  // CHECK-LABEL: firrtl.module @M
  firrtl.module @M(in %d: !firrtl.domain<@D(a: !firrtl.string, a: !firrtl.integer)>,
                   out %s: !firrtl.string, out %i: !firrtl.integer,
                   out %t: !firrtl.string, out %j: !firrtl.integer,
                   out %k: !firrtl.bool) {
    // CHECK: %[[D0:.+]] = firrtl.domain.subfield %d[a] : !firrtl.domain<@D(a: !firrtl.string, a: !firrtl.integer)>
    // CHECK: %[[D1:.+]] = firrtl.domain.subfield(%d) <{fieldIndex = 1 : i32}> {x} : (!firrtl.domain<@D(a: !firrtl.string, a: !firrtl.integer)>) -> !firrtl.integer
    %0 = "firrtl.domain.subfield"(%d) <{fieldIndex = 0 : i32}> : (!firrtl.domain<@D(a: !firrtl.string, a: !firrtl.integer)>) -> !firrtl.string
    %1 = "firrtl.domain.subfield"(%d) <{fieldIndex = 1 : i32}> {x} : (!firrtl.domain<@D(a: !firrtl.string, a: !firrtl.integer)>) -> !firrtl.integer
    // CHECK: firrtl.propassign %s, %[[D0]] : !firrtl.string
    // CHECK: firrtl.propassign %i, %[[D1]] : !firrtl.integer
    firrtl.propassign %s, %0 : !firrtl.string
    firrtl.propassign %i, %1 : !firrtl.integer

    %obj = firrtl.object @C(out a: !firrtl.string, out a: !firrtl.integer, out b: !firrtl.bool)
    // CHECK: %[[O0:.+]] = firrtl.object.subfield %obj[a] : !firrtl.class<@C(out a: !firrtl.string, out a: !firrtl.integer, out b: !firrtl.bool)>
    // CHECK: %[[O1:.+]] = firrtl.object.subfield(%obj) <{index = 1 : i32}> {x} : (!firrtl.class<@C(out a: !firrtl.string, out a: !firrtl.integer, out b: !firrtl.bool)>) -> !firrtl.integer
    // A field after the repeated ones keeps the custom form.
    // CHECK: %[[O2:.+]] = firrtl.object.subfield %obj[b] : !firrtl.class<@C(out a: !firrtl.string, out a: !firrtl.integer, out b: !firrtl.bool)>
    %2 = "firrtl.object.subfield"(%obj) <{index = 0 : i32}> : (!firrtl.class<@C(out a: !firrtl.string, out a: !firrtl.integer, out b: !firrtl.bool)>) -> !firrtl.string
    %3 = "firrtl.object.subfield"(%obj) <{index = 1 : i32}> {x} : (!firrtl.class<@C(out a: !firrtl.string, out a: !firrtl.integer, out b: !firrtl.bool)>) -> !firrtl.integer
    %4 = "firrtl.object.subfield"(%obj) <{index = 2 : i32}> : (!firrtl.class<@C(out a: !firrtl.string, out a: !firrtl.integer, out b: !firrtl.bool)>) -> !firrtl.bool
    // CHECK: firrtl.propassign %t, %[[O0]] : !firrtl.string
    // CHECK: firrtl.propassign %j, %[[O1]] : !firrtl.integer
    // CHECK: firrtl.propassign %k, %[[O2]] : !firrtl.bool
    firrtl.propassign %t, %2 : !firrtl.string
    firrtl.propassign %j, %3 : !firrtl.integer
    firrtl.propassign %k, %4 : !firrtl.bool
  }
}
