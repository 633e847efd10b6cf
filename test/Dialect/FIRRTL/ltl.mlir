// RUN: orbek-opt %s | orbek-opt | FileCheck %s
// RUN: orbek-opt %s --mlir-print-op-generic --mlir-print-debuginfo | orbek-opt | FileCheck %s
// RUN: orbek-opt %s --emit-bytecode | orbek-opt | FileCheck %s
// RUN: orbek-opt %s --verify-roundtrip -o /dev/null
// RUN: orbek-opt %s --mlir-print-op-generic | FileCheck %s --check-prefix=GENERIC
// RUN: orbek-opt %s --canonicalize --cse | orbek-opt --verify-roundtrip | FileCheck %s --check-prefix=CANON

!alias1 = !firrtl.alias<Bit, uint<1>>

firrtl.circuit "LTL" {
  // CHECK-LABEL: firrtl.module @LTL
  // CANON-LABEL: firrtl.module @LTL
  firrtl.module @LTL(in %a: !firrtl.uint<1>, in %b: !firrtl.uint<1>,
                     in %ca: !firrtl.const.uint<1>, in %ab: !alias1,
                     in %clk: !firrtl.clock, in %x: !firrtl.uint<8>) {
    // CHECK: %0 = firrtl.int.ltl.and %a, %b : (!firrtl.uint<1>, !firrtl.uint<1>) -> !firrtl.uint<1>
    // CHECK: %1 = firrtl.int.ltl.or %ca, %ab {tag} : (!firrtl.const.uint<1>, !firrtl.alias<Bit, uint<1>>) -> !firrtl.uint<1>
    // CHECK: %2 = firrtl.int.ltl.intersect %a, %b
    // CHECK: %3 = firrtl.int.ltl.concat %a, %b
    // CHECK: %4 = firrtl.int.ltl.implication %a, %b
    // CHECK: %5 = firrtl.int.ltl.until %a, %b
    // CHECK: %6 = firrtl.int.ltl.eventually %a : (!firrtl.uint<1>) -> !firrtl.uint<1>
    // CHECK: %7 = firrtl.int.ltl.not %a : (!firrtl.uint<1>) -> !firrtl.uint<1>
    // CHECK: %8 = firrtl.int.ltl.clock %a, %clk : (!firrtl.uint<1>, !firrtl.clock) -> !firrtl.uint<1>
    %and = firrtl.int.ltl.and %a, %b : (!firrtl.uint<1>, !firrtl.uint<1>) -> !firrtl.uint<1>
    %or = firrtl.int.ltl.or %ca, %ab {tag} : (!firrtl.const.uint<1>, !alias1) -> !firrtl.uint<1>
    %int = firrtl.int.ltl.intersect %a, %b : (!firrtl.uint<1>, !firrtl.uint<1>) -> !firrtl.uint<1>
    %cat = firrtl.int.ltl.concat %a, %b : (!firrtl.uint<1>, !firrtl.uint<1>) -> !firrtl.uint<1>
    %imp = firrtl.int.ltl.implication %a, %b : (!firrtl.uint<1>, !firrtl.uint<1>) -> !firrtl.uint<1>
    %until = firrtl.int.ltl.until %a, %b : (!firrtl.uint<1>, !firrtl.uint<1>) -> !firrtl.uint<1>
    %ev = firrtl.int.ltl.eventually %a : (!firrtl.uint<1>) -> !firrtl.uint<1>
    %not = firrtl.int.ltl.not %a : (!firrtl.uint<1>) -> !firrtl.uint<1>
    %clock = firrtl.int.ltl.clock %a, %clk : (!firrtl.uint<1>, !firrtl.clock) -> !firrtl.uint<1>

    // CHECK: %9 = firrtl.int.ltl.delay %a, 2, 3 : (!firrtl.uint<1>) -> !firrtl.uint<1>
    // CHECK: %10 = firrtl.int.ltl.delay %a, 0 : (!firrtl.uint<1>) -> !firrtl.uint<1>
    // CHECK: %11 = firrtl.int.ltl.delay %a, -1, 0 {tag} : (!firrtl.uint<1>) -> !firrtl.uint<1>
    // CHECK: %12 = firrtl.int.ltl.repeat %a, 1 : (!firrtl.uint<1>) -> !firrtl.uint<1>
    // CHECK: %13 = firrtl.int.ltl.repeat %a, 1, 2 : (!firrtl.uint<1>) -> !firrtl.uint<1>
    // CHECK: %14 = firrtl.int.ltl.goto_repeat %a, 1, 4 : (!firrtl.uint<1>) -> !firrtl.uint<1>
    // CHECK: %15 = firrtl.int.ltl.non_consecutive_repeat %a, 0, 0 : (!firrtl.uint<1>) -> !firrtl.uint<1>
    // CHECK: %16 = firrtl.int.ltl.past %a, 1, %clk : (!firrtl.uint<1>, !firrtl.clock) -> !firrtl.uint<1>
    // GENERIC: "firrtl.int.ltl.delay"(%arg0) <{delay = 0 : i64}>
    // GENERIC: "firrtl.int.ltl.repeat"(%arg0) <{base = 1 : i64}>
    %d0 = firrtl.int.ltl.delay %a, 2, 3 : (!firrtl.uint<1>) -> !firrtl.uint<1>
    %d1 = firrtl.int.ltl.delay %a, 0 : (!firrtl.uint<1>) -> !firrtl.uint<1>
    %d2 = firrtl.int.ltl.delay %a, -1, 0 {tag} : (!firrtl.uint<1>) -> !firrtl.uint<1>
    %r0 = firrtl.int.ltl.repeat %a, 1 : (!firrtl.uint<1>) -> !firrtl.uint<1>
    %r1 = firrtl.int.ltl.repeat %a, 1, 2 : (!firrtl.uint<1>) -> !firrtl.uint<1>
    %g = firrtl.int.ltl.goto_repeat %a, 1, 4 : (!firrtl.uint<1>) -> !firrtl.uint<1>
    %n = firrtl.int.ltl.non_consecutive_repeat %a, 0, 0 : (!firrtl.uint<1>) -> !firrtl.uint<1>
    %p = firrtl.int.ltl.past %a, 1, %clk : (!firrtl.uint<1>, !firrtl.clock) -> !firrtl.uint<1>

    // CHECK: firrtl.int.verif.assert %0 : !firrtl.uint<1>
    // CHECK: firrtl.int.verif.assume %1, %a {label = "l"} : !firrtl.uint<1>, !firrtl.uint<1>
    // CHECK: firrtl.int.verif.cover %2 {label = ""} : !firrtl.uint<1>
    // CHECK: firrtl.int.verif.ensure %3, %ab : !firrtl.uint<1>, !firrtl.alias<Bit, uint<1>>
    // CHECK: firrtl.int.verif.require %4 {label = "r", tag} : !firrtl.uint<1>
    // GENERIC: "firrtl.int.verif.assert"(%{{[0-9]+}}) : (!firrtl.uint<1>) -> ()
    firrtl.int.verif.assert %and : !firrtl.uint<1>
    firrtl.int.verif.assume %or, %a {label = "l"} : !firrtl.uint<1>, !firrtl.uint<1>
    firrtl.int.verif.cover %int {label = ""} : !firrtl.uint<1>
    firrtl.int.verif.ensure %cat, %ab : !firrtl.uint<1>, !alias1
    firrtl.int.verif.require %imp {label = "r", tag} : !firrtl.uint<1>
    firrtl.int.verif.assert %until : !firrtl.uint<1>
    firrtl.int.verif.assert %ev : !firrtl.uint<1>
    firrtl.int.verif.assert %not : !firrtl.uint<1>
    firrtl.int.verif.assert %clock : !firrtl.uint<1>
    firrtl.int.verif.assert %d0 : !firrtl.uint<1>
    firrtl.int.verif.assert %d1 : !firrtl.uint<1>
    firrtl.int.verif.assert %d2 : !firrtl.uint<1>
    firrtl.int.verif.assert %r0 : !firrtl.uint<1>
    firrtl.int.verif.assert %r1 : !firrtl.uint<1>
    firrtl.int.verif.assert %g : !firrtl.uint<1>
    firrtl.int.verif.assert %n : !firrtl.uint<1>
    firrtl.int.verif.assert %p : !firrtl.uint<1>

    // CHECK: firrtl.int.unclocked_assume %a, %b, "plain" : !firrtl.uint<1>, !firrtl.uint<1>{{$}}
    // CHECK: firrtl.int.unclocked_assume %a, %b, "x is %d"(%x, %a) : !firrtl.uint<1>, !firrtl.uint<1>, !firrtl.uint<8>, !firrtl.uint<1> {guards = ["G"], name = "n"}
    // CHECK: firrtl.int.unclocked_assume(%ab, %b) <{message = "aliased", name = ""}>
    // GENERIC: "firrtl.int.unclocked_assume"(%arg0, %arg1) <{message = "plain", name = ""}>
    firrtl.int.unclocked_assume %a, %b, "plain" : !firrtl.uint<1>, !firrtl.uint<1>
    firrtl.int.unclocked_assume %a, %b, "x is %d"(%x, %a) : !firrtl.uint<1>, !firrtl.uint<1>, !firrtl.uint<8>, !firrtl.uint<1> {name = "n", guards = ["G"]}
    "firrtl.int.unclocked_assume"(%ab, %b) <{message = "aliased", name = ""}> : (!alias1, !firrtl.uint<1>) -> ()

    // Constants move behind the other operand of the commutative operators
    // only.
    // CANON: %[[C:.+]] = firrtl.constant 1
    // CANON: firrtl.int.ltl.and %a, %[[C]]
    // CANON: firrtl.int.ltl.or %b, %[[C]]
    // CANON: firrtl.int.ltl.intersect %a, %[[C]]
    // CANON: firrtl.int.ltl.concat %[[C]], %a
    // CANON: firrtl.int.ltl.until %[[C]], %a
    // Unused pure ops are removed; verification intrinsics stay.
    // CANON-NOT: firrtl.int.ltl.not
    %c = firrtl.constant 1 : !firrtl.uint<1>
    %k0 = firrtl.int.ltl.and %c, %a : (!firrtl.uint<1>, !firrtl.uint<1>) -> !firrtl.uint<1>
    %k1 = firrtl.int.ltl.or %c, %b : (!firrtl.uint<1>, !firrtl.uint<1>) -> !firrtl.uint<1>
    %k2 = firrtl.int.ltl.intersect %c, %a : (!firrtl.uint<1>, !firrtl.uint<1>) -> !firrtl.uint<1>
    %k3 = firrtl.int.ltl.concat %c, %a : (!firrtl.uint<1>, !firrtl.uint<1>) -> !firrtl.uint<1>
    %k4 = firrtl.int.ltl.until %c, %a : (!firrtl.uint<1>, !firrtl.uint<1>) -> !firrtl.uint<1>
    %k5 = firrtl.int.ltl.not %c : (!firrtl.uint<1>) -> !firrtl.uint<1>
    firrtl.int.verif.cover %k0 : !firrtl.uint<1>
    firrtl.int.verif.cover %k1 : !firrtl.uint<1>
    firrtl.int.verif.cover %k2 : !firrtl.uint<1>
    firrtl.int.verif.cover %k3 : !firrtl.uint<1>
    firrtl.int.verif.cover %k4 : !firrtl.uint<1>
  }
}
