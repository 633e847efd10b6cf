//===- FIRRTLLayerBlock.cpp - Layer blocks --------------------------------===//
//
// A layer block mirrors the layer nesting of the circuit, captures no
// property values from outside other than constant ones, and drives only
// destinations declared in it. The body check visits each op once; values
// count as inside when their block was entered during the walk, and field
// references and the constness of captured values come from caches kept for
// one check.
//
//===----------------------------------------------------------------------===//

#include "orbek/Dialect/FIRRTL/IR/FIRRTLOps.h"
#include "orbek/Dialect/FIRRTL/Utils/FieldRefCache.h"
#include "mlir/Interfaces/SideEffectInterfaces.h"
#include "llvm/ADT/DenseMap.h"
#include "llvm/ADT/DenseSet.h"

using namespace mlir;
using namespace orbek;
using namespace orbek::firrtl;

/// The op that holds `op`, looking through when and match blocks; null when
/// the climb leaves the IR.
static Operation *getEffectiveParent(Operation *op) {
  Operation *parent = op->getParentOp();
  while (isa_and_nonnull<WhenOp, MatchOp>(parent))
    parent = parent->getParentOp();
  return parent;
}

static LogicalResult verifyNesting(LayerBlockOp op) {
  SymbolRefAttr layerName = op.getLayerName();
  bool isNested = !layerName.getNestedReferences().empty();
  Operation *parent = getEffectiveParent(op);
  if (!isNested) {
    if (isa_and_nonnull<FModuleOp>(parent))
      return success();
    InFlightDiagnostic diag =
        op.emitOpError("has an un-nested layer symbol, but does not have a "
                       "'firrtl.module' op as a parent");
    if (parent)
      diag.attachNote(parent->getLoc()) << "illegal parent op defined here";
    return failure();
  }

  auto parentBlock = dyn_cast_or_null<LayerBlockOp>(parent);
  if (!parentBlock) {
    InFlightDiagnostic diag = op.emitOpError("has a nested layer symbol, but "
                                             "does not have a '")
                              << LayerBlockOp::getOperationName()
                              << "' op as a parent'";
    if (parent)
      diag.attachNote(parent->getLoc()) << "illegal parent op defined here";
    return failure();
  }

  // The parent's layer is this layer's path without its last element.
  SymbolRefAttr parentName = parentBlock.getLayerNameAttr();
  ArrayRef<FlatSymbolRefAttr> nested = layerName.getNestedReferences();
  if (!parentName ||
      parentName.getRootReference() != layerName.getRootReference() ||
      parentName.getNestedReferences() != nested.drop_back()) {
    InFlightDiagnostic diag =
        op.emitOpError("is nested under an illegal layer block");
    diag.attachNote(parentBlock->getLoc())
        << "illegal parent layer block defined here";
    return failure();
  }
  return success();
}

/// The block that holds `value`: its producer's, or its owner as argument.
static Block *getDefiningBlock(Value value) {
  if (auto arg = dyn_cast<BlockArgument>(value))
    return arg.getOwner();
  Operation *op = value.getDefiningOp();
  return op ? op->getBlock() : nullptr;
}

namespace {
/// Whether a property value is computed from constants alone: by ops without
/// memory effects or regions, whose property operands are such values too.
/// A lowering can copy such a value into the layer block, and these are the
/// values that merging equal ops (CSE) may substitute for ones inside. Each
/// op is examined once per cache; a cycle of ops is not constant.
class ConstantPropertyCache {
public:
  bool isConstant(Value value) {
    Operation *root = value.getDefiningOp();
    if (!root)
      return false;
    if (auto it = states.find(root); it != states.end())
      return it->second == State::Constant;

    // Depth-first over the producers of property operands; a frame holds an
    // op and the next of its operands to look at.
    SmallVector<std::pair<Operation *, unsigned>> stack;
    enter(root, stack);
    while (!stack.empty()) {
      Operation *op = stack.back().first;
      std::optional<State> decided = resume(stack);
      if (!decided)
        continue;
      states[op] = *decided;
      stack.pop_back();
    }
    return states[root] == State::Constant;
  }

private:
  enum class State { Visiting, Constant, NotConstant };
  using Stack = SmallVectorImpl<std::pair<Operation *, unsigned>>;

  void enter(Operation *op, Stack &stack) {
    states[op] = State::Visiting;
    stack.push_back({op, 0});
  }

  /// The state of the op of the top frame once its operands from the
  /// frame's position on are decided; none after entering an undecided
  /// producer.
  std::optional<State> resume(Stack &stack) {
    auto [op, next] = stack.back();
    if (op->getNumRegions() != 0 || !isMemoryEffectFree(op))
      return State::NotConstant;
    for (unsigned e = op->getNumOperands(); next != e; ++next) {
      Value operand = op->getOperand(next);
      if (!isa<PropertyType>(operand.getType()))
        continue;
      Operation *producer = operand.getDefiningOp();
      if (!producer)
        return State::NotConstant;
      auto it = states.find(producer);
      if (it == states.end()) {
        stack.back().second = next;
        enter(producer, stack);
        return std::nullopt;
      }
      // A producer still being visited lies on a cycle through `op`.
      if (it->second != State::Constant)
        return State::NotConstant;
    }
    return State::Constant;
  }

  llvm::DenseMap<Operation *, State> states;
};
} // namespace

static LogicalResult verifyBody(LayerBlockOp op) {
  Block *body = op.getBodyBlock();
  if (!body)
    return success();

  // Blocks entered so far: the body and the blocks of every visited op. In a
  // valid module a value used here is defined in the user's block or in one
  // enclosing it, so it is inside exactly when its block was entered.
  llvm::SmallPtrSet<Block *, 8> inside;
  inside.insert(body);
  FieldRefCache fieldRefs;
  ConstantPropertyCache constants;

  auto check = [&](Operation *visited) -> WalkResult {
    if (isa<LayerBlockOp>(visited))
      return WalkResult::skip();
    for (Region &region : visited->getRegions())
      for (Block &block : region)
        inside.insert(&block);

    for (Value operand : visited->getOperands()) {
      Operation *producer = operand.getDefiningOp();
      if (producer && inside.contains(producer->getBlock()))
        continue;
      if (!isa<PropertyType>(operand.getType()) ||
          constants.isConstant(operand))
        continue;
      InFlightDiagnostic diag = op.emitOpError("captures a property operand");
      diag.attachNote(operand.getLoc()) << "operand is defined here";
      diag.attachNote(visited->getLoc()) << "operand is used here";
      return WalkResult::interrupt();
    }

    // A probe definition may drive a probe declared outside.
    auto connect = dyn_cast<FConnectLike>(visited);
    if (!connect || visited->getNumOperands() < 2 || isa<RefDefineOp>(visited))
      return WalkResult::advance();
    Value dest = connect.getDest();
    // A destination with flipped fields is driven in both directions.
    if (auto baseType = dyn_cast<FIRRTLBaseType>(dest.getType()))
      if (!baseType.isPassive())
        return WalkResult::advance();
    Value root = fieldRefs.getFieldRefFromValue(dest).getValue();
    if (root && inside.contains(getDefiningBlock(root)))
      return WalkResult::advance();
    InFlightDiagnostic diag = visited->emitOpError(
        "connects to a destination which is defined outside its enclosing "
        "layer block");
    diag.attachNote(op.getLoc()) << "enclosing layer block is defined here";
    if (root)
      diag.attachNote(root.getLoc()) << "destination is defined here";
    return WalkResult::interrupt();
  };

  for (Operation &child : *body)
    if (child.walk<WalkOrder::PreOrder>(check).wasInterrupted())
      return failure();
  return success();
}

LogicalResult LayerBlockOp::verify() {
  if (failed(verifyNesting(*this)))
    return failure();
  return verifyBody(*this);
}

LogicalResult
LayerBlockOp::verifySymbolUses(SymbolTableCollection &symbolTables) {
  Operation *layer =
      symbolTables.lookupNearestSymbolFrom(*this, getLayerNameAttr());
  if (!isa_and_nonnull<LayerOp>(layer))
    return emitOpError("invalid symbol reference");
  return success();
}
