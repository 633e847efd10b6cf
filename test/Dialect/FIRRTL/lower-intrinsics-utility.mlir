// Intrinsics that become one op over all their inputs: clock gate and
// inverter, reset history, unknown-value test, FPGA probe and size query.
// RUN: orbek-test-opt --test-lower-intrinsics="report-count" --verify-diagnostics %s | FileCheck %s

firrtl.circuit "Utility" {
  // CHECK-LABEL: firrtl.module @Utility
  // expected-remark @below {{13 intrinsics converted}}
  firrtl.module @Utility(in %clk: !firrtl.clock, in %en: !firrtl.uint<1>, in %r: !firrtl.asyncreset, in %ar: !firrtl.alias<R, asyncreset>, in %b: !firrtl.bundle<a: uint<3>, b: sint<5>>) {
    // CHECK-NEXT: %[[G0:.+]] = firrtl.int.clock_gate %clk, %en{{$}}
    // CHECK-NEXT: firrtl.int.clock_gate %clk, %en, %en{{$}}
    // CHECK-NEXT: firrtl.int.clock_inv %[[G0]]{{$}}
    // CHECK-NEXT: firrtl.int.clock_inv %clk{{$}}
    %g0 = firrtl.int.generic "orbek.clock_gate" %clk, %en : (!firrtl.clock, !firrtl.uint<1>) -> !firrtl.clock
    %g1 = firrtl.int.generic "orbek_clock_gate" %clk, %en, %en : (!firrtl.clock, !firrtl.uint<1>, !firrtl.uint<1>) -> !firrtl.clock
    %i0 = firrtl.int.generic "orbek.clock_inv" %g0 : (!firrtl.clock) -> !firrtl.clock
    %i1 = firrtl.int.generic "orbek_clock_inv" %clk : (!firrtl.clock) -> !firrtl.clock

    // CHECK-NEXT: firrtl.int.has_been_reset %clk, %r : !firrtl.asyncreset
    // CHECK-NEXT: firrtl.int.has_been_reset %clk, %ar : !firrtl.alias<R, asyncreset>
    // CHECK-NEXT: firrtl.int.has_been_reset %clk, %en : !firrtl.uint<1>
    %h0 = firrtl.int.generic "orbek.has_been_reset" %clk, %r : (!firrtl.clock, !firrtl.asyncreset) -> !firrtl.uint<1>
    %h1 = firrtl.int.generic "orbek_has_been_reset" %clk, %ar : (!firrtl.clock, !firrtl.alias<R, asyncreset>) -> !firrtl.uint<1>
    %h2 = firrtl.int.generic "orbek.has_been_reset" %clk, %en : (!firrtl.clock, !firrtl.uint<1>) -> !firrtl.uint<1>

    // Discardable attributes of the generic op are not carried over.
    // CHECK-NEXT: firrtl.int.isX %b : !firrtl.bundle<a: uint<3>, b: sint<5>>{{$}}
    // CHECK-NEXT: firrtl.int.isX %en : !firrtl.uint<1>{{$}}
    %x0 = firrtl.int.generic "orbek.isX" %b attributes {tag} : (!firrtl.bundle<a: uint<3>, b: sint<5>>) -> !firrtl.uint<1>
    %x1 = firrtl.int.generic "orbek_isX" %en : (!firrtl.uint<1>) -> !firrtl.uint<1>

    // CHECK-NEXT: firrtl.int.fpga_probe %clk, %b : !firrtl.bundle<a: uint<3>, b: sint<5>>
    // CHECK-NEXT: firrtl.int.fpga_probe %clk, %en : !firrtl.uint<1>
    firrtl.int.generic "orbek.fpga_probe" %b, %clk : (!firrtl.bundle<a: uint<3>, b: sint<5>>, !firrtl.clock) -> ()
    firrtl.int.generic "orbek_fpga_probe" %en, %clk : (!firrtl.uint<1>, !firrtl.clock) -> ()

    // CHECK-NEXT: firrtl.int.sizeof %b : (!firrtl.bundle<a: uint<3>, b: sint<5>>) -> !firrtl.uint<32>
    // CHECK-NEXT: firrtl.int.sizeof %clk : (!firrtl.clock) -> !firrtl.uint<32>
    %s0 = firrtl.int.generic "orbek.sizeof" %b : (!firrtl.bundle<a: uint<3>, b: sint<5>>) -> !firrtl.uint<32>
    %s1 = firrtl.int.generic "orbek_sizeof" %clk : (!firrtl.clock) -> !firrtl.uint<32>
    // CHECK-NEXT: }
  }
}
