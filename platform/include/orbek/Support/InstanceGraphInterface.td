#ifndef ORBEK_SUPPORT_INSTANCEGRAPHINTERFACE_TD
#define ORBEK_SUPPORT_INSTANCEGRAPHINTERFACE_TD

include "mlir/IR/OpBase.td"

def ModuleOpInterface : OpInterface<"ModuleOpInterface"> {
  let cppNamespace = "::orbek::igraph";
  let description = [{
    A module: a node of the instance graph, named by its symbol name.
  }];
  let methods = [
    InterfaceMethod<"The module's symbol name, or null.",
      "::mlir::StringAttr", "getModuleNameAttr", (ins), [{}], [{
        return $_op->template getAttrOfType<::mlir::StringAttr>(
            ::mlir::SymbolTable::getSymbolAttrName());
      }]>,
    InterfaceMethod<"The text of the module's symbol name.",
      "::llvm::StringRef", "getModuleName", (ins), [{}], [{
        if (auto name = $_op.getModuleNameAttr())
          return name.getValue();
        return {};
      }]>,
  ];
}

def InstanceOpInterface : OpInterface<"InstanceOpInterface"> {
  let cppNamespace = "::orbek::igraph";
  let description = [{
    An instance: an edge of the instance graph from the module holding the
    op to each module it may instantiate.
  }];
  let methods = [
    InterfaceMethod<"The instance name.",
      "::mlir::StringAttr", "getInstanceNameAttr">,
    InterfaceMethod<"The text of the instance name.",
      "::llvm::StringRef", "getInstanceName", (ins), [{}], [{
        if (auto name = $_op.getInstanceNameAttr())
          return name.getValue();
        return {};
      }]>,
    InterfaceMethod<[{The names (string attributes) of the modules the op may
      instantiate.}],
      "::mlir::ArrayAttr", "getReferencedModuleNamesAttr">,
    InterfaceMethod<[{The texts of the referenced module names, in order
      (entries that are not strings are skipped).}],
      "::llvm::SmallVector<::llvm::StringRef, 1>", "getReferencedModuleNames",
      (ins), [{}], [{
        ::llvm::SmallVector<::llvm::StringRef, 1> names;
        if (auto attr = $_op.getReferencedModuleNamesAttr())
          for (::mlir::Attribute element : attr)
            if (auto name = ::llvm::dyn_cast_or_null<::mlir::StringAttr>(element))
              names.push_back(name.getValue());
        return names;
      }]>,
    InterfaceMethod<[{Calls `callback` with the name of each module the op
      may instantiate, in order (entries that are not strings are skipped),
      and returns how many there are. The same names as
      `getReferencedModuleNamesAttr`, without building an array where the op
      names its one module by a flat symbol reference returned by
      `getModuleNameAttr`, as an instance does.}],
      "size_t", "forEachReferencedModuleName",
      (ins "::llvm::function_ref<void(::mlir::StringAttr)>":$callback), [{}],
      [{
        return ::orbek::igraph::detail::forEachReferencedModuleName($_op,
                                                                    callback);
      }]>,
  ];
  let verify = [{
    if (::llvm::cast<::orbek::igraph::InstanceOpInterface>($_op)
            .forEachReferencedModuleName([](::mlir::StringAttr) {}) == 0)
      return $_op->emitOpError(
          "expected a non-empty list of referenced modules");
    return ::mlir::success();
  }];
}

#endif // ORBEK_SUPPORT_INSTANCEGRAPHINTERFACE_TD
