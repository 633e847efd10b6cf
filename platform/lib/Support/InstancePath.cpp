/*
 * Computes the instance paths that lead from a top module down to a given module and caches them
 * per top node. getPaths climbs the use lists of the graph, then builds a module's paths by
 * appending one instance to each path of its instantiating modules. The arrays it returns point
 * into the allocator or at emptyPath, and the path helpers copy their inputs instead of changing
 * them.
 */
#include "orbek/Support/InstancePath.h"
#include "llvm/ADT/DenseSet.h"
#include <algorithm>

using namespace mlir;
using namespace orbek::igraph;

ArrayRef<InstancePath>
InstancePathCache::getAbsolutePaths(ModuleOpInterface module) {
  return getAbsolutePaths(module, instanceGraph.getTopLevelNode());
}

ArrayRef<InstancePath>
InstancePathCache::getAbsolutePaths(ModuleOpInterface module,
                                    InstanceGraphNode *top) {
  // A null top has a cache of its own, separate from those of real top nodes.
  return getPaths(instanceGraph.lookup(module), top, caches[top]);
}

ArrayRef<InstancePath> InstancePathCache::getPaths(InstanceGraphNode *node,
                                                   InstanceGraphNode *top,
                                                   PathsCache &cache) {
  if (!node)
    return {};
  auto isStart = [&](InstanceGraphNode *n) {
    return top ? n == top : n->noUses();
  };

  // The paths of a node extend the paths of every module that instantiates
  // it. Work up through the instantiating modules depth first, with an
  // explicit stack so that deep hierarchies do not exhaust the call stack. A
  // module met again while its own paths are being computed (a cycle of
  // instances) adds no paths.
  using Frame = std::pair<InstanceGraphNode *, InstanceGraphNode::UseIterator>;
  SmallVector<Frame> stack;
  llvm::DenseSet<InstanceGraphNode *> onStack;
  auto enter = [&](InstanceGraphNode *n) {
    if (cache.count(n) || onStack.count(n))
      return false;
    if (isStart(n)) {
      // A start has one path of length zero, which differs from having no paths. If the start
      // instantiates X twice, X gets two paths of length one.
      cache[n] = ArrayRef<InstancePath>(emptyPath);
      return false;
    }
    stack.push_back({n, n->uses().begin()});
    onStack.insert(n);
    return true;
  };

  enter(node);
  while (!stack.empty()) {
    bool descended = false;
    while (stack.back().second != InstanceGraphNode::UseIterator()) {
      InstanceGraphNode *parent = (*stack.back().second)->getParent();
      // Advance before calling enter: its push_back can move the frames, and a later return to
      // this frame must resume at the next use.
      ++stack.back().second;
      if (enter(parent)) {
        descended = true;
        break;
      }
    }
    if (descended)
      continue;

    InstanceGraphNode *current = stack.back().first;
    SmallVector<InstancePath, 8> paths;
    for (InstanceRecord *use : current->uses()) {
      auto it = cache.find(use->getParent());
      // A parent missing from the cache is still on the stack, so it is part of a cycle.
      if (it == cache.end())
        continue;
      for (InstancePath path : it->second)
        paths.push_back(appendInstance(path, use->getInstance()));
    }
    ArrayRef<InstancePath> stored;
    if (!paths.empty()) {
      InstancePath *memory = allocator.Allocate<InstancePath>(paths.size());
      std::uninitialized_copy(paths.begin(), paths.end(), memory);
      stored = ArrayRef<InstancePath>(memory, paths.size());
    }
    // An empty result is cached as well, so enter does not compute this module again.
    cache[current] = stored;
    onStack.erase(current);
    stack.pop_back();
  }
  return cache.lookup(node);
}

InstancePath InstancePathCache::concatPath(InstancePath first,
                                           InstancePath second) {
  size_t size = first.size() + second.size();
  if (size == 0)
    return {};
  auto *memory = allocator.Allocate<InstanceOpInterface>(size);
  std::uninitialized_copy(first.begin(), first.end(), memory);
  std::uninitialized_copy(second.begin(), second.end(),
                          memory + first.size());
  return InstancePath(ArrayRef<InstanceOpInterface>(memory, size));
}

InstancePath InstancePathCache::appendInstance(InstancePath path,
                                               InstanceOpInterface instance) {
  // The one-element array refers to the local parameter, which works because concatPath copies it
  // before returning.
  return concatPath(path, InstancePath(ArrayRef<InstanceOpInterface>(instance)));
}

InstancePath InstancePathCache::prependInstance(InstanceOpInterface instance,
                                                InstancePath path) {
  return concatPath(InstancePath(ArrayRef<InstanceOpInterface>(instance)), path);
}
