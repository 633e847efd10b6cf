//===- FIRRTLAsmDirectives.h - Shared pieces of op syntax -------*- C++ -*-===//
//
// Parse and print functions for syntax that several op families share; the
// declarative assembly formats reach them as custom directives.
//
//===----------------------------------------------------------------------===//

#ifndef ORBEK_DIALECT_FIRRTL_FIRRTLASMDIRECTIVES_H
#define ORBEK_DIALECT_FIRRTL_FIRRTLASMDIRECTIVES_H

#include "orbek/Dialect/FIRRTL/IR/FIRRTLAttributes.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLTypes.h"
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

/// Whether `name` is an inherent attribute of `op`'s registered op.
bool isInherentAttrName(mlir::Operation *op, llvm::StringRef name);

/// Prints the attribute dictionary of `op` (after the `attributes` keyword
/// when `withKeyword` is set), leaving out the inherent attributes named in
/// `elidedInherent` and the discardable ones named in `elidedDiscardable`,
/// which the custom form states elsewhere. Op families share their printers
/// and elision lists while their inherent attributes differ; a discardable
/// attribute named like an inherent one of a sibling op is printed.
void printElidedAttrDict(mlir::OpAsmPrinter &printer, mlir::Operation *op,
                         llvm::ArrayRef<llvm::StringRef> elidedInherent,
                         llvm::ArrayRef<llvm::StringRef> elidedDiscardable = {},
                         bool withKeyword = false);

/// Whether the custom form of `op`, which leaves the result types out and
/// infers them when it is read, reads back with the result types `op` holds:
/// they must be exactly the inferred ones (an alias of an inferred type is
/// not). False when `op` does not infer its result types or inference fails.
bool hasInferredResultTypes(mlir::Operation *op);

/// Prints `op` through `printCustom` when its custom form expresses it, which
/// for ops whose custom form infers the result types is
/// `hasInferredResultTypes`; otherwise prints the generic form after the op
/// name, `(operands) <{properties}> {attributes} : type`, which
/// `parseCustomOrGenericOp` reads back. The custom form must not begin with
/// `(`.
void printCustomOrGenericOp(mlir::OpAsmPrinter &printer, mlir::Operation *op,
                            llvm::function_ref<void()> printCustom);

/// Reads what `printCustomOrGenericOp` writes: the generic form after the op
/// name when the text continues with `(`, else `parseCustom`.
mlir::ParseResult
parseCustomOrGenericOp(mlir::OpAsmParser &parser, mlir::OperationState &result,
                       llvm::function_ref<mlir::ParseResult()> parseCustom);

/// Names the C++ class `TypeT` that a `custom<TypeOf>` directive reads its
/// type as; the directive's second argument, e.g. `"TypeClass<StringType>{}"`.
template <typename TypeT> struct TypeClass {};

/// A clock type or an alias of one. It has no name of its own, so a type of
/// another kind is reported without one.
using ClockTypeOrAlias = BaseTypeAliasOr<ClockType>;

/// A uint type or an alias of one, reported under the uint's name. The
/// 1-bit conditions read it: one whose type is an alias of `uint<1>`
/// verifies, and the printer writes the alias, so it must read back.
class UIntTypeOrAlias : public BaseTypeAliasOr<UIntType> {
public:
  using BaseTypeAliasOr<UIntType>::BaseTypeAliasOr;
  static constexpr llvm::StringLiteral name = UIntType::name;
};

/// Reads a type of the class `TypeT` through MLIR's typed `parseType`, so a
/// type of another class fails there with "invalid kind of type specified",
/// followed by ": expected <name>, but found <type>" when `TypeT` has a name.
/// The type is written in full, as `printTypeOf` prints it.
template <typename TypeT>
mlir::ParseResult parseTypeOf(mlir::OpAsmParser &parser, mlir::Type &type,
                              TypeClass<TypeT>) {
  TypeT typed;
  if (parser.parseType(typed))
    return mlir::failure();
  type = typed;
  return mlir::success();
}

/// Prints the type as `parseTypeOf` reads it, whatever its class.
void printTypeOf(mlir::OpAsmPrinter &printer, mlir::Operation *op,
                 mlir::Type type);
template <typename TypeT>
void printTypeOf(mlir::OpAsmPrinter &printer, mlir::Operation *op,
                 mlir::Type type, TypeClass<TypeT>) {
  printTypeOf(printer, op, type);
}

/// Reads a type of any class, so that an unsuitable one reaches the op's
/// verifier and gets its message there instead of a parse error.
inline mlir::ParseResult parseAnyType(mlir::OpAsmParser &parser,
                                      mlir::Type &type) {
  return parseTypeOf(parser, type, TypeClass<mlir::Type>{});
}

/// Prints the type as `parseAnyType` reads it.
inline void printAnyType(mlir::OpAsmPrinter &printer, mlir::Operation *op,
                         mlir::Type type) {
  printTypeOf(printer, op, type);
}

/// An i32 attribute written as a bare integer, read as the generic attribute
/// parser reads it with the type i32 given. A plain decimal literal of up to
/// nine digits, the form the printer writes, always fits and is read as an
/// integer token directly.
mlir::ParseResult parseBareI32Attr(mlir::OpAsmParser &parser,
                                   mlir::IntegerAttr &attr);

/// Prints `type` as `printer.printType` does; the common hardware types
/// without an alias are written straight to the stream, at a fraction of the
/// cost.
void printTypeDirect(mlir::AsmPrinter &printer, mlir::Type type);

/// Prints `(inputs) -> results` as `printer.printFunctionalType` does, each
/// type through `printTypeDirect`.
void printFunctionalTypeDirect(mlir::AsmPrinter &printer,
                               mlir::TypeRange inputs,
                               mlir::TypeRange results);

/// Infers the result types of a parsed op from its operands and properties,
/// reporting a failure at the op's location, and adds them to `result`.
template <typename OpTy>
mlir::ParseResult addInferredResultTypes(mlir::OpAsmParser &parser,
                                        mlir::OperationState &result) {
  llvm::SmallVector<mlir::Type, 1> types;
  mlir::MLIRContext *context = parser.getContext();
  if (mlir::failed(OpTy::inferReturnTypes(context, result.location, result.operands,
                                    result.attributes.getDictionary(context),
                                    result.getRawProperties(), result.regions,
                                    types)))
    return mlir::failure();
  result.addTypes(types);
  return mlir::success();
}

} // namespace orbek::firrtl

#endif // ORBEK_DIALECT_FIRRTL_FIRRTLASMDIRECTIVES_H
