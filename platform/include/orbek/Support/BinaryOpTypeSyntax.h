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

#include "mlir/IR/DialectInterface.h"
#include "mlir/IR/OpImplementation.h"
#include "mlir/Support/TypeID.h"

namespace orbek {

/// A dialect's printer of its common types straight to the printer's stream,
/// without the temporary printer and string that the framework makes for
/// every dialect type. `printType` writes exactly what `AsmPrinter::printType`
/// would, or nothing and returns false for a type it leaves to it.
class DirectTypePrinterInterface
    : public mlir::DialectInterface::Base<DirectTypePrinterInterface> {
public:
  explicit DirectTypePrinterInterface(mlir::Dialect *dialect) : Base(dialect) {}
  virtual bool printType(mlir::Type type, mlir::AsmPrinter &printer) const = 0;
};

/// Prints `type` through its dialect's `DirectTypePrinterInterface` when it
/// has one that takes it, else through `printer.printType`.
void printTypeDirect(mlir::AsmPrinter &printer, mlir::Type type);

mlir::ParseResult parseBinaryOpTypes(mlir::OpAsmParser &parser,
                                     mlir::Type &lhs, mlir::Type &rhs,
                                     mlir::Type &result);

void printBinaryOpTypes(mlir::OpAsmPrinter &printer, mlir::Operation *op,
                        mlir::Type lhs, mlir::Type rhs, mlir::Type result);

/// Writes `(lhs, rhs) -> result`, each type through `printType`, so that a
/// dialect can pass a type printer of its own.
template <typename PrintTypeFn>
void printBinaryOpTypesWith(mlir::OpAsmPrinter &printer, mlir::Type lhs,
                            mlir::Type rhs, mlir::Type result,
                            PrintTypeFn printType) {
  llvm::raw_ostream &os = printer.getStream();
  os << '(';
  printType(printer, lhs);
  os << ", ";
  printType(printer, rhs);
  os << ") -> ";
  printType(printer, result);
}

} // namespace orbek

MLIR_DECLARE_EXPLICIT_TYPE_ID(orbek::DirectTypePrinterInterface)

#endif // ORBEK_SUPPORT_BINARYOPTYPESYNTAX_H
