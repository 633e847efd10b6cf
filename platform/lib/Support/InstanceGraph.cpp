/*
 * Builds a graph with one node per module name and one record per reference from an instance op to
 * a module. A record sits in two lists at once, its parent's instances and its target's doubly
 * linked use list, so adding and erasing must update both. A node can exist before its module is
 * known, because an instance may name a module that comes later or never; lookupOrNull hides such
 * nodes until addModule fills them in.
 */
#include "orbek/Support/InstanceGraph.h"

using namespace mlir;
using namespace orbek::igraph;

//===----------------------------------------------------------------------===//
// InstanceRecord and InstanceGraphNode
//===----------------------------------------------------------------------===//

void InstanceRecord::erase() {
  // The memory stays with the graph's allocator until the graph goes away.
  target->removeUse(this);
  parent->instances.remove(*this);
}

InstanceGraphNode::~InstanceGraphNode() = default;

size_t InstanceGraphNode::getNumUses() const {
  size_t count = 0;
  for (InstanceRecord *use = firstUse; use; use = use->nextUse)
    ++count;
  return count;
}

InstanceRecord *InstanceGraphNode::addInstance(InstanceOpInterface instance,
                                               InstanceGraphNode *target) {
  auto *record = new (allocator->Allocate<InstanceRecord>())
      InstanceRecord(this, instance, target);
  instances.push_back(*record);
  target->addUse(record);
  return record;
}

// Links the record in at the head, so uses run from newest to oldest.
void InstanceGraphNode::addUse(InstanceRecord *record) {
  record->prevUse = nullptr;
  record->nextUse = firstUse;
  if (firstUse)
    firstUse->prevUse = record;
  firstUse = record;
}

// A null prevUse marks the head of the list, in which case firstUse itself has to move on.
void InstanceGraphNode::removeUse(InstanceRecord *record) {
  if (record->prevUse)
    record->prevUse->nextUse = record->nextUse;
  else
    firstUse = record->nextUse;
  if (record->nextUse)
    record->nextUse->prevUse = record->prevUse;
  record->prevUse = record->nextUse = nullptr;
}

//===----------------------------------------------------------------------===//
// InstanceGraph
//===----------------------------------------------------------------------===//

InstanceGraph::InstanceGraph(Operation *parent) : parent(parent) {
  if (!parent)
    return;
  SmallVector<ModuleOpInterface> modules;
  // Only operations directly inside the parent's regions are examined, not modules nested deeper.
  for (Region &region : parent->getRegions())
    for (Block &block : region)
      for (Operation &op : block)
        if (auto module = dyn_cast<ModuleOpInterface>(op))
          modules.push_back(module);
  nodeMap.reserve(modules.size());
  for (ModuleOpInterface module : modules)
    (void)addModule(module);
}

InstanceGraph::~InstanceGraph() = default;

// Given a null top, InstancePathCache starts its paths at modules that nothing instantiates.
InstanceGraphNode *InstanceGraph::getTopLevelNode() { return nullptr; }

InstanceGraphNode *InstanceGraph::getOrAddNode(StringAttr name) {
  InstanceGraphNode *&node = nodeMap[name];
  if (!node) {
    node = new InstanceGraphNode(recordAllocator);
    node->name = name;
    nodes.push_back(node);
  }
  return node;
}

InstanceGraphNode *InstanceGraph::addModule(ModuleOpInterface module) {
  StringAttr name = module.getModuleNameAttr();
  if (!name)
    return nullptr;
  InstanceGraphNode *node = getOrAddNode(name);
  // The first of two modules with the same name keeps the node; the second is not walked for
  // instances.
  if (node->module)
    return node;
  node->module = module;
  module->walk([&](InstanceOpInterface instance) {
    instance.forEachReferencedModuleName([&](StringAttr targetName) {
      node->addInstance(instance, getOrAddNode(targetName));
    });
  });
  return node;
}

void InstanceGraph::erase(InstanceGraphNode *node) {
  if (!node)
    return;
  // Each erase unlinks the record, so the first one is fetched afresh instead of iterating. This
  // also removes records held by other modules, which would otherwise keep pointing at the erased
  // node.
  while (!node->noUses())
    (*node->uses().begin())->erase();
  while (!node->instances.empty())
    node->instances.front().erase();
  auto it = nodeMap.find(node->name);
  if (it != nodeMap.end() && it->second == node)
    nodeMap.erase(it);
  nodes.erase(node);
}

void InstanceGraph::replaceInstance(InstanceOpInterface inst,
                                    InstanceOpInterface newInst) {
  // The records of `inst` sit in the node of the module that holds it.
  auto module = inst->getParentOfType<ModuleOpInterface>();
  InstanceGraphNode *parentNode = module ? lookup(module) : nullptr;
  if (!parentNode)
    return;
  // Collected first because erasing records below unlinks them from the list being iterated.
  SmallVector<InstanceRecord *> records;
  for (InstanceRecord *record : *parentNode)
    if (record->getInstance() == inst)
      records.push_back(record);

  // Keep the records (and their place) when they already point at the
  // modules `newInst` instantiates.
  ArrayAttr newTargets = newInst.getReferencedModuleNamesAttr();
  // Records for A, B match new names [A, B] and are kept; [B, A] or [A] forces a rebuild, as does
  // an instance without records.
  bool sameTargets = newTargets && !records.empty() &&
                     records.size() == newTargets.size();
  for (size_t i = 0; sameTargets && i < records.size(); ++i)
    sameTargets = records[i]->getTarget()->getName() == newTargets[i];
  if (sameTargets) {
    for (InstanceRecord *record : records)
      record->instance = newInst;
    return;
  }
  // Rebuilt records go to the end of the parent's list; with null newTargets, nothing replaces the
  // erased ones.
  for (InstanceRecord *record : records)
    record->erase();
  if (newTargets)
    for (Attribute target : newTargets)
      if (auto targetName = dyn_cast_or_null<StringAttr>(target))
        parentNode->addInstance(newInst, getOrAddNode(targetName));
}

InstanceGraphNode *InstanceGraph::lookupOrNull(StringAttr name) {
  InstanceGraphNode *node = nodeMap.lookup(name);
  return node && node->module ? node : nullptr;
}

InstanceGraphNode *InstanceGraph::lookup(ModuleOpInterface module) {
  if (!module)
    return nullptr;
  InstanceGraphNode *node = lookupOrNull(module.getModuleNameAttr());
  // A different module that shares the name gets null here, not the other module's node.
  return node && node->module == module ? node : nullptr;
}
