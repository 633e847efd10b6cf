//===- FIRRTLTypeEquivalence.cpp - Type equivalence and castability ------===//
//
// The predicates that connects, casts and result-type checks use to decide
// whether two types agree closely enough for their purpose.
//
//===----------------------------------------------------------------------===//

#include "orbek/Dialect/FIRRTL/IR/FIRRTLTypes.h"

using namespace mlir;
using namespace orbek;
using namespace orbek::firrtl;

/// Whether two leaf types are one type once aliases and the outer const flag
/// are set aside. An alias names its inner type, so it matches that type.
static bool sameLeafType(FIRRTLBaseType lhs, FIRRTLBaseType rhs) {
  return lhs.getConstType(false).getAnonymousType() ==
         rhs.getConstType(false).getAnonymousType();
}

// The relation has a direction: const may be lost from source to destination but not gained. The
// two outer flags carry the constness of the enclosing aggregates, and top-level callers describe
// the context of each type with them.
bool firrtl::areTypesEquivalent(FIRRTLType destFType, FIRRTLType srcFType,
                                bool destOuterTypeIsConst,
                                bool srcOuterTypeIsConst,
                                bool requireSameWidths) {
  auto destType = dyn_cast<FIRRTLBaseType>(destFType);
  auto srcType = dyn_cast<FIRRTLBaseType>(srcFType);
  // Types outside the base types, such as references, get no structural comparison and must be
  // identical.
  if (!destType || !srcType)
    return destFType == srcFType;

  // A field of a const aggregate counts as const even if its own flag is clear, so the combined
  // flag is what gets passed down.
  bool destConst = destOuterTypeIsConst || destType.isConst();
  bool srcConst = srcOuterTypeIsConst || srcType.isConst();

  auto destVector = type_dyn_cast<FVectorType>(destType);
  auto srcVector = type_dyn_cast<FVectorType>(srcType);
  if (destVector && srcVector) {
    if (destVector.getNumElements() != srcVector.getNumElements())
      return false;
    return areTypesEquivalent(destVector.getElementType(),
                              srcVector.getElementType(), destConst, srcConst,
                              requireSameWidths);
  }

  auto destBundle = type_dyn_cast<BundleType>(destType);
  auto srcBundle = type_dyn_cast<BundleType>(srcType);
  if (destBundle && srcBundle) {
    auto destElements = destBundle.getElements();
    auto srcElements = srcBundle.getElements();
    if (destElements.size() != srcElements.size())
      return false;
    // Fields pair up by position, and name and flip must both agree. Exchanging the const flags
    // along with the types makes a flipped field that is const in the source require a const one
    // in the destination.
    for (auto [dest, src] : llvm::zip(destElements, srcElements)) {
      if (dest.name != src.name || dest.isFlip != src.isFlip)
        return false;
      // A flipped field flows the other way, so its roles are exchanged.
      bool equivalent = dest.isFlip
                            ? areTypesEquivalent(src.type, dest.type, srcConst,
                                                 destConst, requireSameWidths)
                            : areTypesEquivalent(dest.type, src.type, destConst,
                                                 srcConst, requireSameWidths);
      if (!equivalent)
        return false;
    }
    return true;
  }

  auto destEnum = type_dyn_cast<FEnumType>(destType);
  auto srcEnum = type_dyn_cast<FEnumType>(srcType);
  if (destEnum && srcEnum) {
    auto destElements = destEnum.getElements();
    auto srcElements = srcEnum.getElements();
    if (destElements.size() != srcElements.size())
      return false;
    // Payloads must match exactly in width; tag values do not matter.
    for (auto [dest, src] : llvm::zip(destElements, srcElements))
      if (dest.name != src.name ||
          !areTypesEquivalent(dest.type, src.type, destConst, srcConst,
                              /*requireSameWidths=*/true))
        return false;
    return true;
  }

  // A const destination needs a const source.
  if (destConst && !srcConst)
    return false;

  // An uninferred reset matches any reset kind.
  if (type_isa<ResetType>(destType))
    return srcType.isResetType();
  // Both reset tests come before the width handling, since the leaf comparison would tell an
  // uninferred reset from a concrete one. They follow the const test, so a const reset still needs
  // a const source.
  if (type_isa<ResetType>(srcType))
    return destType.isResetType();

  // For example, uint<4> against uint<8> fails here, while an uninferred uint against uint<8>
  // passes because the known width is dropped before the comparison.
  if (requireSameWidths) {
    // An uninferred width on either side matches any width.
    if (destType.getBitWidthOrSentinel() == -1)
      srcType = srcType.getWidthlessType();
    if (srcType.getBitWidthOrSentinel() == -1)
      destType = destType.getWidthlessType();
  } else {
    // Widths play no part in this mode, so uint<4> and uint<8> are equivalent. Whether the value
    // fits is a separate question, answered by isTypeLarger.
    destType = destType.getWidthlessType();
    srcType = srcType.getWidthlessType();
  }
  return sameLeafType(destType, srcType);
}

// True if the destination is at least as wide as the source at every leaf compared; equal widths
// count as larger. It does not compare names, flips or vector lengths, which is why equivalence
// has to be established beforehand.
bool firrtl::isTypeLarger(FIRRTLBaseType dstType, FIRRTLBaseType srcType) {
  if (auto dstBundle = type_dyn_cast<BundleType>(dstType)) {
    auto srcBundle = type_dyn_cast<BundleType>(srcType);
    // Callers establish equivalence first; anything else is not larger.
    if (!srcBundle || srcBundle.getNumElements() < dstBundle.getNumElements())
      return false;
    for (auto [dst, src] :
         llvm::zip(dstBundle.getElements(), srcBundle.getElements())) {
      // Data in a flipped field runs from dst to src, so there it is the src side that must be
      // wide enough.
      bool larger = dst.isFlip ? isTypeLarger(src.type, dst.type)
                               : isTypeLarger(dst.type, src.type);
      if (!larger)
        return false;
    }
    return true;
  }
  if (auto dstVector = type_dyn_cast<FVectorType>(dstType)) {
    auto srcVector = type_dyn_cast<FVectorType>(srcType);
    if (!srcVector)
      return false;
    return isTypeLarger(dstVector.getElementType(), srcVector.getElementType());
  }
  // An uninferred width never makes a connection too narrow. Enums may be
  // wider than 32 bits, so widths are compared in 64.
  int64_t dstWidth = getBitWidthOrSentinel64(dstType.getPassiveType());
  int64_t srcWidth = getBitWidthOrSentinel64(srcType.getPassiveType());
  // Widths 8 and 8 pass, 4 and 8 fail. Every negative sentinel passes, not just the -1 of an
  // uninferred width.
  return dstWidth >= srcWidth || dstWidth < 0 || srcWidth < 0;
}

// A const cast may drop const at any level of vectors and bundles but changes nothing else: unlike
// equivalence, it does not relax widths or reset kinds.
bool firrtl::areTypesConstCastable(FIRRTLType destFType, FIRRTLType srcFType,
                                   bool srcOuterTypeIsConst) {
  // Identity is tested first, so identical types pass even if they are not base types or contain
  // flips.
  if (destFType == srcFType)
    return true;
  auto destType = dyn_cast<FIRRTLBaseType>(destFType);
  auto srcType = dyn_cast<FIRRTLBaseType>(srcFType);
  if (!destType || !srcType)
    return false;
  // With flips ruled out here, the bundle loop below need not compare them.
  if (!destType.isPassive() || !srcType.isPassive())
    return false;

  // Inherited constness is tracked for the source alone. A const destination aggregate has already
  // required a const source at its own level, and that flag reaches the fields through srcConst.
  bool srcConst = srcOuterTypeIsConst || srcType.isConst();
  if (destType.isConst() && !srcConst)
    return false;

  auto destVector = type_dyn_cast<FVectorType>(destType);
  auto srcVector = type_dyn_cast<FVectorType>(srcType);
  // One vector is enough to enter, so a vector against any other kind is rejected here and never
  // reaches the leaf comparison. Bundles work the same way.
  if (destVector || srcVector) {
    if (!destVector || !srcVector ||
        destVector.getNumElements() != srcVector.getNumElements())
      return false;
    return areTypesConstCastable(destVector.getElementType(),
                                 srcVector.getElementType(), srcConst);
  }

  auto destBundle = type_dyn_cast<BundleType>(destType);
  auto srcBundle = type_dyn_cast<BundleType>(srcType);
  if (destBundle || srcBundle) {
    if (!destBundle || !srcBundle ||
        destBundle.getNumElements() != srcBundle.getNumElements())
      return false;
    for (auto [dest, src] :
         llvm::zip(destBundle.getElements(), srcBundle.getElements()))
      if (dest.name != src.name ||
          !areTypesConstCastable(dest.type, src.type, srcConst))
        return false;
    return true;
  }

  // Enums arrive here too and are compared whole. The source takes the destination's const flag
  // first, so const uint<8> casts to uint<8>, but uint<4> does not.
  return destType == srcType.getConstType(destType.isConst());
}

/// Whether a probed `src` may be seen as a probed `dest`: const may be
/// dropped, flips and tag values are ignored, and an uninferred destination
/// width accepts any source width.
static bool areRefInnerTypesCastable(FIRRTLBaseType dest, FIRRTLBaseType src,
                                     bool srcOuterTypeIsConst) {
  if (dest == src)
    return true;
  // Constness accumulates down the source as in areTypesConstCastable, so a field inside a const
  // bundle may be seen as const.
  bool srcConst = srcOuterTypeIsConst || src.isConst();
  if (dest.isConst() && !srcConst)
    return false;

  if (auto destVector = type_dyn_cast<FVectorType>(dest)) {
    auto srcVector = type_dyn_cast<FVectorType>(src);
    return srcVector &&
           destVector.getNumElements() == srcVector.getNumElements() &&
           areRefInnerTypesCastable(destVector.getElementType(),
                                    srcVector.getElementType(), srcConst);
  }
  if (auto destBundle = type_dyn_cast<BundleType>(dest)) {
    auto srcBundle = type_dyn_cast<BundleType>(src);
    if (!srcBundle || destBundle.getNumElements() != srcBundle.getNumElements())
      return false;
    for (auto [d, s] :
         llvm::zip(destBundle.getElements(), srcBundle.getElements()))
      if (d.name != s.name ||
          !areRefInnerTypesCastable(d.type, s.type, srcConst))
        return false;
    return true;
  }
  if (auto destEnum = type_dyn_cast<FEnumType>(dest)) {
    auto srcEnum = type_dyn_cast<FEnumType>(src);
    if (!srcEnum || destEnum.getNumElements() != srcEnum.getNumElements())
      return false;
    // Payloads follow the rules of this function, so an uninferred payload width in the
    // destination accepts a known one in the source.
    for (auto [d, s] : llvm::zip(destEnum.getElements(), srcEnum.getElements()))
      if (d.name != s.name ||
          !areRefInnerTypesCastable(d.type, s.type, srcConst))
        return false;
    return true;
  }
  // This works in one direction: an uninferred reset destination accepts any reset kind, but an
  // uninferred reset source falls through to the leaf comparison if the destination is a concrete
  // kind.
  if (type_isa<ResetType>(dest))
    return src.isResetType();

  FIRRTLBaseType source = src.getConstType(dest.isConst());
  // Only the destination's width is tested. An uninferred uint accepts uint<8>, while uint<8>
  // refuses an uninferred uint, whose width could still turn out different.
  if (dest.getBitWidthOrSentinel() == -1)
    source = source.getWidthlessType();
  return sameLeafType(dest, source);
}

bool firrtl::areTypesRefCastable(Type dstType, Type srcType) {
  auto dstRef = dyn_cast<RefType>(dstType);
  auto srcRef = dyn_cast<RefType>(srcType);
  if (!dstRef || !srcRef)
    return false;
  if (dstRef == srcRef)
    return true;
  // Forceability may be given up but not gained: a forceable reference can be seen as a read-only
  // one, not the reverse.
  if (dstRef.getForceable() && !srcRef.getForceable())
    return false;
  // The probed type starts with no enclosing aggregate, hence the false.
  return areRefInnerTypesCastable(dstRef.getType(), srcRef.getType(), false);
}

// Strips aliases at every depth and nothing more, so const flags, widths and flips must still
// agree.
bool firrtl::areAnonymousTypesEquivalent(FIRRTLBaseType lhs,
                                         FIRRTLBaseType rhs) {
  return lhs.getAnonymousType() == rhs.getAnonymousType();
}

bool firrtl::areAnonymousTypesEquivalent(Type lhs, Type rhs) {
  auto lhsBase = dyn_cast<FIRRTLBaseType>(lhs);
  auto rhsBase = dyn_cast<FIRRTLBaseType>(rhs);
  if (lhsBase && rhsBase)
    return areAnonymousTypesEquivalent(lhsBase, rhsBase);
  // References are compared by the type they probe; the forceable flag does not take part.
  auto lhsRef = dyn_cast<RefType>(lhs);
  auto rhsRef = dyn_cast<RefType>(rhs);
  if (lhsRef && rhsRef)
    return areAnonymousTypesEquivalent(lhsRef.getType(), rhsRef.getType());
  // Mixed pairs, such as a base type against a reference, and all remaining types must be
  // identical.
  return lhs == rhs;
}
