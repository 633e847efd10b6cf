//===- FIRRTLModuleOpsImpl.h - Shared parts of the module-like ops --------===//
//
// What the module ops and the class ops share in their builders and
// printers, private to the library.
//
//===----------------------------------------------------------------------===//

#ifndef ORBEK_LIB_DIALECT_FIRRTL_FIRRTLMODULEOPSIMPL_H
#define ORBEK_LIB_DIALECT_FIRRTL_FIRRTLMODULEOPSIMPL_H

#include "orbek/Dialect/FIRRTL/IR/FIRRTLOps.h"

namespace orbek::firrtl::detail {

/// Fills the symbol name, the port attributes and `domainInfo` of a
/// module-like op's properties from port records, and adds its one, empty
/// region. Port annotations are left to each op's builder.
template <typename OpTy>
typename OpTy::Properties &buildModuleLike(mlir::OpBuilder &builder,
                                           mlir::OperationState &result,
                                           mlir::StringAttr name,
                                           llvm::ArrayRef<PortInfo> ports) {
  mlir::MLIRContext *context = builder.getContext();
  auto &props = result.getOrAddProperties<typename OpTy::Properties>();
  props.setSymName(name);

  llvm::SmallVector<Direction> directions;
  llvm::SmallVector<mlir::Attribute> names, types, symbols, locations, domains;
  directions.reserve(ports.size());
  names.reserve(ports.size());
  types.reserve(ports.size());
  symbols.reserve(ports.size());
  locations.reserve(ports.size());
  domains.reserve(ports.size());
  for (const PortInfo &port : ports) {
    directions.push_back(port.direction);
    names.push_back(port.name);
    types.push_back(mlir::TypeAttr::get(port.type));
    symbols.push_back(port.sym);
    locations.push_back(port.loc);
    domains.push_back(port.domains);
  }

  // Domain information is kept only when some port has any; then every port
  // has an entry, as given.
  if (llvm::all_of(domains, [](mlir::Attribute domain) {
        auto array = llvm::dyn_cast_or_null<mlir::ArrayAttr>(domain);
        return !domain || (array && array.empty());
      }))
    domains.clear();
  FModuleLike::fixupPortSymsArray(symbols, context);

  props.setPortDirections(direction::packAttribute(context, directions));
  props.setPortNames(builder.getArrayAttr(names));
  props.setPortTypes(builder.getArrayAttr(types));
  props.setPortSymbols(builder.getArrayAttr(symbols));
  props.setPortLocations(builder.getArrayAttr(locations));
  props.setDomainInfo(builder.getArrayAttr(domains));
  result.addRegion();
  return props;
}

/// The start of every module-like op's text: the optional visibility
/// keyword (kept in `result`'s attributes) and the symbol name.
mlir::ParseResult parseModuleLikeName(mlir::OpAsmParser &parser,
                                      mlir::OperationState &result,
                                      mlir::StringAttr &name);
/// Prints ` [visibility ]@name`.
void printModuleLikeName(mlir::OpAsmPrinter &p, mlir::Operation *op);

/// Whether some argument of `body` has another location than its port in
/// `portLocations`; the argument locations are then collected in
/// `argLocations`. The port list prints those, and `portLocations` prints in
/// the attribute dictionary, so that both read back.
bool portLocationsDiffer(mlir::Block *body,
                         llvm::ArrayRef<mlir::Attribute> portLocations,
                         llvm::SmallVectorImpl<mlir::Attribute> &argLocations);

/// Checks the locations of the arguments of `body` against `portLocations`.
/// An argument may stand where the op's own text stands (a file position in
/// the file of `op`'s location) or have no location: the generic form
/// printed without locations reads back so. Any other location must be the
/// port's.
mlir::LogicalResult
verifyBlockArgLocations(mlir::Operation *op, mlir::Block *body,
                        llvm::ArrayRef<mlir::Attribute> portLocations);

/// Prints a module-like op without its body: visibility, name, parameters,
/// port list and the remaining attributes.
void printFModuleLikeOp(mlir::OpAsmPrinter &p, FModuleLike op);

} // namespace orbek::firrtl::detail

#endif // ORBEK_LIB_DIALECT_FIRRTL_FIRRTLMODULEOPSIMPL_H
