// RUN: orbek-opt %s --split-input-file --verify-diagnostics

firrtl.circuit "Top" {
  firrtl.module @Top() {
    // expected-error @below {{'firrtl.domain' op expects parent op 'firrtl.circuit'}}
    "firrtl.domain"() <{sym_name = "D", fields = []}> : () -> ()
  }
}

// -----

firrtl.circuit "Top" {
  // expected-error @below {{'firrtl.domain' op attribute 'fields' failed to satisfy constraint: an array of domain fields}}
  firrtl.domain @D ["x"]
}

// -----

firrtl.circuit "Top" {
  firrtl.domain @D
  firrtl.module @Top() {
    // expected-error @below {{'firrtl.domain.anon' op references undefined symbol '@Nope'}}
    %d = firrtl.domain.anon : !firrtl.domain<@Nope()>
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {
    // expected-error @below {{'firrtl.domain.anon' op references symbol '@Top' which is not a domain}}
    %d = firrtl.domain.anon : !firrtl.domain<@Top()>
  }
}

// -----

// The type's fields are checked against the declaration, first by count,
// then field by field.

firrtl.circuit "Top" {
  firrtl.domain @D [#firrtl.domain.field<"x", !firrtl.integer>, #firrtl.domain.field<"y", !firrtl.string>]
  firrtl.module @Top() {
    // expected-error @below {{domain type has 1 fields but domain definition has 2 fields}}
    %a = firrtl.domain.anon : !firrtl.domain<@D(x: !firrtl.integer)>
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.domain @D [#firrtl.domain.field<"x", !firrtl.integer>, #firrtl.domain.field<"y", !firrtl.string>]
  firrtl.module @Top() {
    // expected-error @below {{domain type field 0 has name 'y' but domain definition expects 'x'}}
    %a = firrtl.domain.anon : !firrtl.domain<@D(y: !firrtl.string, x: !firrtl.integer)>
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.domain @D [#firrtl.domain.field<"x", !firrtl.integer>]
  firrtl.module @Top(in %s: !firrtl.string) {
    // The values match the type; the type does not match the declaration.
    // expected-error @below {{domain type field 'x' has type '!firrtl.string' but domain definition expects '!firrtl.integer'}}
    %a = firrtl.domain.create(%s) : !firrtl.domain<@D(x: !firrtl.string)>
  }
}

// -----

// Ports and wires of domain type are checked the same way.

firrtl.circuit "Top" {
  // expected-error @below {{domain type references undefined symbol '@D'}}
  firrtl.module @Top(in %d: !firrtl.domain<@D()>) {}
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {
    // expected-error @below {{domain type references symbol '@Top' which is not a domain}}
    %w = firrtl.wire : !firrtl.domain<@Top()>
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.domain @D
  // expected-error @below {{'firrtl.domain.anon' op expects parent op to be one of 'firrtl.contract, firrtl.module, firrtl.layerblock, firrtl.match, firrtl.when, sv.ifdef'}}
  %d = "firrtl.domain.anon"() <{name = "d"}> : () -> !firrtl.domain<@D()>
}

// -----

firrtl.circuit "Top" {
  firrtl.domain @D [#firrtl.domain.field<"x", !firrtl.integer>]
  firrtl.module @Top(in %a: !firrtl.integer) {
    // expected-error @below {{'firrtl.domain.create' op has 2 field value(s) but domain '@D' expects 1 field(s)}}
    %d = "firrtl.domain.create"(%a, %a) <{name = "d"}> : (!firrtl.integer, !firrtl.integer) -> !firrtl.domain<@D(x: !firrtl.integer)>
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.domain @D [#firrtl.domain.field<"x", !firrtl.integer>]
  firrtl.module @Top(in %a: !firrtl.string) {
    // expected-error @below {{'firrtl.domain.create' op field value 0 has type '!firrtl.string' but domain field '"x"' expects type '!firrtl.integer'}}
    %d = "firrtl.domain.create"(%a) <{name = "d"}> : (!firrtl.string) -> !firrtl.domain<@D(x: !firrtl.integer)>
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.domain @D
  firrtl.module @Top() {
    // expected-error @below {{'firrtl.domain.anon' op requires attribute 'name'}}
    %d = "firrtl.domain.anon"() : () -> !firrtl.domain<@D()>
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %a: !firrtl.integer) {
    // The position after the type is the next token.
    // expected-error @+2 {{number of field values (1) does not match domain field count (2)}}
    %d = firrtl.domain.create(%a) : !firrtl.domain<@D(x: !firrtl.integer, y: !firrtl.string)>
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %a: !firrtl.integer) {
    // expected-error @+2 {{expected domain type}}
    %d = firrtl.domain.create(%a) : !firrtl.string
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {
    // expected-error @below {{invalid kind of type specified: expected firrtl.domain, but found '!firrtl.string'}}
    %d = firrtl.domain.anon : !firrtl.string
  }
}

// -----

// Definitions: flow, single driver.

firrtl.circuit "Top" {
  firrtl.domain @D
  firrtl.module @Top(in %in: !firrtl.domain<@D()>) {
    // expected-note @below {{the destination was defined here}}
    %d = firrtl.domain.anon : !firrtl.domain<@D()>
    // The shared flow check names only ports, instances, objects, memories
    // and namable declarations.
    // expected-error @below {{connect has invalid flow: the destination expression has source flow, expected sink or duplex flow}}
    firrtl.domain.define %d, %in : !firrtl.domain<@D()>
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.domain @D
  // expected-note @below {{the destination was defined here}}
  firrtl.module @Top(in %in: !firrtl.domain<@D()>, in %in2: !firrtl.domain<@D()>) {
    // expected-error @below {{connect has invalid flow: the destination expression "in2" has source flow, expected sink or duplex flow}}
    firrtl.domain.define %in2, %in : !firrtl.domain<@D()>
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.domain @D
  firrtl.module @Top(in %in: !firrtl.domain<@D()>, out %out: !firrtl.domain<@D()>) {
    // expected-error @below {{destination cannot be driven by multiple operations}}
    firrtl.domain.define %out, %in : !firrtl.domain<@D()>
    // Verification stops at the first op that reports.
    // expected-note @below {{other driver is here}}
    firrtl.domain.define %out, %in : !firrtl.domain<@D()>
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.domain @D
  firrtl.domain @E
  firrtl.module @Top(in %in: !firrtl.domain<@D()>, out %out: !firrtl.domain<@E()>) {
    // expected-error @below {{'firrtl.domain.define' op requires all operands to have the same type}}
    "firrtl.domain.define"(%out, %in) : (!firrtl.domain<@E()>, !firrtl.domain<@D()>) -> ()
  }
}

// -----

// Field access.

firrtl.circuit "Top" {
  firrtl.domain @D [#firrtl.domain.field<"x", !firrtl.integer>]
  firrtl.module @Top(in %d: !firrtl.domain<@D(x: !firrtl.integer)>) {
    // expected-error @below {{unknown field 'y' in domain type}}
    %y = firrtl.domain.subfield %d[y] : !firrtl.domain<@D(x: !firrtl.integer)>
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.domain @D [#firrtl.domain.field<"x", !firrtl.integer>]
  firrtl.module @Top(in %d: !firrtl.domain<@D(x: !firrtl.integer)>) {
    // expected-error @below {{failed to infer returned types}}
    // expected-error @below {{field index 1 is greater than the number of fields in the domain}}
    %y = "firrtl.domain.subfield"(%d) <{fieldIndex = 1 : i32}> : (!firrtl.domain<@D(x: !firrtl.integer)>) -> !firrtl.integer
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.domain @D [#firrtl.domain.field<"x", !firrtl.integer>]
  firrtl.module @Top(in %d: !firrtl.domain<@D(x: !firrtl.integer)>) {
    // expected-error @below {{failed to infer returned types}}
    // expected-error @below {{'firrtl.domain.subfield' op inferred type(s) '!firrtl.integer' are incompatible with return type(s) of operation '!firrtl.string'}}
    %y = "firrtl.domain.subfield"(%d) <{fieldIndex = 0 : i32}> : (!firrtl.domain<@D(x: !firrtl.integer)>) -> !firrtl.string
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.domain @D
  firrtl.module @Top(in %x: !firrtl.bundle<a flip: uint<1>>, in %d: !firrtl.domain<@D()>) {
    // expected-error @below {{'firrtl.unsafe_domain_cast' op operand #0 must be a passive base type (contain no flips), but got '!firrtl.bundle<a flip: uint<1>>'}}
    %y = firrtl.unsafe_domain_cast %x domains[%d] : !firrtl.bundle<a flip: uint<1>> domains[!firrtl.domain<@D()>]
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %x: !firrtl.uint<1>, in %d: !firrtl.uint<1>) {
    // expected-error @below {{'firrtl.unsafe_domain_cast' op operand #1 must be variadic of a domain type, but got '!firrtl.uint<1>'}}
    %y = firrtl.unsafe_domain_cast %x domains[%d] : !firrtl.uint<1> domains[!firrtl.uint<1>]
  }
}
