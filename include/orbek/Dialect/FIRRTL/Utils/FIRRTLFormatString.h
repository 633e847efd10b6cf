//===- FIRRTLFormatString.h - Printf format strings -------------*- C++ -*-===//
//
// Checks a printf format text, pairs each of its value conversions with the
// next given operand and turns the special substitutions {{SimulationTime}}
// and {{HierarchicalModuleName}} into operands of their own.
//
//===----------------------------------------------------------------------===//

#ifndef ORBEK_DIALECT_FIRRTL_UTILS_FIRRTLFORMATSTRING_H
#define ORBEK_DIALECT_FIRRTL_UTILS_FIRRTLFORMATSTRING_H

#include "mlir/IR/Builders.h"
#include "mlir/IR/OpDefinition.h"

namespace orbek::firrtl {

/// Reads `formatString`: `%b`, `%d`, `%x` (with an optional decimal width)
/// and `%c` each take the next of `specOperands`; `%%` is a literal percent;
/// `{{SimulationTime}}` and `{{HierarchicalModuleName}}` become the results
/// of new substitution ops made at `loc` and are written `{{}}`. On success
/// `formatStringResult` is the text to store on the op and `operands` holds
/// the substitution values in format order; unused given operands are
/// dropped. On failure an error is reported at `loc` and
/// `formatStringResult` is left alone.
mlir::ParseResult parseFormatString(mlir::OpBuilder &builder,
                                    mlir::Location loc,
                                    llvm::StringRef formatString,
                                    llvm::ArrayRef<mlir::Value> specOperands,
                                    mlir::StringAttr &formatStringResult,
                                    llvm::SmallVectorImpl<mlir::Value> &operands);

} // namespace orbek::firrtl

#endif // ORBEK_DIALECT_FIRRTL_UTILS_FIRRTLFORMATSTRING_H
