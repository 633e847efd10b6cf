#include "orbek/HW/InnerSymbolTable.h"
#include "orbek/HW/FieldIDTypeInterface.h"
#include "orbek/HW/HWOpInterfaces.h"
#include "mlir/IR/Threading.h"
#include "llvm/ADT/SmallPtrSet.h"
#include <atomic>

using namespace mlir;
using namespace orbek::hw;

#include "orbek/HW/InnerSymbolTable.cpp.inc"

//===----------------------------------------------------------------------===//
// InnerSymbolTable
//===----------------------------------------------------------------------===//

StringAttr InnerSymbolTable::getInnerSymbol(Operation *op) {
  if (auto attr = op->getAttrOfType<InnerSymAttr>(getInnerSymbolAttrName()))
    return attr.getSymName();
  return {};
}

LogicalResult InnerSymbolTable::walkSymbols(Operation *op,
                                            InnerSymCallbackFn callback) {
  auto walkSyms = [&](InnerSymAttr symAttr,
                      const InnerSymTarget &base) -> LogicalResult {
    for (InnerSymPropertiesAttr prop : symAttr)
      if (failed(callback(prop.getName(), InnerSymTarget::getTargetForSubfield(
                                              base, prop.getFieldID()))))
        return failure();
    return success();
  };

  WalkResult result =
      op->walk<WalkOrder::PreOrder>([&](Operation *curOp) -> WalkResult {
        if (auto symOp = dyn_cast<InnerSymbolOpInterface>(curOp))
          if (auto symAttr = symOp.getInnerSymAttr())
            if (failed(walkSyms(symAttr, InnerSymTarget(curOp))))
              return WalkResult::interrupt();
        if (auto ports = dyn_cast<PortList>(curOp))
          for (auto [index, port] : llvm::enumerate(ports.getPortList()))
            if (auto symAttr = port.getSym())
              if (failed(walkSyms(symAttr, InnerSymTarget(index, curOp))))
                return WalkResult::interrupt();
        return WalkResult::advance();
      });
  return failure(result.wasInterrupted());
}

void InnerSymbolTable::walkSymbols(Operation *op,
                                   function_ref<void(StringAttr)> callback) {
  (void)walkSymbols(op, [&](StringAttr name, const InnerSymTarget &) {
    callback(name);
    return success();
  });
}

FailureOr<InnerSymbolTable> InnerSymbolTable::get(Operation *op) {
  InnerSymbolTable table;
  table.innerSymTblOp = op;
  LogicalResult result = walkSymbols(
      op, [&](StringAttr name, const InnerSymTarget &target) -> LogicalResult {
        auto [it, inserted] = table.symbolTable.try_emplace(name, target);
        if (inserted)
          return success();
        auto diag = target.getOp()->emitError()
                    << "redefinition of inner symbol named '"
                    << name.getValue() << "'";
        diag.attachNote(it->second.getOp()->getLoc())
            << "see existing inner symbol definition here";
        return failure();
      });
  if (failed(result))
    return failure();
  return table;
}

std::unique_ptr<InnerSymbolTable> InnerSymbolTable::getEmpty(Operation *op) {
  std::unique_ptr<InnerSymbolTable> table(new InnerSymbolTable());
  table->innerSymTblOp = op;
  return table;
}

InnerSymbolTable::InnerSymbolTable(Operation *op) : innerSymTblOp(op) {
  (void)walkSymbols(op, [&](StringAttr name, const InnerSymTarget &target) {
    symbolTable.try_emplace(name, target);
    return success();
  });
}

InnerSymTarget InnerSymbolTable::lookup(StringAttr name) const {
  return symbolTable.lookup(name);
}

InnerSymTarget InnerSymbolTable::lookup(StringRef name) const {
  if (!innerSymTblOp)
    return {};
  return lookup(StringAttr::get(innerSymTblOp->getContext(), name));
}

Operation *InnerSymbolTable::lookupOp(StringAttr name) const {
  InnerSymTarget target = lookup(name);
  return target.isOpOnly() ? target.getOp() : nullptr;
}

//===----------------------------------------------------------------------===//
// InnerSymbolTableCollection
//===----------------------------------------------------------------------===//

/// Call `fn` on every op directly inside `op` that is an inner symbol table.
static void forEachInnerSymbolTable(Operation *op,
                                    function_ref<void(Operation *)> fn) {
  for (Region &region : op->getRegions())
    for (Block &block : region)
      for (Operation &child : block)
        if (child.hasTrait<orbek::hw::OpTrait::InnerSymbolTable>())
          fn(&child);
}

InnerSymbolTableCollection::InnerSymbolTableCollection(
    Operation *innerRefNSOp) {
  forEachInnerSymbolTable(innerRefNSOp,
                          [&](Operation *op) { (void)getInnerSymbolTable(op); });
}

InnerSymbolTable &
InnerSymbolTableCollection::getInnerSymbolTable(Operation *op) {
  // Verification looks tables up from several threads; a table that was
  // not populated up front is built under the writer lock.
  {
    llvm::sys::SmartScopedReader<true> reader(mutex);
    auto it = symbolTables.find(op);
    if (it != symbolTables.end())
      return *it->second;
  }
  llvm::sys::SmartScopedWriter<true> writer(mutex);
  std::unique_ptr<InnerSymbolTable> &table = symbolTables[op];
  if (!table)
    table = std::make_unique<InnerSymbolTable>(op);
  return *table;
}

LogicalResult
InnerSymbolTableCollection::populateAndVerifyTables(Operation *innerRefNSOp) {
  SmallVector<Operation *> tableOps;
  forEachInnerSymbolTable(innerRefNSOp,
                          [&](Operation *op) { tableOps.push_back(op); });
  // The tables are independent, so they are built in parallel; MLIR orders
  // their diagnostics as the ops are ordered.
  // A failed table does not stop the others: each reports its own errors.
  SmallVector<std::unique_ptr<InnerSymbolTable>> tables(tableOps.size());
  mlir::parallelFor(innerRefNSOp->getContext(), 0, tableOps.size(),
                    [&](size_t index) {
                      FailureOr<InnerSymbolTable> table =
                          InnerSymbolTable::get(tableOps[index]);
                      if (succeeded(table))
                        tables[index] = std::make_unique<InnerSymbolTable>(
                            std::move(*table));
                    });
  bool allValid = true;
  llvm::sys::SmartScopedWriter<true> writer(mutex);
  for (auto [op, table] : llvm::zip(tableOps, tables)) {
    if (table)
      symbolTables[op] = std::move(table);
    else
      allValid = false;
  }
  return success(allValid);
}

void InnerSymbolTableCollection::adoptTables(
    ArrayRef<Operation *> ops,
    MutableArrayRef<std::unique_ptr<InnerSymbolTable>> tables) {
  llvm::sys::SmartScopedWriter<true> writer(mutex);
  for (auto [op, table] : llvm::zip_equal(ops, tables))
    if (table)
      symbolTables[op] = std::move(table);
}

//===----------------------------------------------------------------------===//
// InnerRefNamespace
//===----------------------------------------------------------------------===//

InnerSymTarget InnerRefNamespace::lookup(InnerRefAttr inner) {
  if (!inner)
    return {};
  Operation *module = symTable.lookup(inner.getModule());
  if (!module || !module->hasTrait<orbek::hw::OpTrait::InnerSymbolTable>())
    return {};
  return innerSymTables.getInnerSymbolTable(module).lookup(inner.getName());
}

Operation *InnerRefNamespace::lookupOp(InnerRefAttr inner) {
  InnerSymTarget target = lookup(inner);
  return target.isOpOnly() ? target.getOp() : nullptr;
}

bool InnerRefNamespaceLike::classof(Operation *op) {
  return op && op->hasTrait<orbek::hw::OpTrait::InnerRefNamespace>();
}

//===----------------------------------------------------------------------===//
// Verification
//===----------------------------------------------------------------------===//

/// The checks shared by op and port symbols. `maxFieldID` is the largest
/// field ID the symbols may name.
static LogicalResult
verifyInnerSymAttr(InnerSymAttr symAttr, uint64_t maxFieldID,
                   function_ref<InFlightDiagnostic()> emitError) {
  std::optional<uint64_t> previous;
  for (InnerSymPropertiesAttr prop : symAttr) {
    // An empty name prints as a marker that does not read back.
    if (!prop.getName() || prop.getName().getValue().empty())
      return emitError() << "has an inner symbol with an empty name";
    uint64_t fieldID = prop.getFieldID();
    // The list is sorted by field ID, so a repeated ID is adjacent.
    if (previous && *previous == fieldID)
      return emitError() << "cannot assign multiple symbol names to the "
                            "field id:'"
                         << fieldID << "'";
    if (fieldID > maxFieldID)
      return emitError() << "field id:'" << fieldID
                         << "' is greater than the maximum field id:'"
                         << maxFieldID << "'";
    previous = fieldID;
  }
  return success();
}

LogicalResult orbek::hw::verifyInnerSymOp(InnerSymbolOpInterface op) {
  InnerSymAttr symAttr = op.getInnerSymAttr();
  if (!symAttr)
    return success();
  if (symAttr.empty())
    return op->emitOpError("has empty list of inner symbols");

  auto emitError = [&]() { return op->emitOpError(); };
  if (!op.supportsPerFieldSymbols()) {
    if (symAttr.size() > 1 || !symAttr.getSymName())
      return op->emitOpError("does not support per-field inner symbols");
    return verifyInnerSymAttr(symAttr, /*maxFieldID=*/0, emitError);
  }
  // Without a target result only the op as a whole can be named.
  OpResult target = op.getTargetResult();
  uint64_t maxFieldID =
      target ? FieldIdImpl::getMaxFieldID(target.getType()) : 0;
  return verifyInnerSymAttr(symAttr, maxFieldID, emitError);
}

LogicalResult orbek::hw::verifyPortInnerSymsIfPortList(Operation *op) {
  auto ports = dyn_cast<PortList>(op);
  if (!ports)
    return success();
  // Name -> index of the first port that defines it.
  llvm::SmallDenseMap<StringAttr, size_t, 8> seen;
  for (auto [index, port] : llvm::enumerate(ports.getPortList())) {
    InnerSymAttr symAttr = port.getSym();
    if (!symAttr)
      continue;
    auto emitError = [&, index = index]() {
      auto diag = op->emitOpError();
      if (port.getName().empty())
        diag << "port #" << index << " ";
      else
        diag << "port '" << port.getName() << "' ";
      return diag;
    };
    if (failed(verifyInnerSymAttr(
            symAttr, port.type ? FieldIdImpl::getMaxFieldID(port.type) : 0,
            emitError)))
      return failure();
    for (InnerSymPropertiesAttr prop : symAttr) {
      auto [it, inserted] = seen.try_emplace(prop.getName(), index);
      if (inserted)
        continue;
      return emitError() << "redefines inner symbol named '"
                         << prop.getName().getValue()
                         << "' already defined on port #" << it->second;
    }
  }
  return success();
}

namespace {
/// What one scan of a child of a namespace found: whether an inner symbol is
/// defined in it, and its inner-reference users in post-order (the order in
/// which a walk reports them).
struct ChildScan {
  bool hasSymbols = false;
  SmallVector<Operation *> users;
};

/// Tells, per op name, whether ops of that name can define inner symbols or
/// use inner references. The interface lookups cost more than the walk
/// itself, and a module repeats a handful of op names many times, so the
/// answers are kept in a small direct-mapped table.
class OpKindCache {
public:
  enum : uint8_t { SymbolOp = 1, PortListOp = 2, UserOp = 4 };

  uint8_t get(Operation *op) {
    const void *name = op->getName().getAsOpaquePointer();
    Slot &slot = slots[(reinterpret_cast<uintptr_t>(name) >> 4) % numSlots];
    if (slot.name != name) {
      slot.name = name;
      slot.kind = (isa<InnerSymbolOpInterface>(op) ? SymbolOp : 0) |
                  (isa<PortList>(op) ? PortListOp : 0) |
                  (isa<InnerRefUserOpInterface>(op) ? UserOp : 0);
    }
    return slot.kind;
  }

private:
  struct Slot {
    const void *name = nullptr;
    uint8_t kind = 0;
  };
  static constexpr size_t numSlots = 64;
  Slot slots[numSlots];
};
} // namespace

/// Whether `op` itself defines an inner symbol (on the op or on a port).
static bool definesInnerSymbol(Operation *op, uint8_t kind) {
  if (kind & OpKindCache::SymbolOp)
    if (cast<InnerSymbolOpInterface>(op).getInnerSymAttr())
      return true;
  if (kind & OpKindCache::PortListOp)
    for (const PortInfo &port : cast<PortList>(op).getPortList())
      if (port.getSym())
        return true;
  return false;
}

/// Scans `op` and everything nested in it once: symbols in pre-order, users
/// in post-order. `findSymbols` is false where symbols define nothing (a
/// child that is not an inner symbol table).
static void scanForInnerSymbols(Operation *op, bool findSymbols,
                                OpKindCache &kinds, ChildScan &scan) {
  uint8_t kind = kinds.get(op);
  if (findSymbols && !scan.hasSymbols && definesInnerSymbol(op, kind))
    scan.hasSymbols = true;
  for (Region &region : op->getRegions())
    for (Block &block : region)
      for (Operation &nested : block)
        scanForInnerSymbols(&nested, findSymbols, kinds, scan);
  if (kind & OpKindCache::UserOp)
    scan.users.push_back(op);
}

LogicalResult orbek::hw::detail::verifyInnerRefNamespace(Operation *op) {
  if (!op->hasTrait<mlir::OpTrait::SymbolTable>())
    return op->emitError("expected operation to be a symbol table");
  if (op->getNumRegions() != 1 || !op->getRegion(0).hasOneBlock())
    return op->emitError(
        "expected operation to have a single region with a single block");

  // One scan per child, in parallel: it finds the children that define
  // inner symbols, whose tables are then built (reporting names defined
  // twice), and collects the users of inner references. A circuit without
  // either costs this one scan. MLIR orders the diagnostics of a parallel
  // loop as its indices, so they come in block order, as a serial walk
  // would give them.
  SmallVector<Operation *> children = llvm::map_to_vector(
      op->getRegion(0).front(), [](Operation &child) { return &child; });
  SmallVector<ChildScan> scans(children.size());
  SmallVector<std::unique_ptr<InnerSymbolTable>> tables(children.size());
  std::atomic<bool> tablesValid = true;
  mlir::parallelFor(op->getContext(), 0, children.size(), [&](size_t index) {
    Operation *child = children[index];
    bool isTable = child->hasTrait<orbek::hw::OpTrait::InnerSymbolTable>();
    OpKindCache kinds;
    scanForInnerSymbols(child, isTable, kinds, scans[index]);
    if (!isTable)
      return;
    if (!scans[index].hasSymbols) {
      tables[index] = InnerSymbolTable::getEmpty(child);
      return;
    }
    FailureOr<InnerSymbolTable> table = InnerSymbolTable::get(child);
    if (failed(table)) {
      tablesValid = false;
      return;
    }
    tables[index] = std::make_unique<InnerSymbolTable>(std::move(*table));
  });
  if (!tablesValid)
    return failure();

  SmallVector<ChildScan *> withUsers;
  for (ChildScan &scan : scans)
    if (!scan.users.empty())
      withUsers.push_back(&scan);
  auto nsUser = dyn_cast<InnerRefUserOpInterface>(op);
  if (withUsers.empty() && !nsUser)
    return success();

  InnerSymbolTableCollection innerSymTables;
  innerSymTables.adoptTables(children, tables);
  SymbolTable symbolTable(op);
  InnerRefNamespace ns{symbolTable, innerSymTables};

  // Check every user, so that each bad reference is reported; the children
  // with users are checked in parallel, their diagnostics in block order.
  std::atomic<bool> allValid = true;
  mlir::parallelForEach(op->getContext(), withUsers, [&](ChildScan *scan) {
    for (Operation *user : scan->users)
      if (failed(cast<InnerRefUserOpInterface>(user).verifyInnerRefs(ns)))
        allValid = false;
  });
  // The namespace op itself comes last in a post-order walk.
  if (nsUser && failed(nsUser.verifyInnerRefs(ns)))
    allValid = false;
  return success(allValid);
}

LogicalResult orbek::hw::detail::verifyInnerSymbolTableTrait(Operation *op) {
  if (!isa_and_nonnull<InnerRefNamespaceLike>(op->getParentOp()))
    return op->emitError("InnerSymbolTable must have InnerRefNamespace parent");
  return verifyPortInnerSymsIfPortList(op);
}

LogicalResult orbek::hw::detail::verifyInnerRefNamespaceTrait(Operation *op) {
  if (op->getNumRegions() != 1)
    return op->emitError("expected operation to have a single region");
  if (!op->getRegion(0).hasOneBlock())
    return op->emitError("expected operation to have a single block");
  return verifyInnerRefNamespace(op);
}
