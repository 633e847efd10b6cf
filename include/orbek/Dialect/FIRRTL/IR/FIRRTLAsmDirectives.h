//===- FIRRTLAsmDirectives.h - Shared pieces of op syntax -------*- C++ -*-===//
//
// Parse and print functions for syntax that several op families share; the
// declarative assembly formats reach them as custom directives.
//
//===----------------------------------------------------------------------===//

#ifndef ORBEK_DIALECT_FIRRTL_FIRRTLASMDIRECTIVES_H
#define ORBEK_DIALECT_FIRRTL_FIRRTLASMDIRECTIVES_H

#include "orbek/Dialect/FIRRTL/IR/FIRRTLAttributes.h"
#include "mlir/IR/OpImplementation.h"

namespace orbek::firrtl {

/// An optional `interesting_name` or `droppable_name` keyword; without one
/// the kind is droppable. Never fails.
mlir::ParseResult parseNameKind(mlir::OpAsmParser &parser,
                                NameKindEnumAttr &result);

/// Prints " interesting_name" for an interesting name and nothing for the
/// default, droppable kind.
void printNameKind(mlir::OpAsmPrinter &printer, mlir::Operation *op,
                   NameKindEnumAttr attr,
                   llvm::ArrayRef<llvm::StringRef> extraElides = {});

/// The attribute dictionary of named declarations: an optional dictionary,
/// completed with empty `annotations` when it has none and with `name` from
/// the result's SSA name.
mlir::ParseResult parseFIRRTLImplicitSSAName(mlir::OpAsmParser &parser,
                                             mlir::NamedAttrList &attrs);

/// Prints the attribute dictionary of a forceable declaration: without
/// `inner_sym` and `forceable` (printed as keywords), without `name` when
/// the result's SSA name gives it back, then as `printElideAnnotations`.
void printFIRRTLImplicitSSAName(mlir::OpAsmPrinter &printer,
                                mlir::Operation *op, mlir::DictionaryAttr attrs);

/// Prints the op's whole attribute dictionary, inherent attributes included,
/// without the names in `elides`, without `nameKind` and without an empty
/// `annotations` array. `attrs` is not read.
void printElideAnnotations(mlir::OpAsmPrinter &printer, mlir::Operation *op,
                           mlir::DictionaryAttr attrs,
                           llvm::ArrayRef<llvm::StringRef> elides);

/// An optional attribute dictionary, introduced by the `attributes` keyword
/// when `withKeyword` is set. Its entries that name inherent attributes of
/// the op being parsed are checked against their constraints and reported at
/// the dictionary with the op-name prefix; unchecked, an entry of the wrong
/// kind would be dropped silently when it moves into the properties.
mlir::ParseResult parseOptionalCheckedAttrDict(mlir::OpAsmParser &parser,
                                               mlir::OperationState &result,
                                               bool withKeyword = false);

/// Prints `<name: type = value, ...>`, or nothing for an absent or empty
/// list of `ParamDeclAttr`. A name that is not a bare keyword is printed as a
/// quoted string.
void printParameterList(mlir::OpAsmPrinter &printer, mlir::Operation *op,
                        mlir::ArrayAttr parameters);

/// Parses an optional `<name: type (= value)?, ...>` list into
/// `ParamDeclAttr`s that keep the declared types.
mlir::ParseResult
parseOptionalParameters(mlir::OpAsmParser &parser,
                        llvm::SmallVectorImpl<mlir::Attribute> &parameters);

} // namespace orbek::firrtl

#endif // ORBEK_DIALECT_FIRRTL_FIRRTLASMDIRECTIVES_H
