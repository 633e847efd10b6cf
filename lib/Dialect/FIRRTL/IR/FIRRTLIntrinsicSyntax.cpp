//===- FIRRTLIntrinsicSyntax.cpp - Syntax and builders of intrinsics ------===//
//
// The hand-written custom forms of the intrinsic ops, and the builders of
// the generic intrinsic and the view.
//
// Several custom forms leave operand or result types out and read them back
// as the types the op implies (a clock, a uint<1>). An op whose values have
// other types, which its constraints allow (a const clock, an alias of
// uint<1>), prints in the generic form instead, which the parsers accept as
// well.
//
//===----------------------------------------------------------------------===//

#include "orbek/Dialect/FIRRTL/IR/FIRRTLAsmDirectives.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLOps.h"

#include "mlir/IR/Builders.h"
#include "mlir/IR/BuiltinTypes.h"
#include "mlir/IR/OpImplementation.h"

using namespace mlir;
using namespace orbek;
using namespace orbek::firrtl;

//===----------------------------------------------------------------------===//
// Implied types
//===----------------------------------------------------------------------===//

/// Whether `op` has exactly as many operands and results as types given and
/// each has its type; a null type stands for any.
static bool hasImpliedTypes(Operation *op, ArrayRef<Type> operandTypes,
                            ArrayRef<Type> resultTypes) {
  // Both directions of the check share this lambda: an implied list must agree with the op's list
  // in length and, entry by entry, in type.
  auto matches = [](TypeRange actual, ArrayRef<Type> implied) {
    // zip_equal asserts that its ranges have equal length, so the counts are compared first. An op
    // with one operand too many or too few therefore gets the answer false and prints generically
    // instead of stopping the printer.
    if (actual.size() != implied.size())
      return false;
    // MLIR types are uniqued, so the comparison is one of identity: a const clock or an alias of
    // uint<1> differs from the plain type. That strictness is needed because the parser can only
    // rebuild the plain type.
    for (auto [type, expected] : llvm::zip_equal(actual, implied))
      if (expected && type != expected)
        return false;
    return true;
  };
  return matches(op->getOperandTypes(), operandTypes) &&
         matches(op->getResultTypes(), resultTypes);
}

/// Prints `op` through `printCustom` when `custom` holds, else generically.
static void printCustomIf(OpAsmPrinter &printer, Operation *op, bool custom,
                          function_ref<void()> printCustom) {
  // The op's name is already written when a print hook runs, so the generic branch leaves it out;
  // printing it again would give text that doesn't parse. The callback runs before this function
  // returns, so lambdas that capture the caller's locals by reference are fine here.
  if (custom)
    printCustom();
  else
    printer.printGenericOp(op, /*printOpName=*/false);
}

static Type getClockType(MLIRContext *context) { return ClockType::get(context); }
static Type getUInt1Type(MLIRContext *context) {
  return UIntType::get(context, 1, false);
}

/// Parses a string attribute written without a type.
static ParseResult parseStringAttr(OpAsmParser &parser, StringAttr &attr) {
  // Passing a type keeps the attribute parser from looking for a `: type` suffix on the string.
  // Without it, in `"format" : !firrtl.uint<8>` the colon and the type would be taken as part of
  // the string attribute, and the later parseColonType would find nothing.
  return parser.parseAttribute(attr, NoneType::get(parser.getContext()));
}

//===----------------------------------------------------------------------===//
// Generic intrinsic
//===----------------------------------------------------------------------===//

void GenericIntrinsicOp::build(OpBuilder &builder, OperationState &state,
                               TypeRange resultTypes, StringAttr intrinsic,
                               ValueRange operands, ArrayAttr parameters) {
  // The StringRef and single-type overloads below all end up here, so a change to how the op's
  // state is filled belongs in this one.
  state.addOperands(operands);
  Properties &properties = state.getOrAddProperties<Properties>();
  properties.intrinsic = intrinsic;
  // A null array leaves the property as the fresh Properties object has it. The parser differs: it
  // stores an array in each case, an empty one when no parameters are written.
  if (parameters)
    properties.parameters = parameters;
  state.addTypes(resultTypes);
}

void GenericIntrinsicOp::build(OpBuilder &builder, OperationState &state,
                               Type resultType, StringAttr intrinsic,
                               ValueRange operands, ArrayAttr parameters) {
  // A null result type stands for an intrinsic without results. The TypeRange merely points at the
  // parameter `resultType`, which lives until the call returns, and addTypes copies the types out
  // of it.
  build(builder, state, resultType ? TypeRange(resultType) : TypeRange(),
        intrinsic, operands, parameters);
}

void GenericIntrinsicOp::build(OpBuilder &builder, OperationState &state,
                               TypeRange resultTypes, StringRef intrinsic,
                               ValueRange operands, ArrayAttr parameters) {
  build(builder, state, resultTypes, builder.getStringAttr(intrinsic),
        operands, parameters);
}

void GenericIntrinsicOp::build(OpBuilder &builder, OperationState &state,
                               Type resultType, StringRef intrinsic,
                               ValueRange operands, ArrayAttr parameters) {
  // Goes through the single-type overload above rather than the range one, so that a null result
  // type keeps its meaning of no results.
  build(builder, state, resultType, builder.getStringAttr(intrinsic),
        operands, parameters);
}

void GenericIntrinsicOp::getAsmResultNames(OpAsmSetValueNameFn setNameFn) {
  setNameFromNameAttr(getOperation(), setNameFn);
}

// "name" <params> %a, %b attributes {...} : (types) -> type
void GenericIntrinsicOp::print(OpAsmPrinter &printer) {
  printer << ' ';
  // The string goes out without a type because parseStringAttr reads it back without looking for
  // one.
  printer.printAttributeWithoutType(getIntrinsicAttr());
  printer << ' ';
  printParameterList(printer, *this, getParametersAttr());
  // The separating space belongs to the operand list, so an intrinsic without operands gets no
  // extra blank before what follows.
  if (getNumOperands()) {
    printer << ' ';
    printer.printOperands(getOperands());
  }
  // Both names have been written in their own places above; leaving them in the dictionary would
  // state them twice.
  printElidedAttrDict(printer, *this, {"intrinsic", "parameters"}, {},
                      /*withKeyword=*/true);
  printer << " : ";
  // All operand and result types are spelled out here. Nothing is implied, so this op needs no
  // generic fallback and its parser reads just the one form.
  printer.printFunctionalType(getOperation());
}

ParseResult GenericIntrinsicOp::parse(OpAsmParser &parser,
                                      OperationState &result) {
  StringAttr intrinsic;
  SmallVector<Attribute> parameters;
  SmallVector<OpAsmParser::UnresolvedOperand> operands;
  FunctionType type;
  if (parseStringAttr(parser, intrinsic) ||
      parseOptionalParameters(parser, parameters))
    return failure();
  // Taken before the operands are read, so that a mismatch between their number and the number of
  // input types is reported at the operand list and not at the end of the line.
  SMLoc operandsLoc = parser.getCurrentLocation();
  // Operands are first collected as unresolved names, since their types come last in the text.
  // resolveOperands then pairs them with the function type's inputs and fails if the counts
  // differ.
  if (parser.parseOperandList(operands) ||
      parseOptionalCheckedAttrDict(parser, result, /*withKeyword=*/true) ||
      parser.parseColonType(type) ||
      parser.resolveOperands(operands, type.getInputs(), operandsLoc,
                             result.operands))
    return failure();
  Properties &properties = result.getOrAddProperties<Properties>();
  properties.intrinsic = intrinsic;
  properties.parameters = parser.getBuilder().getArrayAttr(parameters);
  result.addTypes(type.getResults());
  return success();
}

//===----------------------------------------------------------------------===//
// Clock intrinsics
//===----------------------------------------------------------------------===//

// %input, %enable(, %testEnable)? {attrs}
void ClockGateIntrinsicOp::print(OpAsmPrinter &printer) {
  MLIRContext *context = getContext();
  // Builds the expected types for two or three operands: a clock, then uint<1> for the rest. The
  // cap at three makes an op with four operands fail the length comparison in hasImpliedTypes and
  // print generically.
  SmallVector<Type> implied(std::min<size_t>(getNumOperands(), 3),
                            getUInt1Type(context));
  // With no operands the vector is empty and has no element 0 to overwrite.
  if (!implied.empty())
    implied[0] = getClockType(context);
  // The lower bound has to be tested separately: a lone clock operand would match its one implied
  // type, yet the custom form below reads operand 1.
  bool custom = getNumOperands() >= 2 &&
                hasImpliedTypes(*this, implied, {getClockType(context)});
  printCustomIf(printer, *this, custom, [&] {
    printer << ' ' << getOperand(0) << ", " << getOperand(1);
    if (getNumOperands() > 2)
      printer << ", " << getOperand(2);
    printer.printOptionalAttrDict((*this)->getAttrs());
  });
}

ParseResult ClockGateIntrinsicOp::parse(OpAsmParser &parser,
                                        OperationState &result) {
  return parseCustomOrGenericOp(parser, result, [&]() -> ParseResult {
    MLIRContext *context = parser.getContext();
    OpAsmParser::UnresolvedOperand input, enable, testEnable;
    bool hasTestEnable = false;
    if (parser.parseOperand(input) || parser.parseComma() ||
        parser.parseOperand(enable))
      return failure();
    // The optional operand has three outcomes: none present, present but malformed, and parsed. A
    // comma with no operand after it is accepted and leaves the op with two operands.
    if (succeeded(parser.parseOptionalComma())) {
      OptionalParseResult parsed = parser.parseOptionalOperand(testEnable);
      if (parsed.has_value()) {
        if (failed(*parsed))
          return failure();
        hasTestEnable = true;
      }
    }
    // Resolving appends to result.operands, so this order fixes the operand numbers that print
    // relies on: input 0, enable 1, test enable 2. A value whose type isn't the one given here is
    // rejected, which is why print avoids this form for such ops.
    if (parser.parseOptionalAttrDict(result.attributes) ||
        parser.resolveOperand(input, getClockType(context), result.operands) ||
        parser.resolveOperand(enable, getUInt1Type(context), result.operands) ||
        (hasTestEnable && parser.resolveOperand(testEnable, getUInt1Type(context),
                                                result.operands)))
      return failure();
    // The result type isn't in the text; print has checked that it is the plain clock before
    // choosing this form.
    result.addTypes(getClockType(context));
    return success();
  });
}

// %input {attrs}
void ClockInverterIntrinsicOp::print(OpAsmPrinter &printer) {
  MLIRContext *context = getContext();
  // The form names neither type, so both the operand and the result must be the plain clock. With
  // a const clock as input, for example, the op prints generically.
  bool custom =
      hasImpliedTypes(*this, {getClockType(context)}, {getClockType(context)});
  printCustomIf(printer, *this, custom, [&] {
    printer << ' ' << getOperand();
    printer.printOptionalAttrDict((*this)->getAttrs());
  });
}

ParseResult ClockInverterIntrinsicOp::parse(OpAsmParser &parser,
                                            OperationState &result) {
  return parseCustomOrGenericOp(parser, result, [&]() -> ParseResult {
    Type clock = getClockType(parser.getContext());
    OpAsmParser::UnresolvedOperand input;
    if (parser.parseOperand(input) ||
        parser.parseOptionalAttrDict(result.attributes) ||
        parser.resolveOperand(input, clock, result.operands))
      return failure();
    result.addTypes(clock);
    return success();
  });
}

// %input by 3 {attrs}
void ClockDividerIntrinsicOp::print(OpAsmPrinter &printer) {
  MLIRContext *context = getContext();
  // The custom form has to put a value after `by`, so an op without the attribute takes the
  // generic form, as does one with other types.
  bool custom = getPow2Attr() && hasImpliedTypes(*this, {getClockType(context)},
                                                 {getClockType(context)});
  printCustomIf(printer, *this, custom, [&] {
    printer << ' ' << getOperand() << " by ";
    // Written as a bare number such as `3`, without `: i64`; the parser supplies the 64-bit type
    // itself.
    printer.printAttributeWithoutType(getPow2Attr());
    printElidedAttrDict(printer, *this, {"pow2"});
  });
}

ParseResult ClockDividerIntrinsicOp::parse(OpAsmParser &parser,
                                           OperationState &result) {
  return parseCustomOrGenericOp(parser, result, [&]() -> ParseResult {
    Type clock = getClockType(parser.getContext());
    OpAsmParser::UnresolvedOperand input;
    IntegerAttr pow2;
    // Because the type is passed in, `by 3` becomes the attribute `3 : i64`. An explicit type
    // suffix isn't part of this syntax.
    if (parser.parseOperand(input) || parser.parseKeyword("by") ||
        parser.parseAttribute(pow2, parser.getBuilder().getIntegerType(64)))
      return failure();
    result.getOrAddProperties<Properties>().pow2 = pow2;
    if (parseOptionalCheckedAttrDict(parser, result) ||
        parser.resolveOperand(input, clock, result.operands))
      return failure();
    result.addTypes(clock);
    return success();
  });
}

//===----------------------------------------------------------------------===//
// DPI call
//===----------------------------------------------------------------------===//

// "f"(%inputs) clock %clk enable %en {attrs} : (input types) -> result
void DPICallIntrinsicOp::print(OpAsmPrinter &printer) {
  MLIRContext *context = getContext();
  // The segment sizes are read raw and checked before any named accessor is used: getClock,
  // getEnable and getInputs find their operands through these sizes and would reach wrong ones if
  // the sizes didn't fit the operand list.
  ArrayRef<int32_t> sizes = getProperties().operandSegmentSizes;
  // Clock and enable may each have at most one operand, and the three sizes must add up to the
  // operand count. The sum is made in 64 bits because 1 + 1 + 2147483647 doesn't fit in an
  // int32_t.
  bool custom = getFunctionNameAttr() && sizes[0] >= 0 && sizes[0] <= 1 &&
                sizes[1] >= 0 && sizes[1] <= 1 && sizes[2] >= 0 &&
                int64_t(sizes[0]) + sizes[1] + sizes[2] ==
                    int64_t(getNumOperands());
  // The list of types is built only after the sizes have passed, since a negative size[2] would
  // turn into a huge count in append. Sizes {1, 0, 2} give {clock, null, null}: the clock is
  // implied, and the two inputs may have any type because the text states theirs.
  if (custom) {
    SmallVector<Type> implied;
    if (sizes[0])
      implied.push_back(getClockType(context));
    if (sizes[1])
      implied.push_back(getUInt1Type(context));
    implied.append(sizes[2], Type());
    // Null for each result, so this list matches whatever the results are; their types are printed
    // after the arrow.
    SmallVector<Type> results(getNumResults(), Type());
    custom = hasImpliedTypes(*this, implied, results);
  }
  printCustomIf(printer, *this, custom, [&] {
    printer << ' ';
    printer.printAttributeWithoutType(getFunctionNameAttr());
    printer << '(';
    // The inputs come first in the text although they are the last operand segment, after clock
    // and enable.
    printer.printOperands(getInputs());
    printer << ')';
    if (Value clock = getClock())
      printer << " clock " << clock;
    if (Value enable = getEnable())
      printer << " enable " << enable;
    printElidedAttrDict(printer, *this,
                        {"operandSegmentSizes", "functionName"});
    printer << " : ";
    // Only the types of the inputs and results are listed. Those of clock and enable are left to
    // the parser, which assumes the plain ones checked above.
    printer.printFunctionalType(getInputs().getTypes(), getResultTypes());
  });
}

ParseResult DPICallIntrinsicOp::parse(OpAsmParser &parser,
                                      OperationState &result) {
  return parseCustomOrGenericOp(parser, result, [&]() -> ParseResult {
    MLIRContext *context = parser.getContext();
    StringAttr functionName;
    SmallVector<OpAsmParser::UnresolvedOperand> inputs;
    SmallVector<OpAsmParser::UnresolvedOperand, 1> clock, enable;
    FunctionType type;
    if (parseStringAttr(parser, functionName))
      return failure();
    SMLoc inputsLoc = parser.getCurrentLocation();
    if (parser.parseOperandList(inputs, OpAsmParser::Delimiter::Paren))
      return failure();
    // A keyword without operand is accepted and gives none.
    auto parseOptionalGroup =
        [&](StringRef keyword,
            SmallVectorImpl<OpAsmParser::UnresolvedOperand> &group)
        -> ParseResult {
      // An absent keyword is no error; the group stays empty and its segment size becomes 0. The
      // keywords are tried in a fixed order, so `enable` written before `clock` isn't accepted.
      if (failed(parser.parseOptionalKeyword(keyword)))
        return success();
      OpAsmParser::UnresolvedOperand operand;
      OptionalParseResult parsed = parser.parseOptionalOperand(operand);
      if (!parsed.has_value())
        return success();
      if (failed(*parsed))
        return failure();
      group.push_back(operand);
      return success();
    };
    if (parseOptionalGroup("clock", clock) ||
        parseOptionalGroup("enable", enable) ||
        parseOptionalCheckedAttrDict(parser, result) ||
        parser.parseColonType(type))
      return failure();
    Properties &properties = result.getOrAddProperties<Properties>();
    properties.functionName = functionName;
    // The order of the sizes must equal the order in which the operands are resolved below. For
    // `"f"(%a, %b) clock %clk` they are {1, 0, 2}, and the operands are stored as %clk, %a, %b.
    properties.operandSegmentSizes = {int32_t(clock.size()),
                                      int32_t(enable.size()),
                                      int32_t(inputs.size())};
    // Clock and enable hold zero or one name each, so one type serves the whole group and an empty
    // group adds nothing. The inputs are matched one to one with the types in the text, and a
    // differing count is an error.
    if (parser.resolveOperands(clock, getClockType(context), result.operands) ||
        parser.resolveOperands(enable, getUInt1Type(context), result.operands) ||
        parser.resolveOperands(inputs, type.getInputs(), inputsLoc,
                               result.operands))
      return failure();
    result.addTypes(type.getResults());
    return success();
  });
}

//===----------------------------------------------------------------------===//
// Reset history and FPGA probe
//===----------------------------------------------------------------------===//

// %clock, %reset {attrs} : reset type
void HasBeenResetIntrinsicOp::print(OpAsmPrinter &printer) {
  MLIRContext *context = getContext();
  // The reset's type is left open because the text states it; the clock and the uint<1> result are
  // not stated and must be the plain types.
  bool custom = hasImpliedTypes(*this, {getClockType(context), Type()},
                                {getUInt1Type(context)});
  printCustomIf(printer, *this, custom, [&] {
    printer << ' ' << getOperand(0) << ", " << getOperand(1);
    printer.printOptionalAttrDict((*this)->getAttrs());
    printer << " : " << getOperand(1).getType();
  });
}

ParseResult HasBeenResetIntrinsicOp::parse(OpAsmParser &parser,
                                           OperationState &result) {
  return parseCustomOrGenericOp(parser, result, [&]() -> ParseResult {
    MLIRContext *context = parser.getContext();
    OpAsmParser::UnresolvedOperand clock, reset;
    // parseColonType fails on a type that isn't a FIRRTLBaseType, so a wrong reset type is
    // reported while parsing.
    FIRRTLBaseType resetType;
    if (parser.parseOperand(clock) || parser.parseComma() ||
        parser.parseOperand(reset) ||
        parser.parseOptionalAttrDict(result.attributes) ||
        parser.parseColonType(resetType) ||
        parser.resolveOperand(clock, getClockType(context), result.operands) ||
        parser.resolveOperand(reset, resetType, result.operands))
      return failure();
    result.addTypes(getUInt1Type(context));
    return success();
  });
}

// %clock, %input {attrs} : input type (the clock is operand #1)
void FPGAProbeIntrinsicOp::print(OpAsmPrinter &printer) {
  // The null entry is operand 0, the probed input, whose type is printed. The empty second list
  // demands that the op has no results.
  bool custom =
      hasImpliedTypes(*this, {Type(), getClockType(getContext())}, {});
  printCustomIf(printer, *this, custom, [&] {
    // The text puts the clock first, the reverse of the operand order, so the indices here are
    // swapped on purpose.
    printer << ' ' << getOperand(1) << ", " << getOperand(0);
    printer.printOptionalAttrDict((*this)->getAttrs());
    printer << " : " << getOperand(0).getType();
  });
}

ParseResult FPGAProbeIntrinsicOp::parse(OpAsmParser &parser,
                                        OperationState &result) {
  return parseCustomOrGenericOp(parser, result, [&]() -> ParseResult {
    OpAsmParser::UnresolvedOperand clock, input;
    Type inputType;
    // Names are read in text order, clock then input, but resolved in operand order, input then
    // clock. Resolving them as read would make the clock operand 0 and exchange the two on a round
    // trip.
    if (parser.parseOperand(clock) || parser.parseComma() ||
        parser.parseOperand(input) ||
        parser.parseOptionalAttrDict(result.attributes) ||
        parser.parseColonType(inputType) ||
        parser.resolveOperand(input, inputType, result.operands) ||
        parser.resolveOperand(clock, getClockType(parser.getContext()),
                              result.operands))
      return failure();
    return success();
  });
}

//===----------------------------------------------------------------------===//
// Plus-args value
//===----------------------------------------------------------------------===//

// "format" {attrs} : value type
void PlusArgsValueIntrinsicOp::print(OpAsmPrinter &printer) {
  // The op must have no operands and exactly two results, the first a plain uint<1>. The second
  // may have any type, as it is the one printed.
  bool custom = getFormatStringAttr() &&
                hasImpliedTypes(*this, {}, {getUInt1Type(getContext()), Type()});
  printCustomIf(printer, *this, custom, [&] {
    printer << ' ';
    printer.printAttributeWithoutType(getFormatStringAttr());
    printElidedAttrDict(printer, *this, {"formatString"});
    printer << " : " << (*this)->getResult(1).getType();
  });
}

ParseResult PlusArgsValueIntrinsicOp::parse(OpAsmParser &parser,
                                            OperationState &result) {
  return parseCustomOrGenericOp(parser, result, [&]() -> ParseResult {
    StringAttr formatString;
    Type valueType;
    // Without a dictionary the colon directly follows the string, so this relies on
    // parseStringAttr leaving that colon for parseColonType.
    if (parseStringAttr(parser, formatString))
      return failure();
    result.getOrAddProperties<Properties>().formatString = formatString;
    if (parseOptionalCheckedAttrDict(parser, result) ||
        parser.parseColonType(valueType))
      return failure();
    // The written type belongs to result 1, and result 0 is filled in. `"x" : !firrtl.uint<8>`
    // thus yields the results uint<1> and uint<8>, in that order.
    result.addTypes({getUInt1Type(parser.getContext()), valueType});
    return success();
  });
}

//===----------------------------------------------------------------------===//
// View
//===----------------------------------------------------------------------===//

void ViewIntrinsicOp::build(OpBuilder &builder, OperationState &state,
                            StringAttr name, StringAttr yamlFile,
                            AugmentedBundleTypeAttr augmentedType,
                            ValueRange inputs) {
  // Moves the augmented type to the front, which selects a different build overload from this one;
  // that argument order is what keeps the call from coming back here.
  build(builder, state, augmentedType, name, yamlFile, inputs);
}

void ViewIntrinsicOp::build(OpBuilder &builder, OperationState &state,
                            StringRef name, StringAttr yamlFile,
                            AugmentedBundleTypeAttr augmentedType,
                            ValueRange inputs) {
  // Turns the name into a StringAttr in the builder's context and calls the type-first overload
  // directly, without passing through the StringAttr version above.
  build(builder, state, augmentedType, builder.getStringAttr(name), yamlFile,
        inputs);
}
