#ifndef ORBEK_SUPPORT_INSTANCEGRAPH_H
#define ORBEK_SUPPORT_INSTANCEGRAPH_H

#include "orbek/Support/InstanceGraphInterface.h"
#include "llvm/ADT/DenseMap.h"
#include "llvm/ADT/iterator.h"
#include "llvm/ADT/iterator_range.h"
#include "llvm/ADT/ilist.h"
#include "llvm/ADT/ilist_node.h"
#include "llvm/ADT/simple_ilist.h"
#include "llvm/Support/Allocator.h"

namespace orbek::igraph {

class InstanceGraph;
class InstanceGraphNode;

/// One instance op inside a module, paired with one module it instantiates.
/// An op that may instantiate several modules has one record per module.
/// Records live in the graph's allocator and are listed by the node of the
/// module that holds the op.
class InstanceRecord : public llvm::ilist_node<InstanceRecord> {
public:
  InstanceOpInterface getInstance() const { return instance; }
  template <typename T>
  T getInstance() const {
    return llvm::dyn_cast_or_null<T>(InstanceOpInterface(instance).getOperation());
  }
  /// The node of the module that holds the instance.
  InstanceGraphNode *getParent() const { return parent; }
  /// The node of the module the instance instantiates.
  InstanceGraphNode *getTarget() const { return target; }

  /// Remove the record from the graph. The IR is not changed.
  void erase();

private:
  friend class InstanceGraph;
  friend class InstanceGraphNode;

  InstanceRecord(InstanceGraphNode *parent, InstanceOpInterface instance,
                 InstanceGraphNode *target)
      : parent(parent), instance(instance), target(target) {}
  InstanceRecord(const InstanceRecord &) = delete;
  InstanceRecord &operator=(const InstanceRecord &) = delete;

  InstanceGraphNode *parent;
  InstanceOpInterface instance;
  InstanceGraphNode *target;
  // Links in the target's list of uses.
  InstanceRecord *prevUse = nullptr;
  InstanceRecord *nextUse = nullptr;
};

/// A module of the graph: the instances it holds and the instances of it.
/// A node whose module is null stands for a name that instances refer to but
/// that no module of the graph defines.
class InstanceGraphNode : public llvm::ilist_node<InstanceGraphNode> {
  using InstanceList = llvm::simple_ilist<InstanceRecord>;

public:
  InstanceGraphNode(const InstanceGraphNode &) = delete;
  InstanceGraphNode &operator=(const InstanceGraphNode &) = delete;
  ~InstanceGraphNode();

  ModuleOpInterface getModule() const { return module; }
  template <typename T>
  T getModule() const {
    return llvm::dyn_cast_or_null<T>(ModuleOpInterface(module).getOperation());
  }
  /// The name the node is registered under in its graph.
  mlir::StringAttr getName() const { return name; }

  /// The instances held in this module, in the order they were added.
  using iterator = llvm::pointer_iterator<InstanceList::iterator>;
  iterator begin() { return iterator(instances.begin()); }
  iterator end() { return iterator(instances.end()); }
  bool noInstances() const { return instances.empty(); }

  /// Iterates over the records whose target is this node.
  class UseIterator
      : public llvm::iterator_facade_base<UseIterator,
                                          std::forward_iterator_tag,
                                          InstanceRecord *> {
  public:
    UseIterator() = default;
    explicit UseIterator(InstanceRecord *record) : current(record) {}
    bool operator==(const UseIterator &other) const {
      return current == other.current;
    }
    InstanceRecord *operator*() const { return current; }
    UseIterator &operator++() {
      current = current->nextUse;
      return *this;
    }

  private:
    InstanceRecord *current = nullptr;
  };
  /// The instances of this module, most recently added first.
  llvm::iterator_range<UseIterator> uses() const {
    return {UseIterator(firstUse), UseIterator()};
  }
  bool noUses() const { return firstUse == nullptr; }
  bool hasOneUse() const { return firstUse && !firstUse->nextUse; }
  size_t getNumUses() const;

  /// Record that this module holds `instance`, which instantiates `target`.
  InstanceRecord *addInstance(InstanceOpInterface instance,
                              InstanceGraphNode *target);

private:
  friend class InstanceGraph;
  friend class InstanceRecord;
  /// Nodes are made by their graph, which gives them its allocator.
  explicit InstanceGraphNode(llvm::BumpPtrAllocator &allocator)
      : allocator(&allocator) {}

  void addUse(InstanceRecord *record);
  void removeUse(InstanceRecord *record);

  ModuleOpInterface module;
  mlir::StringAttr name;
  InstanceList instances;
  InstanceRecord *firstUse = nullptr;
  /// Where the records of the node's instances are allocated.
  llvm::BumpPtrAllocator *allocator;
};

/// The graph of the modules directly inside one op (its parent op) and of
/// the instances between them. Construction walks each module once.
class InstanceGraph {
  using NodeList = llvm::iplist<InstanceGraphNode>;

public:
  /// Build the graph of the modules directly inside `parent`.
  explicit InstanceGraph(mlir::Operation *parent);
  InstanceGraph(const InstanceGraph &) = delete;
  InstanceGraph &operator=(const InstanceGraph &) = delete;
  virtual ~InstanceGraph();

  /// The node paths start from; null here, refined by graphs that know their
  /// top module.
  virtual InstanceGraphNode *getTopLevelNode();
  /// Add `module` and the instances it holds, and return its node. When a
  /// module of the same name is in the graph already, nothing changes and
  /// that node is returned; a module without a name gives null.
  virtual InstanceGraphNode *addModule(ModuleOpInterface module);
  /// Remove `node` with every record of instances in it and of it. The IR is
  /// not changed.
  virtual void erase(InstanceGraphNode *node);
  /// Let the records of `inst` refer to `newInst` instead. When the two
  /// instantiate different modules, the records of `inst` are replaced by
  /// records of `newInst` in the same parent module.
  virtual void replaceInstance(InstanceOpInterface inst,
                               InstanceOpInterface newInst);

  /// The node of the module named `name`, or null when no module of the
  /// graph has that name.
  InstanceGraphNode *lookupOrNull(mlir::StringAttr name);
  /// The node of `module`, or null.
  InstanceGraphNode *lookup(ModuleOpInterface module);
  InstanceGraphNode *operator[](ModuleOpInterface module) {
    return lookup(module);
  }

  mlir::Operation *getParent() const { return parent; }

  /// All nodes, in the order they were created.
  using iterator = llvm::pointer_iterator<NodeList::iterator>;
  iterator begin() { return iterator(nodes.begin()); }
  iterator end() { return iterator(nodes.end()); }
  size_t size() const { return nodes.size(); }

protected:
  /// The node registered under `name`, created without a module if needed.
  InstanceGraphNode *getOrAddNode(mlir::StringAttr name);

private:
  mlir::Operation *parent;
  /// The instance records of all nodes: one allocation per slab instead of
  /// one per instance, freed with the graph. Declared before `nodes`, whose
  /// lists refer into it.
  llvm::BumpPtrAllocator recordAllocator;
  NodeList nodes;
  llvm::DenseMap<mlir::Attribute, InstanceGraphNode *> nodeMap;
};

} // namespace orbek::igraph

#endif // ORBEK_SUPPORT_INSTANCEGRAPH_H
