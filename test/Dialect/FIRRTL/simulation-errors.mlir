// RUN: orbek-opt %s --split-input-file --verify-diagnostics

firrtl.circuit "Top" {
  firrtl.module @Top() {}
  // expected-error @below {{'firrtl.simulation' op targets unknown module @Missing}}
  firrtl.simulation @t, @Missing {}
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {}
  // expected-note @below {{target defined here}}
  firrtl.layer @L bind {}
  // expected-error @below {{'firrtl.simulation' op target @L is not a module}}
  firrtl.simulation @t, @L {}
}

// -----

firrtl.circuit "Top" {
  // expected-note @below {{target defined here}}
  firrtl.module @Top(in %clock: !firrtl.clock, in %init: !firrtl.uint<1>,
                     out %done: !firrtl.uint<1>) {}
  // expected-error @below {{'firrtl.simulation' op target @Top must have at least 4 ports, got 3 instead}}
  firrtl.simulation @t, @Top {}
}

// -----

// The name of a port is checked before its direction and type.

firrtl.circuit "Top" {
  // expected-note @below {{target defined here}}
  firrtl.module @Top(in %clock: !firrtl.clock, out %start: !firrtl.uint<2>,
                     out %done: !firrtl.uint<1>, out %success: !firrtl.uint<1>) {}
  // expected-error @below {{'firrtl.simulation' op target @Top port 1 must be called "init", got "start" instead}}
  firrtl.simulation @t, @Top {}
}

// -----

firrtl.circuit "Top" {
  // expected-note @below {{target defined here}}
  firrtl.module @Top(in %clock: !firrtl.clock, in %init: !firrtl.uint<1>,
                     in %done: !firrtl.uint<1>, out %success: !firrtl.uint<1>) {}
  // expected-error @below {{'firrtl.simulation' op target @Top port "done" must be an output, got an input instead}}
  firrtl.simulation @t, @Top {}
}

// -----

firrtl.circuit "Top" {
  // expected-note @below {{target defined here}}
  firrtl.module @Top(out %clock: !firrtl.clock, in %init: !firrtl.uint<1>,
                     out %done: !firrtl.uint<1>, out %success: !firrtl.uint<1>) {}
  // expected-error @below {{'firrtl.simulation' op target @Top port "clock" must be an input, got an output instead}}
  firrtl.simulation @t, @Top {}
}

// -----

firrtl.circuit "Top" {
  // expected-note @below {{target defined here}}
  firrtl.module @Top(in %clock: !firrtl.uint<1>, in %init: !firrtl.uint<1>,
                     out %done: !firrtl.uint<1>, out %success: !firrtl.uint<1>) {}
  // expected-error @below {{'firrtl.simulation' op target @Top port "clock" must be a '!firrtl.clock', got '!firrtl.uint<1>' instead}}
  firrtl.simulation @t, @Top {}
}

// -----

firrtl.circuit "Top" {
  // expected-note @below {{target defined here}}
  firrtl.module @Top(in %clock: !firrtl.clock, in %init: !firrtl.uint<2>,
                     out %done: !firrtl.uint<1>, out %success: !firrtl.uint<1>) {}
  // expected-error @below {{'firrtl.simulation' op target @Top port "init" must be a '!firrtl.uint<1>', got '!firrtl.uint<2>' instead}}
  firrtl.simulation @t, @Top {}
}

// -----

firrtl.circuit "Top" {
  // expected-note @below {{target defined here}}
  firrtl.module @Top(in %clock: !firrtl.clock, in %init: !firrtl.uint<1>,
                     out %done: !firrtl.uint<1>, out %success: !firrtl.uint) {}
  // expected-error @below {{'firrtl.simulation' op target @Top port "success" must be a '!firrtl.uint<1>', got '!firrtl.uint' instead}}
  firrtl.simulation @t, @Top {}
}

// -----

// A type alias of the right type does not pass.

firrtl.circuit "Top" {
  // expected-note @below {{target defined here}}
  firrtl.module @Top(in %clock: !firrtl.alias<Clk, clock>, in %init: !firrtl.uint<1>,
                     out %done: !firrtl.uint<1>, out %success: !firrtl.uint<1>) {}
  // expected-error @below {{'firrtl.simulation' op target @Top port "clock" must be a '!firrtl.clock', got '!firrtl.alias<Clk, clock>' instead}}
  firrtl.simulation @t, @Top {}
}

// -----

firrtl.circuit "Top" {
  // expected-note @below {{target defined here}}
  firrtl.module @Top(in %clock: !firrtl.clock, in %init: !firrtl.uint<1>,
                     out %done: !firrtl.uint<1>, out %success: !firrtl.uint<1>,
                     in %name: !firrtl.string, in %extra: !firrtl.uint<1>) {}
  // expected-error @below {{'firrtl.simulation' op target @Top port 5 may only be a property type, got '!firrtl.uint<1>' instead}}
  firrtl.simulation @t, @Top {}
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {}
  // expected-error @below {{'firrtl.simulation' op requires attribute 'sym_name'}}
  "firrtl.simulation"() <{moduleName = @Top, parameters = {}}> : () -> ()
}
