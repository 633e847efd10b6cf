#ifndef ORBEK_HW_INNERSYMBOLNAMESPACE_H
#define ORBEK_HW_INNERSYMBOLNAMESPACE_H

#include "mlir/IR/Operation.h"
#include "llvm/ADT/StringMap.h"
#include "llvm/ADT/Twine.h"

namespace orbek::hw {

/// Hands out inner symbol names that are unique within one module. A
/// requested name comes back unchanged while it is free; otherwise "_" and
/// the next free number of that requested name are appended.
class InnerSymbolNamespace {
public:
  /// A namespace holding only the empty name.
  InnerSymbolNamespace();
  /// A namespace holding the empty name and every inner symbol name defined
  /// under `module`.
  explicit InnerSymbolNamespace(mlir::Operation *module);

  /// Enter `name` as taken (with its suffix counter at 0 unless it is held
  /// already).
  void add(llvm::StringRef name);
  /// A name the namespace did not hold before, derived from `name`; it is
  /// held afterwards. The text lives as long as the namespace.
  llvm::StringRef newName(const llvm::Twine &name);

private:
  /// For every name held, the next suffix number to try for it.
  llvm::StringMap<uint64_t> nextIndex;
};

} // namespace orbek::hw

#endif // ORBEK_HW_INNERSYMBOLNAMESPACE_H
