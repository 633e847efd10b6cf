//===- FieldRefCache.h - Memoised field references --------------*- C++ -*-===//
//
// A caller-owned memo of `getFieldRefFromValue`: after one lookup, every
// value on the access chain that was walked, and its root, answers from the
// map. Valid only while the IR it describes is unchanged.
//
//===----------------------------------------------------------------------===//

#ifndef ORBEK_DIALECT_FIRRTL_UTILS_FIELDREFCACHE_H
#define ORBEK_DIALECT_FIRRTL_UTILS_FIELDREFCACHE_H

#include "orbek/Support/FieldRef.h"

#include "mlir/IR/Value.h"
#include "llvm/ADT/DenseMap.h"

namespace orbek::firrtl {

class FieldRefCache {
public:
  /// The same answer as the free `getFieldRefFromValue`, memoised. Lookups
  /// with and without `lookThroughCasts` are kept apart.
  FieldRef getFieldRefFromValue(mlir::Value value,
                                bool lookThroughCasts = false);

  /// The number of values with a cached answer (for either flag).
  size_t size() const { return refs.size(); }
  /// Whether `value` has a cached answer for `lookThroughCasts`.
  bool contains(mlir::Value value, bool lookThroughCasts) const {
    return refs.contains({value, lookThroughCasts ? 1u : 0u});
  }

private:
  llvm::DenseMap<std::pair<mlir::Value, unsigned>, FieldRef> refs;
};

} // namespace orbek::firrtl

#endif // ORBEK_DIALECT_FIRRTL_UTILS_FIELDREFCACHE_H
