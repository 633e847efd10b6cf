#include "orbek/Dialect/FIRRTL/IR/FIRRTLIntegerAttrs.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLTypes.h"
#include "mlir/IR/BuiltinTypes.h"
#include "llvm/ADT/SmallString.h"

#include <cstdlib>

using namespace mlir;
using namespace orbek::firrtl;

IntegerAttr orbek::firrtl::getIntAttr(Type type, const APInt &value) {
  // A wider integer type would be cut to the bits its width field holds.
  if (!fitsIntAttr(value.getBitWidth()))
    return {};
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

// The width is tested before the value is made: an APInt of a width near
// 2^31 bits takes 256 MiB.

IntegerAttr orbek::firrtl::getIntZerosAttr(Type type) {
  unsigned width = getAttrWidth(type);
  if (!fitsIntAttr(width))
    return {};
  return getIntAttr(type, APInt(width, 0));
}

IntegerAttr orbek::firrtl::getIntOnesAttr(Type type) {
  unsigned width = getAttrWidth(type);
  if (!fitsIntAttr(width))
    return {};
  return getIntAttr(type, APInt::getAllOnes(width));
}

unsigned orbek::firrtl::getParsedIntegerWidth(const APInt &value,
                                              bool isSigned) {
  // The reader takes the digits without the sign, widens them by one bit
  // when their top bit is set and negates the result for a minus sign.
  SmallString<32> digits;
  value.toString(digits, 10, isSigned);
  StringRef magnitude = digits;
  magnitude.consume_front("-");
  APInt parsed;
  if (magnitude.getAsInteger(10, parsed))
    return 0;
  return parsed.isNegative() ? parsed.getBitWidth() + 1 : parsed.getBitWidth();
}
