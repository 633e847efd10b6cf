// The intrinsics of clock division, plus-args, DPI calls and mux cells. Each
// op is built with the result type it infers; a generic result of another type is reached
// through a wire when it can hold the value, and is an error otherwise.
// Each malformed intrinsic reports its first failing check.
// RUN: orbek-test-opt --test-lower-intrinsics --split-input-file --verify-diagnostics %s | FileCheck %s

// CHECK-LABEL: firrtl.module @Misc
firrtl.circuit "Misc" {
  firrtl.module @Misc(in %clk: !firrtl.clock, in %cclk: !firrtl.const.clock, in %e: !firrtl.uint<1>, in %a: !firrtl.uint<8>, in %b: !firrtl.uint<4>, in %s2: !firrtl.uint<2>, out %o: !firrtl.uint) {
    // CHECK-NEXT: firrtl.int.clock_div %clk by 3
    %div = firrtl.int.generic "orbek_clock_div" <POW_2: i64 = 3> %clk : (!firrtl.clock) -> !firrtl.clock
    // The parameter's bits are read as unsigned.
    // CHECK-NEXT: firrtl.int.clock_div(%cclk) <{pow2 = 255 : i64}> : (!firrtl.const.clock) -> !firrtl.clock
    %div2 = firrtl.int.generic "orbek.clock_div" <POW_2: i8 = -1> %cclk : (!firrtl.const.clock) -> !firrtl.clock
    // CHECK-NEXT: firrtl.int.plusargs.test "foo"
    %test = firrtl.int.generic "orbek_plusargs_test" <FORMAT: none = "foo"> : () -> !firrtl.uint<1>
    // CHECK-NEXT: %[[V:.+]]:2 = firrtl.int.plusargs.value "foo=%d" : !firrtl.uint<32>
    // CHECK-NEXT: firrtl.bundlecreate %[[V]]#0, %[[V]]#1 : (!firrtl.uint<1>, !firrtl.uint<32>) -> !firrtl.bundle<found: uint<1>, result: uint<32>>
    %value = firrtl.int.generic "orbek.plusargs.value" <FORMAT: none = "foo=%d"> : () -> !firrtl.bundle<found: uint<1>, result: uint<32>>
    // A const bundle makes both results const; an input is dropped.
    // CHECK-NEXT: %[[CV:.+]]:2 = firrtl.int.plusargs.value() <{formatString = "bar"}> : () -> (!firrtl.const.uint<1>, !firrtl.const.uint<8>)
    // CHECK-NEXT: firrtl.bundlecreate %[[CV]]#0, %[[CV]]#1 : (!firrtl.const.uint<1>, !firrtl.const.uint<8>) -> !firrtl.const.bundle<found: uint<1>, result: uint<8>>
    %cvalue = firrtl.int.generic "orbek_plusargs_value" <FORMAT: none = "bar"> %a : (!firrtl.uint<8>) -> !firrtl.const.bundle<found: uint<1>, result: uint<8>>
    // Unclocked: enable first; empty pieces of the name list are dropped.
    // CHECK-NEXT: firrtl.int.dpi.call "f"(%a, %a) enable %e {inputNames = ["x", "y"]} : (!firrtl.uint<8>, !firrtl.uint<8>) -> ()
    firrtl.int.generic "orbek_dpi_call" <isClocked: i1 = 0, functionName: none = "f", inputNames: none = "x;;y;"> %e, %a, %a : (!firrtl.uint<1>, !firrtl.uint<8>, !firrtl.uint<8>) -> ()
    // Any non-zero bit makes the call clocked.
    // CHECK-NEXT: firrtl.int.dpi.call "g"(%a) clock %clk enable %e {outputName = "out"} : (!firrtl.uint<8>) -> !firrtl.uint<8>
    %call = firrtl.int.generic "orbek.dpi_call" <isClocked: i8 = 2, functionName: none = "g", outputName: none = "out"> %clk, %e, %a : (!firrtl.clock, !firrtl.uint<1>, !firrtl.uint<8>) -> !firrtl.uint<8>
    // The mux cells infer their result; a wider generic result is a wire.
    // CHECK-NEXT: firrtl.int.mux2cell(%e, %a, %b) : (!firrtl.uint<1>, !firrtl.uint<8>, !firrtl.uint<4>) -> !firrtl.uint<8>
    %m2 = firrtl.int.generic "orbek_mux2cell" %e, %a, %b : (!firrtl.uint<1>, !firrtl.uint<8>, !firrtl.uint<4>) -> !firrtl.uint<8>
    // CHECK-NEXT: %[[M4:.+]] = firrtl.int.mux4cell(%s2, %a, %b, %a, %b) : (!firrtl.uint<2>, !firrtl.uint<8>, !firrtl.uint<4>, !firrtl.uint<8>, !firrtl.uint<4>) -> !firrtl.uint<8>
    // CHECK-NEXT: %[[W:.+]] = firrtl.wire : !firrtl.uint
    // CHECK-NEXT: firrtl.connect %[[W]], %[[M4]] : !firrtl.uint, !firrtl.uint<8>
    // CHECK-NEXT: firrtl.connect %o, %[[W]] : !firrtl.uint{{$}}
    %m4 = firrtl.int.generic "orbek.mux4cell" %s2, %a, %b, %a, %b : (!firrtl.uint<2>, !firrtl.uint<8>, !firrtl.uint<4>, !firrtl.uint<8>, !firrtl.uint<4>) -> !firrtl.uint
    firrtl.connect %o, %m4 : !firrtl.uint, !firrtl.uint
    // CHECK-NEXT: }
  }
}

// -----

firrtl.circuit "E0" {
  firrtl.module @E0(in %c: !firrtl.clock) {
    // expected-error @below {{orbek_clock_div has 2 inputs instead of 1}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic'}}
    %res = firrtl.int.generic "orbek_clock_div" <POW_2: i64 = 1> %c, %c : (!firrtl.clock, !firrtl.clock) -> !firrtl.clock
  }
}

// -----

firrtl.circuit "E1" {
  firrtl.module @E1(in %aclk: !firrtl.alias<Clk, clock>) {
    // expected-error @below {{orbek_clock_div input 0 not of correct type}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic'}}
    %res = firrtl.int.generic "orbek_clock_div" <POW_2: i64 = 1> %aclk : (!firrtl.alias<Clk, clock>) -> !firrtl.clock
  }
}

// -----

firrtl.circuit "E2" {
  firrtl.module @E2(in %c: !firrtl.clock) {
    // expected-error @below {{orbek_clock_div output not of correct type}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic'}}
    %res = firrtl.int.generic "orbek_clock_div" <POW_2: i64 = 1> %c : (!firrtl.clock) -> !firrtl.uint<1>
  }
}

// -----

firrtl.circuit "E3" {
  firrtl.module @E3(in %c: !firrtl.clock) {
    // expected-error @below {{orbek.clock_div has parameter '"POW_2"' which should be an integer but is not}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic'}}
    %res = firrtl.int.generic "orbek.clock_div" <POW_2: none = "1"> %c : (!firrtl.clock) -> !firrtl.clock
  }
}

// -----

firrtl.circuit "E4" {
  firrtl.module @E4(in %c: !firrtl.clock) {
    // expected-error @below {{orbek_clock_div has 2 parameters instead of 1}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic'}}
    %res = firrtl.int.generic "orbek_clock_div" <POW_2: i64 = 1, X: i64 = 2> %c : (!firrtl.clock) -> !firrtl.clock
  }
}

// -----

// The divider's clock is never const, and a const result cannot take it.
firrtl.circuit "E5" {
  firrtl.module @E5(in %c: !firrtl.clock) {
    // expected-error @below {{orbek_clock_div output of type '!firrtl.const.clock' cannot hold a result of type '!firrtl.clock'}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic'}}
    %res = firrtl.int.generic "orbek_clock_div" <POW_2: i64 = 1> %c : (!firrtl.clock) -> !firrtl.const.clock
  }
}

// -----

firrtl.circuit "E6" {
  firrtl.module @E6(in %e: !firrtl.uint<1>) {
    // expected-error @below {{orbek_plusargs_test has 1 inputs instead of 0}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic'}}
    %res = firrtl.int.generic "orbek_plusargs_test" <FORMAT: none = "f"> %e : (!firrtl.uint<1>) -> !firrtl.uint<1>
  }
}

// -----

firrtl.circuit "E7" {
  firrtl.module @E7() {
    // expected-error @below {{orbek_plusargs_test output not size 1}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic'}}
    %res = firrtl.int.generic "orbek_plusargs_test" <FORMAT: none = "f"> : () -> !firrtl.uint<2>
  }
}

// -----

firrtl.circuit "E8" {
  firrtl.module @E8() {
    // expected-error @below {{orbek.plusargs.test is missing parameter FORMAT}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic'}}
    %res = firrtl.int.generic "orbek.plusargs.test" : () -> !firrtl.uint<1>
  }
}

// -----

// The test's result is never const, and a const result cannot take it.
firrtl.circuit "E9" {
  firrtl.module @E9() {
    // expected-error @below {{orbek_plusargs_test output of type '!firrtl.const.uint<1>' cannot hold a result of type '!firrtl.uint<1>'}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic'}}
    %res = firrtl.int.generic "orbek_plusargs_test" <FORMAT: none = "f"> : () -> !firrtl.const.uint<1>
  }
}

// -----

firrtl.circuit "E10" {
  firrtl.module @E10() {
    // expected-error @below {{orbek_plusargs_value missing output bundle}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic'}}
    %res = firrtl.int.generic "orbek_plusargs_value" <FORMAT: none = "f"> : () -> !firrtl.uint<1>
  }
}

// -----

firrtl.circuit "E11" {
  firrtl.module @E11() {
    // expected-error @below {{orbek_plusargs_value has 3 output elements instead of 2}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic'}}
    %res = firrtl.int.generic "orbek_plusargs_value" <FORMAT: none = "f"> : () -> !firrtl.bundle<found: uint<1>, result: uint<8>, extra: uint<1>>
  }
}

// -----

firrtl.circuit "E12" {
  firrtl.module @E12() {
    // expected-error @below {{orbek_plusargs_value output element 0 not size 1}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic'}}
    %res = firrtl.int.generic "orbek_plusargs_value" <FORMAT: none = "f"> : () -> !firrtl.bundle<found: uint<2>, result: uint<8>>
  }
}

// -----

firrtl.circuit "E13" {
  firrtl.module @E13() {
    // expected-error @below {{orbek.plusargs.value output element 1 is named value not result}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic'}}
    %res = firrtl.int.generic "orbek.plusargs.value" <FORMAT: none = "f"> : () -> !firrtl.bundle<found: uint<1>, value: uint<8>>
  }
}

// -----

firrtl.circuit "E14" {
  firrtl.module @E14() {
    // expected-error @below {{orbek_plusargs_value has 2 parameters instead of 1}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic'}}
    %res = firrtl.int.generic "orbek_plusargs_value" <FORMAT: none = "f", X: none = "g"> : () -> !firrtl.bundle<found: uint<1>, result: uint<8>>
  }
}

// -----

firrtl.circuit "E15" {
  firrtl.module @E15(in %e: !firrtl.uint<1>) {
    // expected-error @below {{orbek_dpi_call has 1 parameters instead of  between 2 and 4}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic'}}
    firrtl.int.generic "orbek_dpi_call" <isClocked: i1 = 0> %e : (!firrtl.uint<1>) -> ()
  }
}

// -----

firrtl.circuit "E16" {
  firrtl.module @E16(in %e: !firrtl.uint<1>) {
    // expected-error @below {{orbek_dpi_call is missing parameter functionName}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic'}}
    firrtl.int.generic "orbek_dpi_call" <isClocked: i1 = 0, name: none = "f"> %e : (!firrtl.uint<1>) -> ()
  }
}

// -----

firrtl.circuit "E17" {
  firrtl.module @E17(in %e: !firrtl.uint<1>) {
    // expected-error @below {{orbek.dpi_call input 0 not of correct type}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic'}}
    firrtl.int.generic "orbek.dpi_call" <isClocked: i1 = 1, functionName: none = "f"> %e, %e : (!firrtl.uint<1>, !firrtl.uint<1>) -> ()
  }
}

// -----

firrtl.circuit "E18" {
  firrtl.module @E18(in %c: !firrtl.clock, in %w: !firrtl.uint<2>) {
    // expected-error @below {{orbek_dpi_call input 1 not size 1}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic'}}
    firrtl.int.generic "orbek_dpi_call" <isClocked: i1 = 1, functionName: none = "f"> %c, %w : (!firrtl.clock, !firrtl.uint<2>) -> ()
  }
}

// -----

// The input names are counted after empty pieces are dropped.
firrtl.circuit "E19" {
  firrtl.module @E19(in %e: !firrtl.uint<1>, in %a: !firrtl.uint<8>) {
    // expected-error @below {{orbek_dpi_call has 2 input names but 3 call arguments}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic'}}
    firrtl.int.generic "orbek_dpi_call" <isClocked: i1 = 0, functionName: none = "f", inputNames: none = "x;;y"> %e, %a, %a, %a : (!firrtl.uint<1>, !firrtl.uint<8>, !firrtl.uint<8>, !firrtl.uint<8>) -> ()
  }
}

// -----

// The call's own rules are checked on the built op, which is dropped when it
// fails them.
firrtl.circuit "E20" {
  firrtl.module @E20(in %e: !firrtl.uint<1>, in %w3: !firrtl.uint<3>) {
    // expected-error @below {{integer types used by DPI functions must have a specific bit width; it must be equal to 1(bit), 8(byte), 16(shortint), 32(int), 64(longint) or greater than 64, but got '!firrtl.uint<3>'}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic'}}
    firrtl.int.generic "orbek_dpi_call" <isClocked: i1 = 0, functionName: none = "f"> %e, %w3 : (!firrtl.uint<1>, !firrtl.uint<3>) -> ()
  }
}

// -----

firrtl.circuit "E21" {
  firrtl.module @E21(in %e: !firrtl.uint<1>, in %a: !firrtl.uint<8>) {
    // expected-error @below {{orbek_mux2cell has 2 inputs instead of 3}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic'}}
    %res = firrtl.int.generic "orbek_mux2cell" %e, %a : (!firrtl.uint<1>, !firrtl.uint<8>) -> !firrtl.uint<8>
  }
}

// -----

firrtl.circuit "E22" {
  firrtl.module @E22(in %s: !firrtl.sint<1>, in %a: !firrtl.uint<8>) {
    // expected-error @below {{orbek_mux2cell input 0 not of correct type}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic'}}
    %res = firrtl.int.generic "orbek_mux2cell" %s, %a, %a : (!firrtl.sint<1>, !firrtl.uint<8>, !firrtl.uint<8>) -> !firrtl.uint<8>
  }
}

// -----

// The selectors are at most 1 and 2 bits wide.
firrtl.circuit "E23" {
  firrtl.module @E23(in %w: !firrtl.uint<2>, in %a: !firrtl.uint<8>) {
    // expected-error @below {{orbek_mux2cell input 0 must be at most 1 bit wide}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic'}}
    %res = firrtl.int.generic "orbek_mux2cell" %w, %a, %a : (!firrtl.uint<2>, !firrtl.uint<8>, !firrtl.uint<8>) -> !firrtl.uint<8>
  }
}

// -----

firrtl.circuit "E24" {
  firrtl.module @E24(in %w3: !firrtl.uint<3>, in %a: !firrtl.uint<8>) {
    // expected-error @below {{orbek.mux4cell input 0 must be at most 2 bits wide}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic'}}
    %res = firrtl.int.generic "orbek.mux4cell" %w3, %a, %a, %a, %a : (!firrtl.uint<3>, !firrtl.uint<8>, !firrtl.uint<8>, !firrtl.uint<8>, !firrtl.uint<8>) -> !firrtl.uint<8>
  }
}

// -----

firrtl.circuit "E25" {
  firrtl.module @E25(in %w: !firrtl.uint<2>, in %a: !firrtl.uint<8>) {
    // expected-error @below {{orbek_mux4cell has 1 parameters instead of 0}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic'}}
    %res = firrtl.int.generic "orbek_mux4cell" <X: i64 = 1> %w, %a, %a, %a, %a : (!firrtl.uint<2>, !firrtl.uint<8>, !firrtl.uint<8>, !firrtl.uint<8>, !firrtl.uint<8>) -> !firrtl.uint<8>
  }
}

// -----

firrtl.circuit "E26" {
  firrtl.module @E26(in %e: !firrtl.uint<1>, in %a: !firrtl.uint<8>) {
    // expected-error @below {{orbek_mux2cell missing output}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic'}}
    firrtl.int.generic "orbek_mux2cell" %e, %a, %a : (!firrtl.uint<1>, !firrtl.uint<8>, !firrtl.uint<8>) -> ()
  }
}

// -----

// Values without a common mux type cannot make a mux cell.
firrtl.circuit "E27" {
  firrtl.module @E27(in %e: !firrtl.uint<1>, in %bun: !firrtl.bundle<x: uint<1>>, in %a: !firrtl.uint<8>) {
    // expected-error @below {{orbek_mux2cell value inputs have no common type}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic'}}
    %res = firrtl.int.generic "orbek_mux2cell" %e, %bun, %a : (!firrtl.uint<1>, !firrtl.bundle<x: uint<1>>, !firrtl.uint<8>) -> !firrtl.uint<8>
  }
}

// -----

firrtl.circuit "E28" {
  firrtl.module @E28(in %u: !firrtl.uint, in %a: !firrtl.uint<8>, in %bun: !firrtl.bundle<x: uint<1>>) {
    // expected-error @below {{orbek_mux4cell value inputs have no common type}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic'}}
    %res = firrtl.int.generic "orbek_mux4cell" %u, %a, %a, %a, %bun : (!firrtl.uint, !firrtl.uint<8>, !firrtl.uint<8>, !firrtl.uint<8>, !firrtl.bundle<x: uint<1>>) -> !firrtl.uint<8>
  }
}

// -----

// A declared result narrower than the inferred one cannot be bridged.
firrtl.circuit "E29" {
  firrtl.module @E29(in %e: !firrtl.uint<1>, in %a: !firrtl.uint<8>, in %b: !firrtl.uint<4>) {
    // expected-error @below {{orbek_mux2cell output of type '!firrtl.uint<4>' cannot hold a result of type '!firrtl.uint<8>'}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic'}}
    %res = firrtl.int.generic "orbek_mux2cell" %e, %a, %b : (!firrtl.uint<1>, !firrtl.uint<8>, !firrtl.uint<4>) -> !firrtl.uint<4>
  }
}
