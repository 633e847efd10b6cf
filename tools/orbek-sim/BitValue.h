//===- BitValue.h - Bits with a known mask ------------------------*- C++ -*-===//
//
// The value of one ground signal in the simulator: a bit pattern and a mask of
// the bits that are known. An unknown bit (x) always has a zero value bit, so
// two values compare equal exactly when they mean the same.
//
//===----------------------------------------------------------------------===//

#ifndef ORBEK_SIM_BITVALUE_H
#define ORBEK_SIM_BITVALUE_H

#include "llvm/ADT/APInt.h"
#include <string>

namespace orbek::sim {

struct BitValue {
  llvm::APInt value;
  llvm::APInt known;

  BitValue() : value(0u, 0), known(0u, 0) {}
  BitValue(llvm::APInt v, llvm::APInt k) : value(std::move(v) & k), known(k) {}

  static BitValue unknown(unsigned width) {
    return BitValue(llvm::APInt(width, 0), llvm::APInt(width, 0));
  }
  static BitValue of(const llvm::APInt &v) {
    return BitValue(v, llvm::APInt::getAllOnes(v.getBitWidth()));
  }
  static BitValue of(unsigned width, uint64_t v) {
    return of(llvm::APInt(width, v, /*isSigned=*/false, /*implicitTrunc=*/true));
  }

  unsigned width() const { return value.getBitWidth(); }
  bool isFullyKnown() const { return known.isAllOnes(); }
  bool operator==(const BitValue &o) const {
    return value == o.value && known == o.known;
  }

  /// Zero- or sign-extends, or truncates, to `w` bits. A sign extension copies
  /// the knownness of the sign bit; a zero-width value extends with zeros.
  BitValue resize(unsigned w, bool isSigned) const {
    if (w <= width())
      return BitValue(value.trunc(w), known.trunc(w));
    if (!isSigned || width() == 0)
      return BitValue(value.zext(w), known.zext(w) | llvm::APInt::getBitsSetFrom(
                                                       w, width()));
    return BitValue(value.sext(w), known.sext(w));
  }

  /// Each bit is known where both inputs know it and agree on it.
  static BitValue merge(const BitValue &a, const BitValue &b) {
    llvm::APInt k = a.known & b.known & ~(a.value ^ b.value);
    return BitValue(a.value, k);
  }

  /// Bit by bit `sel ? high : low` with a one-bit selector.
  static BitValue mux(const BitValue &sel, const BitValue &high,
                      const BitValue &low) {
    if (sel.isFullyKnown())
      return sel.value.getBoolValue() ? high : low;
    return merge(high, low);
  }

  /// The value where `sel` is known 0, x elsewhere: what an event that may
  /// or may not happen leaves of a one-bit enable.
  static BitValue maybe(const BitValue &sel) {
    if (sel.known[0] && !sel.value[0])
      return sel;
    return unknown(1);
  }

  /// MSB first over `0`, `1` and `x`.
  std::string str() const {
    std::string s;
    for (unsigned i = width(); i-- > 0;)
      s += known[i] ? (value[i] ? '1' : '0') : 'x';
    return s;
  }
};

/// The and of two one-bit values: a known 0 on either side decides.
inline BitValue and1(const BitValue &a, const BitValue &b) {
  if ((a.known[0] && !a.value[0]) || (b.known[0] && !b.value[0]))
    return BitValue::of(1, 0);
  if (a.isFullyKnown() && b.isFullyKnown())
    return BitValue::of(1, 1);
  return BitValue::unknown(1);
}

inline BitValue not1(const BitValue &a) { return BitValue(~a.value, a.known); }

} // namespace orbek::sim

#endif // ORBEK_SIM_BITVALUE_H
