#include "orbek/HW/InnerSymbolNamespace.h"
#include "orbek/HW/InnerSymbolTable.h"
#include "llvm/ADT/SmallString.h"

using namespace mlir;
using namespace orbek::hw;

InnerSymbolNamespace::InnerSymbolNamespace() { add(""); }

InnerSymbolNamespace::InnerSymbolNamespace(Operation *module)
    : InnerSymbolNamespace() {
  InnerSymbolTable::walkSymbols(
      module, [&](StringAttr name) { add(name.getValue()); });
}

void InnerSymbolNamespace::add(StringRef name) {
  nextIndex.try_emplace(name, 0);
}

StringRef InnerSymbolNamespace::newName(const Twine &name) {
  SmallString<64> tryName;
  name.toVector(tryName);
  auto [entry, inserted] = nextIndex.try_emplace(tryName, 0);
  if (inserted)
    return entry->getKey();

  // The counter belongs to the requested name. StringMap entries do not move
  // when the map grows, so the reference stays valid across insertions.
  uint64_t &counter = entry->second;
  tryName.push_back('_');
  size_t baseLength = tryName.size();
  while (true) {
    tryName.resize(baseLength);
    llvm::Twine(counter++).toVector(tryName);
    auto [candidate, fresh] = nextIndex.try_emplace(tryName, 0);
    if (fresh)
      return candidate->getKey();
  }
}
