//===- FIRRTLExpressions.cpp - Hand-written parts of the primitive ops ----===//
//
// The result-type rule of each primitive op class, which its builders and
// its verifier reach through the op's inference bridge. The bridges, the
// compatibility test and result naming are shared by the op shapes of
// FIRRTLExpressions.td; the rules themselves live in FIRRTLTypeRules.cpp.
//
//===----------------------------------------------------------------------===//

#include "orbek/Dialect/FIRRTL/IR/FIRRTLExpressions.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLAsmDirectives.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLOps.h"

using namespace mlir;
using namespace orbek::firrtl;
namespace rules = orbek::firrtl::impl;
using OptLoc = std::optional<Location>;

//===----------------------------------------------------------------------===//
// Two-operand ops
//===----------------------------------------------------------------------===//

FIRRTLType AddPrimOp::inferReturnType(Type lhs, Type rhs, OptLoc loc) {
  return rules::inferAddSubResult(lhs, rhs, loc);
}

FIRRTLType SubPrimOp::inferReturnType(Type lhs, Type rhs, OptLoc loc) {
  return rules::inferAddSubResult(lhs, rhs, loc);
}

FIRRTLType MulPrimOp::inferReturnType(Type lhs, Type rhs, OptLoc loc) {
  return rules::inferMulResult(lhs, rhs, loc);
}

FIRRTLType DivPrimOp::inferReturnType(Type lhs, Type rhs, OptLoc loc) {
  return rules::inferDivResult(lhs, rhs, loc);
}

FIRRTLType RemPrimOp::inferReturnType(Type lhs, Type rhs, OptLoc loc) {
  return rules::inferRemResult(lhs, rhs, loc);
}

FIRRTLType AndPrimOp::inferReturnType(Type lhs, Type rhs, OptLoc loc) {
  return rules::inferBitwiseResult(lhs, rhs, loc);
}

FIRRTLType OrPrimOp::inferReturnType(Type lhs, Type rhs, OptLoc loc) {
  return rules::inferBitwiseResult(lhs, rhs, loc);
}

FIRRTLType XorPrimOp::inferReturnType(Type lhs, Type rhs, OptLoc loc) {
  return rules::inferBitwiseResult(lhs, rhs, loc);
}

FIRRTLType EQPrimOp::inferReturnType(Type lhs, Type rhs, OptLoc loc) {
  return rules::inferComparisonResult(lhs, rhs, loc);
}

FIRRTLType NEQPrimOp::inferReturnType(Type lhs, Type rhs, OptLoc loc) {
  return rules::inferComparisonResult(lhs, rhs, loc);
}

FIRRTLType LTPrimOp::inferReturnType(Type lhs, Type rhs, OptLoc loc) {
  return rules::inferComparisonResult(lhs, rhs, loc);
}

FIRRTLType LEQPrimOp::inferReturnType(Type lhs, Type rhs, OptLoc loc) {
  return rules::inferComparisonResult(lhs, rhs, loc);
}

FIRRTLType GTPrimOp::inferReturnType(Type lhs, Type rhs, OptLoc loc) {
  return rules::inferComparisonResult(lhs, rhs, loc);
}

FIRRTLType GEQPrimOp::inferReturnType(Type lhs, Type rhs, OptLoc loc) {
  return rules::inferComparisonResult(lhs, rhs, loc);
}

FIRRTLType DShlPrimOp::inferReturnType(Type lhs, Type rhs, OptLoc loc) {
  return rules::inferDShlResult(lhs, rhs, loc);
}

FIRRTLType DShlwPrimOp::inferReturnType(Type lhs, Type rhs, OptLoc loc) {
  return rules::inferDShlwResult(lhs, rhs, loc);
}

FIRRTLType DShrPrimOp::inferReturnType(Type lhs, Type rhs, OptLoc loc) {
  return rules::inferDShrResult(lhs, rhs, loc);
}

FIRRTLType ElementwiseAndPrimOp::inferReturnType(Type lhs, Type rhs,
                                                 OptLoc loc) {
  return rules::inferElementwiseResult(lhs, rhs, loc);
}

FIRRTLType ElementwiseOrPrimOp::inferReturnType(Type lhs, Type rhs,
                                                OptLoc loc) {
  return rules::inferElementwiseResult(lhs, rhs, loc);
}

FIRRTLType ElementwiseXorPrimOp::inferReturnType(Type lhs, Type rhs,
                                                 OptLoc loc) {
  return rules::inferElementwiseResult(lhs, rhs, loc);
}

//===----------------------------------------------------------------------===//
// Concatenation
//===----------------------------------------------------------------------===//

FIRRTLType CatPrimOp::inferReturnType(ValueRange operands,
                                      DictionaryAttr attributes,
                                      OpaqueProperties, RegionRange,
                                      OptLoc loc) {
  // Without inputs only the attributes or the location know the context.
  MLIRContext *context = nullptr;
  if (!operands.empty())
    context = operands.front().getContext();
  else if (attributes)
    context = attributes.getContext();
  else if (loc)
    context = loc->getContext();
  if (!context)
    return {};
  return rules::inferCatResult(context, TypeRange(operands), loc);
}

//===----------------------------------------------------------------------===//
// Ops with integer attributes
//===----------------------------------------------------------------------===//

FIRRTLType BitsPrimOp::inferReturnType(Type input, int64_t high, int64_t low,
                                       OptLoc loc) {
  return rules::inferBitsResult(input, high, low, loc);
}

FIRRTLType HeadPrimOp::inferReturnType(Type input, int64_t amount,
                                       OptLoc loc) {
  return rules::inferHeadResult(input, amount, loc);
}

FIRRTLType TailPrimOp::inferReturnType(Type input, int64_t amount,
                                       OptLoc loc) {
  return rules::inferTailResult(input, amount, loc);
}

FIRRTLType PadPrimOp::inferReturnType(Type input, int64_t amount, OptLoc loc) {
  return rules::inferPadResult(input, amount, loc);
}

FIRRTLType ShlPrimOp::inferReturnType(Type input, int64_t amount, OptLoc loc) {
  return rules::inferShlResult(input, amount, loc);
}

FIRRTLType ShrPrimOp::inferReturnType(Type input, int64_t amount, OptLoc loc) {
  return rules::inferShrResult(input, amount, loc);
}

//===----------------------------------------------------------------------===//
// Builders of the ops with integer attributes from attribute lists
//===----------------------------------------------------------------------===//

/// Adds operands and attributes to `state` and turns a non-empty attribute
/// list into the op's properties; an entry of the wrong kind is reported at
/// the state's location and ends the process.
template <typename OpTy>
static void addOperandsAndAttributes(OperationState &state,
                                     ValueRange operands,
                                     ArrayRef<NamedAttribute> attributes) {
  state.addOperands(operands);
  state.addAttributes(attributes);
  if (attributes.empty())
    return;
  auto &properties = state.getOrAddProperties<typename OpTy::Properties>();
  if (failed(OpTy::setPropertiesFromAttr(
          properties, state.attributes.getDictionary(state.getContext()),
          [&]() { return mlir::emitError(state.location); })))
    llvm::report_fatal_error("Property conversion failed.");
}

template <typename OpTy>
static void buildWithTypes(OperationState &state, TypeRange resultTypes,
                           ValueRange operands,
                           ArrayRef<NamedAttribute> attributes) {
  addOperandsAndAttributes<OpTy>(state, operands, attributes);
  state.addTypes(resultTypes);
}

template <typename OpTy>
static void buildInferred(OperationState &state, ValueRange operands,
                          ArrayRef<NamedAttribute> attributes) {
  addOperandsAndAttributes<OpTy>(state, operands, attributes);
  SmallVector<Type, 1> types;
  if (failed(OpTy::inferReturnTypes(
          state.getContext(), state.location, state.operands,
          state.attributes.getDictionary(state.getContext()),
          state.getRawProperties(), state.regions, types)))
    llvm::report_fatal_error("Failed to infer result type(s).");
  state.addTypes(types);
}

#define ATTRIBUTE_LIST_BUILDERS(OP)                                            \
  void OP::build(OpBuilder &, OperationState &state, TypeRange resultTypes,    \
                 ValueRange operands, ArrayRef<NamedAttribute> attributes) {   \
    buildWithTypes<OP>(state, resultTypes, operands, attributes);              \
  }                                                                            \
  void OP::build(OpBuilder &, OperationState &state, ValueRange operands,      \
                 ArrayRef<NamedAttribute> attributes) {                        \
    buildInferred<OP>(state, operands, attributes);                            \
  }

ATTRIBUTE_LIST_BUILDERS(BitsPrimOp)
ATTRIBUTE_LIST_BUILDERS(HeadPrimOp)
ATTRIBUTE_LIST_BUILDERS(TailPrimOp)
ATTRIBUTE_LIST_BUILDERS(PadPrimOp)
ATTRIBUTE_LIST_BUILDERS(ShlPrimOp)
ATTRIBUTE_LIST_BUILDERS(ShrPrimOp)
#undef ATTRIBUTE_LIST_BUILDERS

//===----------------------------------------------------------------------===//
// Types of the two-operand ops
//===----------------------------------------------------------------------===//

void orbek::firrtl::printBinaryOpTypes(OpAsmPrinter &printer, Operation *,
                                       Type lhs, Type rhs, Type result) {
  orbek::printBinaryOpTypesWith(
      printer, lhs, rhs, result,
      [](AsmPrinter &p, Type type) { printTypeDirect(p, type); });
}

//===----------------------------------------------------------------------===//
// Operand and result types written as a function type
//===----------------------------------------------------------------------===//
//
// `(inputs) -> results` is read as the function type parser reads it, with
// the same diagnostics, but into the two lists: building the function type
// would only unique a type that the op then takes apart.

/// Reports a missing `->` with the function type parser's message, at the
/// place where the parser puts the error for a missing token.
LLVM_ATTRIBUTE_NOINLINE
static ParseResult failMissingArrow(OpAsmParser &parser) {
  std::optional<Location> where;
  {
    ScopedDiagnosticHandler capture(parser.getContext(), [&](Diagnostic &diag) {
      where = diag.getLocation();
      return success();
    });
    (void)parser.parseArrow();
  }
  // No error is reported after a lexer error, which reported itself.
  if (where)
    mlir::emitError(*where) << "expected '->' in function type";
  return failure();
}

static ParseResult parseFunctionalTypes(OpAsmParser &parser,
                                        SmallVectorImpl<Type> &inputs,
                                        SmallVectorImpl<Type> &results) {
  // Without a parenthesis the type is no function type: the type parser
  // reports it.
  if (failed(parser.parseOptionalLParen())) {
    FunctionType type;
    if (parser.parseType(type))
      return failure();
    llvm::append_range(inputs, type.getInputs());
    llvm::append_range(results, type.getResults());
    return success();
  }
  if (failed(parser.parseOptionalRParen())) {
    do {
      Type type;
      if (parser.parseType(type))
        return failure();
      inputs.push_back(type);
    } while (succeeded(parser.parseOptionalComma()));
    if (parser.parseRParen())
      return failure();
  }
  // The current token starts at the current location, in a buffer that
  // ends with a null character; only an arrow token starts with `->`.
  const char *token = parser.getCurrentLocation().getPointer();
  if (token[0] != '-' || token[1] != '>')
    return failMissingArrow(parser);
  return parser.parseArrowTypeList(results);
}

/// The attribute dictionary, which must not name an inherent attribute
/// wrongly, then `:` and the operand and result types.
template <typename OpTy>
static ParseResult
parseAttrDictAndTypes(OpAsmParser &parser, OperationState &result,
                      ArrayRef<OpAsmParser::UnresolvedOperand> operands,
                      SMLoc operandsLoc) {
  SMLoc loc = parser.getCurrentLocation();
  if (parser.parseOptionalAttrDict(result.attributes) ||
      failed(OpTy::verifyInherentAttrs(
          result.name, result.attributes, [&]() {
            return parser.emitError(loc)
                   << "'" << result.name.getStringRef() << "' op ";
          })))
    return failure();
  SmallVector<Type, 4> inputs, results;
  if (parser.parseColon() || parseFunctionalTypes(parser, inputs, results))
    return failure();
  result.addTypes(results);
  return parser.resolveOperands(operands, inputs, operandsLoc,
                                result.operands);
}

/// The attribute dictionary, then ` : ` and the types.
static void printAttrDictAndTypes(OpAsmPrinter &printer, Operation *op) {
  printer.printOptionalAttrDict(op->getAttrs());
  printer << " : ";
  printFunctionalTypeDirect(printer, op->getOperandTypes(),
                            op->getResultTypes());
}

//   firrtl.cat %a, %b {attrs} : (!firrtl.uint<4>, !firrtl.uint<4>) -> ...
ParseResult CatPrimOp::parse(OpAsmParser &parser, OperationState &result) {
  SmallVector<OpAsmParser::UnresolvedOperand, 4> inputs;
  SMLoc inputsLoc = parser.getCurrentLocation();
  if (parser.parseOperandList(inputs))
    return failure();
  return parseAttrDictAndTypes<CatPrimOp>(parser, result, inputs, inputsLoc);
}

void CatPrimOp::print(OpAsmPrinter &printer) {
  printer << ' ' << getInputs();
  printAttrDictAndTypes(printer, *this);
}

//   firrtl.mux(%sel, %high, %low) {attrs} : (types) -> type
ParseResult MuxPrimOp::parse(OpAsmParser &parser, OperationState &result) {
  SmallVector<OpAsmParser::UnresolvedOperand, 4> operands;
  if (parser.parseLParen())
    return failure();
  SMLoc operandsLoc = parser.getCurrentLocation();
  if (parser.parseOperandList(operands) || parser.parseRParen())
    return failure();
  return parseAttrDictAndTypes<MuxPrimOp>(parser, result, operands,
                                          operandsLoc);
}

void MuxPrimOp::print(OpAsmPrinter &printer) {
  printer << '(' << getOperation()->getOperands() << ')';
  printAttrDictAndTypes(printer, *this);
}

//   firrtl.not %a {attrs} : (!firrtl.uint<4>) -> !firrtl.uint<4>
template <typename OpTy>
static ParseResult parseUnaryOp(OpAsmParser &parser, OperationState &result) {
  OpAsmParser::UnresolvedOperand input;
  SMLoc inputLoc = parser.getCurrentLocation();
  if (parser.parseOperand(input))
    return failure();
  return parseAttrDictAndTypes<OpTy>(parser, result, input, inputLoc);
}

#define DEFINE_UNARY_OP_SYNTAX(OP)                                             \
  ParseResult OP::parse(OpAsmParser &parser, OperationState &result) {         \
    return parseUnaryOp<OP>(parser, result);                                   \
  }                                                                            \
  void OP::print(OpAsmPrinter &printer) {                                      \
    printer << ' ' << getInput();                                              \
    printAttrDictAndTypes(printer, *this);                                     \
  }
DEFINE_UNARY_OP_SYNTAX(AndRPrimOp)
DEFINE_UNARY_OP_SYNTAX(OrRPrimOp)
DEFINE_UNARY_OP_SYNTAX(XorRPrimOp)
DEFINE_UNARY_OP_SYNTAX(NegPrimOp)
DEFINE_UNARY_OP_SYNTAX(NotPrimOp)
DEFINE_UNARY_OP_SYNTAX(AsSIntPrimOp)
DEFINE_UNARY_OP_SYNTAX(AsUIntPrimOp)
DEFINE_UNARY_OP_SYNTAX(AsAsyncResetPrimOp)
DEFINE_UNARY_OP_SYNTAX(AsResetPrimOp)
DEFINE_UNARY_OP_SYNTAX(AsClockPrimOp)
DEFINE_UNARY_OP_SYNTAX(CvtPrimOp)
#undef DEFINE_UNARY_OP_SYNTAX

//===----------------------------------------------------------------------===//
// Syntax of the ops with integer attributes
//===----------------------------------------------------------------------===//
//
//   firrtl.bits %x 7 to 4 {attrs} : (!firrtl.uint<8>) -> !firrtl.uint<4>
//   firrtl.pad %x, 8 {attrs} : (!firrtl.uint<4>) -> !firrtl.uint<8>
//
// The integer attributes are bare i32 literals stored in the properties;
// the attribute dictionary holds only discardable attributes, and entries
// named like the op's own attributes must satisfy their constraints.

/// Everything after the integer attributes: the attribute dictionary, ":"
/// and the types written as a function type.
static ParseResult
parseIntAttrOpTail(OpAsmParser &parser, OperationState &result,
                   const OpAsmParser::UnresolvedOperand &input,
                   SMLoc inputLoc) {
  if (parseOptionalCheckedAttrDict(parser, result))
    return failure();
  SmallVector<Type, 1> inputs, results;
  if (parser.parseColon() || parseFunctionalTypes(parser, inputs, results))
    return failure();
  result.addTypes(results);
  return parser.resolveOperands(ArrayRef(input), inputs, inputLoc,
                                result.operands);
}

static void printIntAttrOpTail(OpAsmPrinter &printer, Operation *op) {
  // With properties, the raw dictionary holds just the discardable
  // attributes; `getAttrs` would build a new one that adds the inherent ones.
  printer.printOptionalAttrDict(op->getRawDictionaryAttrs().getValue());
  printer << " : ";
  printFunctionalTypeDirect(printer, op->getOperandTypes(),
                            op->getResultTypes());
}

ParseResult BitsPrimOp::parse(OpAsmParser &parser, OperationState &result) {
  OpAsmParser::UnresolvedOperand input;
  SMLoc inputLoc = parser.getCurrentLocation();
  IntegerAttr hi, lo;
  if (parser.parseOperand(input) || parseBareI32Attr(parser, hi) ||
      parser.parseKeyword("to") || parseBareI32Attr(parser, lo))
    return failure();
  auto &properties = result.getOrAddProperties<Properties>();
  properties.hi = hi;
  properties.lo = lo;
  return parseIntAttrOpTail(parser, result, input, inputLoc);
}

/// Writes an integer attribute as `printAttributeWithoutType` does; an i32
/// without an alias goes straight to the stream, as its decimal value.
static void printBareIntAttr(OpAsmPrinter &printer, IntegerAttr attr) {
  if (!attr || !attr.getType().isSignlessInteger(32))
    return printer.printAttributeWithoutType(attr);
  if (succeeded(printer.printAlias(attr)))
    return;
  printer.getStream() << attr.getValue().getSExtValue();
}

void BitsPrimOp::print(OpAsmPrinter &printer) {
  printer << ' ' << getInput() << ' ';
  printBareIntAttr(printer, getHiAttr());
  printer << " to ";
  printBareIntAttr(printer, getLoAttr());
  printIntAttrOpTail(printer, *this);
}

template <typename OpTy>
static ParseResult parseAmountOp(OpAsmParser &parser, OperationState &result) {
  OpAsmParser::UnresolvedOperand input;
  SMLoc inputLoc = parser.getCurrentLocation();
  IntegerAttr amount;
  if (parser.parseOperand(input) || parser.parseComma() ||
      parseBareI32Attr(parser, amount))
    return failure();
  result.getOrAddProperties<typename OpTy::Properties>().amount = amount;
  return parseIntAttrOpTail(parser, result, input, inputLoc);
}

template <typename OpTy>
static void printAmountOp(OpAsmPrinter &printer, OpTy op) {
  printer << ' ' << op.getInput() << ", ";
  printBareIntAttr(printer, op.getAmountAttr());
  printIntAttrOpTail(printer, op);
}

ParseResult HeadPrimOp::parse(OpAsmParser &parser, OperationState &result) {
  return parseAmountOp<HeadPrimOp>(parser, result);
}
void HeadPrimOp::print(OpAsmPrinter &printer) { printAmountOp(printer, *this); }

ParseResult TailPrimOp::parse(OpAsmParser &parser, OperationState &result) {
  return parseAmountOp<TailPrimOp>(parser, result);
}
void TailPrimOp::print(OpAsmPrinter &printer) { printAmountOp(printer, *this); }

ParseResult PadPrimOp::parse(OpAsmParser &parser, OperationState &result) {
  return parseAmountOp<PadPrimOp>(parser, result);
}
void PadPrimOp::print(OpAsmPrinter &printer) { printAmountOp(printer, *this); }

ParseResult ShlPrimOp::parse(OpAsmParser &parser, OperationState &result) {
  return parseAmountOp<ShlPrimOp>(parser, result);
}
void ShlPrimOp::print(OpAsmPrinter &printer) { printAmountOp(printer, *this); }

ParseResult ShrPrimOp::parse(OpAsmParser &parser, OperationState &result) {
  return parseAmountOp<ShrPrimOp>(parser, result);
}
void ShrPrimOp::print(OpAsmPrinter &printer) { printAmountOp(printer, *this); }

//===----------------------------------------------------------------------===//
// One-operand ops
//===----------------------------------------------------------------------===//

FIRRTLType AndRPrimOp::inferReturnType(Type input, OptLoc loc) {
  return rules::inferReductionResult(input, loc);
}

FIRRTLType OrRPrimOp::inferReturnType(Type input, OptLoc loc) {
  return rules::inferReductionResult(input, loc);
}

FIRRTLType XorRPrimOp::inferReturnType(Type input, OptLoc loc) {
  return rules::inferReductionResult(input, loc);
}

FIRRTLType NegPrimOp::inferReturnType(Type input, OptLoc loc) {
  return rules::inferNegResult(input, loc);
}

FIRRTLType NotPrimOp::inferReturnType(Type input, OptLoc loc) {
  return rules::inferNotResult(input, loc);
}

FIRRTLType AsSIntPrimOp::inferReturnType(Type input, OptLoc loc) {
  return rules::inferAsSIntResult(input, loc);
}

FIRRTLType AsUIntPrimOp::inferReturnType(Type input, OptLoc loc) {
  return rules::inferAsUIntResult(input, loc);
}

FIRRTLType AsAsyncResetPrimOp::inferReturnType(Type input, OptLoc loc) {
  return rules::inferAsAsyncResetResult(input, loc);
}

FIRRTLType AsResetPrimOp::inferReturnType(Type input, OptLoc loc) {
  return rules::inferAsResetResult(input, loc);
}

FIRRTLType AsClockPrimOp::inferReturnType(Type input, OptLoc loc) {
  return rules::inferAsClockResult(input, loc);
}

FIRRTLType CvtPrimOp::inferReturnType(Type input, OptLoc loc) {
  return rules::inferCvtResult(input, loc);
}

//===----------------------------------------------------------------------===//
// Mux
//===----------------------------------------------------------------------===//

FIRRTLType MuxPrimOp::inferReturnType(Type sel, Type high, Type low,
                                      OptLoc loc) {
  return rules::inferMuxResult(sel, high, low, loc);
}
