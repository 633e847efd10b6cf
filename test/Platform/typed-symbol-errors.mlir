// RUN: orbek-opt %s --split-input-file --verify-diagnostics

// The symbol ops of the platform dialects take the symbol names and
// visibilities of the firrtl ones: strings without a type, since the custom
// forms print them as `@name` and as a bare keyword.

// expected-error @below {{'hw.hierpath' op attribute 'sym_name' failed to satisfy constraint: string attribute that is not empty and has no type}}
"hw.hierpath"() <{namepath = [@Top], sym_name = "nla" : i32, sym_visibility = "private" : i32}> : () -> ()

// -----

// expected-error @below {{'hw.hierpath' op requires visibility attribute 'sym_visibility' to be a string attribute without a type, but got "private" : i32}}
"hw.hierpath"() <{namepath = [@Top], sym_name = "nla", sym_visibility = "private" : i32}> : () -> ()

// -----

// expected-error @below {{'sv.macro.decl' op attribute 'sym_name' failed to satisfy constraint: string attribute that is not empty and has no type}}
"sv.macro.decl"() <{sym_name = "M" : i32}> : () -> ()

// -----

// expected-error @below {{'sv.macro.decl' op requires visibility attribute 'sym_visibility' to be a string attribute without a type, but got "private" : i8}}
sv.macro.decl @M {sym_visibility = "private" : i8}
