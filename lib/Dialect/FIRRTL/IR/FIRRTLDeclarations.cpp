//===- FIRRTLDeclarations.cpp - Wires, nodes and verbatim wires -----------===//
//
// The hand-written parts of `firrtl.wire` (domain associations and symbol
// uses), `firrtl.node` (result-type inference) and `firrtl.verbatim.wire`
// (result naming). The shared parts of the forceable declarations come from
// FIRRTLDeclarations.td and FIRRTLForceable.cpp; registers are in
// FIRRTLRegisterOps.cpp.
//
//===----------------------------------------------------------------------===//

#include "orbek/Dialect/FIRRTL/IR/FIRRTLDeclarations.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLLayers.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLOps.h"

#include "llvm/ADT/MapVector.h"
#include "llvm/ADT/StringExtras.h"

using namespace mlir;
using namespace orbek;
using namespace orbek::firrtl;

//===----------------------------------------------------------------------===//
// firrtl.wire
//===----------------------------------------------------------------------===//

LogicalResult WireOp::verify() {
  auto domains = getDomains();
  if (isa<DomainType>(getResult().getType())) {
    if (!domains.empty())
      return emitOpError("of domain type must not have domain associations");
    return success();
  }

  // Every operand of a kind after the first collides with the first; one
  // error per colliding kind, in the order the kinds first occur. A kind is
  // the domain type's symbol.
  struct Kind {
    Value first;
    SmallVector<Value, 2> colliding;
  };
  llvm::MapVector<Attribute, Kind> kinds;
  for (Value domain : domains) {
    // The operand constraint has already checked the type.
    auto type = dyn_cast<DomainType>(domain.getType());
    if (!type)
      continue;
    Kind &kind = kinds[type.getName()];
    if (!kind.first)
      kind.first = domain;
    else
      kind.colliding.push_back(domain);
  }

  bool failed = false;
  for (auto &[name, kind] : kinds) {
    if (kind.colliding.empty())
      continue;
    failed = true;
    auto symbol = dyn_cast_if_present<FlatSymbolRefAttr>(name);
    InFlightDiagnostic diag =
        emitOpError("associated with multiple operands of '")
        << (symbol ? symbol.getValue() : StringRef()) << "' kind";
    diag.attachNote(kind.first.getLoc()) << "first domain operand here";
    for (Value other : kind.colliding)
      diag.attachNote(other.getLoc())
          << "additional colliding domain operand here";
  }
  return failure(failed);
}

LogicalResult WireOp::verifySymbolUses(SymbolTableCollection &symbolTables) {
  Type type = getResult().getType();
  if (auto refType = dyn_cast<RefType>(type))
    return verifyProbeType(refType, getLoc(),
                           (*this)->getParentOfType<CircuitOp>(),
                           symbolTables, "'firrtl.wire' op is");
  if (auto domainType = dyn_cast<DomainType>(type))
    return domainType.verifySymbolUses(*this, symbolTables);
  return success();
}

//===----------------------------------------------------------------------===//
// firrtl.node
//===----------------------------------------------------------------------===//

LogicalResult NodeOp::inferReturnTypes(
    MLIRContext *, std::optional<Location> location, ValueRange operands,
    DictionaryAttr, OpaqueProperties properties, RegionRange,
    SmallVectorImpl<Type> &inferredReturnTypes) {
  if (operands.empty())
    return failure();
  Type inputType = operands.front().getType();
  inferredReturnTypes.push_back(inputType);

  auto *props = properties.as<Properties *>();
  if (!props || !props->getForceable())
    return success();
  RefType refType = firrtl::detail::getForceableResultType(true, inputType);
  if (!refType) {
    if (location)
      mlir::emitError(*location, "cannot force a node of type ") << inputType;
    return failure();
  }
  inferredReturnTypes.push_back(refType);
  return success();
}

//===----------------------------------------------------------------------===//
// firrtl.verbatim.wire
//===----------------------------------------------------------------------===//

StringRef firrtl::getVerbatimResultName(StringRef text) {
  // One leading backtick marks a macro name.
  text.consume_front("`");
  return text.take_while([](char c) { return llvm::isAlnum(c) || c == '_'; });
}

void VerbatimWireOp::getAsmResultNames(OpAsmSetValueNameFn setNameFn) {
  StringAttr text = getTextAttr();
  StringRef name = getVerbatimResultName(text ? text.getValue() : "");
  if (!name.empty())
    setNameFn(getResult(), name);
}
