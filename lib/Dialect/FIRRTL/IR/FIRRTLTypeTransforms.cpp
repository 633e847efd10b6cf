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

// Answers width and direction queries on hardware types and rebuilds types in altered forms, by
// switching on the concrete class and recursing through the elements of aggregates and through
// aliases. Types are immutable, so a transform hands back either the same type or another one
// fetched with `get`. Widths come in two styles: the sentinel queries use -1 for an unknown width
// and -2 for no single width, while `countBits` keeps known, none and overflow apart in a
// `BitCount`. `getBitWidth`, `countAnonymousBits` and `hasZeroBitWidth` all build on `countBits`
// and differ in how they treat aliases and those outcomes.
bool FIRRTLBaseType::isResetType() const {
  return llvm::TypeSwitch<FIRRTLBaseType, bool>(*this)
      .Case<ResetType, AsyncResetType>([](auto) { return true; })
      .Case<UIntType>([](UIntType type) {
        // A uint without a width (-1) is accepted along with `uint<1>`, because inference may
        // still settle it at one bit.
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

// Enums take the default and come back unchanged: their elements carry a name, a value and a type,
// but no flip that would have to be removed.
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

// The inner switch has no default and would assert on a class it does not list, so the `isa` test
// and the `Case` list must name the same classes.
FIRRTLBaseType FIRRTLBaseType::getAllConstDroppedType() const {
  if (isa<BundleType, FVectorType, FEnumType, BaseTypeAliasType>(*this))
    return llvm::TypeSwitch<FIRRTLBaseType, FIRRTLBaseType>(*this)
        .Case<BundleType, FVectorType, FEnumType, BaseTypeAliasType>(
            [](auto type) { return type.getAllConstDroppedType(); });
  // A ground type only has its own flag.
  return getConstType(false);
}

// Replaces each maskable leaf by a one-bit uint and keeps the shape around it. An enum counts as
// one leaf, since its payloads cannot be masked apart. Const flags are carried over at every
// level.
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
        // Flips are dropped, so the mask of `{a: uint<8>, flip b: sint<4>}` is `{a: uint<1>, b:
        // uint<1>}`, with both fields in the same direction.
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
        // The alias survives only if masking changes nothing: an alias of `uint<1>` returns
        // itself, while an alias of `uint<8>` becomes a bare `uint<1>`.
        return type.getModifiedType(type.getInnerType().getMaskType());
      })
      .Default([](FIRRTLBaseType type) { return type; });
}

// Rebuilds the type with every integer and analog width set to -1. Unlike in `getMaskType`, flips
// are kept, as are element names, enum values and vector lengths, so two types that differ only in
// widths end up as the same uniqued type.
FIRRTLBaseType FIRRTLBaseType::getWidthlessType() const {
  auto *context = getContext();
  return llvm::TypeSwitch<FIRRTLBaseType, FIRRTLBaseType>(*this)
      .Case<ClockType, ResetType, AsyncResetType>(
          [](auto type) { return type; })
      .Case<SIntType, UIntType, AnalogType>([&](auto type) -> FIRRTLBaseType {
        // `decltype(type)` fetches the result from the class that matched, so signedness and
        // analog-ness are kept.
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

// The result has three meanings: zero or more is a width, -1 is a width that is not known, and -2
// says that no single 32-bit width describes the type. Test for the negative values before doing
// arithmetic with it.
int32_t FIRRTLBaseType::getBitWidthOrSentinel() const {
  return llvm::TypeSwitch<FIRRTLBaseType, int32_t>(*this)
      .Case<ClockType, ResetType, AsyncResetType>([](auto) { return 1; })
      .Case<SIntType, UIntType, AnalogType>(
          [](auto type) { return type.getWidthOrSentinel(); })
      .Case<BundleType, FVectorType>([](auto) { return -2; })
      .Case<FEnumType>([](FEnumType type) -> int32_t {
        if (detail::hasUnknownDataWidth(type))
          return -1;
        // A width that a 32-bit width cannot hold is no single width here;
        // `FEnumType::getBitWidth` has it in full.
        uint64_t width = type.getBitWidth();
        // The comparison is made in unsigned 64 bits before the cast; an enum of 3000000000 bits
        // exceeds 2147483647 and would otherwise turn into a negative number.
        if (width > static_cast<uint64_t>(INT32_MAX))
          return -2;
        return static_cast<int32_t>(width);
      })
      // The anonymous form has the widths of the inner type; reading them
      // there avoids building that form.
      .Case<BaseTypeAliasType>([](BaseTypeAliasType type) {
        return type.getInnerType().getBitWidthOrSentinel();
      })
      .Default([](Type) { return -1; });
}

// Widens the 32-bit answer for enums only. An enum of 3000000000 bits first gives -2 and is then
// read again in full, whereas bundles and vectors keep -2, as does an enum whose width exceeds the
// signed 64-bit range.
int64_t firrtl::getBitWidthOrSentinel64(FIRRTLBaseType type) {
  int64_t width = type.getBitWidthOrSentinel();
  if (width == -2)
    if (auto fenum = type_dyn_cast<FEnumType>(type))
      if (fenum.getBitWidth() <= static_cast<uint64_t>(INT64_MAX))
        width = static_cast<int64_t>(fenum.getBitWidth());
  return width;
}

// The `cast` makes it a precondition that `type` is a `FIRRTLBaseType`; other types assert instead
// of yielding null.
FIRRTLBaseType firrtl::getPassiveType(Type type) {
  return cast<FIRRTLBaseType>(type).getPassiveType();
}

bool firrtl::isTypeInOut(Type type) {
  auto base = dyn_cast<FIRRTLBaseType>(type);
  if (!base)
    return false;
  // A reference clears `isPassive` in the recursive properties, so it must be ruled out before the
  // passivity test, or a type holding one would be reported as inout.
  auto props = base.getRecursiveTypeProperties();
  if (props.containsReference)
    return false;
  if (!props.isPassive)
    return true;
  // Analog leaves count as passive, so a type that has them gets past the test above and has to be
  // recognised here.
  return props.containsAnalog;
}

using orbek::firrtl::detail::BitCount;

/// Widths are summed and multiplied in signed 64 bits; a result beyond that
/// range is an overflow, and an operand without a width gives none.
static BitCount addBits(BitCount lhs, BitCount rhs) {
  // None wins over overflow whichever side it is on, so the sum of a bundle does not depend on the
  // order of its elements.
  if (lhs.kind != BitCount::Known || rhs.kind != BitCount::Known)
    return lhs.kind == BitCount::None || rhs.kind == BitCount::None
               ? BitCount::none()
               : BitCount::overflow();
  int64_t sum;
  if (__builtin_add_overflow(lhs.bits, rhs.bits, &sum))
    return BitCount::overflow();
  return BitCount::known(sum);
}

static BitCount mulBits(BitCount element, uint64_t count) {
  // Zero copies of an element take no bits even if one copy is too wide to count. An element
  // without a width stays without one, whatever the count.
  if (element.kind == BitCount::Overflow && count == 0)
    return BitCount::known(0);
  if (element.kind != BitCount::Known)
    return element;
  int64_t product;
  // The range test comes first because a count above INT64_MAX would turn negative in the cast. As
  // an example of overflow, 2^40 bits times 2^30 elements would need 2^70. A zero-bit element
  // gives 0 for any count, including one that fails the range test.
  if (count > static_cast<uint64_t>(INT64_MAX) ||
      __builtin_mul_overflow(element.bits, static_cast<int64_t>(count),
                             &product))
    return element.bits == 0 ? BitCount::known(0) : BitCount::overflow();
  return BitCount::known(product);
}

/// The bit width of `type`. With `throughAliases` an alias counts as its
/// inner type and an enum gives its stored width (which sees through its
/// payloads' aliases); without it an alias has no width, and an enum is the
/// largest of its payloads' widths plus the tag width.
static BitCount countBits(FIRRTLBaseType type, bool ignoreFlip,
                          bool throughAliases) {
  return llvm::TypeSwitch<FIRRTLBaseType, BitCount>(type)
      .Case<BundleType>([&](BundleType bundle) {
        BitCount width = BitCount::known(0);
        for (const auto &element : bundle.getElements()) {
          // `ignoreFlip` applies to the outermost bundle, also when it is reached through an
          // alias; the recursive call for each element passes false, so a flip in a nested bundle
          // gives none.
          if (element.isFlip && !ignoreFlip)
            return BitCount::none();
          width = addBits(width,
                          countBits(element.type, false, throughAliases));
          // Only none ends the loop early. After an overflow the loop goes on, because a later
          // element without a width still has to turn the result into none.
          if (width.kind == BitCount::None)
            return width;
        }
        return width;
      })
      .Case<FEnumType>([&](FEnumType fenum) {
        BitCount tag = BitCount::known(fenum.getTagWidth());
        if (throughAliases) {
          if (orbek::firrtl::detail::hasUnknownDataWidth(fenum))
            return BitCount::none();
          // `kWidthOverflow` is a marker rather than a count, so it must be translated before the
          // tag width is added to it.
          if (fenum.getDataWidth() == orbek::firrtl::detail::kWidthOverflow)
            return BitCount::overflow();
          return addBits(BitCount::known(fenum.getDataWidth()), tag);
        }
        // An enum without variants takes no bits at all, and its tag is not counted either.
        if (fenum.getNumElements() == 0)
          return BitCount::known(0);
        BitCount data = BitCount::known(0);
        for (const auto &element : fenum.getElements()) {
          BitCount sub = countBits(element.type, false, false);
          if (sub.kind == BitCount::None)
            return sub;
          // Overflow sticks once seen, but the loop still visits the remaining payloads, since one
          // without a width overrides it.
          if (sub.kind == BitCount::Overflow ||
              data.kind == BitCount::Overflow)
            data = BitCount::overflow();
          else
            data.bits = std::max(data.bits, sub.bits);
        }
        // Payloads share the same bits, so only the widest counts: payloads of 8 and 3 bits with a
        // one-bit tag make 9 bits.
        return addBits(data, tag);
      })
      .Case<FVectorType>([&](FVectorType vector) {
        return mulBits(countBits(vector.getElementType(), false,
                                 throughAliases),
                       vector.getNumElements());
      })
      .Case<SIntType, UIntType>([](auto type) {
        if (auto width = type.getWidth())
          return BitCount::known(*width);
        return BitCount::none();
      })
      .Case<ClockType, ResetType, AsyncResetType>(
          [](auto) { return BitCount::known(1); })
      .Case<BaseTypeAliasType>([&](BaseTypeAliasType alias) {
        if (!throughAliases)
          return BitCount::none();
        return countBits(alias.getInnerType(), ignoreFlip, true);
      })
      // Analog values have no bits that can be read or driven.
      .Default([](Type) { return BitCount::none(); });
}

// Returns the `BitCount` itself, so that callers can tell an overflow from a missing width, which
// `getBitWidth` folds into one `nullopt`.
BitCount orbek::firrtl::detail::countAnonymousBits(FIRRTLBaseType type) {
  return countBits(type, false, true);
}

// An alias (even of a ground type) reports no width of its own: callers that
// want the aliased width ask its anonymous form. A width beyond the signed
// 64-bit range is no width either.
std::optional<int64_t> firrtl::getBitWidth(FIRRTLBaseType type,
                                           bool ignoreFlip) {
  BitCount width = countBits(type, ignoreFlip, false);
  if (width.kind != BitCount::Known)
    return std::nullopt;
  return width.bits;
}

// One zero-width element is enough to make a bundle answer true: `{a: uint<8>, b: uint<0>}` does
// so although its total is 8 bits. Elements are asked one by one, so flips play no part here.
bool firrtl::hasZeroBitWidth(FIRRTLType type) {
  if (auto bundle = type_dyn_cast<BundleType>(type))
    return bundle.getNumElements() == 0 ||
           llvm::any_of(bundle.getElements(), [](const auto &element) {
             return hasZeroBitWidth(element.type);
           });
  if (auto vector = type_dyn_cast<FVectorType>(type))
    return vector.getNumElements() == 0 ||
           hasZeroBitWidth(vector.getElementType());
  // No width counts as zero width; a width too large to count does not.
  if (auto base = dyn_cast<FIRRTLBaseType>(type)) {
    BitCount width = countBits(base, false, false);
    return width.kind == BitCount::None ||
           (width.kind == BitCount::Known && width.bits == 0);
  }
  // A probe answers for the type it refers to.
  if (auto ref = dyn_cast<RefType>(type))
    return hasZeroBitWidth(ref.getType());
  return false;
}
