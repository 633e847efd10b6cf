// RUN: orbek-opt %s | FileCheck %s
// RUN: orbek-opt %s --verify-roundtrip | FileCheck %s
// RUN: orbek-opt --emit-bytecode %s | orbek-opt | FileCheck %s
// RUN: orbek-opt %s | orbek-opt --mlir-print-op-generic | FileCheck %s --check-prefix=GENERIC

// The property ops read back unchanged from their custom form, their generic
// form and bytecode.

firrtl.circuit "Top" {
  firrtl.class private @Config(in %width: !firrtl.integer,
                               out %name: !firrtl.string,
                               out %odd: !firrtl.bool) attributes {portNames = ["width", "name", "odd name"]} {}
  firrtl.extclass private @Ext(in a: !firrtl.string)

  // CHECK-LABEL: firrtl.module @Top
  firrtl.module @Top(in %cfg: !firrtl.class<@Config(in width: !firrtl.integer, out name: !firrtl.string, out "odd name": !firrtl.bool)>,
                     in %i: !firrtl.integer, in %b: !firrtl.bool) {
    // CHECK-NEXT: %0 = firrtl.bool true
    %0 = firrtl.bool true
    // CHECK-NEXT: %1 = firrtl.integer -5
    %1 = firrtl.integer -5
    // CHECK-NEXT: %2 = firrtl.double 1.500000e+00 : f64
    %2 = firrtl.double 1.500000e+00 : f64
    // CHECK-NEXT: %3 = firrtl.string "result"
    %3 = firrtl.string "result"
    // CHECK-NEXT: %4 = firrtl.integer 123456789012345678901234567890 {name = "big"}
    %4 = firrtl.integer 123456789012345678901234567890 {name = "big"}
    // CHECK-NEXT: %sum = firrtl.integer.add %1, %i {name = "sum"} : (!firrtl.integer, !firrtl.integer) -> !firrtl.integer
    %sum = firrtl.integer.add %1, %i {name = "sum"} : (!firrtl.integer, !firrtl.integer) -> !firrtl.integer
    // CHECK-NEXT: %5 = firrtl.integer.mul %sum, %i : (!firrtl.integer, !firrtl.integer) -> !firrtl.integer
    %5 = firrtl.integer.mul %sum, %i : (!firrtl.integer, !firrtl.integer) -> !firrtl.integer
    // CHECK-NEXT: %6 = firrtl.integer.shl %5, %1 : (!firrtl.integer, !firrtl.integer) -> !firrtl.integer
    %6 = firrtl.integer.shl %5, %1 : (!firrtl.integer, !firrtl.integer) -> !firrtl.integer
    // CHECK-NEXT: %7 = firrtl.integer.shr %6, %1 : (!firrtl.integer, !firrtl.integer) -> !firrtl.integer
    %7 = firrtl.integer.shr %6, %1 : (!firrtl.integer, !firrtl.integer) -> !firrtl.integer
    // CHECK-NEXT: %both = firrtl.bool.and %0, %b {name = "both"}
    %both = firrtl.bool.and %0, %b {name = "both"}
    // CHECK-NEXT: %8 = firrtl.bool.or %both, %b
    %8 = firrtl.bool.or %both, %b
    // CHECK-NEXT: %9 = firrtl.bool.xor %8, %0 {extra}
    %9 = firrtl.bool.xor %8, %0 {extra}
    // CHECK-NEXT: %10 = firrtl.prop.eq %1, %i : !firrtl.integer
    %10 = firrtl.prop.eq %1, %i : !firrtl.integer
    // CHECK-NEXT: %11 = firrtl.string.concat %3, %3 : !firrtl.string
    %11 = firrtl.string.concat %3, %3 : !firrtl.string
    // CHECK-NEXT: %12 = firrtl.string.concat %3 : !firrtl.string
    %12 = firrtl.string.concat %3 : !firrtl.string
    // CHECK-NEXT: %13 = firrtl.list.create %3, %11 : !firrtl.list<string>
    %13 = firrtl.list.create %3, %11 : !firrtl.list<string>
    // CHECK-NEXT: %14 = firrtl.list.create  : !firrtl.list<integer>
    %14 = firrtl.list.create  : !firrtl.list<integer>
    // CHECK-NEXT: %15 = firrtl.list.create %14, %14 : !firrtl.list<list<integer>>
    %15 = firrtl.list.create %14, %14 : !firrtl.list<list<integer>>
    // CHECK-NEXT: %16 = firrtl.list.concat %13, %13 : !firrtl.list<string>
    %16 = firrtl.list.concat %13, %13 : !firrtl.list<string>
    // CHECK-NEXT: firrtl.property_assert %0, "always holds" : !firrtl.bool
    firrtl.property_assert %0, "always holds" : !firrtl.bool
    // CHECK-NEXT: firrtl.property_assert %both, "both" {extra} : !firrtl.bool
    firrtl.property_assert %both, "both" {extra} : !firrtl.bool
    // CHECK-NEXT: %17 = firrtl.unknown : !firrtl.list<string>
    %17 = firrtl.unknown : !firrtl.list<string>
    // CHECK-NEXT: %18 = firrtl.unknown : !firrtl.class<@Ext(in a: !firrtl.string)>
    %18 = firrtl.unknown : !firrtl.class<@Ext(in a: !firrtl.string)>
    // CHECK-NEXT: %19 = firrtl.object.subfield %cfg[width] : !firrtl.class<@Config(in width: !firrtl.integer, out name: !firrtl.string, out "odd name": !firrtl.bool)>
    %19 = firrtl.object.subfield %cfg[width] : !firrtl.class<@Config(in width: !firrtl.integer, out name: !firrtl.string, out "odd name": !firrtl.bool)>
    // CHECK-NEXT: %20 = firrtl.object.subfield %cfg["odd name"] {extra} : !firrtl.class<@Config(in width: !firrtl.integer, out name: !firrtl.string, out "odd name": !firrtl.bool)>
    %20 = firrtl.object.subfield %cfg["odd name"] {extra} : !firrtl.class<@Config(in width: !firrtl.integer, out name: !firrtl.string, out "odd name": !firrtl.bool)>
    // CHECK-NEXT: %21 = firrtl.object.anyref_cast %cfg : !firrtl.class<@Config(in width: !firrtl.integer, out name: !firrtl.string, out "odd name": !firrtl.bool)>
    %21 = firrtl.object.anyref_cast %cfg : !firrtl.class<@Config(in width: !firrtl.integer, out name: !firrtl.string, out "odd name": !firrtl.bool)>
    // CHECK-NEXT: %22 = firrtl.path reference distinct[0]<>
    %22 = firrtl.path reference distinct[0]<>
    // CHECK-NEXT: %23 = firrtl.path instance distinct[1]<>
    %23 = firrtl.path instance distinct[1]<>
    // CHECK-NEXT: %24 = firrtl.path member_instance distinct[2]<> {extra}
    %24 = firrtl.path member_instance distinct[2]<> {extra}
    // CHECK-NEXT: %25 = firrtl.unresolved_path "Top>wire"
    %25 = firrtl.unresolved_path "Top>wire"
    // CHECK-NEXT: %26 = firrtl.unresolved_path ""
    %26 = firrtl.unresolved_path ""
    // A quoted kind reads like the keyword.
    // CHECK-NEXT: %27 = firrtl.path instance distinct[3]<>
    %27 = firrtl.path "instance" distinct[3]<>
  }
}

// The generic form holds every property, the integer's width and sign
// included.
// GENERIC: "firrtl.integer"() <{value = -5 : si4}> : () -> !firrtl.integer
// GENERIC: "firrtl.double"() <{value = 1.500000e+00 : f64}> : () -> !firrtl.double
// GENERIC: "firrtl.object.subfield"(%{{.*}}) <{index = 2 : i32}> {extra}
// GENERIC: "firrtl.path"() <{target = distinct[0]<>, targetKind = 4 : i32}> : () -> !firrtl.path
