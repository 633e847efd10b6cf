// RUN: orbek-opt %s --split-input-file --verify-diagnostics

// Properties of the wrong kind are reported when they are read.

firrtl.circuit "Top" {
  firrtl.module @Top(in %clk: !firrtl.clock, in %en: !firrtl.uint<1>) {
    // expected-error @below {{Invalid attribute `isConcurrent` in property conversion: 1 : i32}}
    "firrtl.assume"(%clk, %en, %en) <{message = "m", name = "", isConcurrent = 1 : i32}> : (!firrtl.clock, !firrtl.uint<1>, !firrtl.uint<1>) -> ()
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %clk: !firrtl.clock, in %en: !firrtl.uint<1>) {
    // expected-error @below {{Invalid attribute `message` in property conversion: [1]}}
    "firrtl.assert"(%clk, %en, %en) <{message = [1], name = ""}> : (!firrtl.clock, !firrtl.uint<1>, !firrtl.uint<1>) -> ()
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %clk: !firrtl.clock, in %en: !firrtl.uint<1>) {
    // expected-error @below {{Invalid attribute `name` in property conversion: 1 : i64}}
    "firrtl.cover"(%clk, %en, %en) <{message = "m", name = 1}> : (!firrtl.clock, !firrtl.uint<1>, !firrtl.uint<1>) -> ()
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %clk: !firrtl.clock, in %en: !firrtl.uint<1>) {
    // expected-error @below {{Invalid attribute `exitCode` in property conversion: "1"}}
    "firrtl.stop"(%clk, %en) <{exitCode = "1", name = ""}> : (!firrtl.clock, !firrtl.uint<1>) -> ()
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %clk: !firrtl.clock, in %en: !firrtl.uint<1>) {
    // expected-error @below {{Invalid attribute `formatString` in property conversion: 1 : i64}}
    "firrtl.printf"(%clk, %en) <{formatString = 1, name = ""}> : (!firrtl.clock, !firrtl.uint<1>) -> ()
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %clk: !firrtl.clock, in %en: !firrtl.uint<1>) {
    // expected-error @below {{Invalid attribute `instance` in property conversion: @Top}}
    "firrtl.bind"() <{instance = @Top}> : () -> ()
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %clk: !firrtl.clock, in %en: !firrtl.uint<1>) {
    // expected-error @below {{expected DictionaryAttr to set properties}}
    "firrtl.fflush"(%clk, %en) <[1]> : (!firrtl.clock, !firrtl.uint<1>) -> ()
  }
}
