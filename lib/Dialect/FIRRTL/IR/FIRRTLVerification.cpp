//===- FIRRTLVerification.cpp - Syntax of assertions and stop -------------===//
//
// The custom forms of `firrtl.assert`, `firrtl.assume`, `firrtl.cover` and
// `firrtl.stop`. An op that lacks an attribute its custom form writes (it
// fails verification) prints in the generic form instead.
//
//===----------------------------------------------------------------------===//

#include "FIRRTLStatementSyntax.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLAsmDirectives.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLOps.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLVerifSyntax.h"

using namespace mlir;
using namespace orbek;
using namespace orbek::firrtl;

//===----------------------------------------------------------------------===//
// firrtl.assert, firrtl.assume, firrtl.cover
//===----------------------------------------------------------------------===//

//   %clk, %p, %en, "message"(%a, %b) : clock, p, en, a, b  {attrs}
template <typename OpTy>
static void printVerifOp(OpTy op, OpAsmPrinter &p) {
  // Runs before any named getter: the text needs a message and has fixed places for clock,
  // predicate and enable. Operands from the fourth on are the substitutions, so more than three is
  // fine.
  if (!hasAttrsForCustomForm(op, {"message", "name"}) ||
      op->getNumOperands() < 3) {
    // The op's name is already written by the time a print method runs, so the generic printer
    // must not write it again.
    p.printGenericOp(op, /*printOpName=*/false);
    return;
  }
  p << ' ' << op.getClock() << ", " << op.getPredicate() << ", "
    << op.getEnable() << ", ";
  p.printAttributeWithoutType(op.getMessageAttr());
  printOptionalOperandList(p, op.getSubstitutions());
  // Types follow in operand order, the three fixed ones first. Two substitutions thus give five
  // types after the colon, which is the order parseVerifOp reads them in.
  p << " : " << op.getClock().getType() << ", " << op.getPredicate().getType()
    << ", " << op.getEnable().getType();
  printOptionalTypeList(p, op.getSubstitutions());
  p << ' ';
  // The message is already written ahead of the operands' types, so it is elided here. A name that
  // is not empty still shows in the dictionary.
  printElideEmptyName(p, op, DictionaryAttr(), {"message"});
}

// Reads the text in the order printVerifOp writes it. Operands come before their types, so they
// are held unresolved and only enter `result.operands` at the end. OpTy is needed for its
// Properties, which hold the message.
template <typename OpTy>
static ParseResult parseVerifOp(OpAsmParser &parser, OperationState &result) {
  return parseCustomOrGenericOp(parser, result, [&]() -> ParseResult {
    OpAsmParser::UnresolvedOperand clock, predicate, enable;
    SmallVector<OpAsmParser::UnresolvedOperand> substitutions;
    StringAttr message;
    Type clockType, predicateType, enableType;
    SmallVector<Type> types;
    // A ParseResult converts to true on failure, so each `||` chain stops at the first piece that
    // does not parse.
    if (parser.parseOperand(clock) || parser.parseComma() ||
        parser.parseOperand(predicate) || parser.parseComma() ||
        parser.parseOperand(enable) || parser.parseComma() ||
        parser.parseAttribute(message, parser.getBuilder().getNoneType()))
      return failure();
    // Into the properties at once: a `message` entry of the dictionary,
    // when it is a string, takes its place.
    result.getOrAddProperties<typename OpTy::Properties>().message = message;
    // Taken before the list is read, so that a mismatch between the numbers of substitutions and
    // types is reported at the list and not at the end of the op.
    SMLoc substitutionsLoc = parser.getCurrentLocation();
    // The parentheses may be missing altogether, which leaves `substitutions` empty.
    if (parser.parseOperandList(substitutions,
                                OpAsmParser::Delimiter::OptionalParen) ||
        parser.parseColon() || parseClockType(parser, clockType) ||
        parser.parseComma() || parseUIntType(parser, predicateType) ||
        parser.parseComma() || parseUIntType(parser, enableType))
      return failure();
    // A comma after the enable type promises at least one more type; without it `types` stays
    // empty. The counts are not compared here: `"m"(%a) : clock, p, en` gets this far with one
    // operand and no type, and is refused by resolveOperands below.
    if (succeeded(parser.parseOptionalComma()) && parser.parseTypeList(types))
      return failure();
    if (parseCheckedVerifAttrs(parser, result))
      return failure();
    // Resolving appends to `result.operands`, so this order fixes the operand positions: clock 0,
    // predicate 1, enable 2, substitutions from 3 on. It must agree with the order the op's
    // getters assume.
    return failure(
        parser.resolveOperand(clock, clockType, result.operands) ||
        parser.resolveOperand(predicate, predicateType, result.operands) ||
        parser.resolveOperand(enable, enableType, result.operands) ||
        parser.resolveOperands(substitutions, types, substitutionsLoc,
                               result.operands));
  });
}

void AssertOp::print(OpAsmPrinter &p) { printVerifOp(*this, p); }
void AssumeOp::print(OpAsmPrinter &p) { printVerifOp(*this, p); }
void CoverOp::print(OpAsmPrinter &p) { printVerifOp(*this, p); }
ParseResult AssertOp::parse(OpAsmParser &parser, OperationState &result) {
  // OpTy appears in neither parameter, so it has to be named here, while printVerifOp deduces it
  // from its argument.
  return parseVerifOp<AssertOp>(parser, result);
}
ParseResult AssumeOp::parse(OpAsmParser &parser, OperationState &result) {
  return parseVerifOp<AssumeOp>(parser, result);
}
ParseResult CoverOp::parse(OpAsmParser &parser, OperationState &result) {
  return parseVerifOp<CoverOp>(parser, result);
}

//===----------------------------------------------------------------------===//
// firrtl.stop
//===----------------------------------------------------------------------===//

//   %clk, %cond, 1 {attrs} : clock, cond
void StopOp::print(OpAsmPrinter &p) {
  // The count must be exactly two, not at least two as for the assertions: this form has no list
  // in which a further operand could be written.
  if (!hasAttrsForCustomForm(*this, {"exitCode", "name"}) ||
      getNumOperands() != 2) {
    p.printGenericOp(*this, /*printOpName=*/false);
    return;
  }
  p << ' ' << getClock() << ", " << getCond() << ", ";
  // The type is dropped from the text, and the parser supplies i32 for it.
  p.printAttributeWithoutType(getExitCodeAttr());
  // The dictionary stands before the colon and the types here, whereas the assertions put it last.
  // StopOp::parse depends on this place.
  printElideEmptyName(p, *this, DictionaryAttr(), {"exitCode"});
  p << " : " << getClock().getType() << ", " << getCond().getType();
}

ParseResult StopOp::parse(OpAsmParser &parser, OperationState &result) {
  return parseCustomOrGenericOp(parser, result, [&]() -> ParseResult {
    OpAsmParser::UnresolvedOperand clock, cond;
    IntegerAttr exitCode;
    Type clockType, condType;
    // The text gives the exit code no type of its own: it is 32 bits.
    if (parser.parseOperand(clock) || parser.parseComma() ||
        parser.parseOperand(cond) || parser.parseComma() ||
        parser.parseAttribute(exitCode, parser.getBuilder().getI32Type()))
      return failure();
    // Stored before the dictionary is read, in the same order as the message of the assertions.
    result.getOrAddProperties<Properties>().exitCode = exitCode;
    if (parseCheckedVerifAttrs(parser, result) || parser.parseColon() ||
        parseClockType(parser, clockType) || parser.parseComma() ||
        parseUIntType(parser, condType))
      return failure();
    // The operand types are the last thing in the text, so nothing can be resolved earlier. Clock
    // becomes operand 0 and the condition operand 1.
    return failure(parser.resolveOperand(clock, clockType, result.operands) ||
                   parser.resolveOperand(cond, condType, result.operands));
  });
}
