//===- FIRRTLFolds.cpp - Folds of the expression ops ----------------------===//
//
// The `fold` methods of the primitive ops, the casts, the aggregate access
// and creation ops and the invalid value. A fold answers nothing, an existing
// value of exactly the result type, or an attribute that the dialect's
// materializer turns into a constant op.
//
//===----------------------------------------------------------------------===//

#include "orbek/Dialect/FIRRTL/IR/FIRRTLCanonicalization.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLFolding.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLIntegerAttrs.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLOps.h"
#include "orbek/Support/APIntZeroWidth.h"

using namespace mlir;
using namespace orbek;
using namespace orbek::firrtl;
using llvm::APInt;
using llvm::APSInt;

//===----------------------------------------------------------------------===//
// Helpers
//===----------------------------------------------------------------------===//

/// Whether result 0 and every operand of `op` are integers of known width
/// that an integer attribute can hold.
static bool hasKnownWidthIntTypes(Operation *op) {
  if (op->getNumResults() == 0 || !fitsIntAttr(getIntWidthOrSentinel(op->getResultTypes()[0])))
    return false;
  return llvm::all_of(op->getOperandTypes(),
                      [](Type type) { return fitsIntAttr(getIntWidthOrSentinel(type)); });
}

/// `value` as the answer of a fold whose result has type `type`: only with
/// exactly that type, which the users were built with, and only when a
/// connect may read it. An expression may read a sink, such as the address
/// of a memory port, but its result may be the source of a connect, which
/// must not end up reading the sink in its place.
static OpFoldResult forward(Value value, Type type) {
  if (value && value.getType() == type && patterns::isReadableSource(value))
    return value;
  return {};
}

/// The bit width of a hardware type, -1 when unknown or not hardware.
static int32_t bitWidth(Type type) {
  if (auto base = dyn_cast<FIRRTLBaseType>(type))
    return base.getBitWidthOrSentinel();
  return -1;
}

/// Whether the constant has every bit set; zero width counts.
static bool isAllOnes(const APSInt &value) { return value.isAllOnes(); }

/// A one-bit answer of a comparison.
static OpFoldResult getBoolAttr(Type type, bool value) {
  return getIntAttr(type, APInt(1, value));
}

//===----------------------------------------------------------------------===//
// Arithmetic and dynamic shifts
//===----------------------------------------------------------------------===//

OpFoldResult AddPrimOp::fold(FoldAdaptor adaptor) {
  return constFoldFIRRTLBinaryOp(
      *this, adaptor.getOperands(), BinOpKind::Normal,
      [](const APSInt &a, const APSInt &b) -> APInt {
        return static_cast<const APInt &>(a) + b;
      });
}

OpFoldResult SubPrimOp::fold(FoldAdaptor adaptor) {
  return constFoldFIRRTLBinaryOp(
      *this, adaptor.getOperands(), BinOpKind::Normal,
      [](const APSInt &a, const APSInt &b) -> APInt {
        return static_cast<const APInt &>(a) - b;
      });
}

OpFoldResult MulPrimOp::fold(FoldAdaptor adaptor) {
  if (isConstantZero(adaptor.getRhs()) || isConstantZero(adaptor.getLhs()))
    return getIntZerosAttr(getType());
  return constFoldFIRRTLBinaryOp(
      *this, adaptor.getOperands(), BinOpKind::Normal,
      [](const APSInt &a, const APSInt &b) -> APInt {
        return static_cast<const APInt &>(a) * b;
      });
}

OpFoldResult DivPrimOp::fold(FoldAdaptor adaptor) {
  if (getLhs() == getRhs()) {
    int32_t width = getIntWidthOrSentinel(getType());
    if (width != 0)
      return getIntAttr(getType(), APInt(width < 0 ? 2 : width, 1));
  }
  if (isConstantZero(adaptor.getLhs()) && !isConstantZero(adaptor.getRhs()))
    return getIntZerosAttr(getType());
  // x / 1 is x when x has the result's type; otherwise the quotient of two
  // constants is still computed below.
  if (isConstantOne(adaptor.getRhs()))
    if (OpFoldResult value = forward(getLhs(), getType()))
      return value;
  return constFoldFIRRTLBinaryOp(
      *this, adaptor.getOperands(), BinOpKind::DivideOrShift,
      [](const APSInt &a, const APSInt &b) -> APInt {
        if (b.isZero())
          return APInt::getZero(a.getBitWidth());
        return a.isUnsigned() ? a.udiv(b) : a.sdiv(b);
      });
}

OpFoldResult RemPrimOp::fold(FoldAdaptor adaptor) {
  if (getLhs() == getRhs() || isConstantZero(adaptor.getLhs()))
    return getIntZerosAttr(getType());
  return constFoldFIRRTLBinaryOp(
      *this, adaptor.getOperands(), BinOpKind::DivideOrShift,
      [](const APSInt &a, const APSInt &b) -> APInt {
        if (b.isZero())
          return APInt::getZero(a.getBitWidth());
        return a.isUnsigned() ? a.urem(b) : a.srem(b);
      });
}

/// `a` shifted left by `b`; an amount of the width or more gives zero. The
/// amount is compared before it is read as a 64-bit number.
static APInt shiftLeft(const APSInt &a, const APSInt &b) {
  if (b.uge(a.getBitWidth()))
    return APInt::getZero(a.getBitWidth());
  return a.shl(b.getZExtValue());
}

OpFoldResult DShlPrimOp::fold(FoldAdaptor adaptor) {
  return constFoldFIRRTLBinaryOp(*this, adaptor.getOperands(),
                                 BinOpKind::DivideOrShift, shiftLeft);
}

OpFoldResult DShlwPrimOp::fold(FoldAdaptor adaptor) {
  return constFoldFIRRTLBinaryOp(*this, adaptor.getOperands(),
                                 BinOpKind::DivideOrShift, shiftLeft);
}

OpFoldResult DShrPrimOp::fold(FoldAdaptor adaptor) {
  bool logical = type_isa<UIntType>(getType());
  return constFoldFIRRTLBinaryOp(
      *this, adaptor.getOperands(), BinOpKind::DivideOrShift,
      [=](const APSInt &a, const APSInt &b) -> APInt {
        unsigned width = a.getBitWidth();
        if (b.uge(width)) {
          if (logical || !a.isNegative())
            return APInt::getZero(width);
          return APInt::getAllOnes(width);
        }
        uint64_t amount = b.getZExtValue();
        return logical ? a.lshr(amount) : a.ashr(amount);
      });
}

//===----------------------------------------------------------------------===//
// Bitwise ops
//===----------------------------------------------------------------------===//

OpFoldResult AndPrimOp::fold(FoldAdaptor adaptor) {
  Type lhsType = getLhs().getType(), rhsType = getRhs().getType();
  // An all-ones constant of uninferred width is one bit wide and may become
  // narrower than the other operand, so the identity needs known widths.
  bool known = getIntWidthOrSentinel(getType()) >= 0;
  if (auto rhs = getConstant(adaptor.getRhs())) {
    if (rhs->isZero())
      return getIntZerosAttr(getType());
    if (known && isAllOnes(*rhs) && lhsType == getType() && rhsType == lhsType)
      return forward(getLhs(), getType());
  }
  if (auto lhs = getConstant(adaptor.getLhs())) {
    if (lhs->isZero())
      return getIntZerosAttr(getType());
    if (known && isAllOnes(*lhs) && lhsType == getType() && rhsType == lhsType)
      return forward(getRhs(), getType());
  }
  if (getLhs() == getRhs() && rhsType == getType())
    return forward(getRhs(), getType());
  return constFoldFIRRTLBinaryOp(
      *this, adaptor.getOperands(), BinOpKind::Normal,
      [](const APSInt &a, const APSInt &b) -> APInt {
        return static_cast<const APInt &>(a) & b;
      });
}

OpFoldResult OrPrimOp::fold(FoldAdaptor adaptor) {
  Type lhsType = getLhs().getType(), rhsType = getRhs().getType();
  bool known = getIntWidthOrSentinel(getType()) >= 0;
  if (auto rhs = getConstant(adaptor.getRhs())) {
    if (rhs->isZero() && lhsType == getType())
      return forward(getLhs(), getType());
    if (known && isAllOnes(*rhs) && rhsType == getType() && lhsType == rhsType)
      return forward(getRhs(), getType());
  }
  if (auto lhs = getConstant(adaptor.getLhs())) {
    if (lhs->isZero() && rhsType == getType())
      return forward(getRhs(), getType());
    if (known && isAllOnes(*lhs) && lhsType == getType() && rhsType == lhsType)
      return forward(getLhs(), getType());
  }
  if (getLhs() == getRhs() && rhsType == getType())
    return forward(getRhs(), getType());
  return constFoldFIRRTLBinaryOp(
      *this, adaptor.getOperands(), BinOpKind::Normal,
      [](const APSInt &a, const APSInt &b) -> APInt {
        return static_cast<const APInt &>(a) | b;
      });
}

OpFoldResult XorPrimOp::fold(FoldAdaptor adaptor) {
  // As for the casts, only a value of exactly the result type stands in.
  if (isConstantZero(adaptor.getRhs()) && getLhs().getType() == getType())
    return forward(getLhs(), getType());
  if (isConstantZero(adaptor.getLhs()) && getRhs().getType() == getType())
    return forward(getRhs(), getType());
  if (getLhs() == getRhs()) {
    int32_t width = getIntWidthOrSentinel(getType());
    if (fitsIntAttr(width) || width < 0)
      return getIntAttr(getType(), APInt(std::max(width, 0), 0));
  }
  return constFoldFIRRTLBinaryOp(
      *this, adaptor.getOperands(), BinOpKind::Normal,
      [](const APSInt &a, const APSInt &b) -> APInt {
        return static_cast<const APInt &>(a) ^ b;
      });
}

//===----------------------------------------------------------------------===//
// Comparisons
//===----------------------------------------------------------------------===//

namespace {
enum class Order { LEQ, LT, GEQ, GT };
} // namespace

/// Decides `x op c` from the range of x's type alone, when c lies at or
/// beyond an end of that range.
static std::optional<bool> compareWithRange(Order order, Value x,
                                            const APSInt &c) {
  auto type = type_dyn_cast<IntType>(x.getType());
  if (!type)
    return std::nullopt;
  int32_t width = type.getWidthOrSentinel();
  if (width < 0)
    return std::nullopt;
  unsigned common = std::max<unsigned>({unsigned(width), c.getBitWidth(), 1});

  if (isa<UIntType>(type)) {
    APInt value = c.getBitWidth() ? c.zext(common) : APInt::getZero(common);
    APInt max = APInt::getAllOnes(width).zext(common);
    switch (order) {
    case Order::LEQ:
      if (value.uge(max))
        return true;
      break;
    case Order::LT:
      if (value.ugt(max))
        return true;
      break;
    case Order::GEQ:
      if (value.ugt(max))
        return false;
      break;
    case Order::GT:
      if (value.uge(max))
        return false;
      break;
    }
    return std::nullopt;
  }

  APInt value = sextZeroWidth(c, common);
  APInt min = getMinSignedValue(width).sext(common);
  APInt max = getMaxSignedValue(width).sext(common);
  switch (order) {
  case Order::LEQ:
    if (value.slt(min))
      return false;
    if (value.sge(max))
      return true;
    break;
  case Order::LT:
    if (value.sle(min))
      return false;
    if (value.sgt(max))
      return true;
    break;
  case Order::GEQ:
    if (value.sgt(max))
      return false;
    if (value.sle(min))
      return true;
    break;
  case Order::GT:
    if (value.sge(max))
      return false;
    if (value.slt(min))
      return true;
    break;
  }
  return std::nullopt;
}

/// The shared fold of the four order comparisons.
static OpFoldResult foldOrder(Operation *op, Order order,
                              ArrayRef<Attribute> operands) {
  Value lhs = op->getOperand(0), rhs = op->getOperand(1);
  Type type = op->getResult(0).getType();
  if (lhs == rhs)
    return getBoolAttr(type, order == Order::LEQ || order == Order::GEQ);

  auto c = getConstant(operands[1]);
  if (c && c->isZero() && type_isa<UIntType>(lhs.getType())) {
    if (order == Order::LT)
      return getBoolAttr(type, false);
    if (order == Order::GEQ)
      return getBoolAttr(type, true);
  }
  if (c)
    if (auto decided = compareWithRange(order, lhs, *c))
      return getBoolAttr(type, *decided);

  return constFoldFIRRTLBinaryOp(
      op, operands, BinOpKind::Compare,
      [=](const APSInt &a, const APSInt &b) -> APInt {
        bool u = a.isUnsigned(), result = false;
        switch (order) {
        case Order::LEQ:
          result = u ? a.ule(b) : a.sle(b);
          break;
        case Order::LT:
          result = u ? a.ult(b) : a.slt(b);
          break;
        case Order::GEQ:
          result = u ? a.uge(b) : a.sge(b);
          break;
        case Order::GT:
          result = u ? a.ugt(b) : a.sgt(b);
          break;
        }
        return APInt(1, result);
      });
}

OpFoldResult LEQPrimOp::fold(FoldAdaptor adaptor) {
  return foldOrder(*this, Order::LEQ, adaptor.getOperands());
}
OpFoldResult LTPrimOp::fold(FoldAdaptor adaptor) {
  return foldOrder(*this, Order::LT, adaptor.getOperands());
}
OpFoldResult GEQPrimOp::fold(FoldAdaptor adaptor) {
  return foldOrder(*this, Order::GEQ, adaptor.getOperands());
}
OpFoldResult GTPrimOp::fold(FoldAdaptor adaptor) {
  return foldOrder(*this, Order::GT, adaptor.getOperands());
}

OpFoldResult EQPrimOp::fold(FoldAdaptor adaptor) {
  if (getLhs() == getRhs())
    return getBoolAttr(getType(), true);
  if (auto c = getConstant(adaptor.getRhs()))
    if (isAllOnes(*c) && getLhs().getType() == getType() &&
        getRhs().getType() == getLhs().getType())
      return forward(getLhs(), getType());
  return constFoldFIRRTLBinaryOp(
      *this, adaptor.getOperands(), BinOpKind::Compare,
      [](const APSInt &a, const APSInt &b) -> APInt { return APInt(1, a.eq(b)); });
}

OpFoldResult NEQPrimOp::fold(FoldAdaptor adaptor) {
  if (getLhs() == getRhs())
    return getBoolAttr(getType(), false);
  if (auto c = getConstant(adaptor.getRhs()))
    if (c->isZero() && getLhs().getType() == getType() &&
        getRhs().getType() == getLhs().getType())
      return forward(getLhs(), getType());
  return constFoldFIRRTLBinaryOp(
      *this, adaptor.getOperands(), BinOpKind::Compare,
      [](const APSInt &a, const APSInt &b) -> APInt { return APInt(1, a.ne(b)); });
}

//===----------------------------------------------------------------------===//
// Negation, complement and reductions
//===----------------------------------------------------------------------===//

OpFoldResult NegPrimOp::fold(FoldAdaptor adaptor) {
  if (!hasKnownWidthIntTypes(*this))
    return {};
  int32_t width = getIntWidthOrSentinel(getType());
  auto value = getExtendedConstant(getInput(), adaptor.getInput(), width);
  if (!value)
    return {};
  return getIntAttr(getType(), APInt::getZero(width) - *value);
}

OpFoldResult NotPrimOp::fold(FoldAdaptor adaptor) {
  // Only a known input folds: a constant, or a zero-width value.
  if (!adaptor.getInput() && getIntWidthOrSentinel(getInput().getType()) != 0)
    return {};
  if (!hasKnownWidthIntTypes(*this))
    return {};
  int32_t width = getIntWidthOrSentinel(getType());
  auto value = getExtendedConstant(getInput(), adaptor.getInput(), width);
  if (!value)
    return {};
  return getIntAttr(getType(), ~*value);
}

/// The shared fold of the reductions: `empty` is the answer for zero width,
/// `reduce` the answer for a constant.
static OpFoldResult foldReduction(Operation *op, Attribute input, bool empty,
                                  function_ref<bool(const APSInt &)> reduce) {
  if (!hasKnownWidthIntTypes(op))
    return {};
  Value operand = op->getOperand(0);
  Type type = op->getResult(0).getType();
  if (bitWidth(operand.getType()) == 0)
    return getBoolAttr(type, empty);
  if (auto c = getConstant(input))
    return getBoolAttr(type, reduce(*c));
  if (type_isa<UIntType>(operand.getType()) && getIntWidthOrSentinel(operand.getType()) == 1)
    return forward(operand, type);
  return {};
}

OpFoldResult AndRPrimOp::fold(FoldAdaptor adaptor) {
  return foldReduction(*this, adaptor.getInput(), true,
                       [](const APSInt &c) { return c.isAllOnes(); });
}

OpFoldResult OrRPrimOp::fold(FoldAdaptor adaptor) {
  return foldReduction(*this, adaptor.getInput(), false,
                       [](const APSInt &c) { return !c.isZero(); });
}

OpFoldResult XorRPrimOp::fold(FoldAdaptor adaptor) {
  return foldReduction(*this, adaptor.getInput(), false,
                       [](const APSInt &c) { return c.popcount() & 1; });
}

//===----------------------------------------------------------------------===//
// Casts
//===----------------------------------------------------------------------===//

/// The fold of asSInt and asUInt: the same bits under the result type. The
/// input stands in for the result only with exactly its type, alias and
/// const flag included, which the users were built with.
static OpFoldResult foldIntCast(Operation *op, Attribute input) {
  Value operand = op->getOperand(0);
  Type type = op->getResult(0).getType();
  if (operand.getType() == type)
    return forward(operand, type);
  int32_t width = getIntWidthOrSentinel(type);
  if (width < 0)
    return {};
  auto c = getConstant(input);
  if (!c || c->getBitWidth() != unsigned(width))
    return {};
  return getIntAttr(type, *c);
}

OpFoldResult AsSIntPrimOp::fold(FoldAdaptor adaptor) {
  return foldIntCast(*this, adaptor.getInput());
}

OpFoldResult AsUIntPrimOp::fold(FoldAdaptor adaptor) {
  return foldIntCast(*this, adaptor.getInput());
}

/// A constant as the one-bit value of a clock or reset.
static OpFoldResult foldToSpecial(Operation *op, Attribute input) {
  if (auto c = getConstant(input))
    return BoolAttr::get(op->getContext(), !c->isZero());
  return {};
}

OpFoldResult AsAsyncResetPrimOp::fold(FoldAdaptor adaptor) {
  if (getInput().getType() == getType())
    return forward(getInput(), getType());
  return foldToSpecial(*this, adaptor.getInput());
}

OpFoldResult AsResetPrimOp::fold(FoldAdaptor adaptor) {
  return foldToSpecial(*this, adaptor.getInput());
}

OpFoldResult AsClockPrimOp::fold(FoldAdaptor adaptor) {
  if (getInput().getType() == getType())
    return forward(getInput(), getType());
  return foldToSpecial(*this, adaptor.getInput());
}

OpFoldResult CvtPrimOp::fold(FoldAdaptor adaptor) {
  if (!hasKnownWidthIntTypes(*this))
    return {};
  auto value =
      getExtendedConstant(getInput(), adaptor.getInput(), getIntWidthOrSentinel(getType()));
  if (!value)
    return {};
  return getIntAttr(getType(), *value);
}

OpFoldResult BitCastOp::fold(FoldAdaptor) {
  if (getInput().getType() == getType())
    return forward(getInput(), getType());
  if (auto inner = getInput().getDefiningOp<BitCastOp>())
    if (inner.getInput().getType() == getType())
      return forward(inner.getInput(), getType());
  return {};
}

OpFoldResult UninferredResetCastOp::fold(FoldAdaptor) {
  return forward(getInput(), getType());
}

//===----------------------------------------------------------------------===//
// Bit extraction, padding and static shifts
//===----------------------------------------------------------------------===//

OpFoldResult BitsPrimOp::fold(FoldAdaptor adaptor) {
  if (getInput().getType() == getType() && getIntWidthOrSentinel(getType()) >= 0)
    return forward(getInput(), getType());
  auto c = getConstant(adaptor.getInput());
  if (!c || !hasKnownWidthIntTypes(*this))
    return {};
  uint32_t hi = getHi(), lo = getLo();
  if (lo > hi || hi >= c->getBitWidth())
    return {};
  return getIntAttr(getType(), c->extractBits(hi - lo + 1, lo));
}

OpFoldResult PadPrimOp::fold(FoldAdaptor adaptor) {
  if (getInput().getType() == getType())
    return forward(getInput(), getType());
  int32_t inputWidth = getIntWidthOrSentinel(getInput().getType());
  auto c = getConstant(adaptor.getInput());
  if (inputWidth < 0 || !c)
    return {};
  int32_t width = getIntWidthOrSentinel(getType());
  if (!fitsIntAttr(width) || unsigned(width) < c->getBitWidth())
    return {};
  bool isSigned = type_isa<SIntType>(getInput().getType());
  APInt value = isSigned && c->getBitWidth() ? c->sext(width)
                                             : extOrTruncZeroWidth(
                                                   APSInt(*c, true), width);
  return getIntAttr(getType(), value);
}

OpFoldResult ShlPrimOp::fold(FoldAdaptor adaptor) {
  uint32_t amount = getAmount();
  if (amount == 0)
    return forward(getInput(), getType());
  int32_t inputWidth = getIntWidthOrSentinel(getInput().getType());
  auto c = getConstant(adaptor.getInput());
  if (!c || inputWidth < 0)
    return {};
  int64_t width = int64_t(inputWidth) + amount;
  if (!fitsIntAttr(width) || width != getIntWidthOrSentinel(getType()))
    return {};
  APInt value = extOrTruncZeroWidth(APSInt(*c, true), width);
  return getIntAttr(getType(), value.shl(amount));
}

OpFoldResult ShrPrimOp::fold(FoldAdaptor adaptor) {
  uint32_t amount = getAmount();
  int32_t inputWidth = getIntWidthOrSentinel(getInput().getType());
  if (amount == 0 && inputWidth > 0)
    return forward(getInput(), getType());
  if (inputWidth < 0)
    return {};
  if (inputWidth == 0)
    return getIntZerosAttr(getType());
  bool isUnsigned = type_isa<UIntType>(getInput().getType());
  if (amount >= uint32_t(inputWidth) && isUnsigned)
    return getIntAttr(getType(), APInt::getZero(0));

  auto c = getConstant(adaptor.getInput());
  if (!c || c->getBitWidth() != unsigned(inputWidth))
    return {};
  APInt value = isUnsigned
                    ? c->lshr(amount)
                    : c->ashr(std::min<uint32_t>(inputWidth - 1, amount));
  unsigned width = std::max<int64_t>(int64_t(inputWidth) - amount, 1);
  if (int32_t(width) != getIntWidthOrSentinel(getType()))
    return {};
  return getIntAttr(getType(), value.trunc(width));
}

OpFoldResult HeadPrimOp::fold(FoldAdaptor adaptor) {
  if (!hasKnownWidthIntTypes(*this))
    return {};
  auto c = getConstant(adaptor.getInput());
  int32_t inputWidth = getIntWidthOrSentinel(getInput().getType());
  uint32_t amount = getAmount();
  if (!c || c->getBitWidth() != unsigned(inputWidth) ||
      amount > uint32_t(inputWidth))
    return {};
  APInt value = c->lshr(inputWidth - amount);
  return getIntAttr(getType(),
                    extOrTruncZeroWidth(APSInt(value, true), amount));
}

OpFoldResult TailPrimOp::fold(FoldAdaptor adaptor) {
  if (!hasKnownWidthIntTypes(*this))
    return {};
  auto c = getConstant(adaptor.getInput());
  int32_t width = getIntWidthOrSentinel(getType());
  if (!c || unsigned(width) > c->getBitWidth())
    return {};
  return getIntAttr(getType(), extOrTruncZeroWidth(APSInt(*c, true), width));
}

//===----------------------------------------------------------------------===//
// Concatenation
//===----------------------------------------------------------------------===//

OpFoldResult CatPrimOp::fold(FoldAdaptor adaptor) {
  auto inputs = getInputs();
  if (inputs.empty())
    return getIntZerosAttr(getType());
  if (inputs.size() == 1 && inputs[0].getType() == getType())
    return forward(inputs[0], getType());
  if (!hasKnownWidthIntTypes(*this))
    return {};

  ArrayRef<Attribute> attrs = adaptor.getInputs();
  SmallVector<unsigned> wide;
  bool anyUnknown = false;
  for (auto [i, input] : llvm::enumerate(inputs)) {
    if (bitWidth(input.getType()) == 0)
      continue;
    wide.push_back(i);
    anyUnknown |= !getConstant(attrs[i]);
    if (wide.size() >= 2 && anyUnknown)
      return {};
  }
  if (wide.empty())
    return getIntZerosAttr(getType());
  if (wide.size() == 1 && inputs[wide[0]].getType() == getType())
    return forward(inputs[wide[0]], getType());

  APInt result = APInt::getZero(0);
  for (Attribute attr : attrs) {
    auto c = getConstant(attr);
    if (!c)
      return {};
    result = result.concat(*c);
  }
  if (int32_t(result.getBitWidth()) != getIntWidthOrSentinel(getType()))
    return {};
  return getIntAttr(getType(), result);
}

//===----------------------------------------------------------------------===//
// Muxes
//===----------------------------------------------------------------------===//

/// The fold shared by `firrtl.mux` and `firrtl.int.mux2cell`, whose
/// operands are the selector, the value for a non-zero selector and the
/// value for a zero one.
static OpFoldResult foldMux(Operation *op, ArrayRef<Attribute> operands) {
  if (op->getNumOperands() != 3 || operands.size() != 3)
    return {};
  Value sel = op->getOperand(0), high = op->getOperand(1),
        low = op->getOperand(2);
  Type type = op->getResult(0).getType();
  int32_t width = bitWidth(type);
  if (width == 0 && type_isa<IntType>(type))
    return getIntAttr(type, APInt::getZero(0));
  if (high == low && high.getType() == type)
    return forward(high, type);
  if (width < 0)
    return {};

  if (auto selValue = getConstant(operands[0])) {
    if (!selValue->isZero() && high.getType() == type)
      return forward(high, type);
    if (selValue->isZero() && low.getType() == type)
      return forward(low, type);
  }

  auto highValue = getConstant(operands[1]);
  auto lowValue = getConstant(operands[2]);
  if (!highValue || !lowValue)
    return {};
  if (highValue->getBitWidth() == lowValue->getBitWidth() &&
      APInt(*highValue) == APInt(*lowValue) && type_isa<IntType>(type) &&
      getIntWidthOrSentinel(type) == int32_t(highValue->getBitWidth()))
    return getIntAttr(type, *highValue);
  if (isOneValue(*highValue) && lowValue->isZero() && sel.getType() == type)
    return forward(sel, type);
  return {};
}

OpFoldResult MuxPrimOp::fold(FoldAdaptor adaptor) {
  return foldMux(*this, adaptor.getOperands());
}

OpFoldResult Mux2CellIntrinsicOp::fold(FoldAdaptor adaptor) {
  return foldMux(*this, adaptor.getOperands());
}

// Which value a four-way cell passes for a selector is left to the cell.
OpFoldResult Mux4CellIntrinsicOp::fold(FoldAdaptor) { return {}; }

//===----------------------------------------------------------------------===//
// Aggregate access and creation
//===----------------------------------------------------------------------===//

/// Element `index` of an aggregate constant.
static OpFoldResult getElement(Attribute aggregate, uint32_t index) {
  auto array = dyn_cast_or_null<ArrayAttr>(aggregate);
  if (!array || index >= array.size())
    return {};
  return array[index];
}

OpFoldResult SubindexOp::fold(FoldAdaptor adaptor) {
  return getElement(adaptor.getInput(), getIndex());
}

OpFoldResult SubfieldOp::fold(FoldAdaptor adaptor) {
  return getElement(adaptor.getInput(), getFieldIndex());
}

/// The fold of bundlecreate and vectorcreate: the aggregate whose parts, in
/// order, are the operands, or the constant of constant operands.
template <typename AccessOp>
static OpFoldResult foldCreate(Operation *op, ArrayRef<Attribute> operands,
                               uint32_t (AccessOp::*index)()) {
  auto fields = op->getOperands();
  if (!fields.empty()) {
    auto first = fields[0].template getDefiningOp<AccessOp>();
    if (first && (first.*index)() == 0 &&
        first.getInput().getType() == op->getResult(0).getType()) {
      Value source = first.getInput();
      bool rebuilt = true;
      for (auto [i, field] : llvm::enumerate(fields)) {
        auto access = field.template getDefiningOp<AccessOp>();
        if (!access || access.getInput() != source || (access.*index)() != i) {
          rebuilt = false;
          break;
        }
      }
      // With flipped fields, a connect into the result would drive the
      // source's own fields, which it never did.
      auto type = type_dyn_cast<FIRRTLBaseType>(op->getResult(0).getType());
      if (rebuilt && type && type.isPassive())
        return forward(source, op->getResult(0).getType());
    }
  }
  if (llvm::all_of(operands, [](Attribute attr) { return bool(attr); }))
    return ArrayAttr::get(op->getContext(), operands);
  return {};
}

OpFoldResult BundleCreateOp::fold(FoldAdaptor adaptor) {
  return foldCreate<SubfieldOp>(*this, adaptor.getOperands(),
                                &SubfieldOp::getFieldIndex);
}

OpFoldResult VectorCreateOp::fold(FoldAdaptor adaptor) {
  return foldCreate<SubindexOp>(*this, adaptor.getOperands(),
                                &SubindexOp::getIndex);
}

OpFoldResult MultibitMuxOp::fold(FoldAdaptor adaptor) {
  auto inputs = getInputs();
  if (inputs.size() == 1)
    return forward(inputs[0], getType());
  auto index = getConstant(adaptor.getIndex());
  if (!index || inputs.empty())
    return {};
  if (index->uge(inputs.size()))
    return {};
  return forward(inputs[inputs.size() - 1 - index->getZExtValue()],
                    getType());
}

OpFoldResult InvalidValueOp::fold(FoldAdaptor) {
  if (isa<SIntType, UIntType>(getType()) && bitWidth(getType()) == 0)
    return getIntAttr(getType(), APInt::getZero(0));
  return {};
}
