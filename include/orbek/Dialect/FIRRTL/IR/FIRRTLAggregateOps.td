//===- FIRRTLAggregateOps.td - Bundles, vectors and enums --*- tablegen -*-===//
//
// Reading fields and elements of aggregates, building aggregates from their
// parts, and making and taking apart enum values.
//
// Field and variant names are written by name and stored as their position
// in the aggregate type; the ops that do so have hand-written syntax
// (FIRRTLAggregateOps.cpp). Access ops infer their result type from the
// aggregate type, carrying its const flag onto the part they read, and
// accept a declared type that equals the inferred one once aliases are
// removed. Their custom forms leave the result type out, so an op whose
// result type is not exactly the inferred one (an alias of it) is printed
// in the generic form after the op name, which their parsers also read.
//
//===----------------------------------------------------------------------===//

#ifndef ORBEK_DIALECT_FIRRTL_FIRRTLAGGREGATEOPS_TD
#define ORBEK_DIALECT_FIRRTL_FIRRTLAGGREGATEOPS_TD

include "mlir/IR/OpAsmInterface.td"
include "mlir/Interfaces/InferTypeOpInterface.td"
include "mlir/Interfaces/SideEffectInterfaces.td"

// Open aggregates are never behind an alias.
def OpenBundleInputType : FIRRTLClassType<"OpenBundleType", "open bundle type">;
def OpenVectorInputType : FIRRTLClassType<"OpenVectorType", "open vector type">;

// What every access op shares: purity, result naming after `name`, and the
// comparison of declared and inferred result types up to aliases. The
// inference entry wraps a single-type bridge that each op defines.
defvar accessClassDeclaration = traitQueryDeclaration # [{
  /// Declared and inferred result types agree once aliases are removed.
  static bool isCompatibleReturnTypes(::mlir::TypeRange inferred,
                                      ::mlir::TypeRange declared);
  /// The result type for the operands and properties, or null; with a
  /// location a failure is reported there.
  static ::orbek::firrtl::FIRRTLType
  inferReturnType(::mlir::ValueRange operands,
                  ::mlir::DictionaryAttr attributes,
                  ::mlir::OpaqueProperties properties,
                  ::mlir::RegionRange regions,
                  std::optional<::mlir::Location> location);
}];

defvar accessClassDefinition = [{
  void $cppClass::getAsmResultNames(::mlir::OpAsmSetValueNameFn setNameFn) {
    ::orbek::setNameFromNameAttr(getOperation(), setNameFn);
  }
  bool $cppClass::isCompatibleReturnTypes(::mlir::TypeRange inferred,
                                          ::mlir::TypeRange declared) {
    return ::orbek::firrtl::impl::areAnonymousTypeListsEquivalent(inferred,
                                                                  declared);
  }
  ::llvm::LogicalResult $cppClass::inferReturnTypes(
      ::mlir::MLIRContext *, std::optional<::mlir::Location> location,
      ::mlir::ValueRange operands, ::mlir::DictionaryAttr attributes,
      ::mlir::OpaqueProperties properties, ::mlir::RegionRange regions,
      ::llvm::SmallVectorImpl<::mlir::Type> &inferredReturnTypes) {
    auto type = inferReturnType(operands, attributes, properties, regions,
                                location);
    if (!type)
      return ::mlir::failure();
    inferredReturnTypes.push_back(type);
    return ::mlir::success();
  }
}];

class AccessOp<string mnemonic, list<Trait> traits = []>
    : FIRRTLOp<mnemonic, traits # [
        DeclareOpInterfaceMethods<OpAsmOpInterface, ["getAsmResultNames"]>,
        DeclareOpInterfaceMethods<InferTypeOpInterface>, Pure]> {
  let extraClassDeclaration = accessClassDeclaration;
  let extraClassDefinition = accessClassDefinition;
}

//===----------------------------------------------------------------------===//
// Static field and index access
//===----------------------------------------------------------------------===//

// One field of a bundle, by position; written by name.
class SubfieldLikeOp<string mnemonic, Type inputType, Type resultType>
    : AccessOp<mnemonic> {
  let arguments = (ins inputType:$input, I32Attr:$fieldIndex);
  let results = (outs resultType:$result);

  let builders = attrListBuilders # [
    // The field named `fieldName`, which must be a field of the bundle.
    OpBuilder<(ins "::mlir::Value":$input, "::llvm::StringRef":$fieldName)>,
  ];

  let hasCustomAssemblyFormat = 1;
  let hasVerifier = 1;

  let extraClassDeclaration = accessClassDeclaration # [{
    /// The type of field `fieldIndex` of the bundle `input`, or null.
    static }] # resultType.cppType # [{
    inferReturnType(::mlir::Type input, uint32_t fieldIndex,
                    std::optional<::mlir::Location> location);

    /// Whether the accessed field is flipped in the bundle.
    bool isFieldFlipped();
  }];
}

def SubfieldOp : SubfieldLikeOp<"subfield", AnyBundleType, BaseType> {
  let hasFolder = 1;
  let hasCanonicalizer = 1;
  let summary = "one field of a bundle";
  let description = [{
    The type after the colon is the bundle's; the result is the field type,
    made const when the bundle is const.

      %r = firrtl.subfield %b[valid] : !firrtl.bundle<valid: uint<1>>
  }];
}

def OpenSubfieldOp : SubfieldLikeOp<"opensubfield", OpenBundleInputType,
                                    AnyFIRRTLType> {
  let summary = "one field of an open bundle";
  let description = [{
    Like `firrtl.subfield`, for bundles whose fields may be probes or other
    non-hardware types.
  }];
}

// One element of a vector, by a constant index.
class SubindexLikeOp<string mnemonic, Type inputType, Type resultType>
    : AccessOp<mnemonic> {
  let arguments = (ins inputType:$input, I32Attr:$index);
  let results = (outs resultType:$result);

  // `$input `[` $index `]` attr-dict `:` type($input)`, any type being read
  // so that inference reports an unsuitable one; written by hand so that an
  // op whose result type is not the inferred one prints generically.
  let hasCustomAssemblyFormat = 1;

  let extraClassDeclaration = accessClassDeclaration # [{
    /// The type of element `index` of the vector `input`, or null.
    static ::orbek::firrtl::FIRRTLType
    inferReturnType(::mlir::Type input, uint32_t index,
                    std::optional<::mlir::Location> location);
  }];
}

def SubindexOp : SubindexLikeOp<"subindex", AnyVectorType, BaseType> {
  let hasFolder = 1;
  let hasCanonicalizer = 1;
  let summary = "one element of a vector at a constant index";
  let description = [{
      %e = firrtl.subindex %v[2] : !firrtl.vector<uint<8>, 4>
  }];
}

def OpenSubindexOp : SubindexLikeOp<"opensubindex", OpenVectorInputType,
                                    AnyFIRRTLType> {
  let summary = "one element of an open vector at a constant index";
}

//===----------------------------------------------------------------------===//
// Dynamic access
//===----------------------------------------------------------------------===//

def SubaccessOp : AccessOp<"subaccess"> {
  let hasCanonicalizer = 1;
  let summary = "one element of a vector at an index known at run time";
  let description = [{
    With a non-const index the result drops const at every level, since the
    element read is not known statically.

      %e = firrtl.subaccess %v[%i] : !firrtl.vector<uint<8>, 4>, !firrtl.uint<2>
  }];

  let arguments = (ins AnyVectorType:$input, AnyUIntType:$index);
  let results = (outs BaseType:$result);

  // `$input `[` $index `]` attr-dict `:` type($input) `,` type($index)`, any
  // types being read so that inference reports unsuitable ones; by hand as
  // for the index ops.
  let hasCustomAssemblyFormat = 1;

  let extraClassDeclaration = accessClassDeclaration # [{
    /// The element type read from `input` at an index of type `index`.
    static ::orbek::firrtl::FIRRTLType
    inferReturnType(::mlir::Type input, ::mlir::Type index,
                    std::optional<::mlir::Location> location);
  }];
}

def MultibitMuxOp : AccessOp<"multibit_mux"> {
  let hasFolder = 1;
  let hasCanonicalizeMethod = 1;
  let summary = "one of several inputs of one type, chosen by an index";
  let description = [{
    The inputs are listed from the highest index value down: with n inputs,
    index k selects input n - 1 - k, so the last input is chosen by 0.

      %m = firrtl.multibit_mux %sel, %c, %b, %a : !firrtl.uint<2>, !firrtl.uint<8>
  }];

  let arguments = (ins AnyUIntType:$index, Variadic<BaseType>:$inputs);
  let results = (outs BaseType:$result);

  let hasCustomAssemblyFormat = 1;
}

//===----------------------------------------------------------------------===//
// Aggregate creation
//===----------------------------------------------------------------------===//

def BundleCreateOp : FIRRTLOp<"bundlecreate"> {
  let hasFolder = 1;
  let summary = "a bundle made of one value per field";
  let description = [{
      %b = firrtl.bundlecreate %x, %y
             : (!firrtl.uint<1>, !firrtl.sint<4>) -> !firrtl.bundle<a: uint<1>, b: sint<4>>
  }];

  let arguments = (ins Variadic<BaseType>:$fields);
  let results = (outs AnyBundleType:$result);

  let assemblyFormat = "$fields attr-dict `:` functional-type($fields, $result)";
  let hasVerifier = 1;
}

def VectorCreateOp : FIRRTLOp<"vectorcreate"> {
  let hasFolder = 1;
  let summary = "a vector made of one value per element";
  let description = [{
      %v = firrtl.vectorcreate %x, %z
             : (!firrtl.uint<1>, !firrtl.uint<1>) -> !firrtl.vector<uint<1>, 2>
  }];

  let arguments = (ins Variadic<BaseType>:$fields);
  let results = (outs AnyVectorType:$result);

  let assemblyFormat = "$fields attr-dict `:` functional-type($fields, $result)";
  let hasVerifier = 1;
}

//===----------------------------------------------------------------------===//
// Enums
//===----------------------------------------------------------------------===//

def FEnumCreateOp : FIRRTLOp<"enumcreate"> {
  let summary = "an enum value of one variant and its payload";
  let description = [{
    The enum type is always written; the variant is named.

      %e = firrtl.enumcreate Some(%v)
             : (!firrtl.uint<8>) -> !firrtl.enum<None, Some: uint<8>>
  }];

  // The variant comes before the payload in the builders.
  let arguments = (ins I32Attr:$fieldIndex, BaseType:$input);
  let results = (outs AnyEnumType:$result);

  let builders = attrListBuilders # [
    // The variant named `fieldName`, which must be a variant of `type`.
    OpBuilder<(ins "::orbek::firrtl::FEnumType":$type,
                   "::llvm::StringRef":$fieldName, "::mlir::Value":$input)>,
  ];

  let hasCustomAssemblyFormat = 1;
  let hasVerifier = 1;
}

// A test or projection of one variant of an enum, by position; written by
// name.
class EnumVariantOp<string mnemonic, Type resultType> : AccessOp<mnemonic> {
  let arguments = (ins AnyEnumType:$input, I32Attr:$fieldIndex);
  let results = (outs resultType:$result);

  let builders = attrListBuilders # [
    // The variant named `fieldName` of the enum type of `input`.
    OpBuilder<(ins "::mlir::Value":$input, "::llvm::StringRef":$fieldName)>,
  ];

  let hasCustomAssemblyFormat = 1;
  let hasVerifier = 1;
}

def IsTagOp : EnumVariantOp<"istag", UInt1Type> {
  let summary = "1 when the enum value holds the variant";
  let description = [{
      %r = firrtl.istag %e Some : !firrtl.enum<None, Some: uint<8>>
  }];
}

def SubtagOp : EnumVariantOp<"subtag", BaseType> {
  let summary = "the payload of one variant of an enum value";
  let description = [{
      %p = firrtl.subtag %e[Some] : !firrtl.enum<None, Some: uint<8>>
  }];
}

def TagExtractOp : FIRRTLOp<"tagextract", [
    DeclareOpInterfaceMethods<InferTypeOpInterface>,
    DeclareOpInterfaceMethods<OpAsmOpInterface, ["getAsmResultNames"]>,
    Pure]> {
  let summary = "the tag of an enum value as an unsigned integer";
  let description = [{
    The result is as wide as the enum's tag and never const.

      %t = firrtl.tagextract %e : !firrtl.enum<None, Some: uint<8>>
  }];

  let arguments = (ins AnyEnumType:$input);
  let results = (outs AnyUIntType:$result);

  // `$input attr-dict `:` type($input)`, by hand as for the index ops.
  let hasCustomAssemblyFormat = 1;

  let extraClassDeclaration = accessClassDeclaration # [{
    /// The uint as wide as the tag of the enum type `input`, or null.
    static ::orbek::firrtl::FIRRTLType
    inferReturnType(::orbek::firrtl::FIRRTLType input,
                    std::optional<::mlir::Location> location);
  }];
  let extraClassDefinition = accessClassDefinition;
}

#endif // ORBEK_DIALECT_FIRRTL_FIRRTLAGGREGATEOPS_TD
