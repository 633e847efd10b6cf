// RUN: orbek-opt %s --split-input-file --verify-diagnostics

// Types.

firrtl.circuit "Top" {
  firrtl.module @Top() {
    // expected-error @below {{behavioral memory element type must be passive}}
    %m = chirrtl.combmem : !chirrtl.cmemory<bundle<a flip: uint<1>>, 4>
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {
    // expected-error @below {{expected ','}}
    %m = chirrtl.combmem : !chirrtl.cmemory<uint<8>>
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {
    // expected-error @below {{expected integer value}}
    %m = chirrtl.combmem : !chirrtl.cmemory<uint<8>, x>
  }
}

// -----

// A depth is an unsigned 64-bit number; neither a negative number nor a
// boolean reads as one.
firrtl.circuit "Top" {
  firrtl.module @Top() {
    // expected-error @below {{expected non-negative integer}}
    %m = chirrtl.combmem : !chirrtl.cmemory<uint<8>, -1>
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {
    // expected-error @below {{expected non-negative integer}}
    %m = chirrtl.seqmem Old : !chirrtl.cmemory<uint<8>, false>
  }
}

// -----

// The text of a type is read to its end.
firrtl.circuit "Top" {
  firrtl.module @Top() {
    // expected-error @below {{unexpected text after `chirrtl` type body}}
    %m = chirrtl.combmem : !chirrtl<cmemory<uint<8>, 16> 99>
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {
    %m = chirrtl.combmem : !chirrtl.cmemory<uint<8>, 16>
    // expected-error @below {{unexpected text after `chirrtl` type body}}
    %d, %p = chirrtl.memoryport Read %m {name = "r"} : (!chirrtl.cmemory<uint<8>, 16>) -> (!firrtl.uint<8>, !chirrtl.cmemoryport<1>)
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {
    // expected-error @below {{integer value too large}}
    %m = chirrtl.combmem : !chirrtl.cmemory<uint<8>, 18446744073709551616>
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {
    // expected-error @below {{expected base type, found '!firrtl.string'}}
    %m = chirrtl.combmem : !chirrtl.cmemory<string, 4>
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {
    // expected-error @below {{expected '<'}}
    %m = chirrtl.combmem : !chirrtl.cmemory
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {
    // expected-error @below {{unknown  type `foo` in dialect `chirrtl`}}
    %m = chirrtl.combmem : !chirrtl.foo
  }
}

// -----

// Behavioral memories.

firrtl.circuit "Top" {
  firrtl.module @Top() {
    // expected-error @below {{'chirrtl.combmem' op result #0 must be a behavioral memory, but got '!firrtl.uint<8>'}}
    %m = chirrtl.combmem : !firrtl.uint<8>
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {
    // expected-error @below {{'chirrtl.seqmem' op attribute 'annotations' failed to satisfy constraint: Annotation array attribute}}
    %m = chirrtl.seqmem Old {annotations = [1]} : !chirrtl.cmemory<uint<8>, 4>
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {
    // An optional entry of the wrong kind is reported, not dropped.
    // expected-error @below {{'chirrtl.combmem' op attribute 'prefix' failed to satisfy constraint: string attribute}}
    %m = chirrtl.combmem {prefix = 1} : !chirrtl.cmemory<uint<8>, 4>
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {
    // The behaviour is required.
    // expected-error @below {{expected valid keyword or string}}
    // expected-error @below {{failed to parse RUWBehaviorAttr parameter 'value'}}
    %m = chirrtl.seqmem : !chirrtl.cmemory<uint<8>, 4>
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {
    // expected-error @below {{invalid kind of attribute specified}}
    %m = chirrtl.combmem sym #firrtl<ruwbehavior Old> : !chirrtl.cmemory<uint<8>, 4>
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {
    // expected-error @below {{'chirrtl.seqmem' op requires attribute 'name'}}
    "chirrtl.seqmem"() <{annotations = [], nameKind = #firrtl<name_kind droppable_name>, ruw = #firrtl<ruwbehavior Old>}> : () -> !chirrtl.cmemory<uint<8>, 4>
  }
}

// -----

// Memory ports: the direction.

firrtl.circuit "Top" {
  firrtl.module @Top() {
    %mem = chirrtl.combmem : !chirrtl.cmemory<uint<8>, 16>
    // expected-error @below {{expected string or keyword containing one of the following enum values for attribute 'direction' [Infer, Read, Write, ReadWrite]}}
    %r_data, %r_port = chirrtl.memoryport Readwrite %mem {name = "r"} : (!chirrtl.cmemory<uint<8>, 16>) -> (!firrtl.uint<8>, !chirrtl.cmemoryport)
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {
    %mem = chirrtl.combmem : !chirrtl.cmemory<uint<8>, 16>
    // A quoted text that names no direction: the port's own wording,
    // "attribute specification", is the message.
    // expected-error @below {{invalid direction attribute specification: "readwrite"}}
    %r_data, %r_port = chirrtl.memoryport "readwrite" %mem {name = "r"} : (!chirrtl.cmemory<uint<8>, 16>) -> (!firrtl.uint<8>, !chirrtl.cmemoryport)
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {
    %mem = chirrtl.combmem : !chirrtl.cmemory<uint<8>, 16>
    // expected-error-re @below {{custom op 'chirrtl.memoryport' invalid direction attribute specification: "Foo"{{$}}}}
    %r_data, %r_port = chirrtl.memoryport "Foo" %mem {name = "r"} : (!chirrtl.cmemory<uint<8>, 16>) -> (!firrtl.uint<8>, !chirrtl.cmemoryport)
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %clk: !firrtl.clock, in %addr: !firrtl.uint<4>) {
    %mem = chirrtl.combmem : !chirrtl.cmemory<uint<8>, 16>
    // The empty string sets no direction.
    // expected-error @below {{'chirrtl.memoryport' op requires attribute 'direction'}}
    %r_data, %r_port = chirrtl.memoryport "" %mem {name = "r"} : (!chirrtl.cmemory<uint<8>, 16>) -> (!firrtl.uint<8>, !chirrtl.cmemoryport)
    chirrtl.memoryport.access %r_port[%addr], %clk : !chirrtl.cmemoryport, !firrtl.uint<4>, !firrtl.clock
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %clk: !firrtl.clock, in %addr: !firrtl.uint<4>) {
    %mem = chirrtl.combmem : !chirrtl.cmemory<uint<8>, 16>
    // expected-error @below {{'chirrtl.memoryport' op attribute 'direction' failed to satisfy constraint: Memory Direction Enum}}
    %r_data, %r_port = chirrtl.memoryport "" %mem {direction = 7 : i32, name = "r"} : (!chirrtl.cmemory<uint<8>, 16>) -> (!firrtl.uint<8>, !chirrtl.cmemoryport)
    chirrtl.memoryport.access %r_port[%addr], %clk : !chirrtl.cmemoryport, !firrtl.uint<4>, !firrtl.clock
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %clk: !firrtl.clock, in %addr: !firrtl.uint<4>) {
    %mem = chirrtl.combmem : !chirrtl.cmemory<uint<8>, 16>
    // expected-error @below {{'chirrtl.memoryport' op requires attribute 'name'}}
    %r_data, %r_port = chirrtl.memoryport Read %mem : (!chirrtl.cmemory<uint<8>, 16>) -> (!firrtl.uint<8>, !chirrtl.cmemoryport)
    chirrtl.memoryport.access %r_port[%addr], %clk : !chirrtl.cmemoryport, !firrtl.uint<4>, !firrtl.clock
  }
}

// -----

// Memory ports: uses of the port handle.

firrtl.circuit "Top" {
  firrtl.module @Top() {
    %mem = chirrtl.combmem : !chirrtl.cmemory<uint<8>, 16>
    // expected-error @below {{'chirrtl.memoryport' op port should be used by a chirrtl.memoryport.access}}
    %r_data, %r_port = chirrtl.memoryport Read %mem {name = "r"} : (!chirrtl.cmemory<uint<8>, 16>) -> (!firrtl.uint<8>, !chirrtl.cmemoryport)
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %clk: !firrtl.clock, in %addr: !firrtl.uint<4>) {
    %mem = chirrtl.combmem : !chirrtl.cmemory<uint<8>, 16>
    // expected-error @below {{'chirrtl.memoryport' op port should be used by a chirrtl.memoryport.access}}
    %r_data, %r_port = chirrtl.memoryport Read %mem {name = "r"} : (!chirrtl.cmemory<uint<8>, 16>) -> (!firrtl.uint<8>, !chirrtl.cmemoryport)
    chirrtl.memoryport.access %r_port[%addr], %clk : !chirrtl.cmemoryport, !firrtl.uint<4>, !firrtl.clock
    chirrtl.memoryport.access %r_port[%addr], %clk : !chirrtl.cmemoryport, !firrtl.uint<4>, !firrtl.clock
  }
}

// -----

// Memory ports: the inferred types.

firrtl.circuit "Top" {
  firrtl.module @Top(in %clk: !firrtl.clock, in %addr: !firrtl.uint<4>) {
    %mem = chirrtl.combmem : !chirrtl.cmemory<uint<8>, 16>
    // expected-error @below {{'chirrtl.memoryport' op inferred type(s) '!firrtl.uint<8>', '!chirrtl.cmemoryport' are incompatible with return type(s) of operation '!firrtl.uint', '!chirrtl.cmemoryport'}}
    // expected-error @below {{failed to infer returned types}}
    %r_data, %r_port = chirrtl.memoryport Read %mem {name = "r"} : (!chirrtl.cmemory<uint<8>, 16>) -> (!firrtl.uint, !chirrtl.cmemoryport)
    chirrtl.memoryport.access %r_port[%addr], %clk : !chirrtl.cmemoryport, !firrtl.uint<4>, !firrtl.clock
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %clk: !firrtl.clock, in %addr: !firrtl.uint<4>) {
    %mem = chirrtl.combmem : !chirrtl.cmemory<uint<8>, 16>
    // expected-error @below {{'chirrtl.memoryport' op result #1 must be a behavioral memory port, but got '!firrtl.uint<1>'}}
    %r_data, %r_port = chirrtl.memoryport Read %mem {name = "r"} : (!chirrtl.cmemory<uint<8>, 16>) -> (!firrtl.uint<8>, !firrtl.uint<1>)
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %x: !firrtl.uint<8>) {
    // expected-error @below {{'chirrtl.memoryport' op operand #0 must be a behavioral memory, but got '!firrtl.uint<8>'}}
    %r_data, %r_port = chirrtl.memoryport Read %x {name = "r"} : (!firrtl.uint<8>) -> (!firrtl.uint<8>, !chirrtl.cmemoryport)
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {
    %mem = chirrtl.combmem : !chirrtl.cmemory<uint<8>, 16>
    // expected-error @below {{number of operands and types do not match: got 1 operands and 2 types}}
    %r_data, %r_port = chirrtl.memoryport Read %mem {name = "r"} : (!chirrtl.cmemory<uint<8>, 16>, !firrtl.uint<1>) -> (!firrtl.uint<8>, !chirrtl.cmemoryport)
  }
}

// -----

// Accesses.

firrtl.circuit "Top" {
  firrtl.module @Top(in %clk: !firrtl.clock) {
    %mem = chirrtl.combmem : !chirrtl.cmemory<uint<8>, 16>
    %r_data, %r_port = chirrtl.memoryport Read %mem {name = "r"} : (!chirrtl.cmemory<uint<8>, 16>) -> (!firrtl.uint<8>, !chirrtl.cmemoryport)
    // expected-error @below {{'chirrtl.memoryport.access' op operand #1 must be sint or uint type, but got '!firrtl.clock'}}
    chirrtl.memoryport.access %r_port[%clk], %clk : !chirrtl.cmemoryport, !firrtl.clock, !firrtl.clock
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %addr: !firrtl.uint<4>) {
    %mem = chirrtl.combmem : !chirrtl.cmemory<uint<8>, 16>
    %r_data, %r_port = chirrtl.memoryport Read %mem {name = "r"} : (!chirrtl.cmemory<uint<8>, 16>) -> (!firrtl.uint<8>, !chirrtl.cmemoryport)
    // expected-error @below {{'chirrtl.memoryport.access' op operand #2 must be clock, but got '!firrtl.uint<4>'}}
    chirrtl.memoryport.access %r_port[%addr], %addr : !chirrtl.cmemoryport, !firrtl.uint<4>, !firrtl.uint<4>
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %clk: !firrtl.clock, in %addr: !firrtl.uint<4>) {
    %mem = chirrtl.combmem : !chirrtl.cmemory<uint<8>, 16>
    %r_data, %r_port = chirrtl.memoryport Read %mem {name = "r"} : (!chirrtl.cmemory<uint<8>, 16>) -> (!firrtl.uint<8>, !chirrtl.cmemoryport)
    // expected-error @below {{number of operands and types do not match: got 3 operands and 2 types}}
    chirrtl.memoryport.access %r_port[%addr], %clk : !chirrtl.cmemoryport, !firrtl.uint<4>
  }
}

// -----

// Debug ports.

firrtl.circuit "Top" {
  firrtl.module @Top() {
    %mem = chirrtl.combmem : !chirrtl.cmemory<uint<8>, 16>
    // expected-error @below {{'chirrtl.debugport' op inferred type(s) '!firrtl.probe<vector<uint<8>, 16>>' are incompatible with return type(s) of operation '!firrtl.rwprobe<vector<uint<8>, 16>>'}}
    // expected-error @below {{failed to infer returned types}}
    %d = chirrtl.debugport %mem {name = "d"} : (!chirrtl.cmemory<uint<8>, 16>) -> !firrtl.rwprobe<vector<uint<8>, 16>>
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {
    %mem = chirrtl.combmem : !chirrtl.cmemory<uint<8>, 16>
    // expected-error @below {{'chirrtl.debugport' op inferred type(s) '!firrtl.probe<vector<uint<8>, 16>>' are incompatible with return type(s) of operation '!firrtl.probe<vector<uint<8>, 8>>'}}
    // expected-error @below {{failed to infer returned types}}
    %d = chirrtl.debugport %mem {name = "d"} : (!chirrtl.cmemory<uint<8>, 16>) -> !firrtl.probe<vector<uint<8>, 8>>
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {
    %mem = chirrtl.combmem : !chirrtl.cmemory<uint<8>, 16>
    // expected-error @below {{'chirrtl.debugport' op inferred type(s) '!firrtl.probe<vector<uint<8>, 16>>' are incompatible with return type(s) of operation '!firrtl.probe<const.vector<uint<8>, 16>>'}}
    // expected-error @below {{failed to infer returned types}}
    %d = chirrtl.debugport %mem {name = "d"} : (!chirrtl.cmemory<uint<8>, 16>) -> !firrtl.probe<const.vector<uint<8>, 16>>
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.layer @A bind {}
  firrtl.module @Top() {
    %mem = chirrtl.combmem : !chirrtl.cmemory<uint<8>, 16>
    // expected-error @below {{'chirrtl.debugport' op inferred type(s) '!firrtl.probe<vector<uint<8>, 16>>' are incompatible with return type(s) of operation '!firrtl.probe<vector<uint<8>, 16>, @A>'}}
    // expected-error @below {{failed to infer returned types}}
    %d = chirrtl.debugport %mem {name = "d"} : (!chirrtl.cmemory<uint<8>, 16>) -> !firrtl.probe<vector<uint<8>, 16>, @A>
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {
    %mem = chirrtl.combmem : !chirrtl.cmemory<uint<8>, 16>
    // expected-error @below {{'chirrtl.debugport' op result #0 must be reference type, but got '!firrtl.vector<uint<8>, 16>'}}
    %d = chirrtl.debugport %mem {name = "d"} : (!chirrtl.cmemory<uint<8>, 16>) -> !firrtl.vector<uint<8>, 16>
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {
    %mem = chirrtl.combmem : !chirrtl.cmemory<uint<8>, 16>
    // expected-error @below {{'chirrtl.debugport' op requires attribute 'name'}}
    %d = chirrtl.debugport %mem : (!chirrtl.cmemory<uint<8>, 16>) -> !firrtl.probe<vector<uint<8>, 16>>
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {
    %mem = chirrtl.combmem : !chirrtl.cmemory<uint<8>, 16>
    // The generic form converts properties before verification.
    // expected-error @below {{Invalid attribute `direction` in property conversion: 7 : i32}}
    %r_data, %r_port = "chirrtl.memoryport"(%mem) <{annotations = [], direction = 7 : i32, name = "r"}> : (!chirrtl.cmemory<uint<8>, 16>) -> (!firrtl.uint<8>, !chirrtl.cmemoryport)
  }
}
