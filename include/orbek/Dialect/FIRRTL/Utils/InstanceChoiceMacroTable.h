//===- InstanceChoiceMacroTable.h - Macros of option cases ------*- C++ -*-===//
//
// The macro that selects each (option, case) pair of a circuit's instance
// choices in generated SystemVerilog, collected once so that lowering can ask
// for it by name.
//
//===----------------------------------------------------------------------===//

#ifndef ORBEK_DIALECT_FIRRTL_UTILS_INSTANCECHOICEMACROTABLE_H
#define ORBEK_DIALECT_FIRRTL_UTILS_INSTANCECHOICEMACROTABLE_H

#include "mlir/IR/BuiltinAttributes.h"
#include "mlir/IR/Operation.h"
#include "llvm/ADT/MapVector.h"

namespace orbek::firrtl {

class InstanceChoiceMacroTable {
public:
  /// (option name, case name).
  using Key = std::pair<mlir::StringAttr, mlir::StringAttr>;

  /// Collects the cases of a `firrtl.circuit`, or of the first circuit in a
  /// builtin module. Without a circuit the table is empty.
  explicit InstanceChoiceMacroTable(mlir::Operation *op);

  /// The macro of the case, null when the case has none or is not known.
  mlir::FlatSymbolRefAttr getMacro(mlir::StringAttr optionName,
                                   mlir::StringAttr caseName) const;

  /// The entries in the order their keys were first met.
  llvm::ArrayRef<std::pair<Key, mlir::FlatSymbolRefAttr>> getEntries() const {
    return macros.getArrayRef();
  }

private:
  llvm::MapVector<Key, mlir::FlatSymbolRefAttr> macros;
};

} // namespace orbek::firrtl

#endif // ORBEK_DIALECT_FIRRTL_UTILS_INSTANCECHOICEMACROTABLE_H
