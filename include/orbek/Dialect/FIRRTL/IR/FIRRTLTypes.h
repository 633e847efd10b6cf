//===- FIRRTLTypes.h - Types of the firrtl dialect --------------*- C++ -*-===//
//
// The type hierarchy of the firrtl dialect: the views `FIRRTLType`,
// `FIRRTLBaseType`, `PropertyType` and `IntType`, the 24 concrete type
// classes, their recursive properties, and the alias-aware type tests.
//
//===----------------------------------------------------------------------===//

#ifndef ORBEK_DIALECT_FIRRTL_FIRRTLTYPES_H
#define ORBEK_DIALECT_FIRRTL_FIRRTLTYPES_H

#include "mlir/IR/BuiltinAttributes.h"
#include "mlir/IR/OpImplementation.h"
#include "mlir/IR/TypeSupport.h"
#include "mlir/IR/Types.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLDialect.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLDirection.h"
#include "orbek/HW/FieldIDTypeInterface.h"
#include "llvm/ADT/Hashing.h"
#include <optional>
#include <tuple>

namespace mlir {
class SymbolTableCollection;
} // namespace mlir

namespace orbek::firrtl {

namespace detail {
/// Storage of every type with a const flag begins with it, so that
/// `FIRRTLBaseType::isConst` can read it without knowing the class.
struct FIRRTLBaseTypeStorage : public mlir::TypeStorage {
  using KeyTy = bool;

  explicit FIRRTLBaseTypeStorage(bool isConst) : isConst(isConst) {}

  bool operator==(const KeyTy &key) const { return key == isConst; }
  static llvm::hash_code hashKey(const KeyTy &key) {
    return llvm::hash_value(key);
  }
  static FIRRTLBaseTypeStorage *construct(mlir::TypeStorageAllocator &allocator,
                                          KeyTy key) {
    return new (allocator.allocate<FIRRTLBaseTypeStorage>())
        FIRRTLBaseTypeStorage(key);
  }

  bool isConst;
};

/// sint, uint and analog: a width and the const flag.
struct WidthTypeStorage : public FIRRTLBaseTypeStorage {
  using KeyTy = std::tuple<int32_t, bool>;

  WidthTypeStorage(int32_t width, bool isConst)
      : FIRRTLBaseTypeStorage(isConst), width(width) {}

  bool operator==(const KeyTy &key) const {
    return key == KeyTy(width, isConst);
  }
  static llvm::hash_code hashKey(const KeyTy &key) {
    return llvm::hash_combine(std::get<0>(key), std::get<1>(key));
  }
  static WidthTypeStorage *construct(mlir::TypeStorageAllocator &allocator,
                                     const KeyTy &key) {
    return new (allocator.allocate<WidthTypeStorage>())
        WidthTypeStorage(std::get<0>(key), std::get<1>(key));
  }

  int32_t width;
};

struct BundleTypeStorage;
struct OpenBundleTypeStorage;
struct FVectorTypeStorage;
struct OpenVectorTypeStorage;
struct FEnumTypeStorage;
struct BaseTypeAliasStorage;
struct ClassTypeStorage;
} // namespace detail

// Defined with the dialect attributes, which themselves hold types.
class DomainFieldAttr;
// The op that declares a domain, which domain types name.
class DomainOp;

class ClockType;
class ResetType;
class AsyncResetType;
class SIntType;
class UIntType;
class AnalogType;
class BundleType;
class OpenBundleType;
class FVectorType;
class OpenVectorType;
class FEnumType;
class RefType;
class LHSType;
class BaseTypeAliasType;
class ClassType;
class AnyRefType;
class StringType;
class FIntegerType;
class ListType;
class PathType;
class BoolType;
class DoubleType;
class FStringType;
class DomainType;

/// What a type holds anywhere inside it. Aggregates compute these once when
/// they are created; the other types derive them on request.
struct RecursiveTypeProperties {
  /// No flipped bundle field and no probe anywhere.
  bool isPassive : 1;
  /// A probe occurs somewhere.
  bool containsReference : 1;
  /// An analog type occurs somewhere.
  bool containsAnalog : 1;
  /// The type itself or some part of it is const.
  bool containsConst : 1;
  /// A type alias occurs somewhere.
  bool containsTypeAlias : 1;
  /// An integer or analog type of uninferred width occurs somewhere.
  bool hasUninferredWidth : 1;
  /// The uninferred reset type occurs somewhere.
  bool hasUninferredReset : 1;

  bool operator==(const RecursiveTypeProperties &other) const {
    return isPassive == other.isPassive &&
           containsReference == other.containsReference &&
           containsAnalog == other.containsAnalog &&
           containsConst == other.containsConst &&
           containsTypeAlias == other.containsTypeAlias &&
           hasUninferredWidth == other.hasUninferredWidth &&
           hasUninferredReset == other.hasUninferredReset;
  }
  bool operator!=(const RecursiveTypeProperties &other) const {
    return !(*this == other);
  }
};

/// One port of a class type.
struct ClassElement {
  mlir::StringAttr name;
  mlir::Type type;
  Direction direction;

  ClassElement(mlir::StringAttr name, mlir::Type type, Direction direction)
      : name(name), type(type), direction(direction) {}
  bool operator==(const ClassElement &other) const {
    return name == other.name && type == other.type &&
           direction == other.direction;
  }
  bool operator!=(const ClassElement &other) const { return !(*this == other); }
  friend llvm::hash_code hash_value(const ClassElement &element) {
    return llvm::hash_combine(element.name, element.type,
                              static_cast<uint32_t>(element.direction));
  }
};

/// Marks the types that carry a width parameter (sint, uint, analog).
template <typename ConcreteType>
class WidthQualifiedTypeTrait
    : public mlir::TypeTrait::TraitBase<ConcreteType, WidthQualifiedTypeTrait> {
};

/// Any type of the firrtl dialect.
class FIRRTLType : public mlir::Type {
public:
  using Type::Type;

  /// The seven recursive flags of this type.
  RecursiveTypeProperties getRecursiveTypeProperties() const;

  bool isPassive() const { return getRecursiveTypeProperties().isPassive; }
  bool containsReference() const {
    return getRecursiveTypeProperties().containsReference;
  }
  bool containsAnalog() const {
    return getRecursiveTypeProperties().containsAnalog;
  }
  bool containsConst() const {
    return getRecursiveTypeProperties().containsConst;
  }
  bool containsTypeAlias() const {
    return getRecursiveTypeProperties().containsTypeAlias;
  }
  bool hasUninferredWidth() const {
    return getRecursiveTypeProperties().hasUninferredWidth;
  }
  bool hasUninferredReset() const {
    return getRecursiveTypeProperties().hasUninferredReset;
  }

  /// True for clock, reset, asyncreset, sint, uint and analog; an alias
  /// answers for its anonymous form.
  bool isGround() const;

  /// The own const flag of a base type, open bundle or open vector; false
  /// for every other type.
  bool isConst() const;

  static bool classof(mlir::Type type);
};

/// The hardware types: ground types, bundles, vectors, enums and aliases of
/// them. Each carries a const flag in its storage.
class FIRRTLBaseType : public FIRRTLType {
public:
  using FIRRTLType::FIRRTLType;

  /// The const flag held by every base type.
  bool isConst() const;

  /// Reset, asyncreset, and uint of width 1 or uninferred.
  bool isResetType() const;

  /// The type with every alias replaced by its inner type, at every level.
  FIRRTLBaseType getAnonymousType() const;
  /// The type with every flip removed, at every level.
  FIRRTLBaseType getPassiveType() const;
  /// The type with its outer const flag set to `isConst`.
  FIRRTLBaseType getConstType(bool isConst) const;
  /// The type with const removed at every level.
  FIRRTLBaseType getAllConstDroppedType() const;
  /// The mask type of a memory holding this data type.
  FIRRTLBaseType getMaskType() const;
  /// The type with every width made uninferred.
  FIRRTLBaseType getWidthlessType() const;
  /// The bit width; -1 when uninferred, -2 for bundles and vectors and for
  /// an enum wider than a 32-bit width can hold.
  int32_t getBitWidthOrSentinel() const;

  static bool classof(mlir::Type type);
};

/// The property types of the object model.
class PropertyType : public FIRRTLType {
public:
  using FIRRTLType::FIRRTLType;
  static bool classof(mlir::Type type);
};

/// A signed or unsigned integer type.
class IntType : public FIRRTLBaseType {
public:
  using FIRRTLBaseType::FIRRTLBaseType;

  /// The sint of that width when `isSigned`, else the uint.
  static IntType get(mlir::MLIRContext *context, bool isSigned,
                     int32_t widthOrSentinel = -1, bool isConst = false);

  bool isSigned() const;
  bool isUnsigned() const { return !isSigned(); }

  /// The width, or -1 when it is uninferred; looks through aliases.
  int32_t getWidthOrSentinel() const;

private:
  /// The slow paths of `isSigned` and `getWidthOrSentinel` for a view that
  /// holds an alias.
  bool isSignedAlias() const;
  int32_t getAliasWidthOrSentinel() const;

public:
  std::optional<int32_t> getWidth() const {
    int32_t width = getWidthOrSentinel();
    if (width < 0)
      return std::nullopt;
    return width;
  }
  bool hasWidth() const { return getWidthOrSentinel() >= 0; }

  /// The plain integer type (no alias) with the given const flag.
  IntType getConstType(bool isConst) const;

  static bool classof(mlir::Type type);
};

} // namespace orbek::firrtl

#define GET_TYPEDEF_CLASSES
#include "orbek/Dialect/FIRRTL/IR/FIRRTLTypes.h.inc"

namespace orbek::firrtl {

//===----------------------------------------------------------------------===//
// Class tests of the views
//===----------------------------------------------------------------------===//

inline bool FIRRTLType::classof(mlir::Type type) {
  return llvm::isa<FIRRTLDialect>(type.getDialect());
}

inline bool FIRRTLBaseType::classof(mlir::Type type) {
  // Most queries are about integers: answer them with two type-ID compares.
  if (llvm::isa<UIntType, SIntType>(type))
    return true;
  return llvm::isa<FIRRTLDialect>(type.getDialect()) &&
         !llvm::isa<RefType, LHSType, OpenBundleType, OpenVectorType,
                    FStringType, DomainType, AnyRefType, ClassType, StringType,
                    FIntegerType, ListType, PathType, BoolType, DoubleType>(
             type);
}

inline bool PropertyType::classof(mlir::Type type) {
  return llvm::isa<AnyRefType, ClassType, StringType, FIntegerType, ListType,
                   PathType, BoolType, DoubleType>(type);
}

inline bool IntType::classof(mlir::Type type) {
  return llvm::isa<SIntType, UIntType>(type);
}

//===----------------------------------------------------------------------===//
// Alias-aware type tests and casts
//===----------------------------------------------------------------------===//

/// Whether `type`, or the first type of its alias chain that is one of the
/// classes, is one of `BaseTy...`.
template <typename... BaseTy> bool type_isa(mlir::Type type) {
  while (true) {
    if (llvm::isa<BaseTy...>(type))
      return true;
    auto alias = llvm::dyn_cast<BaseTypeAliasType>(type);
    if (!alias)
      return false;
    type = alias.getInnerType();
  }
}

/// The first type of the alias chain of `type`, starting with `type` itself,
/// that is a `BaseTy`. `type_isa<BaseTy>(type)` must hold.
template <typename BaseTy> BaseTy type_cast(mlir::Type type) {
  while (!llvm::isa<BaseTy>(type))
    type = llvm::cast<BaseTypeAliasType>(type).getInnerType();
  return llvm::cast<BaseTy>(type);
}

/// `type_cast<BaseTy>(type)` when `type_isa<BaseTy>(type)`, else null.
template <typename BaseTy> BaseTy type_dyn_cast(mlir::Type type) {
  if (!type_isa<BaseTy>(type))
    return BaseTy();
  return type_cast<BaseTy>(type);
}

/// A `BaseTy`, or an alias (at any depth) of one. Ops declare results and
/// operands with it so that they accept aliases; `get` reads the `BaseTy`.
template <typename BaseTy> class BaseTypeAliasOr : public FIRRTLBaseType {
public:
  using FIRRTLBaseType::FIRRTLBaseType;

  static bool classof(mlir::Type type) { return type_isa<BaseTy>(type); }

  /// The aliased `BaseTy`, with every enclosing alias stripped.
  BaseTy get() const { return type_cast<BaseTy>(*this); }
};

//===----------------------------------------------------------------------===//
// Inline queries of the integer types
//
// Type inference, folding and the rewrite rules ask these for nearly every
// op; plain uint and sint answer from their storage without a call.
//===----------------------------------------------------------------------===//

inline bool FIRRTLBaseType::isConst() const {
  return static_cast<detail::FIRRTLBaseTypeStorage *>(getImpl())->isConst;
}

#define ORBEK_FIRRTL_WIDTH_OF(CLASS)                                           \
  inline int32_t CLASS::getWidthOrSentinel() const {                           \
    return static_cast<detail::WidthTypeStorage *>(getImpl())->width;          \
  }
ORBEK_FIRRTL_WIDTH_OF(SIntType)
ORBEK_FIRRTL_WIDTH_OF(UIntType)
ORBEK_FIRRTL_WIDTH_OF(AnalogType)
#undef ORBEK_FIRRTL_WIDTH_OF

inline bool IntType::isSigned() const {
  if (llvm::isa<SIntType>(*this))
    return true;
  if (llvm::isa<UIntType>(*this))
    return false;
  return isSignedAlias();
}

inline int32_t IntType::getWidthOrSentinel() const {
  if (llvm::isa<UIntType, SIntType>(*this))
    return static_cast<detail::WidthTypeStorage *>(getImpl())->width;
  return getAliasWidthOrSentinel();
}

/// The width of an integer type, aliases seen through: -1 when uninferred or
/// when `type` is no integer type.
inline int32_t getIntWidthOrSentinel(mlir::Type type) {
  if (llvm::isa<UIntType, SIntType>(type))
    return static_cast<detail::WidthTypeStorage *>(type.getImpl())->width;
  if (auto intType = type_dyn_cast<IntType>(type))
    return intType.getWidthOrSentinel();
  return -1;
}

//===----------------------------------------------------------------------===//
// Queries and transforms
//===----------------------------------------------------------------------===//

/// The const flag of a base type, open bundle or open vector; false for any
/// other type, also of other dialects.
bool isConst(mlir::Type type);
/// The contains-const flag of a base type, open bundle or open vector; false
/// for any other type.
bool containsConst(mlir::Type type);
/// Whether a base type is bidirectional: not passive, or holding analog.
bool isTypeInOut(mlir::Type type);
/// The passive form of `type`, which must be a base type.
FIRRTLBaseType getPassiveType(mlir::Type type);
/// Whether values of `type` carry no bits.
bool hasZeroBitWidth(FIRRTLType type);
/// `getBitWidthOrSentinel` in 64 bits: the same, except that an enum wider
/// than a 32-bit width can hold gives its full width (-2 still when it is too
/// wide to count in signed 64 bits).
int64_t getBitWidthOrSentinel64(FIRRTLBaseType type);
/// The bit width of a base type, when it has one. A flipped field of the
/// outermost bundle counts only with `ignoreFlip`. An alias has no width of
/// its own, and neither has a type wider than a signed 64-bit number counts.
std::optional<int64_t> getBitWidth(FIRRTLBaseType type,
                                   bool ignoreFlip = false);

//===----------------------------------------------------------------------===//
// Equivalence and castability
//===----------------------------------------------------------------------===//

/// Whether a source of `srcType` may drive a destination of `destType` as far
/// as structure, flips, const and (optionally exact) widths are concerned.
bool areTypesEquivalent(FIRRTLType destType, FIRRTLType srcType,
                        bool destOuterTypeIsConst = false,
                        bool srcOuterTypeIsConst = false,
                        bool requireSameWidths = false);
/// Whether the destination is at least as wide as the source at every leaf.
/// Meaningful only for types that are already equivalent.
bool isTypeLarger(FIRRTLBaseType dstType, FIRRTLBaseType srcType);
/// Whether `srcType` may stand where `destType` is expected when const may
/// be dropped but not added.
bool areTypesConstCastable(FIRRTLType destType, FIRRTLType srcType,
                           bool srcOuterTypeIsConst = false);
/// Whether a probe of `srcType` may be cast to a probe of `dstType`.
bool areTypesRefCastable(mlir::Type dstType, mlir::Type srcType);
/// Whether the two types are the same once every alias is removed.
bool areAnonymousTypesEquivalent(FIRRTLBaseType lhs, FIRRTLBaseType rhs);
bool areAnonymousTypesEquivalent(mlir::Type lhs, mlir::Type rhs);

//===----------------------------------------------------------------------===//
// Textual syntax of nested types (without the `!firrtl.` prefix)
//===----------------------------------------------------------------------===//

void printNestedType(mlir::Type type, mlir::AsmPrinter &printer);
mlir::ParseResult parseNestedType(FIRRTLType &result, mlir::AsmParser &parser);
mlir::ParseResult parseNestedBaseType(FIRRTLBaseType &result,
                                      mlir::AsmParser &parser);
mlir::ParseResult parseNestedPropertyType(PropertyType &result,
                                          mlir::AsmParser &parser);
/// A non-negative integer that fits 64 bits (an element count).
mlir::ParseResult parseTypeCount(mlir::AsmParser &parser, uint64_t &count);
/// Fails with a diagnostic where the text of a type of `dialect` goes on
/// past what its parser read.
mlir::ParseResult checkTypeBodyEnd(mlir::DialectAsmParser &parser,
                                   llvm::StringRef dialect);

} // namespace orbek::firrtl

#endif // ORBEK_DIALECT_FIRRTL_FIRRTLTYPES_H
