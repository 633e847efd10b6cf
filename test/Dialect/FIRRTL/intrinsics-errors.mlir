// RUN: orbek-opt %s --split-input-file --verify-diagnostics

firrtl.circuit "Generic" {
  firrtl.module @Generic(in %b: !firrtl.bundle<a flip: uint<1>>) {
    // expected-error @below {{'firrtl.int.generic' op result group starting at #0 requires 0 or 1 element, but found 2}}
    %r:2 = firrtl.int.generic "two" : () -> (!firrtl.uint<1>, !firrtl.uint<1>)
  }
}

// -----

firrtl.circuit "Generic" {
  firrtl.module @Generic(in %b: !firrtl.bundle<a flip: uint<1>>) {
    // expected-error @below {{'firrtl.int.generic' op operand #0 must be variadic of a passive base type (contain no flips), but got '!firrtl.bundle<a flip: uint<1>>'}}
    firrtl.int.generic "flip" %b : (!firrtl.bundle<a flip: uint<1>>) -> ()
  }
}

// -----

firrtl.circuit "Generic" {
  firrtl.module @Generic() {
    // expected-error @below {{'firrtl.int.generic' op attribute 'parameters' failed to satisfy constraint: parameter array attribute}}
    firrtl.int.generic "bad" attributes {parameters = 3} : () -> ()
  }
}

// -----

firrtl.circuit "Generic" {
  firrtl.module @Generic() {
    // expected-error @below {{'firrtl.int.generic' op requires attribute 'intrinsic'}}
    "firrtl.int.generic"() : () -> ()
  }
}

// -----

firrtl.circuit "Clock" {
  firrtl.module @Clock(in %clk: !firrtl.clock, in %e2: !firrtl.uint<2>) {
    // expected-error @below {{'firrtl.int.clock_gate' op operand #1 must be 1-bit uint, but got '!firrtl.uint<2>'}}
    %g = "firrtl.int.clock_gate"(%clk, %e2) : (!firrtl.clock, !firrtl.uint<2>) -> !firrtl.clock
  }
}

// -----

firrtl.circuit "Clock" {
  firrtl.module @Clock(in %clk: !firrtl.clock, in %en: !firrtl.uint<1>) {
    // expected-error @below {{'firrtl.int.clock_gate' op operand group starting at #2 requires 0 or 1 element, but found 2}}
    %g = "firrtl.int.clock_gate"(%clk, %en, %en, %en) : (!firrtl.clock, !firrtl.uint<1>, !firrtl.uint<1>, !firrtl.uint<1>) -> !firrtl.clock
  }
}

// -----

firrtl.circuit "Clock" {
  firrtl.module @Clock(in %clk: !firrtl.clock) {
    // expected-error @below {{'firrtl.int.clock_gate' op expected 2 or more operands, but found 1}}
    %g = "firrtl.int.clock_gate"(%clk) : (!firrtl.clock) -> !firrtl.clock
  }
}

// -----

firrtl.circuit "Clock" {
  firrtl.module @Clock(in %en: !firrtl.uint<1>) {
    // expected-error @below {{'firrtl.int.clock_inv' op operand #0 must be clock, but got '!firrtl.uint<1>'}}
    %i = "firrtl.int.clock_inv"(%en) : (!firrtl.uint<1>) -> !firrtl.clock
  }
}

// -----

firrtl.circuit "Clock" {
  firrtl.module @Clock(in %clk: !firrtl.clock) {
    // expected-error @below {{failed to infer returned types}}
    // expected-error @below {{'firrtl.int.clock_inv' op inferred type(s) '!firrtl.clock' are incompatible with return type(s) of operation '!firrtl.const.clock'}}
    %i = "firrtl.int.clock_inv"(%clk) : (!firrtl.clock) -> !firrtl.const.clock
  }
}

// -----

firrtl.circuit "Clock" {
  firrtl.module @Clock(in %clk: !firrtl.clock) {
    // expected-error @below {{'firrtl.int.clock_div' op requires attribute 'pow2'}}
    %d = "firrtl.int.clock_div"(%clk) : (!firrtl.clock) -> !firrtl.clock
  }
}

// -----

firrtl.circuit "Clock" {
  firrtl.module @Clock(in %clk: !firrtl.clock) {
    // expected-error @below {{'firrtl.int.clock_div' op attribute 'pow2' failed to satisfy constraint: 64-bit signless integer attribute}}
    %d = "firrtl.int.clock_div"(%clk) <{pow2 = 3 : i32}> : (!firrtl.clock) -> !firrtl.clock
  }
}

// -----

firrtl.circuit "Clock" {
  firrtl.module @Clock(in %clk: !firrtl.clock) {
    // expected-error @below {{'firrtl.int.clock_div' op attribute 'pow2' failed to satisfy constraint: 64-bit signless integer attribute}}
    %d = firrtl.int.clock_div %clk by 3 {pow2 = "x"}
  }
}

// -----

firrtl.circuit "DPI" {
  firrtl.module @DPI(in %x: !firrtl.uint<8>) {
    // expected-error @below {{inputNames has 2 elements but there are 3 input arguments}}
    firrtl.int.dpi.call "f"(%x, %x, %x) {inputNames = ["a", "b"]} : (!firrtl.uint<8>, !firrtl.uint<8>, !firrtl.uint<8>) -> ()
  }
}

// -----

firrtl.circuit "DPI" {
  firrtl.module @DPI(in %x: !firrtl.uint<8>) {
    // expected-error @below {{output name is given but there is no result}}
    firrtl.int.dpi.call "f"(%x) {outputName = "o"} : (!firrtl.uint<8>) -> ()
  }
}

// -----

firrtl.circuit "DPI" {
  firrtl.module @DPI(in %x: !firrtl.uint) {
    // expected-error @below {{unknown width is not allowed for DPI}}
    firrtl.int.dpi.call "f"(%x) : (!firrtl.uint) -> ()
  }
}

// -----

firrtl.circuit "DPI" {
  firrtl.module @DPI(in %b: !firrtl.bundle<a: uint<8>, b: uint<7>>) {
    // expected-error @below {{integer types used by DPI functions must have a specific bit width; it must be equal to 1(bit), 8(byte), 16(shortint), 32(int), 64(longint) or greater than 64, but got '!firrtl.uint<7>'}}
    firrtl.int.dpi.call "f"(%b) : (!firrtl.bundle<a: uint<8>, b: uint<7>>) -> ()
  }
}

// -----

firrtl.circuit "DPI" {
  firrtl.module @DPI(in %x: !firrtl.uint<8>) {
    // expected-error @below {{but got '!firrtl.sint<63>'}}
    %r = firrtl.int.dpi.call "f"(%x) : (!firrtl.uint<8>) -> !firrtl.sint<63>
  }
}

// -----

firrtl.circuit "DPI" {
  firrtl.module @DPI(in %en: !firrtl.uint<1>) {
    // expected-error @below {{'firrtl.int.dpi.call' op operand group starting at #0 requires 0 or 1 element, but found 2}}
    "firrtl.int.dpi.call"(%en, %en) <{functionName = "f", operandSegmentSizes = array<i32: 0, 2, 0>}> : (!firrtl.uint<1>, !firrtl.uint<1>) -> ()
  }
}

// -----

firrtl.circuit "DPI" {
  firrtl.module @DPI(in %en: !firrtl.uint<1>) {
    // expected-error @below {{'firrtl.int.dpi.call' op operand count (1) does not match with the total size (3) specified in attribute 'operandSegmentSizes'}}
    "firrtl.int.dpi.call"(%en) <{functionName = "f", operandSegmentSizes = array<i32: 1, 1, 1>}> : (!firrtl.uint<1>) -> ()
  }
}

// -----

firrtl.circuit "DPI" {
  firrtl.module @DPI(in %x: !firrtl.uint<8>) {
    // expected-error @below {{'firrtl.int.dpi.call' op attribute 'inputNames' failed to satisfy constraint: string array attribute}}
    firrtl.int.dpi.call "f"(%x) {inputNames = [1]} : (!firrtl.uint<8>) -> ()
  }
}

// -----

firrtl.circuit "DPI" {
  firrtl.module @DPI(in %x: !firrtl.uint<8>) {
    // expected-error @below {{'firrtl.int.dpi.call' op result group starting at #0 requires 0 or 1 element, but found 2}}
    %r:2 = firrtl.int.dpi.call "f"(%x) : (!firrtl.uint<8>) -> (!firrtl.uint<8>, !firrtl.uint<8>)
  }
}

// -----

firrtl.circuit "Size" {
  firrtl.module @Size(in %x: !firrtl.uint<8>) {
    // expected-error @below {{'firrtl.int.sizeof' op result #0 must be 32-bit uint, but got '!firrtl.uint<16>'}}
    %n = firrtl.int.sizeof %x : (!firrtl.uint<8>) -> !firrtl.uint<16>
  }
}

// -----

firrtl.circuit "Size" {
  firrtl.module @Size(in %x: !firrtl.uint<8>) {
    // expected-error @below {{failed to infer returned types}}
    // expected-error @below {{'firrtl.int.sizeof' op inferred type(s) '!firrtl.uint<32>' are incompatible with return type(s) of operation '!firrtl.const.uint<32>'}}
    %n = firrtl.int.sizeof %x : (!firrtl.uint<8>) -> !firrtl.const.uint<32>
  }
}

// -----

firrtl.circuit "Size" {
  firrtl.module @Size(in %s: !firrtl.string) {
    // expected-error @below {{'firrtl.int.sizeof' op operand #0 must be a base type, but got '!firrtl.string'}}
    %n = firrtl.int.sizeof %s : (!firrtl.string) -> !firrtl.uint<32>
  }
}

// -----

firrtl.circuit "IsX" {
  firrtl.module @IsX(in %s: !firrtl.string) {
    // expected-error @below {{invalid kind of type specified}}
    %b = firrtl.int.isX %s : !firrtl.string
  }
}

// -----

firrtl.circuit "IsX" {
  firrtl.module @IsX(in %x: !firrtl.uint<8>) {
    // expected-error @below {{failed to infer returned types}}
    // expected-error @below {{'firrtl.int.isX' op inferred type(s) '!firrtl.uint<1>' are incompatible with return type(s) of operation '!firrtl.const.uint<1>'}}
    %b = "firrtl.int.isX"(%x) : (!firrtl.uint<8>) -> !firrtl.const.uint<1>
  }
}

// -----

firrtl.circuit "Reset" {
  firrtl.module @Reset(in %clk: !firrtl.clock, in %r: !firrtl.uint<2>) {
    // expected-error @below {{'firrtl.int.has_been_reset' op operand #1 must be Reset, but got '!firrtl.uint<2>'}}
    %h = firrtl.int.has_been_reset %clk, %r : !firrtl.uint<2>
  }
}

// -----

firrtl.circuit "Reset" {
  firrtl.module @Reset(in %c: !firrtl.uint<1>, in %r: !firrtl.reset) {
    // expected-error @below {{'firrtl.int.has_been_reset' op operand #0 must be clock, but got '!firrtl.uint<1>'}}
    %h = "firrtl.int.has_been_reset"(%c, %r) : (!firrtl.uint<1>, !firrtl.reset) -> !firrtl.uint<1>
  }
}

// -----

firrtl.circuit "Probe" {
  firrtl.module @Probe(in %x: !firrtl.uint<8>) {
    // expected-error @below {{'firrtl.int.fpga_probe' op operand #1 must be clock, but got '!firrtl.uint<8>'}}
    "firrtl.int.fpga_probe"(%x, %x) : (!firrtl.uint<8>, !firrtl.uint<8>) -> ()
  }
}

// -----

firrtl.circuit "Mux" {
  firrtl.module @Mux(in %s: !firrtl.uint<2>, in %x: !firrtl.uint<8>) {
    // expected-error @below {{'firrtl.int.mux2cell' op operand #0 must be uint with width less than or equal to 1 bits or uint with uninferred width, but got '!firrtl.uint<2>'}}
    %m = firrtl.int.mux2cell(%s, %x, %x) : (!firrtl.uint<2>, !firrtl.uint<8>, !firrtl.uint<8>) -> !firrtl.uint<8>
  }
}

// -----

firrtl.circuit "Mux" {
  firrtl.module @Mux(in %s: !firrtl.uint<3>, in %x: !firrtl.uint<8>) {
    // expected-error @below {{'firrtl.int.mux4cell' op operand #0 must be uint with width less than or equal to 2 bits or uint with uninferred width, but got '!firrtl.uint<3>'}}
    %m = firrtl.int.mux4cell(%s, %x, %x, %x, %x) : (!firrtl.uint<3>, !firrtl.uint<8>, !firrtl.uint<8>, !firrtl.uint<8>, !firrtl.uint<8>) -> !firrtl.uint<8>
  }
}

// -----

firrtl.circuit "Mux" {
  firrtl.module @Mux(in %s: !firrtl.uint<1>, in %x: !firrtl.uint<4>, in %y: !firrtl.uint<8>) {
    // expected-error @below {{failed to infer returned types}}
    // expected-error @below {{'firrtl.int.mux2cell' op inferred type(s) '!firrtl.uint<8>' are incompatible with return type(s) of operation '!firrtl.uint<4>'}}
    %m = firrtl.int.mux2cell(%s, %x, %y) : (!firrtl.uint<1>, !firrtl.uint<4>, !firrtl.uint<8>) -> !firrtl.uint<4>
  }
}

// -----

firrtl.circuit "Mux" {
  firrtl.module @Mux(in %s: !firrtl.uint<1>, in %x: !firrtl.uint<4>) {
    // expected-error @below {{'firrtl.int.mux2cell' op expected 3 operands, but found 2}}
    %m = firrtl.int.mux2cell(%s, %x) : (!firrtl.uint<1>, !firrtl.uint<4>) -> !firrtl.uint<4>
  }
}

// -----

firrtl.circuit "Mux" {
  firrtl.module @Mux(in %s: !firrtl.uint<1>, in %x: !firrtl.uint<4>) {
    // expected-error @below {{number of operands and types do not match: got 3 operands and 2 types}}
    %m = firrtl.int.mux2cell(%s, %x, %x) : (!firrtl.uint<1>, !firrtl.uint<4>) -> !firrtl.uint<4>
  }
}

// -----

firrtl.circuit "PlusArgs" {
  firrtl.module @PlusArgs() {
    // expected-error @below {{'firrtl.int.plusargs.value' op result #0 must be 1-bit uint, but got '!firrtl.uint<2>'}}
    %f, %v = "firrtl.int.plusargs.value"() <{formatString = "x"}> : () -> (!firrtl.uint<2>, !firrtl.uint<32>)
  }
}

// -----

firrtl.circuit "PlusArgs" {
  firrtl.module @PlusArgs() {
    // expected-error @below {{'firrtl.int.plusargs.test' op requires attribute 'formatString'}}
    %f = "firrtl.int.plusargs.test"() : () -> !firrtl.uint<1>
  }
}

// -----

firrtl.circuit "PlusArgs" {
  firrtl.module @PlusArgs() {
    // expected-error @below {{failed to infer returned types}}
    // expected-error @below {{'firrtl.int.plusargs.test' op inferred type(s) '!firrtl.uint<1>' are incompatible with return type(s) of operation '!firrtl.const.uint<1>'}}
    %f = "firrtl.int.plusargs.test"() <{formatString = "x"}> : () -> !firrtl.const.uint<1>
  }
}

// -----

firrtl.circuit "PlusArgs" {
  firrtl.module @PlusArgs() {
    // expected-error @below {{'firrtl.int.plusargs.value' op attribute 'formatString' failed to satisfy constraint: string attribute}}
    %f, %v = firrtl.int.plusargs.value "x" {formatString = 1} : !firrtl.uint<32>
  }
}

// -----

firrtl.circuit "View" {
  firrtl.module @View(in %b: !firrtl.bundle<a: uint<1>>) {
    // expected-error @below {{'firrtl.view' op operand #0 must be variadic of a ground type, but got '!firrtl.bundle<a: uint<1>>'}}
    firrtl.view "V", <{class = "velmar.enterprise.meridor.AugmentedBundleType", defName = "V", elements = []}>, %b : !firrtl.bundle<a: uint<1>>
  }
}

// -----

firrtl.circuit "View" {
  firrtl.module @View(in %x: !firrtl.uint<1>) {
    // expected-error @below {{number of operands and types do not match: got 2 operands and 1 types}}
    firrtl.view "V", <{class = "velmar.enterprise.meridor.AugmentedBundleType", defName = "V", elements = []}>, %x, %x : !firrtl.uint<1>
  }
}

// -----

firrtl.circuit "View" {
  firrtl.module @View() {
    // expected-error @below {{expected '<'}}
    firrtl.view "V", "notabundle"
  }
}

// -----

firrtl.circuit "View" {
  firrtl.module @View() {
    // expected-error @below {{'firrtl.view' op attribute 'name' failed to satisfy constraint: string attribute}}
    firrtl.view "V", <{class = "velmar.enterprise.meridor.AugmentedBundleType", defName = "V", elements = []}> {name = 1}
  }
}

// -----

firrtl.circuit "View" {
  firrtl.module @View() {
    // expected-error @below {{'firrtl.view' op requires attribute 'augmentedType'}}
    "firrtl.view"() <{name = "V"}> : () -> ()
  }
}
