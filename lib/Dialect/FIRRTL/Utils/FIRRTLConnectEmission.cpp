//===- FIRRTLConnectEmission.cpp - Connecting values of any types ---------===//

#include "orbek/Dialect/FIRRTL/Utils/FIRRTLConnectEmission.h"

using namespace mlir;
using namespace orbek;
using namespace orbek::firrtl;

/// Whether element `i` of the destination aggregate runs the other way.
static bool isFlippedElement(BundleType type, size_t i) {
  return type.getElement(i).isFlip;
}
static bool isFlippedElement(OpenBundleType type, size_t i) {
  return type.getElement(i).isFlip;
}
static bool isFlippedElement(FVectorType, size_t) { return false; }
static bool isFlippedElement(OpenVectorType, size_t) { return false; }

/// Connects two aggregates of one kind element by element through the
/// access op `AccessOp`; aggregates of different sizes get a plain connect,
/// which its verifier judges.
template <typename AccessOp, typename AggregateType>
static void emitAggregateConnect(ImplicitLocOpBuilder &builder, Value dest,
                                 AggregateType destType, Value src,
                                 AggregateType srcType) {
  if (destType.getNumElements() != srcType.getNumElements()) {
    ConnectOp::create(builder, dest, src);
    return;
  }
  for (size_t i = 0, e = destType.getNumElements(); i < e; ++i) {
    Value destField =
        AccessOp::create(builder, dest, builder.getI32IntegerAttr(i));
    Value srcField =
        AccessOp::create(builder, src, builder.getI32IntegerAttr(i));
    if (isFlippedElement(destType, i))
      emitConnect(builder, srcField, destField);
    else
      emitConnect(builder, destField, srcField);
  }
}

/// Connects `dest` and `src` element by element when both are aggregates of
/// type `AggregateType`; returns false, emitting nothing, otherwise.
template <typename AccessOp, typename AggregateType>
static bool tryAggregateConnect(ImplicitLocOpBuilder &builder, Value dest,
                                Value src) {
  auto destType = type_dyn_cast<AggregateType>(dest.getType());
  auto srcType = type_dyn_cast<AggregateType>(src.getType());
  if (!destType || !srcType)
    return false;
  emitAggregateConnect<AccessOp>(builder, dest, destType, src, srcType);
  return true;
}

/// Connects a destination that is not a hardware value: a probe, property,
/// domain or open aggregate, or a value of another dialect.
static void emitNonBaseConnect(ImplicitLocOpBuilder &builder, Value dest,
                               Value src) {
  Type destType = dest.getType();
  Type srcType = src.getType();

  if (auto refType = dyn_cast<RefType>(destType)) {
    if (srcType != destType)
      src = RefCastOp::create(builder, refType, src);
    RefDefineOp::create(builder, dest, src);
    return;
  }
  if (isa<PropertyType>(destType) && isa<PropertyType>(srcType)) {
    PropAssignOp::create(builder, dest, src);
    return;
  }
  if (isa<DomainType>(destType) && isa<DomainType>(srcType)) {
    DomainDefineOp::create(builder, dest, src);
    return;
  }

  if (tryAggregateConnect<OpenSubfieldOp, OpenBundleType>(builder, dest, src) ||
      tryAggregateConnect<OpenSubindexOp, OpenVectorType>(builder, dest, src))
    return;

  ConnectOp::create(builder, dest, src);
}

/// `src` as an integer of the destination's sign: an integer of the other
/// sign is reinterpreted, keeping its width and const flag; anything else
/// is returned as it is.
static Value convertSign(ImplicitLocOpBuilder &builder, FIRRTLBaseType destType,
                         Value src) {
  auto destInt = type_dyn_cast<IntType>(destType);
  auto srcInt = type_dyn_cast<IntType>(src.getType());
  if (!destInt || !srcInt || destInt.isSigned() == srcInt.isSigned())
    return src;
  if (destInt.isSigned())
    return AsSIntPrimOp::create(builder, src);
  return AsUIntPrimOp::create(builder, src);
}

/// Connects two hardware values whose types are not both bundles or both
/// vectors of matching sizes: casts the reset kind, truncates or pads
/// integers to the destination's width and sign, drops const where the
/// types allow it, then connects.
static void emitGroundConnect(ImplicitLocOpBuilder &builder, Value dest,
                              FIRRTLBaseType destType, Value src,
                              FIRRTLBaseType srcType) {
  if ((destType.hasUninferredReset() || srcType.hasUninferredReset()) &&
      destType != srcType) {
    srcType = destType.getConstType(srcType.isConst());
    src = UninferredResetCastOp::create(builder, srcType, src);
  }

  int32_t destWidth = destType.getBitWidthOrSentinel();
  int32_t srcWidth = srcType.getBitWidthOrSentinel();

  if (destWidth < 0 || srcWidth < 0) {
    if (destType != srcType) {
      src = convertSign(builder, destType, src);
      auto currentType = cast<FIRRTLBaseType>(src.getType());
      FIRRTLBaseType widthless = destType.getWidthlessType();
      if (widthless != currentType &&
          areTypesConstCastable(widthless, currentType))
        src = ConstCastOp::create(builder, widthless, src);
    }
    ConnectOp::create(builder, dest, src);
    return;
  }

  // Only integers can be truncated or padded; a wider or narrower value of
  // another kind gets a plain connect, which its verifier judges.
  bool srcIsInt = type_isa<IntType>(srcType);
  if (srcWidth > destWidth) {
    auto destInt = type_dyn_cast<IntType>(destType);
    if (!destInt || !srcIsInt) {
      ConnectOp::create(builder, dest, src);
      return;
    }
    bool isConst = srcType.isConst();
    IntType truncated = destInt.getConstType(isConst);
    uint32_t amount = srcWidth - destWidth;
    if (isa<SIntType>(truncated)) {
      auto bits = TailPrimOp::create(
          builder, UIntType::get(builder.getContext(), destWidth, isConst),
          src, amount);
      src = AsSIntPrimOp::create(builder, destType.getConstType(isConst),
                                 bits);
    } else {
      src = TailPrimOp::create(builder, truncated, src, amount);
    }
  } else if (srcWidth < destWidth) {
    if (!srcIsInt) {
      ConnectOp::create(builder, dest, src);
      return;
    }
    src = PadPrimOp::create(builder, src, static_cast<uint32_t>(destWidth));
  }

  // Padding keeps the source's sign; an unsigned value driving a signed
  // destination (or the reverse) is reinterpreted at the final width.
  src = convertSign(builder, destType, src);

  auto currentType = cast<FIRRTLBaseType>(src.getType());
  if (currentType != destType &&
      areTypesConstCastable(destType, currentType)) {
    src = ConstCastOp::create(builder, destType, src);
    currentType = destType;
  }
  if (currentType == destType && destType.isPassive() &&
      !destType.hasUninferredWidth())
    MatchingConnectOp::create(builder, dest, src);
  else
    ConnectOp::create(builder, dest, src);
}

void orbek::firrtl::emitConnect(ImplicitLocOpBuilder &builder, Value dest,
                                Value src) {
  if (!dest || !src) {
    emitError(builder.getLoc(), "cannot connect a null value");
    return;
  }
  auto destType = dyn_cast<FIRRTLBaseType>(dest.getType());
  if (!destType) {
    emitNonBaseConnect(builder, dest, src);
    return;
  }

  if (isa<AnalogType>(destType)) {
    AttachOp::create(builder, ValueRange{dest, src});
    return;
  }

  // A hardware destination driven by anything else is left to the connect
  // verifier.
  auto srcType = dyn_cast<FIRRTLBaseType>(src.getType());
  if (!srcType) {
    ConnectOp::create(builder, dest, src);
    return;
  }

  if (destType == srcType && destType.isPassive() &&
      !destType.hasUninferredWidth() && !destType.containsAnalog()) {
    MatchingConnectOp::create(builder, dest, src);
    return;
  }

  if (tryAggregateConnect<SubfieldOp, BundleType>(builder, dest, src) ||
      tryAggregateConnect<SubindexOp, FVectorType>(builder, dest, src))
    return;

  emitGroundConnect(builder, dest, destType, src, srcType);
}

void orbek::firrtl::emitConnect(OpBuilder &builder, Location loc, Value dest,
                                Value src) {
  // A copy of `builder` keeps its listener, so a rewriter sees every op.
  ImplicitLocOpBuilder locBuilder(loc, builder);
  emitConnect(locBuilder, dest, src);
  if (Block *block = locBuilder.getInsertionBlock())
    builder.setInsertionPoint(block, locBuilder.getInsertionPoint());
  else
    builder.clearInsertionPoint();
}

Value TieOffCache::getUnknown(PropertyType type) {
  auto [it, inserted] = cache.try_emplace(type, Value());
  if (inserted)
    it->second = UnknownValueOp::create(builder, type);
  return it->second;
}

PropAssignOp orbek::firrtl::getPropertyAssignment(Value value) {
  for (Operation *user : value.getUsers())
    if (auto assign = dyn_cast<PropAssignOp>(user))
      if (assign.getDest() == value)
        return assign;
  return {};
}
