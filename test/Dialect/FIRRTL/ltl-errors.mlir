// RUN: orbek-opt %s --split-input-file --verify-diagnostics

firrtl.circuit "T" {
  firrtl.module @T(in %a: !firrtl.uint<1>, in %w: !firrtl.uint<2>) {
    // expected-error @below {{'firrtl.int.ltl.and' op operand #1 must be 1-bit uint, but got '!firrtl.uint<2>'}}
    %r = firrtl.int.ltl.and %a, %w : (!firrtl.uint<1>, !firrtl.uint<2>) -> !firrtl.uint<1>
  }
}

// -----

firrtl.circuit "T" {
  firrtl.module @T(in %s: !firrtl.sint<1>) {
    // expected-error @below {{'firrtl.int.ltl.not' op operand #0 must be 1-bit uint, but got '!firrtl.sint<1>'}}
    %r = firrtl.int.ltl.not %s : (!firrtl.sint<1>) -> !firrtl.uint<1>
  }
}

// -----

firrtl.circuit "T" {
  firrtl.module @T(in %s: !firrtl.uint) {
    // expected-error @below {{'firrtl.int.ltl.eventually' op operand #0 must be 1-bit uint, but got '!firrtl.uint'}}
    %r = firrtl.int.ltl.eventually %s : (!firrtl.uint) -> !firrtl.uint<1>
  }
}

// -----

firrtl.circuit "T" {
  firrtl.module @T(in %a: !firrtl.uint<1>, in %clk: !firrtl.clock) {
    // expected-error @below {{'firrtl.int.ltl.clock' op operand #1 must be clock, but got '!firrtl.uint<1>'}}
    %r = firrtl.int.ltl.clock %a, %a : (!firrtl.uint<1>, !firrtl.uint<1>) -> !firrtl.uint<1>
  }
}

// -----

firrtl.circuit "T" {
  firrtl.module @T(in %a: !firrtl.uint<1>, in %clk: !firrtl.clock) {
    // expected-error @below {{'firrtl.int.ltl.clock' op operand #0 must be 1-bit uint, but got '!firrtl.clock'}}
    %r = firrtl.int.ltl.clock %clk, %clk : (!firrtl.clock, !firrtl.clock) -> !firrtl.uint<1>
  }
}

// -----

firrtl.circuit "T" {
  firrtl.module @T(in %a: !firrtl.uint<1>, in %clk: !firrtl.clock) {
    // expected-error @below {{failed to infer returned types}}
    // expected-error @below {{'firrtl.int.ltl.or' op inferred type(s) '!firrtl.uint<1>' are incompatible with return type(s) of operation '!firrtl.const.uint<1>'}}
    %r = firrtl.int.ltl.or %a, %a : (!firrtl.uint<1>, !firrtl.uint<1>) -> !firrtl.const.uint<1>
  }
}

// -----

firrtl.circuit "T" {
  firrtl.module @T(in %a: !firrtl.uint<1>, in %clk: !firrtl.clock) {
    // expected-error @below {{'firrtl.int.ltl.and' op expected 2 operands, but found 3}}
    %r = firrtl.int.ltl.and %a, %a, %a : (!firrtl.uint<1>, !firrtl.uint<1>, !firrtl.uint<1>) -> !firrtl.uint<1>
  }
}

// -----

firrtl.circuit "T" {
  firrtl.module @T(in %a: !firrtl.uint<1>, in %clk: !firrtl.clock) {
    // expected-error @below {{number of operands and types do not match: got 3 operands and 2 types}}
    %r = firrtl.int.ltl.and %a, %a, %a : (!firrtl.uint<1>, !firrtl.uint<1>) -> !firrtl.uint<1>
  }
}

// -----

firrtl.circuit "T" {
  firrtl.module @T(in %a: !firrtl.uint<1>, in %clk: !firrtl.clock) {
    // expected-error @below {{expected ':'}}
    %r = firrtl.int.ltl.clock %a, %clk, %a : (!firrtl.uint<1>, !firrtl.clock) -> !firrtl.uint<1>
  }
}

// -----

firrtl.circuit "T" {
  firrtl.module @T(in %a: !firrtl.uint<1>, in %clk: !firrtl.clock) {
    // expected-error @below {{'firrtl.int.ltl.not' op requires a single operand}}
    %r = firrtl.int.ltl.not : () -> !firrtl.uint<1>
  }
}

// -----

firrtl.circuit "T" {
  firrtl.module @T(in %a: !firrtl.uint<1>, in %clk: !firrtl.clock) {
    // expected-error @below {{'firrtl.int.ltl.not' op requires one result}}
    %r:2 = firrtl.int.ltl.not %a : (!firrtl.uint<1>) -> (!firrtl.uint<1>, !firrtl.uint<1>)
  }
}

// -----

firrtl.circuit "T" {
  firrtl.module @T(in %a: !firrtl.uint<1>, in %clk: !firrtl.clock) {
    // expected-error @below {{'firrtl.int.ltl.delay' op requires attribute 'delay'}}
    %r = "firrtl.int.ltl.delay"(%a) <{length = 1 : i64}> : (!firrtl.uint<1>) -> !firrtl.uint<1>
  }
}

// -----

firrtl.circuit "T" {
  firrtl.module @T(in %a: !firrtl.uint<1>, in %clk: !firrtl.clock) {
    // expected-error @below {{'firrtl.int.ltl.delay' op attribute 'delay' failed to satisfy constraint: 64-bit signless integer attribute}}
    %r = "firrtl.int.ltl.delay"(%a) <{delay = 1 : i32, length = 1 : i64}> : (!firrtl.uint<1>) -> !firrtl.uint<1>
  }
}

// -----

firrtl.circuit "T" {
  firrtl.module @T(in %a: !firrtl.uint<1>, in %clk: !firrtl.clock) {
    // expected-error @below {{'firrtl.int.ltl.delay' op attribute 'length' failed to satisfy constraint: 64-bit signless integer attribute}}
    %r = "firrtl.int.ltl.delay"(%a) <{delay = 1 : i64, length = 1 : i32}> : (!firrtl.uint<1>) -> !firrtl.uint<1>
  }
}

// -----

firrtl.circuit "T" {
  firrtl.module @T(in %a: !firrtl.uint<1>, in %clk: !firrtl.clock) {
    // expected-error @below {{'firrtl.int.ltl.repeat' op requires attribute 'base'}}
    %r = "firrtl.int.ltl.repeat"(%a) <{more = 1 : i64}> : (!firrtl.uint<1>) -> !firrtl.uint<1>
  }
}

// -----

firrtl.circuit "T" {
  firrtl.module @T(in %a: !firrtl.uint<1>, in %clk: !firrtl.clock) {
    // expected-error @below {{'firrtl.int.ltl.repeat' op attribute 'base' failed to satisfy constraint: 64-bit signless integer attribute}}
    %r = "firrtl.int.ltl.repeat"(%a) <{base = 1 : i32, more = 1 : i64}> : (!firrtl.uint<1>) -> !firrtl.uint<1>
  }
}

// -----

firrtl.circuit "T" {
  firrtl.module @T(in %a: !firrtl.uint<1>, in %clk: !firrtl.clock) {
    // expected-error @below {{'firrtl.int.ltl.repeat' op attribute 'more' failed to satisfy constraint: 64-bit signless integer attribute}}
    %r = "firrtl.int.ltl.repeat"(%a) <{base = 1 : i64, more = 1 : i32}> : (!firrtl.uint<1>) -> !firrtl.uint<1>
  }
}

// -----

firrtl.circuit "T" {
  firrtl.module @T(in %a: !firrtl.uint<1>, in %clk: !firrtl.clock) {
    // expected-error @below {{'firrtl.int.ltl.goto_repeat' op requires attribute 'base'}}
    %r = "firrtl.int.ltl.goto_repeat"(%a) <{more = 1 : i64}> : (!firrtl.uint<1>) -> !firrtl.uint<1>
  }
}

// -----

firrtl.circuit "T" {
  firrtl.module @T(in %a: !firrtl.uint<1>, in %clk: !firrtl.clock) {
    // expected-error @below {{'firrtl.int.ltl.goto_repeat' op attribute 'base' failed to satisfy constraint: 64-bit signless integer attribute}}
    %r = "firrtl.int.ltl.goto_repeat"(%a) <{base = 1 : i32, more = 1 : i64}> : (!firrtl.uint<1>) -> !firrtl.uint<1>
  }
}

// -----

firrtl.circuit "T" {
  firrtl.module @T(in %a: !firrtl.uint<1>, in %clk: !firrtl.clock) {
    // expected-error @below {{'firrtl.int.ltl.goto_repeat' op requires attribute 'more'}}
    %r = "firrtl.int.ltl.goto_repeat"(%a) <{base = 1 : i64}> : (!firrtl.uint<1>) -> !firrtl.uint<1>
  }
}

// -----

firrtl.circuit "T" {
  firrtl.module @T(in %a: !firrtl.uint<1>, in %clk: !firrtl.clock) {
    // expected-error @below {{'firrtl.int.ltl.goto_repeat' op attribute 'more' failed to satisfy constraint: 64-bit signless integer attribute}}
    %r = "firrtl.int.ltl.goto_repeat"(%a) <{base = 1 : i64, more = 1 : i32}> : (!firrtl.uint<1>) -> !firrtl.uint<1>
  }
}

// -----

firrtl.circuit "T" {
  firrtl.module @T(in %a: !firrtl.uint<1>, in %clk: !firrtl.clock) {
    // expected-error @below {{'firrtl.int.ltl.non_consecutive_repeat' op requires attribute 'base'}}
    %r = "firrtl.int.ltl.non_consecutive_repeat"(%a) <{more = 1 : i64}> : (!firrtl.uint<1>) -> !firrtl.uint<1>
  }
}

// -----

firrtl.circuit "T" {
  firrtl.module @T(in %a: !firrtl.uint<1>, in %clk: !firrtl.clock) {
    // expected-error @below {{'firrtl.int.ltl.non_consecutive_repeat' op attribute 'base' failed to satisfy constraint: 64-bit signless integer attribute}}
    %r = "firrtl.int.ltl.non_consecutive_repeat"(%a) <{base = 1 : i32, more = 1 : i64}> : (!firrtl.uint<1>) -> !firrtl.uint<1>
  }
}

// -----

firrtl.circuit "T" {
  firrtl.module @T(in %a: !firrtl.uint<1>, in %clk: !firrtl.clock) {
    // expected-error @below {{'firrtl.int.ltl.non_consecutive_repeat' op requires attribute 'more'}}
    %r = "firrtl.int.ltl.non_consecutive_repeat"(%a) <{base = 1 : i64}> : (!firrtl.uint<1>) -> !firrtl.uint<1>
  }
}

// -----

firrtl.circuit "T" {
  firrtl.module @T(in %a: !firrtl.uint<1>, in %clk: !firrtl.clock) {
    // expected-error @below {{'firrtl.int.ltl.non_consecutive_repeat' op attribute 'more' failed to satisfy constraint: 64-bit signless integer attribute}}
    %r = "firrtl.int.ltl.non_consecutive_repeat"(%a) <{base = 1 : i64, more = 1 : i32}> : (!firrtl.uint<1>) -> !firrtl.uint<1>
  }
}

// -----

firrtl.circuit "T" {
  firrtl.module @T(in %a: !firrtl.uint<1>, in %clk: !firrtl.clock) {
    // expected-error @below {{'firrtl.int.ltl.past' op requires attribute 'delay'}}
    %r = "firrtl.int.ltl.past"(%a, %clk) : (!firrtl.uint<1>, !firrtl.clock) -> !firrtl.uint<1>
  }
}

// -----

firrtl.circuit "T" {
  firrtl.module @T(in %a: !firrtl.uint<1>, in %clk: !firrtl.clock) {
    // expected-error @below {{'firrtl.int.ltl.past' op attribute 'delay' failed to satisfy constraint: 64-bit signless integer attribute}}
    %r = "firrtl.int.ltl.past"(%a, %clk) <{delay = 1 : i32}> : (!firrtl.uint<1>, !firrtl.clock) -> !firrtl.uint<1>
  }
}

// -----

firrtl.circuit "T" {
  firrtl.module @T(in %a: !firrtl.uint<1>, in %clk: !firrtl.clock) {
    // expected-error @below {{'firrtl.int.ltl.goto_repeat' op requires attribute 'more'}}
    %r = "firrtl.int.ltl.goto_repeat"(%a) <{base = 1 : i32}> : (!firrtl.uint<1>) -> !firrtl.uint<1>
  }
}

// -----

firrtl.circuit "T" {
  firrtl.module @T(in %a: !firrtl.uint<1>, in %clk: !firrtl.clock) {
    // expected-error @below {{'firrtl.int.ltl.goto_repeat' op requires attribute 'base'}}
    %r = "firrtl.int.ltl.goto_repeat"(%a) : (!firrtl.uint<1>) -> !firrtl.uint<1>
  }
}

// -----

firrtl.circuit "T" {
  firrtl.module @T(in %w: !firrtl.uint<2>) {
    // expected-error @below {{'firrtl.int.ltl.delay' op operand #0 must be 1-bit uint, but got '!firrtl.uint<2>'}}
    %r = firrtl.int.ltl.delay %w, 1 : (!firrtl.uint<2>) -> !firrtl.uint<1>
  }
}

// -----

firrtl.circuit "T" {
  firrtl.module @T(in %a: !firrtl.uint<1>, in %clk: !firrtl.clock) {
    // expected-error @below {{'firrtl.int.ltl.past' op operand #1 must be clock, but got '!firrtl.uint<1>'}}
    %r = firrtl.int.ltl.past %a, 1, %a : (!firrtl.uint<1>, !firrtl.uint<1>) -> !firrtl.uint<1>
  }
}

// -----

firrtl.circuit "T" {
  firrtl.module @T(in %a: !firrtl.uint<1>, in %clk: !firrtl.clock) {
    // expected-error @below {{failed to infer returned types}}
    // expected-error @below {{'firrtl.int.ltl.delay' op inferred type(s) '!firrtl.uint<1>' are incompatible with return type(s) of operation '!firrtl.const.uint<1>'}}
    %r = firrtl.int.ltl.delay %a, 1 : (!firrtl.uint<1>) -> !firrtl.const.uint<1>
  }
}

// -----

firrtl.circuit "T" {
  firrtl.module @T(in %a: !firrtl.uint<1>, in %clk: !firrtl.clock) {
    // expected-error @below {{'firrtl.int.ltl.delay' op attribute 'delay' failed to satisfy constraint: 64-bit signless integer attribute}}
    %r = firrtl.int.ltl.delay %a, 1 {delay = "x"} : (!firrtl.uint<1>) -> !firrtl.uint<1>
  }
}

// -----

firrtl.circuit "T" {
  firrtl.module @T(in %a: !firrtl.uint<1>, in %clk: !firrtl.clock) {
    // expected-error @below {{invalid kind of attribute specified}}
    %r = firrtl.int.ltl.delay %a, "x" : (!firrtl.uint<1>) -> !firrtl.uint<1>
  }
}

// -----

firrtl.circuit "T" {
  firrtl.module @T(in %a: !firrtl.uint<1>, in %clk: !firrtl.clock) {
    // expected-error @below {{invalid kind of type specified}}
    %r = firrtl.int.ltl.delay %a, 1 : !firrtl.uint<1>
  }
}

// -----

firrtl.circuit "T" {
  firrtl.module @T(in %a: !firrtl.uint<1>, in %clk: !firrtl.clock) {
    // expected-error @below {{'firrtl.int.verif.assert' op operand group starting at #1 requires 0 or 1 element, but found 2}}
    firrtl.int.verif.assert %a, %a, %a : !firrtl.uint<1>, !firrtl.uint<1>, !firrtl.uint<1>
  }
}

// -----

firrtl.circuit "T" {
  firrtl.module @T(in %a: !firrtl.uint<1>, in %w: !firrtl.uint<2>) {
    // expected-error @below {{'firrtl.int.verif.cover' op operand #1 must be 1-bit uint, but got '!firrtl.uint<2>'}}
    firrtl.int.verif.cover %a, %w : !firrtl.uint<1>, !firrtl.uint<2>
  }
}

// -----

firrtl.circuit "T" {
  firrtl.module @T(in %w: !firrtl.uint) {
    // expected-error @below {{'firrtl.int.verif.ensure' op operand #0 must be 1-bit uint, but got '!firrtl.uint'}}
    firrtl.int.verif.ensure %w : !firrtl.uint
  }
}

// -----

firrtl.circuit "T" {
  firrtl.module @T(in %a: !firrtl.uint<1>, in %clk: !firrtl.clock) {
    // expected-error @below {{'firrtl.int.verif.require' op attribute 'label' failed to satisfy constraint: string attribute}}
    firrtl.int.verif.require %a {label = 1} : !firrtl.uint<1>
  }
}

// -----

firrtl.circuit "T" {
  firrtl.module @T(in %a: !firrtl.uint<1>, in %clk: !firrtl.clock) {
    // expected-error @below {{number of operands and types do not match: got 2 operands and 1 types}}
    firrtl.int.verif.assume %a, %a : !firrtl.uint<1>
  }
}

// -----

firrtl.circuit "T" {
  firrtl.module @T(in %a: !firrtl.uint<1>, in %clk: !firrtl.clock) {
    // expected-error @below {{'firrtl.int.verif.assume' op expected 1 or more operands, but found 0}}
    "firrtl.int.verif.assume"() : () -> ()
  }
}

// -----

firrtl.circuit "T" {
  firrtl.module @T(in %a: !firrtl.uint<1>, in %clk: !firrtl.clock) {
    // expected-error @below {{'firrtl.int.unclocked_assume' op requires attribute 'message'}}
    "firrtl.int.unclocked_assume"(%a, %a) <{name = ""}> : (!firrtl.uint<1>, !firrtl.uint<1>) -> ()
  }
}

// -----

firrtl.circuit "T" {
  firrtl.module @T(in %a: !firrtl.uint<1>, in %clk: !firrtl.clock) {
    // expected-error @below {{'firrtl.int.unclocked_assume' op requires attribute 'name'}}
    "firrtl.int.unclocked_assume"(%a, %a) <{message = ""}> : (!firrtl.uint<1>, !firrtl.uint<1>) -> ()
  }
}

// -----

firrtl.circuit "T" {
  firrtl.module @T(in %a: !firrtl.uint<1>, in %clk: !firrtl.clock) {
    // expected-error @below {{'firrtl.int.unclocked_assume' op attribute 'name' failed to satisfy constraint: string attribute}}
    firrtl.int.unclocked_assume %a, %a, "m" : !firrtl.uint<1>, !firrtl.uint<1> {name = 1}
  }
}

// -----

firrtl.circuit "T" {
  firrtl.module @T(in %a: !firrtl.uint<1>, in %w: !firrtl.uint<2>) {
    // expected-error @below {{'firrtl.int.unclocked_assume' op operand #0 must be 1-bit uint, but got '!firrtl.uint<2>'}}
    firrtl.int.unclocked_assume %w, %a, "m" : !firrtl.uint<2>, !firrtl.uint<1>
  }
}

// -----

firrtl.circuit "T" {
  firrtl.module @T(in %a: !firrtl.uint<1>, in %s: !firrtl.sint<1>) {
    // expected-error @below {{invalid kind of type specified}}
    firrtl.int.unclocked_assume %s, %a, "m" : !firrtl.sint<1>, !firrtl.uint<1>
  }
}

// -----

firrtl.circuit "T" {
  firrtl.module @T(in %a: !firrtl.uint<1>, in %clk: !firrtl.clock) {
    // expected-error @below {{number of operands and types do not match: got 2 operands and 1 types}}
    firrtl.int.unclocked_assume %a, %a, "m"(%a, %a) : !firrtl.uint<1>, !firrtl.uint<1>, !firrtl.uint<1>
  }
}

// -----

firrtl.circuit "T" {
  firrtl.module @T(in %a: !firrtl.uint<1>, in %clk: !firrtl.clock) {
    // expected-error @below {{'firrtl.int.unclocked_assume' op expected 2 or more operands, but found 1}}
    "firrtl.int.unclocked_assume"(%a) <{message = "", name = ""}> : (!firrtl.uint<1>) -> ()
  }
}

// -----

// A parameter beyond 64 bits is a parse error, not a truncated value.
firrtl.circuit "T" {
  firrtl.module @T(in %a: !firrtl.uint<1>) {
    // expected-error @below {{integer constant out of range for attribute}}
    %r = firrtl.int.ltl.delay %a, 1, 18446744073709551616 : (!firrtl.uint<1>) -> !firrtl.uint<1>
  }
}
