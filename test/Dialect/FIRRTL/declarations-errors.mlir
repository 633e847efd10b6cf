// RUN: orbek-opt %s --split-input-file --verify-diagnostics

// Declarations stand only in module bodies and the statements that hold
// them.

firrtl.circuit "Top" {
  firrtl.module @Top() {}
  // expected-error @below {{'firrtl.wire' op expects parent op to be one of 'firrtl.contract, firrtl.module, firrtl.layerblock, firrtl.match, firrtl.when, sv.ifdef'}}
  %w = firrtl.wire : !firrtl.uint<1>
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {}
  firrtl.class @C(in %x: !firrtl.string) {
    // expected-error @below {{'firrtl.node' op expects parent op to be one of 'firrtl.contract, firrtl.module, firrtl.layerblock, firrtl.match, firrtl.when, sv.ifdef'}}
    %n = firrtl.node %x : !firrtl.string
  }
}

// -----

// Outside any module, with operands of constants that may stand anywhere.
%clk = firrtl.specialconstant 1 : !firrtl.clock
%rst = firrtl.constant 0 : !firrtl.uint<1>
// expected-error @below {{'firrtl.reg' op expects parent op to be one of 'firrtl.contract, firrtl.module, firrtl.layerblock, firrtl.match, firrtl.when, sv.ifdef'}}
%r = firrtl.reg %clk : !firrtl.clock, !firrtl.uint<1>

// -----

%clk = firrtl.specialconstant 1 : !firrtl.clock
%rst = firrtl.constant 0 : !firrtl.uint<1>
// expected-error @below {{'firrtl.regreset' op expects parent op to be one of 'firrtl.contract, firrtl.module, firrtl.layerblock, firrtl.match, firrtl.when, sv.ifdef'}}
%rr = firrtl.regreset %clk, %rst, %rst : !firrtl.clock, !firrtl.uint<1>, !firrtl.uint<1>, !firrtl.uint<1>

// -----

// Required properties, checked in record order.

firrtl.circuit "Top" {
  firrtl.module @Top() {
    // expected-error @below {{'firrtl.wire' op requires attribute 'annotations'}}
    %w = "firrtl.wire"() : () -> !firrtl.uint<1>
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {
    // expected-error @below {{'firrtl.wire' op requires attribute 'name'}}
    %w = "firrtl.wire"() <{annotations = []}> : () -> !firrtl.uint<1>
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %x: !firrtl.uint<1>) {
    // expected-error @below {{'firrtl.node' op requires attribute 'nameKind'}}
    %n = "firrtl.node"(%x) <{annotations = [], name = "n"}> : (!firrtl.uint<1>) -> !firrtl.uint<1>
  }
}

// -----

// Property kinds, checked in declaration order: name, nameKind, annotations,
// inner_sym, forceable.

firrtl.circuit "Top" {
  firrtl.module @Top() {
    // expected-error @below {{'firrtl.wire' op attribute 'name' failed to satisfy constraint: string attribute}}
    %w = "firrtl.wire"() {annotations = [], name = 1 : i32, nameKind = #firrtl<name_kind droppable_name>} : () -> !firrtl.uint<1>
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {
    // expected-error @below {{'firrtl.wire' op attribute 'nameKind' failed to satisfy constraint: name kind}}
    %w = "firrtl.wire"() {annotations = [], name = "w", nameKind = 1 : i32} : () -> !firrtl.uint<1>
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {
    // expected-error @below {{'firrtl.wire' op attribute 'annotations' failed to satisfy constraint: Annotation array attribute}}
    %w = firrtl.wire {annotations = [1 : i32]} : !firrtl.uint<1>
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {
    // expected-error @below {{'firrtl.wire' op attribute 'inner_sym' failed to satisfy constraint: Inner symbol definition}}
    %w = "firrtl.wire"() {annotations = [], inner_sym = "s", name = "w", nameKind = #firrtl<name_kind droppable_name>} : () -> !firrtl.uint<1>
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {
    // expected-error @below {{'firrtl.wire' op attribute 'forceable' failed to satisfy constraint: unit attribute}}
    %w = "firrtl.wire"() {annotations = [], forceable = true, name = "w", nameKind = #firrtl<name_kind droppable_name>} : () -> !firrtl.uint<1>
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {
    // expected-error @below {{Invalid attribute `annotations` in property conversion: 1 : i32}}
    %w = "firrtl.wire"() <{annotations = 1 : i32, name = "w", nameKind = #firrtl<name_kind droppable_name>}> : () -> !firrtl.uint<1>
  }
}

// -----

// The probe result group.

firrtl.circuit "Top" {
  firrtl.module @Top() {
    // expected-error @below {{'firrtl.wire' op result group starting at #1 requires 0 or 1 element, but found 2}}
    %w:3 = "firrtl.wire"() <{annotations = [], forceable, name = "w", nameKind = #firrtl<name_kind droppable_name>}> : () -> (!firrtl.uint<1>, !firrtl.rwprobe<uint<1>>, !firrtl.rwprobe<uint<1>>)
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {
    // expected-error @below {{'firrtl.wire' op result #1 must be reference type, but got '!firrtl.uint<1>'}}
    %w:2 = "firrtl.wire"() <{annotations = [], forceable, name = "w", nameKind = #firrtl<name_kind droppable_name>}> : () -> (!firrtl.uint<1>, !firrtl.uint<1>)
  }
}

// -----

// Forceability: the attribute and the probe result go together; the probe
// is a read-write probe of the passive data type.

firrtl.circuit "Top" {
  firrtl.module @Top() {
    // expected-error @below {{'firrtl.wire' op must have ref result iff marked forceable}}
    %w = "firrtl.wire"() <{annotations = [], forceable, name = "w", nameKind = #firrtl<name_kind droppable_name>}> : () -> !firrtl.uint<1>
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %clk: !firrtl.clock) {
    // expected-error @below {{'firrtl.reg' op must have ref result iff marked forceable}}
    %r, %r_ref = firrtl.reg %clk : !firrtl.clock, !firrtl.uint<1>, !firrtl.rwprobe<uint<1>>
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {
    // expected-error @below {{'firrtl.wire' op has data that is not a base type}}
    %w, %w_ref = firrtl.wire forceable : !firrtl.string, !firrtl.rwprobe<uint<1>>
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {
    // expected-error @below {{'firrtl.wire' op cannot force a declaration of constant type}}
    %w, %w_ref = firrtl.wire forceable : !firrtl.const.uint<1>, !firrtl.rwprobe<uint<1>>
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {
    // A forceable wire of a non-passive type has the probe of its passive form.
    // expected-error @below {{'firrtl.wire' op reference result of incorrect type, found '!firrtl.rwprobe<bundle<a: uint<2>>>', expected '!firrtl.rwprobe<bundle<a: uint<1>>>'}}
    %w, %w_ref = firrtl.wire forceable : !firrtl.bundle<a flip: uint<1>>, !firrtl.rwprobe<bundle<a: uint<2>>>
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {
    // expected-error @below {{'firrtl.wire' op reference result of incorrect type, found '!firrtl.probe<uint<1>>', expected '!firrtl.rwprobe<uint<1>>'}}
    %w, %w_ref = firrtl.wire forceable : !firrtl.uint<1>, !firrtl.probe<uint<1>>
  }
}

// -----

// Inner symbols name result 0 and its fields.

firrtl.circuit "Top" {
  firrtl.module @Top() {
    // expected-error @below {{'firrtl.wire' op field id:'3' is greater than the maximum field id:'2'}}
    %w = firrtl.wire sym [<@w,3,public>] : !firrtl.bundle<a: uint<1>, b: uint<1>>
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {
    // expected-error @below {{'firrtl.wire' op has empty list of inner symbols}}
    %w = firrtl.wire sym [] : !firrtl.uint<1>
  }
}

// -----

// Wires: domain operands and associations.

firrtl.circuit "Top" {
  firrtl.module @Top(in %x: !firrtl.uint<1>) {
    // expected-error @below {{'firrtl.wire' op operand #0 must be variadic of a domain type, but got '!firrtl.uint<1>'}}
    %w = "firrtl.wire"(%x) <{annotations = [], name = "w", nameKind = #firrtl<name_kind droppable_name>}> : (!firrtl.uint<1>) -> !firrtl.uint<1>
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %c: !firrtl.domain<@C()>) {
    // expected-error @below {{'firrtl.wire' op of domain type must not have domain associations}}
    %w = firrtl.wire domains [%c] : !firrtl.domain<@C()> domains [!firrtl.domain<@C()>]
  }
}

// -----

firrtl.circuit "Top" {
  // expected-note @below {{first domain operand here}}
  firrtl.module @Top(in %a0: !firrtl.domain<@A()>, in %b: !firrtl.domain<@B()>,
                     // expected-note @below {{additional colliding domain operand here}}
                     in %a1: !firrtl.domain<@A()>,
                     // expected-note @below {{additional colliding domain operand here}}
                     in %a2: !firrtl.domain<@A()>) {
    // expected-error @below {{'firrtl.wire' op associated with multiple operands of 'A' kind}}
    %w = firrtl.wire domains [%a0, %b, %a1, %a2] : !firrtl.uint<1> domains [!firrtl.domain<@A()>, !firrtl.domain<@B()>, !firrtl.domain<@A()>, !firrtl.domain<@A()>]
  }
}

// -----

// Two colliding kinds give two errors, in the order the kinds first occur.
firrtl.circuit "Top" {
  firrtl.module @Top(
      // expected-note @below {{first domain operand here}}
      in %b0: !firrtl.domain<@B()>,
      // expected-note @below {{first domain operand here}}
      in %a0: !firrtl.domain<@A()>,
      // expected-note @below {{additional colliding domain operand here}}
      in %a1: !firrtl.domain<@A()>,
      // expected-note @below {{additional colliding domain operand here}}
      in %b1: !firrtl.domain<@B()>) {
    // expected-error @below {{'firrtl.wire' op associated with multiple operands of 'B' kind}}
    // expected-error @below {{'firrtl.wire' op associated with multiple operands of 'A' kind}}
    %w = firrtl.wire domains [%b0, %a0, %a1, %b1] : !firrtl.uint<1> domains [!firrtl.domain<@B()>, !firrtl.domain<@A()>, !firrtl.domain<@A()>, !firrtl.domain<@B()>]
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %c: !firrtl.domain<@C()>) {
    // expected-error @below {{number of operands and types do not match: got 1 operands and 0 types}}
    %w = firrtl.wire domains [%c] : !firrtl.uint<1>
  }
}

// -----

// Wires: the layer of a probe-typed wire.

firrtl.circuit "Top" {
  firrtl.module @Top() {
    // expected-error @below {{'firrtl.wire' op is associated with layer '@A', but this layer was not defined}}
    %w = firrtl.wire : !firrtl.probe<uint<1>, @A>
  }
}

// -----

firrtl.circuit "Top" {
  // expected-note @below {{symbol refers to this op}}
  firrtl.module @Top() {
    // expected-error @below {{'firrtl.wire' op is associated with layer '@Top', but symbol '@Top' does not refer to a 'firrtl.layer' op}}
    %w = firrtl.wire : !firrtl.probe<uint<1>, @Top>
  }
}

// -----

// Nodes.

firrtl.circuit "Top" {
  firrtl.module @Top(in %b: !firrtl.bundle<a flip: uint<1>>) {
    // expected-error @below {{'firrtl.node' op operand #0 must be a passive base type (contain no flips), but got '!firrtl.bundle<a flip: uint<1>>'}}
    %n = firrtl.node %b : !firrtl.bundle<a flip: uint<1>>
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %s: !firrtl.string) {
    // expected-error @below {{'firrtl.node' op operand #0 must be a passive base type (contain no flips), but got '!firrtl.string'}}
    %n = firrtl.node %s : !firrtl.string
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %x: !firrtl.uint<1>) {
    // expected-error @below {{'firrtl.node' op failed to verify that all of {input, result} have same type}}
    %n = "firrtl.node"(%x) <{annotations = [], name = "n", nameKind = #firrtl<name_kind droppable_name>}> : (!firrtl.uint<1>) -> !firrtl.alias<Bit, uint<1>>
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {
    %c = firrtl.constant 1 : !firrtl.const.uint<1>
    // expected-error @below {{cannot force a node of type '!firrtl.const.uint<1>'}}
    %n, %n_ref = firrtl.node %c forceable : !firrtl.const.uint<1>
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {
    %c = firrtl.constant 1 : !firrtl.const.uint<1>
    // expected-error @below {{'firrtl.node' op cannot force a declaration of constant type}}
    %n:2 = "firrtl.node"(%c) <{annotations = [], forceable, name = "n", nameKind = #firrtl<name_kind droppable_name>}> : (!firrtl.const.uint<1>) -> (!firrtl.const.uint<1>, !firrtl.rwprobe<uint<1>>)
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %x: !firrtl.uint<1>) {
    // A probe the inferred types do not have.
    // expected-error @below {{'firrtl.node' op must have ref result iff marked forceable}}
    %n:2 = "firrtl.node"(%x) <{annotations = [], name = "n", nameKind = #firrtl<name_kind droppable_name>}> : (!firrtl.uint<1>) -> (!firrtl.uint<1>, !firrtl.rwprobe<uint<1>>)
  }
}

// -----

// Registers.

firrtl.circuit "Top" {
  firrtl.module @Top(in %x: !firrtl.uint<1>) {
    // expected-error @below {{'firrtl.reg' op operand #0 must be clock, but got '!firrtl.uint<1>'}}
    %r = "firrtl.reg"(%x) <{annotations = [], name = "r", nameKind = #firrtl<name_kind droppable_name>}> : (!firrtl.uint<1>) -> !firrtl.uint<1>
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %x: !firrtl.uint<1>) {
    // expected-error @below {{invalid kind of type specified}}
    %r = firrtl.reg %x : !firrtl.uint<1>, !firrtl.uint<1>
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %clk: !firrtl.clock) {
    // expected-error @below {{number of operands and types do not match: got 2 operands and 1 types}}
    %r = firrtl.reg %clk, %clk : !firrtl.clock, !firrtl.uint<1>
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %clk: !firrtl.clock) {
    // expected-error @below {{'firrtl.reg' op result #0 must be a passive non-'const' base type that does not contain analog, but got '!firrtl.const.uint<1>'}}
    %r = firrtl.reg %clk : !firrtl.clock, !firrtl.const.uint<1>
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %clk: !firrtl.clock) {
    // expected-error @below {{'firrtl.reg' op result #0 must be a passive non-'const' base type that does not contain analog, but got '!firrtl.bundle<a: analog<1>>'}}
    %r = firrtl.reg %clk : !firrtl.clock, !firrtl.bundle<a: analog<1>>
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %clk: !firrtl.clock) {
    // expected-error @below {{'firrtl.reg' op result #0 must be a passive non-'const' base type that does not contain analog, but got '!firrtl.bundle<a flip: uint<1>>'}}
    %r = firrtl.reg %clk : !firrtl.clock, !firrtl.bundle<a flip: uint<1>>
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %clk: !firrtl.clock) {
    // expected-error @below {{'firrtl.reg' op result #0 must be a passive non-'const' base type that does not contain analog, but got '!firrtl.string'}}
    %r = firrtl.reg %clk : !firrtl.clock, !firrtl.string
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %clk: !firrtl.clock, in %rst: !firrtl.uint<2>, in %x: !firrtl.uint<8>) {
    // expected-error @below {{'firrtl.regreset' op operand #1 must be Reset, but got '!firrtl.uint<2>'}}
    %r = firrtl.regreset %clk, %rst, %x : !firrtl.clock, !firrtl.uint<2>, !firrtl.uint<8>, !firrtl.uint<8>
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %clk: !firrtl.clock, in %rst: !firrtl.uint<1>, in %s: !firrtl.string) {
    // expected-error @below {{'firrtl.regreset' op operand #2 must be a base type, but got '!firrtl.string'}}
    %r = firrtl.regreset %clk, %rst, %s : !firrtl.clock, !firrtl.uint<1>, !firrtl.string, !firrtl.uint<8>
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %clk: !firrtl.clock, in %rst: !firrtl.uint<1>, in %x: !firrtl.sint<8>) {
    // expected-error-re @below {{{{^}}type mismatch between register '!firrtl.uint<8>' and reset value '!firrtl.sint<8>'}}
    %r = firrtl.regreset %clk, %rst, %x : !firrtl.clock, !firrtl.uint<1>, !firrtl.sint<8>, !firrtl.uint<8>
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %clk: !firrtl.clock, in %rst: !firrtl.uint<1>, in %x: !firrtl.vector<uint<8>, 3>) {
    // expected-error @below {{type mismatch between register '!firrtl.vector<uint<8>, 2>' and reset value '!firrtl.vector<uint<8>, 3>'}}
    %r = firrtl.regreset %clk, %rst, %x : !firrtl.clock, !firrtl.uint<1>, !firrtl.vector<uint<8>, 3>, !firrtl.vector<uint<8>, 2>
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %clk: !firrtl.clock, in %rst: !firrtl.uint<1>) {
    // expected-error @below {{number of operands and types do not match: got 2 operands and 3 types}}
    %r = firrtl.regreset %clk, %rst : !firrtl.clock, !firrtl.uint<1>, !firrtl.uint<1>, !firrtl.uint<1>
  }
}

// -----

// Verbatim wires.

firrtl.circuit "Top" {
  firrtl.module @Top() {
    // expected-error @below {{'firrtl.verbatim.wire' op requires attribute 'text'}}
    %v = "firrtl.verbatim.wire"() : () -> !firrtl.uint<1>
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {
    // expected-error @below {{'firrtl.verbatim.wire' op result #0 must be a base type, but got '!firrtl.string'}}
    %v = firrtl.verbatim.wire "v" : () -> !firrtl.string
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {
    // expected-error @below {{'firrtl.verbatim.wire' op attribute 'symbols' failed to satisfy constraint: name reference array attribute}}
    %v = firrtl.verbatim.wire "v" : () -> !firrtl.uint<1> {symbols = ["x"]}
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {
    // expected-error @below {{expected attribute value}}
    %v = firrtl.verbatim.wire : () -> !firrtl.uint<1>
  }
}
