//===- BinaryOpTypeSyntax.h - Types of two-operand ops ----------*- C++ -*-===//
//
// The type list of a two-operand op written as `(lhs, rhs) -> result`, for
// use as a custom directive: `custom<BinaryOpTypes>(type($lhs), type($rhs),
// type($result))`. Types are read and written in full, with their dialect
// prefix, and any type is accepted: the op's verifier judges the kinds.
//
//===----------------------------------------------------------------------===//

#ifndef ORBEK_SUPPORT_BINARYOPTYPESYNTAX_H
#define ORBEK_SUPPORT_BINARYOPTYPESYNTAX_H

#include "mlir/IR/OpImplementation.h"

namespace orbek {

mlir::ParseResult parseBinaryOpTypes(mlir::OpAsmParser &parser,
                                     mlir::Type &lhs, mlir::Type &rhs,
                                     mlir::Type &result);

void printBinaryOpTypes(mlir::OpAsmPrinter &printer, mlir::Operation *op,
                        mlir::Type lhs, mlir::Type rhs, mlir::Type result);

} // namespace orbek

#endif // ORBEK_SUPPORT_BINARYOPTYPESYNTAX_H
