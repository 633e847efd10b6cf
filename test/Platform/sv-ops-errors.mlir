// RUN: orbek-opt --allow-unregistered-dialect --split-input-file --verify-diagnostics %s

// expected-error @+1 {{invalid kind of attribute specified}}
sv.ifdef @A::@B {
}

// -----

// expected-error @+1 {{invalid kind of attribute specified}}
sv.ifdef {
}

// -----

// expected-error @+1 {{expected '{' to begin a region}}
sv.ifdef @A

// -----

// expected-error @+1 {{'sv.ifdef' op expects region #0 to have 0 or 1 blocks}}
"sv.ifdef"() <{cond = @A}> ({
  "test.a"() : () -> ()
^bb1:
  "test.end"() : () -> ()
}, {}) : () -> ()

// -----

// expected-error @+1 {{'sv.ifdef' op region #0 should have no arguments}}
sv.ifdef @A {
^bb0(%a: i1):
}

// -----

// expected-error @+1 {{'sv.ifdef' op region #0 ('thenRegion') failed to verify constraint: region with 1 blocks}}
"sv.ifdef"() <{cond = @A}> ({}, {}) : () -> ()

// -----

// expected-error @+1 {{'sv.ifdef' op requires attribute 'cond'}}
"sv.ifdef"() ({
  "test.a"() : () -> ()
}, {}) : () -> ()

// -----

// expected-error @+1 {{expected valid '@'-identifier for symbol name}}
sv.macro.decl "X"

// -----

// expected-note @+1 {{see existing symbol definition here}}
sv.macro.decl @X
// expected-error @+1 {{redefinition of symbol named 'X'}}
sv.macro.decl @X

// -----

// expected-error @+1 {{'sv.macro.decl' op attribute 'sym_name' failed to satisfy constraint: string attribute that is not empty}}
sv.macro.decl @""
