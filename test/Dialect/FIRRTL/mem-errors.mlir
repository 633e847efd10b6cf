// RUN: orbek-opt %s --split-input-file --verify-diagnostics

// Generated checks: parent, required properties, property constraints and
// result types.

firrtl.circuit "Top" {
  // expected-error @below {{'firrtl.mem' op expects parent op to be one of 'firrtl.contract, firrtl.module, firrtl.layerblock, firrtl.match, firrtl.when, sv.ifdef'}}
  %m_r = firrtl.mem Undefined {depth = 4 : i64, name = "m", portNames = ["r"], readLatency = 0 : i32, writeLatency = 1 : i32} : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data flip: uint<8>>
  firrtl.module @Top() {}
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {
    // expected-error @below {{'firrtl.mem' op requires attribute 'depth'}}
    %m_r = firrtl.mem Undefined {name = "m", portNames = ["r"], readLatency = 0 : i32, writeLatency = 1 : i32} : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data flip: uint<8>>
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {
    // expected-error @below {{'firrtl.mem' op attribute 'depth' failed to satisfy constraint: 64-bit signless integer attribute whose minimum value is 1}}
    %m_r = firrtl.mem Undefined {depth = 0 : i64, name = "m", portNames = ["r"], readLatency = 0 : i32, writeLatency = 1 : i32} : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data flip: uint<8>>
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {
    // expected-error @below {{'firrtl.mem' op attribute 'readLatency' failed to satisfy constraint: 32-bit signless integer attribute whose minimum value is 0}}
    %m_r = firrtl.mem Undefined {depth = 4 : i64, name = "m", portNames = ["r"], readLatency = -1 : i32, writeLatency = 1 : i32} : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data flip: uint<8>>
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {
    // expected-error @below {{'firrtl.mem' op attribute 'writeLatency' failed to satisfy constraint: 32-bit signless integer attribute whose minimum value is 1}}
    %m_r = firrtl.mem Undefined {depth = 4 : i64, name = "m", portNames = ["r"], readLatency = 0 : i32, writeLatency = 0 : i32} : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data flip: uint<8>>
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {
    // An entry of the wrong kind is reported, not dropped.
    // expected-error @below {{'firrtl.mem' op attribute 'prefix' failed to satisfy constraint: string attribute}}
    %m_r = firrtl.mem Undefined {depth = 4 : i64, name = "m", portNames = ["r"], prefix = 1 : i32, readLatency = 0 : i32, writeLatency = 1 : i32} : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data flip: uint<8>>
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {
    // expected-error @below {{'firrtl.mem' op result #0 must be variadic of FIRRTLType, but got 'i8'}}
    %m_r = firrtl.mem Undefined {depth = 4 : i64, name = "m", portNames = ["r"], readLatency = 0 : i32, writeLatency = 1 : i32} : i8
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {
    // expected-error @below {{expected ::orbek::firrtl::RUWBehavior to be one of: Undefined, Old, New}}
    // expected-error @below {{failed to parse RUWBehaviorAttr parameter 'value'}}
    %m_r = firrtl.mem Sometimes {depth = 4 : i64, name = "m", portNames = ["r"], readLatency = 0 : i32, writeLatency = 1 : i32} : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data flip: uint<8>>
  }
}

// -----

// The shape the ports are read from.

firrtl.circuit "Top" {
  firrtl.module @Top() {
    // expected-error @below {{'firrtl.mem' op has no ports}}
    "firrtl.mem"() <{annotations = [], depth = 4 : i64, name = "m", nameKind = #firrtl<name_kind droppable_name>, portAnnotations = [], portNames = [], readLatency = 0 : i32, ruw = #firrtl<ruwbehavior Undefined>, writeLatency = 1 : i32}> : () -> ()
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {
    // expected-error @below {{'firrtl.mem' op has 1 port names for 2 ports}}
    %m:2 = firrtl.mem Undefined {depth = 4 : i64, name = "m", portNames = ["r"], readLatency = 0 : i32, writeLatency = 1 : i32} : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data flip: uint<8>>, !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data flip: uint<8>>
  }
}

// -----

// MemOp::verify, step by step.

firrtl.circuit "Top" {
  firrtl.module @Top() {
    // expected-error @below {{'firrtl.mem' op has non-unique port name "r"}}
    %m:2 = firrtl.mem Undefined {depth = 4 : i64, name = "m", portNames = ["r", "r"], readLatency = 0 : i32, writeLatency = 1 : i32} : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data flip: uint<8>>, !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data flip: uint<8>>
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {
    // An extra field makes a bundle match no port layout.
    // expected-error @below {{'firrtl.mem' op has an invalid type on port "r" (expected Read/Write/ReadWrite/Debug)}}
    %m_r = firrtl.mem Undefined {depth = 4 : i64, name = "m", portNames = ["r"], readLatency = 0 : i32, writeLatency = 1 : i32} : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data flip: uint<8>, x: uint<1>>
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {
    // expected-error @below {{'firrtl.mem' op has an invalid type on port "r" (expected Read/Write/ReadWrite/Debug)}}
    %m_r = firrtl.mem Undefined {depth = 4 : i64, name = "m", portNames = ["r"], readLatency = 0 : i32, writeLatency = 1 : i32} : !firrtl.uint<8>
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {
    // expected-error @below {{'firrtl.mem' op cannot have only one port of debug type. Debug port can only exist alongside other read/write/read-write port}}
    %m_d = firrtl.mem Undefined {depth = 4 : i64, name = "m", portNames = ["d"], readLatency = 0 : i32, writeLatency = 1 : i32} : !firrtl.probe<vector<uint<8>, 4>>
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {
    // expected-error @below {{'firrtl.mem' op debug ports must be a RefType of FVectorType}}
    %m_r, %m_d = firrtl.mem Undefined {depth = 4 : i64, name = "m", portNames = ["r", "d"], readLatency = 0 : i32, writeLatency = 1 : i32} : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data flip: uint<8>>, !firrtl.probe<uint<8>>
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {
    // expected-error @below {{'firrtl.mem' op has non-passive data type on port "r" (memory types must be passive)}}
    %m_r = firrtl.mem Undefined {depth = 4 : i64, name = "m", portNames = ["r"], readLatency = 0 : i32, writeLatency = 1 : i32} : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data flip: bundle<a flip: uint<1>>>
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {
    // expected-error @below {{'firrtl.mem' op has a data type that contains an analog type on port "r" (memory types cannot contain analog types)}}
    %m_r = firrtl.mem Undefined {depth = 4 : i64, name = "m", portNames = ["r"], readLatency = 0 : i32, writeLatency = 1 : i32} : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data flip: analog<8>>
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {
    // The read fields in another order: still a read port, of the wrong type.
    // expected-error @below {{'firrtl.mem' op has an invalid type for port "r" of determined kind "read" (expected '!firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data flip: uint<8>>', but got '!firrtl.bundle<en: uint<1>, addr: uint<2>, clk: clock, data flip: uint<8>>')}}
    %m_r = firrtl.mem Undefined {depth = 4 : i64, name = "m", portNames = ["r"], readLatency = 0 : i32, writeLatency = 1 : i32} : !firrtl.bundle<en: uint<1>, addr: uint<2>, clk: clock, data flip: uint<8>>
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {
    // Depth 1025 needs an eleven-bit address.
    // expected-error @below {{of determined kind "read" (expected '!firrtl.bundle<addr: uint<11>, en: uint<1>, clk: clock, data flip: uint<8>>'}}
    %m_r = firrtl.mem Undefined {depth = 1025 : i64, name = "m", portNames = ["r"], readLatency = 0 : i32, writeLatency = 1 : i32} : !firrtl.bundle<addr: uint<10>, en: uint<1>, clk: clock, data flip: uint<8>>
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {
    // The first masked port fixes the mask width.
    // expected-error @below {{'firrtl.mem' op has an invalid type for port "w2" of determined kind "write" (expected '!firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<2>>'}}
    %m_w1, %m_w2 = firrtl.mem Undefined {depth = 4 : i64, name = "m", portNames = ["w1", "w2"], readLatency = 0 : i32, writeLatency = 1 : i32} : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<2>>, !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<4>>
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {
    // expected-error @below {{'firrtl.mem' op has an invalid type for port "d" of determined kind "dbg" (expected '!firrtl.probe<vector<uint<8>, 4>>', but got '!firrtl.rwprobe<vector<uint<8>, 4>>')}}
    %m_r, %m_d = firrtl.mem Undefined {depth = 4 : i64, name = "m", portNames = ["r", "d"], readLatency = 0 : i32, writeLatency = 1 : i32} : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data flip: uint<8>>, !firrtl.rwprobe<vector<uint<8>, 4>>
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {
    // expected-error @below {{'firrtl.mem' op has an invalid type for port "d" of determined kind "dbg" (expected '!firrtl.probe<vector<uint<8>, 4>>', but got '!firrtl.probe<vector<uint<8>, 5>>')}}
    %m_r, %m_d = firrtl.mem Undefined {depth = 4 : i64, name = "m", portNames = ["r", "d"], readLatency = 0 : i32, writeLatency = 1 : i32} : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data flip: uint<8>>, !firrtl.probe<vector<uint<8>, 5>>
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {
    // The data types must be the same type: const counts.
    // expected-error @below {{'firrtl.mem' op port "r2" has a different type than port "r1" (expected '!firrtl.uint<8>', but got '!firrtl.const.uint<8>')}}
    %m_r1, %m_r2 = firrtl.mem Undefined {depth = 4 : i64, name = "m", portNames = ["r1", "r2"], readLatency = 0 : i32, writeLatency = 1 : i32} : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data flip: uint<8>>, !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data flip: const.uint<8>>
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {
    // expected-error @below {{'firrtl.mem' op the mask width cannot be greater than data width}}
    %m_w = firrtl.mem Undefined {depth = 4 : i64, name = "m", portNames = ["w"], readLatency = 0 : i32, writeLatency = 1 : i32} : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<9>>
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {
    // An uninferred mask is wider than any known data width.
    // expected-error @below {{'firrtl.mem' op the mask width cannot be greater than data width}}
    %m_w = firrtl.mem Undefined {depth = 4 : i64, name = "m", portNames = ["w"], readLatency = 0 : i32, writeLatency = 1 : i32} : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data: uint<8>, mask: uint>
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {
    // Without result names the parser supplies no port annotation entries.
    // expected-error @below {{'firrtl.mem' op the number of result annotations should be equal to the number of results}}
    firrtl.mem Undefined {depth = 4 : i64, name = "m", portNames = ["r"], readLatency = 0 : i32, writeLatency = 1 : i32} : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data flip: uint<8>>
  }
}

// -----

// The result count the text binds is only compared with the types: a huge
// one is an error, not an allocation of that many port annotations.
firrtl.circuit "HugeResultGroup" {
  firrtl.module @HugeResultGroup() {
    // expected-error @below {{operation defines 1 results but was provided 9223372036854775807 to bind}}
    %p:9223372036854775807 = firrtl.mem Undefined {depth = 2 : i64, name = "p", portNames = ["r"], readLatency = 0 : i32, writeLatency = 1 : i32} : !firrtl.bundle<addr: uint<1>, en: uint<1>, clk: clock, data flip: uint<3>>
  }
}
