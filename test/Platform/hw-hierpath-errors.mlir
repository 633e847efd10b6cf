// RUN: orbek-opt --split-input-file --verify-diagnostics %s

// expected-error @+1 {{expected @module or @module::@name}}
hw.hierpath @p [@A::@b::@c]

// -----

// expected-error @+1 {{invalid kind of attribute specified}}
hw.hierpath @p [@A, "B"]

// -----

// expected-error @+1 {{'hw.hierpath' op expected a non-empty namepath}}
hw.hierpath @p []

// -----

// expected-error @+1 {{'hw.hierpath' op namepath elements must be module references or inner references, but got 1 : i32}}
"hw.hierpath"() <{namepath = [@A, 1 : i32], sym_name = "p"}> : () -> ()

// -----

// expected-error @+1 {{expected valid '@'-identifier for symbol name}}
hw.hierpath private [@A]

// -----

// expected-error @+1 {{expected '['}}
hw.hierpath @p @A

// -----

// Empty names print as a marker that does not read back.
// expected-error @+1 {{'hw.hierpath' op attribute 'sym_name' failed to satisfy constraint: string attribute that is not empty}}
hw.hierpath @"" [@A]

// -----

// expected-error @+1 {{'hw.hierpath' op namepath element #1 names an empty symbol}}
hw.hierpath @p [@A::@b, @""]

// -----

// expected-error @+1 {{'hw.hierpath' op namepath element #0 names an empty symbol}}
hw.hierpath @p [@A::@""]
