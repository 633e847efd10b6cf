// RUN: orbek-opt --allow-unregistered-dialect --split-input-file --verify-diagnostics %s

// expected-error @+1 {{duplicate member name 'a' in union}}
%0 = "test.op"() : () -> !hw.union<a: i1, a: i2 offset 1>

// -----

// expected-error @+1 {{expected integer value}}
%0 = "test.op"() : () -> !hw.union<a: i1 offset>

// -----

// expected-error @+1 {{expected '>'}}
%0 = "test.op"() : () -> !hw.union<a: i1 b: i2>

// -----

// expected-error @+1 {{array must have exactly one dimension}}
%0 = "test.op"() : () -> !hw.array<2x3xi1>

// -----

// expected-error @+1 {{expected non-function type}}
%0 = "test.op"() : () -> !hw.array<2x>

// -----

// expected-error @+1 {{invalid dimension}}
%0 = "test.op"() : () -> !hw.array<9223372036854775808xi1>

// -----

// expected-error @+2 {{invalid kind of attribute specified}}
// expected-error @+1 {{failed to parse TypeAliasType parameter 'ref'}}
%0 = "test.op"() : () -> !hw.typealias<i32>

// -----

// expected-error @+1 {{expected ','}}
%0 = "test.op"() : () -> !hw.typealias<@a i32>

// -----

// expected-error @+1 {{unknown  type `clk` in dialect `seq`}}
%0 = "test.op"() : () -> !seq.clk
