//===- FIRRTLProperties.td - Object-model property ops -----*- tablegen -*-===//
//
// The ops that compute non-hardware property values for the object model:
// constants of the property types, integer arithmetic, boolean logic,
// equality, string concatenation, lists, assertions, unknown values, field
// access on objects and paths to hardware targets.
//
// The hand-written parts (the `firrtl.integer` and `firrtl.list.create`
// syntax and verifiers, the `firrtl.object.subfield` syntax by field name,
// the assertion verifier and the symbol check of `firrtl.unknown`) are in
// FIRRTLPropertyOps.cpp.
//
//===----------------------------------------------------------------------===//

#ifndef ORBEK_DIALECT_FIRRTL_FIRRTLPROPERTIES_TD
#define ORBEK_DIALECT_FIRRTL_FIRRTLPROPERTIES_TD

include "mlir/IR/OpAsmInterface.td"
include "mlir/IR/SymbolInterfaces.td"
include "mlir/Interfaces/InferTypeOpInterface.td"
include "mlir/Interfaces/SideEffectInterfaces.td"

// The property kinds that only these ops ask for.
def PropDoubleType : FIRRTLClassType<"DoubleType", "double type">;
def PropAnyRefType : FIRRTLClassType<"AnyRefType", "any reference type">;

// A double-precision float, read back as the attribute itself.
def PropDoubleAttr : Attr<DoubleAttr.predicate, "double-precision float"> {
  let storageType = "::mlir::FloatAttr";
  let returnType = "::mlir::FloatAttr";
  let convertFromStorage = "$_self";
}

//===----------------------------------------------------------------------===//
// Constants
//===----------------------------------------------------------------------===//

// A constant of one property type, held in `value`, which its fold returns.
class PropConstantOp<string mnemonic, Type resultType, Attr valueAttr>
    : FIRRTLOp<mnemonic, [Pure, ConstantLike, InferTypeOpInterface]> {
  let arguments = (ins valueAttr:$value);
  let results = (outs resultType:$result);
  let hasFolder = 1;

  // The one result always has the op's parameterless property type.
  let extraClassDeclaration = traitQueryDeclaration # [{
    static ::llvm::LogicalResult inferReturnTypes(
        ::mlir::MLIRContext *context, std::optional<::mlir::Location>,
        ::mlir::ValueRange, ::mlir::DictionaryAttr, ::mlir::OpaqueProperties,
        ::mlir::RegionRange,
        ::llvm::SmallVectorImpl<::mlir::Type> &inferredReturnTypes) {
      inferredReturnTypes.push_back(}] # resultType.cppType # [{::get(context));
      return ::mlir::success();
    }
  }];
}

def BoolConstantOp
    : PropConstantOp<"bool", PropBoolType, BoolAttr> {
  let summary = "a boolean property constant";
  let description = [{
      %0 = firrtl.bool true
  }];
  let assemblyFormat = "$value attr-dict";
}

def FIntegerConstantOp
    : PropConstantOp<"integer", PropIntegerType, APSIntAttr> {
  let summary = "an arbitrary-precision integer property constant";
  let description = [{
    The value's attribute must have a signed integer type; the text gives
    the number alone, and reading it makes the type as wide as the number.

      %1 = firrtl.integer -5
  }];
  let hasCustomAssemblyFormat = 1;
  let hasVerifier = 1;
}

def DoubleConstantOp
    : PropConstantOp<"double", PropDoubleType, PropDoubleAttr> {
  let summary = "a double-precision floating-point property constant";
  let description = [{
      %2 = firrtl.double 1.500000e+00 : f64
  }];
  let assemblyFormat = "$value attr-dict";
}

def StringConstantOp
    : PropConstantOp<"string", PropStringType, UntypedStrAttr> {
  let summary = "a string property constant";
  let description = [{
      %3 = firrtl.string "result"
  }];
  let assemblyFormat = "$value attr-dict";
}

//===----------------------------------------------------------------------===//
// Integer arithmetic and boolean logic
//===----------------------------------------------------------------------===//

// Two operands and a result of one property type; the result takes the type
// of `lhs`. The result is printed under the op's `name` attribute.
class PropBinaryOp<string mnemonic, Type type, list<Trait> traits = []>
    : FIRRTLOp<mnemonic, traits # [Pure, SameOperandsAndResultType,
        DeclareOpInterfaceMethods<OpAsmOpInterface, ["getAsmResultNames"]>,
        DeclareOpInterfaceMethods<InferTypeOpInterface>]> {
  let arguments = (ins type:$lhs, type:$rhs);
  let results = (outs type:$result);

  let extraClassDeclaration = traitQueryDeclaration # [{
    static bool isCompatibleReturnTypes(::mlir::TypeRange inferred,
                                        ::mlir::TypeRange declared) {
      return ::orbek::firrtl::impl::areAnonymousTypeListsEquivalent(inferred,
                                                                    declared);
    }
  }];
  let extraClassDefinition = [{
    void $cppClass::getAsmResultNames(::mlir::OpAsmSetValueNameFn setNameFn) {
      ::orbek::setNameFromNameAttr(getOperation(), setNameFn);
    }
  }];
}

class IntegerBinaryOp<string mnemonic, list<Trait> traits = []>
    : PropBinaryOp<mnemonic, PropIntegerType, traits> {
  let assemblyFormat = [{
    $lhs `,` $rhs attr-dict `:`
    `(` qualified(type($lhs)) `,` qualified(type($rhs)) `)` `->`
    qualified(type($result))
  }];
}

def IntegerAddOp : IntegerBinaryOp<"integer.add", [Commutative]> {
  let summary = "the sum of two property integers";
  let hasFolder = 1;
}
def IntegerMulOp : IntegerBinaryOp<"integer.mul", [Commutative]> {
  let summary = "the product of two property integers";
  let hasFolder = 1;
}
def IntegerShlOp : IntegerBinaryOp<"integer.shl"> {
  let summary = "a property integer shifted left by another";
  let hasFolder = 1;
}
def IntegerShrOp : IntegerBinaryOp<"integer.shr"> {
  let summary = "a property integer shifted right by another, sign-filling";
  let hasFolder = 1;
}

// No type is written: every operand and the result are booleans.
def BuildableBoolType : FIRRTLClassType<"BoolType", "boolean type"> {
  let builderCall = "::orbek::firrtl::BoolType::get($_builder.getContext())";
}

class BoolBinaryOp<string mnemonic>
    : PropBinaryOp<mnemonic, BuildableBoolType, [Commutative]> {
  let assemblyFormat = "$lhs `,` $rhs attr-dict";
  let hasFolder = 1;
}

def BoolAndOp : BoolBinaryOp<"bool.and"> {
  let summary = "the conjunction of two property booleans";
}
def BoolOrOp : BoolBinaryOp<"bool.or"> {
  let summary = "the disjunction of two property booleans";
}
def BoolXorOp : BoolBinaryOp<"bool.xor"> {
  let summary = "the exclusive or of two property booleans";
}

//===----------------------------------------------------------------------===//
// Equality and strings
//===----------------------------------------------------------------------===//

def PropEqOp : FIRRTLOp<"prop.eq", [Pure, AllTypesMatch<["lhs", "rhs"]>,
    InferTypeOpInterface]> {
  let summary = "whether two property values are equal";
  let description = [{
      %eq = firrtl.prop.eq %a, %b : !firrtl.integer
  }];

  let arguments = (ins PropEqOperandType:$lhs, PropEqOperandType:$rhs);
  let results = (outs PropBoolType:$result);

  let assemblyFormat = "$lhs `,` $rhs attr-dict `:` qualified(type($lhs))";
  let hasFolder = 1;

  let extraClassDeclaration = traitQueryDeclaration # [{
    static ::llvm::LogicalResult inferReturnTypes(
        ::mlir::MLIRContext *context, std::optional<::mlir::Location>,
        ::mlir::ValueRange, ::mlir::DictionaryAttr, ::mlir::OpaqueProperties,
        ::mlir::RegionRange,
        ::llvm::SmallVectorImpl<::mlir::Type> &inferredReturnTypes) {
      inferredReturnTypes.push_back(::orbek::firrtl::BoolType::get(context));
      return ::mlir::success();
    }
  }];
}

// The joins of zero or more values of one type. Without an explicit result
// type a builder takes the type of the first operand, so it needs one.
class PropConcatOp<string mnemonic, Type type, dag operands>
    : FIRRTLOp<mnemonic, [Pure, SameOperandsAndResultType]> {
  let arguments = operands;
  let results = (outs type:$result);

  // The generated builders of these arguments would read the type of an
  // operand that is not there.
  let builders = attrListBuilders # [
    OpBuilder<(ins "::mlir::ValueRange":$operands,
                   CArg<"::llvm::ArrayRef<::mlir::NamedAttribute>", "{}">:
                       $attributes), [{
      if (operands.empty())
        ::llvm::report_fatal_error(::llvm::Twine(getOperationName()) +
            " built without operands needs an explicit result type.");
      ::orbek::firrtl::impl::buildFromAttributeList<Properties>(
          $_state, operands, attributes, 0, &setPropertiesFromAttr);
      $_state.addTypes(operands.front().getType());
    }]>,
    OpBuilder<(ins "::mlir::ValueRange":$operands,
                   "const Properties &":$properties,
                   CArg<"::llvm::ArrayRef<::mlir::NamedAttribute>", "{}">:
                       $discardableAttributes), [{
      if (operands.empty())
        ::llvm::report_fatal_error(::llvm::Twine(getOperationName()) +
            " built without operands needs an explicit result type.");
      $_state.addOperands(operands);
      $_state.addAttributes(discardableAttributes);
      $_state.addTypes(operands.front().getType());
    }]>,
  ];
}

def StringConcatOp
    : PropConcatOp<"string.concat", PropStringType,
                   (ins Variadic<PropStringType>:$inputs)> {
  let summary = "strings joined in operand order";
  let description = [{
      %s = firrtl.string.concat %a, %b, %c : !firrtl.string
  }];
  let assemblyFormat = [{
    $inputs attr-dict `:`
    custom<TypeOf>(type($result), "TypeClass<StringType>{}")
  }];
  let hasFolder = 1;
  let hasCanonicalizer = 1;
}

//===----------------------------------------------------------------------===//
// Lists
//===----------------------------------------------------------------------===//

def ListCreateOp : FIRRTLOp<"list.create", [Pure, SameTypeOperands]> {
  let summary = "a list of property values";
  let description = [{
    Every element has the list's element type.

      %l = firrtl.list.create %a, %b : !firrtl.list<string>
  }];

  let arguments = (ins Variadic<AnyPropertyType>:$elements);
  let results = (outs PropListType:$result);

  let hasCustomAssemblyFormat = 1;
  let hasVerifier = 1;
}

def ListConcatOp
    : PropConcatOp<"list.concat", PropListType,
                   (ins Variadic<PropListType>:$subLists)> {
  let summary = "lists of one type joined in operand order";
  let description = [{
      %c = firrtl.list.concat %l1, %l2 : !firrtl.list<string>
  }];
  let assemblyFormat = [{
    $subLists attr-dict `:`
    custom<TypeOf>(type($result), "TypeClass<ListType>{}")
  }];
}

//===----------------------------------------------------------------------===//
// Assertions and unknown values
//===----------------------------------------------------------------------===//

def PropertyAssertOp : FIRRTLOp<"property_assert", [
    ParentOneOf<["FModuleOp", "ClassOp"]>]> {
  let summary = "asserts that a boolean property holds";
  let description = [{
    A condition that is the constant false is rejected.

      firrtl.property_assert %ok, "widths agree" : !firrtl.bool
  }];

  let arguments = (ins PropBoolType:$condition, UntypedStrAttr:$message);
  let results = (outs);

  let assemblyFormat = [{
    $condition `,` $message attr-dict `:`
    custom<TypeOf>(type($condition), "TypeClass<BoolType>{}")
  }];
  let hasVerifier = 1;
}

def UnknownValueOp : FIRRTLOp<"unknown", [Pure,
    DeclareOpInterfaceMethods<SymbolUserOpInterface>]> {
  let summary = "an unknown value of a property type";
  let description = [{
    Of a class type, the class must exist.

      %u = firrtl.unknown : !firrtl.list<string>
  }];

  let arguments = (ins);
  let results = (outs AnyPropertyType:$result);

  let assemblyFormat = [{
    attr-dict `:` custom<TypeOf>(type($result), "TypeClass<PropertyType>{}")
  }];
}

//===----------------------------------------------------------------------===//
// Objects
//===----------------------------------------------------------------------===//

def ObjectSubfieldOp : FIRRTLOp<"object.subfield", [Pure,
    DeclareOpInterfaceMethods<InferTypeOpInterface>]> {
  let summary = "one field of an object, by position; written by name";
  let description = [{
      %width = firrtl.object.subfield %config[width]
                 : !firrtl.class<@Config(in width: !firrtl.integer)>
  }];

  let arguments = (ins PropClassType:$input, I32Attr:$index);
  let results = (outs AnyPropertyType:$result);

  let hasCustomAssemblyFormat = 1;

  let extraClassDeclaration = traitQueryDeclaration # [{
    /// The type of element `index` of the class type `input`, or null; with
    /// a location a failure is reported there.
    static ::orbek::firrtl::FIRRTLType
    inferReturnType(::mlir::Type input, unsigned index,
                    std::optional<::mlir::Location> location);
    static ::orbek::firrtl::FIRRTLType
    inferReturnType(::mlir::ValueRange operands,
                    ::mlir::DictionaryAttr attributes,
                    ::mlir::OpaqueProperties properties,
                    ::mlir::RegionRange regions,
                    std::optional<::mlir::Location> location);
  }];
}

def ObjectAnyRefCastOp : FIRRTLOp<"object.anyref_cast", [Pure,
    InferTypeOpInterface]> {
  let summary = "an object as a value of the any-reference type";
  let description = [{
      %ref = firrtl.object.anyref_cast %config
               : !firrtl.class<@Config(in width: !firrtl.integer)>
  }];

  let arguments = (ins PropClassType:$input);
  let results = (outs PropAnyRefType:$result);

  let assemblyFormat = [{
    $input attr-dict `:` custom<TypeOf>(type($input), "TypeClass<ClassType>{}")
  }];

  let extraClassDeclaration = traitQueryDeclaration # [{
    static ::llvm::LogicalResult inferReturnTypes(
        ::mlir::MLIRContext *context, std::optional<::mlir::Location>,
        ::mlir::ValueRange, ::mlir::DictionaryAttr, ::mlir::OpaqueProperties,
        ::mlir::RegionRange,
        ::llvm::SmallVectorImpl<::mlir::Type> &inferredReturnTypes) {
      inferredReturnTypes.push_back(::orbek::firrtl::AnyRefType::get(context));
      return ::mlir::success();
    }
  }];
}

//===----------------------------------------------------------------------===//
// Paths
//===----------------------------------------------------------------------===//

class PathLikeOp<string mnemonic> : FIRRTLOp<mnemonic, [Pure,
    InferTypeOpInterface]> {
  let results = (outs PropPathType:$result);

  let extraClassDeclaration = traitQueryDeclaration # [{
    static ::llvm::LogicalResult inferReturnTypes(
        ::mlir::MLIRContext *context, std::optional<::mlir::Location>,
        ::mlir::ValueRange, ::mlir::DictionaryAttr, ::mlir::OpaqueProperties,
        ::mlir::RegionRange,
        ::llvm::SmallVectorImpl<::mlir::Type> &inferredReturnTypes) {
      inferredReturnTypes.push_back(::orbek::firrtl::PathType::get(context));
      return ::mlir::success();
    }
  }];
}

def PathOp : PathLikeOp<"path"> {
  let summary = "a path to the hardware target that `target` identifies";
  let description = [{
    The target op carries a tracker annotation whose `id` is `target`.

      %path = firrtl.path reference distinct[0]<>
  }];

  let arguments = (ins AnyDistinctAttr:$target,
                       TargetKindAttrConstraint:$targetKind);

  let assemblyFormat = "$targetKind $target attr-dict";

  let builders = attrListBuilders # [
    OpBuilder<(ins "::mlir::Type":$result,
                   "::orbek::firrtl::TargetKindAttr":$targetKind,
                   "::mlir::DistinctAttr":$target), [{
      build($_builder, $_state, result, target, targetKind);
    }]>,
    OpBuilder<(ins "::orbek::firrtl::TargetKindAttr":$targetKind,
                   "::mlir::DistinctAttr":$target), [{
      build($_builder, $_state, target, targetKind);
    }]>,
    OpBuilder<(ins "::mlir::TypeRange":$results,
                   "::orbek::firrtl::TargetKindAttr":$targetKind,
                   "::mlir::DistinctAttr":$target), [{
      build($_builder, $_state, results, target, targetKind);
    }]>,
    OpBuilder<(ins "::mlir::Type":$result,
                   "::orbek::firrtl::TargetKind":$targetKind,
                   "::mlir::DistinctAttr":$target), [{
      build($_builder, $_state, result, target,
            ::orbek::firrtl::TargetKindAttr::get($_builder.getContext(),
                                                 targetKind));
    }]>,
    OpBuilder<(ins "::orbek::firrtl::TargetKind":$targetKind,
                   "::mlir::DistinctAttr":$target), [{
      build($_builder, $_state, target,
            ::orbek::firrtl::TargetKindAttr::get($_builder.getContext(),
                                                 targetKind));
    }]>,
    OpBuilder<(ins "::mlir::TypeRange":$results,
                   "::orbek::firrtl::TargetKind":$targetKind,
                   "::mlir::DistinctAttr":$target), [{
      build($_builder, $_state, results, target,
            ::orbek::firrtl::TargetKindAttr::get($_builder.getContext(),
                                                 targetKind));
    }]>,
  ];
}

def UnresolvedPathOp : PathLikeOp<"unresolved_path"> {
  let summary = "a path given as text, not yet resolved";
  let description = [{
      %p = firrtl.unresolved_path "Top>wire"
  }];

  let arguments = (ins UntypedStrAttr:$target);

  let assemblyFormat = "$target attr-dict";
}

#endif // ORBEK_DIALECT_FIRRTL_FIRRTLPROPERTIES_TD
