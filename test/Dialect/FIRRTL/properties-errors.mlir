// RUN: orbek-opt %s --split-input-file --verify-diagnostics

firrtl.circuit "Top" {
  firrtl.module @Top() {
    // expected-error @below {{expected integer value}}
    %0 = firrtl.integer "five"
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {
    // expected-error @below {{'firrtl.integer' op value must be signed}}
    %0 = "firrtl.integer"() <{value = 5 : ui8}> : () -> !firrtl.integer
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {
    // expected-error @below {{'firrtl.integer' op requires attribute 'value'}}
    %0 = "firrtl.integer"() : () -> !firrtl.integer
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {
    // expected-error @below {{'firrtl.double' op attribute 'value' failed to satisfy constraint: double-precision float}}
    %0 = firrtl.double 1.5 : f32
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {
    // expected-error @below {{invalid kind of attribute specified}}
    %0 = firrtl.bool "yes"
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {
    // expected-error @below {{'firrtl.bool' op result #0 must be boolean type, but got '!firrtl.string'}}
    %0 = "firrtl.bool"() <{value = true}> : () -> !firrtl.string
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %a: !firrtl.bool, in %b: !firrtl.integer) {
    // expected-error @below {{'firrtl.integer.add' op operand #0 must be integer type, but got '!firrtl.bool'}}
    %0 = firrtl.integer.add %a, %b : (!firrtl.bool, !firrtl.integer) -> !firrtl.integer
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %a: !firrtl.integer) {
    // expected-error @below {{'firrtl.bool.or' op operand #0 must be boolean type, but got '!firrtl.integer'}}
    %0 = "firrtl.bool.or"(%a, %a) : (!firrtl.integer, !firrtl.integer) -> !firrtl.bool
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %a: !firrtl.double) {
    // expected-error @below {{'firrtl.prop.eq' op operand #0 must be string type or boolean type or integer type, but got '!firrtl.double'}}
    %0 = firrtl.prop.eq %a, %a : !firrtl.double
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %a: !firrtl.string, in %b: !firrtl.integer) {
    // expected-error @below {{'firrtl.prop.eq' op failed to verify that all of {lhs, rhs} have same type}}
    %0 = "firrtl.prop.eq"(%a, %b) : (!firrtl.string, !firrtl.integer) -> !firrtl.bool
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %a: !firrtl.string, in %b: !firrtl.integer) {
    // expected-error @below {{'firrtl.string.concat' op operand #1 must be variadic of string type, but got '!firrtl.integer'}}
    %0 = "firrtl.string.concat"(%a, %b) : (!firrtl.string, !firrtl.integer) -> !firrtl.string
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %a: !firrtl.uint<8>) {
    // expected-error @below {{'firrtl.list.create' op operand #0 must be variadic of property type, but got '!firrtl.uint<8>'}}
    %0 = "firrtl.list.create"(%a) : (!firrtl.uint<8>) -> !firrtl.list<string>
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %a: !firrtl.integer) {
    // expected-error @below {{'firrtl.list.create' op has elements of type '!firrtl.integer' instead of '!firrtl.string'}}
    %0 = "firrtl.list.create"(%a) : (!firrtl.integer) -> !firrtl.list<string>
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %a: !firrtl.string) {
    // expected-error @below {{invalid kind of type specified: expected firrtl.propList, but found '!firrtl.string'}}
    %0 = firrtl.list.create %a : !firrtl.string
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %a: !firrtl.list<string>, in %b: !firrtl.string) {
    // expected-error @below {{'firrtl.list.concat' op operand #1 must be variadic of list type, but got '!firrtl.string'}}
    %0 = "firrtl.list.concat"(%a, %b) : (!firrtl.list<string>, !firrtl.string) -> !firrtl.list<string>
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {
    %false = firrtl.bool false
    // expected-error @below {{'firrtl.property_assert' op property assertion is statically false: widths agree}}
    firrtl.property_assert %false, "widths agree" : !firrtl.bool
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %c: !firrtl.uint<1>, in %b: !firrtl.bool) {
    firrtl.when %c : !firrtl.uint<1> {
      // expected-error @below {{'firrtl.property_assert' op expects parent op to be one of 'firrtl.module, firrtl.class'}}
      firrtl.property_assert %b, "x" : !firrtl.bool
    }
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %b: !firrtl.bool) {
    // expected-error @below {{'firrtl.property_assert' op requires attribute 'message'}}
    "firrtl.property_assert"(%b) : (!firrtl.bool) -> ()
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %b: !firrtl.string) {
    // expected-error @below {{'firrtl.property_assert' op operand #0 must be boolean type, but got '!firrtl.string'}}
    "firrtl.property_assert"(%b) <{message = "x"}> : (!firrtl.string) -> ()
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {
    // expected-error @below {{'firrtl.unknown' op result #0 must be property type, but got '!firrtl.uint<1>'}}
    %0 = "firrtl.unknown"() : () -> !firrtl.uint<1>
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {
    // expected-error @below {{'firrtl.unknown' op refers to non-existent class ("Nope")}}
    %0 = firrtl.unknown : !firrtl.class<@Nope()>
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {
    // expected-error @below {{'firrtl.unknown' op refers to a non-class type ("Top")}}
    %0 = firrtl.unknown : !firrtl.class<@Top()>
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.class private @Empty() {}
  firrtl.module @Top(in %o: !firrtl.class<@Empty()>) {
    // expected-error @below {{failed to infer returned types}}
    // expected-error @below {{element index is greater than the number of fields in the object}}
    %0 = "firrtl.object.subfield"(%o) <{index = 0 : i32}> : (!firrtl.class<@Empty()>) -> !firrtl.integer
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.class private @C(in %x: !firrtl.integer) {}
  firrtl.module @Top(in %o: !firrtl.class<@C(in x: !firrtl.integer)>) {
    // expected-error @below {{unknown field y in class type '!firrtl.class<@C(in x: !firrtl.integer)>'}}
    %0 = firrtl.object.subfield %o[y] : !firrtl.class<@C(in x: !firrtl.integer)>
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top(in %o: !firrtl.anyref) {
    // expected-error @below {{invalid kind of type specified: expected firrtl.propClass, but found '!firrtl.anyref'}}
    %0 = firrtl.object.subfield %o[y] : !firrtl.anyref
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.class private @C() {}
  firrtl.module @Top(in %o: !firrtl.class<@C()>) {
    // expected-error @below {{'firrtl.object.anyref_cast' op result #0 must be any reference type, but got '!firrtl.string'}}
    %0 = "firrtl.object.anyref_cast"(%o) : (!firrtl.class<@C()>) -> !firrtl.string
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {
    // expected-error @below {{expected string or keyword containing one of the following enum values for attribute 'targetKind' [dont_touch, instance, member_instance, member_reference, reference]}}
    %0 = firrtl.path Reference distinct[0]<>
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {
    // expected-error @below {{invalid targetKind attribute}}
    %0 = firrtl.path "target" distinct[0]<>
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {
    // expected-error @below {{'firrtl.path' op requires attribute 'targetKind'}}
    %0 = firrtl.path "" distinct[0]<>
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {
    // expected-error @below {{invalid kind of attribute specified}}
    %0 = firrtl.path reference unit
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {
    // expected-error @below {{Invalid attribute `targetKind` in property conversion: 5 : i32}}
    %0 = "firrtl.path"() <{target = distinct[0]<>, targetKind = 5 : i32}> : () -> !firrtl.path
  }
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {
    // expected-error @below {{'firrtl.unresolved_path' op requires attribute 'target'}}
    %0 = "firrtl.unresolved_path"() : () -> !firrtl.path
  }
}
