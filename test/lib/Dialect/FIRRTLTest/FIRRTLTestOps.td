//===- FIRRTLTestOps.td - Ops that exercise the shared constraints --------===//
//
// A test-only dialect whose ops each carry one family of the shared
// constraints of FIRRTLConstraints.td, one optional operand or attribute per
// constraint, so that every constraint's diagnostic can be checked from the
// textual IR. The ops are generated from tables of (name, constraint) cases.
//
//===----------------------------------------------------------------------===//

#ifndef ORBEK_TEST_FIRRTLTESTOPS_TD
#define ORBEK_TEST_FIRRTLTESTOPS_TD

include "mlir/IR/OpBase.td"
include "orbek/Dialect/FIRRTL/IR/FIRRTLConstraints.td"

def FIRRTLTestDialect : Dialect {
  let name = "firrtltest";
  let cppNamespace = "::orbek::test";
  let summary = "Test-only ops for the shared firrtl constraints";
  let dependentDialects = ["::orbek::firrtl::FIRRTLDialect"];
}

class FIRRTLTestOp<string mnemonic, list<Trait> traits = []>
    : Op<FIRRTLTestDialect, mnemonic, traits>;

// One operand (or attribute) of a table op: its name, which is also its
// keyword in the textual form, and its constraint.
class Case<string caseName, Constraint caseConstraint> {
  string name = caseName;
  Constraint constraint = caseConstraint;
}

// An op with one operand group per case, each written as
// `<name> <operands> : <types>` when present. Operands are checked in the
// order of the table, and numbered across the groups that are present.
class OperandTableOp<string mnemonic, list<Case> cases>
    : FIRRTLTestOp<mnemonic, [AttrSizedOperandSegments]> {
  let arguments = !dag(ins, !foreach(c, cases, c.constraint),
                       !foreach(c, cases, c.name));
  let assemblyFormat = !interleave(!foreach(c, cases,
      "(`" # c.name # "` $" # c.name # "^ `:` type($" # c.name # "))?"), " ")
      # " attr-dict";
}

// An op with one optional attribute per case, written in its attribute
// dictionary.
class AttrTableOp<string mnemonic, list<Case> cases>
    : FIRRTLTestOp<mnemonic> {
  let arguments = !dag(ins, !foreach(c, cases, c.constraint),
                       !foreach(c, cases, c.name));
  let assemblyFormat = "attr-dict";
}

//===----------------------------------------------------------------------===//
// Operand and result type constraints
//===----------------------------------------------------------------------===//

// Produces values of any types, to feed the table ops.
def ValuesOp : FIRRTLTestOp<"values"> {
  let results = (outs Variadic<AnyType>:$values);
  let assemblyFormat = "attr-dict `:` type($values)";
}

def IntegerTypesOp : OperandTableOp<"integer_types", [
  Case<"sint_or_uint", Optional<AnyIntType>>,
  Case<"sint", Optional<AnySIntType>>,
  Case<"uint", Optional<AnyUIntType>>,
  Case<"uint1", Optional<UInt1Type>>,
  Case<"uint1_or_unsized", Optional<UInt1OrUnsizedType>>,
  Case<"one_bit", Optional<OneBitCastableType>>,
  Case<"clock", Optional<AnyClockType>>,
  Case<"reset", Optional<ResetLikeType>>,
]>;

def BaseTypesOp : OperandTableOp<"base_types", [
  Case<"base", Optional<BaseType>>,
  Case<"bases", Variadic<BaseType>>,
  Case<"passive", Optional<PassiveType>>,
  Case<"passives", Variadic<PassiveType>>,
  Case<"reg_data", Optional<PassiveNonConstNoAnalogType>>,
  Case<"base_or_foreign", Optional<BaseOrForeignType>>,
  Case<"sized_or_foreign", Optional<SizedPassiveOrForeignType>>,
  Case<"bundle", Optional<AnyBundleType>>,
  Case<"vector", Optional<AnyVectorType>>,
  Case<"int_vector", Optional<IntVectorType>>,
  Case<"uint_vector", Optional<UIntVectorType>>,
  Case<"enumeration", Optional<AnyEnumType>>,
]>;

def ReferenceTypesOp : OperandTableOp<"reference_types", [
  Case<"ref", Optional<ReferenceType>>,
  Case<"rwprobe", Optional<RWProbeType>>,
]>;

def PropertyTypesOp : OperandTableOp<"property_types", [
  Case<"property", Optional<AnyPropertyType>>,
  Case<"property_list", Variadic<AnyPropertyType>>,
  Case<"boolean", Optional<PropBoolType>>,
  Case<"integer", Optional<PropIntegerType>>,
  Case<"string", Optional<PropStringType>>,
  Case<"list", Optional<PropListType>>,
  Case<"path", Optional<PropPathType>>,
  Case<"class_", Optional<PropClassType>>,
  Case<"prop_eq", Optional<PropEqOperandType>>,
]>;

def OtherTypesOp : OperandTableOp<"other_types", [
  Case<"domain", Optional<AnyDomainType>>,
  Case<"domains", Variadic<AnyDomainType>>,
  Case<"fstring", Optional<FormatStringType>>,
  Case<"printf", Variadic<PrintfOperandType>>,
  Case<"firrtl_type", Optional<AnyFIRRTLType>>,
  Case<"firrtl_types", Variadic<AnyFIRRTLType>>,
  Case<"non_token", Optional<AnyNonTokenType>>,
  Case<"non_tokens", Variadic<AnyNonTokenType>>,
]>;

// Results go through the same checkers as operands, with "result" as the
// value kind and positions counted across the result groups.
def ResultTypesOp : FIRRTLTestOp<"result_types"> {
  let results = (outs UInt1Type:$first, Variadic<BaseType>:$rest);
  let assemblyFormat = "attr-dict `:` type(results)";
}

//===----------------------------------------------------------------------===//
// Attribute constraints
//===----------------------------------------------------------------------===//

def NameAttrsOp : AttrTableOp<"name_attrs", [
  Case<"string", OptionalAttr<StrAttr>>,
  Case<"strings", OptionalAttr<StrArrayAttr>>,
  Case<"symbol", OptionalAttr<SymbolRefAttr>>,
  Case<"flat_symbol", OptionalAttr<FlatSymbolRefAttr>>,
  Case<"symbols", OptionalAttr<SymbolRefArrayAttr>>,
  Case<"flat_symbols", OptionalAttr<FlatSymbolRefArrayAttr>>,
  Case<"layers", OptionalAttr<LayerArrayAttr>>,
  Case<"name_refs", OptionalAttr<NameRefArrayAttr>>,
  Case<"inner_ref", OptionalAttr<InnerRefAttrConstraint>>,
  Case<"inner_sym", OptionalAttr<InnerSymAttrConstraint>>,
  Case<"distinct", OptionalAttr<AnyDistinctAttr>>,
]>;

def NumberAttrsOp : AttrTableOp<"number_attrs", [
  Case<"boolean", OptionalAttr<BoolAttr>>,
  Case<"unit", UnitAttr>,
  Case<"i32", OptionalAttr<I32Attr>>,
  Case<"i64", OptionalAttr<I64Attr>>,
  Case<"ui32", OptionalAttr<UI32Attr>>,
  Case<"ui64", OptionalAttr<UI64Attr>>,
  Case<"non_negative_i32", OptionalAttr<NonNegativeI32Attr>>,
  Case<"positive_i32", OptionalAttr<PositiveI32Attr>>,
  Case<"positive_i64", OptionalAttr<PositiveI64Attr>>,
  Case<"signed_int", OptionalAttr<APSIntAttr>>,
  Case<"i32_array", OptionalAttr<I32ArrayAttr>>,
  Case<"double_value", OptionalAttr<DoubleAttr>>,
]>;

def ArrayAttrsOp : AttrTableOp<"array_attrs", [
  Case<"array", OptionalAttr<ArrayAttr>>,
  Case<"annotations", OptionalAttr<AnnotationArrayAttr>>,
  Case<"port_annotations", OptionalAttr<PortAnnotationsAttr>>,
  Case<"domain_info", OptionalAttr<DomainAssociationsAttr>>,
  Case<"dictionary", OptionalAttr<DictionaryAttr>>,
  Case<"directions", OptionalAttr<DenseBoolArrayAttr>>,
]>;

def DialectAttrsOp : AttrTableOp<"dialect_attrs", [
  Case<"event_control", OptionalAttr<EventControlAttrConstraint>>,
  Case<"target_kind", OptionalAttr<TargetKindAttrConstraint>>,
  Case<"name_kind", OptionalAttr<NameKindAttrConstraint>>,
  Case<"convention", OptionalAttr<ConventionAttrConstraint>>,
  Case<"layer_convention", OptionalAttr<LayerConventionAttrConstraint>>,
  Case<"layer_specialization",
       OptionalAttr<LayerSpecializationAttrConstraint>>,
  Case<"ruw", OptionalAttr<RUWBehaviorAttrConstraint>>,
  Case<"init", OptionalAttr<MemoryInitAttrConstraint>>,
  Case<"parameters", OptionalAttr<ParamDeclArrayAttr>>,
  Case<"fields", OptionalAttr<DomainFieldArrayAttr>>,
  Case<"augmented", OptionalAttr<AugmentedBundleTypeAttrConstraint>>,
]>;

//===----------------------------------------------------------------------===//
// Region constraint
//===----------------------------------------------------------------------===//

def SingleBlockRegionOp : FIRRTLTestOp<"single_block", [NoTerminator]> {
  let regions = (region SizedRegion<1>:$body);
  let assemblyFormat = "$body attr-dict";
}

// An unconstrained region followed by a variadic group of constrained ones,
// each reported with its own index.
def SingleBlockRegionsOp : FIRRTLTestOp<"single_blocks", [NoTerminator]> {
  let regions = (region AnyRegion:$first,
                        VariadicRegion<SizedRegion<1>>:$rest);
}

#endif // ORBEK_TEST_FIRRTLTESTOPS_TD
