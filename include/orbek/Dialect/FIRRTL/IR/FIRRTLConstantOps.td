//===- FIRRTLConstantOps.td - Constants and invalid values -*- tablegen -*-===//
//
// The ops through which literal values enter a module body: integer
// constants, the 0/1 constants of clocks and resets, constants of bundles and
// vectors, and the value whose bits are unspecified.
//
// Integer and special constants have hand-written syntax and result names
// (FIRRTLConstantOps.cpp); aggregate constants and invalid values use the
// declarative formats below.
//
//===----------------------------------------------------------------------===//

#ifndef ORBEK_DIALECT_FIRRTL_FIRRTLCONSTANTOPS_TD
#define ORBEK_DIALECT_FIRRTL_FIRRTLCONSTANTOPS_TD

include "mlir/IR/OpAsmInterface.td"
include "mlir/Interfaces/SideEffectInterfaces.td"

// The result kinds that only constants ask for.
def SpecialConstantType
    : AnyTypeOf<[AnyClockType, ResetResultType, AsyncResetResultType]>;

def AggregateConstantType
    : AnyTypeOf<[AnyVectorType, AnyBundleType, AnyEnumType],
                "a aggregate type", "::orbek::firrtl::FIRRTLBaseType">;

def ConstantOp : FIRRTLOp<"constant", [
    Pure, ConstantLike, FirstAttrDerivedResultType,
    DeclareOpInterfaceMethods<OpAsmOpInterface, ["getAsmResultNames"]>]> {
  let summary = "an integer literal of an exact sint or uint type";
  let description = [{
    The value is held as an integer attribute whose signedness matches the
    result kind and whose width matches the result width when that is known:

      %c42_ui8 = firrtl.constant 42 : !firrtl.uint<8>
  }];

  let arguments = (ins APSIntAttr:$value);
  let results = (outs AnyIntType:$result);

  let builders = attrListBuilders # [
    // The bits of `value`, taken at their own width, as a constant of `type`.
    OpBuilder<(ins "::orbek::firrtl::IntType":$type,
                   "const ::llvm::APInt &":$value)>,
    // A non-const constant as wide and as signed as `value`.
    OpBuilder<(ins "const ::llvm::APSInt &":$value)>,
    // `value` as a constant of `type`. These replace the generated builders
    // of the same arguments, which would cut a value too wide for an integer
    // attribute to the bits its type's width field holds.
    OpBuilder<(ins "::mlir::Type":$type, "::llvm::APSInt":$value)>,
    OpBuilder<(ins "::mlir::TypeRange":$types, "::llvm::APSInt":$value)>,
    // The result type is the type of `value`. These replace the generated
    // builders, which fail on a missing `value` or one of the wrong kind
    // without a diagnostic.
    OpBuilder<(ins "::mlir::ValueRange":$operands,
                   CArg<"::llvm::ArrayRef<::mlir::NamedAttribute>", "{}">:
                       $attributes)>,
    OpBuilder<(ins "::mlir::ValueRange":$operands,
                   "const Properties &":$properties,
                   CArg<"::llvm::ArrayRef<::mlir::NamedAttribute>", "{}">:
                       $discardableAttributes)>,
  ];

  let hasCustomAssemblyFormat = 1;
  let hasVerifier = 1;
  let hasFolder = 1;

  let extraClassDeclaration = traitQueryDeclaration # [{
    /// Prints the custom syntax, or the generic form when the result type
    /// is an alias, which that syntax cannot name.
    static ::mlir::OperationName::PrintAssemblyFn getPrintAssemblyFn();
  }];
}

def SpecialConstantOp : FIRRTLOp<"specialconstant", [
    Pure, ConstantLike,
    DeclareOpInterfaceMethods<OpAsmOpInterface, ["getAsmResultNames"]>]> {
  let summary = "a 0 or 1 of a clock, reset or async reset type";
  let description = [{
      %c1_clock = firrtl.specialconstant 1 : !firrtl.clock
  }];

  let arguments = (ins BoolAttr:$value);
  let results = (outs SpecialConstantType:$result);

  let hasCustomAssemblyFormat = 1;
  let hasFolder = 1;
}

def AggregateConstantOp : FIRRTLOp<"aggregateconstant", [
    Pure, ConstantLike]> {
  let summary = "a constant of a bundle or vector type";
  let description = [{
    `fields` mirrors the result type: one array entry per vector element or
    bundle field, and an integer attribute at every ground leaf.

      %0 = firrtl.aggregateconstant [1 : ui8, 2 : ui8]
             : !firrtl.vector<uint<8>, 2>
  }];

  let arguments = (ins ArrayAttr:$fields);
  let results = (outs AggregateConstantType:$result);

  let assemblyFormat = "$fields attr-dict `:` type($result)";
  let hasVerifier = 1;
  let hasFolder = 1;

  let extraClassDeclaration = traitQueryDeclaration # [{
    /// The part of `fields` that holds field `fieldID` of the result type:
    /// an integer attribute for a ground leaf, an array attribute for a
    /// sub-aggregate, and null when the op's type has no such field or
    /// `fields` does not have the shape of the type.
    ::mlir::Attribute getAttributeFromFieldID(uint64_t fieldID);
  }];
}

def InvalidValueOp : FIRRTLOp<"invalidvalue", [
    DeclareOpInterfaceMethods<MemoryEffectsOpInterface>,
    DeclareOpInterfaceMethods<OpAsmOpInterface, ["getAsmResultNames"]>]> {
  let hasFolder = 1;
  let hasCanonicalizeMethod = 1;
  let summary = "a value of a hardware type whose bits are unspecified";
  let description = [{
    It allocates rather than being pure, so that two invalid values are never
    merged into one.

      %invalid_ui8 = firrtl.invalidvalue : !firrtl.uint<8>
  }];

  let arguments = (ins);
  let results = (outs BaseType:$result);

  // Any type is read here; the result constraint judges it.
  let assemblyFormat = "attr-dict `:` custom<AnyType>(type($result))";
}

#endif // ORBEK_DIALECT_FIRRTL_FIRRTLCONSTANTOPS_TD
