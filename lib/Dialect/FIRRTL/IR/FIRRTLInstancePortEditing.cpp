//===- FIRRTLInstancePortEditing.cpp - Inserting and erasing ports --------===//
//
// When ports are inserted into or erased from a module, its instances follow
// through these operations. Each creates the edited instance just before the
// old one and leaves the old op for the caller to erase. Domain associations
// are port indices, so both directions renumber them.
//
//===----------------------------------------------------------------------===//

#include "orbek/Dialect/FIRRTL/IR/FIRRTLOps.h"

using namespace mlir;
using namespace orbek;
using namespace orbek::firrtl;

namespace {
/// The per-port lists of an edited instance.
struct EditedPorts {
  // All five lists run in step: entry i of each describes port i of the new op, and the types
  // become its result types in that order.
  SmallVector<Type> types;
  SmallVector<Direction> directions;
  SmallVector<Attribute> names, annotations, domains;
};
} // namespace

/// Entry `index` of `array`, or `fallback` past its end.
static Attribute entryOr(ArrayAttr array, size_t index, Attribute fallback) {
  // A null array and a list shorter than the port count both give the fallback, so callers can ask
  // for each port without checking first.
  return array && index < array.size() ? array[index] : fallback;
}

/// One port's domain entry with every index i replaced by `oldToNew[i]`;
/// entries naming ports outside the old port list are left alone.
static Attribute renumberDomains(MLIRContext *context, Attribute entry,
                                 ArrayRef<unsigned> oldToNew) {
  // A null entry, or one that is not an array, is handed back as it came.
  auto indices = dyn_cast_or_null<ArrayAttr>(entry);
  if (!indices)
    return entry;
  // The whole entry is checked before anything is rewritten, so an entry with one index that is
  // not an integer or is out of range is kept whole, not partly renumbered. The check also keeps
  // later lookups in `oldToNew` within bounds.
  for (Attribute index : indices) {
    auto value = dyn_cast<IntegerAttr>(index);
    if (!value || value.getValue().getZExtValue() >= oldToNew.size())
      return entry;
  }
  return fixDomainInfoInsertions(context, entry, oldToNew);
}

// Builds the port lists after insertion and fills `oldToNew` with the new position of each old
// port. Insertion indices refer to the old port list and must be in ascending order, because both
// loops walk them with a cursor that never moves back. Insertions sharing an index keep their
// given order.
template <typename OpTy>
static EditedPorts
getPortsWithInsertions(OpTy op,
                       ArrayRef<std::pair<unsigned, PortInfo>> insertions,
                       SmallVectorImpl<unsigned> &oldToNew) {
  MLIRContext *context = op->getContext();
  auto emptyArray = ArrayAttr::get(context, {});
  unsigned numPorts = op->getNumResults();

  // Old port k moves behind every insertion at an index up to k.
  oldToNew.clear();
  // With two old ports and insertions at 0, 1 and 1, port 0 has one insertion before it and maps
  // to 1, while port 1 has three and maps to 4. The map must be complete before any entry is
  // emitted, since a domain entry may name a later port.
  for (unsigned k = 0, before = 0; k != numPorts; ++k) {
    while (before != insertions.size() && insertions[before].first <= k)
      ++before;
    oldToNew.push_back(k + before);
  }

  DenseBoolArrayAttr directions = op.getPortDirectionsAttr();
  ArrayAttr names = op.getPortNamesAttr();
  ArrayAttr annotations = op.getPortAnnotationsAttr();
  ArrayAttr domains = op.getDomainInfoAttr();

  EditedPorts ports;
  // The domain indices of an inserted port go through the same map, so they are read as positions
  // in the old port list.
  auto emitInsertion = [&](const PortInfo &port) {
    ports.types.push_back(port.type);
    ports.directions.push_back(port.direction);
    ports.names.push_back(port.name);
    ports.annotations.push_back(port.annotations.getArrayAttr());
    ports.domains.push_back(renumberDomains(
        context, port.domains ? port.domains : emptyArray, oldToNew));
  };
  auto emitOld = [&](unsigned k) {
    ports.types.push_back(op->getResult(k).getType());
    // A set bit means output; a missing direction entry reads as input.
    bool isOutput = directions && k < directions.size() && directions[k];
    ports.directions.push_back(isOutput ? Direction::Out : Direction::In);
    ports.names.push_back(
        entryOr(names, k, StringAttr::get(context, "")));
    ports.annotations.push_back(entryOr(annotations, k, emptyArray));
    ports.domains.push_back(
        renumberDomains(context, entryOr(domains, k, emptyArray), oldToNew));
  };

  size_t next = 0;
  for (unsigned k = 0; k != numPorts; ++k) {
    // This uses the same `<= k` test as the loop that filled `oldToNew`. The two must agree, or
    // the map would no longer match the positions where ports really land.
    for (; next != insertions.size() && insertions[next].first <= k; ++next)
      emitInsertion(insertions[next].second);
    emitOld(k);
  }
  // Insertions at or past the old port count come after the last old port.
  for (; next != insertions.size(); ++next)
    emitInsertion(insertions[next].second);
  return ports;
}

// Builds the port lists without the erased ports. Every list is first brought to one entry per
// port, so that the same bit vector can filter them all.
template <typename OpTy>
static EditedPorts getPortsWithErasures(OpTy op, const BitVector &erasures) {
  MLIRContext *context = op->getContext();
  unsigned numPorts = op->getNumResults();
  auto emptyArray = ArrayAttr::get(context, {});

  // The lists are read one entry per port; bits past the last port erase
  // nothing, ports past the last bit stay.
  BitVector erased = erasures;
  // The copy is resized because the caller's vector may be shorter or longer than the port list;
  // added bits are clear, so those ports are kept.
  erased.resize(numPorts);

  SmallVector<Type> types(op->getResultTypes());
  SmallVector<Direction> directions;
  SmallVector<Attribute> names, annotations;
  DenseBoolArrayAttr directionsAttr = op.getPortDirectionsAttr();
  ArrayAttr namesAttr = op.getPortNamesAttr();
  ArrayAttr annotationsAttr = op.getPortAnnotationsAttr();
  for (unsigned k = 0; k != numPorts; ++k) {
    bool isOutput =
        directionsAttr && k < directionsAttr.size() && directionsAttr[k];
    directions.push_back(isOutput ? Direction::Out : Direction::In);
    names.push_back(entryOr(namesAttr, k, StringAttr::get(context, "")));
    annotations.push_back(entryOr(annotationsAttr, k, emptyArray));
  }

  // An instance keeps one domain entry per port; a shorter list is read as
  // missing entries.
  ArrayAttr domains = op.getDomainInfoAttr();
  // The loop runs to the port count, so a list that is too long is cut to size as well.
  if (domains && !domains.empty() && domains.size() != numPorts) {
    SmallVector<Attribute> padded;
    for (unsigned k = 0; k != numPorts; ++k)
      padded.push_back(entryOr(domains, k, emptyArray));
    domains = ArrayAttr::get(context, padded);
  }
  if (!domains)
    domains = emptyArray;

  EditedPorts ports;
  ports.types = removeElementsAtIndices<Type>(types, erased);
  ports.directions = removeElementsAtIndices<Direction>(directions, erased);
  ports.names = removeElementsAtIndices<Attribute>(names, erased);
  ports.annotations = removeElementsAtIndices<Attribute>(annotations, erased);
  // Deletion has to do more than drop entries: indices inside the surviving entries shift down as
  // earlier ports disappear, which is why domains do not go through `removeElementsAtIndices` like
  // the other lists.
  ArrayAttr newDomains = fixDomainInfoDeletions(context, domains, erased,
                                                /*emptyMeansNone=*/false);
  ports.domains.assign(newDomains.begin(), newDomains.end());
  return ports;
}

/// Carries over the one discardable attribute that survives port editing.
static void copyOutputFile(Operation *from, Operation *to) {
  // Nothing is set when the old op lacks the attribute.
  if (Attribute outputFile = from->getAttr("output_file"))
    to->setAttr("output_file", outputFile);
}

// The returned view points into storage owned by the MLIR context, so it outlives the attribute
// handle passed in.
static ArrayRef<Attribute> elementsOf(ArrayAttr array) {
  return array ? array.getValue() : ArrayRef<Attribute>();
}

// Building from `op` puts the new instance directly before it, so the new results dominate every
// use the old ones did. Absent name, module name or name kind attributes turn into empty strings
// and `DroppableName`. The inner symbol is passed on unchanged, so old and new op share it until
// the old one is erased.
static InstanceOp createEdited(InstanceOp op, const EditedPorts &ports) {
  OpBuilder builder(op);
  FlatSymbolRefAttr moduleName = op.getModuleNameAttr();
  StringAttr name = op.getNameAttr();
  NameKindEnumAttr nameKind = op.getNameKindAttr();
  auto newOp = InstanceOp::create(
      builder, op.getLoc(), ports.types,
      moduleName ? moduleName.getValue() : StringRef(),
      name ? name.getValue() : StringRef(),
      nameKind ? nameKind.getValue() : NameKindEnum::DroppableName,
      ports.directions, ports.names, ports.domains,
      elementsOf(op.getAnnotationsAttr()), ports.annotations,
      elementsOf(op.getLayersAttr()), op.getLowerToBind(), op.getDoNotPrint(),
      op.getInnerSymAttr());
  copyOutputFile(op, newOp);
  return newOp;
}

static InstanceChoiceOp createEdited(InstanceChoiceOp op,
                                     const EditedPorts &ports) {
  OpBuilder builder(op);
  MLIRContext *context = op.getContext();
  StringAttr name = op.getNameAttr();
  NameKindEnumAttr nameKind = op.getNameKindAttr();
  // This op takes directions as booleans with true for output, the same encoding that the port
  // list builders read back.
  auto directions = llvm::map_to_vector(
      ports.directions, [](Direction d) { return d == Direction::Out; });
  auto newOp = InstanceChoiceOp::create(
      builder, op.getLoc(), ports.types, op.getModuleNamesAttr(),
      op.getCaseNamesAttr(), name ? name.getValue() : StringRef(),
      nameKind ? nameKind.getValue() : NameKindEnum::DroppableName,
      directions, ArrayAttr::get(context, ports.names),
      ArrayAttr::get(context, ports.domains), op.getAnnotationsAttr(),
      ArrayAttr::get(context, ports.annotations),
      elementsOf(op.getLayersAttr()), op.getInnerSymAttr(),
      op.getInstanceMacroAttr());
  copyOutputFile(op, newOp);
  return newOp;
}

// Shared by both instance kinds; `OpTy` selects the matching `createEdited` overload.
template <typename OpTy>
static FInstanceLike
cloneWithInsertedPortsImpl(OpTy op,
                           ArrayRef<std::pair<unsigned, PortInfo>> insertions,
                           bool replaceUses) {
  SmallVector<unsigned> oldToNew;
  EditedPorts ports = getPortsWithInsertions(op, insertions, oldToNew);
  OpTy newOp = createEdited(op, ports);
  // Results are matched through `oldToNew`, not by equal position, since insertions shift them.
  // Inserted results start without uses.
  if (replaceUses)
    for (auto [k, result] : llvm::enumerate(op->getResults()))
      result.replaceAllUsesWith(newOp->getResult(oldToNew[k]));
  return cast<FInstanceLike>(newOp.getOperation());
}

template <typename OpTy>
static FInstanceLike cloneWithErasedPortsImpl(OpTy op,
                                              const BitVector &erasures,
                                              bool replaceUses) {
  EditedPorts ports = getPortsWithErasures(op, erasures);
  OpTy newOp = createEdited(op, ports);
  if (replaceUses) {
    // `next` counts only kept ports and so tracks the position in the new op. With four ports and
    // port 1 erased, results 0, 2 and 3 go to new results 0, 1 and 2.
    unsigned next = 0;
    for (auto [k, result] : llvm::enumerate(op->getResults())) {
      // `test` needs an index within the vector, and ports past its end count as kept, as they do
      // in `getPortsWithErasures`. Uses of an erased result stay on the old op, so the caller must
      // deal with them before erasing it.
      if (k < erasures.size() && erasures.test(k))
        continue;
      result.replaceAllUsesWith(newOp->getResult(next++));
    }
  }
  return cast<FInstanceLike>(newOp.getOperation());
}

// Users keep pointing at the old op here; the caller has to move them before erasing it.
FInstanceLike InstanceOp::cloneWithInsertedPorts(PortInsertions insertions) {
  return cloneWithInsertedPortsImpl(*this, insertions, /*replaceUses=*/false);
}

FInstanceLike
InstanceOp::cloneWithInsertedPortsAndReplaceUses(PortInsertions insertions) {
  return cloneWithInsertedPortsImpl(*this, insertions, /*replaceUses=*/true);
}

FInstanceLike InstanceOp::cloneWithErasedPorts(const BitVector &erasures) {
  return cloneWithErasedPortsImpl(*this, erasures, /*replaceUses=*/false);
}

FInstanceLike
InstanceOp::cloneWithErasedPortsAndReplaceUses(const BitVector &erasures) {
  return cloneWithErasedPortsImpl(*this, erasures, /*replaceUses=*/true);
}

FInstanceLike
InstanceChoiceOp::cloneWithInsertedPorts(PortInsertions insertions) {
  return cloneWithInsertedPortsImpl(*this, insertions, /*replaceUses=*/false);
}

FInstanceLike InstanceChoiceOp::cloneWithInsertedPortsAndReplaceUses(
    PortInsertions insertions) {
  return cloneWithInsertedPortsImpl(*this, insertions, /*replaceUses=*/true);
}

FInstanceLike
InstanceChoiceOp::cloneWithErasedPorts(const BitVector &erasures) {
  return cloneWithErasedPortsImpl(*this, erasures, /*replaceUses=*/false);
}

FInstanceLike InstanceChoiceOp::cloneWithErasedPortsAndReplaceUses(
    const BitVector &erasures) {
  return cloneWithErasedPortsImpl(*this, erasures, /*replaceUses=*/true);
}
