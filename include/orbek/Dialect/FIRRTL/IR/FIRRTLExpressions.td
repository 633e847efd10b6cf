//===- FIRRTLExpressions.td - Primitive operations ---------*- tablegen -*-===//
//
// The primitive operations: arithmetic, bitwise, reductions, comparisons,
// shifts, bit extraction, concatenation, casts, mux and elementwise ops.
//
// Every primitive op is pure, has one result, and infers that result's type
// from its operands (and integer attributes) by a rule of
// FIRRTLTypeRules.h. A builder without a result type uses the rule, and the
// verifier infers the type again and accepts a declared type that equals it
// once type aliases are removed. The result is printed under the op's
// `name` attribute when it has one.
//
// The base classes below hold what the ops of one shape share; each op
// states only its mnemonic, constraints, traits and rule. The per-op rule
// members, and the syntax and attribute-list builders of the ops with
// integer properties, are defined in FIRRTLExpressions.cpp.
//
//===----------------------------------------------------------------------===//

#ifndef ORBEK_DIALECT_FIRRTL_FIRRTLEXPRESSIONS_TD
#define ORBEK_DIALECT_FIRRTL_FIRRTLEXPRESSIONS_TD

include "mlir/Interfaces/InferTypeOpInterface.td"
include "mlir/Interfaces/SideEffectInterfaces.td"

// Both operands are integers of one kind (both sint or both uint).
def SameOperandsIntTypeKind : NativeOpTrait<"SameOperandsIntTypeKind"> {
  let cppNamespace = "::orbek::firrtl";
}

// Result kinds that only one op asks for.
def AsyncResetResultType
    : BaseTypeAliasOr<"AsyncResetType", "async reset type">;
def ResetResultType : BaseTypeAliasOr<"ResetType", "reset type">;

//===----------------------------------------------------------------------===//
// Shapes
//===----------------------------------------------------------------------===//

// What every primitive op has: purity, result naming, and the comparison of
// declared against inferred result types up to aliases.
class PrimOp<string mnemonic, list<Trait> traits = []>
    : FIRRTLOp<mnemonic, traits # [
        DeclareOpInterfaceMethods<OpAsmOpInterface, ["getAsmResultNames"]>,
        DeclareOpInterfaceMethods<InferTypeOpInterface, ["refineReturnTypes"]>,
        Pure]> {
  code primOpClassDeclaration = traitQueryDeclaration # [{
    /// Declared and inferred result types agree once aliases are removed.
    static bool isCompatibleReturnTypes(::mlir::TypeRange inferred,
                                        ::mlir::TypeRange declared);
  }];
  code primOpClassDefinition = [{
    void $cppClass::getAsmResultNames(::mlir::OpAsmSetValueNameFn setNameFn) {
      ::orbek::setNameFromNameAttr(getOperation(), setNameFn);
    }
    bool $cppClass::isCompatibleReturnTypes(::mlir::TypeRange inferred,
                                            ::mlir::TypeRange declared) {
      return ::orbek::firrtl::impl::areAnonymousTypeListsEquivalent(inferred,
                                                                    declared);
    }
    // Verification asks this of every op; the declared type is nearly
    // always the inferred one itself, which needs no range comparison. Any
    // other declared type takes the interface's own check and report.
    ::llvm::LogicalResult $cppClass::refineReturnTypes(
        ::mlir::MLIRContext *context, std::optional<::mlir::Location> location,
        ::mlir::ValueRange operands, ::mlir::DictionaryAttr attributes,
        ::mlir::OpaqueProperties properties, ::mlir::RegionRange regions,
        ::llvm::SmallVectorImpl<::mlir::Type> &returnTypes) {
      ::llvm::SmallVector<::mlir::Type, 1> inferred;
      if (::mlir::failed(inferReturnTypes(context, location, operands,
                                          attributes, properties, regions,
                                          inferred)))
        return ::mlir::failure();
      if (inferred.size() == 1 && returnTypes.size() == 1 &&
          inferred.front() == returnTypes.front())
        return ::mlir::success();
      return ::mlir::detail::InferTypeOpInterfaceTrait<$cppClass>::
          refineReturnTypes(context, location, operands, attributes,
                            properties, regions, returnTypes);
    }
  }];

  // Ops whose inference goes through a single-type bridge,
  // `inferReturnType(operands, attributes, properties, regions, location)`,
  // which the shape or the op defines; `inferReturnTypes` wraps it.
  code bridgeClassDeclaration = primOpClassDeclaration # [{
    static ::orbek::firrtl::FIRRTLType
    inferReturnType(::mlir::ValueRange operands,
                    ::mlir::DictionaryAttr attributes,
                    ::mlir::OpaqueProperties properties,
                    ::mlir::RegionRange regions,
                    std::optional<::mlir::Location> location);
  }];
  code bridgeClassDefinition = primOpClassDefinition # [{
    ::llvm::LogicalResult $cppClass::inferReturnTypes(
        ::mlir::MLIRContext *context, std::optional<::mlir::Location> location,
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
}

// The ops with integer properties build from an attribute list through
// builders of their own: the generated ones convert the list into
// properties with no diagnostic callback, which a bad entry calls.
defvar attributeListBuilders = [
  OpBuilder<(ins "::mlir::TypeRange":$resultTypes,
                 "::mlir::ValueRange":$operands,
                 CArg<"::llvm::ArrayRef<::mlir::NamedAttribute>", "{}">:
                     $attributes)>,
  OpBuilder<(ins "::mlir::ValueRange":$operands,
                 CArg<"::llvm::ArrayRef<::mlir::NamedAttribute>", "{}">:
                     $attributes)>
];

// Two operands, `(lhs, rhs) -> result` types.
class BinaryPrimOp<string mnemonic, Type lhsType, Type rhsType,
                   Type resultType, list<Trait> traits = []>
    : PrimOp<mnemonic, traits> {
  let arguments = (ins lhsType:$lhs, rhsType:$rhs);
  let results = (outs resultType:$result);

  let assemblyFormat = [{
    $lhs `,` $rhs attr-dict `:`
    custom<BinaryOpTypes>(type($lhs), type($rhs), type($result))
  }];

  let extraClassDeclaration = bridgeClassDeclaration # [{
    /// The result type of this op for the two operand types.
    static ::orbek::firrtl::FIRRTLType
    inferReturnType(::mlir::Type lhs, ::mlir::Type rhs,
                    std::optional<::mlir::Location> location);
  }];
  let extraClassDefinition = bridgeClassDefinition # [{
    ::orbek::firrtl::FIRRTLType $cppClass::inferReturnType(
        ::mlir::ValueRange operands, ::mlir::DictionaryAttr,
        ::mlir::OpaqueProperties, ::mlir::RegionRange,
        std::optional<::mlir::Location> location) {
      if (operands.size() < 2)
        return {};
      return inferReturnType(operands[0].getType(), operands[1].getType(),
                             location);
    }
  }];
}

// The two-operand integer ops: sint or uint operands of one kind.
class IntBinaryPrimOp<string mnemonic, Type resultType,
                      list<Trait> traits = []>
    : BinaryPrimOp<mnemonic, AnyIntType, AnyIntType, resultType,
                   traits # [SameOperandsIntTypeKind]>;

// One operand, written with a function type.
class UnaryPrimOp<string mnemonic, Type inputType, Type resultType,
                  list<Trait> traits = []>
    : PrimOp<mnemonic, traits> {
  let arguments = (ins inputType:$input);
  let results = (outs resultType:$result);

  // `$input attr-dict `:` functional-type($input, $result)`, read without
  // building a function type.
  let hasCustomAssemblyFormat = 1;

  let extraClassDeclaration = primOpClassDeclaration # [{
    /// The result type of this op for the operand type.
    static ::orbek::firrtl::FIRRTLType
    inferReturnType(::mlir::Type input,
                    std::optional<::mlir::Location> location);
  }];
  let extraClassDefinition = primOpClassDefinition # [{
    ::llvm::LogicalResult $cppClass::inferReturnTypes(
        ::mlir::MLIRContext *, std::optional<::mlir::Location> location,
        ::mlir::ValueRange operands, ::mlir::DictionaryAttr,
        ::mlir::OpaqueProperties, ::mlir::RegionRange,
        ::llvm::SmallVectorImpl<::mlir::Type> &inferredReturnTypes) {
      if (operands.empty())
        return ::mlir::failure();
      auto type = inferReturnType(operands[0].getType(), location);
      if (!type)
        return ::mlir::failure();
      inferredReturnTypes.push_back(type);
      return ::mlir::success();
    }
  }];
}

// One integer operand and a constant `amount`, kept as a property.
class AmountPrimOp<string mnemonic, Type resultType, list<Trait> traits = []>
    : PrimOp<mnemonic, traits> {
  let arguments = (ins AnyIntType:$input, I32Attr:$amount);
  let results = (outs resultType:$result);
  let builders = attributeListBuilders;

  // `$input `,` $amount attr-dict `:` functional-type($input, $result)`,
  // written by hand so that printing reads the discardable attributes
  // directly instead of building a dictionary that includes `amount`.
  let hasCustomAssemblyFormat = 1;

  let extraClassDeclaration = bridgeClassDeclaration # [{
    /// The result type of this op for the operand type and the amount.
    static ::orbek::firrtl::FIRRTLType
    inferReturnType(::mlir::Type input, int64_t amount,
                    std::optional<::mlir::Location> location);
  }];
  let extraClassDefinition = bridgeClassDefinition # [{
    ::orbek::firrtl::FIRRTLType $cppClass::inferReturnType(
        ::mlir::ValueRange operands, ::mlir::DictionaryAttr,
        ::mlir::OpaqueProperties properties, ::mlir::RegionRange,
        std::optional<::mlir::Location> location) {
      auto amount = ::orbek::firrtl::impl::getPropertyValue(
          properties, &Properties::amount);
      if (operands.empty() || !amount)
        return {};
      return inferReturnType(operands[0].getType(), *amount, location);
    }
  }];
}

//===----------------------------------------------------------------------===//
// Arithmetic and bitwise ops
//===----------------------------------------------------------------------===//

def AddPrimOp : IntBinaryPrimOp<"add", AnyIntType, [Commutative]> {
  let hasFolder = 1;
  let hasCanonicalizer = 1;
  let summary = "integer addition, one bit wider than the wider operand";
}

def SubPrimOp : IntBinaryPrimOp<"sub", AnyIntType> {
  let hasFolder = 1;
  let hasCanonicalizer = 1;
  let summary = "integer subtraction, one bit wider than the wider operand";
}

def MulPrimOp : IntBinaryPrimOp<"mul", AnyIntType, [Commutative]> {
  let hasFolder = 1;
  let summary = "integer multiplication, as wide as both operands together";
}

def DivPrimOp : IntBinaryPrimOp<"div", AnyIntType> {
  let hasFolder = 1;
  let summary = "integer division, as wide as the dividend (plus one when "
                "signed)";
}

def RemPrimOp : IntBinaryPrimOp<"rem", AnyIntType> {
  let hasFolder = 1;
  let summary = "integer remainder, as wide as the narrower operand";
}

def AndPrimOp : IntBinaryPrimOp<"and", AnyUIntType, [Commutative]> {
  let hasFolder = 1;
  let hasCanonicalizer = 1;
  let summary = "bitwise and, an unsigned value as wide as the wider operand";
}

def OrPrimOp : IntBinaryPrimOp<"or", AnyUIntType, [Commutative]> {
  let hasFolder = 1;
  let hasCanonicalizer = 1;
  let summary = "bitwise or, an unsigned value as wide as the wider operand";
}

def XorPrimOp : IntBinaryPrimOp<"xor", AnyUIntType, [Commutative]> {
  let hasFolder = 1;
  let hasCanonicalizer = 1;
  let summary = "bitwise exclusive or, an unsigned value as wide as the wider "
                "operand";
}

//===----------------------------------------------------------------------===//
// Comparisons
//===----------------------------------------------------------------------===//

def EQPrimOp : IntBinaryPrimOp<"eq", UInt1Type, [Commutative]> {
  let hasFolder = 1;
  let hasCanonicalizeMethod = 1;
  let summary = "1 when the operands are equal";
}

def NEQPrimOp : IntBinaryPrimOp<"neq", UInt1Type, [Commutative]> {
  let hasFolder = 1;
  let hasCanonicalizeMethod = 1;
  let summary = "1 when the operands differ";
}

def LTPrimOp : IntBinaryPrimOp<"lt", UInt1Type> {
  let hasFolder = 1;
  let hasCanonicalizer = 1;
  let summary = "1 when lhs is less than rhs";
}

def LEQPrimOp : IntBinaryPrimOp<"leq", UInt1Type> {
  let hasFolder = 1;
  let hasCanonicalizer = 1;
  let summary = "1 when lhs is less than or equal to rhs";
}

def GTPrimOp : IntBinaryPrimOp<"gt", UInt1Type> {
  let hasFolder = 1;
  let hasCanonicalizer = 1;
  let summary = "1 when lhs is greater than rhs";
}

def GEQPrimOp : IntBinaryPrimOp<"geq", UInt1Type> {
  let hasFolder = 1;
  let hasCanonicalizer = 1;
  let summary = "1 when lhs is greater than or equal to rhs";
}

//===----------------------------------------------------------------------===//
// Dynamic shifts
//===----------------------------------------------------------------------===//

def DShlPrimOp : BinaryPrimOp<"dshl", AnyIntType, AnyUIntType, AnyIntType> {
  let hasFolder = 1;
  let hasCanonicalizer = 1;
  let summary = "left shift by a value, wide enough for the largest amount";
}

def DShlwPrimOp : BinaryPrimOp<"dshlw", AnyIntType, AnyUIntType, AnyIntType> {
  let hasFolder = 1;
  let summary = "left shift by a value, keeping the width of lhs";
}

def DShrPrimOp : BinaryPrimOp<"dshr", AnyIntType, AnyUIntType, AnyIntType> {
  let hasFolder = 1;
  let hasCanonicalizer = 1;
  let summary = "right shift by a value, keeping the width of lhs";
}

//===----------------------------------------------------------------------===//
// Elementwise ops
//===----------------------------------------------------------------------===//

def ElementwiseAndPrimOp : BinaryPrimOp<"elementwise_and", IntVectorType,
                                        IntVectorType, UIntVectorType,
                                        [Commutative]> {
  let summary = "bitwise and of two vectors, element by element";
}

def ElementwiseOrPrimOp : BinaryPrimOp<"elementwise_or", IntVectorType,
                                       IntVectorType, UIntVectorType,
                                       [Commutative]> {
  let summary = "bitwise or of two vectors, element by element";
}

def ElementwiseXorPrimOp : BinaryPrimOp<"elementwise_xor", UIntVectorType,
                                        IntVectorType, UIntVectorType,
                                        [Commutative]> {
  let summary = "bitwise exclusive or of two vectors, element by element";
}

//===----------------------------------------------------------------------===//
// Concatenation
//===----------------------------------------------------------------------===//

def CatPrimOp : PrimOp<"cat"> {
  let hasFolder = 1;
  let hasCanonicalizer = 1;
  let summary = "concatenation of integers, the first one most significant";
  let description = [{
    Any number of integers of one kind, none included, concatenated into an
    unsigned value as wide as all of them together.
  }];

  let arguments = (ins Variadic<AnyIntType>:$inputs);
  let results = (outs AnyUIntType:$result);

  // `$inputs attr-dict `:` functional-type($inputs, $result)`, read without
  // building the function type (FIRRTLExpressions.cpp).
  let hasCustomAssemblyFormat = 1;

  let extraClassDeclaration = bridgeClassDeclaration;
  // Inference needs a context even without inputs; the interface hands one
  // in, the bridge takes it from the attributes or the location.
  let extraClassDefinition = primOpClassDefinition # [{
    ::llvm::LogicalResult $cppClass::inferReturnTypes(
        ::mlir::MLIRContext *context, std::optional<::mlir::Location> location,
        ::mlir::ValueRange operands, ::mlir::DictionaryAttr,
        ::mlir::OpaqueProperties, ::mlir::RegionRange,
        ::llvm::SmallVectorImpl<::mlir::Type> &inferredReturnTypes) {
      auto type = ::orbek::firrtl::impl::inferCatResult(
          context, ::mlir::TypeRange(operands), location);
      if (!type)
        return ::mlir::failure();
      inferredReturnTypes.push_back(type);
      return ::mlir::success();
    }
  }];
}

//===----------------------------------------------------------------------===//
// Bit extraction
//===----------------------------------------------------------------------===//

def BitsPrimOp : PrimOp<"bits"> {
  let hasFolder = 1;
  let hasCanonicalizer = 1;
  let summary = "the bits from hi down to lo, both included";

  let arguments = (ins AnyIntType:$input, I32Attr:$hi, I32Attr:$lo);
  let results = (outs AnyUIntType:$result);
  let builders = attributeListBuilders;

  // `$input $hi `to` $lo attr-dict `:` functional-type($input, $result)`,
  // written by hand as for the ops with an amount.
  let hasCustomAssemblyFormat = 1;

  let extraClassDeclaration = bridgeClassDeclaration # [{
    /// The result type for the operand type and the bit range.
    static ::orbek::firrtl::FIRRTLType
    inferReturnType(::mlir::Type input, int64_t high, int64_t low,
                    std::optional<::mlir::Location> location);
  }];
  let extraClassDefinition = bridgeClassDefinition # [{
    ::orbek::firrtl::FIRRTLType $cppClass::inferReturnType(
        ::mlir::ValueRange operands, ::mlir::DictionaryAttr,
        ::mlir::OpaqueProperties properties, ::mlir::RegionRange,
        std::optional<::mlir::Location> location) {
      auto high =
          ::orbek::firrtl::impl::getPropertyValue(properties, &Properties::hi);
      auto low =
          ::orbek::firrtl::impl::getPropertyValue(properties, &Properties::lo);
      if (operands.empty() || !high || !low)
        return {};
      return inferReturnType(operands[0].getType(), *high, *low, location);
    }
  }];
}

def HeadPrimOp : AmountPrimOp<"head", AnyUIntType> {
  let hasFolder = 1;
  let hasCanonicalizeMethod = 1;
  let summary = "the amount most significant bits";
}

//===----------------------------------------------------------------------===//
// Constant-amount ops
//===----------------------------------------------------------------------===//

def PadPrimOp : AmountPrimOp<"pad", AnyIntType> {
  let hasFolder = 1;
  let summary = "extension to at least amount bits";
}

def ShlPrimOp : AmountPrimOp<"shl", AnyIntType> {
  let hasFolder = 1;
  let summary = "left shift by amount bits, wider by amount bits";
}

def ShrPrimOp : AmountPrimOp<"shr", AnyIntType> {
  let hasFolder = 1;
  let hasCanonicalizeMethod = 1;
  let summary = "right shift by amount bits, dropping the low bits";
}

def TailPrimOp : AmountPrimOp<"tail", AnyUIntType> {
  let hasFolder = 1;
  let hasCanonicalizeMethod = 1;
  let summary = "the value without its amount most significant bits";
}

//===----------------------------------------------------------------------===//
// Reductions, negation and complement
//===----------------------------------------------------------------------===//

def AndRPrimOp : UnaryPrimOp<"andr", AnyIntType, UInt1Type> {
  let hasFolder = 1;
  let hasCanonicalizer = 1;
  let summary = "1 when every bit is set";
}

def OrRPrimOp : UnaryPrimOp<"orr", AnyIntType, UInt1Type> {
  let hasFolder = 1;
  let hasCanonicalizer = 1;
  let summary = "1 when some bit is set";
}

def XorRPrimOp : UnaryPrimOp<"xorr", AnyIntType, UInt1Type> {
  let hasFolder = 1;
  let hasCanonicalizer = 1;
  let summary = "the parity of the bits";
}

def NegPrimOp : UnaryPrimOp<"neg", AnyIntType, AnySIntType> {
  let hasFolder = 1;
  let summary = "arithmetic negation, a signed value one bit wider";
}

def NotPrimOp : UnaryPrimOp<"not", AnyIntType, AnyUIntType> {
  let hasFolder = 1;
  let hasCanonicalizer = 1;
  let summary = "bitwise complement, an unsigned value of the same width";
}

//===----------------------------------------------------------------------===//
// Casts
//===----------------------------------------------------------------------===//

def AsSIntPrimOp : UnaryPrimOp<"asSInt", BaseType, AnySIntType> {
  let hasFolder = 1;
  let hasCanonicalizer = 1;
  let summary = "the bits of a scalar as a signed integer";
}

def AsUIntPrimOp : UnaryPrimOp<"asUInt", BaseType, AnyUIntType> {
  let hasFolder = 1;
  let hasCanonicalizer = 1;
  let summary = "the bits of a scalar as an unsigned integer";
}

def AsAsyncResetPrimOp : UnaryPrimOp<"asAsyncReset", OneBitCastableType,
                                     AsyncResetResultType> {
  let hasFolder = 1;
  let summary = "a single bit as an asynchronous reset";
}

def AsResetPrimOp : UnaryPrimOp<"asReset", UInt1Type, ResetResultType> {
  let hasFolder = 1;
  let summary = "a single bit as a reset";
}

def AsClockPrimOp : UnaryPrimOp<"asClock", OneBitCastableType, AnyClockType> {
  let hasFolder = 1;
  let summary = "a single bit as a clock";
}

def CvtPrimOp : UnaryPrimOp<"cvt", AnyIntType, AnySIntType> {
  let hasFolder = 1;
  let hasCanonicalizer = 1;
  let summary = "the same value as a signed integer";
}

//===----------------------------------------------------------------------===//
// Mux
//===----------------------------------------------------------------------===//

def MuxPrimOp : PrimOp<"mux"> {
  let hasFolder = 1;
  let hasCanonicalizer = 1;
  let summary = "the true value when sel is 1, else the false value";
  let description = [{
    The result type merges the two value types: integers take the wider
    width, aggregates merge field by field. The result is const only when
    the selector and both values are.
  }];

  let arguments = (ins UInt1OrUnsizedType:$sel, PassiveType:$high,
                       PassiveType:$low);
  let results = (outs PassiveType:$result);

  // `(` operands `)` attr-dict `:` functional-type(operands, $result)`,
  // read without building the function type (FIRRTLExpressions.cpp).
  let hasCustomAssemblyFormat = 1;

  let extraClassDeclaration = bridgeClassDeclaration # [{
    /// The result type for the selector and the two value types.
    static ::orbek::firrtl::FIRRTLType
    inferReturnType(::mlir::Type sel, ::mlir::Type high, ::mlir::Type low,
                    std::optional<::mlir::Location> location);
  }];
  let extraClassDefinition = bridgeClassDefinition # [{
    ::orbek::firrtl::FIRRTLType $cppClass::inferReturnType(
        ::mlir::ValueRange operands, ::mlir::DictionaryAttr,
        ::mlir::OpaqueProperties, ::mlir::RegionRange,
        std::optional<::mlir::Location> location) {
      if (operands.size() < 3)
        return {};
      return inferReturnType(operands[0].getType(), operands[1].getType(),
                             operands[2].getType(), location);
    }
  }];
}

#endif // ORBEK_DIALECT_FIRRTL_FIRRTLEXPRESSIONS_TD
