//===- FIRRTLIntrinsicOps.td - Intrinsic ops ---------------*- tablegen -*-===//
//
// The generic intrinsic op, which carries an intrinsic call as written, and
// the specific intrinsic ops that lowering turns it into: clock gating,
// inversion and division, DPI calls, size and unknown-value tests, reset
// history, FPGA probes, mux cells, plus-args queries and views.
//
// Ops whose custom form leaves operand or result types out (they are
// implied by the op) print generically when a value has another type, so
// that every op reads back as it was; their syntax is written by hand in
// FIRRTLIntrinsicSyntax.cpp.
//
//===----------------------------------------------------------------------===//

#ifndef ORBEK_DIALECT_FIRRTL_FIRRTLINTRINSICOPS_TD
#define ORBEK_DIALECT_FIRRTL_FIRRTLINTRINSICOPS_TD

include "mlir/Interfaces/InferTypeOpInterface.td"
include "mlir/Interfaces/SideEffectInterfaces.td"

//===----------------------------------------------------------------------===//
// Constraints of the intrinsic ops
//===----------------------------------------------------------------------===//

def UInt32Type : Type<CPred<
    "::orbek::firrtl::type_isa<::orbek::firrtl::UIntType>($_self) && "
    "::orbek::firrtl::type_cast<::orbek::firrtl::UIntType>($_self)"
    ".getWidthOrSentinel() == 32">, "32-bit uint",
    "::orbek::firrtl::BaseTypeAliasOr<::orbek::firrtl::UIntType>">;

// Widths 0 to 2, or uninferred (-1).
def UInt2OrUnsizedType : Type<CPred<
    "::orbek::firrtl::type_isa<::orbek::firrtl::UIntType>($_self) && "
    "::orbek::firrtl::type_cast<::orbek::firrtl::UIntType>($_self)"
    ".getWidthOrSentinel() < 3">,
    "uint with width less than or equal to 2 bits or uint with uninferred "
    "width", "::orbek::firrtl::BaseTypeAliasOr<::orbek::firrtl::UIntType>">;

def GroundType : Type<CPred<
    "::llvm::isa<::orbek::firrtl::FIRRTLBaseType>($_self) && "
    "::llvm::cast<::orbek::firrtl::FIRRTLBaseType>($_self).isGround()">,
    "a ground type", "::orbek::firrtl::FIRRTLBaseType">;

// A signless 64-bit integer read as its low 64 bits, so that a getter never
// asserts on a wider attribute of IR that has not been verified.
def Int64Prop : TypedSignlessIntegerAttrBase<I64, "uint64_t",
                                             "64-bit signless integer attribute"> {
  let convertFromStorage = "$_self.getValue().zextOrTrunc(64).getZExtValue()";
}

//===----------------------------------------------------------------------===//
// Shapes
//===----------------------------------------------------------------------===//

class IntrinsicOp<string mnemonic, list<Trait> traits = []>
    : FIRRTLOp<"int." # mnemonic, traits>;

// The result-name hook of ops whose single result takes its SSA name from a
// `name` attribute.
defvar nameHookTraits = [
  DeclareOpInterfaceMethods<OpAsmOpInterface, ["getAsmResultNames"]>];
defvar nameHookDefinition = [{
  void $cppClass::getAsmResultNames(::mlir::OpAsmSetValueNameFn setNameFn) {
    ::orbek::setNameFromNameAttr(getOperation(), setNameFn);
  }
}];

// A pure op whose single result always has one type, made by `resultType`
// from the context; the declared type must be exactly that type. With
// `nameHook` the result is named by the op's `name` attribute.
class FixedResultIntrinsicOp<string mnemonic, string resultType,
                             bit nameHook = 0, list<Trait> traits = []>
    : IntrinsicOp<mnemonic, traits # [Pure,
        DeclareOpInterfaceMethods<InferTypeOpInterface>] #
        !if(nameHook, nameHookTraits, [])> {
  let extraClassDefinition = !if(nameHook, nameHookDefinition, "") # [{
    ::llvm::LogicalResult $cppClass::inferReturnTypes(
        ::mlir::MLIRContext *context, std::optional<::mlir::Location>,
        ::mlir::ValueRange, ::mlir::DictionaryAttr, ::mlir::OpaqueProperties,
        ::mlir::RegionRange,
        ::llvm::SmallVectorImpl<::mlir::Type> &inferredReturnTypes) {
      inferredReturnTypes.assign(1, }] # resultType # [{);
      return ::mlir::success();
    }
  }];
}

defvar inferredUInt1 = "::orbek::firrtl::UIntType::get(context, 1, false)";
defvar inferredClock = "::orbek::firrtl::ClockType::get(context)";

// A pure op whose result type a rule of FIRRTLTypeRules.h infers from the
// operand types; declared and inferred types agree up to aliases. `rule`
// computes the type from `operands` and `location`.
class RuleResultIntrinsicOp<string mnemonic, string rule,
                            list<Trait> traits = []>
    : IntrinsicOp<mnemonic, traits # [Pure,
        DeclareOpInterfaceMethods<InferTypeOpInterface>] # nameHookTraits> {
  code ruleClassDeclaration = traitQueryDeclaration # [{
    /// Declared and inferred result types agree once aliases are removed.
    static bool isCompatibleReturnTypes(::mlir::TypeRange inferred,
                                        ::mlir::TypeRange declared) {
      return ::orbek::firrtl::impl::areAnonymousTypeListsEquivalent(inferred,
                                                                    declared);
    }
  }];
  let extraClassDeclaration = ruleClassDeclaration;
  let extraClassDefinition = nameHookDefinition # [{
    ::llvm::LogicalResult $cppClass::inferReturnTypes(
        ::mlir::MLIRContext *, std::optional<::mlir::Location> location,
        ::mlir::ValueRange operands, ::mlir::DictionaryAttr,
        ::mlir::OpaqueProperties, ::mlir::RegionRange,
        ::llvm::SmallVectorImpl<::mlir::Type> &inferredReturnTypes) {
      ::mlir::Type type = }] # rule # [{;
      if (!type)
        return ::mlir::failure();
      inferredReturnTypes.push_back(type);
      return ::mlir::success();
    }
  }];
}

//===----------------------------------------------------------------------===//
// Generic intrinsic
//===----------------------------------------------------------------------===//

def GenericIntrinsicOp : IntrinsicOp<"generic", [
    DeclareOpInterfaceMethods<OpAsmOpInterface, ["getAsmResultNames"]>]> {
  let summary = "an intrinsic call as written, before lowering";
  let description = [{
    The intrinsic's name, its parameters, any number of operands and at most
    one result. Lowering looks the name up and replaces the op.

      %r = firrtl.int.generic "orbek_sizeof" <W: i64 = 8> %x
          : (!firrtl.uint<8>) -> !firrtl.uint<32>
  }];

  let arguments = (ins UntypedStrAttr:$intrinsic,
                       DefaultValuedAttr<ParamDeclArrayAttr, "{}">:$parameters,
                       Variadic<PassiveType>:$operands);
  let results = (outs Optional<PassiveType>:$result);

  let builders = attrListBuilders # [
    // A null result type builds a call without result; a null parameter
    // list leaves the empty default.
    OpBuilder<(ins "::mlir::Type":$resultType, "::mlir::StringAttr":$intrinsic,
                   "::mlir::ValueRange":$operands,
                   CArg<"::mlir::ArrayAttr", "{}">:$parameters)>,
    OpBuilder<(ins "::mlir::TypeRange":$resultTypes,
                   "::mlir::StringAttr":$intrinsic,
                   "::mlir::ValueRange":$operands,
                   CArg<"::mlir::ArrayAttr", "{}">:$parameters)>,
    OpBuilder<(ins "::mlir::Type":$resultType, "::llvm::StringRef":$intrinsic,
                   "::mlir::ValueRange":$operands,
                   CArg<"::mlir::ArrayAttr", "{}">:$parameters)>,
    OpBuilder<(ins "::mlir::TypeRange":$resultTypes,
                   "::llvm::StringRef":$intrinsic,
                   "::mlir::ValueRange":$operands,
                   CArg<"::mlir::ArrayAttr", "{}">:$parameters)>
  ];

  let hasCustomAssemblyFormat = 1;
}

//===----------------------------------------------------------------------===//
// Clock intrinsics
//===----------------------------------------------------------------------===//

// A pure op of clocks: `input` and the other arguments in, a clock out.
class ClockIntrinsicOp<string mnemonic, dag extraArguments>
    : FixedResultIntrinsicOp<mnemonic, inferredClock> {
  let arguments = !con((ins AnyClockType:$input), extraArguments);
  let results = (outs AnyClockType:$result);
  let hasCustomAssemblyFormat = 1;
}

def ClockGateIntrinsicOp : ClockIntrinsicOp<"clock_gate",
    (ins UInt1Type:$enable, Optional<UInt1Type>:$testEnable)> {
  let summary = "the clock, gated by an enable and an optional test enable";
  let description = [{
      %g = firrtl.int.clock_gate %clk, %en, %test
  }];
  let hasFolder = 1;
  let hasCanonicalizeMethod = 1;
}

def ClockInverterIntrinsicOp : ClockIntrinsicOp<"clock_inv", (ins)> {
  let summary = "the inverted clock";
  let description = [{
      %i = firrtl.int.clock_inv %clk
  }];
}

def ClockDividerIntrinsicOp : ClockIntrinsicOp<"clock_div",
    (ins Int64Prop:$pow2)> {
  let summary = "the clock divided by two to the power pow2";
  let description = [{
      %d = firrtl.int.clock_div %clk by 3
  }];
}

//===----------------------------------------------------------------------===//
// DPI call
//===----------------------------------------------------------------------===//

def DPICallIntrinsicOp : IntrinsicOp<"dpi.call", [
    AttrSizedOperandSegments, DeclareOpInterfaceMethods<CombDataFlow>]> {
  let summary = "a call of a foreign function through the DPI";
  let description = [{
    Passes the inputs to the named function, optionally on a clock and under
    an enable, and optionally returns one value. `inputNames` names the
    inputs, `outputName` the result. Every integer crossing the interface
    has a width that a DPI function can take.

      %r = firrtl.int.dpi.call "f"(%a, %b) clock %clk enable %en
          : (!firrtl.uint<8>, !firrtl.uint<8>) -> !firrtl.uint<8>
  }];

  let arguments = (ins UntypedStrAttr:$functionName,
                       OptionalAttr<UntypedStrArrayAttr>:$inputNames,
                       OptionalAttr<UntypedStrAttr>:$outputName,
                       Optional<AnyClockType>:$clock,
                       Optional<UInt1Type>:$enable,
                       Variadic<PassiveType>:$inputs);
  let results = (outs Optional<PassiveType>:$result);

  // The generated builders add a clock or enable only when it is non-null,
  // and a result only for a non-null result type.
  let hasCustomAssemblyFormat = 1;
  let hasVerifier = 1;
}

//===----------------------------------------------------------------------===//
// Size, unknown-value test, reset history and FPGA probe
//===----------------------------------------------------------------------===//

def SizeOfIntrinsicOp : RuleResultIntrinsicOp<"sizeof",
    "operands.empty() ? ::mlir::Type() : "
    "::mlir::Type(::orbek::firrtl::impl::inferSizeOfResult("
    "operands[0].getType(), location))"> {
  let summary = "the bit width of the operand's type, as a uint<32>";
  let description = [{
      %n = firrtl.int.sizeof %x : (!firrtl.uint<8>) -> !firrtl.uint<32>
  }];

  let arguments = (ins BaseType:$input);
  let results = (outs UInt32Type:$result);
  let assemblyFormat = "$input attr-dict `:` functional-type($input, $result)";
  let hasFolder = 1;
}

def IsXIntrinsicOp : FixedResultIntrinsicOp<"isX", inferredUInt1, 1> {
  let summary = "1 when the operand is an unknown (X) value";
  let description = [{
      %b = firrtl.int.isX %x : !firrtl.uint<8>
  }];

  let arguments = (ins BaseType:$arg);
  let results = (outs UInt1Type:$result);
  let assemblyFormat = "$arg attr-dict `:` type($arg)";
  let hasFolder = 1;
}

def HasBeenResetIntrinsicOp : FixedResultIntrinsicOp<"has_been_reset",
                                                     inferredUInt1> {
  let summary = "1 once a reset has been applied on the clock";
  let description = [{
      %r = firrtl.int.has_been_reset %clk, %rst : !firrtl.asyncreset
  }];

  let arguments = (ins AnyClockType:$clock, ResetLikeType:$reset);
  let results = (outs UInt1Type:$result);
  let hasCustomAssemblyFormat = 1;
  let hasFolder = 1;
}

def FPGAProbeIntrinsicOp : IntrinsicOp<"fpga_probe"> {
  let summary = "a value marked as a probe point for FPGA debugging";
  let description = [{
    The clock is written first.

      firrtl.int.fpga_probe %clk, %x : !firrtl.uint<8>
  }];

  let arguments = (ins AnyNonTokenType:$input, AnyClockType:$clock);
  let results = (outs);
  let hasCustomAssemblyFormat = 1;
  let hasCanonicalizeMethod = 1;
}

//===----------------------------------------------------------------------===//
// Mux cells
//===----------------------------------------------------------------------===//

class MuxCellIntrinsicOp<string mnemonic, string rule, dag operandKinds>
    : RuleResultIntrinsicOp<mnemonic, rule> {
  let arguments = operandKinds;
  let results = (outs PassiveType:$result);
  let assemblyFormat = [{
    `(` operands `)` attr-dict `:` functional-type(operands, $result)
  }];
  let hasFolder = 1;
  let hasCanonicalizer = 1;
}

def Mux2CellIntrinsicOp : MuxCellIntrinsicOp<"mux2cell",
    "::orbek::firrtl::impl::inferMux2CellResult(::mlir::TypeRange(operands), "
    "location)",
    (ins UInt1OrUnsizedType:$sel, PassiveType:$high, PassiveType:$low)> {
  let summary = "a two-way mux cell: high for a non-zero selector, else low";
}

def Mux4CellIntrinsicOp : MuxCellIntrinsicOp<"mux4cell",
    "::orbek::firrtl::impl::inferMux4CellResult(::mlir::TypeRange(operands), "
    "location)",
    (ins UInt2OrUnsizedType:$sel, PassiveType:$value3, PassiveType:$value2,
         PassiveType:$value1, PassiveType:$value0)> {
  let summary = "a four-way mux cell with a selector of at most two bits";
}

//===----------------------------------------------------------------------===//
// Plus-args
//===----------------------------------------------------------------------===//

def PlusArgsTestIntrinsicOp : FixedResultIntrinsicOp<"plusargs.test",
                                                     inferredUInt1, 1> {
  let summary = "1 when a plus argument matching the format was given";
  let description = [{
      %found = firrtl.int.plusargs.test "FOO"
  }];

  let arguments = (ins UntypedStrAttr:$formatString);
  let results = (outs UInt1Type:$found);
  let assemblyFormat = "$formatString attr-dict";
}

def PlusArgsValueIntrinsicOp : IntrinsicOp<"plusargs.value",
                                            [Pure] # nameHookTraits> {
  let summary = "whether a plus argument was given, and its value";
  let description = [{
      %found, %value = firrtl.int.plusargs.value "FOO=%d" : !firrtl.uint<32>
  }];

  let arguments = (ins UntypedStrAttr:$formatString);
  let results = (outs UInt1Type:$found, AnyNonTokenType:$result);
  let hasCustomAssemblyFormat = 1;
  let extraClassDefinition = nameHookDefinition;
}

//===----------------------------------------------------------------------===//
// View
//===----------------------------------------------------------------------===//

def ViewIntrinsicOp : FIRRTLOp<"view"> {
  let summary = "ground values published as the leaves of a described view";
  let description = [{
    `augmentedType` describes the view as a bundle; `yamlFile` optionally
    names a YAML file for it.

      firrtl.view "View", yaml "view.yml", <{class = "...", ...}>, %a, %b
          : !firrtl.uint<1>, !firrtl.uint<8>
  }];

  let arguments = (ins AugmentedBundleTypeAttrConstraint:$augmentedType,
                       UntypedStrAttr:$name,
                       OptionalAttr<UntypedStrAttr>:$yamlFile,
                       Variadic<GroundType>:$inputs);
  let results = (outs);

  let builders = attrListBuilders # [
    OpBuilder<(ins "::mlir::StringAttr":$name, "::mlir::StringAttr":$yamlFile,
                   "::orbek::firrtl::AugmentedBundleTypeAttr":$augmentedType,
                   "::mlir::ValueRange":$inputs)>,
    OpBuilder<(ins "::llvm::StringRef":$name, "::mlir::StringAttr":$yamlFile,
                   "::orbek::firrtl::AugmentedBundleTypeAttr":$augmentedType,
                   "::mlir::ValueRange":$inputs)>
  ];

  let assemblyFormat = [{
    $name `,` (`yaml` $yamlFile^ `,`)? $augmentedType (`,` $inputs^)?
    attr-dict (`:` type($inputs)^)?
  }];
}

#endif // ORBEK_DIALECT_FIRRTL_FIRRTLINTRINSICOPS_TD
