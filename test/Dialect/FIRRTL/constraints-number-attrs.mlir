// RUN: orbek-test-opt %s --split-input-file --verify-diagnostics

// Integer, flag and float attribute constraints.

firrtltest.number_attrs {boolean = false, unit, i32 = 7 : i32, i64 = -7, ui32 = 7 : ui32, ui64 = 7 : ui64}
firrtltest.number_attrs {non_negative_i32 = 0 : i32, positive_i32 = 1 : i32, positive_i64 = 1}
firrtltest.number_attrs {signed_int = -1 : si3, i32_array = [], double_value = 1.5}
firrtltest.number_attrs {signed_int = 3 : ui200, i32_array = [1 : i32, 2 : i32], double_value = 2.0 : f64}
firrtltest.number_attrs {signed_int = 3}

// -----

// expected-error @below {{'firrtltest.number_attrs' op attribute 'boolean' failed to satisfy constraint: bool attribute}}
firrtltest.number_attrs {boolean = 1 : i32}

// -----

// expected-error @below {{'firrtltest.number_attrs' op attribute 'unit' failed to satisfy constraint: unit attribute}}
firrtltest.number_attrs {unit = true}

// -----

// expected-error @below {{'firrtltest.number_attrs' op attribute 'i32' failed to satisfy constraint: 32-bit signless integer attribute}}
firrtltest.number_attrs {i32 = 1 : si32}

// -----

// expected-error @below {{'firrtltest.number_attrs' op attribute 'i64' failed to satisfy constraint: 64-bit signless integer attribute}}
firrtltest.number_attrs {i64 = 1 : i32}

// -----

// A signless type fails the unsigned constraints.
// expected-error @below {{'firrtltest.number_attrs' op attribute 'ui32' failed to satisfy constraint: 32-bit unsigned integer attribute}}
firrtltest.number_attrs {ui32 = 1 : i32}

// -----

// expected-error @below {{'firrtltest.number_attrs' op attribute 'ui64' failed to satisfy constraint: 64-bit unsigned integer attribute}}
firrtltest.number_attrs {ui64 = 1 : i64}

// -----

// expected-error @below {{'firrtltest.number_attrs' op attribute 'non_negative_i32' failed to satisfy constraint: 32-bit signless integer attribute whose minimum value is 0}}
firrtltest.number_attrs {non_negative_i32 = -1 : i32}

// -----

// expected-error @below {{'firrtltest.number_attrs' op attribute 'non_negative_i32' failed to satisfy constraint: 32-bit signless integer attribute whose minimum value is 0}}
firrtltest.number_attrs {non_negative_i32 = 0}

// -----

// expected-error @below {{'firrtltest.number_attrs' op attribute 'positive_i32' failed to satisfy constraint: 32-bit signless integer attribute whose minimum value is 1}}
firrtltest.number_attrs {positive_i32 = 0 : i32}

// -----

// The value is read as signed: all ones is -1.
// expected-error @below {{'firrtltest.number_attrs' op attribute 'positive_i32' failed to satisfy constraint: 32-bit signless integer attribute whose minimum value is 1}}
firrtltest.number_attrs {positive_i32 = 0xFFFFFFFF : i32}

// -----

// expected-error @below {{'firrtltest.number_attrs' op attribute 'positive_i64' failed to satisfy constraint: 64-bit signless integer attribute whose minimum value is 1}}
firrtltest.number_attrs {positive_i64 = 0}

// -----

// expected-error @below {{'firrtltest.number_attrs' op attribute 'signed_int' failed to satisfy constraint: arbitrary integer attribute with sign}}
firrtltest.number_attrs {signed_int = 1.0}

// -----

// expected-error @below {{'firrtltest.number_attrs' op attribute 'i32_array' failed to satisfy constraint: 32-bit integer array attribute}}
firrtltest.number_attrs {i32_array = [1 : i32, 2 : i64]}

// -----

// expected-error @below {{'firrtltest.number_attrs' op attribute 'double_value' failed to satisfy constraint: double-precision float}}
firrtltest.number_attrs {double_value = 1.0 : f32}

// -----

// expected-error @below {{'firrtltest.number_attrs' op attribute 'double_value' failed to satisfy constraint: double-precision float}}
firrtltest.number_attrs {double_value = 1 : i64}
