//===- FIRRTLTypeRules.cpp - Result types of the primitive ops ------------===//
//
// The result-type rules of the primitive operations and the check of
// declared against inferred result types. The rules keep no state; they only
// create uniqued types, so they may run for several ops at once.
//
// Verification runs every rule again for every op, on every thread of the
// context, so the integer results come from the dialect's cache of the
// common integer types, reached through an operand type, and not from a
// lookup of the dialect in the context or from the type uniquer.
//
// Width arithmetic is done in 64 bits: a result width beyond the 32-bit
// width range is reported, never wrapped.
//
//===----------------------------------------------------------------------===//

#include "orbek/Dialect/FIRRTL/IR/FIRRTLTypeRules.h"
#include "FIRRTLTypeStorage.h"
#include "mlir/IR/Diagnostics.h"
#include "mlir/IR/Operation.h"

using namespace mlir;
using namespace orbek::firrtl;
using orbek::firrtl::impl::OptLoc;

//===----------------------------------------------------------------------===//
// Reporting
//===----------------------------------------------------------------------===//

/// Reports `message` followed by `args` at `loc` when there is one; always
/// yields a null `ResultTy`.
template <typename ResultTy = FIRRTLType, typename... Args>
static ResultTy emitInferRetTypeError(OptLoc loc, const Twine &message,
                                      Args &&...args) {
  if (loc)
    (mlir::emitError(*loc, message) << ... << std::forward<Args>(args));
  return ResultTy();
}

/// Checks that a computed width fits the width range. -1 (uninferred) passes
/// through; a wider width is reported.
static std::optional<int32_t> checkWidth(int64_t width, OptLoc loc) {
  if (width <= kMaxWidth)
    return static_cast<int32_t>(width);
  emitInferRetTypeError(loc, "result width ", width,
                        " exceeds the maximum width of ", kMaxWidth);
  return std::nullopt;
}

/// The sum of two non-negative widths, saturated so that a sum beyond 64 bits
/// still reads as too large.
static int64_t addWidths(int64_t lhs, int64_t rhs) {
  int64_t sum;
  if (__builtin_add_overflow(lhs, rhs, &sum))
    return INT64_MAX;
  return sum;
}

/// The integer type of the given kind, width (-1 uninferred) and const flag
/// in the context of `anchor`. A non-const one comes from the cache of the
/// dialect of `anchor` when it has one (an operand type of the dialect).
static IntType getIntType(Type anchor, bool isSigned, int32_t width,
                          bool isConst) {
  MLIRContext *context = anchor.getContext();
  if (!isConst)
    return orbek::firrtl::detail::getIntTypeThrough(&anchor.getDialect(),
                                                    context, isSigned, width);
  return IntType::get(context, isSigned, width, isConst);
}

/// An integer type of the given kind, width (-1 uninferred, otherwise checked
/// against the width range) and const flag, made in the context of `anchor`.
static FIRRTLType makeInt(Type anchor, bool isSigned, int64_t width,
                          bool isConst, OptLoc loc) {
  auto checked = checkWidth(width, loc);
  if (!checked)
    return {};
  return getIntType(anchor, isSigned, *checked, isConst);
}

//===----------------------------------------------------------------------===//
// Two-operand integer ops
//===----------------------------------------------------------------------===//

/// Whether both types are integer types (aliases seen through) of one kind.
/// On success sets the widths (-1 uninferred) and whether both are const.
static bool isSameIntTypeKind(Type lhs, Type rhs, int32_t &lhsWidth,
                              int32_t &rhsWidth, bool &isConst, OptLoc loc) {
  // Plain integers of one kind, the common case, need no alias walk.
  if (lhs.getTypeID() == rhs.getTypeID() && isa<UIntType, SIntType>(lhs)) {
    auto lhsInt = cast<IntType>(lhs), rhsInt = cast<IntType>(rhs);
    lhsWidth = lhsInt.getWidthOrSentinel();
    rhsWidth = rhsInt.getWidthOrSentinel();
    isConst = lhsInt.isConst() && rhsInt.isConst();
    return true;
  }
  auto lhsInt = type_dyn_cast<IntType>(lhs);
  auto rhsInt = type_dyn_cast<IntType>(rhs);
  if (lhsInt && rhsInt && lhsInt.isSigned() == rhsInt.isSigned()) {
    lhsWidth = lhsInt.getWidthOrSentinel();
    rhsWidth = rhsInt.getWidthOrSentinel();
    isConst = lhsInt.isConst() && rhsInt.isConst();
    return true;
  }
  if (!loc)
    return false;
  if (lhsInt && rhsInt)
    mlir::emitError(*loc, "operand signedness must match");
  else if (lhsInt)
    mlir::emitError(*loc, "second operand must be an integer type, not ")
        << rhs;
  else if (rhsInt)
    mlir::emitError(*loc, "first operand must be an integer type, not ")
        << lhs;
  else
    mlir::emitError(*loc, "operands must be integer types, not ")
        << lhs << " and " << rhs;
  return false;
}

LogicalResult orbek::firrtl::impl::verifySameOperandsIntTypeKind(Operation *op) {
  int32_t lhsWidth, rhsWidth;
  bool isConst;
  return success(isSameIntTypeKind(op->getOperand(0).getType(),
                                   op->getOperand(1).getType(), lhsWidth,
                                   rhsWidth, isConst, op->getLoc()));
}

/// The shape of every rule of two integer operands: the kind check, then
/// `width` of the two operand widths (-1 for an uninferred width) gives the
/// result width. The result has the lhs kind unless `alwaysUnsigned`.
template <typename WidthFn>
static FIRRTLType inferTwoIntResult(Type lhs, Type rhs, OptLoc loc,
                                    bool alwaysUnsigned, WidthFn width) {
  int32_t w1, w2;
  bool isConst;
  if (!isSameIntTypeKind(lhs, rhs, w1, w2, isConst, loc))
    return {};
  bool isSigned = !alwaysUnsigned && type_isa<SIntType>(lhs);
  return makeInt(lhs, isSigned, width(int64_t(w1), int64_t(w2)), isConst,
                 loc);
}

FIRRTLType orbek::firrtl::impl::inferAddSubResult(Type lhs, Type rhs, OptLoc loc) {
  return inferTwoIntResult(lhs, rhs, loc, false, [](int64_t w1, int64_t w2) {
    return w1 < 0 || w2 < 0 ? -1 : std::max(w1, w2) + 1;
  });
}

FIRRTLType orbek::firrtl::impl::inferMulResult(Type lhs, Type rhs, OptLoc loc) {
  return inferTwoIntResult(lhs, rhs, loc, false, [](int64_t w1, int64_t w2) {
    return w1 < 0 || w2 < 0 ? -1 : w1 + w2;
  });
}

FIRRTLType orbek::firrtl::impl::inferDivResult(Type lhs, Type rhs, OptLoc loc) {
  // The quotient is as wide as the dividend; a signed one needs one more bit
  // for the most negative value divided by -1. The divisor width is not read.
  bool isSigned = type_isa<SIntType>(lhs);
  return inferTwoIntResult(lhs, rhs, loc, false,
                           [&](int64_t w1, int64_t) -> int64_t {
                             if (w1 < 0)
                               return -1;
                             return isSigned ? w1 + 1 : w1;
                           });
}

FIRRTLType orbek::firrtl::impl::inferRemResult(Type lhs, Type rhs, OptLoc loc) {
  return inferTwoIntResult(lhs, rhs, loc, false, [](int64_t w1, int64_t w2) {
    return w1 < 0 || w2 < 0 ? -1 : std::min(w1, w2);
  });
}

FIRRTLType orbek::firrtl::impl::inferBitwiseResult(Type lhs, Type rhs, OptLoc loc) {
  return inferTwoIntResult(lhs, rhs, loc, true, [](int64_t w1, int64_t w2) {
    return w1 < 0 || w2 < 0 ? -1 : std::max(w1, w2);
  });
}

FIRRTLType orbek::firrtl::impl::inferElementwiseResult(Type lhs, Type rhs, OptLoc loc) {
  auto lhsVec = type_dyn_cast<FVectorType>(lhs);
  auto rhsVec = type_dyn_cast<FVectorType>(rhs);
  if (!lhsVec || !rhsVec ||
      lhsVec.getNumElements() != rhsVec.getNumElements())
    return {};
  auto element = inferBitwiseResult(lhsVec.getElementTypePreservingConst(),
                                    rhsVec.getElementTypePreservingConst(),
                                    loc);
  if (!element)
    return {};
  auto elementBase = cast<FIRRTLBaseType>(element);
  return FVectorType::get(elementBase, lhsVec.getNumElements(),
                          lhsVec.isConst() && rhsVec.isConst() &&
                              elementBase.isConst());
}

FIRRTLType orbek::firrtl::impl::inferComparisonResult(Type lhs, Type rhs, OptLoc loc) {
  return getIntType(lhs, false, 1, isConst(lhs) && isConst(rhs));
}

FIRRTLType orbek::firrtl::impl::inferReductionResult(Type input, OptLoc loc) {
  return getIntType(input, false, 1, isConst(input));
}

//===----------------------------------------------------------------------===//
// Concatenation and dynamic shifts
//===----------------------------------------------------------------------===//

FIRRTLType orbek::firrtl::impl::inferCatResult(MLIRContext *context, TypeRange inputs,
                                OptLoc loc) {
  if (inputs.empty())
    return UIntType::get(context, 0, false);

  bool isSigned = type_isa<SIntType>(inputs.front());
  bool isConst = true;
  bool uninferred = false;
  int64_t width = 0;
  for (Type input : inputs) {
    auto intType = type_dyn_cast<IntType>(input);
    if (!intType)
      return emitInferRetTypeError(loc, "all operands must be Int type");
    if (intType.isSigned() != isSigned)
      return emitInferRetTypeError(loc,
                                   "all operands must have same signedness");
    int32_t inputWidth = intType.getWidthOrSentinel();
    if (inputWidth < 0)
      uninferred = true;
    else
      width += inputWidth;
    isConst &= intType.isConst();
  }
  return makeInt(inputs.front(), false, uninferred ? -1 : width, isConst,
                 loc);
}

/// The operands of a dynamic shift: an integer value and a uint amount.
static bool getDynamicShiftOperands(Type lhs, Type rhs, IntType &value,
                                    UIntType &amount, OptLoc loc) {
  value = type_dyn_cast<IntType>(lhs);
  amount = type_dyn_cast<UIntType>(rhs);
  if (value && amount)
    return true;
  emitInferRetTypeError(loc,
                        "first operand should be integer, second unsigned int");
  return false;
}

FIRRTLType orbek::firrtl::impl::inferDShlResult(Type lhs, Type rhs, OptLoc loc) {
  IntType value;
  UIntType amount;
  if (!getDynamicShiftOperands(lhs, rhs, value, amount, loc))
    return {};
  int64_t w1 = value.getWidthOrSentinel();
  int64_t w2 = amount.getWidthOrSentinel();
  int64_t width = -1;
  if (w1 >= 0 && w2 >= 0) {
    if (w2 >= 32)
      return emitInferRetTypeError(
          loc, "shift amount too large: second operand of dshl is wider than "
               "31 bits");
    int64_t maxShift = int64_t(1) << w2;
    if (w1 + maxShift > (int64_t(1) << 31))
      return emitInferRetTypeError(
          loc, "shift amount too large: first operand shifted by maximum "
               "amount exceeds maximum width");
    width = w1 + maxShift - 1;
  }
  return makeInt(lhs, value.isSigned(), width,
                 value.isConst() && amount.isConst(), loc);
}

/// dshlw and dshr keep the value's type, const only when both operands are.
static FIRRTLType inferSameWidthShiftResult(Type lhs, Type rhs, OptLoc loc) {
  IntType value;
  UIntType amount;
  if (!getDynamicShiftOperands(lhs, rhs, value, amount, loc))
    return {};
  return value.getConstType(value.isConst() && amount.isConst());
}

FIRRTLType orbek::firrtl::impl::inferDShlwResult(Type lhs, Type rhs, OptLoc loc) {
  return inferSameWidthShiftResult(lhs, rhs, loc);
}

FIRRTLType orbek::firrtl::impl::inferDShrResult(Type lhs, Type rhs, OptLoc loc) {
  return inferSameWidthShiftResult(lhs, rhs, loc);
}

//===----------------------------------------------------------------------===//
// Casts, negation and complement
//===----------------------------------------------------------------------===//

/// asSInt and asUInt: an integer of the input's bit width.
static FIRRTLType inferBitCastResult(Type input, bool isSigned, OptLoc loc) {
  auto base = dyn_cast<FIRRTLBaseType>(input);
  if (!base)
    return emitInferRetTypeError(loc, "operand must be a scalar base type");
  // An enum may be wider than the 32-bit width-or-sentinel can say; its full
  // width is reported against the width limit.
  int64_t width = getBitWidthOrSentinel64(base);
  if (width == -2 && type_isa<FEnumType>(base))
    return emitInferRetTypeError(
        loc, "result width exceeds the maximum width of ", kMaxWidth);
  if (width == -2)
    return emitInferRetTypeError(loc, "operand must be a scalar type");
  return makeInt(input, isSigned, width, base.isConst(), loc);
}

FIRRTLType orbek::firrtl::impl::inferAsSIntResult(Type input, OptLoc loc) {
  return inferBitCastResult(input, true, loc);
}

FIRRTLType orbek::firrtl::impl::inferAsUIntResult(Type input, OptLoc loc) {
  return inferBitCastResult(input, false, loc);
}

FIRRTLType orbek::firrtl::impl::inferAsAsyncResetResult(Type input, OptLoc loc) {
  auto base = dyn_cast<FIRRTLBaseType>(input);
  if (!base)
    return emitInferRetTypeError(loc,
                                 "operand must be single bit scalar base type");
  int32_t width = base.getBitWidthOrSentinel();
  if (width != 1 && width != -1)
    return emitInferRetTypeError(loc, "operand must be single bit scalar type");
  return AsyncResetType::get(input.getContext(), base.isConst());
}

FIRRTLType orbek::firrtl::impl::inferAsResetResult(Type input, OptLoc loc) {
  auto base = dyn_cast<FIRRTLBaseType>(input);
  if (!base)
    return emitInferRetTypeError(loc, "operand must be a scalar base type");
  return ResetType::get(input.getContext(), base.isConst());
}

FIRRTLType orbek::firrtl::impl::inferAsClockResult(Type input, OptLoc loc) {
  return ClockType::get(input.getContext(), isConst(input));
}

FIRRTLType orbek::firrtl::impl::inferCvtResult(Type input, OptLoc loc) {
  auto intType = type_dyn_cast<IntType>(input);
  if (!intType)
    return emitInferRetTypeError(loc, "operand must have integer type");
  if (intType.isSigned())
    return cast<FIRRTLType>(input);
  int32_t width = intType.getWidthOrSentinel();
  return makeInt(input, true, width < 0 ? -1 : int64_t(width) + 1,
                 intType.isConst(), loc);
}

FIRRTLType orbek::firrtl::impl::inferNegResult(Type input, OptLoc loc) {
  auto intType = type_dyn_cast<IntType>(input);
  if (!intType)
    return emitInferRetTypeError(loc, "operand must have integer type");
  int32_t width = intType.getWidthOrSentinel();
  return makeInt(input, true, width < 0 ? -1 : int64_t(width) + 1,
                 intType.isConst(), loc);
}

FIRRTLType orbek::firrtl::impl::inferNotResult(Type input, OptLoc loc) {
  auto intType = type_dyn_cast<IntType>(input);
  if (!intType)
    return emitInferRetTypeError(loc, "operand must have integer type");
  return getIntType(input, false, intType.getWidthOrSentinel(),
                    intType.isConst());
}

//===----------------------------------------------------------------------===//
// Ops with integer attributes
//===----------------------------------------------------------------------===//

FIRRTLType orbek::firrtl::impl::inferBitsResult(Type input, int64_t high, int64_t low,
                                 OptLoc loc) {
  auto intType = type_dyn_cast<IntType>(input);
  if (!intType)
    return emitInferRetTypeError(
        loc, "input type should be the int type but got ", input);
  if (high < low)
    return emitInferRetTypeError(
        loc, "high must be equal or greater than low, but got high = ", high,
        ", low = ", low);
  if (low < 0)
    return emitInferRetTypeError(loc, "low must be non-negative but got ",
                                 low);
  int32_t width = intType.getWidthOrSentinel();
  if (width >= 0 && high >= width)
    return emitInferRetTypeError(
        loc,
        "high must be smaller than the width of input, but got high = ", high,
        ", width = ", width);
  // high >= low >= 0, so the difference cannot overflow.
  return makeInt(input, false, addWidths(high - low, 1), intType.isConst(),
                 loc);
}

/// The shared input test of the ops with an `amount`: an integer input and a
/// non-negative amount, else `message`.
static IntType getAmountInput(Type input, int64_t amount, const char *message,
                              OptLoc loc) {
  auto intType = type_dyn_cast<IntType>(input);
  if (!intType || amount < 0) {
    emitInferRetTypeError(loc, message);
    return {};
  }
  return intType;
}

FIRRTLType orbek::firrtl::impl::inferHeadResult(Type input, int64_t amount, OptLoc loc) {
  auto intType = getAmountInput(
      input, amount, "operand must have integer type and amount must be >= 0",
      loc);
  if (!intType)
    return {};
  int32_t width = intType.getWidthOrSentinel();
  if (width >= 0 && width < amount)
    return emitInferRetTypeError(loc, "amount larger than input width");
  return makeInt(input, false, amount, intType.isConst(), loc);
}

FIRRTLType orbek::firrtl::impl::inferTailResult(Type input, int64_t amount, OptLoc loc) {
  auto intType = getAmountInput(
      input, amount, "tail input must be integer and amount must be >= 0",
      loc);
  if (!intType)
    return {};
  int32_t width = intType.getWidthOrSentinel();
  if (width >= 0 && width < amount)
    return emitInferRetTypeError(
        loc, "amount must be less than or equal operand width");
  return UIntType::get(input.getContext(),
                       width < 0 ? -1 : int32_t(width - amount),
                       intType.isConst());
}

FIRRTLType orbek::firrtl::impl::inferPadResult(Type input, int64_t amount, OptLoc loc) {
  auto intType = getAmountInput(
      input, amount, "pad input must be integer and amount must be >= 0", loc);
  if (!intType)
    return {};
  int32_t width = intType.getWidthOrSentinel();
  if (width < 0)
    return intType;
  return makeInt(input, intType.isSigned(), std::max<int64_t>(width, amount),
                 intType.isConst(), loc);
}

FIRRTLType orbek::firrtl::impl::inferShlResult(Type input, int64_t amount, OptLoc loc) {
  auto intType = getAmountInput(
      input, amount, "shl input must be integer and amount must be >= 0", loc);
  if (!intType)
    return {};
  int32_t width = intType.getWidthOrSentinel();
  int64_t result = width < 0 ? -1 : addWidths(width, amount);
  return makeInt(input, intType.isSigned(), result, intType.isConst(), loc);
}

FIRRTLType orbek::firrtl::impl::inferShrResult(Type input, int64_t amount, OptLoc loc) {
  auto intType = getAmountInput(
      input, amount, "shr input must be integer and amount must be >= 0", loc);
  if (!intType)
    return {};
  int32_t width = intType.getWidthOrSentinel();
  int64_t result = -1;
  if (width >= 0) {
    // A signed value keeps at least its sign bit.
    int64_t minWidth = intType.isSigned() ? 1 : 0;
    result = std::max<int64_t>(int64_t(width) - amount, minWidth);
  }
  return getIntType(input, intType.isSigned(), int32_t(result),
                    intType.isConst());
}

FIRRTLType orbek::firrtl::impl::inferSizeOfResult(Type input, OptLoc loc) {
  return getIntType(input, false, 32, false);
}

//===----------------------------------------------------------------------===//
// Mux
//===----------------------------------------------------------------------===//

/// The class of a type once its top-level aliases are removed: uint, sint,
/// clock, bundle, ... The const flag is not part of the kind.
static TypeID getKind(Type type) {
  while (auto alias = dyn_cast<BaseTypeAliasType>(type))
    type = alias.getInnerType();
  return type.getTypeID();
}

/// Merges the true value type `high` and the false value type `low`. Every
/// level sees the constness of the top-level selector.
static FIRRTLBaseType inferMuxReturnType(FIRRTLBaseType high,
                                         FIRRTLBaseType low,
                                         bool isConstCondition, OptLoc loc) {
  // Identical arms: only a const selector keeps const.
  if (high == low)
    return isConstCondition ? high : high.getAllConstDroppedType();

  if (getKind(high) != getKind(low))
    return emitInferRetTypeError<FIRRTLBaseType>(
        loc, "incompatible mux operand types, true value type: ", high,
        ", false value type: ", low);

  bool outerConst = isConstCondition && high.isConst() && low.isConst();

  // Integers: the wider arm, an uninferred width winning, high on a tie.
  if (type_isa<IntType>(low)) {
    int32_t highWidth = high.getBitWidthOrSentinel();
    int32_t lowWidth = low.getBitWidthOrSentinel();
    if (lowWidth == -1)
      return low.getConstType(outerConst);
    if (highWidth == -1)
      return high.getConstType(outerConst);
    return (lowWidth > highWidth ? low : high).getConstType(outerConst);
  }

  // Enums: the same variants, payloads merged.
  if (auto highEnum = type_dyn_cast<FEnumType>(high)) {
    auto lowEnum = type_cast<FEnumType>(low);
    if (highEnum.getNumElements() != lowEnum.getNumElements())
      return emitInferRetTypeError<FIRRTLBaseType>(
          loc, "incompatible mux operand types, true value type: ", high,
          ", false value type: ", low);
    SmallVector<FEnumType::EnumElement> elements;
    elements.reserve(highEnum.getNumElements());
    for (auto [highElt, lowElt] :
         llvm::zip_equal(highEnum.getElements(), lowEnum.getElements())) {
      if (highElt.name != lowElt.name || highElt.value != lowElt.value)
        return emitInferRetTypeError<FIRRTLBaseType>(
            loc, "incompatible mux operand types, true value type: ",
            FIRRTLBaseType(highEnum), ", false value type: ",
            FIRRTLBaseType(lowEnum));
      auto payload =
          inferMuxReturnType(highElt.type, lowElt.type, isConstCondition, loc);
      if (!payload)
        return {};
      elements.emplace_back(highElt.name, highElt.value, payload);
    }
    return FEnumType::get(high.getContext(), elements, outerConst);
  }

  // Vectors of one length: elements merged.
  if (auto highVec = type_dyn_cast<FVectorType>(high)) {
    auto lowVec = type_cast<FVectorType>(low);
    if (highVec.getNumElements() == lowVec.getNumElements()) {
      auto element = inferMuxReturnType(highVec.getElementTypePreservingConst(),
                                        lowVec.getElementTypePreservingConst(),
                                        isConstCondition, loc);
      if (!element)
        return {};
      return FVectorType::get(element, highVec.getNumElements(), outerConst);
    }
  }

  // Bundles: the same field names and flips, field types merged.
  if (auto highBundle = type_dyn_cast<BundleType>(high)) {
    auto lowBundle = type_cast<BundleType>(low);
    auto fieldsError = [&] {
      return emitInferRetTypeError<FIRRTLBaseType>(
          loc, "incompatible mux operand bundle fields, true value type: ",
          high, ", false value type: ", low);
    };
    if (highBundle.getNumElements() != lowBundle.getNumElements())
      return fieldsError();
    SmallVector<BundleType::BundleElement> elements;
    elements.reserve(highBundle.getNumElements());
    for (size_t i = 0, e = highBundle.getNumElements(); i != e; ++i) {
      auto highElt = highBundle.getElement(i);
      auto lowElt = lowBundle.getElement(i);
      if (highElt.name != lowElt.name || highElt.isFlip != lowElt.isFlip)
        return fieldsError();
      auto field = inferMuxReturnType(
          highBundle.getElementTypePreservingConst(i),
          lowBundle.getElementTypePreservingConst(i), isConstCondition, loc);
      if (!field)
        return {};
      elements.emplace_back(highElt.name, highElt.isFlip, field);
    }
    return BundleType::get(high.getContext(), elements, outerConst);
  }

  return emitInferRetTypeError<FIRRTLBaseType>(
      loc, "invalid mux operand types, true value type: ", high,
      ", false value type: ", low);
}

FIRRTLType orbek::firrtl::impl::inferMuxResult(Type sel, Type high, Type low, OptLoc loc) {
  auto highBase = dyn_cast<FIRRTLBaseType>(high);
  auto lowBase = dyn_cast<FIRRTLBaseType>(low);
  if (!highBase || !lowBase)
    return emitInferRetTypeError(loc, "operands must be base type");
  return inferMuxReturnType(highBase, lowBase, isConst(sel), loc);
}

FIRRTLType orbek::firrtl::impl::inferMux2CellResult(TypeRange operands, OptLoc loc) {
  if (operands.size() < 3)
    return {};
  return inferMuxResult(operands[0], operands[1], operands[2], loc);
}

FIRRTLType orbek::firrtl::impl::inferMux4CellResult(TypeRange operands, OptLoc loc) {
  if (operands.size() < 5)
    return {};
  bool isConstCondition = isConst(operands[0]);
  auto result = dyn_cast<FIRRTLBaseType>(operands[1]);
  if (!result)
    return emitInferRetTypeError(loc, "operands must be base type");
  for (Type value : operands.slice(2, 3)) {
    auto valueBase = dyn_cast<FIRRTLBaseType>(value);
    if (!valueBase)
      return emitInferRetTypeError(loc, "operands must be base type");
    result = inferMuxReturnType(result, valueBase, isConstCondition, loc);
    if (!result)
      return {};
  }
  return result;
}

//===----------------------------------------------------------------------===//
// Declared against inferred types
//===----------------------------------------------------------------------===//

bool orbek::firrtl::impl::areAnonymousTypeListsEquivalent(TypeRange inferred,
                                           TypeRange declared) {
  if (inferred.size() != declared.size())
    return false;
  for (auto [lhs, rhs] : llvm::zip_equal(inferred, declared))
    if (lhs != rhs && !areAnonymousTypesEquivalent(lhs, rhs))
      return false;
  return true;
}
