// RUN: orbek-opt --allow-unregistered-dialect --split-input-file --verify-diagnostics %s

// expected-error @below {{unknown attribute `meminitt` in dialect `firrtl`}}
"test.holder"() {a = #firrtl.meminitt<"f", true, false>} : () -> ()

// -----

// expected-error @below {{unknown attribute `augmentedbundle` in dialect `firrtl`}}
"test.holder"() {a = #firrtl<augmentedbundle<{}>>} : () -> ()

// -----

// The bracketed form must be read to its end.
// expected-error @below {{unexpected text after `firrtl` attribute body}}
"test.holder"() {a = #firrtl<meminit<"f", true, false> 1>} : () -> ()

// -----

// expected-error @below {{expected valid keyword}}
"test.holder"() {a = #firrtl<"meminit">} : () -> ()

// -----

// expected-error @below {{invalid kind of attribute specified}}
// expected-error @below {{failed to parse AugmentedBundleType parameter 'underlying' which is to be a `DictionaryAttr`}}
"test.holder"() {a = #firrtl.augmentedBundle<[1, 2]>} : () -> ()

// -----

// expected-error @below {{invalid kind of attribute specified}}
// expected-error @below {{failed to parse AugmentedVectorType parameter 'underlying' which is to be a `DictionaryAttr`}}
"test.holder"() {a = #firrtl.augmentedVector<"x">} : () -> ()

// -----

// expected-error @below {{invalid kind of attribute specified}}
// expected-error @below {{failed to parse AugmentedGroundType parameter 'underlying' which is to be a `DictionaryAttr`}}
"test.holder"() {a = #firrtl.augmentedGround<1>} : () -> ()

// -----

// expected-error @below {{expected '<'}}
"test.holder"() {a = #firrtl<augmentedGround>} : () -> ()

// -----

// expected-error @below {{expected string}}
"test.holder"() {a = #firrtl.param.decl<WIDTH: i32>} : () -> ()

// -----

// expected-error @below {{expected ':'}}
"test.holder"() {a = #firrtl.param.decl<"WIDTH" i32>} : () -> ()

// -----

// A value after "," must have the type it is written with.
// expected-error @below {{expected '>'}}
"test.holder"() {a = #firrtl.param.decl<"N": i32, 5 : i64 : i8>} : () -> ()

// -----

// expected-error @below {{expected '>'}}
"test.holder"() {a = #firrtl.param.decl<"W": i32 = 1, 2>} : () -> ()

// -----

// expected-error @below {{expected attribute value}}
// expected-error @below {{failed to parse MemoryInitAttr parameter 'filename' which is to be a `::mlir::StringAttr`}}
"test.holder"() {a = #firrtl.meminit<, true, false>} : () -> ()

// -----

// expected-error @below {{invalid kind of attribute specified}}
// expected-error @below {{failed to parse MemoryInitAttr parameter 'filename' which is to be a `::mlir::StringAttr`}}
"test.holder"() {a = #firrtl.meminit<7, true, false>} : () -> ()

// -----

// expected-error @below {{integer value too large}}
// expected-error @below {{failed to parse MemoryInitAttr parameter 'isBinary' which is to be a `bool`}}
"test.holder"() {a = #firrtl.meminit<"f", 2, false>} : () -> ()

// -----

// expected-error @below {{integer value too large}}
// expected-error @below {{failed to parse MemoryInitAttr parameter 'isInline' which is to be a `bool`}}
"test.holder"() {a = #firrtl.meminit<"f", false, 2>} : () -> ()

// -----

// expected-error @below {{expected integer value}}
// expected-error @below {{failed to parse MemoryInitAttr parameter 'isBinary' which is to be a `bool`}}
"test.holder"() {a = #firrtl.meminit<"f", yes, false>} : () -> ()

// -----

// expected-error @below {{expected ','}}
"test.holder"() {a = #firrtl.meminit<"f", true>} : () -> ()

// -----

// A type is read as a type attribute, which is not a string.
// expected-error @below {{invalid kind of attribute specified}}
// expected-error @below {{failed to parse DomainFieldAttr parameter 'name' which is to be a `::mlir::StringAttr`}}
"test.holder"() {a = #firrtl.domain.field<!firrtl.string>} : () -> ()

// -----

// expected-error @below {{expected ','}}
"test.holder"() {a = #firrtl.domain.field<"v" !firrtl.string>} : () -> ()

// -----

// expected-error @below {{invalid kind of type specified}}
// expected-error @below {{failed to parse DomainFieldAttr parameter 'type' which is to be a `::orbek::firrtl::PropertyType`}}
"test.holder"() {a = #firrtl.domain.field<"v", !firrtl.uint<8>>} : () -> ()

// -----

// expected-error @below {{invalid kind of type specified}}
// expected-error @below {{failed to parse DomainFieldAttr parameter 'type' which is to be a `::orbek::firrtl::PropertyType`}}
"test.holder"() {a = #firrtl.domain.field<"v", i32>} : () -> ()
