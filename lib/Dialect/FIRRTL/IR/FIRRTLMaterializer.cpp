//===- FIRRTLMaterializer.cpp - Constants for folded attributes -----------===//
//
// Turns the attribute a fold answers with into a constant op of the type
// asked for. An attribute that no constant op of that type can hold gives no
// op, so the fold is dropped rather than building IR that fails to verify.
//
//===----------------------------------------------------------------------===//

#include "orbek/Dialect/FIRRTL/IR/FIRRTLDialect.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLOps.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLTypes.h"

using namespace mlir;
using namespace orbek::firrtl;

/// Whether an integer attribute fits an integer type: signed exactly for an
/// `sint`, and as wide as the type when its width is known.
static bool fitsIntType(IntegerAttr attr, IntType type) {
  auto attrType = dyn_cast<IntegerType>(attr.getType());
  if (!attrType || attrType.isSignless() ||
      attrType.isSigned() != isa<SIntType>(type))
    return false;
  int32_t width = type.getWidthOrSentinel();
  return width < 0 || attr.getValue().getBitWidth() == unsigned(width);
}

/// Whether `value` has the shape of an aggregate constant of `type`: an
/// integer at every ground leaf, an array of the right size at every bundle
/// and vector, no flipped field.
static bool fitsAggregate(Attribute value, FIRRTLBaseType type) {
  if (!type)
    return false;
  if (type.isGround())
    return isa<IntegerAttr>(value);
  auto array = dyn_cast<ArrayAttr>(value);
  if (!array)
    return false;
  if (auto vector = type_dyn_cast<FVectorType>(type)) {
    if (array.size() != vector.getNumElements())
      return false;
    return llvm::all_of(array, [&](Attribute element) {
      return fitsAggregate(element, vector.getElementType());
    });
  }
  if (auto bundle = type_dyn_cast<BundleType>(type)) {
    if (array.size() != bundle.getNumElements())
      return false;
    for (auto [element, field] : llvm::zip(array, bundle.getElements()))
      if (field.isFlip || !fitsAggregate(element, field.type))
        return false;
    return true;
  }
  return false;
}

Operation *FIRRTLDialect::materializeConstant(OpBuilder &builder,
                                              Attribute value, Type type,
                                              Location loc) {
  bool isSpecial = isa<ClockType, ResetType, AsyncResetType>(type);

  if (auto boolAttr = dyn_cast_or_null<BoolAttr>(value)) {
    if (isa<BoolType>(type))
      return BoolConstantOp::create(builder, loc, boolAttr);
    if (isSpecial)
      return SpecialConstantOp::create(builder, loc, type, boolAttr);
    // A special constant cannot have an integer type; a one-bit integer
    // holds the same bit as a `firrtl.constant`.
    auto intType = type_dyn_cast<IntType>(type);
    if (!intType || intType.getWidthOrSentinel() > 1 ||
        intType.getWidthOrSentinel() == 0)
      return nullptr;
    return ConstantOp::create(builder, loc, type,
                              llvm::APSInt(APInt(1, boolAttr.getValue()),
                                           !isa<SIntType>(intType)))
        .getOperation();
  }

  if (auto intAttr = dyn_cast_or_null<IntegerAttr>(value)) {
    // A property integer holds a signed value of any width.
    if (isa<FIntegerType>(type)) {
      if (!intAttr.getType().isSignedInteger())
        return nullptr;
      return FIntegerConstantOp::create(builder, loc, intAttr);
    }
    if (isSpecial) {
      if (intAttr.getValue().getBitWidth() != 1)
        return nullptr;
      return SpecialConstantOp::create(
          builder, loc, type,
          builder.getBoolAttr(intAttr.getValue().isAllOnes()));
    }
    auto intType = type_dyn_cast<IntType>(type);
    if (!intType || !fitsIntType(intAttr, intType))
      return nullptr;
    return ConstantOp::create(builder, loc, type, intAttr);
  }

  if (auto array = dyn_cast_or_null<ArrayAttr>(value)) {
    if (!isa<BundleType, FVectorType>(type) ||
        !fitsAggregate(array, cast<FIRRTLBaseType>(type)))
      return nullptr;
    return AggregateConstantOp::create(builder, loc, type, array);
  }

  if (auto string = dyn_cast_or_null<StringAttr>(value)) {
    if (!isa<StringType>(type))
      return nullptr;
    return StringConstantOp::create(builder, loc, string);
  }

  return nullptr;
}
