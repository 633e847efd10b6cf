//===- FIRRTLPrintOps.cpp - Syntax of the print statements ----------------===//
//
// The custom forms of `firrtl.printf`, `firrtl.fprintf` and `firrtl.fflush`
// (the last two write each output file directly followed by its
// parenthesized substitutions), and the flush statement's check that
// substitutions come with a file. An op that its custom form cannot express
// (it fails verification) prints in the generic form instead.
//
//===----------------------------------------------------------------------===//

#include "FIRRTLStatementSyntax.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLAsmDirectives.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLOps.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLVerifSyntax.h"

using namespace mlir;
using namespace orbek;
using namespace orbek::firrtl;

/// Prints `"text"` and, when `operands` is not empty, `(a, b)` right after.
static void printStringWithOperands(OpAsmPrinter &p, StringAttr text,
                                    OperandRange operands,
                                    bool parensWhenEmpty = false) {
  // The text is written quoted and escaped, without a trailing type, so that `parseString` in the
  // parsing counterpart can read it back.
  p.printAttributeWithoutType(text);
  // With no operands, `"out"` stands alone by default; a caller whose parser requires the
  // parentheses passes `parensWhenEmpty` and gets `"out"()`.
  if (operands.empty() && !parensWhenEmpty)
    return;
  p << '(' << operands << ')';
}

/// Parses `"text"` followed by an optional `(operands)`.
static ParseResult
parseStringWithOperands(OpAsmParser &parser, StringAttr &text,
                        SmallVectorImpl<OpAsmParser::UnresolvedOperand> &ops) {
  // `parseString` decodes the escapes into a plain string and does not look for a type after the
  // literal, so a following `:` is left for the caller.
  std::string value;
  if (parser.parseString(&value))
    return failure();
  text = parser.getBuilder().getStringAttr(value);
  // Without an opening parenthesis this succeeds and leaves `ops` empty, so `"out"` and `"out"()`
  // parse to the same result.
  return parser.parseOperandList(ops, OpAsmParser::Delimiter::OptionalParen);
}

//===----------------------------------------------------------------------===//
// firrtl.printf
//===----------------------------------------------------------------------===//

//   %clk, %cond, "format" {attrs} (%a, %b) : clock, cond, a, b
void PrintFOp::print(OpAsmPrinter &p) {
  // `getClock` and `getCond` read the first two operands, so an op with fewer than two must leave
  // through the generic form before they are called.
  if (!hasAttrsForCustomForm(*this, {"formatString", "name"}) ||
      getNumOperands() < 2) {
    // The op's name has already been written when `print` is called, so the generic printer is
    // told to leave it out.
    p.printGenericOp(*this, /*printOpName=*/false);
    return;
  }
  p << ' ' << getClock() << ", " << getCond() << ", ";
  p.printAttributeWithoutType(getFormatStringAttr());
  // The format string was just written in its own position, so it is elided here to keep it from
  // appearing twice.
  printElideEmptyName(p, *this, DictionaryAttr(), {"formatString"});
  p << ' ';
  printOptionalOperandList(p, getSubstitutions());
  p << " : " << getClock().getType() << ", " << getCond().getType();
  printOptionalTypeList(p, getSubstitutions());
}

ParseResult PrintFOp::parse(OpAsmParser &parser, OperationState &result) {
  return parseCustomOrGenericOp(parser, result, [&]() -> ParseResult {
    OpAsmParser::UnresolvedOperand clock, cond;
    SmallVector<OpAsmParser::UnresolvedOperand> substitutions;
    StringAttr formatString;
    Type clockType, condType;
    SmallVector<Type> types;
    // A parse call converts to true on failure, so the `||` chain stops at the first piece that
    // does not match. Passing the none type makes the attribute parser leave a following `:`
    // alone; otherwise `"msg" : !firrtl.clock` would take the clock type as the type of the
    // string.
    if (parser.parseOperand(clock) || parser.parseComma() ||
        parser.parseOperand(cond) || parser.parseComma() ||
        parser.parseAttribute(formatString,
                              parser.getBuilder().getNoneType()))
      return failure();
    result.getOrAddProperties<Properties>().formatString = formatString;
    if (parseCheckedVerifAttrs(parser, result))
      return failure();
    // Taken before the list is read, so that a mismatch between the number of substitutions and of
    // types is reported where the substitutions start.
    SMLoc substitutionsLoc = parser.getCurrentLocation();
    if (parser.parseOperandList(substitutions,
                                OpAsmParser::Delimiter::OptionalParen) ||
        parser.parseColon() || parseClockType(parser, clockType) ||
        parser.parseComma() || parseUIntType(parser, condType))
      return failure();
    // The comma after the condition's type is what announces substitution types. Without it
    // `types` stays empty, which resolves only if there are no substitutions either.
    if (succeeded(parser.parseOptionalComma()) && parser.parseTypeList(types))
      return failure();
    // Resolving appends to `result.operands`, so this order fixes the operand order: clock,
    // condition, then substitutions, as the accessors expect.
    return failure(
        parser.resolveOperand(clock, clockType, result.operands) ||
        parser.resolveOperand(cond, condType, result.operands) ||
        parser.resolveOperands(substitutions, types, substitutionsLoc,
                               result.operands));
  });
}

//===----------------------------------------------------------------------===//
// firrtl.fprintf
//===----------------------------------------------------------------------===//

/// Whether the operand groups of `op` are those that the custom form writes:
/// one clock, one cond, then the two substitution groups covering the rest.
/// The segment sizes of an op that failed verification may say otherwise.
static bool hasPrintableSegments(FPrintFOp op) {
  // The sizes are read straight from the properties because the generated accessors slice the
  // operand list by them, and would go out of range if the sizes were wrong.
  ArrayRef<int32_t> sizes = op.getProperties().operandSegmentSizes;
  if (sizes[0] != 1 || sizes[1] != 1 || sizes[2] < 0 || sizes[3] < 0)
    return false;
  // The sum is widened to 64 bits so that two large sizes cannot overflow. Sizes {1, 1, 2, 1} need
  // exactly five operands; with four or six the op is printed generically.
  return int64_t(sizes[2]) + sizes[3] + 2 == int64_t(op->getNumOperands());
}

void FPrintFOp::print(OpAsmPrinter &p) {
  // The segment check comes before the accessors below, which rely on the sizes it has checked.
  if (!hasPrintableSegments(*this) ||
      !hasAttrsForCustomForm(*this, {"formatString", "name", "outputFile"})) {
    p.printGenericOp(*this, /*printOpName=*/false);
    return;
  }
  p << ' ' << getClock() << ", " << getCond() << ", ";
  printStringWithOperands(p, getOutputFileAttr(),
                          getOutputFileSubstitutions());
  p << ", ";
  printStringWithOperands(p, getFormatStringAttr(), getSubstitutions());
  // The segment sizes are elided along with the two strings, since `parse` recomputes them from
  // the lengths of the two parenthesized lists.
  printElideEmptyName(p, *this, DictionaryAttr(),
                      {getFormatStringAttrName().getValue(),
                       getOutputFileAttrName().getValue(),
                       getOperandSegmentSizesAttrName().getValue()});
  p << " : " << getClock().getType() << ", " << getCond().getType();
  // One flat list holds the types of both groups in operand order: the file's substitutions, then
  // the message's. `parse` splits it again by the number of operands it read for the file.
  if (getNumOperands() > 2) {
    p << ", ";
    llvm::interleaveComma(getOperands().drop_front(2).getTypes(), p);
  }
}

ParseResult FPrintFOp::parse(OpAsmParser &parser, OperationState &result) {
  return parseCustomOrGenericOp(parser, result, [&]() -> ParseResult {
    OpAsmParser::UnresolvedOperand clock, cond;
    SmallVector<OpAsmParser::UnresolvedOperand> fileSubstitutions,
        substitutions;
    StringAttr outputFile, formatString;
    Type clockType, condType;
    SmallVector<Type> types;
    if (parser.parseOperand(clock) || parser.parseComma() ||
        parser.parseOperand(cond) || parser.parseComma())
      return failure();
    // Each location is taken before its string, so a count mismatch points at the file or at the
    // message.
    SMLoc fileLoc = parser.getCurrentLocation();
    if (parseStringWithOperands(parser, outputFile, fileSubstitutions) ||
        parser.parseComma())
      return failure();
    SMLoc formatLoc = parser.getCurrentLocation();
    if (parseStringWithOperands(parser, formatString, substitutions) ||
        parseCheckedVerifAttrs(parser, result) || parser.parseColon() ||
        parser.parseType(clockType) || parser.parseComma() ||
        parser.parseType(condType))
      return failure();
    if (succeeded(parser.parseOptionalComma()) && parser.parseTypeList(types))
      return failure();

    Properties &props = result.getOrAddProperties<Properties>();
    props.outputFile = outputFile;
    props.formatString = formatString;
    // The groups follow each other in one operand list, and these sizes alone tell them apart.
    // `"f%d"(%a), "%x %x"(%b, %c)` gives {1, 1, 1, 2}, five operands in total.
    props.operandSegmentSizes = {1, 1, int32_t(fileSubstitutions.size()),
                                 int32_t(substitutions.size())};

    // The type list holds the file's substitutions first, then the
    // message's; each group reports a count mismatch at its own string.
    ArrayRef<Type> typeList(types);
    // Clamping keeps `take_front` within the list when types are missing. With two file operands
    // and one message operand, three types split 2 and 1; a single type goes to the file, whose
    // resolve then fails; four types leave two for the message, whose resolve fails.
    ArrayRef<Type> fileTypes =
        typeList.take_front(std::min(typeList.size(), fileSubstitutions.size()));
    ArrayRef<Type> messageTypes = typeList.drop_front(fileTypes.size());
    return failure(
        parser.resolveOperand(clock, clockType, result.operands) ||
        parser.resolveOperand(cond, condType, result.operands) ||
        parser.resolveOperands(fileSubstitutions, fileTypes, fileLoc,
                               result.operands) ||
        parser.resolveOperands(substitutions, messageTypes, formatLoc,
                               result.operands));
  });
}

//===----------------------------------------------------------------------===//
// firrtl.fflush
//===----------------------------------------------------------------------===//

void FFlushOp::print(OpAsmPrinter &p) {
  StringAttr outputFile = getOutputFileAttr();
  // Substitutions without a file (which fails verification) have no custom
  // form.
  if (getNumOperands() < 2 || (!outputFile && getNumOperands() != 2)) {
    p.printGenericOp(*this, /*printOpName=*/false);
    return;
  }
  p << ' ' << getClock() << ", " << getCond();
  if (outputFile) {
    p << ", ";
    // The parentheses are written even when empty, because `parse` requires them after the file:
    // `"out"()`.
    printStringWithOperands(p, outputFile, getOutputFileSubstitutions(),
                            /*parensWhenEmpty=*/true);
  }
  p.printOptionalAttrDict((*this)->getAttrs(),
                          {getOutputFileAttrName().getValue()});
  p << " : " << getClock().getType() << ", " << getCond().getType();
  if (!getOutputFileSubstitutions().empty()) {
    p << ", ";
    llvm::interleaveComma(getOutputFileSubstitutions().getTypes(), p);
  }
}

ParseResult FFlushOp::parse(OpAsmParser &parser, OperationState &result) {
  return parseCustomOrGenericOp(parser, result, [&]() -> ParseResult {
    OpAsmParser::UnresolvedOperand clock, cond;
    SmallVector<OpAsmParser::UnresolvedOperand> fileSubstitutions;
    Type clockType, condType;
    SmallVector<Type> types;
    SMLoc fileLoc;
    if (parser.parseOperand(clock) || parser.parseComma() ||
        parser.parseOperand(cond))
      return failure();
    // A comma after the condition means that an output file follows. Without one, the property
    // stays unset and the statement has just its clock and condition.
    if (succeeded(parser.parseOptionalComma())) {
      StringAttr outputFile;
      if (parser.parseAttribute(outputFile, parser.getBuilder().getNoneType()))
        return failure();
      // From here on a valid `fileLoc` also records that a file was given; the fallback further
      // down depends on it.
      fileLoc = parser.getCurrentLocation();
      if (parser.parseOperandList(fileSubstitutions,
                                  OpAsmParser::Delimiter::Paren))
        return failure();
      result.getOrAddProperties<Properties>().outputFile = outputFile;
    }
    // A dictionary entry `outputFile` is checked before it moves into the
    // properties, where one of another kind would be dropped.
    if (parseOptionalCheckedAttrDict(parser, result) || parser.parseColon())
      return failure();
    if (parseClockType(parser, clockType) || parser.parseComma() ||
        parseUIntType(parser, condType))
      return failure();
    if (succeeded(parser.parseOptionalComma()) && parser.parseTypeList(types))
      return failure();
    // Types may be listed although no file was given. Resolving zero operands against them then
    // fails, and this gives that error a valid location.
    if (!fileLoc.isValid())
      fileLoc = parser.getCurrentLocation();
    return failure(
        parser.resolveOperand(clock, clockType, result.operands) ||
        parser.resolveOperand(cond, condType, result.operands) ||
        parser.resolveOperands(fileSubstitutions, types, fileLoc,
                               result.operands));
  });
}

LogicalResult FFlushOp::verify() {
  // With a file, the number of substitutions is free. Without one, clock and condition must be the
  // sole operands, so a third operand is an error.
  if (getOutputFileAttr() || getNumOperands() == 2)
    return success();
  return emitOpError("substitutions without output file are not allowed");
}
