#ifndef ORBEK_HW_INNERSYMBOLTABLE_H
#define ORBEK_HW_INNERSYMBOLTABLE_H

#include "orbek/HW/HWAttributes.h"
#include "mlir/IR/OpDefinition.h"
#include "mlir/IR/SymbolTable.h"
#include "llvm/ADT/DenseMap.h"
#include "llvm/Support/RWMutex.h"
#include <memory>
#include <optional>

namespace orbek::hw {

/// What an inner symbol names: an op, or port `getPort()` of an op, and
/// within it the field `getField()` (0 for the whole value).
class InnerSymTarget {
public:
  /// The port index of a target that is not a port.
  static constexpr size_t invalidPort = ~size_t(0);

  InnerSymTarget() = default;
  /// The op itself, or field `fieldID` of the value it defines.
  explicit InnerSymTarget(mlir::Operation *op, uint64_t fieldID = 0)
      : op(op), fieldID(fieldID) {}
  /// Port `portIdx` of `op`, or field `fieldID` of that port.
  InnerSymTarget(size_t portIdx, mlir::Operation *op, uint64_t fieldID = 0)
      : op(op), portIdx(portIdx), fieldID(fieldID) {}

  mlir::Operation *getOp() const { return op; }
  size_t getPort() const { return portIdx; }
  uint64_t getField() const { return fieldID; }

  bool isPort() const { return portIdx != invalidPort; }
  bool isField() const { return fieldID != 0; }
  bool isOpOnly() const { return !isPort() && !isField(); }

  /// Whether the target names anything.
  explicit operator bool() const { return op != nullptr; }
  bool operator==(const InnerSymTarget &other) const {
    return op == other.op && portIdx == other.portIdx &&
           fieldID == other.fieldID;
  }
  bool operator!=(const InnerSymTarget &other) const {
    return !(*this == other);
  }

  /// The field `fieldID` levels below `base`.
  static InnerSymTarget getTargetForSubfield(const InnerSymTarget &base,
                                             uint64_t fieldID) {
    return InnerSymTarget(base.portIdx, base.op, base.fieldID + fieldID);
  }

private:
  mlir::Operation *op = nullptr;
  size_t portIdx = invalidPort;
  uint64_t fieldID = 0;
};

/// The inner symbols defined under one op (typically a module): its ports'
/// symbols and the symbols of every op nested in it.
class InnerSymbolTable {
public:
  /// Build the table of `op`; a name defined twice is reported and fails.
  static mlir::FailureOr<InnerSymbolTable> get(mlir::Operation *op);
  /// Build the table of `op` without diagnostics; when a name is defined more
  /// than once, the first definition in walk order is kept.
  explicit InnerSymbolTable(mlir::Operation *op);
  /// The table of `op` when it is known to define no inner symbol.
  static std::unique_ptr<InnerSymbolTable> getEmpty(mlir::Operation *op);

  /// The op the table was built over.
  mlir::Operation *getOp() const { return innerSymTblOp; }

  /// The target named `name`; a null target when there is none.
  InnerSymTarget lookup(mlir::StringAttr name) const;
  InnerSymTarget lookup(llvm::StringRef name) const;
  /// The op named `name` when the name targets an op as a whole, else null.
  mlir::Operation *lookupOp(mlir::StringAttr name) const;
  template <typename T>
  T lookupOp(mlir::StringAttr name) const {
    return llvm::dyn_cast_or_null<T>(lookupOp(name));
  }

  /// The attribute under which ops keep their inner symbols.
  static llvm::StringRef getInnerSymbolAttrName() { return "inner_sym"; }
  /// The name of the field-0 symbol of `op`, or null.
  static mlir::StringAttr getInnerSymbol(mlir::Operation *op);

  using InnerSymCallbackFn = llvm::function_ref<mlir::LogicalResult(
      mlir::StringAttr, const InnerSymTarget &)>;
  /// Call `callback` for every inner symbol defined under `op` (the ports of
  /// `op` and of nested ops that list ports, and the inner symbols of `op`
  /// and every nested op), in pre-order; stop at the first failure.
  static mlir::LogicalResult walkSymbols(mlir::Operation *op,
                                         InnerSymCallbackFn callback);
  /// Call `callback` with the name of every inner symbol defined under `op`.
  static void walkSymbols(mlir::Operation *op,
                          llvm::function_ref<void(mlir::StringAttr)> callback);

private:
  InnerSymbolTable() = default;

  mlir::Operation *innerSymTblOp = nullptr;
  llvm::DenseMap<mlir::StringAttr, InnerSymTarget> symbolTable;
};

/// The inner symbol tables of the children of one inner-reference namespace,
/// built on demand.
class InnerSymbolTableCollection {
public:
  InnerSymbolTableCollection() = default;
  /// Build the tables of every child of `innerRefNSOp` that is an inner
  /// symbol table, without diagnostics.
  explicit InnerSymbolTableCollection(mlir::Operation *innerRefNSOp);
  InnerSymbolTableCollection(const InnerSymbolTableCollection &) = delete;
  InnerSymbolTableCollection &
  operator=(const InnerSymbolTableCollection &) = delete;

  /// The table of `op`, built on first request.
  InnerSymbolTable &getInnerSymbolTable(mlir::Operation *op);

  /// Build the tables of every child of `innerRefNSOp` that is an inner
  /// symbol table, reporting names defined twice; fails if any table does.
  mlir::LogicalResult populateAndVerifyTables(mlir::Operation *innerRefNSOp);

  /// Take over the tables built elsewhere: `tables[i]`, when set, is the
  /// table of `ops[i]`.
  void adoptTables(llvm::ArrayRef<mlir::Operation *> ops,
                   llvm::MutableArrayRef<std::unique_ptr<InnerSymbolTable>>
                       tables);

private:
  llvm::DenseMap<mlir::Operation *, std::unique_ptr<InnerSymbolTable>>
      symbolTables;
  /// Guards `symbolTables`: verification reads it from several threads.
  llvm::sys::SmartRWMutex<true> mutex;
};

/// Resolves inner references inside one inner-reference namespace: the
/// module through the symbol table, the name through the module's inner
/// symbol table.
struct InnerRefNamespace {
  mlir::SymbolTable &symTable;
  InnerSymbolTableCollection &innerSymTables;

  /// The target `inner` names; a null target when the module or the name
  /// does not resolve.
  InnerSymTarget lookup(InnerRefAttr inner);
  /// The op `inner` names when it names an op as a whole, else null.
  mlir::Operation *lookupOp(InnerRefAttr inner);
  template <typename T>
  T lookupOp(InnerRefAttr inner) {
    return llvm::dyn_cast_or_null<T>(lookupOp(inner));
  }
};

/// Matches ops in which inner references resolve: those with the
/// InnerRefNamespace trait.
struct InnerRefNamespaceLike {
  static bool classof(mlir::Operation *op);
};

class InnerSymbolOpInterface;

/// The checks of an op's own inner symbols: the list is not empty, no field
/// has two names, an op without per-field symbols names only field 0, and
/// every field ID lies within the target result's type.
mlir::LogicalResult verifyInnerSymOp(InnerSymbolOpInterface op);

/// When `op` lists ports (`PortList`), check their inner symbols: no field
/// has two names, every field ID lies within the port's type, and no name is
/// used twice among the ports.
mlir::LogicalResult verifyPortInnerSymsIfPortList(mlir::Operation *op);

namespace detail {
/// Check the inner symbol tables below `op` and every inner-reference user
/// below it.
mlir::LogicalResult verifyInnerRefNamespace(mlir::Operation *op);
/// The InnerSymbolTable trait: an InnerRefNamespace parent and valid port
/// symbols.
mlir::LogicalResult verifyInnerSymbolTableTrait(mlir::Operation *op);
/// The InnerRefNamespace trait: one region with one block, then
/// `verifyInnerRefNamespace`.
mlir::LogicalResult verifyInnerRefNamespaceTrait(mlir::Operation *op);
} // namespace detail

namespace OpTrait {

template <typename ConcreteType>
class InnerSymbolTable
    : public mlir::OpTrait::TraitBase<ConcreteType, InnerSymbolTable> {
public:
  static mlir::LogicalResult verifyRegionTrait(mlir::Operation *op) {
    return ::orbek::hw::detail::verifyInnerSymbolTableTrait(op);
  }
};

template <typename ConcreteType>
class InnerRefNamespace
    : public mlir::OpTrait::TraitBase<ConcreteType, InnerRefNamespace> {
public:
  static mlir::LogicalResult verifyRegionTrait(mlir::Operation *op) {
    return ::orbek::hw::detail::verifyInnerRefNamespaceTrait(op);
  }
};

} // namespace OpTrait
} // namespace orbek::hw

#include "orbek/HW/InnerSymbolTable.h.inc"

#endif // ORBEK_HW_INNERSYMBOLTABLE_H
