//===- FIRRTLPorts.cpp - Inserting and erasing ports ------------*- C++ -*-===//
//
// Ports of a module-like op are positions in seven parallel port attributes.
// Inserting or erasing ports rebuilds each of them once per call, renumbers
// the domain associations (which name other ports by position) and keeps the
// compressed forms of `portAnnotations`, `portSymbols` and `domainInfo`.
//
//===----------------------------------------------------------------------===//

#include "orbek/Dialect/FIRRTL/IR/FIRRTLOpInterfaces.h"

using namespace mlir;
using namespace orbek;
using namespace orbek::firrtl;

/// The integer type of domain port indices.
static IntegerType getDomainIndexType(MLIRContext *context) {
  // Has to agree with the port verifier, which rejects a domain association whose index is not
  // ui32.
  return IntegerType::get(context, 32, IntegerType::Unsigned);
}

/// The attribute for a renumbered domain index: `old` itself when the number
/// stays, else a new ui32 attribute.
static Attribute renumber(MLIRContext *context, IntegerAttr old,
                          uint64_t newIndex) {
  // An index that stays put keeps its attribute, integer type included; one that moves comes out
  // as ui32.
  if (old.getValue().getZExtValue() == newIndex)
    return old;
  return IntegerAttr::get(getDomainIndexType(context), newIndex);
}

// Returns one entry per surviving port, with associations to erased ports dropped and the rest
// renumbered. The port count is taken from the size of `portIndices`, so that mask must cover
// every old port, and a non-empty `domainInfo` must have an entry for each of them. With
// `emptyMeansNone` an empty array is passed through; without it, it is expanded to one empty list
// per surviving port.
ArrayAttr firrtl::fixDomainInfoDeletions(MLIRContext *context,
                                         ArrayAttr domainInfo,
                                         const BitVector &portIndices,
                                         bool emptyMeansNone) {
  if (emptyMeansNone && domainInfo.empty())
    return domainInfo;

  // New position of every old one: old position minus erased ones below it.
  size_t numPorts = portIndices.size();
  SmallVector<uint64_t> newIndex(numPorts);
  for (size_t i = 0, erased = 0; i != numPorts; ++i) {
    // With four ports and port 1 erased this gives 0, 1, 1, 2, so an association with port 3
    // becomes one with port 2. The slot of an erased port is filled too but not read, because
    // associations with it are dropped first.
    newIndex[i] = i - erased;
    if (portIndices.test(i))
      ++erased;
  }

  auto emptyArray = ArrayAttr::get(context, {});
  SmallVector<Attribute> result;
  result.reserve(numPorts - portIndices.count());
  for (size_t i = 0; i != numPorts; ++i) {
    if (portIndices.test(i))
      continue;
    if (domainInfo.empty()) {
      result.push_back(emptyArray);
      continue;
    }
    Attribute entry = domainInfo[i];
    auto associations = dyn_cast_or_null<ArrayAttr>(entry);
    if (!associations || associations.empty()) {
      result.push_back(entry);
      continue;
    }
    SmallVector<Attribute> kept;
    kept.reserve(associations.size());
    for (Attribute association : associations) {
      auto index = dyn_cast<IntegerAttr>(association);
      // An association that is no integer gets the first out-of-range number, which sends it
      // through the branch that keeps it unchanged.
      uint64_t target = index ? index.getValue().getZExtValue() : numPorts;
      // Indices out of range are left alone; the verifier reports them.
      if (target >= numPorts) {
        kept.push_back(association);
        continue;
      }
      // The domain port itself goes away, so the association goes with it. The list may end up
      // empty, but its entry stays, since entries are matched to ports by position.
      if (portIndices.test(target))
        continue;
      kept.push_back(renumber(context, index, newIndex[target]));
    }
    result.push_back(ArrayAttr::get(context, kept));
  }
  return ArrayAttr::get(context, result);
}

// Renumbers the associations of one port. `oldToNew` is indexed by the port numbering before the
// insertion, and its size is the old port count. A null, empty or non-array `portDomains` is
// returned as it is, and so is each association that is no integer or lies past the old ports.
Attribute firrtl::fixDomainInfoInsertions(MLIRContext *context,
                                          Attribute portDomains,
                                          ArrayRef<unsigned> oldToNew) {
  auto associations = dyn_cast_or_null<ArrayAttr>(portDomains);
  if (!associations || associations.empty())
    return portDomains;
  SmallVector<Attribute> result;
  result.reserve(associations.size());
  for (Attribute association : associations) {
    auto index = dyn_cast<IntegerAttr>(association);
    uint64_t target = index ? index.getValue().getZExtValue() : oldToNew.size();
    if (target >= oldToNew.size()) {
      result.push_back(association);
      continue;
    }
    result.push_back(renumber(context, index, oldToNew[target]));
  }
  return ArrayAttr::get(context, result);
}

void firrtl::detail::erasePorts(FModuleLike module,
                                const BitVector &portIndices) {
  if (portIndices.none())
    return;
  MLIRContext *context = module->getContext();

  auto directions = removeElementsAtIndices<bool>(
      module.getPortDirectionsAttr().asArrayRef(), portIndices);
  auto names =
      removeElementsAtIndices(module.getPortNamesAttr().getValue(), portIndices);
  auto types =
      removeElementsAtIndices(module.getPortTypesAttr().getValue(), portIndices);
  auto annotations = removeElementsAtIndices(
      module.getPortAnnotationsAttr().getValue(), portIndices);
  auto symbols = removeElementsAtIndices(
      module.getPortSymbolsAttr().getValue(), portIndices);
  auto locations = removeElementsAtIndices(
      module.getPortLocationsAttr().getValue(), portIndices);

  module->setAttr("portDirections",
                  direction::packAttribute(context, directions));
  module->setAttr("portNames", ArrayAttr::get(context, names));
  module->setAttr("portAnnotations", ArrayAttr::get(context, annotations));
  module->setAttr("portTypes", ArrayAttr::get(context, types));
  // Erasing the last port that had a symbol clears the array, which is the compressed form for "no
  // symbols".
  FModuleLike::fixupPortSymsArray(symbols, context);
  module.setPortSymbols(symbols);
  module->setAttr("portLocations", ArrayAttr::get(context, locations));
  // The port count has already shrunk here, as `portTypes` was replaced above; the renumbering
  // still works because it relies on the mask and on the old `domainInfo`, which is replaced last.
  module->setAttr("domainInfo",
                  fixDomainInfoDeletions(context, module.getDomainInfoAttr(),
                                         portIndices, /*emptyMeansNone=*/true));
}

// Merges the new ports into the old ones. Each index is a position in the old port list, and
// `ports` must be sorted by it in ascending order; new ports with the same index keep their given
// order.
void firrtl::detail::insertPorts(
    FModuleLike module, ArrayRef<std::pair<unsigned, PortInfo>> ports) {
  if (ports.empty())
    return;
  MLIRContext *context = module->getContext();
  unsigned oldNumPorts = getNumPorts(module);
  unsigned newNumPorts = oldNumPorts + ports.size();

  // Old position k moves behind every new port placed before it.
  SmallVector<unsigned> oldToNew;
  oldToNew.reserve(oldNumPorts);
  for (unsigned k = 0, consumed = 0; k != oldNumPorts; ++k) {
    // With three old ports and insertions at 1, 1 and 3, the old ports move to 0, 3 and 4 and the
    // new ones take 1, 2 and 5. The scan only moves forward, so an entry out of order would block
    // all entries after it.
    while (consumed != ports.size() && ports[consumed].first == k)
      ++consumed;
    oldToNew.push_back(k + consumed);
  }

  SmallVector<bool> newDirections;
  SmallVector<Attribute> newNames, newTypes, newDomains, newAnnotations,
      newSymbols, newLocations;
  newDirections.reserve(newNumPorts);
  newNames.reserve(newNumPorts);
  newTypes.reserve(newNumPorts);
  newDomains.reserve(newNumPorts);
  newAnnotations.reserve(newNumPorts);
  newSymbols.reserve(newNumPorts);
  newLocations.reserve(newNumPorts);
  auto emptyArray = ArrayAttr::get(context, {});

  ArrayRef<bool> oldDirections = module.getPortDirectionsAttr().asArrayRef();
  ArrayRef<Attribute> oldNames = module.getPortNamesAttr().getValue();
  ArrayRef<Attribute> oldTypes = module.getPortTypesAttr().getValue();
  ArrayRef<Attribute> oldLocations = module.getPortLocationsAttr().getValue();

  // Cursor shared by all calls of the lambda below, so each old port is copied once. The limit is
  // clamped to the old port count, which makes an index past the end append.
  unsigned nextOld = 0;
  auto copyOldPortsUpTo = [&](unsigned limit) {
    for (; nextOld < limit && nextOld < oldNumPorts; ++nextOld) {
      newDirections.push_back(oldDirections[nextOld]);
      newNames.push_back(oldNames[nextOld]);
      newTypes.push_back(oldTypes[nextOld]);
      newDomains.push_back(fixDomainInfoInsertions(
          context, module.getDomainInfoAttrForPort(nextOld), oldToNew));
      // Annotations, symbols and domains go through per-port accessors because their stored arrays
      // may be empty although ports exist; the other four have one entry per port and are indexed
      // directly.
      newAnnotations.push_back(module.getAnnotationsAttrForPort(nextOld));
      newSymbols.push_back(module.getPortSymbolAttr(nextOld));
      newLocations.push_back(oldLocations[nextOld]);
    }
  };

  for (const auto &[index, port] : ports) {
    copyOldPortsUpTo(index);
    newDirections.push_back(port.direction != Direction::In);
    newNames.push_back(port.name);
    newTypes.push_back(TypeAttr::get(port.type));
    // The domains of a new port are also read in the old numbering, so they name existing ports by
    // their positions before this call.
    newDomains.push_back(fixDomainInfoInsertions(
        context, port.domains ? port.domains : emptyArray, oldToNew));
    ArrayAttr portAnnotations = port.annotations.getArrayAttr();
    newAnnotations.push_back(portAnnotations ? portAnnotations : emptyArray);
    newSymbols.push_back(port.sym);
    newLocations.push_back(port.loc);
  }
  copyOldPortsUpTo(oldNumPorts);

  // Keep the compressed forms when no port has annotations or domains.
  if (llvm::none_of(newAnnotations, [](Attribute entry) {
        auto array = dyn_cast_or_null<ArrayAttr>(entry);
        return array && !array.empty();
      }))
    newAnnotations.clear();
  if (llvm::none_of(newDomains, [](Attribute entry) {
        if (!entry)
          return false;
        auto array = dyn_cast<ArrayAttr>(entry);
        // An entry that is no array counts as content, so the list is kept and the verifier can
        // report it.
        return !array || !array.empty();
      }))
    newDomains.clear();

  // The attributes are written only now, since the accessors used while copying read the module by
  // old position.
  module->setAttr("portDirections",
                  direction::packAttribute(context, newDirections));
  module->setAttr("portNames", ArrayAttr::get(context, newNames));
  module->setAttr("portTypes", ArrayAttr::get(context, newTypes));
  module->setAttr("domainInfo", ArrayAttr::get(context, newDomains));
  module->setAttr("portAnnotations", ArrayAttr::get(context, newAnnotations));
  // Ports without a symbol may have left null entries; these become empty symbols, or the whole
  // array is cleared if no port has one.
  FModuleLike::fixupPortSymsArray(newSymbols, context);
  module.setPortSymbols(newSymbols);
  module->setAttr("portLocations", ArrayAttr::get(context, newLocations));
}

/// The body block of a module-like op, or null when it has none.
static Block *getBodyBlock(FModuleLike module) {
  if (module->getNumRegions() == 0)
    return nullptr;
  Region &body = module->getRegion(0);
  return body.empty() ? nullptr : &body.front();
}

// Keeps the body's block arguments in step with the ports; the order rule of `insertPorts` applies
// here too.
void firrtl::detail::insertPortsWithBody(
    FModuleLike module, ArrayRef<std::pair<unsigned, PortInfo>> ports) {
  // Must be read before `insertPorts`, which changes the count.
  unsigned oldNumPorts = getNumPorts(module);
  insertPorts(module, ports);
  Block *body = getBodyBlock(module);
  if (!body)
    return;
  // An index at or past the old port count appends; arguments already
  // inserted by this call shift the later positions by one each.
  for (auto [k, entry] : llvm::enumerate(ports)) {
    const auto &[index, port] = entry;
    // For three old ports and indices 1, 1 and 3 the positions are 1, 2 and 5, the same places
    // `insertPorts` gives the ports.
    unsigned position = std::min(index, oldNumPorts) + k;
    // Guards against a block with fewer arguments than the module has ports; the new argument is
    // then appended.
    position = std::min<unsigned>(position, body->getNumArguments());
    body->insertArgument(position, port.type, port.loc);
  }
}

// Erases the ports and then the block arguments at the same positions. Those arguments must have
// no uses left by then.
void firrtl::detail::erasePortsWithBody(FModuleLike module,
                                        const BitVector &portIndices) {
  erasePorts(module, portIndices);
  Block *body = getBodyBlock(module);
  if (!body || portIndices.none())
    return;
  // The block takes a mask of its own size.
  BitVector mask(portIndices);
  // Bits gained by growing are unset, so arguments beyond the given mask are kept.
  mask.resize(body->getNumArguments());
  body->eraseArguments(mask);
}
