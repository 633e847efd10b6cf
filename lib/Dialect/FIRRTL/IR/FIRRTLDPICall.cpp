//===- FIRRTLDPICall.cpp - Checks and data flow of the DPI call -----------===//
//
// The DPI call checks that its names match its operands and that every
// integer crossing the interface has a width that a DPI function can take,
// and reports which of its operand fields reach its result fields without a
// clock in between.
//
//===----------------------------------------------------------------------===//

#include "orbek/Dialect/FIRRTL/IR/FIRRTLOps.h"

#include "mlir/IR/Diagnostics.h"

using namespace mlir;
using namespace orbek;
using namespace orbek::firrtl;

//===----------------------------------------------------------------------===//
// Verification
//===----------------------------------------------------------------------===//

/// Checks `type` and every type nested in it, inner types first. Integers
/// must have a known width of 1, 8, 16, 32 or at least 64; the first one
/// that has not is reported at `loc`.
static LogicalResult isTypeAllowedForDPI(Location loc, Type type) {
  if (auto alias = dyn_cast<BaseTypeAliasType>(type))
    return isTypeAllowedForDPI(loc, alias.getInnerType());
  if (auto bundle = dyn_cast<BundleType>(type)) {
    for (const BundleType::BundleElement &element : bundle.getElements())
      if (failed(isTypeAllowedForDPI(loc, element.type)))
        return failure();
    return success();
  }
  if (auto vector = dyn_cast<FVectorType>(type))
    return isTypeAllowedForDPI(loc, vector.getElementType());
  if (auto enumType = dyn_cast<FEnumType>(type)) {
    for (const FEnumType::EnumElement &element : enumType.getElements())
      if (failed(isTypeAllowedForDPI(loc, element.type)))
        return failure();
    return success();
  }
  auto intType = dyn_cast<IntType>(type);
  if (!intType)
    return success();
  int32_t width = intType.getWidthOrSentinel();
  if (width < 0)
    return emitError(loc) << "unknown width is not allowed for DPI";
  if (width == 1 || width == 8 || width == 16 || width == 32 || width >= 64)
    return success();
  return emitError(loc)
         << "integer types used by DPI functions must have a specific bit "
            "width; it must be equal to 1(bit), 8(byte), 16(shortint), "
            "32(int), 64(longint) or greater than 64, but got "
         << type;
}

LogicalResult DPICallIntrinsicOp::verify() {
  size_t numInputs = getInputs().size();
  if (ArrayAttr inputNames = getInputNamesAttr())
    if (inputNames.size() != numInputs)
      return mlir::emitError(getLoc())
             << "inputNames has " << inputNames.size()
             << " elements but there are " << numInputs << " input arguments";
  if (getOutputNameAttr() && getNumResults() == 0)
    return mlir::emitError(getLoc()) << "output name is given but there is no result";
  for (Type type : getResultTypes())
    if (failed(isTypeAllowedForDPI(getLoc(), type)))
      return failure();
  for (Type type : getOperandTypes())
    if (failed(isTypeAllowedForDPI(getLoc(), type)))
      return failure();
  return success();
}

//===----------------------------------------------------------------------===//
// Combinational data flow
//===----------------------------------------------------------------------===//

/// `value` as a field of the root value its chain of subfield and subindex
/// accesses starts from.
static FieldRef getAccessedFieldRef(Value value) {
  uint64_t fieldID = 0;
  while (Operation *op = value.getDefiningOp()) {
    uint64_t index;
    if (auto subfield = dyn_cast<SubfieldOp>(op))
      index = subfield.getFieldIndex();
    else if (auto subindex = dyn_cast<SubindexOp>(op))
      index = subindex.getIndex();
    else
      break;
    Value input = op->getOperand(0);
    auto parent = dyn_cast<hw::FieldIDTypeInterface>(input.getType());
    if (!parent)
      break;
    fieldID += parent.getFieldID(index);
    value = input;
  }
  return FieldRef(value, fieldID);
}

/// Calls `fn` with the field ID of every ground leaf of `type`, in field-ID
/// order; a leaf type (ground or enum) gives the one ID 0.
static void forEachLeafFieldID(Type type, uint64_t base,
                               function_ref<void(uint64_t)> fn) {
  if (auto bundle = type_dyn_cast<BundleType>(type)) {
    for (size_t i = 0, e = bundle.getNumElements(); i != e; ++i)
      forEachLeafFieldID(bundle.getElementType(i), base + bundle.getFieldID(i),
                         fn);
    return;
  }
  if (auto vector = type_dyn_cast<FVectorType>(type)) {
    for (uint64_t i = 0, e = vector.getNumElements(); i != e; ++i)
      forEachLeafFieldID(vector.getElementType(), base + vector.getFieldID(i),
                         fn);
    return;
  }
  fn(base);
}

SmallVector<std::pair<FieldRef, FieldRef>>
DPICallIntrinsicOp::computeDataFlow() {
  SmallVector<std::pair<FieldRef, FieldRef>> deps;
  // A clocked call has no combinational path. Segment sizes that do not
  // cover the operands (IR that fails verification) give no paths either.
  ArrayRef<int32_t> sizes = getProperties().operandSegmentSizes;
  if (sizes[0] != 0 || sizes[1] < 0 || sizes[2] < 0 ||
      int64_t(sizes[1]) + sizes[2] != int64_t(getNumOperands()))
    return deps;

  SmallVector<FieldRef> sources;
  for (Value operand : getOperands()) {
    FieldRef base = getAccessedFieldRef(operand);
    forEachLeafFieldID(operand.getType(), 0, [&](uint64_t fieldID) {
      sources.push_back(base.getSubField(fieldID));
    });
  }
  for (Value result : getResults())
    forEachLeafFieldID(result.getType(), 0, [&](uint64_t fieldID) {
      for (const FieldRef &source : sources)
        deps.emplace_back(FieldRef(result, fieldID), source);
    });
  return deps;
}
