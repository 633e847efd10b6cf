//===- FieldRefCache.cpp - Memoised field references ----------------------===//

#include "orbek/Dialect/FIRRTL/Utils/FieldRefCache.h"
#include "orbek/Dialect/FIRRTL/Utils/FIRRTLFieldRefs.h"

#include "llvm/ADT/SmallVector.h"

using namespace mlir;
using namespace orbek;
using namespace orbek::firrtl;

FieldRef FieldRefCache::getFieldRefFromValue(Value value,
                                             bool lookThroughCasts) {
  if (!value)
    return {};

  // Walk toward the root until a cached value or the root itself, recording
  // each value with the field ID of its own step. A cached value ends the
  // walk with two records: itself (with its cached ID) and its root.
  SmallVector<std::pair<Value, uint64_t>, 4> path;
  Value current = value;
  while (true) {
    auto it = refs.find({current, lookThroughCasts ? 1u : 0u});
    if (it != refs.end()) {
      if (path.empty())
        return it->second;
      path.emplace_back(current, it->second.getFieldID());
      path.emplace_back(it->second.getValue(), 0);
      break;
    }
    FieldRef step = getDeltaRef(current, lookThroughCasts);
    if (!step) {
      path.emplace_back(current, 0);
      break;
    }
    path.emplace_back(current, step.getFieldID());
    current = step.getValue();
  }

  // From the root down, each value's field ID is the sum of the steps below
  // the root up to and including its own.
  Value root = path.back().first;
  uint64_t id = 0;
  for (auto &[pathValue, step] : llvm::reverse(path)) {
    id += step;
    refs.try_emplace({pathValue, lookThroughCasts ? 1u : 0u}, root, id);
  }
  return {root, id};
}
