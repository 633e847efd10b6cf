// RUN: orbek-opt --allow-unregistered-dialect --split-input-file --verify-diagnostics %s

// expected-error @+1 {{expected '@' followed by an inner symbol name, or '[' starting a list of inner symbols}}
"test.op"() {a = #hw<innerSym>} : () -> ()

// -----

// expected-error @+1 {{expected '@' followed by an inner symbol name, or '[' starting a list of inner symbols}}
"test.op"() {a = #hw<innerSym"x">} : () -> ()

// -----

// expected-error @+1 {{cannot assign multiple symbol names to the field id:'2'}}
"test.op"() {a = #hw<innerSym[<@a,2,public>, <@b,0,public>, <@c,2,private>]>} : () -> ()

// -----

// expected-error @+1 {{expected 'public', 'private', or 'nested'}}
"test.op"() {a = #hw<innerSym[<@a,0,secret>]>} : () -> ()

// -----

// expected-error @+1 {{expected valid '@'-identifier for symbol name}}
"test.op"() {a = #hw<innerSym[<a,0,public>]>} : () -> ()

// -----

// expected-error @+1 {{expected integer value}}
"test.op"() {a = #hw<innerSym[<@a,x,public>]>} : () -> ()

// -----

// expected-error @+1 {{field ID must be a non-negative 64-bit integer}}
"test.op"() {a = #hw<innerSym[<@a,-1,public>]>} : () -> ()

// -----

// expected-error @+1 {{field ID must be a non-negative 64-bit integer}}
"test.op"() {a = #hw<innerSym[<@a,18446744073709551616,public>]>} : () -> ()

// -----

// expected-error @+1 {{expected '>'}}
"test.op"() {a = #hw<innerSym[<@a,0,public,>]>} : () -> ()

// -----

// expected-error @+1 {{expected ']'}}
"test.op"() {a = #hw<innerSym[<@a,0,public> <@b,1,public>]>} : () -> ()

// -----

// expected-error @+1 {{expected an inner reference of the form @module::@name}}
"test.op"() {a = #hw.innerNameRef<@Mod>} : () -> ()

// -----

// expected-error @+1 {{expected an inner reference of the form @module::@name}}
"test.op"() {a = #hw.innerNameRef<@Mod::@a::@b>} : () -> ()

// -----

// expected-error @+1 {{invalid kind of attribute specified}}
"test.op"() {a = #hw.innerNameRef<"Mod">} : () -> ()

// -----

// expected-error @+1 {{expected '<'}}
"test.op"() {a = #hw.innerNameRef} : () -> ()

// -----

// expected-error @+2 {{invalid kind of attribute specified}}
// expected-error @+1 {{failed to parse ParamVerbatimAttr parameter 'value'}}
"test.op"() {a = #hw.param.verbatim<5>} : () -> ()

// -----

// expected-error @+1 {{unknown attribute `nosuch` in dialect `hw`}}
"test.op"() {a = #hw.nosuch<1>} : () -> ()

// -----

// Inner symbol names and the names of inner references must not be empty.
// expected-error @+1 {{symbol name must not be empty}}
"test.op"() {a = #hw<innerSym[<@"",0,public>]>} : () -> ()

// -----

// expected-error @+1 {{symbol name must not be empty}}
"test.op"() {a = #hw<innerSym@"">} : () -> ()

// -----

// expected-error @+1 {{symbol name must not be empty}}
"test.op"() {a = #hw.innerNameRef<@M::@"">} : () -> ()

// -----

// expected-error @+1 {{symbol name must not be empty}}
"test.op"() {a = #hw.innerNameRef<@""::@x>} : () -> ()
