// RUN: orbek-test-opt %s --split-input-file --verify-diagnostics

// String, symbol and reference attribute constraints. An absent attribute
// passes; empty arrays pass every array constraint.

firrtltest.name_attrs
firrtltest.name_attrs {string = "a", strings = [], symbol = @A::@B, flat_symbol = @A, symbols = [], flat_symbols = [], layers = [], name_refs = []}
firrtltest.name_attrs {strings = ["a", "b"], symbols = [@A, @A::@B], flat_symbols = [@A, @B], layers = [@A, @A::@B::@C]}
firrtltest.name_attrs {name_refs = [@A, #hw.innerNameRef<@M::@x>], inner_ref = #hw.innerNameRef<@M::@x>}
firrtltest.name_attrs {inner_sym = #hw<innerSym@x>}
firrtltest.name_attrs {inner_sym = #hw<innerSym[<@x,0,public>, <@y,1,private>]>}
firrtltest.name_attrs {distinct = distinct[0]<>}

// -----

// expected-error @below {{'firrtltest.name_attrs' op attribute 'string' failed to satisfy constraint: string attribute}}
firrtltest.name_attrs {string = 1}

// -----

// expected-error @below {{'firrtltest.name_attrs' op attribute 'strings' failed to satisfy constraint: string array attribute}}
firrtltest.name_attrs {strings = ["a", @b]}

// -----

// expected-error @below {{'firrtltest.name_attrs' op attribute 'symbol' failed to satisfy constraint: symbol reference attribute}}
firrtltest.name_attrs {symbol = "A"}

// -----

// expected-error @below {{'firrtltest.name_attrs' op attribute 'flat_symbol' failed to satisfy constraint: flat symbol reference attribute}}
firrtltest.name_attrs {flat_symbol = @A::@B}

// -----

// expected-error @below {{'firrtltest.name_attrs' op attribute 'symbols' failed to satisfy constraint: symbol ref array attribute}}
firrtltest.name_attrs {symbols = [@A, "B"]}

// -----

// expected-error @below {{'firrtltest.name_attrs' op attribute 'flat_symbols' failed to satisfy constraint: flat symbol ref array attribute}}
firrtltest.name_attrs {flat_symbols = [@A, @A::@B]}

// -----

// expected-error @below {{'firrtltest.name_attrs' op attribute 'layers' failed to satisfy constraint: an array of layers}}
firrtltest.name_attrs {layers = [@A, "B"]}

// -----

// A name reference is flat, or a reference to a name inside a module.
// expected-error @below {{'firrtltest.name_attrs' op attribute 'name_refs' failed to satisfy constraint: name reference array attribute}}
firrtltest.name_attrs {name_refs = [@M::@x]}

// -----

// expected-error @below {{'firrtltest.name_attrs' op attribute 'inner_ref' failed to satisfy constraint: Refer to a name inside a module}}
firrtltest.name_attrs {inner_ref = @M::@x}

// -----

// expected-error @below {{'firrtltest.name_attrs' op attribute 'inner_sym' failed to satisfy constraint: Inner symbol definition}}
firrtltest.name_attrs {inner_sym = "x"}

// -----

// expected-error @below {{'firrtltest.name_attrs' op attribute 'distinct' failed to satisfy constraint: distinct attribute}}
firrtltest.name_attrs {distinct = unit}
