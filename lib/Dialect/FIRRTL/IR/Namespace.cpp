#include "orbek/Dialect/FIRRTL/IR/Namespace.h"
#include "llvm/ADT/SmallString.h"

using namespace orbek;

llvm::StringRef Namespace::newName(const llvm::Twine &name) {
  llvm::SmallString<64> tryName;
  name.toVector(tryName);
  auto [it, inserted] = nextIndex.try_emplace(tryName, 0);
  if (inserted)
    return it->getKey();

  // Map entries do not move when the map grows, so the counter of the
  // requested name stays valid while new names are entered.
  uint64_t &counter = it->second;
  tryName.push_back('_');
  size_t baseLength = tryName.size();
  do {
    tryName.resize(baseLength);
    llvm::Twine(counter++).toVector(tryName);
  } while (nextIndex.count(tryName));
  return nextIndex.try_emplace(tryName, 0).first->getKey();
}
