//===- Namespace.h - Unique name generator ----------------------*- C++ -*-===//
//
// Hands out names that are unique within one scope: a free name comes back as
// it is, a taken one gets a numeric suffix. Each requested name keeps its own
// next suffix, so suffixes already handed out are not tried again.
//
//===----------------------------------------------------------------------===//

#ifndef ORBEK_DIALECT_FIRRTL_NAMESPACE_H
#define ORBEK_DIALECT_FIRRTL_NAMESPACE_H

#include "mlir/Support/LLVM.h"
#include "llvm/ADT/StringMap.h"
#include "llvm/ADT/StringRef.h"
#include "llvm/ADT/Twine.h"
#include <cstdint>

namespace orbek {

class Namespace {
public:
  /// The empty name is held from the start, so it is never handed out.
  Namespace() { nextIndex.insert({"", 0}); }

  /// Marks `name` as taken without handing it out; a name already held keeps
  /// its suffix counter.
  void add(llvm::StringRef name) { nextIndex.try_emplace(name, 0); }

  /// Whether `name` is taken.
  bool contains(llvm::StringRef name) const { return nextIndex.count(name); }

  /// Returns `name` if it is free, else `name` followed by "_" and the first
  /// free suffix number, and takes the result. The returned text lives as
  /// long as the namespace.
  llvm::StringRef newName(const llvm::Twine &name);

protected:
  /// Every name taken, with the next suffix number to try after it.
  llvm::StringMap<uint64_t> nextIndex;
};

} // namespace orbek

#endif // ORBEK_DIALECT_FIRRTL_NAMESPACE_H
