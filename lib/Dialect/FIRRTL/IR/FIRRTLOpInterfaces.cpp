//===- FIRRTLOpInterfaces.cpp - Op interfaces of firrtl ---------*- C++ -*-===//
//
// The generated interface definitions and the shared routines behind the
// module-like interface: port records, port symbols, the port count of any op
// and the names of body block arguments.
//
//===----------------------------------------------------------------------===//

#include "orbek/Dialect/FIRRTL/IR/FIRRTLOpInterfaces.h"

using namespace mlir;
using namespace orbek;
using namespace orbek::firrtl;

#include "orbek/Dialect/FIRRTL/IR/FIRRTLOpInterfaces.cpp.inc"

uint64_t firrtl::getNumPorts(Operation *op) {
  if (auto module = dyn_cast<FModuleLike>(op)) {
    ArrayAttr types = module.getPortTypesAttr();
    return types ? types.size() : 0;
  }
  return op->getNumResults();
}

SmallVector<PortInfo> firrtl::detail::getPortsImpl(FModuleLike module) {
  SmallVector<PortInfo> ports;
  size_t numPorts = getNumPorts(module);
  ports.reserve(numPorts);
  ArrayAttr domainInfo = module.getDomainInfoAttr();
  for (size_t i = 0; i != numPorts; ++i) {
    Attribute domains;
    if (domainInfo && !domainInfo.empty())
      domains = domainInfo[i];
    ports.emplace_back(module.getPortNameAttr(i), module.getPortType(i),
                       module.getPortDirection(i), module.getPortSymbolAttr(i),
                       module.getPortLocation(i),
                       AnnotationSet::forPort(module, i), domains);
  }
  return ports;
}

/// Whether a port symbol entry names anything.
static bool hasProperty(Attribute symbol) {
  auto innerSym = dyn_cast_or_null<hw::InnerSymAttr>(symbol);
  return innerSym && !innerSym.empty();
}

void FModuleLike::fixupPortSymsArray(SmallVectorImpl<Attribute> &symbols,
                                     MLIRContext *context) {
  if (llvm::none_of(symbols, hasProperty)) {
    symbols.clear();
    return;
  }
  auto empty = hw::InnerSymAttr::get(context);
  for (Attribute &symbol : symbols)
    if (!symbol)
      symbol = empty;
}

void firrtl::detail::setPortSymbolAttr(FModuleLike module, size_t portIndex,
                                       hw::InnerSymAttr symbol) {
  MLIRContext *context = module->getContext();
  SmallVector<Attribute> symbols;
  if (ArrayAttr stored = module.getPortSymbolsAttr())
    symbols.assign(stored.begin(), stored.end());
  if (symbols.empty()) {
    // Nothing to record: keep the compressed form and leave the op alone.
    if (!hasProperty(symbol))
      return;
    symbols.assign(getNumPorts(module), hw::InnerSymAttr::get(context));
  }
  if (portIndex >= symbols.size())
    return;
  symbols[portIndex] = symbol;
  FModuleLike::fixupPortSymsArray(symbols, context);
  module.setPortSymbolsAttr(ArrayAttr::get(context, symbols));
}

void firrtl::getAsmBlockArgumentNamesImpl(Operation *op, Region &region,
                                          OpAsmSetValueNameFn setNameFn) {
  if (region.empty())
    return;
  // Read the names generically: this also runs on ops that failed
  // verification, whose attributes may be of any kind.
  auto names = dyn_cast_or_null<ArrayAttr>(op->getAttr("portNames"));
  if (!names)
    return;
  Block &block = region.front();
  if (names.empty() || names.size() != block.getNumArguments())
    return;
  for (auto [argument, name] : llvm::zip(block.getArguments(), names)) {
    auto text = dyn_cast<StringAttr>(name);
    if (text && !text.getValue().empty())
      setNameFn(argument, text.getValue());
  }
}
