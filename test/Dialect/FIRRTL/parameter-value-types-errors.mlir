// RUN: orbek-opt --split-input-file --verify-diagnostics %s

// An element written as an attribute must be a parameter declaration.

firrtl.circuit "Ext" {
  // expected-error @below {{invalid kind of attribute specified}}
  firrtl.extmodule @Ext<W: i32 = 1, #hw.param.verbatim<"x">>()
}

// -----

// Inside the attribute, a value after `=` is read in the declared type.

firrtl.circuit "Ext" {
  // expected-error @below {{integer constant out of range for attribute}}
  firrtl.extmodule @Ext<#firrtl.param.decl<"B": i8 = 300>>()
}
