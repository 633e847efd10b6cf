//===- FIRRTLInstanceImplementation.cpp - Instances against modules -------===//
//
// Compares the port list an instance-like op keeps with the module it names.
// Attributes and types are uniqued, so whole arrays are compared by identity
// first and walked entry by entry only to name the first difference.
//
//===----------------------------------------------------------------------===//

#include "orbek/Dialect/FIRRTL/IR/FIRRTLInstanceImplementation.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLOps.h"

using namespace mlir;
using namespace orbek;
using namespace orbek::firrtl;

/// The attribute `name` of `op` when it has kind `T`, else the empty
/// attribute of that kind, so that a missing or mistyped attribute compares
/// like an empty one.
template <typename T>
static T getAttrOrEmpty(Operation *op, StringRef name) {
  if (auto attr = dyn_cast_or_null<T>(op->getAttr(name)))
    return attr;
  if constexpr (std::is_same_v<T, DenseBoolArrayAttr>)
    return DenseBoolArrayAttr::get(op->getContext(), {});
  else
    return ArrayAttr::get(op->getContext(), {});
}

static StringRef directionName(bool isOutput) {
  return isOutput ? "out" : "in";
}

LogicalResult instance_like_impl::verifyReferencedModule(
    Operation *op, SymbolTableCollection &symbolTables,
    FlatSymbolRefAttr moduleName) {
  auto module = dyn_cast_or_null<FModuleLike>(
      moduleName ? symbolTables.lookupNearestSymbolFrom(op, moduleName)
                 : nullptr);
  if (!module)
    return op->emitOpError("invalid symbol reference");

  auto emitError = [&](const Twine &message) {
    return op->emitOpError(message);
  };
  auto noteModule = [&](InFlightDiagnostic &&diag) {
    diag.attachNote(module.getLoc()) << "original module declared here";
    return failure();
  };

  if (isa<ClassOp>(module.getOperation())) {
    auto diag = emitError("must instantiate a module not a class");
    diag.attachNote(module.getLoc()) << "class declared here";
    return failure();
  }

  size_t numPorts = module.getNumPorts();
  size_t numResults = op->getNumResults();
  if (numPorts != numResults)
    return noteModule(emitError("has a wrong number of results; expected ")
                      << numPorts << " but got " << numResults);

  auto portDirections = getAttrOrEmpty<DenseBoolArrayAttr>(op, "portDirections");
  auto portNames = getAttrOrEmpty<ArrayAttr>(op, "portNames");
  auto portAnnotations = getAttrOrEmpty<ArrayAttr>(op, "portAnnotations");
  auto domainInfo = getAttrOrEmpty<ArrayAttr>(op, "domainInfo");
  auto layers = getAttrOrEmpty<ArrayAttr>(op, "layers");

  if (static_cast<size_t>(portDirections.size()) != numResults)
    return noteModule(emitError("the number of port directions should be "
                                "equal to the number of results"));
  if (portNames.size() != numResults)
    return noteModule(emitError(
        "the number of port names should be equal to the number of results"));
  if (portAnnotations.size() != numResults)
    return noteModule(emitError("the number of result annotations should be "
                                "equal to the number of results"));
  if (domainInfo.size() != numResults)
    return noteModule(
        emitError("has a wrong number of port domain info attributes; "
                  "expected ")
        << numPorts << ", got " << domainInfo.size());

  ArrayAttr modulePortNames = module.getPortNamesAttr();
  if (portNames != modulePortNames) {
    for (size_t i = 0; i != numResults; ++i)
      if (portNames[i] != modulePortNames[i])
        return noteModule(emitError("name for port ")
                          << i << " must be " << modulePortNames[i]
                          << ", but got " << portNames[i]);
  }

  for (size_t i = 0; i != numResults; ++i) {
    Type portType = module.getPortType(i);
    Type resultType = op->getResult(i).getType();
    if (portType != resultType)
      return noteModule(emitError("result type for ")
                        << portNames[i] << " must be " << portType
                        << ", but got " << resultType);
  }

  DenseBoolArrayAttr moduleDirections = module.getPortDirectionsAttr();
  if (portDirections != moduleDirections) {
    if (portDirections.size() != moduleDirections.size())
      return noteModule(emitError("has a wrong number of directions; expected ")
                        << moduleDirections.size() << " but got "
                        << portDirections.size());
    for (size_t i = 0; i != numResults; ++i)
      if (portDirections[i] != moduleDirections[i])
        return noteModule(emitError("direction for ")
                          << portNames[i] << " must be \""
                          << directionName(moduleDirections[i])
                          << "\", but got \""
                          << directionName(portDirections[i]) << "\"");
  }

  for (size_t i = 0; i != numResults; ++i) {
    Attribute moduleDomains = module.getDomainInfoAttrForPort(i);
    if (domainInfo[i] != moduleDomains)
      return noteModule(emitError("domain info for ")
                        << portNames[i] << " must be '" << moduleDomains
                        << "', but got '" << domainInfo[i] << "'");
  }

  ArrayAttr moduleLayers = module.getLayersAttr();
  if (layers != moduleLayers)
    return noteModule(emitError("layers must be ")
                      << moduleLayers << ", but got " << layers);

  return success();
}
