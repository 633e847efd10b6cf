//===- APIntZeroWidth.cpp - Width changes that allow zero widths ----------===//

#include "orbek/Support/APIntZeroWidth.h"

using namespace llvm;

APSInt orbek::extOrTruncZeroWidth(APSInt value, unsigned width) {
  bool isUnsigned = value.isUnsigned();
  // A zero-width value has no sign bit to extend, so its result is plain zero.
  if (value.getBitWidth() == 0)
    return APSInt(APInt::getZero(width), isUnsigned);
  // Signed 3-bit 101 widens to 11101 in 5 bits, unsigned 101 to 00101.
  return APSInt(isUnsigned ? value.zextOrTrunc(width)
                           : value.sextOrTrunc(width),
                isUnsigned);
}

APInt orbek::sextZeroWidth(APInt value, unsigned width) {
  if (value.getBitWidth() == 0)
    return APInt::getZero(width);
  return value.sextOrTrunc(width);
}
