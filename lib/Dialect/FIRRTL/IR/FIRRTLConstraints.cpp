//===- FIRRTLConstraints.cpp - Predicates of the shared constraints -------===//

#include "orbek/Dialect/FIRRTL/IR/FIRRTLConstraints.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLTypes.h"

using namespace mlir;
using namespace orbek::firrtl;

// An uninferred width reads as -1 here, so only a UInt whose width is known to be 1 passes.
bool orbek::firrtl::isUInt1Type(Type type) {
  return type_isa<UIntType>(type) &&
         type_cast<UIntType>(type).getWidthOrSentinel() == 1;
}

// True does not mean exactly one bit: a zero-width UInt passes too, since 0 < 2.
bool orbek::firrtl::isUInt1OrUnsizedType(Type type) {
  // The sentinel of an uninferred width (-1) compares below 2 as well.
  return type_isa<UIntType>(type) &&
         type_cast<UIntType>(type).getWidthOrSentinel() < 2;
}

bool orbek::firrtl::isOneBitCastableType(Type type) {
  // Testing IntType rather than UIntType lets signed one-bit integers through as well.
  if (type_isa<IntType>(type) &&
      type_cast<IntType>(type).getWidthOrSentinel() == 1)
    return true;
  if (type_isa<AnalogType>(type) &&
      type_cast<AnalogType>(type).getWidthOrSentinel() == 1)
    return true;
  return isResetLikeType(type) || type_isa<AsyncResetType, ClockType>(type);
}

bool orbek::firrtl::isResetLikeType(Type type) {
  // The cast gives null for a type outside the base types, and the `&&` then answers false without
  // querying it.
  auto base = dyn_cast<FIRRTLBaseType>(type);
  return base && base.isResetType();
}

bool orbek::firrtl::isPassiveBaseType(Type type) {
  auto base = dyn_cast<FIRRTLBaseType>(type);
  return base && base.getRecursiveTypeProperties().isPassive;
}

bool orbek::firrtl::isPassiveNonConstNoAnalogType(Type type) {
  auto base = dyn_cast<FIRRTLBaseType>(type);
  if (!base)
    return false;
  // The properties cover nested types, so one analog or const field deep inside a bundle is enough
  // to reject the whole aggregate.
  auto props = base.getRecursiveTypeProperties();
  return props.isPassive && !props.containsAnalog && !props.containsConst;
}

// Rejects only FIRRTL types that are not base types; a type from another dialect passes.
bool orbek::firrtl::isBaseOrForeignType(Type type) {
  return isa<FIRRTLBaseType>(type) || !isa<FIRRTLType>(type);
}

// Foreign types pass with no width check, while a base type fails if a width anywhere inside it is
// still uninferred.
bool orbek::firrtl::isSizedPassiveOrForeignType(Type type) {
  if (!isa<FIRRTLType>(type))
    return true;
  auto base = dyn_cast<FIRRTLBaseType>(type);
  if (!base)
    return false;
  auto props = base.getRecursiveTypeProperties();
  return props.isPassive && !props.hasUninferredWidth;
}

bool orbek::firrtl::isIntVectorType(Type type) {
  // Looks one level down only, so a vector of integer vectors does not count.
  return type_isa<FVectorType>(type) &&
         type_isa<IntType>(type_cast<FVectorType>(type).getElementType());
}

bool orbek::firrtl::isUIntVectorType(Type type) {
  return type_isa<FVectorType>(type) &&
         type_isa<UIntType>(type_cast<FVectorType>(type).getElementType());
}

bool orbek::firrtl::isRWProbeType(Type type) {
  auto ref = dyn_cast<RefType>(type);
  return ref && ref.getForceable();
}
