// Minimized fuzzer findings. Every chunk must pass the fuzz check (the replay
// of the whole suite runs them as well); the FileCheck lines show the
// behaviour each one fixed.
// RUN: orbek-fuzz-replay --split %s | FileCheck %s --check-prefix=REPLAY
// REPLAY: 0 failed
// RUN: orbek-opt --split-input-file --mlir-print-debuginfo %s | FileCheck %s

// Printed in the generic form without locations, a module or class reads
// back with body arguments located where the new text names them, while
// `portLocations` keeps the ports' locations. Both verify and both read
// back: the port list prints the argument locations, the dictionary the
// ports'.
// RUN: orbek-opt --split-input-file %s --mlir-print-op-generic \
// RUN:   | orbek-opt --split-input-file --mlir-print-debuginfo \
// RUN:   | FileCheck %s --check-prefix=GENERIC
// RUN: orbek-opt --split-input-file %s --mlir-print-op-generic \
// RUN:   | orbek-opt --split-input-file --mlir-print-debuginfo \
// RUN:   | orbek-opt --split-input-file --mlir-print-debuginfo \
// RUN:   | FileCheck %s --check-prefix=GENERIC

// CHECK-LABEL: firrtl.circuit "Ports"
// CHECK: firrtl.module @Ports(in %x: !firrtl.uint<1> loc([[PORT:#loc[0-9]*]])) {
// CHECK-NOT: portLocations
// CHECK: firrtl.class private @C(in %w: !firrtl.integer loc([[CPORT:#loc[0-9]*]])) {
// CHECK-NOT: portLocations
// GENERIC-DAG: #[[XLOC:loc[0-9]*]] = loc("{{.*}}regressions.mlir":[[@LINE+6]]:
// GENERIC-DAG: #[[WLOC:loc[0-9]*]] = loc("{{.*}}regressions.mlir":[[@LINE+6]]:
// GENERIC-DAG: #[[XARG:loc[0-9]*]] = loc("<stdin>":
// GENERIC: firrtl.module @Ports(in %x: !firrtl.uint<1> loc(#[[XARG]])) attributes {portLocations = [#[[XLOC]]]} {
// GENERIC: firrtl.class private @C(in %w: !firrtl.integer loc({{#loc[0-9]*}})) attributes {portLocations = [#[[WLOC]]]} {
firrtl.circuit "Ports" {
  firrtl.module @Ports(in %x: !firrtl.uint<1>) {}
  firrtl.class private @C(in %w: !firrtl.integer) {}
}

// -----

// Without a width in the type, the reader sizes a constant from its digits
// (four bits a digit, 64 for zero). A value of another width prints in the
// generic form; one of that width keeps the custom form.
// CHECK-LABEL: firrtl.circuit "Uninferred"
// CHECK: "firrtl.constant"() <{value = 13 : ui4}> : () -> !firrtl.uint
// CHECK: "firrtl.constant"() <{value = 5 : si84}> : () -> !firrtl.sint
// CHECK: "firrtl.constant"() <{value = 0 : ui1}> : () -> !firrtl.uint
// CHECK: "firrtl.constant"() <{value = -8 : si4}> : () -> !firrtl.sint
// CHECK: firrtl.constant 13 : !firrtl.uint
// CHECK: firrtl.constant 0 : !firrtl.uint
// CHECK: firrtl.constant 8 : !firrtl.uint
// CHECK: firrtl.constant -3 : !firrtl.sint
// CHECK: firrtl.constant -8 : !firrtl.sint
firrtl.circuit "Uninferred" {
  firrtl.module @Uninferred() {
    %0 = "firrtl.constant"() <{value = 13 : ui4}> : () -> !firrtl.uint
    %1 = "firrtl.constant"() <{value = 5 : si84}> : () -> !firrtl.sint
    %2 = "firrtl.constant"() <{value = 0 : ui1}> : () -> !firrtl.uint
    %3 = "firrtl.constant"() <{value = -8 : si4}> : () -> !firrtl.sint
    %4 = firrtl.constant 13 : !firrtl.uint
    %5 = firrtl.constant 0 : !firrtl.uint
    %6 = firrtl.constant 8 : !firrtl.uint
    %7 = firrtl.constant -3 : !firrtl.sint
    %8 = firrtl.constant -8 : !firrtl.sint
  }
}

// -----

// A parameter whose value is a type, or has another type than the declared
// one, reads back through the generic form (whose declaration attributes
// print the latter's value after "," with its own type) as it was.
// CHECK-LABEL: firrtl.circuit "ParamValues"
// CHECK: firrtl.int.generic "orbek_dpi_call" <functionName: i64 = "f", T: i64 = i64, B: i32 = true>
// GENERIC-LABEL: firrtl.circuit "ParamValues"
// GENERIC: firrtl.int.generic "orbek_dpi_call" <functionName: i64 = "f", T: i64 = i64, B: i32 = true>
firrtl.circuit "ParamValues" {
  firrtl.module @ParamValues(in %clk: !firrtl.clock, in %en: !firrtl.uint<1>, in %x: !firrtl.uint<8>) {
    %d = firrtl.int.generic "orbek_dpi_call" <functionName: i64 = "f", T: i64 = i64, B: i32 = true> %clk, %en, %x : (!firrtl.clock, !firrtl.uint<1>, !firrtl.uint<8>) -> !firrtl.uint<8>
  }
}
