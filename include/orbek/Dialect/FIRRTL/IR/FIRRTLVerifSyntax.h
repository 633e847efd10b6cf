//===- FIRRTLVerifSyntax.h - Name syntax of statements ----------*- C++ -*-===//
//
// The attribute dictionary of named statements (assertions, stop, print
// statements and the verification intrinsics): an empty `name` stands for an
// unnamed statement, so the text leaves it out and reading fills it in.
// The declarative assembly formats reach these as custom directives,
// `custom<VerifAttrs>(attr-dict)` and `custom<ElideEmptyName>(attr-dict, ...)`.
//
//===----------------------------------------------------------------------===//

#ifndef ORBEK_DIALECT_FIRRTL_FIRRTLVERIFSYNTAX_H
#define ORBEK_DIALECT_FIRRTL_FIRRTLVERIFSYNTAX_H

#include "mlir/IR/OpImplementation.h"

namespace orbek::firrtl {

/// Parses an optional attribute dictionary into `attrs` and, whether or not
/// that succeeded, adds an empty string `name` when the list has none.
/// Returns the result of parsing the dictionary.
mlir::ParseResult parseVerifAttrs(mlir::OpAsmParser &parser,
                                  mlir::NamedAttrList &attrs);

/// Prints the whole attribute dictionary of `op` (inherent and discardable
/// attributes) with the optional-dictionary printer, without the names in
/// `extraElides` and without `name` when it is an empty string. `attrs` is
/// not read: the op's own dictionary is printed.
void printElideEmptyName(mlir::OpAsmPrinter &printer, mlir::Operation *op,
                         mlir::DictionaryAttr attrs,
                         llvm::ArrayRef<llvm::StringRef> extraElides = {});

/// The same pair under the names of the other directive of each, so that
/// `custom<VerifAttrs>` and `custom<ElideEmptyName>` both resolve. The
/// elision list, when a format passes one, matters only to printing.
inline mlir::ParseResult
parseVerifAttrs(mlir::OpAsmParser &parser, mlir::NamedAttrList &attrs,
                llvm::ArrayRef<llvm::StringRef> /*extraElides*/) {
  return parseVerifAttrs(parser, attrs);
}
inline mlir::ParseResult
parseElideEmptyName(mlir::OpAsmParser &parser, mlir::NamedAttrList &attrs,
                    llvm::ArrayRef<llvm::StringRef> /*extraElides*/ = {}) {
  return parseVerifAttrs(parser, attrs);
}
inline void printVerifAttrs(mlir::OpAsmPrinter &printer, mlir::Operation *op,
                            mlir::DictionaryAttr attrs,
                            llvm::ArrayRef<llvm::StringRef> extraElides = {}) {
  printElideEmptyName(printer, op, attrs, extraElides);
}

} // namespace orbek::firrtl

#endif // ORBEK_DIALECT_FIRRTL_FIRRTLVERIFSYNTAX_H
