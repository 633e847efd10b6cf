//===- FIRRTLTypes.cpp - Type registration and ground types --------------===//
//
// Registration of the firrtl types, the class tests and recursive properties
// of the views, and the ground, probe, left-hand-side and alias types.
//
//===----------------------------------------------------------------------===//

#include "orbek/Dialect/FIRRTL/IR/FIRRTLTypes.h"
#include "FIRRTLTypeStorage.h"
#include "llvm/ADT/TypeSwitch.h"

using namespace mlir;
using namespace orbek;
using namespace orbek::firrtl;
using namespace orbek::firrtl::detail;

#define GET_TYPEDEF_CLASSES
#include "orbek/Dialect/FIRRTL/IR/FIRRTLTypes.cpp.inc"

// Registers the dialect's types and its cache and printer interfaces, and implements the types
// that are not aggregates: integers, analogs, clocks, resets, probes, left-hand sides and aliases.
// `getRecursiveTypeProperties` is the hub: leaves fill in their own flags, wrappers adjust those
// of the type they hold, and the probe and left-hand-side verifiers decide from the result.
// Aliases forward each query to their inner type and keep their name only when a transform leaves
// that type unchanged. Registration has to come first, since `IntType::get` looks the loaded
// dialect up in the context.
void FIRRTLDialect::registerTypes() {
  addTypes<
#define GET_TYPEDEF_LIST
#include "orbek/Dialect/FIRRTL/IR/FIRRTLTypes.cpp.inc"
      >();
  addInterfaces<IntTypeCache, I32AttrCache, TypeTextCache, DirectTypePrinter>();
}

//===----------------------------------------------------------------------===//
// Views
//===----------------------------------------------------------------------===//

/// Properties of a leaf type that holds nothing but itself.
static RecursiveTypeProperties leafProperties(bool isConst) {
  // The fields are initialised by position, with `isPassive` first and `containsConst` fourth;
  // reordering the struct would silently change what these values mean.
  return RecursiveTypeProperties{true,  false, false, isConst,
                                 false, false, false};
}

// Leaves are answered here from their own flags, while aggregates, probes and aliases combine the
// properties of what they hold in their own classes. A type that matches no case is reported as a
// passive, non-const leaf.
RecursiveTypeProperties FIRRTLType::getRecursiveTypeProperties() const {
  return llvm::TypeSwitch<FIRRTLType, RecursiveTypeProperties>(*this)
      .Case<ClockType, AsyncResetType>(
          [](auto type) { return leafProperties(type.isConst()); })
      .Case<ResetType>([](ResetType type) {
        // A plain `ResetType` does not say which kind of reset it is, so it is marked as
        // uninferred until inference replaces it by a concrete type.
        auto props = leafProperties(type.isConst());
        props.hasUninferredReset = true;
        return props;
      })
      .Case<SIntType, UIntType>([](auto type) {
        auto props = leafProperties(type.isConst());
        props.hasUninferredWidth = !type.hasWidth();
        return props;
      })
      .Case<AnalogType>([](AnalogType type) {
        // An analog is still passive here; code that must keep analogs out has to test
        // `containsAnalog` as well, as `LHSType::verify` does.
        auto props = leafProperties(type.isConst());
        props.containsAnalog = true;
        props.hasUninferredWidth = !type.hasWidth();
        return props;
      })
      .Case<BundleType, OpenBundleType, FVectorType, OpenVectorType, FEnumType,
            RefType, BaseTypeAliasType>(
          [](auto type) { return type.getRecursiveTypeProperties(); })
      .Case<LHSType>([](LHSType type) {
        // The wrapper leaves no trace in the properties: they are exactly those of the wrapped
        // type.
        return type.getType().getRecursiveTypeProperties();
      })
      .Default([](Type) { return leafProperties(false); });
}

bool FIRRTLType::isGround() const {
  // An alias is ground exactly when its anonymous form is; walking the chain
  // gives the same answer without building that form.
  Type type = *this;
  while (auto alias = dyn_cast<BaseTypeAliasType>(type))
    type = alias.getInnerType();
  return isa<ClockType, ResetType, AsyncResetType, SIntType, UIntType,
             AnalogType>(type);
}

// Reports the flag of the type itself, not of its elements; `containsConst` is the query that
// looks inside. Types outside the three listed families have no flag and answer false.
bool FIRRTLType::isConst() const {
  return llvm::TypeSwitch<FIRRTLType, bool>(*this)
      .Case<FIRRTLBaseType, OpenBundleType, OpenVectorType>(
          [](auto type) { return type.isConst(); })
      .Default([](Type) { return false; });
}

bool firrtl::isConst(Type type) {
  if (auto firrtlType = dyn_cast<FIRRTLType>(type))
    return firrtlType.isConst();
  return false;
}

// The `isa` test limits the query to the families that can carry const, so other types, including
// ones from outside the dialect, give false rather than failing in the cast.
bool firrtl::containsConst(Type type) {
  if (isa<FIRRTLBaseType, OpenBundleType, OpenVectorType>(type))
    return cast<FIRRTLType>(type).containsConst();
  return false;
}

//===----------------------------------------------------------------------===//
// Integer and analog types
//===----------------------------------------------------------------------===//

IntType IntType::get(MLIRContext *context, bool isSigned,
                     int32_t widthOrSentinel, bool isConst) {
  // Type inference asks for the same few non-const types over and over; the
  // dialect's cache answers without the uniquer and its lock.
  if (!isConst)
    return detail::getIntTypeThrough(context->getLoadedDialect<FIRRTLDialect>(),
                                     context, isSigned, widthOrSentinel);
  // Const integers skip the cache and go to the ordinary uniqued `get` of the matching class.
  if (isSigned)
    return SIntType::get(context, widthOrSentinel, isConst);
  return UIntType::get(context, widthOrSentinel, isConst);
}

bool IntType::isSignedAlias() const { return type_isa<SIntType>(*this); }

// Returns -1 both for an integer without a width and for a type that is neither signed nor
// unsigned, so callers cannot tell these two apart.
int32_t IntType::getAliasWidthOrSentinel() const {
  if (type_isa<SIntType>(*this))
    return type_cast<SIntType>(*this).getWidthOrSentinel();
  if (type_isa<UIntType>(*this))
    return type_cast<UIntType>(*this).getWidthOrSentinel();
  return -1;
}

// The result is a plain `SIntType` or `UIntType`, chosen by signedness with the width kept. The
// final `cast` relies on these two being the only integer classes.
IntType IntType::getConstType(bool isConst) const {
  auto type = type_cast<IntType>(*this);
  if (auto sint = dyn_cast<SIntType>(type))
    return sint.getConstType(isConst);
  return cast<UIntType>(type).getConstType(isConst);
}

static LogicalResult verifyWidth(function_ref<InFlightDiagnostic()> emitError,
                                 int32_t width) {
  // The value -1 stands for a missing width and 0 is a legal width. Anything lower must be
  // refused, because `getBitWidthOrSentinel` passes the stored value on and gives -2 a meaning of
  // its own.
  if (width < -1)
    return emitError() << "invalid width";
  return success();
}

// Defines the members shared by the types that carry a width. `getWidth` turns a missing width
// into `nullopt`, so its callers do not meet the sentinel. `getConstType` returns the type itself
// if the flag already matches and otherwise fetches a twin of equal width. `verify` leaves the
// const flag unchecked, as both values are valid.
#define DEFINE_WIDTH_TYPE(CLASS)                                               \
  std::optional<int32_t> CLASS::getWidth() const {                             \
    if (!hasWidth())                                                           \
      return std::nullopt;                                                     \
    return getWidthOrSentinel();                                               \
  }                                                                            \
  CLASS CLASS::getConstType(bool isConst) const {                              \
    if (isConst == this->isConst())                                            \
      return *this;                                                            \
    return get(getContext(), getWidthOrSentinel(), isConst);                   \
  }                                                                            \
  LogicalResult CLASS::verify(function_ref<InFlightDiagnostic()> emitError,    \
                              int32_t width, bool isConst) {                   \
    return verifyWidth(emitError, width);                                      \
  }

// A class listed here needs a `get` that takes the context, the width and the const flag in this
// order.
DEFINE_WIDTH_TYPE(SIntType)
DEFINE_WIDTH_TYPE(UIntType)
DEFINE_WIDTH_TYPE(AnalogType)
#undef DEFINE_WIDTH_TYPE

//===----------------------------------------------------------------------===//
// Clock and reset types
//===----------------------------------------------------------------------===//

#define DEFINE_FLAG_TYPE(CLASS)                                                \
  CLASS CLASS::getConstType(bool isConst) const {                              \
    if (isConst == this->isConst())                                            \
      return *this;                                                            \
    return get(getContext(), isConst);                                         \
  }

DEFINE_FLAG_TYPE(ClockType)
DEFINE_FLAG_TYPE(ResetType)
DEFINE_FLAG_TYPE(AsyncResetType)
#undef DEFINE_FLAG_TYPE

//===----------------------------------------------------------------------===//
// Probes
//===----------------------------------------------------------------------===//

LogicalResult RefType::verify(function_ref<InFlightDiagnostic()> emitError,
                              FIRRTLBaseType type, bool forceable,
                              SymbolRefAttr layer) {
  // The properties are recursive, so a flip or a const deep inside an aggregate is found as well
  // as one at the top.
  auto props = type.getRecursiveTypeProperties();
  if (!props.isPassive)
    return emitError() << "reference base type must be passive";
  // Const is refused only for forceable probes; a read-only probe may refer to a const type.
  if (forceable && props.containsConst)
    return emitError() << "forceable reference base type cannot contain const";
  return success();
}

RecursiveTypeProperties RefType::getRecursiveTypeProperties() const {
  auto props = getType().getRecursiveTypeProperties();
  // A probe is never passive, although `verify` demands that its base type is. Everything else,
  // such as `containsConst` or an uninferred width, is taken over from the base type.
  props.isPassive = false;
  props.containsReference = true;
  return props;
}

//===----------------------------------------------------------------------===//
// Left-hand-side types
//===----------------------------------------------------------------------===//

LogicalResult LHSType::verify(function_ref<InFlightDiagnostic()> emitError,
                              FIRRTLBaseType type) {
  auto props = type.getRecursiveTypeProperties();
  // Analog leaves report themselves as passive, so the passivity test below would let them
  // through.
  if (props.containsAnalog)
    return emitError() << "lhs type cannot contain an AnalogType";
  if (!props.isPassive)
    return emitError() << "lhs type cannot contain a non-passive type";
  if (props.containsReference)
    return emitError() << "lhs type cannot contain a reference";
  // The properties of a `LHSType` are those of its wrapped type and do not reveal the wrapper,
  // hence this direct test of the class.
  if (isa<LHSType>(type))
    return emitError() << "lhs type cannot contain a lhs type";
  return success();
}

//===----------------------------------------------------------------------===//
// Type aliases
//===----------------------------------------------------------------------===//

StringAttr BaseTypeAliasType::getName() const { return getImpl()->name; }

// Peels off a single layer: the result may be an alias again, which is why `isGround` loops over
// it.
FIRRTLBaseType BaseTypeAliasType::getInnerType() const {
  return getImpl()->innerType;
}

RecursiveTypeProperties BaseTypeAliasType::getRecursiveTypeProperties() const {
  auto props = getInnerType().getRecursiveTypeProperties();
  // Only this flag is added; it tells an enclosing type that an alias occurs somewhere below it.
  props.containsTypeAlias = true;
  return props;
}

// Lets a transform keep the alias name when it had no effect. Types are uniqued, so `==` is a
// cheap identity test. For an alias of `uint<8>`, `getConstType(false)` finds the inner type
// unchanged and returns the alias, while `getConstType(true)` returns the const `uint<8>` without
// the name.
FIRRTLBaseType BaseTypeAliasType::getModifiedType(FIRRTLBaseType type) const {
  if (type == getInnerType())
    return *this;
  return type;
}

// Computed on first use and kept in the alias's storage. It recurses, so aliases nested in the
// inner type disappear too. It does not go through `getModifiedType`, which would return the alias
// itself whenever the inner type is already anonymous.
FIRRTLBaseType BaseTypeAliasType::getAnonymousType() const {
  return getImpl()->anonymousType.getOrCompute<FIRRTLBaseType>(
      [&] { return getInnerType().getAnonymousType(); });
}

FIRRTLBaseType BaseTypeAliasType::getPassiveType() const {
  return getModifiedType(getInnerType().getPassiveType());
}

// The name is lost as soon as a const is dropped anywhere inside the inner type.
FIRRTLBaseType BaseTypeAliasType::getAllConstDroppedType() const {
  return getModifiedType(getInnerType().getAllConstDroppedType());
}

FIRRTLBaseType BaseTypeAliasType::getConstType(bool isConst) const {
  return getModifiedType(getInnerType().getConstType(isConst));
}

// An alias has exactly the field IDs of its inner type.
uint64_t BaseTypeAliasType::getMaxFieldID() const {
  return hw::FieldIdImpl::getMaxFieldID(getInnerType());
}

std::pair<Type, uint64_t>
BaseTypeAliasType::getSubTypeByFieldID(uint64_t fieldID) const {
  // The ID is passed on unshifted because the alias adds no level of its own: field 3 of the alias
  // is field 3 of its inner type. The methods below rely on the same equality for IDs and indices.
  return hw::FieldIdImpl::getSubTypeByFieldID(getInnerType(), fieldID);
}

std::pair<uint64_t, bool>
BaseTypeAliasType::projectToChildFieldID(uint64_t fieldID,
                                         uint64_t index) const {
  return hw::FieldIdImpl::projectToChildFieldID(getInnerType(), fieldID, index);
}

uint64_t BaseTypeAliasType::getIndexForFieldID(uint64_t fieldID) const {
  return hw::FieldIdImpl::getIndexForFieldID(getInnerType(), fieldID);
}

uint64_t BaseTypeAliasType::getFieldID(uint64_t index) const {
  return hw::FieldIdImpl::getFieldID(getInnerType(), index);
}

std::pair<uint64_t, uint64_t>
BaseTypeAliasType::getIndexAndSubfieldID(uint64_t fieldID) const {
  // Must stay in step with `getFieldID` and `getIndexForFieldID`, so all of them ask the same
  // inner type.
  return hw::FieldIdImpl::getIndexAndSubfieldID(getInnerType(), fieldID);
}
