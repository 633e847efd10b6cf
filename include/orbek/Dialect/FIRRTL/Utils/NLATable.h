//===- NLATable.h - The hierarchical paths of a circuit ---------*- C++ -*-===//
//
// An index of the hierarchical path ops (`hw.hierpath`, "NLAs") of one
// circuit: which paths pass through a module, and which op a symbol names. It
// keeps the path ops and the index in step when a path is erased, a module is
// renamed, or a path is moved from one module to another. It reflects the IR
// only at construction; afterwards it changes only through its own methods.
//
//===----------------------------------------------------------------------===//

#ifndef ORBEK_DIALECT_FIRRTL_UTILS_NLATABLE_H
#define ORBEK_DIALECT_FIRRTL_UTILS_NLATABLE_H

#include "orbek/Dialect/FIRRTL/IR/FIRRTLOps.h"
#include "orbek/HW/HWOps.h"
#include "mlir/IR/SymbolTable.h"
#include "llvm/ADT/DenseMap.h"
#include "llvm/ADT/SmallVector.h"

namespace orbek::firrtl {

class NLATable {
public:
  /// Indexes the circuit `op`, or the first circuit in the body of a builtin
  /// module `op`. Without a circuit the table is empty.
  explicit NLATable(mlir::Operation *op);

  /// Indexes one path op.
  void addNLA(hw::HierPathOp nla);

  /// The paths that name `modName`, once per namepath element that names it.
  llvm::ArrayRef<hw::HierPathOp> lookup(mlir::StringAttr modName);
  /// The same for the `sym_name` of `op`; empty when it has none.
  llvm::ArrayRef<hw::HierPathOp> lookup(mlir::Operation *op);

  /// The path op named `name`, or null (also when a module has the name).
  hw::HierPathOp getNLA(mlir::StringAttr name);
  /// The module named `name`, or null (also when a path has the name).
  FModuleLike getModule(mlir::StringAttr name);

  /// Drops `nla` from the table, and erases it from the IR when a symbol
  /// table is given.
  void erase(hw::HierPathOp nla, mlir::SymbolTable *symbolTable = nullptr);

  /// Makes `nla` go through `newModule` where it went through `oldModule`.
  /// The index moves only when it listed the path under `oldModule`.
  void updateModuleInNLA(hw::HierPathOp nla, mlir::StringAttr oldModule,
                         mlir::StringAttr newModule);
  /// The same for the path op named `name`; nothing when there is none.
  void updateModuleInNLA(mlir::StringAttr name, mlir::StringAttr oldModule,
                         mlir::StringAttr newModule);

  /// The module `oldModName` is now called `newModName`: its paths and its
  /// symbol entry move to the new name. Nothing changes for a module that no
  /// path names.
  void renameModule(mlir::StringAttr oldModName, mlir::StringAttr newModName);

  /// Redirects every path through `oldModName` to `newModName` (which keeps
  /// its own paths first), mapping the inner symbols of references into the
  /// module through `innerSymRenames`. The symbol entries are not changed.
  void renameModuleAndInnerRef(
      mlir::StringAttr newModName, mlir::StringAttr oldModName,
      const llvm::DenseMap<mlir::StringAttr, mlir::StringAttr>
          &innerSymRenames);

private:
  using PathList = llvm::SmallVector<hw::HierPathOp, 4>;
  llvm::DenseMap<mlir::StringAttr, PathList> nodeMap;
  llvm::DenseMap<mlir::StringAttr, mlir::Operation *> symToOp;
};

} // namespace orbek::firrtl

#endif // ORBEK_DIALECT_FIRRTL_UTILS_NLATABLE_H
