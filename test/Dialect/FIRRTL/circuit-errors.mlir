// RUN: orbek-opt %s --split-input-file --verify-diagnostics

// expected-error @below {{'firrtl.circuit' op must have a non-empty name}}
firrtl.circuit "" {
}

// -----

// expected-error @below {{'firrtl.circuit' op does not contain module with same name as circuit}}
firrtl.circuit "Main" {
  firrtl.module @Other() {}
}

// -----

firrtl.circuit "Main" {
  // expected-error @below {{entity with name of circuit must be a module}}
  firrtl.layer @Main bind {}
}

// -----

firrtl.circuit "Main" {
  // expected-error @below {{main module must be public}}
  firrtl.module private @Main() {}
}

// -----

// expected-error @below {{invalid kind of attribute specified}}
firrtl.circuit @Main {
}

// -----

// expected-error @below {{'firrtl.circuit' op requires attribute 'name'}}
"firrtl.circuit"() ({
^bb0:
}) : () -> ()

// -----

// expected-error @below {{'firrtl.circuit' op attribute 'enable_layers' failed to satisfy constraint: symbol ref array attribute}}
firrtl.circuit "Main" attributes {enable_layers = ["A"]} {
  firrtl.module @Main() {}
}

// -----

// expected-error @below {{'firrtl.circuit' op attribute 'default_layer_specialization' failed to satisfy constraint: layer specialization}}
firrtl.circuit "Main" attributes {default_layer_specialization = 1 : i32} {
  firrtl.module @Main() {}
}

// -----

// A defname may not be the name of a module of the circuit.
firrtl.circuit "Main" {
  // expected-note @below {{previous module declared here}}
  firrtl.module @Main() {}
  // expected-error @below {{'firrtl.extmodule' op attribute 'defname' with value "Main" conflicts with the name of another module in the circuit}}
  firrtl.extmodule private @Ext() attributes {defname = "Main"}
}

// -----

firrtl.circuit "Main" {
  firrtl.module @Main() {}
  // expected-note @below {{previous extmodule definition occurred here}}
  firrtl.extmodule private @A(in a: !firrtl.uint<1>) attributes {defname = "Ext"}
  // expected-error @below {{'firrtl.extmodule' op with 'defname' attribute "Ext" has 2 ports which is different from a previously defined extmodule with the same 'defname' which has 1 ports}}
  firrtl.extmodule private @B(in a: !firrtl.uint<1>, in b: !firrtl.uint<1>) attributes {defname = "Ext"}
}

// -----

firrtl.circuit "Main" {
  firrtl.module @Main() {}
  // expected-note @below {{previous extmodule definition occurred here}}
  firrtl.extmodule private @A(in a: !firrtl.uint<1>) attributes {defname = "Ext"}
  // expected-error @below {{'firrtl.extmodule' op with 'defname' attribute "Ext" has a port with name "b" which does not match the name of the port in the same position of a previously defined extmodule with the same 'defname', expected port to have name "a"}}
  firrtl.extmodule private @B(in b: !firrtl.uint<1>) attributes {defname = "Ext"}
}

// -----

// Without parameters a width difference counts.
firrtl.circuit "Main" {
  firrtl.module @Main() {}
  // expected-note @below {{previous extmodule definition occurred here}}
  firrtl.extmodule private @A(in a: !firrtl.uint<1>) attributes {defname = "Ext"}
  // expected-error @below {{'firrtl.extmodule' op with 'defname' attribute "Ext" has a port with name "a" which has a different type '!firrtl.uint<2>' which does not match the type of the port in the same position of a previously defined extmodule with the same 'defname', expected port to have type '!firrtl.uint<1>'}}
  firrtl.extmodule private @B(in a: !firrtl.uint<2>) attributes {defname = "Ext"}
}

// -----

// With parameters the widthless types are compared, and printed.
firrtl.circuit "Main" {
  firrtl.module @Main() {}
  // expected-note @below {{previous extmodule definition occurred here}}
  firrtl.extmodule private @A<W: i32 = 1>(in a: !firrtl.uint<1>) attributes {defname = "Ext"}
  // expected-error @below {{has a port with name "a" which has a different type '!firrtl.sint' which does not match the type of the port in the same position of a previously defined extmodule with the same 'defname', expected port to have type '!firrtl.uint'}}
  firrtl.extmodule private @B(in a: !firrtl.sint<1>) attributes {defname = "Ext"}
}

// -----

// The third external module is compared with the second, which took the
// first's place as the one without parameters.
firrtl.circuit "Main" {
  firrtl.module @Main() {}
  firrtl.extmodule private @A<W: i32 = 1>(in a: !firrtl.uint<1>) attributes {defname = "Ext"}
  // expected-note @below {{previous extmodule definition occurred here}}
  firrtl.extmodule private @B(in a: !firrtl.uint<2>) attributes {defname = "Ext"}
  // expected-error @below {{expected port to have type '!firrtl.uint<2>'}}
  firrtl.extmodule private @C(in a: !firrtl.uint<3>) attributes {defname = "Ext"}
}

// -----

// The first failing defname check stops verification: the duplicate DUT
// annotation below is not reported.
firrtl.circuit "Main" {
  firrtl.module @Main() attributes {annotations = [{class = "velmar.enterprise.firrtl.MarkDUTAnnotation"}]} {}
  firrtl.module private @Other() attributes {annotations = [{class = "velmar.enterprise.firrtl.MarkDUTAnnotation"}]} {}
  // expected-note @below {{previous extmodule definition occurred here}}
  firrtl.extmodule private @A(in a: !firrtl.uint<1>) attributes {defname = "Ext"}
  // expected-error @below {{has 0 ports which is different}}
  firrtl.extmodule private @B() attributes {defname = "Ext"}
}

// -----

firrtl.circuit "Main" {
  // expected-error @below {{'firrtl.module' op is annotated as the design-under-test (DUT), but other modules are also annotated}}
  firrtl.module @Main() attributes {annotations = [{class = "velmar.enterprise.firrtl.MarkDUTAnnotation"}]} {}
  // expected-note @below {{is also annotated as the DUT}}
  firrtl.module private @A() attributes {annotations = [{class = "velmar.enterprise.firrtl.MarkDUTAnnotation"}]} {}
  // expected-note @below {{is also annotated as the DUT}}
  firrtl.module private @B() attributes {annotations = [{class = "x"}, {class = "velmar.enterprise.firrtl.MarkDUTAnnotation"}]} {}
}

// -----

// Symbol names in a circuit are unique.
firrtl.circuit "Main" {
  // expected-note @below {{see existing symbol definition here}}
  firrtl.module @Main() {}
  // expected-error @below {{redefinition of symbol named 'Main'}}
  firrtl.module @Main() {}
}
