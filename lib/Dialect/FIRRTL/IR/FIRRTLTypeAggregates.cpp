//===- FIRRTLTypeAggregates.cpp - Bundle, vector and enum types ----------===//
//
// Accessors, field IDs, verifiers and derived forms of bundles, open bundles,
// vectors, open vectors and enums.
//
//===----------------------------------------------------------------------===//

#include "FIRRTLTypeStorage.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLTypes.h"
#include "llvm/ADT/SmallPtrSet.h"
#include <algorithm>

using namespace mlir;
using namespace orbek;
using namespace orbek::firrtl;
using namespace orbek::firrtl::detail;

//===----------------------------------------------------------------------===//
// Shared helpers of record and vector types
//===----------------------------------------------------------------------===//

static bool hasName(StringAttr elementName, StringAttr name) {
  // StringAttrs are uniqued within a context, so this compares pointers; the StringRef overload
  // below has to compare characters.
  return elementName == name;
}
static bool hasName(StringAttr elementName, StringRef name) {
  return elementName.getValue() == name;
}

/// Element lookups shared by bundles, open bundles and enums: linear scans in
/// element order, first match wins.
template <typename ElementT, typename NameT>
static std::optional<unsigned> findElement(ArrayRef<ElementT> elements,
                                           NameT name) {
  // The verifiers of bundles, open bundles and enums reject duplicate names, so in a verified type
  // the first match is also the only one.
  for (const auto &it : llvm::enumerate(elements))
    if (hasName(it.value().name, name))
      return it.index();
  return std::nullopt;
}

// Returns a copy of the element, not a reference into the type's storage, and an empty optional
// when no element has that name.
template <typename RecordT, typename NameT>
static std::optional<typename RecordT::ElementType>
findElementNamed(RecordT type, NameT name) {
  if (auto index = findElement(type.getElements(), name))
    return type.getElements()[*index];
  return std::nullopt;
}

/// The type of the element named `name`, or null.
template <typename RecordT, typename NameT>
static auto findElementTypeNamed(RecordT type, NameT name) {
  auto element = findElementNamed(type, name);
  // The operand of `decltype` is not evaluated, so an empty optional is not dereferenced here. The
  // result is a default-constructed, null type of the element's own type class, which callers have
  // to test before use.
  return element ? element->type : decltype(element->type)();
}

/// `type` rebuilt from its elements after `update` changed each of them.
template <typename RecordT, typename UpdateFn>
static RecordT rebuildElements(RecordT type, bool isConst, UpdateFn update) {
  // The elements in the storage belong to a uniqued, immutable type, so the changes are made on a
  // copy. `get` then returns the one type that has these elements, which may already exist.
  SmallVector<typename RecordT::ElementType, 8> elements(
      type.getElements().begin(), type.getElements().end());
  for (auto &element : elements)
    update(element);
  return RecordT::get(type.getContext(), elements, isConst);
}

/// The same record with the given const flag.
template <typename RecordT>
static RecordT recordWithConst(RecordT type, bool isConst) {
  // Returning early spares a lookup in the uniquer. Otherwise only the record's own flag changes;
  // the const flags of the elements stay as they are.
  if (isConst == type.isConst())
    return type;
  return RecordT::get(type.getContext(), type.getElements(), isConst);
}

/// The same vector with the given const flag.
template <typename VectorT>
static VectorT vectorWithConst(VectorT type, bool isConst) {
  if (isConst == type.isConst())
    return type;
  return VectorT::get(type.getElementType(), type.getNumElements(), isConst);
}

/// The element of an aggregate made const when the aggregate is.
static FIRRTLBaseType elementPreservingConst(FIRRTLBaseType type,
                                             bool aggregateIsConst) {
  // Const is only ever added: a const element of a non-const aggregate stays const, and a
  // non-const element of a const aggregate becomes const.
  return type.getConstType(type.isConst() || aggregateIsConst);
}

/// The same for an element of an open aggregate; types without a const flag
/// of their own (probes, properties) stay as they are.
static FIRRTLType elementPreservingConst(FIRRTLType type,
                                         bool aggregateIsConst) {
  // The flag is computed once, and the casts below find the class whose `getConstType` can apply
  // it, because FIRRTLType itself covers types that have no such method.
  bool isConst = type.isConst() || aggregateIsConst;
  if (auto base = dyn_cast<FIRRTLBaseType>(type))
    return base.getConstType(isConst);
  if (auto bundle = dyn_cast<OpenBundleType>(type))
    return bundle.getConstType(isConst);
  if (auto vector = dyn_cast<OpenVectorType>(type))
    return vector.getConstType(isConst);
  return type;
}

/// The derived forms of hardware aggregates: the type itself when it has
/// nothing to change, else what `rebuild` makes. The passive and anonymous
/// forms are cached in the storage.
template <typename AggregateT, typename RebuildFn>
static FIRRTLBaseType passiveTypeOf(AggregateT type, RebuildFn rebuild) {
  // The cache sits in the uniqued storage, so every handle to the same type shares one result.
  // `rebuild` recurses into the element types, and each nested aggregate fills its own cache on
  // the way.
  return type.getImpl()->passiveType.template getOrCompute<FIRRTLBaseType>(
      [&]() -> FIRRTLBaseType {
        // Passivity is a recursive property, so this one test covers all nesting levels. It also
        // makes the passive form its own passive form.
        if (type.getRecursiveTypeProperties().isPassive)
          return type;
        return rebuild();
      });
}

// Works like `passiveTypeOf`, but the deciding property is whether an alias occurs anywhere
// inside. An aggregate without aliases is returned unchanged, so its identity is preserved.
template <typename AggregateT, typename RebuildFn>
static FIRRTLBaseType anonymousTypeOf(AggregateT type, RebuildFn rebuild) {
  return type.getImpl()->anonymousType.template getOrCompute<FIRRTLBaseType>(
      [&]() -> FIRRTLBaseType {
        if (!type.getRecursiveTypeProperties().containsTypeAlias)
          return type;
        return rebuild();
      });
}

// Unlike the two forms above, this one is not cached: an aggregate that contains const is rebuilt
// on each call, and one without const is returned directly.
template <typename AggregateT, typename RebuildFn>
static FIRRTLBaseType allConstDroppedTypeOf(AggregateT type,
                                            RebuildFn rebuild) {
  if (!type.getRecursiveTypeProperties().containsConst)
    return type;
  return rebuild();
}

/// Field-ID queries of vectors and open vectors: element i starts at
/// i * stride + 1, where the stride is the element's largest field ID + 1.
/// Arithmetic saturates, so an unverified vector with too many field IDs
/// never has a zero stride.
template <typename VectorT> static uint64_t vectorStride(VectorT type) {
  // For a ground element, whose largest field ID is 0, the stride is 1. For a bundle of two ground
  // fields, with IDs 0 to 2, it is 3.
  return fieldIDSpan(type.getElementType());
}

// The added 1 leaves ID 0 to the vector itself. With a stride of 3, elements 0, 1 and 2 start at
// 1, 4 and 7.
template <typename VectorT>
static uint64_t vectorFieldID(VectorT type, uint64_t index) {
  return addFieldIDs(mulFieldIDs(index, vectorStride(type)), 1);
}

template <typename VectorT>
static std::pair<uint64_t, uint64_t>
vectorIndexAndSubfieldID(VectorT type, uint64_t fieldID) {
  // ID 0 names the vector itself and belongs to no element. Without this case, `fieldID - 1` would
  // wrap around to a huge index.
  if (fieldID == 0)
    return {0, 0};
  uint64_t stride = vectorStride(type);
  // Taking off the vector's own ID first lines the elements up with multiples of the stride. With
  // stride 3 and field ID 5, the index is 4 / 3 = 1 and the remaining ID is 5 - 3 - 1 = 1, the
  // first field of element 1.
  uint64_t index = (fieldID - 1) / stride;
  return {index, fieldID - index * stride - 1};
}

// Goes down one level only: the caller repeats the query with the returned type and ID until the
// ID is 0. All elements share one type, so the index is not needed in the result.
template <typename VectorT>
static std::pair<Type, uint64_t> vectorSubTypeByFieldID(VectorT type,
                                                        uint64_t fieldID) {
  if (fieldID == 0)
    return {type, 0};
  return {type.getElementType(),
          vectorIndexAndSubfieldID(type, fieldID).second};
}

// Returns the field ID relative to element `index`, and whether the ID lies in that element at
// all. The first value means something only when the second is true, since the unsigned
// subtraction wraps for an ID before the element.
template <typename VectorT>
static std::pair<uint64_t, bool>
vectorProjectToChildFieldID(VectorT type, uint64_t fieldID, uint64_t index) {
  uint64_t stride = vectorStride(type);
  uint64_t first = vectorFieldID(type, index);
  // The last ID of element i is (i + 1) * stride: with stride 3, element 1 covers 4 to 6. The
  // clamp handles an index past the end. For index 3 of a three-element vector, `first` is 10 and
  // `last` is 9, so no ID matches.
  uint64_t last = mulFieldIDs(
      std::min(addFieldIDs(index, 1), type.getNumElements()), stride);
  return {fieldID - first, fieldID >= first && fieldID <= last};
}

//===----------------------------------------------------------------------===//
// BundleType
//===----------------------------------------------------------------------===//

ArrayRef<BundleType::BundleElement> BundleType::getElements() const {
  return getImpl()->elements;
}

RecursiveTypeProperties BundleType::getRecursiveTypeProperties() const {
  return getImpl()->props;
}

// Gives an empty optional for an unknown name. The StringAttr form compares pointers and is the
// cheaper one when the caller already holds an attribute.
std::optional<unsigned> BundleType::getElementIndex(StringAttr name) const {
  return findElement(getElements(), name);
}
std::optional<unsigned> BundleType::getElementIndex(StringRef name) const {
  return findElement(getElements(), name);
}
// The index must be below the number of elements; this holds for the other accessors that take an
// index too.
StringAttr BundleType::getElementNameAttr(size_t index) const {
  return getElements()[index].name;
}
StringRef BundleType::getElementName(size_t index) const {
  return getElementNameAttr(index).getValue();
}
std::optional<BundleType::BundleElement>
BundleType::getElement(StringAttr name) const {
  return findElementNamed(*this, name);
}
std::optional<BundleType::BundleElement>
BundleType::getElement(StringRef name) const {
  return findElementNamed(*this, name);
}
BundleType::BundleElement BundleType::getElement(size_t index) const {
  return getElements()[index];
}
// The result is null when no element has this name, unlike the index overload, which requires a
// valid position.
FIRRTLBaseType BundleType::getElementType(StringAttr name) const {
  return findElementTypeNamed(*this, name);
}
FIRRTLBaseType BundleType::getElementType(StringRef name) const {
  return findElementTypeNamed(*this, name);
}
FIRRTLBaseType BundleType::getElementType(size_t index) const {
  return getElements()[index].type;
}

// `getElementType` returns the type as it was declared, so a const bundle's element may look
// non-const there. This form folds the bundle's flag in: field `uint<8>` of a const bundle comes
// back as a const `uint<8>`.
FIRRTLBaseType BundleType::getElementTypePreservingConst(size_t index) const {
  return elementPreservingConst(getElementType(index), isConst());
}

LogicalResult BundleType::verify(function_ref<InFlightDiagnostic()> emitError,
                                 ArrayRef<BundleElement> elements,
                                 bool isConst) {
  // Names are uniqued attributes, so a set of pointers is enough to find duplicates. Lookups by
  // name rely on this check to be unambiguous.
  SmallPtrSet<Attribute, 4> names;
  for (const auto &element : elements)
    if (!names.insert(element.name).second)
      return emitError() << "duplicate field name " << element.name
                         << " in bundle";
  // Only the total is needed here, so no list of per-element IDs is requested. The check works
  // from the raw elements because the verifier has no type instance to ask.
  return verifyMaxFieldID(
      emitError,
      computeRecordFieldIDs(
          elements, [](const BundleElement &e) { return e.type; }, nullptr),
      "bundle");
}

// Read from a table in the storage. Elements of a record can span different numbers of IDs, so
// their starts cannot be found by one multiplication as in a vector.
uint64_t BundleType::getFieldID(uint64_t index) const {
  return getImpl()->fieldIDs[index];
}
uint64_t BundleType::getIndexForFieldID(uint64_t fieldID) const {
  return recordIndexForFieldID(*this, fieldID);
}
std::pair<uint64_t, uint64_t>
BundleType::getIndexAndSubfieldID(uint64_t fieldID) const {
  return recordIndexAndSubfieldID(*this, fieldID);
}
std::pair<Type, uint64_t>
BundleType::getSubTypeByFieldID(uint64_t fieldID) const {
  return recordSubTypeByFieldID(*this, fieldID);
}
uint64_t BundleType::getMaxFieldID() const { return getImpl()->maxFieldID; }
std::pair<uint64_t, bool>
BundleType::projectToChildFieldID(uint64_t fieldID, uint64_t index) const {
  return recordProjectToChildFieldID(*this, fieldID, index);
}

// Elements keep their own const flags, so passing false does not make the bundle free of const;
// `getAllConstDroppedType` does that at every level.
BundleType BundleType::getConstType(bool isConst) const {
  return recordWithConst(*this, isConst);
}

// Clears the flips at this level and recurses into the element types for those below. For example,
// a bundle of `a: uint<1>` and a flipped `b: uint<2>` becomes one with both fields unflipped,
// keeping names, order and the const flag.
FIRRTLBaseType BundleType::getPassiveType() const {
  return passiveTypeOf(*this, [&] {
    return rebuildElements(*this, isConst(), [](BundleElement &element) {
      element.isFlip = false;
      element.type = element.type.getPassiveType();
    });
  });
}

// Only aliases are replaced, at any depth; flips and const flags survive.
FIRRTLBaseType BundleType::getAnonymousType() const {
  return anonymousTypeOf(*this, [&] {
    return rebuildElements(*this, isConst(), [](BundleElement &element) {
      element.type = element.type.getAnonymousType();
    });
  });
}

// The false here drops the bundle's own flag, and the recursion drops those of the elements. Both
// are needed, since either one alone can make `containsConst` true.
FIRRTLBaseType BundleType::getAllConstDroppedType() const {
  return allConstDroppedTypeOf(*this, [&] {
    return rebuildElements(*this, false, [](BundleElement &element) {
      element.type = element.type.getAllConstDroppedType();
    });
  });
}

//===----------------------------------------------------------------------===//
// OpenBundleType
//===----------------------------------------------------------------------===//

ArrayRef<OpenBundleType::BundleElement> OpenBundleType::getElements() const {
  return getImpl()->elements;
}

bool OpenBundleType::isConst() const { return getImpl()->isConst; }

RecursiveTypeProperties OpenBundleType::getRecursiveTypeProperties() const {
  return getImpl()->props;
}

std::optional<unsigned> OpenBundleType::getElementIndex(StringAttr name) const {
  return findElement(getElements(), name);
}
std::optional<unsigned> OpenBundleType::getElementIndex(StringRef name) const {
  return findElement(getElements(), name);
}
StringAttr OpenBundleType::getElementNameAttr(size_t index) const {
  return getElements()[index].name;
}
StringRef OpenBundleType::getElementName(size_t index) const {
  return getElementNameAttr(index).getValue();
}
std::optional<OpenBundleType::BundleElement>
OpenBundleType::getElement(StringAttr name) const {
  return findElementNamed(*this, name);
}
std::optional<OpenBundleType::BundleElement>
OpenBundleType::getElement(StringRef name) const {
  return findElementNamed(*this, name);
}
OpenBundleType::BundleElement OpenBundleType::getElement(size_t index) const {
  return getElements()[index];
}
FIRRTLType OpenBundleType::getElementType(StringAttr name) const {
  return findElementTypeNamed(*this, name);
}
FIRRTLType OpenBundleType::getElementType(StringRef name) const {
  return findElementTypeNamed(*this, name);
}
FIRRTLType OpenBundleType::getElementType(size_t index) const {
  return getElements()[index].type;
}

// Picks the FIRRTLType overload of the helper, because elements here may also be probes,
// properties or open aggregates. A property in a const open bundle is therefore returned
// unchanged.
FIRRTLType OpenBundleType::getElementTypePreservingConst(size_t index) const {
  return elementPreservingConst(getElementType(index), isConst());
}

LogicalResult
OpenBundleType::verify(function_ref<InFlightDiagnostic()> emitError,
                       ArrayRef<BundleElement> elements, bool isConst) {
  SmallPtrSet<Attribute, 4> names;
  for (const auto &element : elements) {
    if (!names.insert(element.name).second)
      return emitError() << "duplicate field name " << element.name
                         << " in openbundle";
    // Const applies to hardware values, so a const open bundle must not hold a probe at any depth.
    // Without const, the same element is accepted.
    if (isConst && element.type.containsReference())
      return emitError()
             << "'const' bundle cannot have references, but element "
             << element.name << " has type " << element.type;
    // This looks at the element's own class only; a nested open aggregate is checked by its own
    // verifier.
    if (isa<LHSType>(element.type))
      return emitError() << "bundle element " << element.name
                         << " cannot have a left-hand side type";
  }
  return verifyMaxFieldID(
      emitError,
      computeRecordFieldIDs(
          elements, [](const BundleElement &e) { return e.type; }, nullptr),
      "openbundle");
}

// The field-ID methods follow the same numbering as those of BundleType and share its record
// helpers, so code that walks field IDs can treat both kinds alike.
uint64_t OpenBundleType::getFieldID(uint64_t index) const {
  return getImpl()->fieldIDs[index];
}
uint64_t OpenBundleType::getIndexForFieldID(uint64_t fieldID) const {
  return recordIndexForFieldID(*this, fieldID);
}
std::pair<uint64_t, uint64_t>
OpenBundleType::getIndexAndSubfieldID(uint64_t fieldID) const {
  return recordIndexAndSubfieldID(*this, fieldID);
}
std::pair<Type, uint64_t>
OpenBundleType::getSubTypeByFieldID(uint64_t fieldID) const {
  return recordSubTypeByFieldID(*this, fieldID);
}
uint64_t OpenBundleType::getMaxFieldID() const { return getImpl()->maxFieldID; }
std::pair<uint64_t, bool>
OpenBundleType::projectToChildFieldID(uint64_t fieldID, uint64_t index) const {
  return recordProjectToChildFieldID(*this, fieldID, index);
}

OpenBundleType OpenBundleType::getConstType(bool isConst) const {
  return recordWithConst(*this, isConst);
}

//===----------------------------------------------------------------------===//
// FVectorType
//===----------------------------------------------------------------------===//

FIRRTLBaseType FVectorType::getElementType() const {
  return getImpl()->elementType;
}
uint64_t FVectorType::getNumElements() const { return getImpl()->numElements; }
RecursiveTypeProperties FVectorType::getRecursiveTypeProperties() const {
  return getImpl()->props;
}

// Takes no index, unlike the record version, because one element type serves the whole vector.
FIRRTLBaseType FVectorType::getElementTypePreservingConst() const {
  return elementPreservingConst(getElementType(), isConst());
}

LogicalResult FVectorType::verify(function_ref<InFlightDiagnostic()> emitError,
                                  FIRRTLBaseType elementType,
                                  uint64_t numElements, bool isConst) {
  // The largest ID grows with the product of length and element span, so a short nesting of long
  // vectors can exceed the limit even though each length looks modest.
  return verifyMaxFieldID(emitError,
                          vectorMaxFieldID(elementType, numElements), "vector");
}

uint64_t FVectorType::getFieldID(uint64_t index) const {
  return vectorFieldID(*this, index);
}
// Field ID 0 also gives index 0, so a caller has to rule out the vector itself before reading the
// result as element 0.
uint64_t FVectorType::getIndexForFieldID(uint64_t fieldID) const {
  return vectorIndexAndSubfieldID(*this, fieldID).first;
}
std::pair<uint64_t, uint64_t>
FVectorType::getIndexAndSubfieldID(uint64_t fieldID) const {
  return vectorIndexAndSubfieldID(*this, fieldID);
}
std::pair<Type, uint64_t>
FVectorType::getSubTypeByFieldID(uint64_t fieldID) const {
  return vectorSubTypeByFieldID(*this, fieldID);
}
// Computed on each call instead of being stored. It has to agree with the end of the last element
// in `vectorProjectToChildFieldID`: four elements of stride 3 end at 12.
uint64_t FVectorType::getMaxFieldID() const {
  return vectorMaxFieldID(getElementType(), getNumElements());
}
std::pair<uint64_t, bool>
FVectorType::projectToChildFieldID(uint64_t fieldID, uint64_t index) const {
  return vectorProjectToChildFieldID(*this, fieldID, index);
}

FVectorType FVectorType::getConstType(bool isConst) const {
  return vectorWithConst(*this, isConst);
}

// A vector has no flips of its own, so only the element type changes; length and const flag carry
// over.
FIRRTLBaseType FVectorType::getPassiveType() const {
  return passiveTypeOf(*this, [&] {
    return get(getElementType().getPassiveType(), getNumElements(), isConst());
  });
}

FIRRTLBaseType FVectorType::getAnonymousType() const {
  return anonymousTypeOf(*this, [&] {
    return get(getElementType().getAnonymousType(), getNumElements(),
               isConst());
  });
}

// As with bundles, the vector's own flag and those inside the element type are dropped together.
FIRRTLBaseType FVectorType::getAllConstDroppedType() const {
  return allConstDroppedTypeOf(*this, [&] {
    return get(getElementType().getAllConstDroppedType(), getNumElements(),
               false);
  });
}

//===----------------------------------------------------------------------===//
// OpenVectorType
//===----------------------------------------------------------------------===//

FIRRTLType OpenVectorType::getElementType() const {
  return getImpl()->elementType;
}
uint64_t OpenVectorType::getNumElements() const {
  return getImpl()->numElements;
}
bool OpenVectorType::isConst() const { return getImpl()->isConst; }
RecursiveTypeProperties OpenVectorType::getRecursiveTypeProperties() const {
  return getImpl()->props;
}

// A probe or property element comes back unchanged; a base type or open aggregate takes on the
// vector's const flag.
FIRRTLType OpenVectorType::getElementTypePreservingConst() const {
  return elementPreservingConst(getElementType(), isConst());
}

LogicalResult
OpenVectorType::verify(function_ref<InFlightDiagnostic()> emitError,
                       FIRRTLType elementType, uint64_t numElements,
                       bool isConst) {
  // The same rules as for open bundle elements, checked once because all elements share the type.
  // They come before the field-ID check, so a forbidden element type is reported first.
  if (isConst && elementType.containsReference())
    return emitError() << "vector cannot be const with references";
  if (isa<LHSType>(elementType))
    return emitError() << "vector cannot have a left-hand side type";
  return verifyMaxFieldID(emitError,
                          vectorMaxFieldID(elementType, numElements),
                          "openvector");
}

uint64_t OpenVectorType::getFieldID(uint64_t index) const {
  return vectorFieldID(*this, index);
}
uint64_t OpenVectorType::getIndexForFieldID(uint64_t fieldID) const {
  return vectorIndexAndSubfieldID(*this, fieldID).first;
}
std::pair<uint64_t, uint64_t>
OpenVectorType::getIndexAndSubfieldID(uint64_t fieldID) const {
  return vectorIndexAndSubfieldID(*this, fieldID);
}
std::pair<Type, uint64_t>
OpenVectorType::getSubTypeByFieldID(uint64_t fieldID) const {
  return vectorSubTypeByFieldID(*this, fieldID);
}
uint64_t OpenVectorType::getMaxFieldID() const {
  return vectorMaxFieldID(getElementType(), getNumElements());
}
std::pair<uint64_t, bool>
OpenVectorType::projectToChildFieldID(uint64_t fieldID, uint64_t index) const {
  return vectorProjectToChildFieldID(*this, fieldID, index);
}

// Changes the outer flag only. Making a vector const requires an element type without references,
// as `verify` demands.
OpenVectorType OpenVectorType::getConstType(bool isConst) const {
  return vectorWithConst(*this, isConst);
}

//===----------------------------------------------------------------------===//
// FEnumType
//===----------------------------------------------------------------------===//

FEnumTypeStorage::FEnumTypeStorage(ElementArray elements, bool isConst)
    : ElementListTypeStorage(elements, isConst),
      props{true, false, false, isConst, false, false, false}, dataWidth(0),
      hasUnknownDataWidth(false) {
  // Only const and aliases are collected from the payloads: a verified enum
  // holds no payload with flips, probes, analog or uninferred parts. A
  // payload alias counts the bits of its inner type. Widths are read without
  // building any type, since this runs while the uniquer creates the enum.
  for (const auto &element : elements) {
    // The payload's recursive properties already cover everything nested in it, so one level of
    // merging is enough.
    auto sub = element.type.getRecursiveTypeProperties();
    props.containsConst |= sub.containsConst;
    props.containsTypeAlias |= sub.containsTypeAlias;
    BitCount width = countAnonymousBits(element.type);
    // Variants share the same data bits, so the widest payload decides: payloads of 8 and 3 bits
    // give a data width of 8. An overflow sets the top value, which the maximum with a later,
    // smaller payload cannot lower. A payload of unknown width leaves the number alone and only
    // sets the flag.
    if (width.kind == BitCount::Known)
      dataWidth = std::max(dataWidth, static_cast<uint64_t>(width.bits));
    else if (width.kind == BitCount::Overflow)
      dataWidth = kWidthOverflow;
    else
      hasUnknownDataWidth = true;
  }
}

ArrayRef<FEnumType::EnumElement> FEnumType::getElements() const {
  return getImpl()->elements;
}

RecursiveTypeProperties FEnumType::getRecursiveTypeProperties() const {
  return getImpl()->props;
}

std::optional<unsigned> FEnumType::getElementIndex(StringAttr name) const {
  return findElement(getElements(), name);
}
std::optional<unsigned> FEnumType::getElementIndex(StringRef name) const {
  return findElement(getElements(), name);
}
StringAttr FEnumType::getElementNameAttr(size_t index) const {
  return getElements()[index].name;
}
StringRef FEnumType::getElementName(size_t index) const {
  return getElementNameAttr(index).getValue();
}
// The value is the variant's tag. It is stored explicitly and need not equal the element's index,
// since `verify` accepts gaps between values.
IntegerAttr FEnumType::getElementValueAttr(size_t index) const {
  return getElements()[index].value;
}
APInt FEnumType::getElementValue(size_t index) const {
  return getElementValueAttr(index).getValue();
}
std::optional<FEnumType::EnumElement>
FEnumType::getElement(StringAttr name) const {
  return findElementNamed(*this, name);
}
std::optional<FEnumType::EnumElement>
FEnumType::getElement(StringRef name) const {
  return findElementNamed(*this, name);
}
FEnumType::EnumElement FEnumType::getElement(size_t index) const {
  return getElements()[index];
}
FIRRTLBaseType FEnumType::getElementType(StringAttr name) const {
  return findElementTypeNamed(*this, name);
}
FIRRTLBaseType FEnumType::getElementType(StringRef name) const {
  return findElementTypeNamed(*this, name);
}
FIRRTLBaseType FEnumType::getElementType(size_t index) const {
  return getElements()[index].type;
}

FIRRTLBaseType FEnumType::getElementTypePreservingConst(size_t index) const {
  return elementPreservingConst(getElementType(index), isConst());
}

// The first variant can speak for all, because `verify` requires every tag value to have the same
// type. An enum without variants has no tag, hence 0.
uint32_t FEnumType::getTagWidth() const {
  auto elements = getElements();
  if (elements.empty())
    return 0;
  return elements.front().value.getValue().getBitWidth();
}

uint64_t FEnumType::getDataWidth() const { return getImpl()->dataWidth; }

uint64_t FEnumType::getBitWidth() const {
  // The data width is below 2^63 unless it overflowed, so the sum never
  // wraps; an overflowed width stays at the top.
  if (getDataWidth() == kWidthOverflow)
    return kWidthOverflow;
  // Tag and payload are stored side by side. With payloads of 8 and 3 bits and two-bit tags, the
  // result is 8 + 2 = 10.
  return getDataWidth() + getTagWidth();
}

LogicalResult FEnumType::verify(function_ref<InFlightDiagnostic()> emitError,
                                ArrayRef<EnumElement> elements, bool isConst) {
  SmallPtrSet<Attribute, 4> names;
  const EnumElement *previous = nullptr;
  for (const auto &element : elements) {
    auto props = element.type.getRecursiveTypeProperties();
    // The payload's properties are recursive, so these checks also catch offending types nested
    // deep inside it. The storage constructor relies on them when it collects only const and
    // aliases.
    if (!props.isPassive)
      return emitError() << "enum field " << element.name << " not passive";
    if (props.containsAnalog)
      return emitError() << "enum field " << element.name << " contains analog";
    if (props.hasUninferredWidth)
      return emitError() << "enum field " << element.name
                         << " has uninferred width";
    if (props.hasUninferredReset)
      return emitError() << "enum field " << element.name
                         << " has uninferred reset";
    // Stricter than for bundles, which may hold const elements without being const themselves.
    if (props.containsConst && !isConst)
      return emitError() << "enum with 'const' elements must be 'const'";
    if (!names.insert(element.name).second)
      return emitError() << "duplicate variant name " << element.name
                         << " in enum";
    if (previous) {
      // The types must be compared before the values, since APInt comparisons require equal bit
      // widths.
      if (element.value.getType() != previous->value.getType())
        return emitError() << "enum variant " << element.name << " has type"
                           << element.value.getType()
                           << " which is different than previous variant "
                           << previous->value.getType();
      // Tags are compared as unsigned numbers and must strictly increase, which also makes them
      // unique: 0, 1, 4 is accepted, while 0, 2, 2 fails at the third variant.
      if (element.value.getValue().ule(previous->value.getValue()))
        return emitError() << "enum variant " << element.name << " has value "
                           << element.value
                           << " which is not greater than previous variant "
                           << previous->value;
    }
    // The loop variable is a reference, so this points into the caller's array and stays valid in
    // the next iteration.
    previous = &element;
  }
  return success();
}

FEnumType FEnumType::getConstType(bool isConst) const {
  return recordWithConst(*this, isConst);
}

// Names, tag values and their order are untouched, so the rebuilt enum still meets the ordering
// rules of `verify`.
FIRRTLBaseType FEnumType::getAnonymousType() const {
  return anonymousTypeOf(*this, [&] {
    return rebuildElements(*this, isConst(), [](EnumElement &element) {
      element.type = element.type.getAnonymousType();
    });
  });
}

// Payloads and enum have to lose const together, because a non-const enum with a const payload is
// rejected by `verify`.
FIRRTLBaseType FEnumType::getAllConstDroppedType() const {
  return allConstDroppedTypeOf(*this, [&] {
    return rebuildElements(*this, false, [](EnumElement &element) {
      element.type = element.type.getAllConstDroppedType();
    });
  });
}
