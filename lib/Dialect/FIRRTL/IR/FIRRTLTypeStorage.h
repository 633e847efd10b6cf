//===- FIRRTLTypeStorage.h - Storage of firrtl types ------------*- C++ -*-===//
//
// Hand-written storages of the firrtl types that carry a const flag, derived
// data (recursive properties, field IDs) or caches of derived forms.
//
//===----------------------------------------------------------------------===//

#ifndef ORBEK_LIB_DIALECT_FIRRTL_FIRRTLTYPESTORAGE_H
#define ORBEK_LIB_DIALECT_FIRRTL_FIRRTLTYPESTORAGE_H

#include "mlir/IR/Diagnostics.h"
#include "mlir/IR/DialectInterface.h"
#include "mlir/IR/TypeSupport.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLTypes.h"
#include "orbek/Support/BinaryOpTypeSyntax.h"
#include "llvm/ADT/SmallVector.h"
#include "llvm/ADT/StringMap.h"
#include "llvm/Support/RWMutex.h"
#include <algorithm>
#include <atomic>
#include <tuple>
#include <type_traits>

namespace orbek::firrtl::detail {

/// One lazily filled slot holding a derived form of a type. Racing first
/// requests compute the same uniqued type, so whichever store lands last
/// leaves the same value; readers see either nothing or that type.
class CachedType {
public:
  /// The cached type, or null when nothing is cached yet.
  template <typename T> T get() const {
    const void *ptr = slot.load(std::memory_order_acquire);
    return T(static_cast<mlir::Type::ImplType *>(const_cast<void *>(ptr)));
  }
  void set(mlir::Type type) {
    slot.store(type.getAsOpaquePointer(), std::memory_order_release);
  }

  /// The cached type, computed by `compute` and cached on first request.
  template <typename T, typename ComputeFn> T getOrCompute(ComputeFn compute) {
    if (T cached = get<T>())
      return cached;
    T computed = compute();
    set(computed);
    return computed;
  }

private:
  std::atomic<const void *> slot{nullptr};
};

/// The non-const integer types of the small widths (and of no width), cached
/// per context: designs spell the same few of them over and over, and a slot
/// read is far cheaper than a lookup in the type uniquer. It lives on the
/// dialect, so it goes away with the context that owns the types.
class IntTypeCache : public mlir::DialectInterface::Base<IntTypeCache> {
public:
  MLIR_DEFINE_EXPLICIT_INTERNAL_INLINE_TYPE_ID(IntTypeCache)

  explicit IntTypeCache(mlir::Dialect *dialect) : Base(dialect) {}

  /// Widths from -1 (uninferred) up to this bound, exclusive, are cached.
  static constexpr int32_t widthBound = 255;

  template <typename IntT>
  IntT get(mlir::MLIRContext *context, int32_t width) {
    if (width < -1 || width >= widthBound)
      return IntT::get(context, width);
    auto &slots = std::is_same_v<IntT, SIntType> ? sints : uints;
    return slots[width + 1].template getOrCompute<IntT>(
        [&] { return IntT::get(context, width); });
  }

private:
  CachedType uints[widthBound + 1];
  CachedType sints[widthBound + 1];
};

/// A non-const integer type of the given kind and width, from the cache of
/// `dialect` when it has one (the firrtl dialect), else from the uniquer.
inline IntType getIntTypeThrough(mlir::Dialect *dialect,
                                 mlir::MLIRContext *context, bool isSigned,
                                 int32_t width) {
  if (auto *cache =
          dialect ? dialect->getRegisteredInterface<IntTypeCache>() : nullptr)
    return isSigned ? IntType(cache->get<SIntType>(context, width))
                    : IntType(cache->get<UIntType>(context, width));
  if (isSigned)
    return SIntType::get(context, width);
  return UIntType::get(context, width);
}

/// The i32 attributes of small non-negative values, cached per context for
/// the parsers of the bit-index and shift-amount attributes: a slot read
/// costs a fraction of a lookup in the attribute uniquer. Racing first
/// requests store the same uniqued attribute. It lives on the dialect, so it
/// goes away with the context that owns the attributes.
class I32AttrCache : public mlir::DialectInterface::Base<I32AttrCache> {
public:
  MLIR_DEFINE_EXPLICIT_INTERNAL_INLINE_TYPE_ID(I32AttrCache)

  explicit I32AttrCache(mlir::Dialect *dialect) : Base(dialect) {}

  /// Values from 0 up to this bound, exclusive, are cached.
  static constexpr int32_t valueBound = 256;

  /// The i32 attribute of `value`; `i32` is the i32 type of the context.
  mlir::IntegerAttr get(mlir::Type i32, int32_t value) {
    if (value < 0 || value >= valueBound)
      return mlir::IntegerAttr::get(i32, value);
    std::atomic<const void *> &slot = slots[value];
    if (const void *ptr = slot.load(std::memory_order_acquire))
      return llvm::cast<mlir::IntegerAttr>(
          mlir::Attribute::getFromOpaquePointer(ptr));
    auto attr = mlir::IntegerAttr::get(i32, value);
    slot.store(attr.getAsOpaquePointer(), std::memory_order_release);
    return attr;
  }

private:
  std::atomic<const void *> slots[valueBound] = {};
};

/// The types that the type parser's fast path read, by the text of the
/// whole type: a circuit spells the same few port and operand types over and
/// over, and a lookup costs a fraction of reading the text again, above all
/// for bundles. Bounded in count and length, so odd input cannot grow it
/// without end; it lives on the dialect and goes away with the context that
/// owns the types. Defined with the type parser (FIRRTLTypeSyntax.cpp).
class TypeTextCache : public mlir::DialectInterface::Base<TypeTextCache> {
public:
  MLIR_DEFINE_EXPLICIT_INTERNAL_INLINE_TYPE_ID(TypeTextCache)

  explicit TypeTextCache(mlir::Dialect *dialect) : Base(dialect) {}

  static constexpr size_t maxEntries = 4096;
  static constexpr size_t maxLength = 256;

  /// The type read from `text` before, or null.
  mlir::Type lookup(llvm::StringRef text, bool threaded);
  /// Remembers that `text` reads as `type`, while there is room.
  void insert(llvm::StringRef text, mlir::Type type, bool threaded);

private:
  llvm::sys::SmartRWMutex<true> mutex;
  llvm::StringMap<mlir::Type> types;
};

/// Prints the common hardware types straight to the stream for printers
/// that know no dialect (`orbek::printTypeDirect`). Defined with the type
/// printers (FIRRTLTypeSyntax.cpp).
class DirectTypePrinter : public orbek::DirectTypePrinterInterface {
public:
  using DirectTypePrinterInterface::DirectTypePrinterInterface;
  bool printType(mlir::Type type, mlir::AsmPrinter &printer) const override;
};

// FIRRTLBaseTypeStorage and WidthTypeStorage are in FIRRTLTypes.h, where
// the inline width and const queries read them.

//===----------------------------------------------------------------------===//
// Field-ID arithmetic
//
// Field IDs are unsigned 64-bit numbers, and a parent aggregate needs one
// past the largest field ID of each element (the element's span, also the
// stride of a vector). A type whose largest field ID would reach
// `kFieldIDOverflow` therefore has too many field IDs: the type verifiers
// reject it, and a type built without verification saturates at that value
// rather than wrapping around, so that no query divides by a zero stride or
// hands out an ID that another field owns.
//===----------------------------------------------------------------------===//

constexpr uint64_t kFieldIDOverflow = UINT64_MAX;

inline uint64_t addFieldIDs(uint64_t lhs, uint64_t rhs) {
  uint64_t sum;
  if (__builtin_add_overflow(lhs, rhs, &sum))
    return kFieldIDOverflow;
  return sum;
}

inline uint64_t mulFieldIDs(uint64_t lhs, uint64_t rhs) {
  uint64_t product;
  if (__builtin_mul_overflow(lhs, rhs, &product))
    return kFieldIDOverflow;
  return product;
}

/// The IDs a value of a type occupies inside its parent: the whole value and
/// each of its field IDs, that is its largest field ID + 1.
inline uint64_t fieldIDSpan(mlir::Type type) {
  return addFieldIDs(hw::FieldIdImpl::getMaxFieldID(type), 1);
}

/// Field IDs of a record type: element i starts at 1 plus the spans of the
/// elements before it. Returns the largest field ID of the record,
/// `kFieldIDOverflow` when it does not fit; stores the first ID of every
/// element in `fieldIDs` when given.
template <typename RangeT, typename TypeOfFn>
uint64_t computeRecordFieldIDs(const RangeT &elements, TypeOfFn typeOf,
                               llvm::SmallVectorImpl<uint64_t> *fieldIDs) {
  uint64_t fieldID = 0;
  if (fieldIDs)
    fieldIDs->reserve(elements.size());
  for (const auto &element : elements) {
    if (fieldIDs)
      fieldIDs->push_back(addFieldIDs(fieldID, 1));
    fieldID = addFieldIDs(fieldID, fieldIDSpan(typeOf(element)));
  }
  return fieldID;
}

/// The largest field ID of a vector of `numElements` elements of
/// `elementType`, `kFieldIDOverflow` when it does not fit.
inline uint64_t vectorMaxFieldID(mlir::Type elementType, uint64_t numElements) {
  return mulFieldIDs(numElements, fieldIDSpan(elementType));
}

/// Reports a type whose largest field ID does not fit (`kind` names the type
/// in the message).
inline mlir::LogicalResult
verifyMaxFieldID(llvm::function_ref<mlir::InFlightDiagnostic()> emitError,
                 uint64_t maxFieldID, llvm::StringRef kind) {
  if (maxFieldID != kFieldIDOverflow)
    return mlir::success();
  return emitError() << kind
                     << " has too many field IDs: its largest field ID "
                        "would exceed 18446744073709551614 (2^64 - 2)";
}

/// The recursive properties of a record: passive unless a field is flipped
/// or not passive, and every other flag collected from the fields.
template <typename RangeT>
RecursiveTypeProperties computeRecordProperties(const RangeT &elements,
                                                bool isConst) {
  RecursiveTypeProperties props{true,  false, false, isConst,
                                false, false, false};
  for (const auto &element : elements) {
    auto sub = element.type.getRecursiveTypeProperties();
    props.isPassive &= sub.isPassive & !element.isFlip;
    props.containsReference |= sub.containsReference;
    props.containsAnalog |= sub.containsAnalog;
    props.containsConst |= sub.containsConst;
    props.containsTypeAlias |= sub.containsTypeAlias;
    props.hasUninferredWidth |= sub.hasUninferredWidth;
    props.hasUninferredReset |= sub.hasUninferredReset;
  }
  return props;
}

/// Storage of a type keyed by a list of elements and the const flag
/// (bundles, open bundles, enums). `Derived` is the concrete storage, which
/// the uniquer constructs from the key.
template <typename Derived, typename ElementT>
struct ElementListTypeStorage : public FIRRTLBaseTypeStorage {
  using ElementArray = llvm::ArrayRef<ElementT>;
  using KeyTy = std::tuple<ElementArray, bool>;

  ElementListTypeStorage(ElementArray elements, bool isConst)
      : FIRRTLBaseTypeStorage(isConst), elements(elements) {}

  bool operator==(const KeyTy &key) const {
    return key == KeyTy(elements, isConst);
  }
  static llvm::hash_code hashKey(const KeyTy &key) {
    return llvm::hash_combine(llvm::hash_combine_range(std::get<0>(key).begin(),
                                                       std::get<0>(key).end()),
                              std::get<1>(key));
  }
  static Derived *construct(mlir::TypeStorageAllocator &allocator,
                            const KeyTy &key) {
    return new (allocator.allocate<Derived>())
        Derived(std::get<0>(key), std::get<1>(key));
  }

  llvm::SmallVector<ElementT, 4> elements;
};

/// Storage of bundles and open bundles: the element list with the field IDs
/// and recursive properties computed once from it.
template <typename Derived, typename ElementT>
struct RecordTypeStorage : public ElementListTypeStorage<Derived, ElementT> {
  using Base = ElementListTypeStorage<Derived, ElementT>;

  RecordTypeStorage(typename Base::ElementArray elements, bool isConst)
      : Base(elements, isConst) {
    maxFieldID = computeRecordFieldIDs(
        elements, [](const auto &e) { return e.type; }, &fieldIDs);
    props = computeRecordProperties(elements, isConst);
  }

  llvm::SmallVector<uint64_t, 4> fieldIDs;
  uint64_t maxFieldID;
  RecursiveTypeProperties props;
};

struct BundleTypeStorage
    : public RecordTypeStorage<BundleTypeStorage, BundleType::BundleElement> {
  using RecordTypeStorage::RecordTypeStorage;

  CachedType passiveType;
  CachedType anonymousType;
};

struct OpenBundleTypeStorage
    : public RecordTypeStorage<OpenBundleTypeStorage,
                               OpenBundleType::BundleElement> {
  using RecordTypeStorage::RecordTypeStorage;
};

/// Storage of vectors and open vectors, keyed by element type, length and
/// const flag. A vector's properties are its element's, plus const when it
/// is const.
template <typename Derived, typename ElementTypeT>
struct VectorTypeStorage : public FIRRTLBaseTypeStorage {
  using KeyTy = std::tuple<ElementTypeT, uint64_t, bool>;

  VectorTypeStorage(ElementTypeT elementType, uint64_t numElements,
                    bool isConst)
      : FIRRTLBaseTypeStorage(isConst), elementType(elementType),
        numElements(numElements),
        props(elementType.getRecursiveTypeProperties()) {
    props.containsConst |= isConst;
  }

  bool operator==(const KeyTy &key) const {
    return key == KeyTy(elementType, numElements, isConst);
  }
  static llvm::hash_code hashKey(const KeyTy &key) {
    return llvm::hash_combine(std::get<0>(key), std::get<1>(key),
                              std::get<2>(key));
  }
  static Derived *construct(mlir::TypeStorageAllocator &allocator,
                            const KeyTy &key) {
    return new (allocator.allocate<Derived>())
        Derived(std::get<0>(key), std::get<1>(key), std::get<2>(key));
  }

  ElementTypeT elementType;
  uint64_t numElements;
  RecursiveTypeProperties props;
};

struct FVectorTypeStorage
    : public VectorTypeStorage<FVectorTypeStorage, FIRRTLBaseType> {
  using VectorTypeStorage::VectorTypeStorage;

  CachedType passiveType;
  CachedType anonymousType;
};

struct OpenVectorTypeStorage
    : public VectorTypeStorage<OpenVectorTypeStorage, FIRRTLType> {
  using VectorTypeStorage::VectorTypeStorage;
};

struct FEnumTypeStorage
    : public ElementListTypeStorage<FEnumTypeStorage, FEnumType::EnumElement> {
  FEnumTypeStorage(ElementArray elements, bool isConst);

  RecursiveTypeProperties props;
  /// The largest payload width, aliases seen through; `kWidthOverflow` when
  /// some payload is wider than a signed 64-bit number can count.
  uint64_t dataWidth;
  /// Set when some payload has no single known width (only possible for an
  /// enum built without verification); the enum then reports an uninferred
  /// bit width.
  bool hasUnknownDataWidth;
  CachedType anonymousType;
};

/// The data width of an enum one of whose payloads is too wide to count.
constexpr uint64_t kWidthOverflow = UINT64_MAX;

/// A bit width counted in signed 64 bits: a width, no single width (flips,
/// analog, uninferred widths, aliases where they are not seen through), or a
/// width beyond the signed 64-bit range.
struct BitCount {
  enum Kind : uint8_t { Known, None, Overflow };
  Kind kind = None;
  int64_t bits = 0;

  static BitCount known(int64_t bits) { return {Known, bits}; }
  static BitCount none() { return {None, 0}; }
  static BitCount overflow() { return {Overflow, 0}; }
};

/// The bit width of `type` by the rules of `getBitWidth`, except that type
/// aliases are seen through at every level (so the width of the anonymous
/// form, without building that form) and an enum gives its stored width.
BitCount countAnonymousBits(FIRRTLBaseType type);

/// Whether some payload of the enum has no single known width.
inline bool hasUnknownDataWidth(FEnumType type) {
  return type.getImpl()->hasUnknownDataWidth;
}

struct BaseTypeAliasStorage : public FIRRTLBaseTypeStorage {
  using KeyTy = std::tuple<mlir::StringAttr, FIRRTLBaseType>;

  BaseTypeAliasStorage(mlir::StringAttr name, FIRRTLBaseType innerType)
      : FIRRTLBaseTypeStorage(innerType.isConst()), name(name),
        innerType(innerType) {}

  bool operator==(const KeyTy &key) const {
    return key == KeyTy(name, innerType);
  }
  static llvm::hash_code hashKey(const KeyTy &key) {
    return llvm::hash_combine(std::get<0>(key), std::get<1>(key));
  }
  static BaseTypeAliasStorage *construct(mlir::TypeStorageAllocator &allocator,
                                         const KeyTy &key) {
    return new (allocator.allocate<BaseTypeAliasStorage>())
        BaseTypeAliasStorage(std::get<0>(key), std::get<1>(key));
  }

  mlir::StringAttr name;
  FIRRTLBaseType innerType;
  CachedType anonymousType;
};

struct ClassTypeStorage : public mlir::TypeStorage {
  using KeyTy =
      std::tuple<mlir::FlatSymbolRefAttr, llvm::ArrayRef<ClassElement>>;

  ClassTypeStorage(mlir::FlatSymbolRefAttr name,
                   llvm::ArrayRef<ClassElement> elements,
                   llvm::ArrayRef<uint64_t> fieldIDs, uint64_t maxFieldID)
      : name(name), elements(elements), fieldIDs(fieldIDs),
        maxFieldID(maxFieldID) {}

  bool operator==(const KeyTy &key) const {
    return key == KeyTy(name, elements);
  }
  static llvm::hash_code hashKey(const KeyTy &key) {
    return llvm::hash_combine(std::get<0>(key),
                              llvm::hash_combine_range(std::get<1>(key).begin(),
                                                       std::get<1>(key).end()));
  }
  static ClassTypeStorage *construct(mlir::TypeStorageAllocator &allocator,
                                     const KeyTy &key) {
    auto elements = allocator.copyInto(std::get<1>(key));
    llvm::SmallVector<uint64_t, 8> ids;
    uint64_t maxFieldID = computeRecordFieldIDs(
        elements, [](const ClassElement &e) { return e.type; }, &ids);
    return new (allocator.allocate<ClassTypeStorage>()) ClassTypeStorage(
        std::get<0>(key), elements,
        allocator.copyInto(llvm::ArrayRef<uint64_t>(ids)), maxFieldID);
  }

  mlir::FlatSymbolRefAttr name;
  llvm::ArrayRef<ClassElement> elements;
  llvm::ArrayRef<uint64_t> fieldIDs;
  uint64_t maxFieldID;
};

//===----------------------------------------------------------------------===//
// Field-ID queries of the record types (bundles, open bundles, classes),
// whose storages keep the first field ID of every element, ascending, and the
// largest field ID. A field ID must lie in 1..maxFieldID; the queries stay
// within the element list for any other ID too (an empty record, or ID 0
// asked for an index), since they may run on IR that failed verification.
//===----------------------------------------------------------------------===//

template <typename RecordT>
uint64_t recordIndexForFieldID(RecordT type, uint64_t fieldID) {
  llvm::ArrayRef<uint64_t> fieldIDs = type.getImpl()->fieldIDs;
  auto it = std::upper_bound(fieldIDs.begin(), fieldIDs.end(), fieldID);
  if (it == fieldIDs.begin())
    return 0;
  return std::distance(fieldIDs.begin(), it) - 1;
}

template <typename RecordT>
std::pair<uint64_t, uint64_t> recordIndexAndSubfieldID(RecordT type,
                                                       uint64_t fieldID) {
  llvm::ArrayRef<uint64_t> fieldIDs = type.getImpl()->fieldIDs;
  uint64_t index = recordIndexForFieldID(type, fieldID);
  if (index >= fieldIDs.size() || fieldID < fieldIDs[index])
    return {index, 0};
  return {index, fieldID - fieldIDs[index]};
}

/// (this type, 0) for 0; otherwise the element holding the ID and the ID
/// within it, or a null type when the record has no element.
template <typename RecordT>
std::pair<mlir::Type, uint64_t> recordSubTypeByFieldID(RecordT type,
                                                       uint64_t fieldID) {
  if (fieldID == 0)
    return {type, 0};
  if (type.getElements().empty())
    return {mlir::Type(), fieldID};
  auto [index, subID] = recordIndexAndSubfieldID(type, fieldID);
  return {type.getElements()[index].type, subID};
}

template <typename RecordT>
std::pair<uint64_t, bool>
recordProjectToChildFieldID(RecordT type, uint64_t fieldID, uint64_t index) {
  llvm::ArrayRef<uint64_t> fieldIDs = type.getImpl()->fieldIDs;
  if (index >= fieldIDs.size())
    return {0, false};
  uint64_t first = fieldIDs[index];
  uint64_t last = index + 1 < fieldIDs.size() ? fieldIDs[index + 1] - 1
                                              : type.getImpl()->maxFieldID;
  return {fieldID - first, fieldID >= first && fieldID <= last};
}

} // namespace orbek::firrtl::detail

#endif // ORBEK_LIB_DIALECT_FIRRTL_FIRRTLTYPESTORAGE_H
