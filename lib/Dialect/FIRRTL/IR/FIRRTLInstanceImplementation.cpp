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

/// `attr`, or the empty attribute of its kind when it is null, so that a
/// missing attribute compares like an empty one.
static DenseBoolArrayAttr orEmpty(DenseBoolArrayAttr attr, MLIRContext *ctx) {
  return attr ? attr : DenseBoolArrayAttr::get(ctx, {});
}
static ArrayAttr orEmpty(ArrayAttr attr, MLIRContext *ctx) {
  return attr ? attr : ArrayAttr::get(ctx, {});
}

static StringRef directionName(bool isOutput) {
  return isOutput ? "out" : "in";
}

Operation *instance_like_impl::lookupReferencedModule(
    Operation *op, SymbolTableCollection &symbolTables,
    FlatSymbolRefAttr moduleName) {
  // The generic lookup walks the parents to the nearest symbol table and
  // resolves the reference through the nested-reference path. An instance
  // sits in a module, perhaps under conditional or layer blocks, whose parent
  // is the circuit: find that circuit with the same walk and ask its table.
  for (Operation *parent = op->getParentOp(); parent;
       parent = parent->getParentOp()) {
    if (auto circuit = dyn_cast<CircuitOp>(parent))
      return symbolTables.getSymbolTable(circuit).lookup(moduleName.getAttr());
    // A nearer symbol table, or an op that may be one: the generic lookup
    // decides.
    if (parent->hasTrait<OpTrait::SymbolTable>() ||
        (parent->getNumRegions() == 1 && !parent->getDialect()))
      break;
  }
  return symbolTables.lookupNearestSymbolFrom(op, moduleName);
}

LogicalResult instance_like_impl::verifyReferencedModule(
    Operation *op, SymbolTableCollection &symbolTables,
    FlatSymbolRefAttr moduleName, const InstancePortAttrs &ports) {
  auto module = dyn_cast_or_null<FModuleLike>(
      moduleName ? lookupReferencedModule(op, symbolTables, moduleName)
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

  MLIRContext *ctx = op->getContext();
  DenseBoolArrayAttr portDirections = orEmpty(ports.portDirections, ctx);
  ArrayAttr portNames = orEmpty(ports.portNames, ctx);
  ArrayAttr portAnnotations = orEmpty(ports.portAnnotations, ctx);
  ArrayAttr domainInfo = orEmpty(ports.domainInfo, ctx);
  ArrayAttr layers = orEmpty(ports.layers, ctx);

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
