//===- FIRRTLNameCarrying.cpp - Names that follow a replacement -----------===//
//
// When a rewrite replaces an op, its `name` moves to the op that defines the
// replacement, provided that op is an expression (pure, without regions) or
// a node or wire.
//
//===----------------------------------------------------------------------===//

#include "orbek/Dialect/FIRRTL/IR/FIRRTLFolding.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLOps.h"
#include "orbek/Support/Naming.h"

#include "mlir/Interfaces/SideEffectInterfaces.h"

using namespace mlir;
using namespace orbek;
using namespace orbek::firrtl;

// Gives null for a null op, a missing `name` or one that is not a string. Once the op has an
// inherent `name`, even an unset one, the discardable attributes are not consulted.
StringAttr orbek::firrtl::getNameAttr(Operation *op) {
  if (!op)
    return {};
  if (op->getPropertiesStorage())
    if (auto inherent = op->getInherentAttr("name"))
      return dyn_cast_or_null<StringAttr>(*inherent);
  return dyn_cast_or_null<StringAttr>(op->getDiscardableAttr("name"));
}

bool orbek::firrtl::canTakeName(Operation *op) {
  if (!op || op->getNumRegions() != 0)
    return false;
  // Nodes and wires are accepted by kind, so they pass whether or not they count as pure.
  return isa<NodeOp, WireOp>(op) || isPure(op);
}

void orbek::firrtl::updateName(PatternRewriter &rewriter, Operation *op,
                               StringAttr name) {
  if (!name || name.getValue().empty() || !canTakeName(op))
    return;
  StringRef chosen = name.getValue();
  if (StringAttr existing = getNameAttr(op)) {
    // When the choice equals the present name, the op is left alone and the rewriter sees no
    // change.
    chosen = chooseName(existing.getValue(), name.getValue());
    if (chosen == existing.getValue())
      return;
  }
  StringAttr newName = rewriter.getStringAttr(chosen);
  rewriter.modifyOpInPlace(op, [&] { op->setAttr("name", newName); });
}

// Unlike `updateName`, this overwrites a name the target already has and notifies no rewriter.
// `passthrough` comes back unchanged in every case.
Value orbek::firrtl::moveNameHint(OpResult old, Value passthrough) {
  Operation *target = passthrough.getDefiningOp();
  StringAttr name = getNameAttr(old.getOwner());
  if (!target || !name || name.getValue().empty() || !canTakeName(target))
    return passthrough;
  target->setAttr("name", name);
  return passthrough;
}

void orbek::firrtl::replaceOpAndCopyName(PatternRewriter &rewriter,
                                         Operation *op, Value newValue) {
  // The name must be read before `replaceOp` erases `op`. A block argument has no defining op, so
  // the name is then lost.
  if (Operation *def = newValue.getDefiningOp())
    updateName(rewriter, def, getNameAttr(op));
  rewriter.replaceOp(op, newValue);
}

// Null, or an op without the `FNamableOp` interface, gives false.
bool orbek::firrtl::hasDroppableName(Operation *op) {
  if (auto namable = dyn_cast_or_null<FNamableOp>(op))
    return namable.hasDroppableName();
  return false;
}
