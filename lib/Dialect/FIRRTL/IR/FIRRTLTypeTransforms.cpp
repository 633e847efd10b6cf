//===- FIRRTLTypeTransforms.cpp - Queries and transforms of types ---------===//
//
// The queries and transforms that every hardware type answers (passive,
// anonymous, const and widthless forms, mask types, bit widths), dispatched
// over the concrete classes.
//
//===----------------------------------------------------------------------===//

#include "FIRRTLTypeStorage.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLTypes.h"
#include "llvm/ADT/TypeSwitch.h"

using namespace mlir;
using namespace orbek;
using namespace orbek::firrtl;

bool FIRRTLBaseType::isResetType() const {
  return llvm::TypeSwitch<FIRRTLBaseType, bool>(*this)
      .Case<ResetType, AsyncResetType>([](auto) { return true; })
      .Case<UIntType>([](UIntType type) {
        int32_t width = type.getWidthOrSentinel();
        return width == 1 || width == -1;
      })
      .Case<BaseTypeAliasType>([](BaseTypeAliasType type) {
        return type.getInnerType().isResetType();
      })
      .Default([](Type) { return false; });
}

FIRRTLBaseType FIRRTLBaseType::getAnonymousType() const {
  return llvm::TypeSwitch<FIRRTLBaseType, FIRRTLBaseType>(*this)
      .Case<BundleType, FVectorType, FEnumType, BaseTypeAliasType>(
          [](auto type) { return type.getAnonymousType(); })
      .Default([](FIRRTLBaseType type) { return type; });
}

FIRRTLBaseType FIRRTLBaseType::getPassiveType() const {
  return llvm::TypeSwitch<FIRRTLBaseType, FIRRTLBaseType>(*this)
      .Case<BundleType, FVectorType, BaseTypeAliasType>(
          [](auto type) { return type.getPassiveType(); })
      .Default([](FIRRTLBaseType type) { return type; });
}

FIRRTLBaseType FIRRTLBaseType::getConstType(bool isConst) const {
  return llvm::TypeSwitch<FIRRTLBaseType, FIRRTLBaseType>(*this)
      .Case<ClockType, ResetType, AsyncResetType, AnalogType, SIntType,
            UIntType, BundleType, FVectorType, FEnumType, BaseTypeAliasType>(
          [&](auto type) { return type.getConstType(isConst); })
      .Default([](FIRRTLBaseType type) { return type; });
}

FIRRTLBaseType FIRRTLBaseType::getAllConstDroppedType() const {
  if (isa<BundleType, FVectorType, FEnumType, BaseTypeAliasType>(*this))
    return llvm::TypeSwitch<FIRRTLBaseType, FIRRTLBaseType>(*this)
        .Case<BundleType, FVectorType, FEnumType, BaseTypeAliasType>(
            [](auto type) { return type.getAllConstDroppedType(); });
  // A ground type only has its own flag.
  return getConstType(false);
}

FIRRTLBaseType FIRRTLBaseType::getMaskType() const {
  auto *context = getContext();
  return llvm::TypeSwitch<FIRRTLBaseType, FIRRTLBaseType>(*this)
      .Case<ClockType, ResetType, AsyncResetType, SIntType, UIntType,
            AnalogType, FEnumType>([&](auto type) -> FIRRTLBaseType {
        return UIntType::get(context, 1, type.isConst());
      })
      .Case<BundleType>([&](BundleType type) -> FIRRTLBaseType {
        SmallVector<BundleType::BundleElement, 8> elements;
        elements.reserve(type.getNumElements());
        for (const auto &element : type.getElements())
          elements.emplace_back(element.name, false,
                                element.type.getMaskType());
        return BundleType::get(context, elements, type.isConst());
      })
      .Case<FVectorType>([](FVectorType type) -> FIRRTLBaseType {
        return FVectorType::get(type.getElementType().getMaskType(),
                                type.getNumElements(), type.isConst());
      })
      .Case<BaseTypeAliasType>([](BaseTypeAliasType type) {
        return type.getModifiedType(type.getInnerType().getMaskType());
      })
      .Default([](FIRRTLBaseType type) { return type; });
}

FIRRTLBaseType FIRRTLBaseType::getWidthlessType() const {
  auto *context = getContext();
  return llvm::TypeSwitch<FIRRTLBaseType, FIRRTLBaseType>(*this)
      .Case<ClockType, ResetType, AsyncResetType>(
          [](auto type) { return type; })
      .Case<SIntType, UIntType, AnalogType>([&](auto type) -> FIRRTLBaseType {
        return decltype(type)::get(context, -1, type.isConst());
      })
      .Case<BundleType>([&](BundleType type) -> FIRRTLBaseType {
        SmallVector<BundleType::BundleElement, 8> elements;
        elements.reserve(type.getNumElements());
        for (const auto &element : type.getElements())
          elements.emplace_back(element.name, element.isFlip,
                                element.type.getWidthlessType());
        return BundleType::get(context, elements, type.isConst());
      })
      .Case<FVectorType>([](FVectorType type) -> FIRRTLBaseType {
        return FVectorType::get(type.getElementType().getWidthlessType(),
                                type.getNumElements(), type.isConst());
      })
      .Case<FEnumType>([&](FEnumType type) -> FIRRTLBaseType {
        SmallVector<FEnumType::EnumElement, 8> elements;
        elements.reserve(type.getNumElements());
        for (const auto &element : type.getElements())
          elements.emplace_back(element.name, element.value,
                                element.type.getWidthlessType());
        return FEnumType::get(context, elements, type.isConst());
      })
      .Case<BaseTypeAliasType>([](BaseTypeAliasType type) {
        return type.getModifiedType(type.getInnerType().getWidthlessType());
      })
      .Default([](FIRRTLBaseType type) { return type; });
}

int32_t FIRRTLBaseType::getBitWidthOrSentinel() const {
  return llvm::TypeSwitch<FIRRTLBaseType, int32_t>(*this)
      .Case<ClockType, ResetType, AsyncResetType>([](auto) { return 1; })
      .Case<SIntType, UIntType, AnalogType>(
          [](auto type) { return type.getWidthOrSentinel(); })
      .Case<BundleType, FVectorType>([](auto) { return -2; })
      .Case<FEnumType>([](FEnumType type) -> int32_t {
        if (detail::hasUnknownDataWidth(type))
          return -1;
        return static_cast<int32_t>(type.getBitWidth());
      })
      // The anonymous form has the widths of the inner type; reading them
      // there avoids building that form.
      .Case<BaseTypeAliasType>([](BaseTypeAliasType type) {
        return type.getInnerType().getBitWidthOrSentinel();
      })
      .Default([](Type) { return -1; });
}

FIRRTLBaseType firrtl::getPassiveType(Type type) {
  return cast<FIRRTLBaseType>(type).getPassiveType();
}

bool firrtl::isTypeInOut(Type type) {
  auto base = dyn_cast<FIRRTLBaseType>(type);
  if (!base)
    return false;
  auto props = base.getRecursiveTypeProperties();
  if (props.containsReference)
    return false;
  if (!props.isPassive)
    return true;
  return props.containsAnalog;
}

std::optional<int64_t> firrtl::getBitWidth(FIRRTLBaseType type,
                                           bool ignoreFlip) {
  return llvm::TypeSwitch<FIRRTLBaseType, std::optional<int64_t>>(type)
      .Case<BundleType>([&](BundleType bundle) -> std::optional<int64_t> {
        int64_t width = 0;
        for (const auto &element : bundle.getElements()) {
          if (element.isFlip && !ignoreFlip)
            return std::nullopt;
          auto sub = getBitWidth(element.type, false);
          if (!sub)
            return std::nullopt;
          width += *sub;
        }
        return width;
      })
      .Case<FEnumType>([](FEnumType fenum) -> std::optional<int64_t> {
        if (fenum.getNumElements() == 0)
          return 0;
        int64_t width = 0;
        for (const auto &element : fenum.getElements()) {
          auto sub = getBitWidth(element.type, false);
          if (!sub)
            return std::nullopt;
          width = std::max(width, *sub);
        }
        return width + fenum.getTagWidth();
      })
      .Case<FVectorType>([](FVectorType vector) -> std::optional<int64_t> {
        auto sub = getBitWidth(vector.getElementType(), false);
        if (!sub)
          return std::nullopt;
        return *sub * static_cast<int64_t>(vector.getNumElements());
      })
      .Case<SIntType, UIntType>([](auto type) -> std::optional<int64_t> {
        if (auto width = type.getWidth())
          return *width;
        return std::nullopt;
      })
      .Case<ClockType, ResetType, AsyncResetType>(
          [](auto) -> std::optional<int64_t> { return 1; })
      // Analog values have no bits that can be read or driven, and an alias
      // (even of a ground type) reports no width of its own: callers that
      // want the aliased width ask its anonymous form.
      .Default([](Type) -> std::optional<int64_t> { return std::nullopt; });
}

bool firrtl::hasZeroBitWidth(FIRRTLType type) {
  if (auto bundle = type_dyn_cast<BundleType>(type))
    return bundle.getNumElements() == 0 ||
           llvm::any_of(bundle.getElements(), [](const auto &element) {
             return hasZeroBitWidth(element.type);
           });
  if (auto vector = type_dyn_cast<FVectorType>(type))
    return vector.getNumElements() == 0 ||
           hasZeroBitWidth(vector.getElementType());
  if (auto base = dyn_cast<FIRRTLBaseType>(type)) {
    auto width = getBitWidth(base, false);
    return !width || *width == 0;
  }
  if (auto ref = dyn_cast<RefType>(type))
    return hasZeroBitWidth(ref.getType());
  return false;
}
