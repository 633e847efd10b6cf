// RUN: orbek-opt --allow-unregistered-dialect %s | FileCheck %s
// RUN: orbek-opt --allow-unregistered-dialect %s --verify-roundtrip | FileCheck %s
// RUN: orbek-opt --allow-unregistered-dialect --emit-bytecode %s | orbek-opt --allow-unregistered-dialect | FileCheck %s
// RUN: orbek-opt --allow-unregistered-dialect --emit-bytecode %s | orbek-opt --allow-unregistered-dialect --mlir-print-op-generic | FileCheck %s --check-prefix=GENERIC
// RUN: orbek-opt --allow-unregistered-dialect %s --symbol-dce | FileCheck %s --check-prefix=DCE

firrtl.circuit "Top" {
  firrtl.module @Top() {}

  // CHECK-LABEL: firrtl.class private @Empty() {
  // CHECK-NEXT: }
  // GENERIC: "firrtl.class"() <{domainInfo = [], portDirections = array<i1>, portLocations = [], portNames = [], portSymbols = [], portTypes = [], sym_name = "Empty"}>
  // DCE: firrtl.class private @Empty()
  firrtl.class private @Empty() {}

  // Every property type may be a port type; the body uses the ports.
  // CHECK-LABEL: firrtl.class private @Props(in %s: !firrtl.string, in %i: !firrtl.integer, in %b: !firrtl.bool, in %d: !firrtl.double, in %p: !firrtl.path, in %l: !firrtl.list<string>, in %r: !firrtl.anyref, out %o: !firrtl.class<@Empty()>) {
  // CHECK-NEXT: "test.use"(%s, %o)
  firrtl.class private @Props(in %s: !firrtl.string, in %i: !firrtl.integer,
                              in %b: !firrtl.bool, in %d: !firrtl.double,
                              in %p: !firrtl.path, in %l: !firrtl.list<string>,
                              in %r: !firrtl.anyref,
                              out %o: !firrtl.class<@Empty()>) {
    "test.use"(%s, %o) : (!firrtl.string, !firrtl.class<@Empty()>) -> ()
  }

  // A class port whose value name differs from its port name prints
  // `portNames`.
  // CHECK-LABEL: firrtl.class private @Renamed(
  // CHECK-SAME: in %{{.+}}: !firrtl.string)
  // CHECK-SAME: attributes {portNames = [""]}
  firrtl.class private @Renamed(in %0: !firrtl.string)
      attributes {portNames = [""]} {}

  // An external class has no body, so any port type passes; it names its
  // ports by keywords or strings.
  // CHECK-LABEL: firrtl.extclass private @Ext(in clock: !firrtl.clock, out "a b": !firrtl.string)
  // CHECK-NOT: {
  // GENERIC: "firrtl.extclass"() <{domainInfo = [], portDirections = array<i1: false, true>, {{.*}}, portNames = ["clock", "a b"], portSymbols = [], portTypes = [!firrtl.clock, !firrtl.string], sym_name = "Ext"}> ({
  // GENERIC-NEXT: }) {sym_visibility = "private"}
  // DCE: firrtl.extclass private @Ext
  firrtl.extclass private @Ext(in clock: !firrtl.clock, out "a b": !firrtl.string)

  // Nor do domain ports and associations with them fail it. The port list
  // has no place for associations, so the dictionary keeps them.
  // CHECK-LABEL: firrtl.extclass private @ExtDomains(in d: !firrtl.domain<@D()>, out a: !firrtl.string)
  // CHECK-SAME: attributes {domainInfo = {{\[\[}}], [0 : ui32]]}
  // GENERIC: "firrtl.extclass"() <{domainInfo = {{\[\[}}], [0 : ui32]], {{.*}}sym_name = "ExtDomains"}>
  firrtl.extclass private @ExtDomains(in d: !firrtl.domain<@D()>, out a: !firrtl.string)
      attributes {domainInfo = [[], [0 : ui32]]}
  firrtl.domain @D

  // Inner symbols of class ports read back.
  // CHECK-LABEL: firrtl.class private @Symbols(in %a: !firrtl.string sym @a)
  firrtl.class private @Symbols(in %a: !firrtl.string sym @a) {}

  // A module port of a class type that matches the class.
  // CHECK-LABEL: firrtl.module private @User(in %obj: !firrtl.class<@Props(in s: !firrtl.string, in i: !firrtl.integer, in b: !firrtl.bool, in d: !firrtl.double, in p: !firrtl.path, in l: !firrtl.list<string>, in r: !firrtl.anyref, out o: !firrtl.class<@Empty()>)>)
  // DCE-NOT: @User
  firrtl.module private @User(in %obj: !firrtl.class<@Props(in s: !firrtl.string, in i: !firrtl.integer, in b: !firrtl.bool, in d: !firrtl.double, in p: !firrtl.path, in l: !firrtl.list<string>, in r: !firrtl.anyref, out o: !firrtl.class<@Empty()>)>) {}
}
