//===- FIRRTLConstraints.td - Shared operand, result and attribute kinds --===//
//
// The type, attribute and region constraints that the op families of the
// firrtl dialect share. Each constraint exists once; every op that uses it
// calls the same generated checker, so the descriptions below are what users
// read in every verification error ("must be <description>, but got ..." and
// "failed to satisfy constraint: <description>").
//
// Predicates that need more than a class test call the helpers declared in
// FIRRTLConstraints.h.
//
//===----------------------------------------------------------------------===//

#ifndef ORBEK_DIALECT_FIRRTL_FIRRTLCONSTRAINTS_TD
#define ORBEK_DIALECT_FIRRTL_FIRRTLCONSTRAINTS_TD

include "mlir/IR/OpBase.td"
include "orbek/Dialect/FIRRTL/IR/FIRRTLAttributes.td"
include "orbek/HW/HWAttributes.td"
include "orbek/HW/HWSymbolConstraints.td"

//===----------------------------------------------------------------------===//
// Type constraint building blocks
//===----------------------------------------------------------------------===//

// A T, or a type alias (at any depth) of a T. Values declared with it are
// read through `type_cast<T>`, which strips the aliases.
class BaseTypeAliasOr<string cppClass, string summary>
    : Type<CPred<"::orbek::firrtl::type_isa<::orbek::firrtl::" # cppClass #
                 ">($_self)">,
           summary,
           "::orbek::firrtl::BaseTypeAliasOr<::orbek::firrtl::" # cppClass #
           ">">;

// A type of the exact class `cppClass` (aliases are not looked through).
class FIRRTLClassType<string cppClass, string summary>
    : Type<CPred<"::llvm::isa<::orbek::firrtl::" # cppClass # ">($_self)">,
           summary, "::orbek::firrtl::" # cppClass>;

// A type that a helper predicate of FIRRTLConstraints.h accepts.
class FIRRTLHelperType<string helper, string summary,
                       string cppType = "::mlir::Type">
    : Type<CPred<"::orbek::firrtl::" # helper # "($_self)">, summary, cppType>;

// The attribute `base` under the description `summary`: same predicate,
// storage and accessors, so ops keep their typed accessors and builders.
class DescribedAttr<Attr base, string summary> : Attr<base.predicate, summary> {
  let storageType = base.storageType;
  let returnType = base.returnType;
  let convertFromStorage = base.convertFromStorage;
  let constBuilderCall = base.constBuilderCall;
  let defaultValue = base.defaultValue;
  let valueType = base.valueType;
  let isOptional = base.isOptional;
  let baseAttr = base;
}

//===----------------------------------------------------------------------===//
// Integer types
//===----------------------------------------------------------------------===//

def AnyIntType : BaseTypeAliasOr<"IntType", "sint or uint type">;
def AnySIntType : BaseTypeAliasOr<"SIntType", "sint type">;
def AnyUIntType : BaseTypeAliasOr<"UIntType", "uint type">;

def UInt1Type : FIRRTLHelperType<"isUInt1Type", "1-bit uint",
    "::orbek::firrtl::BaseTypeAliasOr<::orbek::firrtl::UIntType>">;

def UInt1OrUnsizedType : FIRRTLHelperType<"isUInt1OrUnsizedType",
    "uint with width less than or equal to 1 bits or uint with uninferred "
    "width",
    "::orbek::firrtl::BaseTypeAliasOr<::orbek::firrtl::UIntType>">;

def OneBitCastableType : FIRRTLHelperType<"isOneBitCastableType",
    "1-bit uint/sint/analog, reset, asyncreset, or clock",
    "::orbek::firrtl::FIRRTLBaseType">;

//===----------------------------------------------------------------------===//
// Clock and reset
//===----------------------------------------------------------------------===//

def AnyClockType : BaseTypeAliasOr<"ClockType", "clock">;

def ResetLikeType : FIRRTLHelperType<"isResetLikeType", "Reset",
                                     "::orbek::firrtl::FIRRTLBaseType">;

//===----------------------------------------------------------------------===//
// Base types and aggregates
//===----------------------------------------------------------------------===//

// An alias is itself a base type, so these accept an alias wherever they
// accept its inner type.
def BaseType : FIRRTLClassType<"FIRRTLBaseType", "a base type">;

def PassiveType : FIRRTLHelperType<"isPassiveBaseType",
    "a passive base type (contain no flips)",
    "::orbek::firrtl::FIRRTLBaseType">;

def PassiveNonConstNoAnalogType : FIRRTLHelperType<
    "isPassiveNonConstNoAnalogType",
    "a passive non-'const' base type that does not contain analog",
    "::orbek::firrtl::FIRRTLBaseType">;

def BaseOrForeignType : FIRRTLHelperType<"isBaseOrForeignType",
    "a base type or foreign type">;

def SizedPassiveOrForeignType : FIRRTLHelperType<"isSizedPassiveOrForeignType",
    "a sized passive base type (contains no uninferred widths, or flips) or "
    "foreign type">;

def AnyBundleType : BaseTypeAliasOr<"BundleType", "bundle type">;
def AnyVectorType : BaseTypeAliasOr<"FVectorType", "vector type">;
def AnyEnumType : BaseTypeAliasOr<"FEnumType", "enum type">;

def IntVectorType : FIRRTLHelperType<"isIntVectorType",
    "1d vector with Int element type",
    "::orbek::firrtl::BaseTypeAliasOr<::orbek::firrtl::FVectorType>">;

def UIntVectorType : FIRRTLHelperType<"isUIntVectorType",
    "1d vector with UInt element type",
    "::orbek::firrtl::BaseTypeAliasOr<::orbek::firrtl::FVectorType>">;

//===----------------------------------------------------------------------===//
// References and probes
//===----------------------------------------------------------------------===//

def ReferenceType : FIRRTLClassType<"RefType", "reference type">;

def RWProbeType : FIRRTLHelperType<"isRWProbeType", "rwprobe type",
                                   "::orbek::firrtl::RefType">;

//===----------------------------------------------------------------------===//
// Property types
//===----------------------------------------------------------------------===//

def AnyPropertyType : FIRRTLClassType<"PropertyType", "property type">;
def PropBoolType : FIRRTLClassType<"BoolType", "boolean type">;
def PropIntegerType : FIRRTLClassType<"FIntegerType", "integer type">;
def PropStringType : FIRRTLClassType<"StringType", "string type">;
def PropListType : FIRRTLClassType<"ListType", "list type">;
def PropPathType : FIRRTLClassType<"PathType", "path type">;
def PropClassType : FIRRTLClassType<"ClassType", "class type">;

// Operands of property equality; the summary is composed from the three.
def PropEqOperandType
    : AnyTypeOf<[PropStringType, PropBoolType, PropIntegerType]>;

//===----------------------------------------------------------------------===//
// Domain, format-string and unrestricted types
//===----------------------------------------------------------------------===//

def AnyDomainType : FIRRTLClassType<"DomainType", "a domain type">;

def FormatStringType : FIRRTLClassType<"FStringType", "a format string type">;

def PrintfOperandType : AnyTypeOf<[FormatStringType, BaseType],
    "a printf operand type (a FIRRTL base type or a format string type)">;

def AnyFIRRTLType : FIRRTLClassType<"FIRRTLType", "FIRRTLType">;

// MLIR has no builtin token type, so no type can be one: every type passes.
def AnyNonTokenType : Type<CPred<"true">, "any non-token type">;

//===----------------------------------------------------------------------===//
// String, symbol and reference attributes
//===----------------------------------------------------------------------===//
//
// Used as they stand from MLIR: SymbolRefAttr, FlatSymbolRefAttr,
// SymbolRefArrayAttr ("symbol ref array attribute") and
// FlatSymbolRefArrayAttr. Symbol ops name themselves with
// NonEmptySymbolNameAttr and declare UntypedSymbol in place of Symbol
// (orbek/HW/HWSymbolConstraints.td), as the platform's symbol ops do.

// A string attribute without a type (UntypedStrAttrPred, shared with the
// symbol names): a typed string would not read back the same from the bare
// strings of the custom forms. The descriptions are MLIR's own, so the
// diagnostics read as they do for StrAttr and StrArrayAttr.
def UntypedStrAttr : StringBasedAttr<UntypedStrAttrPred, "string attribute">;
def UntypedStrArrayAttr
    : TypedArrayAttrBase<UntypedStrAttr, "string array attribute"> {
  let constBuilderCall = "$_builder.getStrArrayAttr($0)";
}

def LayerArrayAttr
    : TypedArrayAttrBase<SymbolRefAttr, "an array of layers">;

def InnerRefAttrConstraint
    : DescribedAttr<InnerRefAttr, "Refer to a name inside a module">;
def InnerSymAttrConstraint
    : DescribedAttr<InnerSymAttr, "Inner symbol definition">;

// A flat symbol reference whose name is not empty: an empty one does not
// read back from text.
def NonEmptyFlatSymbolRefAttr : Attr<And<[FlatSymbolRefAttr.predicate,
    CPred<"!::llvm::cast<::mlir::FlatSymbolRefAttr>($_self).getValue()"
          ".empty()">]>, "non-empty flat symbol reference attribute">;

// Each element names a symbol directly or a name inside a module.
def NameRefArrayAttr : TypedArrayAttrBase<
    AnyAttrOf<[NonEmptyFlatSymbolRefAttr, InnerRefAttr]>,
    "name reference array attribute">;

def AnyDistinctAttr : Attr<CPred<"::llvm::isa<::mlir::DistinctAttr>($_self)">,
                           "distinct attribute"> {
  let storageType = "::mlir::DistinctAttr";
  let returnType = "::mlir::DistinctAttr";
  let convertFromStorage = "$_self";
}

//===----------------------------------------------------------------------===//
// Numbers and flags
//===----------------------------------------------------------------------===//
//
// Used as they stand from MLIR: BoolAttr, UnitAttr, I32Attr, I64Attr,
// UI32Attr, UI64Attr and I32ArrayAttr ("32-bit integer array attribute").

def NonNegativeI32Attr : ConfinedAttr<I32Attr, [IntMinValue<0>]>;
def PositiveI32Attr : ConfinedAttr<I32Attr, [IntMinValue<1>]>;
def PositiveI64Attr : ConfinedAttr<I64Attr, [IntMinValue<1>]>;

// An integer of any width whose signedness decides how its value is read.
def APSIntAttr : Attr<CPred<"::llvm::isa<::mlir::IntegerAttr>($_self)">,
                      "arbitrary integer attribute with sign"> {
  let storageType = "::mlir::IntegerAttr";
  let returnType = "::llvm::APSInt";
  let convertFromStorage =
    "::llvm::APSInt($_self.getValue(), !$_self.getType().isSignedInteger())";
  let constBuilderCall = "::mlir::IntegerAttr::get($_builder.getContext(), $0)";
}

def DoubleAttr : Attr<And<[
    CPred<"::llvm::isa<::mlir::FloatAttr>($_self)">,
    CPred<"::llvm::cast<::mlir::FloatAttr>($_self).getType().isF64()">]>,
    "double-precision float"> {
  let storageType = "::mlir::FloatAttr";
  let returnType = "::llvm::APFloat";
  let convertFromStorage = "$_self.getValue()";
  let constBuilderCall = "$_builder.getFloatAttr($_builder.getF64Type(), $0)";
}

//===----------------------------------------------------------------------===//
// Arrays and dictionaries
//===----------------------------------------------------------------------===//
//
// Used as they stand from MLIR: ArrayAttr, DictionaryAttr ("dictionary of
// named attribute values") and DenseBoolArrayAttr ("i1 dense array
// attribute").

def AnnotationArrayAttr
    : TypedArrayAttrBase<DictionaryAttr, "Annotation array attribute">;

// Per port: an array of annotations, or a single annotation dictionary.
def PortAnnotationsAttr : TypedArrayAttrBase<
    AnyAttrOf<[ArrayAttr, DictionaryAttr]>, "Port annotations attribute">;

def DomainAssociationsAttr : TypedArrayAttrBase<ArrayAttr,
    "domain associations must be an empty array or array-of-arrays">;

//===----------------------------------------------------------------------===//
// Dialect attributes and enumerations
//===----------------------------------------------------------------------===//

// Signless 32-bit integers restricted to the enumeration's case numbers.
def EventControlAttrConstraint
    : DescribedAttr<EventControlAttr, "edge control trigger">;
def TargetKindAttrConstraint
    : DescribedAttr<TargetKindAttr, "object model target kind">;

def NameKindAttrConstraint : DescribedAttr<NameKindAttr, "name kind">;
def ConventionAttrConstraint
    : DescribedAttr<ConventionAttr, "lowering convention">;
def LayerConventionAttrConstraint
    : DescribedAttr<LayerConventionAttr, "layer convention">;
def LayerSpecializationAttrConstraint
    : DescribedAttr<LayerSpecializationAttr, "layer specialization">;
def RUWBehaviorAttrConstraint
    : DescribedAttr<RUWBehaviorAttr, "read under write behavior">;

def MemoryInitAttrConstraint : DescribedAttr<MemoryInitAttr,
    "Information about the initial state of a memory">;
def AugmentedBundleTypeAttrConstraint
    : DescribedAttr<AugmentedBundleTypeAttr, "Meridor AugmentedBundleType">;

// The parameter lists of the module headers print each name bare, so a
// parameter name must be an untyped string, as the other names are.
def UntypedNameParamDeclAttr : Attr<And<[ParamDeclAttr.predicate,
    SubstLeaves<"$_self",
        "::llvm::cast<::orbek::firrtl::ParamDeclAttr>($_self).getName()",
        UntypedStrAttrPred>]>, ParamDeclAttr.summary>;
def ParamDeclArrayAttr
    : TypedArrayAttrBase<UntypedNameParamDeclAttr, "parameter array attribute">;
def DomainFieldArrayAttr
    : TypedArrayAttrBase<DomainFieldAttr, "an array of domain fields">;

//===----------------------------------------------------------------------===//
// Regions
//===----------------------------------------------------------------------===//
//
// Used as it stands from MLIR: SizedRegion<1> ("region with 1 blocks").

#endif // ORBEK_DIALECT_FIRRTL_FIRRTLCONSTRAINTS_TD
