#ifndef ORBEK_SUPPORT_INSTANCEPATH_H
#define ORBEK_SUPPORT_INSTANCEPATH_H

#include "orbek/Support/InstanceGraph.h"
#include "llvm/ADT/ArrayRef.h"
#include "llvm/ADT/DenseMap.h"
#include "llvm/Support/Allocator.h"

namespace orbek::igraph {

/// A sequence of instances from some module down to a module below it. The
/// instances live in the `InstancePathCache` that made the path.
class InstancePath {
public:
  InstancePath() = default;
  explicit InstancePath(llvm::ArrayRef<InstanceOpInterface> path)
      : path(path) {}

  using iterator = llvm::ArrayRef<InstanceOpInterface>::iterator;
  iterator begin() const { return path.begin(); }
  iterator end() const { return path.end(); }
  size_t size() const { return path.size(); }
  bool empty() const { return path.empty(); }
  InstanceOpInterface operator[](size_t index) const { return path[index]; }
  /// The first instance (in the module the path starts from).
  InstanceOpInterface top() const { return path.front(); }
  /// The last instance (of the module the path ends at).
  InstanceOpInterface leaf() const { return path.back(); }
  InstancePath dropFront() const { return InstancePath(path.drop_front()); }
  InstancePath dropBack() const { return InstancePath(path.drop_back()); }
  llvm::ArrayRef<InstanceOpInterface> getPath() const { return path; }

  bool operator==(const InstancePath &other) const {
    return path == other.path;
  }
  bool operator!=(const InstancePath &other) const {
    return !(*this == other);
  }

private:
  llvm::ArrayRef<InstanceOpInterface> path;
};

/// Computes and keeps the instance paths that lead to each module. Paths
/// are computed on first request; the cache must be dropped when the graph
/// changes.
class InstancePathCache {
public:
  explicit InstancePathCache(InstanceGraph &instanceGraph)
      : instanceGraph(instanceGraph) {}

  /// Every path from the graph's top-level node to `module`. Without a
  /// top-level node, paths start at every module that nothing instantiates.
  /// A module that is itself a start has the one empty path; a module that
  /// cannot be reached has none.
  llvm::ArrayRef<InstancePath> getAbsolutePaths(ModuleOpInterface module);
  /// Every path from `top` to `module` (from the uninstantiated modules when
  /// `top` is null).
  llvm::ArrayRef<InstancePath> getAbsolutePaths(ModuleOpInterface module,
                                                InstanceGraphNode *top);

  /// `path` followed by `instance`.
  InstancePath appendInstance(InstancePath path, InstanceOpInterface instance);
  /// `instance` followed by `path`.
  InstancePath prependInstance(InstanceOpInterface instance, InstancePath path);
  /// `first` followed by `second`.
  InstancePath concatPath(InstancePath first, InstancePath second);

  InstanceGraph &instanceGraph;

private:
  using PathsCache = llvm::DenseMap<InstanceGraphNode *,
                                    llvm::ArrayRef<InstancePath>>;
  llvm::ArrayRef<InstancePath> getPaths(InstanceGraphNode *node,
                                        InstanceGraphNode *top,
                                        PathsCache &cache);

  llvm::BumpPtrAllocator allocator;
  /// The one empty path, the only path from a start node to itself.
  InstancePath emptyPath;
  /// Paths from each start node, per target node.
  llvm::DenseMap<InstanceGraphNode *, PathsCache> caches;
};

} // namespace orbek::igraph

#endif // ORBEK_SUPPORT_INSTANCEPATH_H
