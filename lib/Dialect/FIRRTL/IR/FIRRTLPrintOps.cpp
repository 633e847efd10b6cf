//===- FIRRTLPrintOps.cpp - Syntax of fprintf and fflush ------------------===//
//
// The custom forms of `firrtl.fprintf` and `firrtl.fflush`, which write each
// output file directly followed by its parenthesized substitutions, and the
// flush statement's check that substitutions come with a file.
//
//===----------------------------------------------------------------------===//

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
  p.printAttributeWithoutType(text);
  if (operands.empty() && !parensWhenEmpty)
    return;
  p << '(' << operands << ')';
}

/// Parses `"text"` followed by an optional `(operands)`.
static ParseResult
parseStringWithOperands(OpAsmParser &parser, StringAttr &text,
                        SmallVectorImpl<OpAsmParser::UnresolvedOperand> &ops,
                        bool parensRequired = false) {
  std::string value;
  if (parser.parseString(&value))
    return failure();
  text = parser.getBuilder().getStringAttr(value);
  if (parensRequired)
    return parser.parseOperandList(ops, OpAsmParser::Delimiter::Paren);
  return parser.parseOperandList(ops, OpAsmParser::Delimiter::OptionalParen);
}

//===----------------------------------------------------------------------===//
// firrtl.fprintf
//===----------------------------------------------------------------------===//

/// Whether the operand groups of `op` are those that the custom form writes:
/// one clock, one cond, then the two substitution groups covering the rest.
/// The segment sizes of an op that failed verification may say otherwise.
static bool hasPrintableSegments(FPrintFOp op) {
  ArrayRef<int32_t> sizes = op.getProperties().operandSegmentSizes;
  if (sizes.size() != 4 || sizes[0] != 1 || sizes[1] != 1 || sizes[2] < 0 ||
      sizes[3] < 0)
    return false;
  return int64_t(sizes[2]) + sizes[3] + 2 == int64_t(op->getNumOperands());
}

void FPrintFOp::print(OpAsmPrinter &p) {
  auto outputFile = dyn_cast_or_null<StringAttr>(getOutputFileAttr());
  auto formatString = dyn_cast_or_null<StringAttr>(getFormatStringAttr());
  if (!hasPrintableSegments(*this) || !outputFile || !formatString) {
    p.printGenericOp(*this, /*printOpName=*/false);
    return;
  }
  p << ' ' << getClock() << ", " << getCond() << ", ";
  printStringWithOperands(p, outputFile, getOutputFileSubstitutions());
  p << ", ";
  printStringWithOperands(p, formatString, getSubstitutions());
  printElideEmptyName(p, *this, DictionaryAttr(),
                      {getFormatStringAttrName().getValue(),
                       getOutputFileAttrName().getValue(),
                       getOperandSegmentSizesAttrName().getValue()});
  p << " : " << getClock().getType() << ", " << getCond().getType();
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
    SMLoc fileLoc = parser.getCurrentLocation();
    if (parseStringWithOperands(parser, outputFile, fileSubstitutions) ||
        parser.parseComma())
      return failure();
    SMLoc formatLoc = parser.getCurrentLocation();
    if (parseStringWithOperands(parser, formatString, substitutions) ||
        parseVerifAttrs(parser, result.attributes) || parser.parseColon() ||
        parser.parseType(clockType) || parser.parseComma() ||
        parser.parseType(condType))
      return failure();
    if (succeeded(parser.parseOptionalComma()) && parser.parseTypeList(types))
      return failure();

    Properties &props = result.getOrAddProperties<Properties>();
    props.outputFile = outputFile;
    props.formatString = formatString;
    props.operandSegmentSizes = {1, 1, int32_t(fileSubstitutions.size()),
                                 int32_t(substitutions.size())};

    // The type list holds the file's substitutions first, then the
    // message's; each group reports a count mismatch at its own string.
    ArrayRef<Type> typeList(types);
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
  auto outputFile = dyn_cast_or_null<StringAttr>(getOutputFileAttr());
  // Substitutions without a file, which fails verification, or a file name
  // of another kind have no custom form.
  if ((!outputFile && getNumOperands() != 2) ||
      (!outputFile && getOutputFileAttr())) {
    p.printGenericOp(*this, /*printOpName=*/false);
    return;
  }
  p << ' ' << getClock() << ", " << getCond();
  if (outputFile) {
    p << ", ";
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
    if (succeeded(parser.parseOptionalComma())) {
      StringAttr outputFile;
      if (parser.parseAttribute(outputFile))
        return failure();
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
    // The clock and cond types are read as the verifier accepts them,
    // aliases included: the printer writes them as they are.
    SMLoc clockLoc = parser.getCurrentLocation();
    if (parser.parseType(clockType))
      return failure();
    if (!type_isa<ClockType>(clockType))
      return parser.emitError(clockLoc, "invalid kind of type specified");
    SMLoc condLoc = parser.getCurrentLocation();
    if (parser.parseComma() || parser.parseType(condType))
      return failure();
    if (!type_isa<UIntType>(condType))
      return parser.emitError(condLoc, "invalid kind of type specified: "
                                       "expected firrtl.uint, but found ")
             << condType;
    if (succeeded(parser.parseOptionalComma()) && parser.parseTypeList(types))
      return failure();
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
  if (getOutputFileAttr() || getNumOperands() == 2)
    return success();
  return emitOpError("substitutions without output file are not allowed");
}
