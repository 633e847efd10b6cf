//===- OptionalBinaryOpTypeSyntax.cpp - Types of two-operand ops ----------===//

#include "orbek/Support/OptionalBinaryOpTypeSyntax.h"

using namespace mlir;

ParseResult orbek::parseOptionalBinaryOpTypes(OpAsmParser &parser, Type &lhs,
                                              Type &rhs) {
  if (parser.parseType(lhs))
    return failure();
  // A lone type stands for both operands: `i1` sets lhs and rhs to i1, while `i1, i2` sets them
  // separately.
  if (failed(parser.parseOptionalComma())) {
    rhs = lhs;
    return success();
  }
  return parser.parseType(rhs);
}

void orbek::printOptionalBinaryOpTypes(OpAsmPrinter &printer, Operation *,
                                       Type lhs, Type rhs) {
  printer << lhs;
  // Equal types print once, which the parser reads back as a pair.
  if (lhs != rhs)
    printer << ", " << rhs;
}
