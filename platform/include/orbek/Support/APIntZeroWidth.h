//===- APIntZeroWidth.h - Width changes that allow zero widths -*- C++ -*-===//
//
// APInt's sext/zext/trunc require the new width to be at least (or at most)
// the old one and are undefined on zero-width values; these wrappers accept
// any pair of widths, a zero-width input standing for the value 0.
//
//===----------------------------------------------------------------------===//

#ifndef ORBEK_SUPPORT_APINTZEROWIDTH_H
#define ORBEK_SUPPORT_APINTZEROWIDTH_H

#include "llvm/ADT/APInt.h"
#include "llvm/ADT/APSInt.h"

namespace orbek {

/// `value` at exactly `width` bits with its signedness kept: sign-extended
/// when signed, zero-extended when unsigned, truncated when wider. A
/// zero-width input gives zero.
llvm::APSInt extOrTruncZeroWidth(llvm::APSInt value, unsigned width);

/// `value` sign-extended (or truncated) to `width` bits; a zero-width input
/// gives zero.
llvm::APInt sextZeroWidth(llvm::APInt value, unsigned width);

} // namespace orbek

#endif // ORBEK_SUPPORT_APINTZEROWIDTH_H
