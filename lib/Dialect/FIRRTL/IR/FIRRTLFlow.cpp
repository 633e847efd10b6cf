//===- FIRRTLFlow.cpp - Flow of values and the connect rules --------------===//
//
// Ops of families that are not part of this library yet (memories, probe
// indexing, object fields, chirrtl memory ports) are recognised by their
// registered mnemonics. Every function here is iterative and reads indices
// defensively: verifiers run it on operands whose own ops may not have
// been verified.
//
//===----------------------------------------------------------------------===//

#include "orbek/Dialect/FIRRTL/IR/FIRRTLFlow.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLOps.h"
#include "orbek/Dialect/FIRRTL/Utils/FIRRTLFieldRefs.h"

using namespace mlir;
using namespace orbek;
using namespace orbek::firrtl;

Flow firrtl::swapFlow(Flow flow) {
  switch (flow) {
  case Flow::Source:
    return Flow::Sink;
  case Flow::Sink:
    return Flow::Source;
  case Flow::None:
  case Flow::Duplex:
    break;
  }
  return flow;
}

StringRef toString(Flow flow) {
  switch (flow) {
  case Flow::None:
    return "no flow";
  case Flow::Source:
    return "source flow";
  case Flow::Sink:
    return "sink flow";
  case Flow::Duplex:
    return "duplex flow";
  }
  return "no flow";
}

/// The entry `index` of a port-direction array (true = output), or none.
static std::optional<bool> getDirectionAt(DenseBoolArrayAttr directions,
                                          size_t index) {
  if (!directions || index >= static_cast<size_t>(directions.size()))
    return std::nullopt;
  return directions[index];
}

/// The integer attribute `name` of `op`, inherent or not.
static std::optional<uint64_t> getIndexAttr(Operation *op, StringRef name) {
  Attribute attr = op->getAttr(name);
  if (!attr)
    if (std::optional<Attribute> inherent = op->getInherentAttr(name))
      attr = *inherent;
  auto integer = dyn_cast_or_null<IntegerAttr>(attr);
  if (!integer || integer.getValue().getActiveBits() > 64)
    return std::nullopt;
  return integer.getValue().getZExtValue();
}

/// The class element that `op`, an object field access, selects.
static const ClassElement *getSelectedElement(Operation *op) {
  if (op->getNumOperands() == 0)
    return nullptr;
  auto classType = dyn_cast<ClassType>(op->getOperand(0).getType());
  std::optional<uint64_t> index = getIndexAttr(op, "index");
  if (!classType || !index || *index >= classType.getElements().size())
    return nullptr;
  return &classType.getElement(*index);
}

static bool isObjectSubfield(Operation *op) {
  return op && op->getName().getStringRef() == "firrtl.object.subfield";
}

/// The flow of a field of an object, or of a field of an object field.
static Flow foldObjectFieldFlow(Operation *op, Flow flow) {
  Value input = op->getOperand(0);
  if (isa_and_nonnull<ObjectOp>(input.getDefiningOp())) {
    const ClassElement *element = getSelectedElement(op);
    if (!element)
      return flow;
    return element->direction == Direction::In ? Flow::Sink : Flow::Source;
  }
  // A remote object: any input on the way makes the field unusable.
  for (Operation *current = op; current;) {
    const ClassElement *element = getSelectedElement(current);
    if (!element)
      return flow;
    if (element->direction == Direction::In)
      return Flow::None;
    Operation *next = current->getOperand(0).getDefiningOp();
    current = isObjectSubfield(next) ? next : nullptr;
  }
  return flow;
}

/// The flip flag of field `index` of a bundle or open bundle type.
static bool isFlippedField(Type type, IntegerAttr indexAttr) {
  if (!indexAttr)
    return false;
  uint64_t index = indexAttr.getUInt();
  if (auto bundle = type_dyn_cast<BundleType>(type))
    return index < bundle.getNumElements() && bundle.getElement(index).isFlip;
  if (auto bundle = dyn_cast<OpenBundleType>(type))
    return index < bundle.getNumElements() && bundle.getElement(index).isFlip;
  return false;
}

Flow firrtl::foldFlow(Value value, Flow flow) {
  while (value) {
    if (auto arg = dyn_cast<BlockArgument>(value)) {
      Operation *parent = arg.getOwner()->getParentOp();
      // A port of a module, the common case, without the interface lookup.
      DenseBoolArrayAttr directions;
      if (auto module = dyn_cast_or_null<FModuleOp>(parent))
        directions = module.getPortDirectionsAttr();
      else if (auto module = dyn_cast_or_null<FModuleLike>(parent))
        directions = module.getPortDirectionsAttr();
      else
        return flow;
      std::optional<bool> output =
          getDirectionAt(directions, arg.getArgNumber());
      return output.value_or(false) ? swapFlow(flow) : flow;
    }

    Operation *op = value.getDefiningOp();
    if (auto subfield = dyn_cast<SubfieldOp>(op)) {
      value = op->getOperand(0);
      if (isFlippedField(value.getType(), subfield.getFieldIndexAttr()))
        flow = swapFlow(flow);
      continue;
    }
    if (auto subfield = dyn_cast<OpenSubfieldOp>(op)) {
      value = op->getOperand(0);
      if (isFlippedField(value.getType(), subfield.getFieldIndexAttr()))
        flow = swapFlow(flow);
      continue;
    }
    if (isa<SubindexOp, SubaccessOp, OpenSubindexOp>(op)) {
      value = op->getOperand(0);
      continue;
    }
    if (isa<WireOp, RegOp, RegResetOp>(op))
      return Flow::Duplex;

    unsigned result = cast<OpResult>(value).getResultNumber();
    if (auto instance = dyn_cast<InstanceOp>(op)) {
      std::optional<bool> output =
          getDirectionAt(instance.getPortDirectionsAttr(), result);
      return !output || *output ? flow : swapFlow(flow);
    }
    if (auto instance = dyn_cast<InstanceChoiceOp>(op)) {
      std::optional<bool> output =
          getDirectionAt(instance.getPortDirectionsAttr(), result);
      return !output || *output ? flow : swapFlow(flow);
    }

    StringRef name = op->getName().getStringRef();
    if (name == "firrtl.ref.sub" && op->getNumOperands() != 0) {
      value = op->getOperand(0);
      continue;
    }
    if (name == "chirrtl.memoryport")
      return Flow::Duplex;
    if (name == "firrtl.mem")
      return isa<RefType>(value.getType()) ? Flow::Source : swapFlow(flow);
    if (name == "firrtl.object.subfield" && op->getNumOperands() != 0)
      return foldObjectFieldFlow(op, flow);
    return flow;
  }
  return flow;
}

bool firrtl::isDuplexValue(Value value) {
  Operation *op = value ? value.getDefiningOp() : nullptr;
  while (isa_and_nonnull<SubfieldOp, SubindexOp, SubaccessOp>(op)) {
    value = op->getOperand(0);
    op = value.getDefiningOp();
  }
  return isa_and_nonnull<WireOp, RegOp, RegResetOp>(op);
}

DeclarationKind firrtl::getDeclarationKind(Value value) {
  while (value) {
    if (isa<BlockArgument>(value))
      return DeclarationKind::Port;
    Operation *op = value.getDefiningOp();
    if (isa<InstanceOp>(op))
      return DeclarationKind::Instance;
    bool isAccess = isa<SubfieldOp, SubindexOp, SubaccessOp, OpenSubfieldOp,
                        OpenSubindexOp>(op) ||
                    op->getName().getStringRef() == "firrtl.ref.sub";
    if (!isAccess || op->getNumOperands() == 0)
      return DeclarationKind::Other;
    value = op->getOperand(0);
  }
  return DeclarationKind::Other;
}

//===----------------------------------------------------------------------===//
// Connect flow
//===----------------------------------------------------------------------===//

static bool isReadable(Flow flow) {
  return static_cast<uint8_t>(flow) & static_cast<uint8_t>(Flow::Source);
}
static bool isWritable(Flow flow) {
  return static_cast<uint8_t>(flow) & static_cast<uint8_t>(Flow::Sink);
}

/// Reports that `value`, the source or destination of `connect`, has the
/// wrong flow, naming it when its root has a name.
static LogicalResult emitFlowError(Operation *connect, Value value, Flow flow,
                                   bool isSource) {
  FieldRef ref = getFieldRefFromValue(value, /*lookThroughCasts=*/true);
  auto [name, rootKnown] = getFieldName(ref, /*nameSafe=*/false);
  InFlightDiagnostic diag = mlir::emitError(connect->getLoc())
                            << "connect has invalid flow: the "
                            << (isSource ? "source" : "destination")
                            << " expression ";
  if (rootKnown)
    diag << "\"" << name << "\" ";
  diag << "has " << toString(flow) << ", expected "
       << (isSource ? "source" : "sink") << " or duplex flow";
  diag.attachNote(ref.getLoc())
      << "the " << (isSource ? "source" : "destination")
      << " was defined here";
  return failure();
}

LogicalResult firrtl::checkConnectFlow(Operation *connect) {
  if (connect->getNumOperands() < 2)
    return success();
  Value dest = connect->getOperand(0);
  Value src = connect->getOperand(1);

  Flow srcFlow = foldFlow(src);
  if (!isReadable(srcFlow)) {
    // Hardware output ports and instance inputs may be read back.
    DeclarationKind kind = getDeclarationKind(src);
    bool readBack = !isa<PropertyType>(src.getType()) &&
                    (kind == DeclarationKind::Port ||
                     kind == DeclarationKind::Instance);
    if (!readBack)
      return emitFlowError(connect, src, srcFlow, /*isSource=*/true);
  }

  Flow destFlow = foldFlow(dest);
  if (!isWritable(destFlow))
    return emitFlowError(connect, dest, destFlow, /*isSource=*/false);
  return success();
}

//===----------------------------------------------------------------------===//
// Const connections
//===----------------------------------------------------------------------===//

bool firrtl::isConstFieldDriven(FIRRTLBaseType type, bool isFlip,
                                bool outerTypeIsConst) {
  if (!type)
    return false;
  bool isConstType = outerTypeIsConst || type.isConst();
  if (isConstType && type.isPassive())
    return !isFlip;
  if (auto bundle = type_dyn_cast<BundleType>(type)) {
    for (const BundleType::BundleElement &element : bundle.getElements())
      if (isConstFieldDriven(element.type, isFlip != element.isFlip,
                             isConstType))
        return true;
    return false;
  }
  if (auto vector = type_dyn_cast<FVectorType>(type))
    return isConstFieldDriven(vector.getElementType(), isFlip, isConstType);
  return isConstType && !isFlip;
}

/// The root of `value` through field, index and dynamic accesses, with the
/// value's type made const when a dynamic access into a const vector lies
/// on the way.
static std::pair<Value, FIRRTLBaseType> getConstnessRoot(Value value,
                                                        FIRRTLBaseType type) {
  Operation *op = value.getDefiningOp();
  while (isa_and_nonnull<SubfieldOp, SubindexOp, SubaccessOp>(op)) {
    value = op->getOperand(0);
    if (isa<SubaccessOp>(op))
      if (auto vector = type_dyn_cast<FVectorType>(value.getType()))
        if (vector.getElementTypePreservingConst().isConst())
          type = type.getConstType(true);
    op = value.getDefiningOp();
  }
  return {value, type};
}

/// Fails when a `firrtl.when` with a non-const condition lies between the
/// connect and the block that holds `root`.
static LogicalResult checkEnclosingConditions(Operation *connect,
                                              FIRRTLBaseType type,
                                              Value root) {
  Block *rootBlock = isa<BlockArgument>(root)
                         ? cast<BlockArgument>(root).getOwner()
                         : root.getDefiningOp()->getBlock();
  for (Block *block = connect->getBlock(); block && block != rootBlock;) {
    Operation *parent = block->getParentOp();
    if (!parent)
      break;
    if (auto when = dyn_cast<WhenOp>(parent)) {
      if (when->getNumOperands() != 0 &&
          !firrtl::isConst(when->getOperand(0).getType())) {
        if (type.isConst())
          return connect->emitOpError("assignment to 'const' type ")
                 << type << " is dependent on a non-'const' condition";
        return connect->emitOpError(
                   "assignment to nested 'const' member of type ")
               << type << " is dependent on a non-'const' condition";
      }
    }
    block = parent->getBlock();
  }
  return success();
}

/// Whether `type` is a ground type that is not const, which holds no const
/// part; told from the type's own storage, without its recursive properties.
static bool isNonConstGround(FIRRTLBaseType type) {
  return isa<UIntType, SIntType, ClockType>(type) && !type.isConst();
}

/// The const rules for one side of a connect; `isFlip` for the source,
/// which drives the fields of it that are flipped.
static LogicalResult checkConstSide(Operation *connect, Value value,
                                    FIRRTLBaseType type, bool isFlip) {
  auto [root, tracked] = getConstnessRoot(value, type);
  // The common case: nothing on the way made the type const, and it has no
  // const part of its own.
  if (tracked == type && isNonConstGround(type))
    return success();
  if (!tracked.containsConst() || !isConstFieldDriven(tracked, isFlip, false))
    return success();
  if (tracked != type)
    return connect->emitError(
        "assignment to non-'const' subaccess of 'const' type is disallowed");
  return checkEnclosingConditions(connect, type, root);
}

LogicalResult firrtl::checkConnectConditionality(FConnectLike connect) {
  Operation *op = connect.getOperation();
  if (op->getNumOperands() < 2)
    return success();
  Value dest = connect.getDest();
  Value src = connect.getSrc();
  auto destType = dyn_cast<FIRRTLBaseType>(dest.getType());
  auto srcType = dyn_cast<FIRRTLBaseType>(src.getType());
  if (!destType || !srcType)
    return success();
  if (failed(checkConstSide(op, dest, destType, /*isFlip=*/false)))
    return failure();
  return checkConstSide(op, src, srcType, /*isFlip=*/true);
}
