//===- ImplicitSSAName.h - Names carried by SSA result names ----*- C++ -*-===//
//
// Ops that carry a `name` attribute usually print their result under that
// name. These helpers leave `name` out of the printed attribute dictionary
// when the result's SSA name already says it, and restore it from the SSA
// name when parsing.
//
//===----------------------------------------------------------------------===//

#ifndef ORBEK_SUPPORT_IMPLICITSSANAME_H
#define ORBEK_SUPPORT_IMPLICITSSANAME_H

#include "mlir/IR/OpImplementation.h"
#include "mlir/IR/OperationSupport.h"

namespace orbek {

/// Adds `name` to `attrs` from the SSA name of the op's first result when
/// `attrs` has none. A numbered result (`%0`) gives the empty name. Returns
/// whether a name was added.
bool inferImplicitSSAName(mlir::OpAsmParser &parser, mlir::NamedAttrList &attrs);

/// Parses an optional attribute dictionary into `attrs`, then completes
/// `name` as `inferImplicitSSAName` does.
mlir::ParseResult parseImplicitSSAName(mlir::OpAsmParser &parser,
                                       mlir::NamedAttrList &attrs);

/// Appends "name" to `elides` when the printed SSA name of the op's first
/// result gives the parser the same `name` back.
void elideImplicitSSAName(mlir::OpAsmPrinter &printer, mlir::Operation *op,
                          mlir::DictionaryAttr attrs,
                          llvm::SmallVectorImpl<llvm::StringRef> &elides);

/// Prints `attrs` without the names in `extraElides`, and without `name`
/// when the SSA name implies it.
void printImplicitSSAName(mlir::OpAsmPrinter &printer, mlir::Operation *op,
                          mlir::DictionaryAttr attrs,
                          llvm::ArrayRef<llvm::StringRef> extraElides = {});

} // namespace orbek

#endif // ORBEK_SUPPORT_IMPLICITSSANAME_H
