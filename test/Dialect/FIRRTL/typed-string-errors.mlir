// RUN: orbek-opt %s --split-input-file --verify-diagnostics

// A string attribute may carry a type ("w" : i8), but the custom forms print
// names, messages, format strings and port names as bare strings, which
// would drop it. Every such attribute rejects a typed string; the generic
// form is used to write one.

firrtl.circuit "Top" {
  firrtl.module @Top() {
    // expected-error @below {{'firrtl.wire' op attribute 'name' failed to satisfy constraint: string attribute}}
    %w = "firrtl.wire"() <{annotations = [], name = "w" : i8, nameKind = #firrtl<name_kind droppable_name>}> : () -> !firrtl.uint<1>
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %clock: !firrtl.clock, in %en: !firrtl.uint<1>) {
    // expected-error @below {{'firrtl.printf' op attribute 'formatString' failed to satisfy constraint: string attribute}}
    "firrtl.printf"(%clock, %en) <{formatString = "hi" : i32, name = ""}> : (!firrtl.clock, !firrtl.uint<1>) -> ()
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %clock: !firrtl.clock, in %en: !firrtl.uint<1>) {
    // expected-error @below {{'firrtl.assert' op attribute 'message' failed to satisfy constraint: string attribute}}
    "firrtl.assert"(%clock, %en, %en) <{eventControl = 0 : i32, isConcurrent = false, message = "m" : i1, name = ""}> : (!firrtl.clock, !firrtl.uint<1>, !firrtl.uint<1>) -> ()
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Sub(in %a: !firrtl.uint<1>) {}
  firrtl.module @Top() {
    // expected-error @below {{'firrtl.instance' op attribute 'name' failed to satisfy constraint: string attribute}}
    %a = "firrtl.instance"() <{annotations = [], domainInfo = [[]], layers = [], moduleName = @Sub, name = "sub" : i8, nameKind = #firrtl<name_kind droppable_name>, portAnnotations = [[]], portDirections = array<i1: false>, portNames = ["a"]}> : () -> !firrtl.uint<1>
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Sub(in %a: !firrtl.uint<1>) {}
  firrtl.module @Top() {
    // expected-error @below {{'firrtl.instance' op attribute 'portNames' failed to satisfy constraint: string array attribute}}
    %a = "firrtl.instance"() <{annotations = [], domainInfo = [[]], layers = [], moduleName = @Sub, name = "sub", nameKind = #firrtl<name_kind droppable_name>, portAnnotations = [[]], portDirections = array<i1: false>, portNames = ["a" : i1]}> : () -> !firrtl.uint<1>
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {
    // expected-error @below {{'firrtl.mem' op attribute 'portNames' failed to satisfy constraint: string array attribute}}
    %r = "firrtl.mem"() <{annotations = [], depth = 4 : i64, name = "m", nameKind = #firrtl<name_kind droppable_name>, portAnnotations = [[]], portNames = ["r" : i8], readLatency = 0 : i32, ruw = #firrtl<ruwbehavior Undefined>, writeLatency = 1 : i32}> : () -> !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data flip: uint<8>>
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {
    // expected-error @below {{'firrtl.string' op attribute 'value' failed to satisfy constraint: string attribute}}
    %s = "firrtl.string"() <{value = "s" : i8}> : () -> !firrtl.string
  }
}

// -----

firrtl.circuit "Top" {
  // expected-error @below {{'firrtl.module' op port names must not carry a type}}
  "firrtl.module"() <{annotations = [], convention = #firrtl<convention internal>, domainInfo = [], layers = [], portAnnotations = [], portDirections = array<i1: false>, portLocations = [loc("x":1:1)], portNames = ["clk" : i1], portSymbols = [], portTypes = [!firrtl.clock], sym_name = "Top"}> ({
  ^bb0(%clk: !firrtl.clock):
  }) : () -> ()
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {}
  // expected-error @below {{'firrtl.layer' op attribute 'sym_name' failed to satisfy constraint: string attribute that is not empty}}
  "firrtl.layer"() <{convention = #firrtl<layerconvention bind>, sym_name = "L" : i8}> ({
  ^bb0:
  }) : () -> ()
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {
    // expected-error @below {{'chirrtl.combmem' op attribute 'name' failed to satisfy constraint: string attribute}}
    %m = "chirrtl.combmem"() <{annotations = [], name = "m" : i8, nameKind = #firrtl<name_kind droppable_name>}> : () -> !chirrtl.cmemory<uint<8>, 4>
  }
}
