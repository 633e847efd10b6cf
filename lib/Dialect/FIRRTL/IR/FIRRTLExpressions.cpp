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
/// and the function type that gives the result types and the operand's type.
static ParseResult
parseIntAttrOpTail(OpAsmParser &parser, OperationState &result,
                   const OpAsmParser::UnresolvedOperand &input,
                   SMLoc inputLoc) {
  if (parseOptionalCheckedAttrDict(parser, result))
    return failure();
  FunctionType type;
  if (parser.parseColon() || parser.parseType(type))
    return failure();
  result.addTypes(type.getResults());
  return parser.resolveOperands(ArrayRef(input), type.getInputs(), inputLoc,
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

void BitsPrimOp::print(OpAsmPrinter &printer) {
  printer << ' ' << getInput() << ' ';
  printer.printAttributeWithoutType(getHiAttr());
  printer << " to ";
  printer.printAttributeWithoutType(getLoAttr());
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
  printer.printAttributeWithoutType(op.getAmountAttr());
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
