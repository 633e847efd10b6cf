//===- FIRRTLCastOps.td - Casts and verbatim expressions ---*- tablegen -*-===//
//
// Ops that change the type of a value without computing anything: bit
// casts between types of one width, casts between bundles and hardware
// structs, dropping const, and moving between the reset kinds. And the
// verbatim expression, whose meaning is text for a later emitter.
//
// None of them infers its result type: it is always written. Their type
// rules are hand-written verifiers in FIRRTLCastOps.cpp.
//
//===----------------------------------------------------------------------===//

#ifndef ORBEK_DIALECT_FIRRTL_FIRRTLCASTOPS_TD
#define ORBEK_DIALECT_FIRRTL_FIRRTLCASTOPS_TD

include "mlir/IR/OpAsmInterface.td"
include "mlir/Interfaces/SideEffectInterfaces.td"

// One operand and one result, written with a function type.
class CastOp<string mnemonic, Type inputType, Type resultType,
             list<Trait> traits = []>
    : FIRRTLOp<mnemonic, traits # [Pure]> {
  let arguments = (ins inputType:$input);
  let results = (outs resultType:$result);

  let assemblyFormat = "$input attr-dict `:` functional-type($input, $result)";
}

// A cast that names its result after its `name` attribute.
defvar namedCastDefinition = [{
  void $cppClass::getAsmResultNames(::mlir::OpAsmSetValueNameFn setNameFn) {
    ::orbek::setNameFromNameAttr(getOperation(), setNameFn);
  }
}];

def BitCastOp : CastOp<"bitcast", BaseType, PassiveType> {
  let hasFolder = 1;
  let summary = "the bits of a value under another type of the same width";
  let description = [{
      %b = firrtl.bitcast %a : (!firrtl.uint<8>) -> !firrtl.vector<uint<1>, 8>
  }];
  let hasVerifier = 1;
}

def HWStructCastOp : CastOp<"hwStructCast", AnyNonTokenType, AnyNonTokenType> {
  let summary = "a bundle as a hardware struct, or a hardware struct as a "
                "bundle";
  let description = [{
    The two sides must have the same field names in the same order, and
    fields of known widths must agree in width.
  }];
  let hasVerifier = 1;
}

def ConstCastOp : CastOp<"constCast", PassiveType, PassiveType, [
    DeclareOpInterfaceMethods<OpAsmOpInterface, ["getAsmResultNames"]>]> {
  let summary = "the same value with const dropped where the types allow it";
  let description = [{
      %b = firrtl.constCast %a : (!firrtl.const.uint<8>) -> !firrtl.uint<8>
  }];
  let hasVerifier = 1;
  let extraClassDefinition = namedCastDefinition;
}

def UninferredResetCastOp : CastOp<"resetCast", ResetLikeType, ResetLikeType, [
    DeclareOpInterfaceMethods<OpAsmOpInterface, ["getAsmResultNames"]>,
    PredOpTrait<"operand constness must match",
      CPred<"::orbek::firrtl::isConst($_op.getOperand(0).getType()) == "
            "::orbek::firrtl::isConst($_op.getResult(0).getType())">>]> {
  let hasFolder = 1;
  let summary = "a value moved between reset, asyncreset and 1-bit uint";
  let description = [{
      %r = firrtl.resetCast %u : (!firrtl.uint<1>) -> !firrtl.asyncreset
  }];
  let extraClassDefinition = namedCastDefinition;
}

//===----------------------------------------------------------------------===//
// Verbatim expressions
//===----------------------------------------------------------------------===//

def VerbatimExprOp : FIRRTLOp<"verbatim.expr", [
    Pure, DeclareOpInterfaceMethods<OpAsmOpInterface, ["getAsmResultNames"]>]> {
  let summary = "text for a later emitter, standing as a value";
  let description = [{
    The text refers to the `substitutions` and `symbols` in a syntax of the
    emitter's; nothing here reads the text beyond the result name it
    suggests.

      %foo = firrtl.verbatim.expr "foo"(%a) : (!firrtl.uint<8>) -> !firrtl.uint<8>
  }];

  // The text comes before the substitutions in the builders.
  let arguments = (ins UntypedStrAttr:$text,
                       Variadic<AnyNonTokenType>:$substitutions,
                       DefaultValuedAttr<NameRefArrayAttr, "{}">:$symbols);
  let results = (outs BaseType:$result);

  let assemblyFormat = [{
    $text (`(` $substitutions^ `)`)? `:` functional-type($substitutions, $result)
    attr-dict
  }];

  let builders = attrListBuilders # [
    OpBuilder<(ins "::mlir::Type":$result, "const ::llvm::Twine &":$text,
                   "::mlir::ValueRange":$substitutions,
                   "::llvm::ArrayRef<::mlir::Attribute>":$symbols),
    [{
      build($_builder, $_state, result, $_builder.getStringAttr(text),
            substitutions, $_builder.getArrayAttr(symbols));
    }]>,
  ];
}

#endif // ORBEK_DIALECT_FIRRTL_FIRRTLCASTOPS_TD
