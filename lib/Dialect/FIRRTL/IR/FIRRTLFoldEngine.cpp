//===- FIRRTLFoldEngine.cpp - Constant folding of integer ops -------------===//
//
// Brings operand constants to a common width, runs an op's calculation and
// wraps the answer in an attribute of the op's result type. Every width
// change goes through the zero-width-safe helpers of the support library.
//
//===----------------------------------------------------------------------===//

#include "orbek/Dialect/FIRRTL/IR/FIRRTLFolding.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLIntegerAttrs.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLOps.h"
#include "orbek/Support/APIntZeroWidth.h"

#include "FIRRTLTypeStorage.h"

using namespace mlir;
using namespace orbek;
using namespace orbek::firrtl;
using llvm::APInt;
using llvm::APSInt;

std::optional<APSInt> orbek::firrtl::getConstant(Attribute attr) {
  if (auto boolAttr = dyn_cast_or_null<BoolAttr>(attr))
    return APSInt(APInt(1, boolAttr.getValue()), /*isUnsigned=*/true);
  if (auto intAttr = dyn_cast_or_null<IntegerAttr>(attr)) {
    auto intType = dyn_cast<IntegerType>(intAttr.getType());
    if (!intType)
      return std::nullopt;
    return APSInt(intAttr.getValue(), !intType.isSigned());
  }
  return std::nullopt;
}

std::optional<APSInt> orbek::firrtl::getExtendedConstant(Value operand,
                                                         Attribute attr,
                                                         int32_t destWidth) {
  if (destWidth < 0)
    return std::nullopt;
  if (isa_and_nonnull<IntegerAttr>(attr)) {
    auto value = getConstant(attr);
    if (!value)
      return std::nullopt;
    return extOrTruncZeroWidth(*value, destWidth);
  }
  if (operand && getIntWidthOrSentinel(operand.getType()) == 0)
    return APSInt(APInt::getZero(destWidth),
                  type_isa<UIntType>(operand.getType()));
  return std::nullopt;
}

bool orbek::firrtl::isConstantZero(Attribute attr) {
  auto value = getConstant(attr);
  return value && value->isZero();
}

bool orbek::firrtl::isOneValue(const APSInt &value) {
  return value.getBitWidth() > (value.isSigned() ? 1u : 0u) && value.isOne();
}

bool orbek::firrtl::isConstantOne(Attribute attr) {
  auto value = getConstant(attr);
  return value && isOneValue(*value);
}

APInt orbek::firrtl::getMinSignedValue(unsigned width) {
  if (width == 0)
    return APInt(1, 0);
  return APInt::getSignedMinValue(width);
}

APInt orbek::firrtl::getMaxSignedValue(unsigned width) {
  if (width == 0)
    return APInt(1, 0);
  return APInt::getSignedMaxValue(width);
}

IntegerAttr orbek::firrtl::getI32Attr(Dialect &dialect, int32_t value) {
  auto i32 = IntegerType::get(dialect.getContext(), 32);
  if (auto *cache = dialect.getRegisteredInterface<detail::I32AttrCache>())
    return cache->get(i32, value);
  return IntegerAttr::get(i32, value);
}

IntegerAttr orbek::firrtl::getI32Attr(MLIRContext *context, int32_t value) {
  if (auto *dialect = context->getLoadedDialect<FIRRTLDialect>())
    return getI32Attr(*dialect, value);
  return IntegerAttr::get(IntegerType::get(context, 32), value);
}

OpFoldResult orbek::firrtl::constFoldFIRRTLBinaryOp(
    Operation *op, ArrayRef<Attribute> operands, BinOpKind opKind,
    function_ref<APInt(const APSInt &, const APSInt &)> calculate) {
  if (op->getNumOperands() != 2 || op->getNumResults() != 1 ||
      operands.size() != 2)
    return {};
  Type resultType = op->getResult(0).getType();
  int32_t resultWidth = getIntWidthOrSentinel(resultType);
  if (resultWidth < 0 || !fitsIntAttr(resultWidth))
    return {};
  if (resultWidth == 0)
    return getIntAttr(resultType, APInt::getZero(0));
  // Both operands must be known: a constant, or a zero-width value. Most
  // folds see neither, so test that before any width arithmetic.
  auto isKnown = [&](unsigned i) {
    return operands[i] ||
           getIntWidthOrSentinel(op->getOperand(i).getType()) == 0;
  };
  if (!isKnown(0) || !isKnown(1))
    return {};

  // An operand's width is its type's, raised to its constant's own width.
  auto operandWidth = [&](unsigned i) -> int64_t {
    int64_t width = getIntWidthOrSentinel(op->getOperand(i).getType());
    if (auto attr = dyn_cast_or_null<IntegerAttr>(operands[i]))
      width = std::max<int64_t>(width, attr.getValue().getBitWidth());
    return width;
  };
  int64_t lhsWidth = operandWidth(0), rhsWidth = operandWidth(1);

  int64_t width = resultWidth;
  switch (opKind) {
  case BinOpKind::Normal:
    break;
  case BinOpKind::Compare:
    width = std::max<int64_t>({lhsWidth, rhsWidth, 1});
    break;
  case BinOpKind::DivideOrShift:
    width = std::max<int64_t>({lhsWidth, rhsWidth, resultWidth});
    break;
  }
  if (!fitsIntAttr(width))
    return {};

  auto lhs = getExtendedConstant(op->getOperand(0), operands[0], width);
  if (!lhs)
    return {};
  auto rhs = getExtendedConstant(op->getOperand(1), operands[1], width);
  if (!rhs)
    return {};

  APInt result = calculate(*lhs, *rhs);
  if (opKind == BinOpKind::DivideOrShift)
    result = result.trunc(resultWidth);
  // A calculation must answer at the width the result type has.
  if (opKind == BinOpKind::Normal && result.getBitWidth() != unsigned(width))
    return {};
  if (opKind == BinOpKind::Compare && result.getBitWidth() != 1)
    return {};
  return getIntAttr(resultType, result);
}

LogicalResult orbek::firrtl::canonicalizePrimOp(
    Operation *op, PatternRewriter &rewriter,
    function_ref<OpFoldResult(ArrayRef<Attribute>)> canonicalize) {
  if (op->getNumResults() != 1)
    return failure();
  // The ops built here infer their types, which name no alias.
  auto type = dyn_cast<FIRRTLBaseType>(op->getResult(0).getType());
  if (!type || type.containsTypeAlias())
    return failure();
  int32_t width = type.getBitWidthOrSentinel();
  if (width < 0)
    return failure();

  SmallVector<Attribute, 3> constOperands;
  constOperands.reserve(op->getNumOperands());
  for (Value operand : op->getOperands()) {
    Attribute attr;
    if (auto cst = operand.getDefiningOp<ConstantOp>())
      attr = cst.getValueAttr();
    else if (auto special = operand.getDefiningOp<SpecialConstantOp>())
      attr = special.getValueAttr();
    constOperands.push_back(attr);
  }

  OpFoldResult folded = canonicalize(constOperands);
  if (!folded)
    return failure();

  Value value;
  if (auto attr = dyn_cast<Attribute>(folded)) {
    Operation *cst = op->getDialect()->materializeConstant(
        rewriter, attr, type, op->getLoc());
    if (!cst)
      return failure();
    value = cst->getResult(0);
  } else {
    value = cast<Value>(folded);
  }

  auto valueType = dyn_cast<FIRRTLBaseType>(value.getType());
  if (!valueType)
    return failure();
  if (valueType.getBitWidthOrSentinel() != width) {
    if (!type_isa<IntType>(value.getType()))
      return failure();
    value = PadPrimOp::create(rewriter, op->getLoc(), value,
                              rewriter.getI32IntegerAttr(width));
  }
  if (type_isa<SIntType>(type) && type_isa<UIntType>(value.getType()))
    value = AsSIntPrimOp::create(rewriter, op->getLoc(), value);
  else if (type_isa<UIntType>(type) && type_isa<SIntType>(value.getType()))
    value = AsUIntPrimOp::create(rewriter, op->getLoc(), value);
  // A const value standing in for a non-const result drops const, so that
  // the users see the type they were built with.
  if (value.getType() != type && isConst(value.getType()) && !isConst(type))
    value = ConstCastOp::create(rewriter, op->getLoc(), type, value);

  if (Operation *def = value.getDefiningOp())
    updateName(rewriter, def, getNameAttr(op));
  rewriter.replaceOp(op, value);
  return success();
}
