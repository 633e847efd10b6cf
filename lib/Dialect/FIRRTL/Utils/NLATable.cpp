//===- NLATable.cpp - The hierarchical paths of a circuit -----------------===//

#include "orbek/Dialect/FIRRTL/Utils/NLATable.h"
#include "orbek/HW/HWAttributes.h"
#include "mlir/IR/BuiltinOps.h"

using namespace mlir;
using namespace orbek;
using namespace orbek::firrtl;

/// The module a namepath element names: the root of a plain symbol
/// reference, the module of an inner reference, else null.
static StringAttr getElementModule(Attribute element) {
  if (auto ref = dyn_cast<FlatSymbolRefAttr>(element))
    return ref.getAttr();
  if (auto ref = dyn_cast<SymbolRefAttr>(element))
    return ref.getNestedReferences().empty() ? ref.getRootReference()
                                             : StringAttr();
  if (auto innerRef = dyn_cast<hw::InnerRefAttr>(element))
    if (SymbolRefAttr moduleRef = innerRef.getModuleRef())
      return moduleRef.getRootReference();
  return {};
}

/// Calls `fn` with each module the namepath of `nla` names, in order.
static void forEachModule(hw::HierPathOp nla,
                          llvm::function_ref<void(StringAttr)> fn) {
  ArrayAttr namepath = nla.getNamepathAttr();
  if (!namepath)
    return;
  for (Attribute element : namepath)
    if (StringAttr module = getElementModule(element))
      fn(module);
}

// Accepts a circuit or a builtin module, of which the first circuit is used; anything else gives
// an empty table. The contents are read once, so later changes to paths must go through the
// methods below to stay visible in lookups.
NLATable::NLATable(Operation *op) {
  auto circuit = dyn_cast_or_null<CircuitOp>(op);
  if (auto module = dyn_cast_or_null<ModuleOp>(op)) {
    auto circuits = module.getBody()->getOps<CircuitOp>();
    if (!circuits.empty())
      circuit = *circuits.begin();
  }
  if (!circuit || circuit->getRegion(0).empty())
    return;
  // Size the maps once: growing them step by step rehashes every entry
  // again at each step.
  size_t numModules = 0, numPaths = 0;
  for (Operation &child : *circuit.getBodyBlock()) {
    if (isa<FModuleLike>(child))
      ++numModules;
    else if (isa<hw::HierPathOp>(child))
      ++numPaths;
  }
  symToOp.reserve(numModules + numPaths);
  nodeMap.reserve(numModules);
  for (Operation &child : *circuit.getBodyBlock()) {
    if (auto module = dyn_cast<FModuleLike>(child)) {
      // Modules and paths share `symToOp`; getModule and getNLA tell them apart by the op's kind.
      if (StringAttr name = module.getModuleNameAttr())
        symToOp[name] = module;
    } else if (auto nla = dyn_cast<hw::HierPathOp>(child)) {
      addNLA(nla);
    }
  }
}

// Enters the path by its own name and under each module it names. There is no check for an earlier
// entry, so adding the same path again would list it twice.
void NLATable::addNLA(hw::HierPathOp nla) {
  if (!nla)
    return;
  if (StringAttr name = nla.getSymNameAttr())
    symToOp[name] = nla;
  forEachModule(nla, [&](StringAttr module) { nodeMap[module].push_back(nla); });
}

// The result is a view of the stored list, in insertion order. Adding, erasing or renaming can
// invalidate it, so copy it before changing the table while iterating.
ArrayRef<hw::HierPathOp> NLATable::lookup(StringAttr modName) {
  auto it = nodeMap.find(modName);
  if (it == nodeMap.end())
    return {};
  return it->second;
}

ArrayRef<hw::HierPathOp> NLATable::lookup(Operation *op) {
  // The symbol name is looked up as an inherent attribute first, then through the general
  // attribute lookup. A null op or one without a string name gives an empty list.
  auto name = dyn_cast_or_null<StringAttr>(
      op ? op->getInherentAttr(SymbolTable::getSymbolAttrName()).value_or(
               op->getAttr(SymbolTable::getSymbolAttrName()))
         : Attribute());
  if (!name)
    return {};
  return lookup(name);
}

// Null when the name is unknown, and also when it belongs to a module.
hw::HierPathOp NLATable::getNLA(StringAttr name) {
  return dyn_cast_or_null<hw::HierPathOp>(symToOp.lookup(name));
}

FModuleLike NLATable::getModule(StringAttr name) {
  return dyn_cast_or_null<FModuleLike>(symToOp.lookup(name));
}

// Both maps are cleaned before the op is erased, because its name and namepath are still read
// here. Without a symbol table, the op stays in the IR and only the table forgets it.
void NLATable::erase(hw::HierPathOp nla, SymbolTable *symbolTable) {
  if (!nla)
    return;
  if (StringAttr name = nla.getSymNameAttr())
    symToOp.erase(name);
  forEachModule(nla, [&](StringAttr module) {
    // This may leave an empty list behind, which lookup reports just like a missing module.
    llvm::erase(nodeMap[module], nla);
  });
  if (symbolTable)
    symbolTable->erase(nla);
}

void NLATable::updateModuleInNLA(hw::HierPathOp nla, StringAttr oldModule,
                                 StringAttr newModule) {
  if (!nla)
    return;
  // The op's namepath is rewritten first, even if the table does not list the path under
  // `oldModule`; in that case the index is left without a new entry.
  nla.updateModule(oldModule, newModule);
  PathList &oldPaths = nodeMap[oldModule];
  auto it = llvm::find(oldPaths, nla);
  if (it == oldPaths.end())
    return;
  oldPaths.erase(it);
  // Dropping the entry ends the life of `oldPaths`, and the insertion below may move the map's
  // storage, so the reference must not be used past this point.
  if (oldPaths.empty())
    nodeMap.erase(oldModule);
  nodeMap[newModule].push_back(nla);
}

void NLATable::updateModuleInNLA(StringAttr name, StringAttr oldModule,
                                 StringAttr newModule) {
  if (hw::HierPathOp nla = getNLA(name))
    updateModuleInNLA(nla, oldModule, newModule);
}

void NLATable::renameModule(StringAttr oldModName, StringAttr newModName) {
  if (oldModName == newModName)
    return;
  auto symIt = symToOp.find(oldModName);
  auto pathIt = nodeMap.find(oldModName);
  if (symIt == symToOp.end() || pathIt == nodeMap.end())
    return;
  // Copy out before inserting under the new name: insertion may move the
  // map's entries.
  PathList paths = std::move(pathIt->second);
  Operation *module = symIt->second;
  nodeMap.erase(pathIt);
  symToOp.erase(symIt);
  // The paths refer to the module by name, so each namepath must change along with the map keys,
  // or the IR and the index would disagree.
  for (hw::HierPathOp nla : paths)
    nla.updateModule(oldModName, newModName);
  nodeMap[newModName] = std::move(paths);
  symToOp[newModName] = module;
}

void NLATable::renameModuleAndInnerRef(
    StringAttr newModName, StringAttr oldModName,
    const DenseMap<StringAttr, StringAttr> &innerSymRenames) {
  if (newModName == oldModName)
    return;
  auto pathIt = nodeMap.find(oldModName);
  if (pathIt == nodeMap.end())
    return;
  // The list is moved out before its entry is erased and the new key inserted, since either step
  // would invalidate `pathIt`.
  PathList paths = std::move(pathIt->second);
  nodeMap.erase(pathIt);
  // Appending keeps any paths already listed under the new name. The reference stays valid because
  // the loop inserts nothing into `nodeMap`.
  PathList &newPaths = nodeMap[newModName];
  for (hw::HierPathOp nla : paths) {
    nla.updateModuleAndInnerRef(oldModName, newModName, innerSymRenames);
    newPaths.push_back(nla);
  }
}
