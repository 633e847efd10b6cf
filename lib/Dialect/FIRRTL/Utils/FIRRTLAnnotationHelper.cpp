//===- FIRRTLAnnotationHelper.cpp - Resolving annotation targets ----------===//

#include "orbek/Dialect/FIRRTL/Utils/FIRRTLAnnotationHelper.h"
#include "orbek/Dialect/FIRRTL/IR/CHIRRTLOps.h"
#include "mlir/IR/Diagnostics.h"

using namespace mlir;
using namespace orbek;
using namespace orbek::firrtl;

//===----------------------------------------------------------------------===//
// Name caches
//===----------------------------------------------------------------------===//

void AnnoTargetCache::insertPort(FModuleLike module, size_t portNo) {
  // A port without a name attribute gets no entry, so no target path can reach it by name.
  StringAttr name = module.getPortNameAttr(portNo);
  if (name)
    targets.try_emplace(name.getValue(), PortAnnoTarget(module, portNo));
}

// Enters `op` under its `name` attribute if it is one of the declaration kinds listed here. Other
// ops are passed over silently, so a new kind of named target has to be added to this list before
// paths can resolve to it.
void AnnoTargetCache::insertOp(Operation *op) {
  // Print statements are named targets too; they are told by op name so that
  // this cache needs nothing of their classes.
  bool isPrint = op->getName().getStringRef() == "firrtl.printf" ||
                 op->getName().getStringRef() == "firrtl.fprintf";
  if (!isPrint &&
      !isa<InstanceOp, MemOp, NodeOp, RegOp, RegResetOp, WireOp,
           chirrtl::CombMemOp, chirrtl::SeqMemOp, chirrtl::MemoryPortOp,
           chirrtl::MemoryDebugPortOp>(op))
    return;
  auto name = op->getAttrOfType<StringAttr>("name");
  if (!name || name.getValue().empty())
    return;
  // try_emplace keeps the first entry for a name. Since gatherTargets enters ports before ops, a
  // port `a` wins over a wire `a`, and of two ops with one name the first one walked wins.
  targets.try_emplace(name.getValue(), OpAnnoTarget(op));
}

void AnnoTargetCache::gatherTargets(FModuleLike module) {
  // The port name list may be shorter than the port count in IR that failed
  // verification; only named ports are entered.
  size_t numNames = module.getPortNamesAttr() ? module.getPortNames().size() : 0;
  for (size_t i = 0, e = std::min(module.getNumPorts(), numNames); i < e; ++i)
    insertPort(module, i);
  // The walk descends into nested regions, so declarations inside conditional blocks are entered
  // as well. It also visits the module op itself, which the kind filter in insertOp drops.
  module->walk([&](Operation *op) { insertOp(op); });
}

// Fills a module's table on the first lookup and reuses it afterwards. Nothing here refreshes it,
// so a declaration created or renamed after that first lookup is not seen under its new name
// unless it is entered separately. A null module gives an empty target.
AnnoTarget CircuitTargetCache::lookup(FModuleLike module, StringRef name) {
  if (!module)
    return {};
  auto [it, inserted] = targetCaches.try_emplace(module.getOperation());
  if (inserted)
    it->second.gatherTargets(module);
  return it->second.getTargetForName(name);
}

//===----------------------------------------------------------------------===//
// HierPathCache
//===----------------------------------------------------------------------===//

HierPathCache::HierPathCache(Operation *op, SymbolTable &symbolTable)
    : builder(op->getContext()), symbolTable(symbolTable) {
  // Without a block there is nowhere to create paths. `hasBody` then stays unset, and getOpFor can
  // return only paths that are already cached.
  if (op->getNumRegions() && !op->getRegion(0).empty()) {
    // The insertion point stays tied to whichever op is first now, so new paths collect ahead of
    // it in creation order. That op must not be erased while this cache is in use, or the builder
    // would hold a dangling position.
    builder.setInsertionPointToStart(&op->getRegion(0).front());
    hasBody = true;
  }
  for (Region &region : op->getRegions())
    for (Block &block : region)
      for (auto path : block.getOps<hw::HierPathOp>())
        cache[path.getNamepathAttr()] = path;
}

// Returns the one path op for `pathArray`, creating it on first request. MLIR uniques attributes
// within a context, so two arrays with equal elements are the same key and share an op. The result
// is null when a new path is needed but there is no body to hold it.
hw::HierPathOp HierPathCache::getOpFor(ArrayAttr pathArray) {
  if (hw::HierPathOp path = cache.lookup(pathArray))
    return path;
  if (!hasBody)
    return {};
  auto path = hw::HierPathOp::create(builder, UnknownLoc::get(builder.getContext()),
                                     builder.getStringAttr("nla"), pathArray);
  // The op already sits in the body, so this only registers its symbol, renaming it if `nla` is
  // taken. Refer to the path by its symbol name only after this step.
  symbolTable.insert(path);
  // MLIR treats a symbol with no visibility attribute as public, which would keep symbol cleanup
  // from removing the path once nothing refers to it.
  SymbolTable::setSymbolVisibility(path, SymbolTable::Visibility::Private);
  cache[pathArray] = path;
  return path;
}

//===----------------------------------------------------------------------===//
// Resolution
//===----------------------------------------------------------------------===//

std::optional<AnnoPathValue>
orbek::firrtl::resolvePath(StringRef rawPath, CircuitOp circuit,
                           SymbolTable &symTbl, CircuitTargetCache &cache) {
  // The tokens view into this text, so it lives until resolution ends.
  std::string path = canonicalizeTarget(rawPath);
  std::optional<TokenAnnoTarget> tokens = tokenizePath(path);
  // Tokenizing fails on empty text and on stray characters after an index, as in `~C|M>a[0]b`. The
  // message quotes the path as the caller wrote it, not its canonical form.
  if (!tokens) {
    mlir::emitError(circuit.getLoc(), "Cannot tokenize annotation path ")
        << rawPath;
    return std::nullopt;
  }
  return resolveEntities(*tokens, circuit, symTbl, cache);
}

/// The textual form of `type`: diagnostics would quote a streamed type, and
/// the messages quote it themselves.
static std::string typeText(Type type) {
  std::string text;
  llvm::raw_string_ostream os(text);
  os << type;
  return text;
}

/// Whether `target` is a port whose type is a probe.
static bool isProbePort(AnnoTarget target) {
  return target.isPortTarget() && isa_and_nonnull<RefType>(target.getType());
}

// Resolves the path in stages: instance steps, module, name, then component tokens. `ref` holds
// the target reached so far and `component` the tokens still to be consumed, so an early return
// with an empty `component` means the whole path was used. Each failure emits an error before
// returning nullopt, so callers need not report it again.
std::optional<AnnoPathValue>
orbek::firrtl::resolveEntities(TokenAnnoTarget path, CircuitOp circuit,
                               SymbolTable &symTbl,
                               CircuitTargetCache &cache) {
  auto error = [&]() { return mlir::emitError(circuit.getLoc()); };

  // An empty circuit name is accepted as a match for the current circuit.
  if (!path.circuit.empty() && circuit.getName() != path.circuit) {
    error() << "circuit name doesn't match annotation '" << path.circuit
            << "'";
    return std::nullopt;
  }
  if (path.module.empty())
    return AnnoPathValue({}, OpAnnoTarget(circuit), 0);

  SmallVector<InstanceOp> instances;
  for (auto [moduleName, instanceName] : path.instances) {
    // Only an FModuleOp can be the parent in an instance step. Another kind of module is reported
    // with the same message as an unknown name.
    auto module = dyn_cast_or_null<FModuleOp>(symTbl.lookup(moduleName));
    if (!module) {
      error() << "module doesn't exist '" << moduleName << "'";
      return std::nullopt;
    }
    AnnoTarget target = cache.lookup(module, instanceName);
    auto instance = dyn_cast_or_null<InstanceOp>(target.getOp());
    if (!instance) {
      error() << "cannot find instance '" << instanceName << "' in '"
              << module.getModuleName() << "'";
      return std::nullopt;
    }
    instances.push_back(instance);
  }

  auto module = dyn_cast_or_null<FModuleLike>(symTbl.lookup(path.module));
  if (!module) {
    error() << "module doesn't exist '" << path.module << "'";
    return std::nullopt;
  }
  // A class also passes the FModuleLike cast above, so it has to be turned away explicitly.
  if (auto classOp = dyn_cast<ClassOp>(module.getOperation())) {
    classOp.emitError() << "annotations cannot target classes";
    return std::nullopt;
  }

  AnnoTarget ref;
  if (path.name.empty()) {
    ref = OpAnnoTarget(module);
  } else {
    ref = cache.lookup(module, path.name);
    if (!ref) {
      error() << "cannot find name '" << path.name << "' in "
              << module.getModuleName();
      return std::nullopt;
    }
    if (isProbePort(ref)) {
      error() << "cannot target reference-type '" << path.name << "' in "
              << module.getModuleName();
      return std::nullopt;
    }
  }

  // This view is shortened as tokens are consumed, while `path` stays whole so that later errors
  // can still quote the full target.
  ArrayRef<TargetToken> component(path.component);
  // Naming an instance targets the module it instantiates. For `~C|Top>u.in[1]`, `u` is appended
  // to the instance path, `in` is looked up as a port of that module, and `[1]` is left for the
  // field walk below.
  if (auto instance = dyn_cast_or_null<InstanceOp>(ref.getOp());
      instance && ref.isOpTarget()) {
    instances.push_back(instance);
    auto moduleRef = instance.getModuleNameAttr();
    auto target = dyn_cast_or_null<FModuleLike>(
        moduleRef ? symTbl.lookup(moduleRef.getAttr()) : nullptr);
    // A circuit that failed verification may instantiate a missing module.
    if (!target) {
      error() << "module doesn't exist '"
              << (moduleRef ? moduleRef.getValue() : StringRef()) << "'";
      return std::nullopt;
    }
    if (component.empty())
      return AnnoPathValue(instances, OpAnnoTarget(target), 0);
    if (component.front().isIndex) {
      error() << "illegal target '" << path.str()
              << "' indexes into an instance";
      return std::nullopt;
    }
    StringRef portName = component.front().name;
    std::optional<size_t> portNo;
    // The ports are scanned directly because the name cache also holds the module's internal
    // declarations, and a wire must not be reachable through an instance.
    for (size_t i = 0, e = target.getNumPorts(); i < e; ++i) {
      StringAttr name = target.getPortNameAttr(i);
      if (name && name.getValue() == portName) {
        portNo = i;
        break;
      }
    }
    if (!portNo) {
      error() << "cannot find port '" << portName << "' in module "
              << target.getModuleName();
      return std::nullopt;
    }
    ref = PortAnnoTarget(target, *portNo);
    if (isProbePort(ref)) {
      error() << "annotation cannot target reference-type port '" << portName
              << "' in module " << target.getModuleName();
      return std::nullopt;
    }
    component = component.drop_front();
    if (component.empty())
      return AnnoPathValue(instances, ref, 0);
  } else if (component.empty()) {
    return AnnoPathValue(instances, ref, 0);
  }

  // On a memory the first token selects a port, so `m.r.data` turns `ref` into port `r` and leaves
  // `.data`. Both branches above return when `component` is empty, so front() is valid here.
  if (auto mem = dyn_cast<MemOp>(ref.getOp()); mem && ref.isOpTarget()) {
    StringRef portName = component.front().name;
    std::optional<unsigned> portNo;
    ArrayAttr names = mem.getPortNamesAttr();
    for (auto [i, name] : llvm::enumerate(names ? names.getValue()
                                                : ArrayRef<Attribute>())) {
      auto nameAttr = dyn_cast<StringAttr>(name);
      if (nameAttr && nameAttr.getValue() == portName) {
        portNo = i;
        break;
      }
    }
    if (!portNo) {
      mem.emitError("Cannot find port with name ") << portName;
      return std::nullopt;
    }
    ref = PortAnnoTarget(mem, *portNo);
    component = component.drop_front();
  }

  if (component.empty())
    return AnnoPathValue(instances, ref, 0);
  Operation *targetOp = ref.getOp();
  Type type = ref.getType();
  if (!type) {
    targetOp->emitError()
        << (component.front().isIndex ? "index" : "field")
        << " access in annotation not supported for this operation";
    return std::nullopt;
  }

  // Field IDs number an aggregate depth first, with 0 for the whole value, and each getFieldID is
  // relative to its parent, so the steps add up. For `{a: UInt<1>, b: UInt<8>[4]}`, the tokens
  // `.b[1]` add 2 and then 2, giving 4. `type` narrows alongside, so each token is checked against
  // the type selected by the one before.
  uint64_t fieldIdx = 0;
  for (const TargetToken &token : component) {
    if (token.isIndex) {
      uint64_t index;
      // getAsInteger returns true on failure, which covers an empty index, a sign, letters and
      // values beyond 64 bits.
      if (token.name.getAsInteger(10, index)) {
        targetOp->emitError("Cannot convert '")
            << token.name << "' to an integer";
        return std::nullopt;
      }
      auto vector = type_dyn_cast<FVectorType>(type);
      if (!vector) {
        targetOp->emitError("index access '")
            << index << "' into non-vector type '" << typeText(type) << "'";
        return std::nullopt;
      }
      // An index past the end would name a field of a sibling or of nothing.
      if (index >= vector.getNumElements()) {
        targetOp->emitError("index access '")
            << index << "' is out of range of vector type '" << typeText(type)
            << "'";
        return std::nullopt;
      }
      fieldIdx += vector.getFieldID(index);
      type = vector.getElementType();
      continue;
    }
    auto bundle = type_dyn_cast<BundleType>(type);
    if (!bundle) {
      targetOp->emitError("field access '")
          << token.name << "' into non-bundle type '" << typeText(type) << "'";
      return std::nullopt;
    }
    std::optional<unsigned> fieldIndex = bundle.getElementIndex(token.name);
    if (!fieldIndex) {
      targetOp->emitError("cannot resolve field '")
          << token.name << "' in subtype '" << typeText(bundle) << "'";
      return std::nullopt;
    }
    fieldIdx += bundle.getFieldID(*fieldIndex);
    type = bundle.getElementType(*fieldIndex);
  }
  // Field IDs of a target are 32-bit; a larger one would wrap to another
  // field.
  if (fieldIdx > UINT32_MAX) {
    targetOp->emitError("field ID ")
        << fieldIdx << " of annotation target '" << path.str()
        << "' does not fit in 32 bits";
    return std::nullopt;
  }
  return AnnoPathValue(instances, ref, unsigned(fieldIdx));
}

//===----------------------------------------------------------------------===//
// ApplyState
//===----------------------------------------------------------------------===//

hw::InnerSymbolNamespace &ApplyState::getNamespace(FModuleLike module) {
  // Looking up first avoids building a namespace from the module on every call. Sharing one per
  // module matters because it remembers the names already handed out; a fresh one would not know
  // of those not yet attached to an op.
  auto it = namespaces.find(module.getOperation());
  if (it == namespaces.end())
    it = namespaces
             .try_emplace(module.getOperation(),
                          hw::InnerSymbolNamespace(module.getOperation()))
             .first;
  return it->second;
}

//===----------------------------------------------------------------------===//
// Dictionary members
//===----------------------------------------------------------------------===//

void orbek::firrtl::emitAnnotationMemberError(bool missing, Attribute root,
                                              StringRef key, Location loc,
                                              const Twine &className,
                                              const Twine &whatName,
                                              const Twine &path) {
  std::string message;
  llvm::raw_string_ostream os(message);
  os << className;
  // A path given as an empty string names no place either.
  std::string pathText = path.str();
  if (!pathText.empty())
    os << " with path '" << pathText << "'";
  os << (missing ? " did not contain required key '"
                 : " did not contain the correct type for key '")
     << key << "'.";
  // The diagnostic is reported when `diag` goes out of scope, so the note must be attached while
  // it is still held.
  auto diag = emitError(loc, message);
  diag.attachNote() << "The full " << whatName
                    << " is reproduced here: " << root;
}
