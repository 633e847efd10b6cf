//===- BinaryOpTypeSyntax.cpp - Types of two-operand ops ------------------===//

#include "orbek/Support/BinaryOpTypeSyntax.h"

using namespace mlir;

ParseResult orbek::parseBinaryOpTypes(OpAsmParser &parser, Type &lhs,
                                      Type &rhs, Type &result) {
  return failure(parser.parseLParen() || parser.parseType(lhs) ||
                 parser.parseComma() || parser.parseType(rhs) ||
                 parser.parseRParen() || parser.parseArrow() ||
                 parser.parseType(result));
}

void orbek::printBinaryOpTypes(OpAsmPrinter &printer, Operation *, Type lhs,
                               Type rhs, Type result) {
  printer << '(' << lhs << ", " << rhs << ") -> " << result;
}
