#ifndef ORBEK_SUPPORT_INSTANCEGRAPHINTERFACE_H
#define ORBEK_SUPPORT_INSTANCEGRAPHINTERFACE_H

#include "mlir/IR/BuiltinAttributes.h"
#include "mlir/IR/OpDefinition.h"
#include "mlir/IR/SymbolTable.h"
#include "llvm/ADT/STLExtras.h"
#include "llvm/ADT/SmallVector.h"
#include <type_traits>

namespace orbek::igraph::detail {
template <typename OpT>
using ModuleNameAttrT = decltype(std::declval<OpT &>().getModuleNameAttr());

/// The default of `InstanceOpInterface::forEachReferencedModuleName`. An op
/// whose `getModuleNameAttr` is a flat symbol reference instantiates that one
/// module; the others list their modules in `getReferencedModuleNamesAttr`.
template <typename OpT>
size_t forEachReferencedModuleName(
    OpT op, llvm::function_ref<void(mlir::StringAttr)> callback) {
  if constexpr (llvm::is_detected<ModuleNameAttrT, OpT>::value) {
    if constexpr (std::is_same_v<ModuleNameAttrT<OpT>,
                                 mlir::FlatSymbolRefAttr>) {
      mlir::FlatSymbolRefAttr name = op.getModuleNameAttr();
      if (!name)
        return 0;
      callback(name.getAttr());
      return 1;
    }
  }
  size_t count = 0;
  if (mlir::ArrayAttr names = op.getReferencedModuleNamesAttr())
    for (mlir::Attribute element : names)
      if (auto name = llvm::dyn_cast_or_null<mlir::StringAttr>(element)) {
        callback(name);
        ++count;
      }
  return count;
}
} // namespace orbek::igraph::detail

#include "orbek/Support/InstanceGraphInterface.h.inc"

#endif // ORBEK_SUPPORT_INSTANCEGRAPHINTERFACE_H
