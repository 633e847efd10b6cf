// RUN: orbek-opt --allow-unregistered-dialect --split-input-file --verify-diagnostics %s

// expected-error @+1 {{duplicate field name 'a' in struct}}
%0 = "test.op"() : () -> !hw.struct<a: i1, b: i2, a: i3>

// -----

// expected-error @+1 {{expected ':'}}
%0 = "test.op"() : () -> !hw.struct<a i1>

// -----

// expected-error @+1 {{expected '>'}}
%0 = "test.op"() : () -> !hw.struct<a: i1 b: i2>

// -----

// expected-error @+1 {{expected valid keyword or string}}
%0 = "test.op"() : () -> !hw.struct<: i1>

// -----

// expected-error @+1 {{expected non-function type}}
%0 = "test.op"() : () -> !hw.struct<a: >
