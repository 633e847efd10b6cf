//===- FIRRTLDPICall.cpp - Checks and data flow of the DPI call -----------===//
//
// The DPI call checks that its names match its operands and that every
// integer crossing the interface has a width that a DPI function can take,
// and reports which of its operand fields reach its result fields without a
// clock in between.
//
//===----------------------------------------------------------------------===//

#include "orbek/Dialect/FIRRTL/IR/FIRRTLOps.h"
#include "orbek/Dialect/FIRRTL/Utils/FIRRTLFieldRefs.h"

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
    FieldRef base = getFieldRefFromValue(operand);
    if (auto type = dyn_cast<FIRRTLType>(operand.getType()))
      walkGroundTypes(type, [&](uint64_t fieldID, FIRRTLBaseType, bool) {
        sources.push_back(base.getSubField(fieldID));
      });
  }
  for (Value result : getResults())
    if (auto type = dyn_cast<FIRRTLType>(result.getType()))
      walkGroundTypes(type, [&](uint64_t fieldID, FIRRTLBaseType, bool) {
        for (const FieldRef &source : sources)
          deps.emplace_back(FieldRef(result, fieldID), source);
      });
  return deps;
}
