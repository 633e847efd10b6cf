//===- FIRRTLStatements.cpp - When blocks and contracts -------------------===//
//
// The builder and syntax of `firrtl.when`, and the syntax and body check of
// `firrtl.contract`.
//
//===----------------------------------------------------------------------===//

#include "orbek/Dialect/FIRRTL/IR/FIRRTLAsmDirectives.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLOps.h"

using namespace mlir;
using namespace orbek;
using namespace orbek::firrtl;

//===----------------------------------------------------------------------===//
// firrtl.when
//===----------------------------------------------------------------------===//

void WhenOp::build(OpBuilder &builder, OperationState &result, Value condition,
                   bool withElseRegion, std::function<void()> thenCtor,
                   std::function<void()> elseCtor) {
  OpBuilder::InsertionGuard guard(builder);
  result.addOperands(condition);

  Region *thenRegion = result.addRegion();
  builder.createBlock(thenRegion);
  if (thenCtor)
    thenCtor();

  Region *elseRegion = result.addRegion();
  if (withElseRegion) {
    builder.createBlock(elseRegion);
    if (elseCtor)
      elseCtor();
  }
}

Block *WhenOp::createElseRegion() {
  Block *block = new Block();
  getElseRegion().push_back(block);
  return block;
}

void WhenOp::print(OpAsmPrinter &p) {
  p << ' ' << getCondition() << " : " << getCondition().getType() << ' ';
  p.printRegion(getThenRegion(), /*printEntryBlockArgs=*/true,
                /*printBlockTerminators=*/true);
  if (!getElseRegion().empty()) {
    p << " else ";
    p.printRegion(getElseRegion(), /*printEntryBlockArgs=*/true,
                  /*printBlockTerminators=*/true);
  }
  p.printOptionalAttrDictWithKeyword((*this)->getAttrs());
}

/// Parses a region without arguments; an empty one gets an empty block.
static ParseResult parseStatementRegion(OpAsmParser &parser, Region &region) {
  if (parser.parseRegion(region, /*arguments=*/{},
                         /*enableNameShadowing=*/false))
    return failure();
  if (region.empty())
    region.push_back(new Block());
  return success();
}

ParseResult WhenOp::parse(OpAsmParser &parser, OperationState &result) {
  // The condition's type is a uint of any width (the verifier checks the
  // width), or an alias of one: the printer writes the type as it is, so an
  // aliased condition that verifies must read back.
  OpAsmParser::UnresolvedOperand condition;
  Type conditionType;
  if (parser.parseOperand(condition) || parser.parseColon() ||
      parseTypeOf(parser, conditionType, TypeClass<UIntTypeOrAlias>{}))
    return failure();

  Region *thenRegion = result.addRegion();
  Region *elseRegion = result.addRegion();
  if (parseStatementRegion(parser, *thenRegion))
    return failure();
  if (succeeded(parser.parseOptionalKeyword("else")) &&
      parseStatementRegion(parser, *elseRegion))
    return failure();

  if (parser.parseOptionalAttrDictWithKeyword(result.attributes) ||
      parser.resolveOperand(condition, conditionType, result.operands))
    return failure();
  return success();
}

//===----------------------------------------------------------------------===//
// firrtl.contract
//===----------------------------------------------------------------------===//

void ContractOp::print(OpAsmPrinter &p) {
  if (!getInputs().empty()) {
    p << ' ' << getInputs() << " : ";
    llvm::interleaveComma(getInputs().getTypes(), p);
  }
  p.printOptionalAttrDictWithKeyword((*this)->getAttrs());
  p << ' ';
  p.printRegion(getBody(), /*printEntryBlockArgs=*/true,
                /*printBlockTerminators=*/true);
}

ParseResult ContractOp::parse(OpAsmParser &parser, OperationState &result) {
  SMLoc operandsLoc = parser.getCurrentLocation();
  SmallVector<OpAsmParser::UnresolvedOperand> inputs;
  SmallVector<Type> types;
  if (parser.parseOperandList(inputs))
    return failure();
  if (!inputs.empty() &&
      (parser.parseColon() || parser.parseTypeList(types)))
    return failure();
  if (parser.parseOptionalAttrDictWithKeyword(result.attributes))
    return failure();

  // The body's arguments come from its block header.
  Region *body = result.addRegion();
  if (parser.parseRegion(*body, /*arguments=*/{},
                         /*enableNameShadowing=*/false))
    return failure();
  if (body->empty())
    body->push_back(new Block());

  result.addTypes(types);
  return parser.resolveOperands(inputs, types, operandsLoc, result.operands);
}

LogicalResult ContractOp::verify() {
  // The body has exactly one block here: the region constraint ran first.
  Block *body = getBodyBlock();
  if (!body || !llvm::equal(body->getArgumentTypes(), getInputs().getTypes()))
    return emitOpError("result types and region argument types must match");
  return success();
}
