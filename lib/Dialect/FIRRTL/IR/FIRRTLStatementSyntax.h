//===- FIRRTLStatementSyntax.h - Pieces of statement syntax -----*- C++ -*-===//
//
// Parse helpers that the clocked statements (assertions, stop, print and
// flush) share: the types of the clock and of the 1-bit conditions, read as
// the verifier accepts them (aliases included, since the printer writes the
// types as they are), and the checked name dictionary.
//
//===----------------------------------------------------------------------===//

#ifndef ORBEK_LIB_DIALECT_FIRRTL_FIRRTLSTATEMENTSYNTAX_H
#define ORBEK_LIB_DIALECT_FIRRTL_FIRRTLSTATEMENTSYNTAX_H

#include "mlir/IR/OpImplementation.h"

namespace orbek::firrtl {

/// A clock type or an alias of one, read as `ClockTypeOrAlias`; "invalid
/// kind of type specified" otherwise.
mlir::ParseResult parseClockType(mlir::OpAsmParser &parser, mlir::Type &type);

/// A uint type of any width or an alias of one, read as `UIntTypeOrAlias`;
/// "invalid kind of type specified: expected firrtl.uint, but found <type>"
/// otherwise.
mlir::ParseResult parseUIntType(mlir::OpAsmParser &parser, mlir::Type &type);

/// `parseVerifAttrs`, then the entries that name inherent attributes of the
/// op being parsed are checked against their constraints, reported at the
/// dictionary with the op-name prefix: unchecked, an entry of the wrong kind
/// would be dropped silently when it moves into the properties.
mlir::ParseResult parseCheckedVerifAttrs(mlir::OpAsmParser &parser,
                                         mlir::OperationState &result);

/// Prints `(a, b)` when `operands` is not empty.
void printOptionalOperandList(mlir::OpAsmPrinter &printer,
                              mlir::OperandRange operands);

/// Prints ", " and the types of `operands` when there are any.
void printOptionalTypeList(mlir::OpAsmPrinter &printer,
                           mlir::OperandRange operands);

/// Whether every attribute named in `names` is present on `op`; the custom
/// forms of the statements cannot write an absent one.
bool hasAttrsForCustomForm(mlir::Operation *op,
                           llvm::ArrayRef<llvm::StringRef> names);

} // namespace orbek::firrtl

#endif // ORBEK_LIB_DIALECT_FIRRTL_FIRRTLSTATEMENTSYNTAX_H
