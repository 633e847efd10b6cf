// RUN: orbek-opt %s --split-input-file --verify-diagnostics

// Print and flush statements and the special substitutions: every message.

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %clk: !firrtl.clock, in %en: !firrtl.uint<1>,
                     in %x: !firrtl.uint<8>, in %i: !firrtl.uint<4>,
                     in %e8: !firrtl.uint<8>, in %ab: !firrtl.alias<Bit, uint<1>>,
                     in %s: !firrtl.string, out %r: !firrtl.probe<uint<8>>) {
    // The cond is a 1-bit uint; any uint width parses.
    // expected-error @below {{'firrtl.printf' op operand #1 must be 1-bit uint, but got '!firrtl.uint<8>'}}
    firrtl.printf %clk, %e8, "a"  : !firrtl.clock, !firrtl.uint<8>
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %clk: !firrtl.clock, in %en: !firrtl.uint<1>,
                     in %x: !firrtl.uint<8>, in %i: !firrtl.uint<4>,
                     in %e8: !firrtl.uint<8>, in %ab: !firrtl.alias<Bit, uint<1>>,
                     in %s: !firrtl.string, out %r: !firrtl.probe<uint<8>>) {
    // expected-error @below {{'firrtl.printf' op operand #0 must be clock, but got '!firrtl.uint<1>'}}
    "firrtl.printf"(%en, %en) <{formatString = "a", name = ""}> : (!firrtl.uint<1>, !firrtl.uint<1>) -> ()
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %clk: !firrtl.clock, in %en: !firrtl.uint<1>,
                     in %x: !firrtl.uint<8>, in %i: !firrtl.uint<4>,
                     in %e8: !firrtl.uint<8>, in %ab: !firrtl.alias<Bit, uint<1>>,
                     in %s: !firrtl.string, out %r: !firrtl.probe<uint<8>>) {
    // Substitutions are base types or format strings.
    // expected-error @below {{'firrtl.printf' op operand #2 must be variadic of a printf operand type (a FIRRTL base type or a format string type), but got '!firrtl.string'}}
    firrtl.printf %clk, %en, "%d" (%s) : !firrtl.clock, !firrtl.uint<1>, !firrtl.string
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %clk: !firrtl.clock, in %en: !firrtl.uint<1>,
                     in %x: !firrtl.uint<8>, in %i: !firrtl.uint<4>,
                     in %e8: !firrtl.uint<8>, in %ab: !firrtl.alias<Bit, uint<1>>,
                     in %s: !firrtl.string, out %r: !firrtl.probe<uint<8>>) {
    // expected-error @below {{'firrtl.printf' op operand #3 must be variadic of a printf operand type (a FIRRTL base type or a format string type), but got '!firrtl.probe<uint<8>>'}}
    firrtl.printf %clk, %en, "%d" (%x, %r) : !firrtl.clock, !firrtl.uint<1>, !firrtl.uint<8>, !firrtl.probe<uint<8>>
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %clk: !firrtl.clock, in %en: !firrtl.uint<1>,
                     in %x: !firrtl.uint<8>, in %i: !firrtl.uint<4>,
                     in %e8: !firrtl.uint<8>, in %ab: !firrtl.alias<Bit, uint<1>>,
                     in %s: !firrtl.string, out %r: !firrtl.probe<uint<8>>) {
    // expected-error @below {{'firrtl.printf' op requires attribute 'formatString'}}
    "firrtl.printf"(%clk, %en) <{name = ""}> : (!firrtl.clock, !firrtl.uint<1>) -> ()
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %clk: !firrtl.clock, in %en: !firrtl.uint<1>,
                     in %x: !firrtl.uint<8>, in %i: !firrtl.uint<4>,
                     in %e8: !firrtl.uint<8>, in %ab: !firrtl.alias<Bit, uint<1>>,
                     in %s: !firrtl.string, out %r: !firrtl.probe<uint<8>>) {
    // expected-error @below {{'firrtl.printf' op requires attribute 'name'}}
    "firrtl.printf"(%clk, %en) <{formatString = "a"}> : (!firrtl.clock, !firrtl.uint<1>) -> ()
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %clk: !firrtl.clock, in %en: !firrtl.uint<1>,
                     in %x: !firrtl.uint<8>, in %i: !firrtl.uint<4>,
                     in %e8: !firrtl.uint<8>, in %ab: !firrtl.alias<Bit, uint<1>>,
                     in %s: !firrtl.string, out %r: !firrtl.probe<uint<8>>) {
    // expected-error @below {{'firrtl.printf' op attribute 'formatString' failed to satisfy constraint: string attribute}}
    "firrtl.printf"(%clk, %en) {formatString = 1, name = ""} : (!firrtl.clock, !firrtl.uint<1>) -> ()
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %clk: !firrtl.clock, in %en: !firrtl.uint<1>,
                     in %x: !firrtl.uint<8>, in %i: !firrtl.uint<4>,
                     in %e8: !firrtl.uint<8>, in %ab: !firrtl.alias<Bit, uint<1>>,
                     in %s: !firrtl.string, out %r: !firrtl.probe<uint<8>>) {
    // expected-error @below {{'firrtl.printf' op expected 2 or more operands, but found 1}}
    "firrtl.printf"(%clk) <{formatString = "a", name = ""}> : (!firrtl.clock) -> ()
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %clk: !firrtl.clock, in %en: !firrtl.uint<1>,
                     in %x: !firrtl.uint<8>, in %i: !firrtl.uint<4>,
                     in %e8: !firrtl.uint<8>, in %ab: !firrtl.alias<Bit, uint<1>>,
                     in %s: !firrtl.string, out %r: !firrtl.probe<uint<8>>) {
    // expected-error @below {{number of operands and types do not match: got 2 operands and 1 types}}
    firrtl.printf %clk, %en, "a" (%x, %x) : !firrtl.clock, !firrtl.uint<1>, !firrtl.uint<8>
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %clk: !firrtl.clock, in %en: !firrtl.uint<1>,
                     in %x: !firrtl.uint<8>, in %i: !firrtl.uint<4>,
                     in %e8: !firrtl.uint<8>, in %ab: !firrtl.alias<Bit, uint<1>>,
                     in %s: !firrtl.string, out %r: !firrtl.probe<uint<8>>) {
    // expected-error @below {{invalid kind of attribute specified}}
    firrtl.printf %clk, %en, [1] : !firrtl.clock, !firrtl.uint<1>
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %clk: !firrtl.clock, in %en: !firrtl.uint<1>,
                     in %x: !firrtl.uint<8>, in %i: !firrtl.uint<4>,
                     in %e8: !firrtl.uint<8>, in %ab: !firrtl.alias<Bit, uint<1>>,
                     in %s: !firrtl.string, out %r: !firrtl.probe<uint<8>>) {
    // expected-error @below {{invalid kind of type specified}}
    firrtl.printf %x, %en, "a" : !firrtl.uint<8>, !firrtl.uint<1>
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %clk: !firrtl.clock, in %en: !firrtl.uint<1>,
                     in %x: !firrtl.uint<8>, in %i: !firrtl.uint<4>,
                     in %e8: !firrtl.uint<8>, in %ab: !firrtl.alias<Bit, uint<1>>,
                     in %s: !firrtl.string, out %r: !firrtl.probe<uint<8>>) {
    // The clock's type is any type when parsing and checked by the verifier.
    // expected-error @below {{'firrtl.fprintf' op operand #0 must be clock, but got '!firrtl.uint<1>'}}
    firrtl.fprintf %en, %en, "f", "a" : !firrtl.uint<1>, !firrtl.uint<1>
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %clk: !firrtl.clock, in %en: !firrtl.uint<1>,
                     in %x: !firrtl.uint<8>, in %i: !firrtl.uint<4>,
                     in %e8: !firrtl.uint<8>, in %ab: !firrtl.alias<Bit, uint<1>>,
                     in %s: !firrtl.string, out %r: !firrtl.probe<uint<8>>) {
    // expected-error @below {{'firrtl.fprintf' op operand #1 must be 1-bit uint, but got '!firrtl.uint<8>'}}
    firrtl.fprintf %clk, %x, "f", "a" : !firrtl.clock, !firrtl.uint<8>
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %clk: !firrtl.clock, in %en: !firrtl.uint<1>,
                     in %x: !firrtl.uint<8>, in %i: !firrtl.uint<4>,
                     in %e8: !firrtl.uint<8>, in %ab: !firrtl.alias<Bit, uint<1>>,
                     in %s: !firrtl.string, out %r: !firrtl.probe<uint<8>>) {
    // Both groups share one operand numbering.
    // expected-error @below {{'firrtl.fprintf' op operand #3 must be variadic of a printf operand type (a FIRRTL base type or a format string type), but got '!firrtl.string'}}
    firrtl.fprintf %clk, %en, "f%d"(%i), "a%d"(%s) : !firrtl.clock, !firrtl.uint<1>, !firrtl.uint<4>, !firrtl.string
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %clk: !firrtl.clock, in %en: !firrtl.uint<1>,
                     in %x: !firrtl.uint<8>, in %i: !firrtl.uint<4>,
                     in %e8: !firrtl.uint<8>, in %ab: !firrtl.alias<Bit, uint<1>>,
                     in %s: !firrtl.string, out %r: !firrtl.probe<uint<8>>) {
    // expected-error @below {{'firrtl.fprintf' op operand #2 must be variadic of a printf operand type (a FIRRTL base type or a format string type), but got '!firrtl.probe<uint<8>>'}}
    firrtl.fprintf %clk, %en, "f%d"(%r), "a" : !firrtl.clock, !firrtl.uint<1>, !firrtl.probe<uint<8>>
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %clk: !firrtl.clock, in %en: !firrtl.uint<1>,
                     in %x: !firrtl.uint<8>, in %i: !firrtl.uint<4>,
                     in %e8: !firrtl.uint<8>, in %ab: !firrtl.alias<Bit, uint<1>>,
                     in %s: !firrtl.string, out %r: !firrtl.probe<uint<8>>) {
    // expected-error @below {{'firrtl.fprintf' op requires attribute 'formatString'}}
    "firrtl.fprintf"(%clk, %en) <{name = "", outputFile = "f", operandSegmentSizes = array<i32: 1, 1, 0, 0>}> : (!firrtl.clock, !firrtl.uint<1>) -> ()
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %clk: !firrtl.clock, in %en: !firrtl.uint<1>,
                     in %x: !firrtl.uint<8>, in %i: !firrtl.uint<4>,
                     in %e8: !firrtl.uint<8>, in %ab: !firrtl.alias<Bit, uint<1>>,
                     in %s: !firrtl.string, out %r: !firrtl.probe<uint<8>>) {
    // expected-error @below {{'firrtl.fprintf' op requires attribute 'name'}}
    "firrtl.fprintf"(%clk, %en) <{formatString = "a", outputFile = "f", operandSegmentSizes = array<i32: 1, 1, 0, 0>}> : (!firrtl.clock, !firrtl.uint<1>) -> ()
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %clk: !firrtl.clock, in %en: !firrtl.uint<1>,
                     in %x: !firrtl.uint<8>, in %i: !firrtl.uint<4>,
                     in %e8: !firrtl.uint<8>, in %ab: !firrtl.alias<Bit, uint<1>>,
                     in %s: !firrtl.string, out %r: !firrtl.probe<uint<8>>) {
    // expected-error @below {{'firrtl.fprintf' op requires attribute 'outputFile'}}
    "firrtl.fprintf"(%clk, %en) <{formatString = "a", name = "", operandSegmentSizes = array<i32: 1, 1, 0, 0>}> : (!firrtl.clock, !firrtl.uint<1>) -> ()
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %clk: !firrtl.clock, in %en: !firrtl.uint<1>,
                     in %x: !firrtl.uint<8>, in %i: !firrtl.uint<4>,
                     in %e8: !firrtl.uint<8>, in %ab: !firrtl.alias<Bit, uint<1>>,
                     in %s: !firrtl.string, out %r: !firrtl.probe<uint<8>>) {
    // expected-error @below {{'firrtl.fprintf' op attribute 'outputFile' failed to satisfy constraint: string attribute}}
    "firrtl.fprintf"(%clk, %en) {formatString = "a", name = "", outputFile = 1, operandSegmentSizes = array<i32: 1, 1, 0, 0>} : (!firrtl.clock, !firrtl.uint<1>) -> ()
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %clk: !firrtl.clock, in %en: !firrtl.uint<1>,
                     in %x: !firrtl.uint<8>, in %i: !firrtl.uint<4>,
                     in %e8: !firrtl.uint<8>, in %ab: !firrtl.alias<Bit, uint<1>>,
                     in %s: !firrtl.string, out %r: !firrtl.probe<uint<8>>) {
    // expected-error @below {{Invalid attribute `outputFile` in property conversion: 1 : i64}}
    "firrtl.fprintf"(%clk, %en) <{formatString = "a", name = "", outputFile = 1, operandSegmentSizes = array<i32: 1, 1, 0, 0>}> : (!firrtl.clock, !firrtl.uint<1>) -> ()
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %clk: !firrtl.clock, in %en: !firrtl.uint<1>,
                     in %x: !firrtl.uint<8>, in %i: !firrtl.uint<4>,
                     in %e8: !firrtl.uint<8>, in %ab: !firrtl.alias<Bit, uint<1>>,
                     in %s: !firrtl.string, out %r: !firrtl.probe<uint<8>>) {
    // The segment sizes must cover the operands.
    // expected-error @below {{'firrtl.fprintf' op operand count (3) does not match with the total size (2) specified in attribute 'operandSegmentSizes'}}
    "firrtl.fprintf"(%clk, %en, %x) <{formatString = "a", name = "", outputFile = "f", operandSegmentSizes = array<i32: 1, 1, 0, 0>}> : (!firrtl.clock, !firrtl.uint<1>, !firrtl.uint<8>) -> ()
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %clk: !firrtl.clock, in %en: !firrtl.uint<1>,
                     in %x: !firrtl.uint<8>, in %i: !firrtl.uint<4>,
                     in %e8: !firrtl.uint<8>, in %ab: !firrtl.alias<Bit, uint<1>>,
                     in %s: !firrtl.string, out %r: !firrtl.probe<uint<8>>) {
    // The older key of the segment sizes is read too.
    // expected-error @below {{'firrtl.fprintf' op operand count (3) does not match with the total size (4) specified in attribute 'operandSegmentSizes'}}
    "firrtl.fprintf"(%clk, %en, %x) <{formatString = "a", name = "", outputFile = "f", operand_segment_sizes = array<i32: 1, 1, 1, 1>}> : (!firrtl.clock, !firrtl.uint<1>, !firrtl.uint<8>) -> ()
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %clk: !firrtl.clock, in %en: !firrtl.uint<1>,
                     in %x: !firrtl.uint<8>, in %i: !firrtl.uint<4>,
                     in %e8: !firrtl.uint<8>, in %ab: !firrtl.alias<Bit, uint<1>>,
                     in %s: !firrtl.string, out %r: !firrtl.probe<uint<8>>) {
    // One file substitution and three types: the message's share is two.
    // expected-error @below {{number of operands and types do not match: got 0 operands and 2 types}}
    firrtl.fprintf %clk, %en, "f%d"(%i), "a" : !firrtl.clock, !firrtl.uint<1>, !firrtl.uint<4>, !firrtl.uint<8>, !firrtl.uint<8>
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %clk: !firrtl.clock, in %en: !firrtl.uint<1>,
                     in %x: !firrtl.uint<8>, in %i: !firrtl.uint<4>,
                     in %e8: !firrtl.uint<8>, in %ab: !firrtl.alias<Bit, uint<1>>,
                     in %s: !firrtl.string, out %r: !firrtl.probe<uint<8>>) {
    // A missing type is reported at the output file.
    // expected-error @below {{number of operands and types do not match: got 2 operands and 1 types}}
    firrtl.fprintf %clk, %en, "f%d"(%i, %i), "a" : !firrtl.clock, !firrtl.uint<1>, !firrtl.uint<4>
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %clk: !firrtl.clock, in %en: !firrtl.uint<1>,
                     in %x: !firrtl.uint<8>, in %i: !firrtl.uint<4>,
                     in %e8: !firrtl.uint<8>, in %ab: !firrtl.alias<Bit, uint<1>>,
                     in %s: !firrtl.string, out %r: !firrtl.probe<uint<8>>) {
    // expected-error @below {{expected string}}
    firrtl.fprintf %clk, %en, f, "a" : !firrtl.clock, !firrtl.uint<1>
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %clk: !firrtl.clock, in %en: !firrtl.uint<1>,
                     in %x: !firrtl.uint<8>, in %i: !firrtl.uint<4>,
                     in %e8: !firrtl.uint<8>, in %ab: !firrtl.alias<Bit, uint<1>>,
                     in %s: !firrtl.string, out %r: !firrtl.probe<uint<8>>) {
    // expected-error @below {{expected string}}
    firrtl.fprintf %clk, %en, "f", 1 : !firrtl.clock, !firrtl.uint<1>
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %clk: !firrtl.clock, in %en: !firrtl.uint<1>,
                     in %x: !firrtl.uint<8>, in %i: !firrtl.uint<4>,
                     in %e8: !firrtl.uint<8>, in %ab: !firrtl.alias<Bit, uint<1>>,
                     in %s: !firrtl.string, out %r: !firrtl.probe<uint<8>>) {
    // expected-error @below {{'firrtl.fflush' op substitutions without output file are not allowed}}
    "firrtl.fflush"(%clk, %en, %x) : (!firrtl.clock, !firrtl.uint<1>, !firrtl.uint<8>) -> ()
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %clk: !firrtl.clock, in %en: !firrtl.uint<1>,
                     in %x: !firrtl.uint<8>, in %i: !firrtl.uint<4>,
                     in %e8: !firrtl.uint<8>, in %ab: !firrtl.alias<Bit, uint<1>>,
                     in %s: !firrtl.string, out %r: !firrtl.probe<uint<8>>) {
    // expected-error @below {{'firrtl.fflush' op operand #1 must be 1-bit uint, but got '!firrtl.uint<8>'}}
    firrtl.fflush %clk, %x : !firrtl.clock, !firrtl.uint<8>
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %clk: !firrtl.clock, in %en: !firrtl.uint<1>,
                     in %x: !firrtl.uint<8>, in %i: !firrtl.uint<4>,
                     in %e8: !firrtl.uint<8>, in %ab: !firrtl.alias<Bit, uint<1>>,
                     in %s: !firrtl.string, out %r: !firrtl.probe<uint<8>>) {
    // expected-error @below {{'firrtl.fflush' op operand #0 must be clock, but got '!firrtl.uint<1>'}}
    "firrtl.fflush"(%en, %en) : (!firrtl.uint<1>, !firrtl.uint<1>) -> ()
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %clk: !firrtl.clock, in %en: !firrtl.uint<1>,
                     in %x: !firrtl.uint<8>, in %i: !firrtl.uint<4>,
                     in %e8: !firrtl.uint<8>, in %ab: !firrtl.alias<Bit, uint<1>>,
                     in %s: !firrtl.string, out %r: !firrtl.probe<uint<8>>) {
    // expected-error @below {{'firrtl.fflush' op operand #2 must be variadic of a printf operand type (a FIRRTL base type or a format string type), but got '!firrtl.string'}}
    firrtl.fflush %clk, %en, "f%d"(%s) : !firrtl.clock, !firrtl.uint<1>, !firrtl.string
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %clk: !firrtl.clock, in %en: !firrtl.uint<1>,
                     in %x: !firrtl.uint<8>, in %i: !firrtl.uint<4>,
                     in %e8: !firrtl.uint<8>, in %ab: !firrtl.alias<Bit, uint<1>>,
                     in %s: !firrtl.string, out %r: !firrtl.probe<uint<8>>) {
    // expected-error @below {{'firrtl.fflush' op attribute 'outputFile' failed to satisfy constraint: string attribute}}
    "firrtl.fflush"(%clk, %en) {outputFile = 1} : (!firrtl.clock, !firrtl.uint<1>) -> ()
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %clk: !firrtl.clock, in %en: !firrtl.uint<1>,
                     in %x: !firrtl.uint<8>, in %i: !firrtl.uint<4>,
                     in %e8: !firrtl.uint<8>, in %ab: !firrtl.alias<Bit, uint<1>>,
                     in %s: !firrtl.string, out %r: !firrtl.probe<uint<8>>) {
    // The file name needs its parentheses.
    // expected-error @below {{expected '('}}
    firrtl.fflush %clk, %en, "f" : !firrtl.clock, !firrtl.uint<1>
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %clk: !firrtl.clock, in %en: !firrtl.uint<1>,
                     in %x: !firrtl.uint<8>, in %i: !firrtl.uint<4>,
                     in %e8: !firrtl.uint<8>, in %ab: !firrtl.alias<Bit, uint<1>>,
                     in %s: !firrtl.string, out %r: !firrtl.probe<uint<8>>) {
    // expected-error @below {{invalid kind of attribute specified}}
    firrtl.fflush %clk, %en, [1]() : !firrtl.clock, !firrtl.uint<1>
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %clk: !firrtl.clock, in %en: !firrtl.uint<1>,
                     in %x: !firrtl.uint<8>, in %i: !firrtl.uint<4>,
                     in %e8: !firrtl.uint<8>, in %ab: !firrtl.alias<Bit, uint<1>>,
                     in %s: !firrtl.string, out %r: !firrtl.probe<uint<8>>) {
    // A file name in the dictionary is checked before it becomes a property.
    // expected-error @below {{'firrtl.fflush' op attribute 'outputFile' failed to satisfy constraint: string attribute}}
    firrtl.fflush %clk, %en {outputFile = 1} : !firrtl.clock, !firrtl.uint<1>
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %clk: !firrtl.clock, in %en: !firrtl.uint<1>,
                     in %x: !firrtl.uint<8>, in %i: !firrtl.uint<4>,
                     in %e8: !firrtl.uint<8>, in %ab: !firrtl.alias<Bit, uint<1>>,
                     in %s: !firrtl.string, out %r: !firrtl.probe<uint<8>>) {
    // expected-error @below {{invalid kind of type specified}}
    firrtl.fflush %x, %en : !firrtl.uint<8>, !firrtl.uint<1>
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %clk: !firrtl.clock, in %en: !firrtl.uint<1>,
                     in %x: !firrtl.uint<8>, in %i: !firrtl.uint<4>,
                     in %e8: !firrtl.uint<8>, in %ab: !firrtl.alias<Bit, uint<1>>,
                     in %s: !firrtl.string, out %r: !firrtl.probe<uint<8>>) {
    // expected-error @below {{invalid kind of type specified: expected firrtl.uint, but found '!firrtl.sint<1>'}}
    firrtl.fflush %clk, %x : !firrtl.clock, !firrtl.sint<1>
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %clk: !firrtl.clock, in %en: !firrtl.uint<1>,
                     in %x: !firrtl.uint<8>, in %i: !firrtl.uint<4>,
                     in %e8: !firrtl.uint<8>, in %ab: !firrtl.alias<Bit, uint<1>>,
                     in %s: !firrtl.string, out %r: !firrtl.probe<uint<8>>) {
    // expected-error @below {{number of operands and types do not match: got 1 operands and 0 types}}
    firrtl.fflush %clk, %en, "f%d"(%i) : !firrtl.clock, !firrtl.uint<1>
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %clk: !firrtl.clock, in %en: !firrtl.uint<1>,
                     in %x: !firrtl.uint<8>, in %i: !firrtl.uint<4>,
                     in %e8: !firrtl.uint<8>, in %ab: !firrtl.alias<Bit, uint<1>>,
                     in %s: !firrtl.string, out %r: !firrtl.probe<uint<8>>) {
    // expected-error @below {{invalid kind of type specified: expected firrtl.fstring, but found '!firrtl.uint<1>'}}
    %t = firrtl.fstring.time : !firrtl.uint<1>
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %clk: !firrtl.clock, in %en: !firrtl.uint<1>,
                     in %x: !firrtl.uint<8>, in %i: !firrtl.uint<4>,
                     in %e8: !firrtl.uint<8>, in %ab: !firrtl.alias<Bit, uint<1>>,
                     in %s: !firrtl.string, out %r: !firrtl.probe<uint<8>>) {
    // expected-error @below {{'firrtl.fstring.hierarchicalmodulename' op result #0 must be a format string type, but got '!firrtl.uint<1>'}}
    %h = "firrtl.fstring.hierarchicalmodulename"() : () -> !firrtl.uint<1>
  }
}

// -----

// The form printed for such an op, the generic form after the op name, reads
// back.

firrtl.circuit "Top" {
  firrtl.module @Top(in %clk: !firrtl.clock, in %en: !firrtl.uint<1>,
                     in %x: !firrtl.uint<8>) {
    // expected-error @below {{'firrtl.fflush' op substitutions without output file are not allowed}}
    firrtl.fflush(%clk, %en, %x) : (!firrtl.clock, !firrtl.uint<1>, !firrtl.uint<8>) -> ()
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %clk: !firrtl.clock, in %en: !firrtl.uint<1>,
                     in %x: !firrtl.uint<8>) {
    // expected-error @below {{'firrtl.fprintf' op operand count (3) does not match with the total size (12) specified in attribute 'operandSegmentSizes'}}
    firrtl.fprintf(%clk, %en, %x) <{formatString = "a", name = "", operandSegmentSizes = array<i32: 1, 1, 5, 5>, outputFile = "f"}> : (!firrtl.clock, !firrtl.uint<1>, !firrtl.uint<8>) -> ()
  }
}

// -----

// Dictionary entries naming inherent attributes are checked when read.

firrtl.circuit "Top" {
  firrtl.module @Top(in %clk: !firrtl.clock, in %en: !firrtl.uint<1>) {
    // expected-error @below {{'firrtl.printf' op attribute 'name' failed to satisfy constraint: string attribute}}
    firrtl.printf %clk, %en, "a" {name = 1} : !firrtl.clock, !firrtl.uint<1>
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %clk: !firrtl.clock, in %en: !firrtl.uint<1>) {
    // expected-error @below {{'firrtl.fprintf' op attribute 'name' failed to satisfy constraint: string attribute}}
    firrtl.fprintf %clk, %en, "f", "a" {name = [1]} : !firrtl.clock, !firrtl.uint<1>
  }
}
