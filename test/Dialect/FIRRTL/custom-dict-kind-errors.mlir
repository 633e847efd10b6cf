// RUN: orbek-opt %s --split-input-file --verify-diagnostics

// An entry of the attribute dictionary that names an inherent attribute is
// checked where it is written: unchecked, one of the wrong kind was dropped
// when it moved into the properties, and the op then reported the attribute
// as missing although the text gives it.

firrtl.circuit "T" {
  firrtl.module @T() {
    // expected-error @below {{'firrtl.integer' op attribute 'value' failed to satisfy constraint: arbitrary integer attribute with sign}}
    %x = firrtl.integer 5 {value = "five"}
  }
}

// -----

firrtl.circuit "T" {
  firrtl.domain @D [#firrtl.domain.field<"x", !firrtl.integer>]
  firrtl.module @T(in %d: !firrtl.domain<@D(x: !firrtl.integer)>) {
    // expected-error @below {{'firrtl.domain.subfield' op attribute 'fieldIndex' failed to satisfy constraint: 32-bit signless integer attribute}}
    %y = firrtl.domain.subfield %d[x] {fieldIndex = "x"} : !firrtl.domain<@D(x: !firrtl.integer)>
  }
}

// -----

firrtl.circuit "T" {
  firrtl.class @C(out %x: !firrtl.integer) {}
  firrtl.module @T() {
    %o = firrtl.object @C(out x: !firrtl.integer)
    // expected-error @below {{'firrtl.object.subfield' op attribute 'index' failed to satisfy constraint: 32-bit signless integer attribute}}
    %x = firrtl.object.subfield %o[x] {index = "x"} : !firrtl.class<@C(out x: !firrtl.integer)>
  }
}
