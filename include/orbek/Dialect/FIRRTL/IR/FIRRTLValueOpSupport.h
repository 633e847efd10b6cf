//===- FIRRTLValueOpSupport.h - Support of the value op classes -*- C++ -*-===//
//
// What the generated classes of the constant, aggregate-access, enum and
// cast ops need beyond the primitive ops' support: the integer types of
// their properties and the custom directives of their declarative formats.
//
//===----------------------------------------------------------------------===//

#ifndef ORBEK_DIALECT_FIRRTL_FIRRTLVALUEOPSUPPORT_H
#define ORBEK_DIALECT_FIRRTL_FIRRTLVALUEOPSUPPORT_H

#include "mlir/IR/OpImplementation.h"
#include "llvm/ADT/APSInt.h"

namespace orbek::firrtl {

/// Reads a type of any kind, so that an unsuitable one reaches the op's
/// verifier and gets its message there instead of a parse error.
mlir::ParseResult parseAnyType(mlir::OpAsmParser &parser, mlir::Type &type);

/// Prints the type as `parseAnyType` reads it.
void printAnyType(mlir::OpAsmPrinter &printer, mlir::Operation *op,
                  mlir::Type type);

} // namespace orbek::firrtl

#endif // ORBEK_DIALECT_FIRRTL_FIRRTLVALUEOPSUPPORT_H
