//===- FIRRTLRuleConditions.cpp - Rewrite rule helpers --------------------===//

#include "orbek/Dialect/FIRRTL/IR/FIRRTLCanonicalization.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLFlow.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLFolding.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLIntegerAttrs.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLOps.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLSingleConnect.h"

using namespace mlir;
using namespace orbek::firrtl;

// The rules try their conditions on every op of their root kind, and most
// operands are plain uint or sint: the helpers answer for those from the
// type's own width before the general tests, which walk the type's class
// list and alias chain.

/// The width of a plain (not aliased) sint or uint: -1 when uninferred.
/// Nothing for any other type.
static std::optional<int32_t> plainIntWidth(Type type) {
  if (auto uint = dyn_cast<UIntType>(type))
    return uint.getWidthOrSentinel();
  if (auto sint = dyn_cast<SIntType>(type))
    return sint.getWidthOrSentinel();
  return std::nullopt;
}

static int32_t bitWidth(Value value) {
  if (std::optional<int32_t> width = plainIntWidth(value.getType()))
    return *width;
  if (auto type = dyn_cast<FIRRTLBaseType>(value.getType()))
    return type.getBitWidthOrSentinel();
  return -1;
}

static int32_t intWidth(Value value) {
  return getIntWidthOrSentinel(value.getType());
}

bool patterns::hasKnownWidth(Value value) {
  if (std::optional<int32_t> width = plainIntWidth(value.getType()))
    return *width >= 0;
  auto type = dyn_cast<FIRRTLBaseType>(value.getType());
  return type && !type.hasUninferredWidth();
}

bool patterns::isConstantDefined(Value value) {
  Operation *op = value.getDefiningOp();
  return op && isa<ConstantOp, SpecialConstantOp, AggregateConstantOp>(op);
}

bool patterns::isZeroConstant(Value value) {
  if (auto cst = value.getDefiningOp<ConstantOp>())
    return cst.getValueAttr().getValue().isZero();
  if (auto special = value.getDefiningOp<SpecialConstantOp>())
    return !special.getValue();
  return false;
}

bool patterns::isOneConstant(Value value) {
  if (auto cst = value.getDefiningOp<ConstantOp>())
    return isOneValue(cst.getValue());
  if (auto special = value.getDefiningOp<SpecialConstantOp>())
    return special.getValue();
  return false;
}

bool patterns::haveEquivalentTypes(Value lhs, Value rhs) {
  Type lhsType = lhs.getType(), rhsType = rhs.getType();
  // A type is equivalent to itself; two plain integers have no alias to
  // look through.
  if (lhsType == rhsType)
    return true;
  if (plainIntWidth(lhsType) && plainIntWidth(rhsType))
    return false;
  return areAnonymousTypesEquivalent(lhsType, rhsType);
}

bool patterns::haveSameType(Value lhs, Value rhs) {
  return lhs.getType() == rhs.getType();
}

bool patterns::hasNoTypeAlias(Value value) {
  if (plainIntWidth(value.getType()))
    return true;
  auto type = dyn_cast<FIRRTLType>(value.getType());
  return type && !type.containsTypeAlias();
}

bool patterns::haveEqualBitWidths(Value lhs, Value rhs) {
  int32_t width = bitWidth(lhs);
  return width >= 0 && width == bitWidth(rhs);
}

bool patterns::isIntTyped(Value value) {
  return type_isa<IntType>(value.getType());
}

bool patterns::haveSameIntKind(Value lhs, Value rhs) {
  return (type_isa<SIntType>(lhs.getType()) &&
          type_isa<SIntType>(rhs.getType())) ||
         (type_isa<UIntType>(lhs.getType()) &&
          type_isa<UIntType>(rhs.getType()));
}

bool patterns::hasZeroWidth(Value value) { return intWidth(value) == 0; }

bool patterns::hasWidthAtMostOne(Value value) {
  int32_t width = intWidth(value);
  return width == 0 || width == 1;
}

bool patterns::isZeroAttr(IntegerAttr attr) {
  return attr && attr.getValue().isZero();
}

bool patterns::armsHoldBits(Value high, Value low, IntegerAttr hi) {
  if (!hi || !isIntTyped(high) || !isIntTyped(low))
    return false;
  int64_t top = hi.getValue().getZExtValue();
  return intWidth(high) > top && intWidth(low) > top;
}

bool patterns::shiftAmountFits(IntegerAttr value) {
  return value && value.getValue().ult(uint64_t(1) << 31);
}

bool patterns::isSubOfPadExact(Value root, Value lhs, Value rhs) {
  if (type_isa<SIntType>(lhs.getType()))
    return true;
  int64_t width = bitWidth(root);
  return width >= 0 &&
         width == int64_t(std::max(intWidth(lhs), intWidth(rhs))) + 1;
}

bool patterns::isIndexInRange(Value index, Value array) {
  auto cst = index.getDefiningOp<ConstantOp>();
  auto vector = type_dyn_cast<FVectorType>(array.getType());
  if (!cst || !vector)
    return false;
  // The index is a uint: compare its bits as an unsigned number.
  return cst.getValueAttr().getValue().ult(vector.getNumElements());
}

/// Whether something may write `value` or a part of it: a connect drives
/// it, or a field or element of it reached through subfield, subindex and
/// subaccess, or an attach joins it. Visits each use of the access tree
/// once.
static bool isWrittenThroughAccesses(Value value) {
  SmallVector<Value> worklist{value};
  while (!worklist.empty()) {
    Value current = worklist.pop_back_val();
    for (OpOperand &use : current.getUses()) {
      Operation *user = use.getOwner();
      if (isa<FConnectLike>(user)) {
        if (getConnectDest(user) == current)
          return true;
        continue;
      }
      if (isa<AttachOp>(user))
        return true;
      // The index of a subaccess is only read.
      if (use.getOperandNumber() == 0 &&
          isa<SubfieldOp, SubindexOp, SubaccessOp>(user))
        worklist.push_back(user->getResult(0));
    }
  }
  return false;
}

bool patterns::canSubindexReplace(Value access, Value array) {
  auto vector = type_dyn_cast<FVectorType>(array.getType());
  auto accessType = dyn_cast<FIRRTLType>(access.getType());
  if (!vector || !accessType)
    return false;
  FIRRTLBaseType element = vector.getElementTypePreservingConst();
  if (element == accessType)
    return true;
  // The subindex then needs a cast, which may only be read: a connect into
  // the cast, or into a part of it, would have an invalid flow.
  return areTypesConstCastable(accessType, element,
                               /*srcOuterTypeIsConst=*/false) &&
         !isWrittenThroughAccesses(access);
}

bool patterns::areAdjacent(IntegerAttr lowHi, IntegerAttr highLo) {
  return lowHi && highLo &&
         lowHi.getValue().getSExtValue() + 1 ==
             highLo.getValue().getSExtValue();
}

Value patterns::fitToRoot(OpBuilder &builder, Location loc, Value root,
                          Value value) {
  Type type = root.getType();
  if (value.getType() == type)
    return value;
  auto rootType = dyn_cast<FIRRTLType>(type);
  auto valueType = dyn_cast<FIRRTLType>(value.getType());
  if (rootType && valueType &&
      areTypesConstCastable(rootType, valueType, /*srcOuterTypeIsConst=*/false))
    return ConstCastOp::create(builder, loc, type, value);
  return value;
}

IntegerAttr patterns::getWidthAttr(OpBuilder &builder, Value value) {
  return getI32Attr(value.getType().getDialect(), std::max(bitWidth(value), 0));
}

IntegerAttr patterns::getShiftAmount(OpBuilder &builder, Value input,
                                     IntegerAttr value) {
  const APInt &amount = value.getValue();
  if (amount.uge(uint64_t(1) << 31))
    return getI32Attr(builder.getContext(), std::max(intWidth(input), 0));
  return getI32Attr(builder.getContext(), amount.getZExtValue());
}

IntegerAttr patterns::getIndexAttr(OpBuilder &builder, IntegerAttr value) {
  return getI32Attr(builder.getContext(), value.getValue().getZExtValue());
}

IntegerAttr patterns::addI32Attrs(OpBuilder &builder, IntegerAttr lhs,
                                  IntegerAttr rhs) {
  return getI32Attr(builder.getContext(), lhs.getValue().getSExtValue() +
                                              rhs.getValue().getSExtValue());
}

Type patterns::getZeroSelectorType(OpBuilder &builder, Value selector) {
  return UIntType::get(builder.getContext(), 1, isConst(selector.getType()));
}

IntegerAttr patterns::getZeroSelectorValue(OpBuilder &builder) {
  return getIntZerosAttr(UIntType::get(builder.getContext(), 1));
}

Value patterns::getZeroOfType(OpBuilder &builder, Location, Value root) {
  auto type = type_cast<IntType>(root.getType());
  return ConstantOp::create(builder, root.getLoc(), type,
                            getIntZerosAttr(type));
}

// Helpers of the bitwise, reduction and connect rules.

bool patterns::typesDiffer(Value lhs, Value rhs) {
  // The same type never differs from itself. Two plain integers differ
  // unless they have one signedness and one width, whatever their const
  // flags: dropping the flags builds no type to compare.
  if (lhs.getType() == rhs.getType())
    return false;
  if (std::optional<int32_t> lhsWidth = plainIntWidth(lhs.getType()))
    if (std::optional<int32_t> rhsWidth = plainIntWidth(rhs.getType()))
      return lhs.getType().getTypeID() != rhs.getType().getTypeID() ||
             *lhsWidth != *rhsWidth;
  auto lhsType = dyn_cast<FIRRTLBaseType>(lhs.getType());
  auto rhsType = dyn_cast<FIRRTLBaseType>(rhs.getType());
  return lhsType && rhsType &&
         !areAnonymousTypesEquivalent(lhsType.getAllConstDroppedType(),
                                      rhsType.getAllConstDroppedType());
}

bool patterns::isAllOnesConstant(Value value) {
  auto cst = value.getDefiningOp<ConstantOp>();
  return cst && cst.getValueAttr().getValue().isAllOnes();
}

bool patterns::haveEqualIntWidths(Value lhs, Value rhs) {
  if (!isIntTyped(lhs) || !isIntTyped(rhs))
    return false;
  int32_t lhsWidth = intWidth(lhs), rhsWidth = intWidth(rhs);
  if (lhsWidth < 0 || rhsWidth < 0)
    return lhsWidth < 0 && rhsWidth < 0;
  return lhsWidth == rhsWidth;
}

bool patterns::hasAtMostOneBit(Value value) {
  int32_t width = intWidth(value);
  return width == 0 || width == 1;
}

bool patterns::isUIntTyped(Value value) {
  return type_isa<UIntType>(value.getType());
}

bool patterns::isSIntTyped(Value value) {
  return type_isa<SIntType>(value.getType());
}

bool patterns::hasNonZeroWidth(Value value) { return intWidth(value) > 0; }

bool patterns::isZeroExtendedByPad(Value value) {
  return isUIntTyped(value) || hasZeroWidth(value);
}

bool patterns::padWidens(Value pad, Value input) {
  int32_t inputWidth = intWidth(input);
  return inputWidth >= 0 && intWidth(pad) > inputWidth;
}

bool patterns::padKeepsBits(Value pad, Value input) {
  int32_t inputWidth = intWidth(input);
  return inputWidth >= 0 && intWidth(pad) >= inputWidth;
}

bool patterns::isPassiveValue(Value value) {
  auto type = dyn_cast<FIRRTLBaseType>(value.getType());
  return type && type.isPassive();
}

IntegerAttr patterns::getWidthDiffAttr(OpBuilder &builder, Value lhs,
                                       Value rhs) {
  return getI32Attr(
      builder.getContext(),
      std::max(int64_t(intWidth(lhs)) - intWidth(rhs), int64_t(0)));
}

Value patterns::getOnesOfType(OpBuilder &builder, Location, Value root) {
  auto type = type_cast<IntType>(root.getType());
  return ConstantOp::create(builder, root.getLoc(), type,
                            getIntOnesAttr(type));
}

Value patterns::fitToDest(OpBuilder &builder, Location loc, Value dest,
                          Value value) {
  return dropConstUnless(builder, loc, value, isConst(dest.getType()));
}

Value patterns::dropConstUnless(OpBuilder &builder, Location loc, Value value,
                                bool keepConst) {
  auto type = dyn_cast<FIRRTLBaseType>(value.getType());
  if (keepConst || !type || !type.containsConst())
    return value;
  return ConstCastOp::create(builder, loc, type.getAllConstDroppedType(),
                             value);
}

// Helpers of the declaration rules.

LogicalResult patterns::demoteForceableIfUnused(Operation *op,
                                                PatternRewriter &rewriter) {
  auto forceable = dyn_cast_or_null<Forceable>(op);
  if (!forceable || !forceable.isForceable())
    return failure();
  Value ref = forceable.getDataRef();
  if (!ref || !ref.use_empty())
    return failure();
  Forceable replaced =
      detail::replaceWithNewForceability(forceable, false, &rewriter);
  return success(replaced.getOperation() != op);
}

void patterns::replaceOpByOpAndCopyName(PatternRewriter &rewriter,
                                        Operation *op, Operation *newOp) {
  StringAttr name = getNameAttr(op);
  rewriter.replaceOp(op, newOp);
  updateName(rewriter, newOp, name);
}

void patterns::hoistConstantInBlock(PatternRewriter &rewriter, Value constant,
                                    Block *block) {
  Operation *op = constant.getDefiningOp();
  if (!op || op->getBlock() != block || &block->front() == op)
    return;
  rewriter.moveOpBefore(op, &block->front());
}

// Helpers of the verification statement and probe rules.

std::optional<bool> patterns::isZeroIntConstant(Value value) {
  auto cst = value.getDefiningOp<ConstantOp>();
  if (!cst)
    return std::nullopt;
  return cst.getValue().isZero();
}

bool patterns::isReadableSource(Value value) {
  if (!value)
    return false;
  if (static_cast<uint8_t>(foldFlow(value)) &
      static_cast<uint8_t>(Flow::Source))
    return true;
  // The connect verifier lets hardware ports and instance ports be read
  // back, whatever their direction.
  if (isa<PropertyType>(value.getType()))
    return false;
  DeclarationKind kind = getDeclarationKind(value);
  return kind == DeclarationKind::Port || kind == DeclarationKind::Instance;
}

bool patterns::isForcePinned(Operation *decl) {
  if (!decl)
    return false;
  // A `firrtl.ref.rwprobe` names its target, in its own module, by one of
  // the target's inner symbols.
  auto symbols = dyn_cast_or_null<hw::InnerSymAttr>(decl->getAttr("inner_sym"));
  if (symbols && !symbols.empty()) {
    Operation *module = decl->getParentOp();
    while (module && !isa<FModuleLike>(module))
      module = module->getParentOp();
    bool probed = false;
    if (module)
      module->walk([&](RWProbeOp probe) {
        StringAttr target = probe.getTarget().getName();
        probed = llvm::any_of(symbols, [&](hw::InnerSymPropertiesAttr symbol) {
          return symbol.getName() == target;
        });
        return probed ? WalkResult::interrupt() : WalkResult::advance();
      });
    if (probed)
      return true;
  }
  // A read-write probe result of the declaration that something uses.
  for (Value result : decl->getResults()) {
    auto ref = dyn_cast<RefType>(result.getType());
    if (ref && ref.getForceable() && !result.use_empty())
      return true;
  }
  // A `firrtl.force` of a result, or of a part of one.
  SmallVector<Value> worklist;
  for (Value result : decl->getResults())
    if (isa<FIRRTLBaseType>(result.getType()))
      worklist.push_back(result);
  while (!worklist.empty()) {
    Value value = worklist.pop_back_val();
    for (OpOperand &use : value.getUses()) {
      Operation *user = use.getOwner();
      if (use.getOperandNumber() != 0)
        continue;
      if (isa<ForceOp>(user))
        return true;
      if (isa<SubfieldOp, SubindexOp, SubaccessOp>(user))
        worklist.push_back(user->getResult(0));
    }
  }
  return false;
}
