//===- FIRRTLPortListSyntax.h - The port list parser ------------*- C++ -*-===//
//
// The parser behind `parseModulePorts`, for the callers inside the library
// that keep less than every list.
//
//===----------------------------------------------------------------------===//

#ifndef ORBEK_LIB_DIALECT_FIRRTL_FIRRTLPORTLISTSYNTAX_H
#define ORBEK_LIB_DIALECT_FIRRTL_FIRRTLPORTLISTSYNTAX_H

#include "orbek/Dialect/FIRRTL/IR/FIRRTLOps.h"

namespace orbek::firrtl::detail {

/// `parseModulePorts`; without `keepLocations` (and without
/// `hasSSAIdentifiers`, whose arguments need them) `portLocations` is left
/// as it is: a written `loc(...)` is still read, but no location is made.
mlir::ParseResult
parsePortList(mlir::OpAsmParser &parser, bool hasSSAIdentifiers,
              bool supportsSymbols, bool supportsDomains, bool keepLocations,
              llvm::SmallVectorImpl<mlir::OpAsmParser::Argument> &entryArgs,
              llvm::SmallVectorImpl<Direction> &portDirections,
              llvm::SmallVectorImpl<mlir::Attribute> &portNames,
              llvm::SmallVectorImpl<mlir::Attribute> &portTypes,
              llvm::SmallVectorImpl<mlir::Attribute> &portAnnotations,
              llvm::SmallVectorImpl<mlir::Attribute> &portSymbols,
              llvm::SmallVectorImpl<mlir::Attribute> &portLocations,
              llvm::SmallVectorImpl<mlir::Attribute> &domainInfo);

/// `printModulePorts` with the type of port i given by `portType(i)`, for
/// callers that hold the types elsewhere than in an array of type
/// attributes.
bool printPortList(mlir::OpAsmPrinter &p, mlir::Block *block,
                   llvm::ArrayRef<bool> portDirections,
                   llvm::ArrayRef<mlir::Attribute> portNames, size_t numPorts,
                   llvm::function_ref<mlir::Type(size_t)> portType,
                   llvm::ArrayRef<mlir::Attribute> portAnnotations,
                   llvm::ArrayRef<mlir::Attribute> portSymbols,
                   llvm::ArrayRef<mlir::Attribute> portLocations,
                   llvm::ArrayRef<mlir::Attribute> domainInfo);

/// Whether the `domains [...]` lists of a port list printed without a block
/// would read back as other associations than `domainInfo` holds: the lists
/// name ports by their port names, and the parser takes a name for the last
/// domain port of that name. The printer of such an op writes `domainInfo`
/// in its attribute dictionary, which overrides the lists.
bool portDomainsNeedDictionary(mlir::Block *block,
                               llvm::ArrayRef<mlir::Attribute> portNames,
                               llvm::ArrayRef<mlir::Attribute> portTypes,
                               llvm::ArrayRef<mlir::Attribute> domainInfo);

} // namespace orbek::firrtl::detail

#endif // ORBEK_LIB_DIALECT_FIRRTL_FIRRTLPORTLISTSYNTAX_H
