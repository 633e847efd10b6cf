//===- OptionalBinaryOpTypeSyntax.h - Types of two-operand ops --*- C++ -*-===//
//
// The type list of an op with two operands and no results, for use as a
// custom directive: `custom<OptionalBinaryOpTypes>(type($lhs), type($rhs))`.
// Two equal types are written once (`: T`), two different ones as `: A, B`.
// Types are read and written in full and any type is accepted: the op's
// verifier judges the kinds.
//
//===----------------------------------------------------------------------===//

#ifndef ORBEK_SUPPORT_OPTIONALBINARYOPTYPESYNTAX_H
#define ORBEK_SUPPORT_OPTIONALBINARYOPTYPESYNTAX_H

#include "mlir/IR/OpImplementation.h"

namespace orbek {

/// Reads `T` (both types T) or `A, B`.
mlir::ParseResult parseOptionalBinaryOpTypes(mlir::OpAsmParser &parser,
                                             mlir::Type &lhs, mlir::Type &rhs);

/// Writes `T` when both types are T, else `A, B`.
void printOptionalBinaryOpTypes(mlir::OpAsmPrinter &printer,
                                mlir::Operation *op, mlir::Type lhs,
                                mlir::Type rhs);

} // namespace orbek

#endif // ORBEK_SUPPORT_OPTIONALBINARYOPTYPESYNTAX_H
