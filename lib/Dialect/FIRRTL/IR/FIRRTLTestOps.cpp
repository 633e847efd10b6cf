//===- FIRRTLTestOps.cpp - Formal and simulation tests --------------------===//
//
// A test names the module under test. A formal test accepts any module-like
// op; a simulation test drives its target through four fixed ports, clock,
// init, done and success, and lets it have further property ports only.
//
//===----------------------------------------------------------------------===//

#include "orbek/Dialect/FIRRTL/IR/FIRRTLOps.h"

using namespace mlir;
using namespace orbek;
using namespace orbek::firrtl;

/// The module-like op `moduleName` names, or null after reporting why there
/// is none.
static FModuleLike lookupTestTarget(Operation *op, FlatSymbolRefAttr moduleName,
                                    SymbolTableCollection &symbolTables) {
  // The name is resolved in the symbol table closest to the test op, and the collection keeps the
  // tables it builds, so several tests can share one.
  Operation *target = symbolTables.lookupNearestSymbolFrom(op, moduleName);
  if (!target) {
    op->emitOpError("targets unknown module ") << moduleName;
    return {};
  }
  auto module = dyn_cast<FModuleLike>(target);
  // A symbol that exists but is not module-like leaves `module` null, so the return below gives
  // callers the same null as an unknown name.
  if (!module) {
    auto diag = op->emitOpError("target ") << moduleName << " is not a module";
    diag.attachNote(target->getLoc()) << "target defined here";
  }
  return module;
}

LogicalResult FormalOp::verifySymbolUses(SymbolTableCollection &symbolTables) {
  // A null target has already been reported, so the result is only turned into a failure here.
  return success(
      lookupTestTarget(*this, getModuleNameAttr(), symbolTables) != nullptr);
}

namespace {
/// One of the ports every simulation target begins with.
struct SimulationPort {
  StringLiteral name;
  Direction direction;
  // Used only in the error text, while `hasType` makes the decision; the two must describe the
  // same type.
  StringLiteral typeName;
  bool (*hasType)(Type);
};
} // namespace

static bool isClock(Type type) { return isa<ClockType>(type); }
static bool isUInt1(Type type) {
  auto uint = dyn_cast<UIntType>(type);
  return uint && uint.getWidthOrSentinel() == 1;
}

static StringRef describe(Direction direction) {
  return direction == Direction::In ? "an input" : "an output";
}

LogicalResult
SimulationOp::verifySymbolUses(SymbolTableCollection &symbolTables) {
  FlatSymbolRefAttr moduleName = getModuleNameAttr();
  FModuleLike module = lookupTestTarget(*this, moduleName, symbolTables);
  if (!module)
    return failure();

  // Callers stream the rest of the sentence into the returned diagnostic, which then converts to
  // failure. The note is separate from the main message, so attaching it first does not disturb
  // that text.
  auto emitTargetError = [&]() {
    auto diag = emitOpError("target ") << moduleName << " ";
    diag.attachNote(module.getLoc()) << "target defined here";
    return diag;
  };

  size_t numPorts = module.getNumPorts();
  // This must come before the loop below, which reads ports 0 to 3 by index.
  if (numPorts < 4)
    return emitTargetError()
           << "must have at least 4 ports, got " << numPorts << " instead";

  static const SimulationPort fixedPorts[] = {
      {"clock", Direction::In, "clock", isClock},
      {"init", Direction::In, "uint<1>", isUInt1},
      {"done", Direction::Out, "uint<1>", isUInt1},
      {"success", Direction::Out, "uint<1>", isUInt1},
  };
  // Name, direction and type are checked in that order, and the first mismatch ends verification.
  // If port 1 is called "reset", the error says that port 1 must be called "init".
  for (auto [index, expected] : llvm::enumerate(fixedPorts)) {
    StringAttr name = module.getPortNameAttr(index);
    if (name.getValue() != expected.name)
      return emitTargetError() << "port " << index << " must be called \""
                               << expected.name << "\", got " << name
                               << " instead";
    Direction direction = module.getPortDirection(index);
    if (direction != expected.direction)
      return emitTargetError()
             << "port " << name << " must be " << describe(expected.direction)
             << ", got " << describe(direction) << " instead";
    Type type = module.getPortType(index);
    if (!expected.hasType(type))
      return emitTargetError()
             << "port " << name << " must be a '!firrtl." << expected.typeName
             << "', got " << type << " instead";
  }

  // With exactly four ports this loop does not run. Further ports may have either direction, since
  // only their type is checked.
  for (size_t index = 4; index != numPorts; ++index) {
    Type type = module.getPortType(index);
    if (!isa<PropertyType>(type))
      return emitTargetError() << "port " << index
                               << " may only be a property type, got " << type
                               << " instead";
  }
  return success();
}
