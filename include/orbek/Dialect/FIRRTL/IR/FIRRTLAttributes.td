#ifndef ORBEK_DIALECT_FIRRTL_FIRRTLATTRIBUTES_TD
#define ORBEK_DIALECT_FIRRTL_FIRRTLATTRIBUTES_TD

include "orbek/Dialect/FIRRTL/IR/FIRRTLDialect.td"
include "orbek/Dialect/FIRRTL/IR/FIRRTLEnums.td"
include "mlir/IR/AttrTypeBase.td"
include "mlir/IR/BuiltinAttributeInterfaces.td"

// The record names below are what the generated parsers put in their
// "failed to parse <record> parameter ..." messages, so they are chosen for
// that text; the C++ class names come from the second template argument.

class FIRRTLAttr<string name, string attrMnemonic, list<Trait> traits = []>
    : AttrDef<FIRRTLDialect, name, traits> {
  let mnemonic = attrMnemonic;
}

//===----------------------------------------------------------------------===//
// View descriptions: each wraps the dictionary that describes one node of a
// view (a bundle, a vector or a ground value).
//===----------------------------------------------------------------------===//

def AugmentedBundleType : FIRRTLAttr<"AugmentedBundleType", "augmentedBundle"> {
  let summary = "view description of a bundle";
  let parameters = (ins "DictionaryAttr":$underlying);
  let assemblyFormat = "`<` $underlying `>`";
  let extraClassDeclaration = [{
    /// The "class" entry of the description, or null when it has none or it
    /// is not a string.
    ::mlir::StringAttr getClass() const;
  }];
}

def AugmentedVectorType : FIRRTLAttr<"AugmentedVectorType", "augmentedVector"> {
  let summary = "view description of a vector";
  let parameters = (ins "DictionaryAttr":$underlying);
  let assemblyFormat = "`<` $underlying `>`";
}

def AugmentedGroundType : FIRRTLAttr<"AugmentedGroundType", "augmentedGround"> {
  let summary = "view description of a ground value";
  let parameters = (ins "DictionaryAttr":$underlying);
  let assemblyFormat = "`<` $underlying `>`";
}

// Names under which op definitions refer to the view-description attributes.
defvar AugmentedBundleTypeAttr = AugmentedBundleType;
defvar AugmentedVectorTypeAttr = AugmentedVectorType;
defvar AugmentedGroundTypeAttr = AugmentedGroundType;

//===----------------------------------------------------------------------===//
// Parameter declaration of an external or intrinsic module or of a generic
// intrinsic.
//===----------------------------------------------------------------------===//

def ParamDeclAttr : FIRRTLAttr<"ParamDecl", "param.decl",
                               [TypedAttrInterface]> {
  let summary = "declaration of a parameter: name, type and optional value";
  let parameters = (ins "::mlir::StringAttr":$name,
                        "::mlir::Type":$type,
                        "::mlir::Attribute":$value);
  let hasCustomAssemblyFormat = 1;
  let builders = [
    AttrBuilderWithInferredContext<(ins "::mlir::StringAttr":$name,
                                        "::mlir::Type":$type), [{
      return $_get(type.getContext(), name, type, ::mlir::Attribute());
    }]>,
    AttrBuilderWithInferredContext<(ins "::llvm::StringRef":$name,
                                        "::mlir::Type":$type), [{
      return get(::mlir::StringAttr::get(type.getContext(), name), type);
    }]>,
    AttrBuilderWithInferredContext<(ins "::mlir::StringAttr":$name,
                                        "::mlir::TypedAttr":$value), [{
      return $_get(value.getContext(), name, value.getType(), value);
    }]>,
    AttrBuilderWithInferredContext<(ins "::llvm::StringRef":$name,
                                        "::mlir::TypedAttr":$value), [{
      return get(::mlir::StringAttr::get(value.getContext(), name), value);
    }]>,
  ];
}

//===----------------------------------------------------------------------===//
// Initialisation source of a memory.
//===----------------------------------------------------------------------===//

def MemoryInitAttr : FIRRTLAttr<"MemoryInit", "meminit"> {
  let summary = "file that initialises a memory";
  let parameters = (ins "::mlir::StringAttr":$filename,
                        "bool":$isBinary,
                        "bool":$isInline);
  let assemblyFormat = "`<` $filename `,` $isBinary `,` $isInline `>`";
}

//===----------------------------------------------------------------------===//
// One field of a domain: a name and a property type.
//===----------------------------------------------------------------------===//

def DomainFieldAttr : FIRRTLAttr<"DomainField", "domain.field"> {
  let summary = "a named, property-typed field of a domain";
  let parameters = (ins "::mlir::StringAttr":$name,
                        "::orbek::firrtl::PropertyType":$type);
  let assemblyFormat = "`<` $name `,` $type `>`";
}

//===----------------------------------------------------------------------===//
// Attributes holding one case of a dialect enumeration. The body is the bare
// case text, so op printers can embed it; the dialect printer puts the
// mnemonic and a blank before it.
//===----------------------------------------------------------------------===//

class FIRRTLEnumAttr<EnumAttrInfo enumInfo, string attrMnemonic>
    : EnumAttr<FIRRTLDialect, enumInfo, attrMnemonic> {
  let assemblyFormat = "`` $value";
}

def NameKindAttr : FIRRTLEnumAttr<NameKindEnum, "name_kind">;
def ConventionAttr : FIRRTLEnumAttr<Convention, "convention">;
def LayerConventionAttr : FIRRTLEnumAttr<LayerConvention, "layerconvention">;
def LayerSpecializationAttr
    : FIRRTLEnumAttr<LayerSpecialization, "layerspecialization">;
def RUWBehaviorAttr : FIRRTLEnumAttr<RUWBehavior, "ruwbehavior">;

// The name-kind attribute's C++ class is NameKindEnumAttr.
defvar NameKindEnumAttr = NameKindAttr;

#endif // ORBEK_DIALECT_FIRRTL_FIRRTLATTRIBUTES_TD
