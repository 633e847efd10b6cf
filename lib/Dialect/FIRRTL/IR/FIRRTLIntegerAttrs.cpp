#include "orbek/Dialect/FIRRTL/IR/FIRRTLIntegerAttrs.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLTypes.h"
#include "mlir/IR/BuiltinTypes.h"

#include <cstdlib>

using namespace mlir;
using namespace orbek::firrtl;

IntegerAttr orbek::firrtl::getIntAttr(Type type, const APInt &value) {
  auto signedness = isa<SIntType>(type_cast<IntType>(type))
                        ? IntegerType::Signed
                        : IntegerType::Unsigned;
  auto intType =
      IntegerType::get(type.getContext(), value.getBitWidth(), signedness);
  return IntegerAttr::get(intType, value);
}

/// The width of an integer type, with an uninferred width (-1) counting as
/// one bit.
static unsigned getAttrWidth(Type type) {
  return std::abs(type_cast<IntType>(type).getWidthOrSentinel());
}

IntegerAttr orbek::firrtl::getIntZerosAttr(Type type) {
  return getIntAttr(type, APInt(getAttrWidth(type), 0));
}

IntegerAttr orbek::firrtl::getIntOnesAttr(Type type) {
  return getIntAttr(type, APInt::getAllOnes(getAttrWidth(type)));
}
