//===- FIRRTLInnerSymbolUtils.cpp - Finding and adding inner symbols ------===//

#include "orbek/Dialect/FIRRTL/IR/FIRRTLInnerSymbolUtils.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLOpInterfaces.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLOps.h"
#include "orbek/HW/InnerSymbolNamespace.h"

using namespace mlir;
using namespace orbek;
using namespace orbek::firrtl;

/// The number of ports of a module-like op, read from `portTypes` so that
/// malformed IR cannot make an accessor index out of range.
static size_t getNumModulePorts(FModuleLike module) {
  // A missing `portTypes`, or one that is not an array, counts as zero ports, so getOrAddInnerSym
  // turns down every port index on such an op.
  auto portTypes =
      dyn_cast_or_null<ArrayAttr>(module->getAttr("portTypes"));
  return portTypes ? portTypes.size() : 0;
}

// A block argument becomes a port target on the op that owns its block, with the argument number
// as port number; any other value becomes a target on its defining op. The result number is not
// kept, so getFieldRefForTarget leads back to the op's target result. `ref` must hold a value,
// since the cast does not accept null.
hw::InnerSymTarget orbek::firrtl::getTargetFor(FieldRef ref) {
  Value value = ref.getValue();
  if (auto arg = dyn_cast<BlockArgument>(value))
    return hw::InnerSymTarget(arg.getArgNumber(),
                              arg.getOwner()->getParentOp(),
                              ref.getFieldID());
  return hw::InnerSymTarget(value.getDefiningOp(), ref.getFieldID());
}

// Goes the other way from getTargetFor. The result is null when the target names nothing that has
// a value, such as a port of an op without a module body or an op without a target result.
FieldRef orbek::firrtl::getFieldRefForTarget(const hw::InnerSymTarget &target) {
  Operation *op = target.getOp();
  if (!op)
    return {};
  if (target.isPort()) {
    // Only a module body has arguments standing for its ports. Check the
    // body before indexing it: unverified IR may lack the block.
    auto module = dyn_cast<FModuleOp>(op);
    if (!module || op->getRegion(0).empty() ||
        target.getPort() >= module.getBodyBlock()->getNumArguments())
      return {};
    return FieldRef(module.getArgument(target.getPort()), target.getField());
  }
  auto symOp = dyn_cast<hw::InnerSymbolOpInterface>(op);
  if (!symOp)
    return {};
  Value result = symOp.getTargetResult();
  if (!result)
    return {};
  return FieldRef(result, target.getField());
}

// Returns the attribute to store and the name of the symbol at `fieldID`, without touching any op.
// If the field already has a symbol, `attr` comes back unchanged and `getNamespace` is not called.
std::pair<hw::InnerSymAttr, StringAttr>
orbek::firrtl::getOrAddInnerSym(MLIRContext *context, hw::InnerSymAttr attr,
                                uint64_t fieldID,
                                GetNamespaceCallback getNamespace) {
  if (attr)
    if (StringAttr sym = attr.getSymIfExists(fieldID))
      return {attr, sym};

  SmallVector<hw::InnerSymPropertiesAttr> props;
  if (attr)
    props.append(attr.getProps().begin(), attr.getProps().end());
  auto name = StringAttr::get(context, getNamespace().newName("sym"));
  props.push_back(
      hw::InnerSymPropertiesAttr::get(context, name, fieldID, "public"));
  // The new entry was appended last, so restore field order: entries for fields 0 and 3 plus a new
  // one for 2 give 0, 2, 3. Attributes are uniqued by content, so without the sort the same
  // symbols added in another order would make a different attribute.
  llvm::stable_sort(props, [](hw::InnerSymPropertiesAttr a,
                              hw::InnerSymPropertiesAttr b) {
    return a.getFieldID() < b.getFieldID();
  });
  return {hw::InnerSymAttr::get(context, props), name};
}

// Stores the resulting attribute back on the port or op, so a later call for the same field finds
// the same name. A target that cannot carry a symbol gives null before any name is drawn from the
// namespace.
StringAttr orbek::firrtl::getOrAddInnerSym(const hw::InnerSymTarget &target,
                                           GetNamespaceCallback getNamespace) {
  Operation *op = target.getOp();
  if (!op)
    return {};
  if (target.isPort()) {
    auto module = dyn_cast<FModuleLike>(op);
    if (!module || target.getPort() >= getNumModulePorts(module))
      return {};
    auto [sym, name] =
        getOrAddInnerSym(op->getContext(),
                         module.getPortSymbolAttr(target.getPort()),
                         target.getField(), getNamespace);
    module.setPortSymbolAttr(target.getPort(), sym);
    return name;
  }
  auto symOp = dyn_cast<hw::InnerSymbolOpInterface>(op);
  if (!symOp)
    return {};
  auto [sym, name] = getOrAddInnerSym(op->getContext(),
                                      symOp.getInnerSymAttr(),
                                      target.getField(), getNamespace);
  symOp.setInnerSymbolAttr(sym);
  return name;
}

/// The module a target's symbol lives in: the nearest enclosing
/// `firrtl.module` of an op, or the module-like op itself for a port.
static FModuleLike getTargetModule(const hw::InnerSymTarget &target) {
  Operation *op = target.getOp();
  if (!op)
    return {};
  if (target.isPort())
    return dyn_cast<FModuleLike>(op);
  // Only a `firrtl.module` has a body of declarations to name.
  if (auto module = op->getParentOfType<FModuleOp>())
    return module;
  return {};
}

StringAttr
orbek::firrtl::getOrAddInnerSym(const hw::InnerSymTarget &target,
                                GetModuleNamespaceCallback getNamespace) {
  FModuleLike module = getTargetModule(target);
  // The module's namespace is asked for only when a new name is needed; a field that already has a
  // symbol never reaches the callback.
  return getOrAddInnerSym(target, [&]() -> hw::InnerSymbolNamespace & {
    return getNamespace(module);
  });
}

hw::InnerRefAttr
orbek::firrtl::getInnerRefTo(const hw::InnerSymTarget &target,
                             GetModuleNamespaceCallback getNamespace) {
  FModuleLike module = getTargetModule(target);
  if (!module)
    return {};
  auto moduleName = module->getAttrOfType<StringAttr>(
      SymbolTable::getSymbolAttrName());
  // Both module checks come before getOrAddInnerSym, so a target without a named module gives null
  // and leaves no new symbol behind on the op.
  if (!moduleName)
    return {};
  StringAttr name = getOrAddInnerSym(target, [&]() -> hw::InnerSymbolNamespace & {
    return getNamespace(module);
  });
  if (!name)
    return {};
  return hw::InnerRefAttr::get(moduleName, name);
}

hw::InnerRefAttr
orbek::firrtl::getInnerRefTo(Operation *op,
                             GetModuleNamespaceCallback getNamespace) {
  return getInnerRefTo(hw::InnerSymTarget(op), getNamespace);
}

hw::InnerRefAttr
orbek::firrtl::getInnerRefTo(FModuleLike module, size_t portNo,
                             GetModuleNamespaceCallback getNamespace) {
  return getInnerRefTo(hw::InnerSymTarget(portNo, module), getNamespace);
}
