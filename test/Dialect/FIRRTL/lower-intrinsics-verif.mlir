// The verification intrinsics: the front-end assertions become clocked
// statements (messages through the format-string parser, guards split at
// ";"), the unclocked assumption keeps its message as written, and the
// property-level forms take an optional enable and label. Each malformed
// intrinsic reports its first failing check.
// RUN: orbek-test-opt --test-lower-intrinsics --split-input-file --verify-diagnostics %s | FileCheck %s

// CHECK-LABEL: firrtl.module @Verif
firrtl.circuit "Verif" {
  firrtl.module @Verif(in %clk: !firrtl.clock, in %p: !firrtl.uint<1>, in %en: !firrtl.uint<1>, in %cen: !firrtl.const.uint<1>, in %x: !firrtl.uint<8>, in %y: !firrtl.sint<4>) {
    // Inputs after the third are substitutions, kept as given without a
    // format.
    // CHECK-NEXT: firrtl.assert %clk, %p, %en, ""(%x, %y) : !firrtl.clock, !firrtl.uint<1>, !firrtl.uint<1>, !firrtl.uint<8>, !firrtl.sint<4>  {eventControl = 0 : i32, isConcurrent = true}
    firrtl.int.generic "orbek_hdl_assert" %clk, %p, %en, %x, %y : (!firrtl.clock, !firrtl.uint<1>, !firrtl.uint<1>, !firrtl.uint<8>, !firrtl.sint<4>) -> ()
    // A format goes through the parser, which adds the time operand and
    // drops the unused %y; empty guard pieces are dropped.
    // CHECK-NEXT: %[[TIME:.+]] = firrtl.fstring.time : !firrtl.fstring
    // CHECK-NEXT: firrtl.assert %clk, %p, %en, "x=%d at {{[{][{][}][}]}}"(%x, %[[TIME]]) : !firrtl.clock, !firrtl.uint<1>, !firrtl.uint<1>, !firrtl.uint<8>, !firrtl.fstring  {eventControl = 0 : i32, guards = ["A", "B"], isConcurrent = true, name = "lbl"}
    firrtl.int.generic "orbek.hdl_assert" <format: none = "x=%d at {{SimulationTime}}", label: none = "lbl", guards: none = "A;;B;"> %clk, %p, %en, %x, %y : (!firrtl.clock, !firrtl.uint<1>, !firrtl.uint<1>, !firrtl.uint<8>, !firrtl.sint<4>) -> ()
    // CHECK-NEXT: firrtl.assume %clk, %p, %cen, "" : !firrtl.clock, !firrtl.uint<1>, !firrtl.const.uint<1>  {eventControl = 0 : i32, isConcurrent = true, name = "la"}
    firrtl.int.generic "orbek_hdl_assume" <label: none = "la"> %clk, %p, %cen : (!firrtl.clock, !firrtl.uint<1>, !firrtl.const.uint<1>) -> ()
    // CHECK-NEXT: firrtl.assert %clk, %p, %en, "" : !firrtl.clock, !firrtl.uint<1>, !firrtl.uint<1>  {eventControl = 0 : i32, format = "ifElseFatal", guards = ["G"], isConcurrent = true}
    firrtl.int.generic "orbek_hdl_ifelsefatal" <guards: none = "G"> %clk, %p, %en : (!firrtl.clock, !firrtl.uint<1>, !firrtl.uint<1>) -> ()
    // CHECK-NEXT: firrtl.assert %clk, %p, %en, "" : !firrtl.clock, !firrtl.uint<1>, !firrtl.uint<1>  {eventControl = 0 : i32, format = "ifElseFatal", isConcurrent = true}
    firrtl.int.generic "orbek.hdl_ifelsefatal" %clk, %p, %en : (!firrtl.clock, !firrtl.uint<1>, !firrtl.uint<1>) -> ()
    // The cover ignores a format; an empty guard list still sets the
    // attribute.
    // CHECK-NEXT: firrtl.cover %clk, %p, %en, "" : !firrtl.clock, !firrtl.uint<1>, !firrtl.uint<1>  {eventControl = 0 : i32, guards = [], isConcurrent = true}
    firrtl.int.generic "orbek_hdl_cover" <format: none = "ignored %d", guards: none = ""> %clk, %p, %en : (!firrtl.clock, !firrtl.uint<1>, !firrtl.uint<1>) -> ()
    // CHECK-NEXT: firrtl.int.unclocked_assume %p, %en, "v=%d {{[{][{]}}SimulationTime{{[}][}]}}"(%x) : !firrtl.uint<1>, !firrtl.uint<1>, !firrtl.uint<8> {guards = [], name = "u"}
    firrtl.int.generic "orbek_unclocked_assume" <format: none = "v=%d {{SimulationTime}}", label: none = "u", guards: none = ";"> %p, %en, %x : (!firrtl.uint<1>, !firrtl.uint<1>, !firrtl.uint<8>) -> ()
    // CHECK-NEXT: firrtl.int.unclocked_assume %p, %en, "" : !firrtl.uint<1>, !firrtl.uint<1>{{$}}
    firrtl.int.generic "orbek.unclocked_assume" %p, %en : (!firrtl.uint<1>, !firrtl.uint<1>) -> ()
    // CHECK-NEXT: firrtl.int.verif.assert %p : !firrtl.uint<1>
    firrtl.int.generic "orbek_verif_assert" %p : (!firrtl.uint<1>) -> ()
    // CHECK-NEXT: firrtl.int.verif.assume %p, %en {label = "L"} : !firrtl.uint<1>, !firrtl.uint<1>
    firrtl.int.generic "orbek.verif.assume" <label: none = "L"> %p, %en : (!firrtl.uint<1>, !firrtl.uint<1>) -> ()
    // CHECK-NEXT: firrtl.int.verif.cover %p, %cen : !firrtl.uint<1>, !firrtl.const.uint<1>
    firrtl.int.generic "orbek_verif_cover" %p, %cen : (!firrtl.uint<1>, !firrtl.const.uint<1>) -> ()
    // CHECK-NEXT: firrtl.int.verif.ensure %p {label = "E"} : !firrtl.uint<1>
    firrtl.int.generic "orbek_verif_ensure" <label: none = "E"> %p : (!firrtl.uint<1>) -> ()
    // CHECK-NEXT: firrtl.int.verif.require %p, %en : !firrtl.uint<1>, !firrtl.uint<1>
    firrtl.int.generic "orbek.verif.require" %p, %en : (!firrtl.uint<1>, !firrtl.uint<1>) -> ()
    // CHECK-NEXT: }
  }
}

// -----

firrtl.circuit "E0" {
  firrtl.module @E0(in %c: !firrtl.clock, in %p: !firrtl.uint<1>) {
    // expected-error @below {{orbek_hdl_assert missing input 2}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic'}}
    firrtl.int.generic "orbek_hdl_assert" %c, %p : (!firrtl.clock, !firrtl.uint<1>) -> ()
  }
}

// -----

firrtl.circuit "E1" {
  firrtl.module @E1(in %x: !firrtl.uint<8>, in %p: !firrtl.uint<1>, in %en: !firrtl.uint<1>) {
    // expected-error @below {{orbek_hdl_assert input 0 not of correct type}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic'}}
    firrtl.int.generic "orbek_hdl_assert" %x, %p, %en : (!firrtl.uint<8>, !firrtl.uint<1>, !firrtl.uint<1>) -> ()
  }
}

// -----

firrtl.circuit "E2" {
  firrtl.module @E2(in %c: !firrtl.clock, in %p: !firrtl.uint<1>, in %w: !firrtl.uint<2>) {
    // expected-error @below {{orbek.hdl_assume input 2 not size 1}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic'}}
    firrtl.int.generic "orbek.hdl_assume" %c, %p, %w : (!firrtl.clock, !firrtl.uint<1>, !firrtl.uint<2>) -> ()
  }
}

// -----

firrtl.circuit "E3" {
  firrtl.module @E3(in %c: !firrtl.clock, in %p: !firrtl.uint<1>, in %en: !firrtl.uint<1>) {
    // expected-error @below {{orbek_hdl_ifelsefatal has parameter '"format"' which should be a string but is not}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic'}}
    firrtl.int.generic "orbek_hdl_ifelsefatal" <format: i64 = 1> %c, %p, %en : (!firrtl.clock, !firrtl.uint<1>, !firrtl.uint<1>) -> ()
  }
}

// -----

firrtl.circuit "E4" {
  firrtl.module @E4(in %c: !firrtl.clock, in %p: !firrtl.uint<1>, in %en: !firrtl.uint<1>) {
    // expected-error @below {{orbek_hdl_assert has 4 parameters instead of  between 0 and 3}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic'}}
    firrtl.int.generic "orbek_hdl_assert" <format: none = "a", label: none = "b", guards: none = "c", other: none = "d"> %c, %p, %en : (!firrtl.clock, !firrtl.uint<1>, !firrtl.uint<1>) -> ()
  }
}

// -----

firrtl.circuit "E5" {
  firrtl.module @E5(in %c: !firrtl.clock, in %p: !firrtl.uint<1>, in %en: !firrtl.uint<1>) {
    // expected-error @below {{orbek_hdl_assert should not have outputs}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic'}}
    %res = firrtl.int.generic "orbek_hdl_assert" %c, %p, %en : (!firrtl.clock, !firrtl.uint<1>, !firrtl.uint<1>) -> !firrtl.uint<1>
  }
}

// -----

firrtl.circuit "E6" {
  firrtl.module @E6(in %c: !firrtl.clock, in %p: !firrtl.uint<1>, in %en: !firrtl.uint<1>, in %x: !firrtl.uint<8>) {
    // expected-error @below {{not enough operands for format string}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic'}}
    firrtl.int.generic "orbek_hdl_assert" <format: none = "%d and %d"> %c, %p, %en, %x : (!firrtl.clock, !firrtl.uint<1>, !firrtl.uint<1>, !firrtl.uint<8>) -> ()
  }
}

// -----

firrtl.circuit "E7" {
  firrtl.module @E7(in %c: !firrtl.clock, in %p: !firrtl.uint<1>, in %en: !firrtl.uint<1>) {
    // expected-error @below {{unknown printf substitution 'Time' (did you misspell it?)}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic'}}
    firrtl.int.generic "orbek_hdl_assume" <format: none = "{{Time}}"> %c, %p, %en : (!firrtl.clock, !firrtl.uint<1>, !firrtl.uint<1>) -> ()
  }
}

// -----

firrtl.circuit "E8" {
  firrtl.module @E8(in %c: !firrtl.clock, in %p: !firrtl.uint<1>, in %en: !firrtl.uint<1>, in %x: !firrtl.uint<8>) {
    // expected-error @below {{orbek_hdl_cover has 4 inputs instead of 3}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic'}}
    firrtl.int.generic "orbek_hdl_cover" %c, %p, %en, %x : (!firrtl.clock, !firrtl.uint<1>, !firrtl.uint<1>, !firrtl.uint<8>) -> ()
  }
}

// -----

firrtl.circuit "E9" {
  firrtl.module @E9(in %c: !firrtl.clock, in %p: !firrtl.uint<1>, in %en: !firrtl.uint<1>) {
    // expected-error @below {{orbek_hdl_cover should not have outputs}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic'}}
    %res = firrtl.int.generic "orbek_hdl_cover" %c, %p, %en : (!firrtl.clock, !firrtl.uint<1>, !firrtl.uint<1>) -> !firrtl.uint<1>
  }
}

// -----

firrtl.circuit "E10" {
  firrtl.module @E10(in %c: !firrtl.clock, in %p: !firrtl.uint<1>, in %s: !firrtl.sint<1>) {
    // expected-error @below {{orbek.hdl_cover input 2 not size 1}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic'}}
    firrtl.int.generic "orbek.hdl_cover" %c, %p, %s : (!firrtl.clock, !firrtl.uint<1>, !firrtl.sint<1>) -> ()
  }
}

// -----

firrtl.circuit "E11" {
  firrtl.module @E11(in %c: !firrtl.clock, in %p: !firrtl.uint<1>, in %en: !firrtl.uint<1>) {
    // expected-error @below {{orbek_hdl_cover has 3 parameters instead of  between 0 and 2}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic'}}
    firrtl.int.generic "orbek_hdl_cover" <format: none = "a", label: none = "b", guards: none = "c"> %c, %p, %en : (!firrtl.clock, !firrtl.uint<1>, !firrtl.uint<1>) -> ()
  }
}

// -----

firrtl.circuit "E12" {
  firrtl.module @E12(in %p: !firrtl.uint<1>) {
    // expected-error @below {{orbek_unclocked_assume missing input 1}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic'}}
    firrtl.int.generic "orbek_unclocked_assume" %p : (!firrtl.uint<1>) -> ()
  }
}

// -----

firrtl.circuit "E13" {
  firrtl.module @E13(in %p: !firrtl.uint<1>, in %w: !firrtl.uint<2>) {
    // expected-error @below {{orbek_unclocked_assume input 1 not size 1}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic'}}
    firrtl.int.generic "orbek_unclocked_assume" %p, %w : (!firrtl.uint<1>, !firrtl.uint<2>) -> ()
  }
}

// -----

firrtl.circuit "E14" {
  firrtl.module @E14(in %p: !firrtl.uint<1>, in %en: !firrtl.uint<1>) {
    // expected-error @below {{orbek.unclocked_assume has parameter '"label"' which should be a string but is not}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic'}}
    firrtl.int.generic "orbek.unclocked_assume" <label: i64 = 1> %p, %en : (!firrtl.uint<1>, !firrtl.uint<1>) -> ()
  }
}

// -----

firrtl.circuit "E15" {
  firrtl.module @E15(in %p: !firrtl.uint<1>, in %en: !firrtl.uint<1>) {
    // expected-error @below {{orbek_unclocked_assume should not have outputs}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic'}}
    %res = firrtl.int.generic "orbek_unclocked_assume" %p, %en : (!firrtl.uint<1>, !firrtl.uint<1>) -> !firrtl.uint<1>
  }
}

// -----

firrtl.circuit "E16" {
  firrtl.module @E16(in %p: !firrtl.uint<1>, in %en: !firrtl.uint<1>) {
    // expected-error @below {{orbek_verif_assert has 3 inputs instead of  between 1 and 2}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic'}}
    firrtl.int.generic "orbek_verif_assert" %p, %en, %en : (!firrtl.uint<1>, !firrtl.uint<1>, !firrtl.uint<1>) -> ()
  }
}

// -----

firrtl.circuit "E17" {
  firrtl.module @E17(in %w: !firrtl.uint<2>) {
    // expected-error @below {{orbek_verif_assume input 0 not size 1}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic'}}
    firrtl.int.generic "orbek_verif_assume" %w : (!firrtl.uint<2>) -> ()
  }
}

// -----

// The enable must be a 1-bit uint, as the op takes nothing else.
firrtl.circuit "E18" {
  firrtl.module @E18(in %p: !firrtl.uint<1>, in %w: !firrtl.uint<2>) {
    // expected-error @below {{orbek_verif_cover input 1 not size 1}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic'}}
    firrtl.int.generic "orbek_verif_cover" %p, %w : (!firrtl.uint<1>, !firrtl.uint<2>) -> ()
  }
}

// -----

firrtl.circuit "E19" {
  firrtl.module @E19(in %p: !firrtl.uint<1>, in %s: !firrtl.sint<1>) {
    // expected-error @below {{orbek.verif.ensure input 1 not size 1}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic'}}
    firrtl.int.generic "orbek.verif.ensure" %p, %s : (!firrtl.uint<1>, !firrtl.sint<1>) -> ()
  }
}

// -----

firrtl.circuit "E20" {
  firrtl.module @E20(in %p: !firrtl.uint<1>) {
    // expected-error @below {{orbek_verif_require has 2 parameters instead of  between 0 and 1}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic'}}
    firrtl.int.generic "orbek_verif_require" <label: none = "a", other: none = "b"> %p : (!firrtl.uint<1>) -> ()
  }
}

// -----

firrtl.circuit "E21" {
  firrtl.module @E21(in %p: !firrtl.uint<1>) {
    // expected-error @below {{orbek_verif_assert should not have outputs}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic'}}
    %res = firrtl.int.generic "orbek_verif_assert" %p : (!firrtl.uint<1>) -> !firrtl.uint<1>
  }
}
