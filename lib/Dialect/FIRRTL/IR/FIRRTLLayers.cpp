//===- FIRRTLLayers.cpp - Layer sets and layer compatibility ----*- C++ -*-===//
//
// Layer references are paths: a root layer of the circuit followed by the
// layers nested in it.
//
//===----------------------------------------------------------------------===//

#include "orbek/Dialect/FIRRTL/IR/FIRRTLLayers.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLOpInterfaces.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLOps.h"
#include "orbek/Dialect/FIRRTL/Utils/FIRRTLFieldRefs.h"
#include "orbek/Support/FieldRef.h"
#include "llvm/ADT/STLExtras.h"

using namespace mlir;
using namespace orbek;
using namespace orbek::firrtl;

// Works out which layers are in force at an operation or a value and checks whether they cover the
// layers that something else requires. The ambient set comes from a walk up the parent ops, and a
// value adds the layer held in its reference type. The compatibility check runs the prefix test
// once per required layer and gathers all failures into one diagnostic, sorted with the comparator
// that comes first here. Probe types are checked separately, by resolving their layer symbol in
// the circuit.
bool LayerSetCompare::operator()(SymbolRefAttr lhs, SymbolRefAttr rhs) const {
  // Attributes are uniqued, so this inequality is a pointer test, and the strings are compared
  // only when the names differ.
  if (lhs.getRootReference() != rhs.getRootReference())
    if (int order = lhs.getRootReference().getValue().compare(
            rhs.getRootReference().getValue()))
      return order < 0;
  ArrayRef<FlatSymbolRefAttr> lhsNested = lhs.getNestedReferences();
  ArrayRef<FlatSymbolRefAttr> rhsNested = rhs.getNestedReferences();
  for (auto [lhsName, rhsName] : llvm::zip(lhsNested, rhsNested))
    if (lhsName != rhsName)
      if (int order = lhsName.getValue().compare(rhsName.getValue()))
        return order < 0;
  // All shared components are equal here, so the enclosing layer sorts before the layers nested in
  // it: @A, @A::@B, @A::@B::@C, @A::@C.
  return lhsNested.size() < rhsNested.size();
}

LayerSet firrtl::getAmbientLayersAt(Operation *op) {
  LayerSet layers;
  // The walk starts at the op itself, so a layer block counts its own layer. A null op gives an
  // empty set.
  for (Operation *current = op; current;
       current = current->getParentOp()) {
    if (auto module = dyn_cast<FModuleLike>(current)) {
      if (ArrayAttr enabled = module.getLayersAttr())
        for (Attribute entry : enabled)
          if (auto layer = dyn_cast_or_null<SymbolRefAttr>(entry))
            layers.insert(layer);
      // The module's enabled layers are the last to be added; ops around the module do not
      // contribute.
      break;
    }
    if (auto block = dyn_cast<LayerBlockOp>(current))
      if (SymbolRefAttr layer = block.getLayerNameAttr())
        layers.insert(layer);
  }
  return layers;
}

LayerSet firrtl::getLayersFor(Value value) {
  LayerSet layers =
      getAmbientLayersAt(getFieldRefFromValue(value).getDefiningOp());
  if (auto refType = dyn_cast<RefType>(value.getType()))
    if (SymbolRefAttr layer = refType.getLayer())
      layers.insert(layer);
  return layers;
}

bool firrtl::isLayerCompatibleWith(SymbolRefAttr layer,
                                   const LayerSet &layers) {
  if (layers.contains(layer))
    return true;
  if (!layer)
    return false;
  ArrayRef<FlatSymbolRefAttr> nested = layer.getNestedReferences();
  return llvm::any_of(layers, [&](SymbolRefAttr member) {
    if (!member || member.getRootReference() != layer.getRootReference())
      return false;
    ArrayRef<FlatSymbolRefAttr> memberNested = member.getNestedReferences();
    // A member covers the layer when the layer's path is a prefix of its own. For @A::@B, the
    // member @A::@B::@C passes, while @A has no nested name to match and fails.
    return memberNested.size() >= nested.size() &&
           memberNested.take_front(nested.size()) == nested;
  });
}

LogicalResult firrtl::checkLayerCompatibility(Operation *op,
                                              const LayerSet &required,
                                              const LayerSet &available,
                                              const Twine &errorMsg,
                                              const Twine &noteMsg) {
  SmallVector<SymbolRefAttr> missing;
  for (SymbolRefAttr layer : required)
    if (!isLayerCompatibleWith(layer, available))
      missing.push_back(layer);
  if (missing.empty())
    return success();
  llvm::sort(missing, LayerSetCompare());
  InFlightDiagnostic diag = op->emitOpError(errorMsg);
  Diagnostic &note = diag.attachNote();
  note << noteMsg << ": ";
  llvm::interleave(
      missing, [&](SymbolRefAttr layer) { note << layer; },
      [&] { note << ", "; });
  return failure();
}

LogicalResult firrtl::verifyProbeType(RefType type, Location loc,
                                      Operation *circuit,
                                      SymbolTableCollection &symbolTables,
                                      const Twine &start) {
  SymbolRefAttr layer = type.getLayer();
  if (!layer)
    return success();
  // Without a circuit there is nothing to search, so a type with a layer is then reported as
  // naming an undefined one.
  Operation *found =
      circuit ? symbolTables.lookupSymbolIn(circuit, layer) : nullptr;
  if (!found)
    return emitError(loc) << start << " associated with layer '" << layer
                          << "', but this layer was not defined";
  if (isa<LayerOp>(found))
    return success();
  auto diag = emitError(loc)
              << start << " associated with layer '" << layer
              << "', but symbol '" << layer << "' does not refer to a '"
              << "firrtl.layer" << "' op";
  diag.attachNote(found->getLoc()) << "symbol refers to this op";
  return failure();
}
