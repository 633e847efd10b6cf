//===- BinaryOpTypeSyntax.cpp - Types of two-operand ops ------------------===//

#include "orbek/Support/BinaryOpTypeSyntax.h"

using namespace mlir;

// Reads `(lhs, rhs) -> result`; the || chain stops at the first piece that fails to parse.
ParseResult orbek::parseBinaryOpTypes(OpAsmParser &parser, Type &lhs,
                                      Type &rhs, Type &result) {
  return failure(parser.parseLParen() || parser.parseType(lhs) ||
                 parser.parseComma() || parser.parseType(rhs) ||
                 parser.parseRParen() || parser.parseArrow() ||
                 parser.parseType(result));
}

// Defining the type ID in one source file gives the interface the same ID in every library that
// uses it.
MLIR_DEFINE_EXPLICIT_TYPE_ID(orbek::DirectTypePrinterInterface)

void orbek::printTypeDirect(AsmPrinter &printer, Type type) {
  // The type's own dialect gets the first try; a null type, a missing interface or a false return
  // falls through to the regular printer.
  if (type)
    if (auto *direct = type.getDialect()
                           .getRegisteredInterface<DirectTypePrinterInterface>())
      if (direct->printType(type, printer))
        return;
  printer.printType(type);
}

void orbek::printBinaryOpTypes(OpAsmPrinter &printer, Operation *, Type lhs,
                               Type rhs, Type result) {
  printBinaryOpTypesWith(printer, lhs, rhs, result,
                         [](AsmPrinter &p, Type type) { printTypeDirect(p, type); });
}
