//===- FIRRTLDrivers.cpp - The values that drive a value ------------------===//

#include "orbek/Dialect/FIRRTL/Utils/FIRRTLDrivers.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLOps.h"
#include "orbek/Dialect/FIRRTL/Utils/FIRRTLFieldRefs.h"

#include "llvm/ADT/DenseSet.h"
#include "llvm/ADT/SmallPtrSet.h"

using namespace mlir;
using namespace orbek;
using namespace orbek::firrtl;

/// How a value answers the question of its driver.
enum class DriverKind {
  /// It drives itself.
  Driver,
  /// Connects drive it: an output port, an instance input, a wire.
  Driven,
  /// It passes on the value of its operand 0: a node, cast, pad or tail.
  PassThrough,
};

static DriverKind classify(Value value, bool lookThroughWires,
                           bool lookThroughNodes, bool lookThroughCasts) {
  if (auto arg = dyn_cast<BlockArgument>(value)) {
    auto module = dyn_cast_or_null<FModuleLike>(arg.getOwner()->getParentOp());
    DenseBoolArrayAttr directions =
        module ? module.getPortDirectionsAttr() : DenseBoolArrayAttr();
    // Only ports of module-like ops are driven from inside the body.
    if (!directions || arg.getArgNumber() >= directions.asArrayRef().size())
      return DriverKind::Driver;
    return directions[arg.getArgNumber()] ? DriverKind::Driven
                                          : DriverKind::Driver;
  }

  Operation *op = value.getDefiningOp();
  if (auto instance = dyn_cast<InstanceOp>(op)) {
    ArrayRef<bool> directions = instance.getPortDirectionsAttr()
                                    ? instance.getPortDirectionsAttr().asArrayRef()
                                    : ArrayRef<bool>();
    unsigned index = cast<OpResult>(value).getResultNumber();
    if (index >= directions.size() || directions[index])
      return DriverKind::Driver;
    return DriverKind::Driven;
  }
  if (lookThroughWires && isa<WireOp>(op))
    return DriverKind::Driven;
  bool passes = isa<PadPrimOp, TailPrimOp>(op) ||
                (lookThroughNodes && isa<NodeOp>(op)) ||
                (lookThroughCasts &&
                 isa<AsAsyncResetPrimOp, AsClockPrimOp, AsUIntPrimOp,
                     AsSIntPrimOp>(op));
  if (passes && op->getNumOperands() != 0)
    return DriverKind::PassThrough;
  return DriverKind::Driver;
}

/// The connect-like op using `use` as its destination, or null.
static FConnectLike getConnectDriving(OpOperand &use) {
  auto connect = dyn_cast<FConnectLike>(use.getOwner());
  if (!connect || use.getOwner()->getNumOperands() < 2 ||
      connect.getDest() != use.get())
    return {};
  return connect;
}

Value firrtl::getDriverFromConnect(Value value) {
  if (!value)
    return {};
  for (OpOperand &use : value.getUses())
    if (FConnectLike connect = getConnectDriving(use))
      return connect.getSrc();
  return {};
}

Value firrtl::getModuleScopedDriver(Value value, bool lookThroughWires,
                                    bool lookThroughNodes,
                                    bool lookThroughCasts) {
  // Connects between wires may form a cycle, which has no driver.
  SmallPtrSet<void *, 8> visited;
  while (value && visited.insert(value.getAsOpaquePointer()).second) {
    switch (classify(value, lookThroughWires, lookThroughNodes,
                     lookThroughCasts)) {
    case DriverKind::Driver:
      return value;
    case DriverKind::Driven:
      value = getDriverFromConnect(value);
      break;
    case DriverKind::PassThrough:
      value = value.getDefiningOp()->getOperand(0);
      break;
    }
  }
  return {};
}

namespace {
/// A value whose users are being searched for connects driving it.
struct SearchEntry {
  FieldRef dst, src;
  Value searched;
  Value::use_iterator next;
  /// The field of `searched` that the walk is heading for; 0 once reached.
  uint64_t filter;
};
} // namespace

/// The element of `type` that `user`, a subfield or subindex of a value of
/// that type, selects: its index and first field ID.
static std::optional<std::pair<uint64_t, uint64_t>>
getSelectedElement(Operation *user, Type type) {
  IntegerAttr index;
  if (auto subfield = dyn_cast<SubfieldOp>(user))
    index = subfield.getFieldIndexAttr();
  else if (auto subindex = dyn_cast<SubindexOp>(user))
    index = subindex.getIndexAttr();
  if (!index)
    return std::nullopt;
  std::optional<uint64_t> fieldID = getElementFieldID(type, index.getUInt());
  if (!fieldID)
    return std::nullopt;
  return std::make_pair(uint64_t(index.getUInt()), *fieldID);
}

/// The index of the element of `type` that holds field `fieldID`.
static std::optional<uint64_t> getIndexForFieldID(Type type,
                                                  uint64_t fieldID) {
  if (auto bundle = type_dyn_cast<BundleType>(type))
    if (fieldID != 0 && fieldID <= bundle.getMaxFieldID())
      return bundle.getIndexForFieldID(fieldID);
  if (auto vector = type_dyn_cast<FVectorType>(type))
    if (fieldID != 0 && fieldID <= vector.getMaxFieldID())
      return vector.getIndexForFieldID(fieldID);
  return std::nullopt;
}

bool firrtl::walkDrivers(
    TypedValue<FIRRTLBaseType> value, bool lookThroughWires,
    bool lookThroughNodes, bool lookThroughCasts,
    function_ref<bool(const FieldRef &, const FieldRef &)> callback) {
  if (!value)
    return true;
  SmallVector<SearchEntry> stack;
  // The states on the stack, so that a cycle of connects is not re-entered.
  using State = std::tuple<FieldRef, FieldRef, uint64_t>;
  DenseSet<State> onStack;

  auto push = [&](const FieldRef &dst, const FieldRef &src, Value searched,
                  uint64_t filter) {
    if (!onStack.insert({dst, src, filter}).second)
      return;
    stack.push_back({dst, src, searched, searched.use_begin(), filter});
  };

  // Follows `src` to a driver, or to a value whose connects are searched.
  auto resolve = [&](const FieldRef &dst, FieldRef src) -> bool {
    SmallPtrSet<void *, 4> seen;
    while (seen.insert(src.getValue().getAsOpaquePointer()).second) {
      switch (classify(src.getValue(), lookThroughWires, lookThroughNodes,
                       lookThroughCasts)) {
      case DriverKind::Driver:
        return callback(dst, src);
      case DriverKind::Driven:
        push(dst, src, src.getValue(), src.getFieldID());
        return true;
      case DriverKind::PassThrough: {
        FieldRef input = getFieldRefFromValue(
            src.getValue().getDefiningOp()->getOperand(0), false);
        src = FieldRef(input.getValue(), input.getFieldID() + src.getFieldID());
        break;
      }
      }
    }
    return true;
  };

  FieldRef start = getFieldRefFromValue(value, false);
  if (!resolve(start, start))
    return false;

  while (!stack.empty()) {
    SearchEntry &entry = stack.back();
    if (entry.next == entry.searched.use_end()) {
      onStack.erase({entry.dst, entry.src, entry.filter});
      stack.pop_back();
      continue;
    }
    OpOperand &use = *entry.next++;
    Operation *user = use.getOwner();
    FieldRef dst = entry.dst, src = entry.src;
    uint64_t filter = entry.filter;
    Value searched = entry.searched;

    if (isa<SubfieldOp, SubindexOp>(user) && use.getOperandNumber() == 0) {
      auto element = getSelectedElement(user, searched.getType());
      if (!element)
        continue;
      auto [index, fieldStart] = *element;
      if (filter != 0) {
        // Still heading for the field the walk started at: only that field
        // is searched, and the step does not move `dst` and `src`, which
        // already name it.
        if (getIndexForFieldID(searched.getType(), filter) != index)
          continue;
        push(dst, src, user->getResult(0), filter - fieldStart);
      } else {
        push(dst.getSubField(fieldStart), src.getSubField(fieldStart),
             user->getResult(0), 0);
      }
      continue;
    }

    if (FConnectLike connect = getConnectDriving(use)) {
      // A connect to an enclosing aggregate drives the field the walk is
      // heading for through the same path in its source.
      FieldRef driver = getFieldRefFromValue(connect.getSrc(), false);
      if (!resolve(dst, driver.getSubField(filter)))
        return false;
    }
  }
  return true;
}
