//===- FIRRTLPortVerification.cpp - Checks of port attributes ---*- C++ -*-===//
//
// The verifier that every module-like op runs on its seven port attributes.
// It establishes what the port accessors of the module-like interface rely
// on: every attribute present, of the right kind, with one entry per port
// (or empty where that means "none").
//
//===----------------------------------------------------------------------===//

#include "orbek/Dialect/FIRRTL/IR/FIRRTLOpInterfaces.h"

using namespace mlir;
using namespace orbek;
using namespace orbek::firrtl;

/// Whether an array entry is a non-null attribute of kind `AttrTy`; arrays
/// built in C++ may hold null entries.
template <typename AttrTy>
static bool isNonNull(Attribute attr) {
  return llvm::isa_and_nonnull<AttrTy>(attr);
}

/// Whether `type`, on a port that is an output when `output` is set, carries
/// a probe in input position.
static bool hasInputProbe(Type type, bool output) {
  auto firrtlType = dyn_cast<FIRRTLType>(type);
  if (!firrtlType || !firrtlType.getRecursiveTypeProperties().containsReference)
    return false;
  if (isa<RefType>(type))
    return !output;
  if (auto vector = dyn_cast<OpenVectorType>(type))
    return hasInputProbe(vector.getElementType(), output);
  if (auto bundle = dyn_cast<OpenBundleType>(type))
    return llvm::any_of(bundle.getElements(), [&](auto &element) {
      return hasInputProbe(element.type, output != element.isFlip);
    });
  return false;
}

/// Rejects a probe that would flow into the module.
static LogicalResult verifyNoInputProbes(FModuleLike module) {
  for (const PortInfo &port : module.getPorts()) {
    bool output =
        port.direction == Direction::Out && !isTypeInOut(port.type);
    if (hasInputProbe(port.type, output))
      return emitError(port.loc, "input probe not allowed");
  }
  return success();
}

LogicalResult firrtl::verifyModuleLikeOpInterface(FModuleLike module) {
  // Port types define the port count.
  ArrayAttr types = module.getPortTypesAttr();
  if (!types || !llvm::all_of(types, isNonNull<TypeAttr>))
    return module.emitOpError("requires valid port types");
  size_t numPorts = types.size();

  DenseBoolArrayAttr directions = module.getPortDirectionsAttr();
  if (!directions)
    return module.emitOpError("requires valid port direction");
  if (static_cast<size_t>(directions.size()) != numPorts)
    return module.emitOpError("requires ") << numPorts << " port directions";

  ArrayAttr names = module.getPortNamesAttr();
  if (!names)
    return module.emitOpError("requires valid port names");
  if (names.size() != numPorts)
    return module.emitOpError("requires ") << numPorts << " port names";
  if (!llvm::all_of(names, isNonNull<StringAttr>))
    return module.emitOpError("port names should all be string attributes");
  // The port list prints each name bare, which drops a type it may carry.
  if (llvm::any_of(names, [](Attribute name) {
        return !isa<NoneType>(cast<StringAttr>(name).getType());
      }))
    return module.emitOpError("port names must not carry a type");

  ArrayAttr annotations = module.getPortAnnotationsAttr();
  if (!annotations)
    return module.emitOpError("requires valid port annotations");
  if (!annotations.empty() && annotations.size() != numPorts)
    return module.emitOpError("requires ") << numPorts << " port annotations";
  for (Attribute entry : annotations) {
    auto portAnnotations = dyn_cast_or_null<ArrayAttr>(entry);
    if (!portAnnotations)
      return module.emitOpError(
          "requires port annotations be array attributes");
    if (!llvm::all_of(portAnnotations, isNonNull<DictionaryAttr>))
      return module.emitOpError(
          "annotations must be dictionaries or subannotations");
  }

  ArrayAttr symbols = module.getPortSymbolsAttr();
  if (!symbols)
    return module.emitOpError("requires valid port symbols");
  if (!symbols.empty() && symbols.size() != numPorts)
    return module.emitOpError("requires ") << numPorts << " port symbols";
  if (!llvm::all_of(symbols, isNonNull<hw::InnerSymAttr>))
    return module.emitOpError("port symbols should all be InnerSym attributes");

  ArrayAttr locations = module.getPortLocationsAttr();
  if (!locations)
    return module.emitOpError("requires valid port locations");
  if (locations.size() != numPorts)
    return module.emitOpError("requires ") << numPorts << " port locations";
  if (!llvm::all_of(locations, isNonNull<LocationAttr>))
    return module.emitOpError("port locations should all be locations");

  ArrayAttr domainInfo = module.getDomainInfoAttr();
  if (!domainInfo)
    return module.emitOpError("requires valid port domain associations");
  if (!domainInfo.empty() && domainInfo.size() != numPorts)
    return module.emitOpError("requires ")
           << numPorts << " port domain associations, but has "
           << domainInfo.size();

  if (!domainInfo.empty()) {
    SmallVector<PortInfo> ports = module.getPorts();
    for (auto [i, port] : llvm::enumerate(ports)) {
      auto associations = dyn_cast_or_null<ArrayAttr>(domainInfo[i]);
      if (!associations)
        return module.emitOpError("domain associations for port '")
               << port.getName() << "' must be an 'ArrayAttr'";
      if (isa<DomainType>(port.type)) {
        if (!associations.empty())
          return module.emitOpError("domain type port '")
                 << port.getName() << "' must have empty domain associations";
        continue;
      }
      for (Attribute association : associations) {
        auto index = dyn_cast_or_null<IntegerAttr>(association);
        if (!index)
          return module.emitOpError("domain associations for port '")
                 << port.getName()
                 << "' must be an 'ArrayAttr<IntegerAttr>'";
        // The text names the associated port, and reads the index back as
        // ui32; an index of another type would not survive it.
        if (!index.getType().isUnsignedInteger(32))
          return module.emitOpError("domain associations for port '")
                 << port.getName() << "' must be 'ui32' integers, but got "
                 << index;
        uint64_t target = index.getValue().getZExtValue();
        if (target >= numPorts)
          return module.emitOpError("has domain association ")
                 << target << " for port '" << port.getName()
                 << "', but the module only has " << numPorts << " ports";
        if (!isa<DomainType>(ports[target].type))
          return module.emitOpError("has port '")
                 << port.getName()
                 << "' which has a domain association with non-domain port '"
                 << ports[target].getName() << "'";
      }
    }
  }

  if (module->getNumRegions() != 1)
    return module.emitOpError("requires one region");

  return verifyNoInputProbes(module);
}
