//===- FIRRTLAnnotationHelper.h - Resolving annotation targets --*- C++ -*-===//
//
// Resolution of annotation target paths against a circuit: per-module name
// caches, the resolved value (`AnnoPathValue`: instance path, target, field
// ID), a cache of hierarchical path ops, and the state that annotation
// handlers share. Failures are reported as error diagnostics and give no
// result; nothing here changes the IR except `HierPathCache::getOpFor`.
//
//===----------------------------------------------------------------------===//

#ifndef ORBEK_DIALECT_FIRRTL_UTILS_FIRRTLANNOTATIONHELPER_H
#define ORBEK_DIALECT_FIRRTL_UTILS_FIRRTLANNOTATIONHELPER_H

#include "orbek/Dialect/FIRRTL/IR/FIRRTLAnnotations.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLOps.h"
#include "orbek/Dialect/FIRRTL/Utils/FIRRTLAnnotationTargets.h"
#include "orbek/HW/HWOps.h"
#include "orbek/HW/InnerSymbolNamespace.h"
#include "orbek/Support/InstancePath.h"
#include "mlir/IR/Builders.h"
#include "mlir/IR/SymbolTable.h"
#include "llvm/ADT/DenseMap.h"
#include <optional>
#include <string>

namespace orbek::firrtl {

/// What a target path resolves to: the instances from the first instance
/// step down to the target, the target, and the field ID inside the target's
/// type (0 for the whole target).
struct AnnoPathValue {
  AnnoPathValue() = default;
  AnnoPathValue(llvm::ArrayRef<InstanceOp> instances, AnnoTarget ref,
                unsigned fieldIdx)
      : instances(instances.begin(), instances.end()), ref(ref),
        fieldIdx(fieldIdx) {}

  llvm::SmallVector<InstanceOp, 6> instances;
  AnnoTarget ref;
  unsigned fieldIdx = 0;
};

/// The named targets of one module: its ports, then its named declarations,
/// memories and instances. The keys view into the IR's name attributes.
class AnnoTargetCache {
public:
  AnnoTargetCache() = default;
  explicit AnnoTargetCache(FModuleLike module) { gatherTargets(module); }

  /// The target named `name`, or a null target.
  AnnoTarget getTargetForName(llvm::StringRef name) const {
    return targets.lookup(name);
  }

  /// Enters every port, then every nameable op nested in the module in IR
  /// order. The first entry of a name wins, so a port shadows an op.
  void gatherTargets(FModuleLike module);
  /// Enters `op` under its `name` when it is a kind of op that annotations
  /// can name and its name is not taken.
  void insertOp(mlir::Operation *op);
  /// Enters port `portNo` of `module` unless its name is taken.
  void insertPort(FModuleLike module, size_t portNo);

private:
  llvm::DenseMap<llvm::StringRef, AnnoTarget> targets;
};

/// The name caches of the modules of one circuit, each filled on the first
/// lookup in its module and never refreshed.
class CircuitTargetCache {
public:
  /// The target named `name` in `module`, or a null target.
  AnnoTarget lookup(FModuleLike module, llvm::StringRef name);
  void invalidate() { targetCaches.clear(); }

private:
  llvm::DenseMap<mlir::Operation *, AnnoTargetCache> targetCaches;
};

/// Finds or makes the hierarchical path op of a namepath. Path ops it makes
/// go, in creation order, before the first op the circuit body held when the
/// cache was built.
class HierPathCache {
public:
  HierPathCache(mlir::Operation *op, mlir::SymbolTable &symbolTable);

  /// The path op of `pathArray`; a private "nla" op with a unique name is
  /// made when there is none. Null only when the op the cache was built over
  /// has no body to put the path op in.
  hw::HierPathOp getOpFor(mlir::ArrayAttr pathArray);

private:
  mlir::OpBuilder builder;
  llvm::DenseMap<mlir::ArrayAttr, hw::HierPathOp> cache;
  mlir::SymbolTable &symbolTable;
  bool hasBody = false;
};

/// Resolves a target path (canonical or dotted) against `circuit`. An index
/// past the end of its vector, or a field ID that does not fit in 32 bits, is
/// refused: either would name some other field.
std::optional<AnnoPathValue> resolvePath(llvm::StringRef rawPath,
                                         CircuitOp circuit,
                                         mlir::SymbolTable &symTbl,
                                         CircuitTargetCache &cache);

/// Resolves a tokenized target path against `circuit`.
std::optional<AnnoPathValue> resolveEntities(TokenAnnoTarget path,
                                             CircuitOp circuit,
                                             mlir::SymbolTable &symTbl,
                                             CircuitTargetCache &cache);

/// Reports that the member `key` of an annotation dictionary is absent
/// (`missing`) or of the wrong kind: an error at `loc` naming `className`
/// and, when not empty, `path`, with a note that prints `root`.
void emitAnnotationMemberError(bool missing, mlir::Attribute root,
                               llvm::StringRef key, mlir::Location loc,
                               const llvm::Twine &className,
                               const llvm::Twine &whatName,
                               const llvm::Twine &path);

/// The member `key` of `dict` as an `A`, or null after reporting that it is
/// absent or of another kind. `root` is the whole dictionary the member
/// belongs to (`dict` or one that holds it), `whatName` what the note calls
/// it, and `path` where `dict` stands inside it.
template <typename A>
A tryGetAsBase(mlir::DictionaryAttr dict, mlir::Attribute root,
               llvm::StringRef key, mlir::Location loc,
               const llvm::Twine &className, const llvm::Twine &whatName,
               const llvm::Twine &path = {}) {
  mlir::Attribute value = dict ? dict.get(key) : mlir::Attribute();
  if (auto typed = llvm::dyn_cast_or_null<A>(value))
    return typed;
  emitAnnotationMemberError(!value, root, key, loc, className, whatName,
                            path);
  return {};
}

/// A value that must be carried to another place in the design; annotation
/// handlers record these for the caller to connect.
struct WiringProblem {
  /// Whether the wiring may use reference types.
  enum class RefTypeUsage : uint32_t { Prefer = 0, Never = 1 };

  mlir::Value source;
  mlir::Value sink;
  /// A name hint for what the caller creates to carry the value.
  std::string newNameHint;
  RefTypeUsage refTypeUsage = RefTypeUsage::Prefer;
};

/// The state that annotation lowering passes to every annotation handler.
struct ApplyState {
  ApplyState(CircuitOp circuit, mlir::SymbolTable &symTbl,
             igraph::InstancePathCache &instancePathCache,
             bool noRefTypePorts)
      : circuit(circuit), symTbl(symTbl),
        instancePathCache(instancePathCache), noRefTypePorts(noRefTypePorts) {}

  CircuitOp circuit;
  mlir::SymbolTable &symTbl;
  CircuitTargetCache targetCaches;
  igraph::InstancePathCache &instancePathCache;
  /// The lowering runs without reference types.
  bool noRefTypePorts;
  llvm::SmallVector<WiringProblem> wiringProblems;

  /// The inner-symbol name space of `module`, made on first use.
  hw::InnerSymbolNamespace &getNamespace(FModuleLike module);

private:
  llvm::DenseMap<mlir::Operation *, hw::InnerSymbolNamespace> namespaces;
};

} // namespace orbek::firrtl

#endif // ORBEK_DIALECT_FIRRTL_UTILS_FIRRTLANNOTATIONHELPER_H
