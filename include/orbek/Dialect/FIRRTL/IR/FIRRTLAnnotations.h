//===- FIRRTLAnnotations.h - Annotations on ops and ports -------*- C++ -*-===//
//
// Annotations are dictionaries whose "class" member names their kind. Ops keep
// theirs in the `annotations` attribute; module-like ops and memories keep one
// array per port in `portAnnotations`. The classes here are small value
// objects over those uniqued attributes: edits build new attributes and store
// them back on the IR where asked to.
//
// This header is included by the module-like interface header (`PortInfo`
// holds an `AnnotationSet`), so it only forward-declares the op classes.
//
//===----------------------------------------------------------------------===//

#ifndef ORBEK_DIALECT_FIRRTL_FIRRTLANNOTATIONS_H
#define ORBEK_DIALECT_FIRRTL_FIRRTLANNOTATIONS_H

#include "orbek/HW/InnerSymbolNamespace.h"
#include "mlir/IR/BuiltinAttributes.h"
#include "mlir/IR/Operation.h"
#include "mlir/IR/Value.h"
#include "llvm/ADT/DenseMapInfo.h"
#include "llvm/ADT/Hashing.h"
#include "llvm/ADT/STLExtras.h"
#include "llvm/ADT/StringRef.h"
#include <cstdint>
#include <type_traits>

namespace orbek::firrtl {

class FModuleLike;
class MemOp;

/// The class of the annotation that keeps an op or port from being removed or
/// renamed.
inline constexpr llvm::StringLiteral dontTouchAnnoClass =
    "firrtl.transforms.DontTouchAnnotation";

/// The annotation member holding the field ID of the part of the target the
/// annotation applies to (absent: the whole target).
inline constexpr llvm::StringLiteral fieldIDAnnoKey = "orbek.fieldID";

/// The name of the attribute holding an op's annotations.
inline constexpr llvm::StringLiteral annotationsAttrName = "annotations";
/// The name of the attribute holding one annotation array per port.
inline constexpr llvm::StringLiteral portAnnotationsAttrName =
    "portAnnotations";

//===----------------------------------------------------------------------===//
// Annotation
//===----------------------------------------------------------------------===//

/// One annotation dictionary. A default-constructed annotation is null; an
/// annotation made from an attribute that is not a dictionary is null too, and
/// reads as having no members.
class Annotation {
public:
  Annotation() = default;
  explicit Annotation(mlir::Attribute attr)
      : attrDict(llvm::dyn_cast_or_null<mlir::DictionaryAttr>(attr)) {}

  mlir::DictionaryAttr getDict() const { return attrDict; }
  void setDict(mlir::DictionaryAttr dict) { attrDict = dict; }
  mlir::Attribute getAttr() const { return attrDict; }

  explicit operator bool() const { return bool(attrDict); }
  bool operator==(const Annotation &other) const {
    return attrDict == other.attrDict;
  }
  bool operator!=(const Annotation &other) const { return !(*this == other); }

  /// The "class" member when it is a string, else null.
  mlir::StringAttr getClassAttr() const;
  /// The text of the "class" member, or the empty string.
  llvm::StringRef getClass() const;
  /// Whether `getClass()` equals `className`.
  bool isClass(llvm::StringRef className) const {
    return getClass() == className;
  }

  /// The "orbek.fieldID" member when it is an integer, else 0.
  uint64_t getFieldID() const;

  /// A member by name, or null.
  mlir::Attribute getMember(llvm::StringRef name) const;
  mlir::Attribute getMember(mlir::StringAttr name) const;
  template <typename AttrTy>
  AttrTy getMember(llvm::StringRef name) const {
    return llvm::dyn_cast_or_null<AttrTy>(getMember(name));
  }

  /// Replaces the member `name`, or inserts it in sorted position.
  void setMember(mlir::StringAttr name, mlir::Attribute value);
  void setMember(llvm::StringRef name, mlir::Attribute value);

  /// Removes the member `name` when present.
  void removeMember(mlir::StringAttr name);
  void removeMember(llvm::StringRef name);

  void dump() const;

private:
  mlir::DictionaryAttr attrDict;
};

//===----------------------------------------------------------------------===//
// AnnotationSet
//===----------------------------------------------------------------------===//

class AnnotationSetIterator;

/// An ordered array of annotations, read from and written back to an op's
/// `annotations` or one port's entry of `portAnnotations`. Sets made from a
/// context or an op always hold an array (the empty array when there is none).
class AnnotationSet {
public:
  /// The empty set.
  explicit AnnotationSet(mlir::MLIRContext *context);
  AnnotationSet(llvm::ArrayRef<mlir::Attribute> annotations,
                mlir::MLIRContext *context);
  AnnotationSet(llvm::ArrayRef<Annotation> annotations,
                mlir::MLIRContext *context);
  /// The given array, or the empty array when it is null.
  AnnotationSet(mlir::ArrayAttr annotations, mlir::MLIRContext *context);
  /// The op's `annotations`; empty when missing or not an array.
  explicit AnnotationSet(mlir::Operation *op);

  /// The set of port `portNo`: entry `portNo` of the op's `portAnnotations`
  /// when that is a non-empty array, else the empty set.
  static AnnotationSet forPort(FModuleLike op, size_t portNo);
  template <typename OpTy,
            std::enable_if_t<std::is_same_v<OpTy, MemOp>, int> = 0>
  static AnnotationSet forPort(OpTy op, size_t portNo) {
    return forPortOf(op.getOperation(), portNo);
  }
  /// The port set of any op carrying `portAnnotations`.
  static AnnotationSet forPortOf(mlir::Operation *op, size_t portNo);

  /// For an op result, the set of the defining op; for a block argument, the
  /// set of the port of the op owning the block.
  static AnnotationSet get(mlir::Value v);

  mlir::ArrayAttr getArrayAttr() const { return annotations; }
  llvm::ArrayRef<mlir::Attribute> getArray() const {
    return annotations.getValue();
  }
  mlir::MLIRContext *getContext() const { return annotations.getContext(); }

  bool empty() const { return annotations.empty(); }
  size_t size() const { return annotations.size(); }
  Annotation getAnnotation(size_t index) const {
    return Annotation(annotations[index]);
  }

  using iterator = AnnotationSetIterator;
  iterator begin() const;
  iterator end() const;

  bool operator==(const AnnotationSet &other) const {
    return annotations == other.annotations;
  }
  bool operator!=(const AnnotationSet &other) const {
    return !(*this == other);
  }

  //===--------------------------------------------------------------------===//
  // Writing back
  //===--------------------------------------------------------------------===//

  /// Stores the set as the op's `annotations` (an empty set stores an empty
  /// array). Returns whether the op's attributes changed.
  bool applyToOperation(mlir::Operation *op) const;

  /// Stores the set as entry `portNo` of the op's `portAnnotations`, filling
  /// an empty `portAnnotations` with one empty array per port first. Returns
  /// whether `portAnnotations` changed.
  bool applyToPort(FModuleLike op, size_t portNo) const;
  template <typename OpTy,
            std::enable_if_t<std::is_same_v<OpTy, MemOp>, int> = 0>
  bool applyToPort(OpTy op, size_t portNo) const {
    return applyToPortOf(op.getOperation(), portNo,
                         op.getOperation()->getNumResults());
  }
  /// As `applyToPort`, for any op with `numPorts` ports.
  bool applyToPortOf(mlir::Operation *op, size_t portNo,
                     size_t numPorts) const;

  //===--------------------------------------------------------------------===//
  // Lookup
  //===--------------------------------------------------------------------===//

  /// The first annotation whose class text is `className`, or null. An empty
  /// name finds the first annotation without a (non-empty) string class.
  Annotation getAnnotationImpl(llvm::StringRef className) const;
  /// The first annotation whose "class" is the attribute `className`, or
  /// null. A null name finds the first annotation without a string class.
  Annotation getAnnotationImpl(mlir::StringAttr className) const;
  bool hasAnnotationImpl(llvm::StringRef className) const;
  bool hasAnnotationImpl(mlir::StringAttr className) const;

  Annotation getAnnotation(llvm::StringRef className) const {
    return getAnnotationImpl(className);
  }
  bool hasAnnotation(llvm::StringRef className) const {
    return hasAnnotationImpl(className);
  }

  //===--------------------------------------------------------------------===//
  // Editing
  //===--------------------------------------------------------------------===//

  void addAnnotations(llvm::ArrayRef<Annotation> newAnnotations);
  void addAnnotations(llvm::ArrayRef<mlir::Attribute> newAnnotations);
  void addAnnotations(mlir::ArrayAttr newAnnotations);

  /// Removes every annotation the predicate holds for, calling it once per
  /// annotation in order. Returns whether anything was removed.
  bool removeAnnotations(llvm::function_ref<bool(Annotation)> predicate);
  /// Removes every element that is this very dictionary.
  bool removeAnnotation(Annotation anno);
  bool removeAnnotation(mlir::Attribute anno);
  /// Removes every annotation of class `className`.
  bool removeAnnotation(llvm::StringRef className);

  bool hasDontTouch() const;
  bool setDontTouch(bool dontTouch);
  bool addDontTouch();
  bool removeDontTouch();

  //===--------------------------------------------------------------------===//
  // Editing the annotations of ops
  //===--------------------------------------------------------------------===//

  static bool hasDontTouch(mlir::Operation *op);
  static bool setDontTouch(mlir::Operation *op, bool dontTouch);
  static bool addDontTouch(mlir::Operation *op);
  static bool removeDontTouch(mlir::Operation *op);

  /// Removes the op's annotations that the predicate holds for; false when
  /// the op has no `annotations` array or nothing was removed.
  static bool removeAnnotations(mlir::Operation *op,
                                llvm::function_ref<bool(Annotation)> predicate);
  static bool removeAnnotations(mlir::Operation *op,
                                llvm::StringRef className);

  /// Removes port annotations that the predicate holds for; the predicate is
  /// given the port index. Writes `portAnnotations` only when it changed.
  static bool removePortAnnotations(
      mlir::Operation *op,
      llvm::function_ref<bool(unsigned, Annotation)> predicate);

private:
  mlir::ArrayAttr annotations;
};

/// Iterates the annotations of a set in order.
class AnnotationSetIterator
    : public llvm::indexed_accessor_iterator<AnnotationSetIterator,
                                             AnnotationSet, Annotation,
                                             Annotation, Annotation> {
public:
  Annotation operator*() const {
    return this->getBase().getAnnotation(this->getIndex());
  }

private:
  AnnotationSetIterator(AnnotationSet owner, ptrdiff_t curIndex)
      : llvm::indexed_accessor_iterator<AnnotationSetIterator, AnnotationSet,
                                        Annotation, Annotation, Annotation>(
            owner, curIndex) {}
  friend llvm::indexed_accessor_iterator<AnnotationSetIterator, AnnotationSet,
                                         Annotation, Annotation, Annotation>;
  friend class AnnotationSet;
};

inline AnnotationSetIterator AnnotationSet::begin() const {
  return AnnotationSetIterator(*this, 0);
}
inline AnnotationSetIterator AnnotationSet::end() const {
  return AnnotationSetIterator(*this, size());
}

//===----------------------------------------------------------------------===//
// Don't-touch tests of the IR
//===----------------------------------------------------------------------===//

/// True when the op carries `inner_sym` (any value) or a don't-touch
/// annotation.
bool hasDontTouch(mlir::Operation *op);
/// For a result, `hasDontTouch` of its op. For a port of a `firrtl.module`,
/// whether the port has an inner symbol with a property or a don't-touch
/// annotation. False for any other block argument.
bool hasDontTouch(mlir::Value value);

//===----------------------------------------------------------------------===//
// Annotation targets
//===----------------------------------------------------------------------===//

/// What an annotation is attached to: an op, or one port of a module-like op
/// or of a memory. A default-constructed target is null (no op).
class AnnoTarget {
public:
  /// The port number that names the op itself.
  static constexpr uint64_t opPortNo = ~uint64_t(0);

  AnnoTarget() = default;
  AnnoTarget(mlir::Operation *op, uint64_t portNo) : op(op), portNo(portNo) {}

  mlir::Operation *getOp() const { return op; }
  /// The port index, or `opPortNo` for the op itself.
  uint64_t getRawPortNo() const { return portNo; }

  explicit operator bool() const { return op != nullptr; }
  bool operator==(const AnnoTarget &other) const {
    return op == other.op && portNo == other.portNo;
  }
  bool operator!=(const AnnoTarget &other) const { return !(*this == other); }

  bool isOpTarget() const { return op && portNo == opPortNo; }
  bool isPortTarget() const { return op && portNo != opPortNo; }

  /// The op itself when it is module-like, else the nearest enclosing
  /// module-like op, else null.
  FModuleLike getModule() const;
  /// The op's set for an op target; the port's set for a port target.
  AnnotationSet getAnnotations() const;
  void setAnnotations(AnnotationSet annotations) const;
  /// A reference usable in a hierarchical path: the symbol of a module-like
  /// op, else an inner reference to the op or port, adding an inner symbol
  /// named from `ns` when it has none. A memory port is referred to through
  /// the memory op.
  mlir::Attribute getNLAReference(hw::InnerSymbolNamespace &ns) const;
  /// The type of the target's value, or null when it has none.
  mlir::Type getType() const;

  template <typename U>
  bool isa() const {
    return U::classof(*this);
  }
  template <typename U>
  U dyn_cast() const {
    return isa<U>() ? U(*this) : U();
  }
  template <typename U>
  U cast() const {
    assert(isa<U>() && "cast to an incompatible annotation target kind");
    return U(*this);
  }

  static bool classof(const AnnoTarget &) { return true; }

protected:
  mlir::Operation *op = nullptr;
  uint64_t portNo = opPortNo;
};

/// An annotation target naming an op itself.
class OpAnnoTarget : public AnnoTarget {
public:
  OpAnnoTarget() = default;
  explicit OpAnnoTarget(mlir::Operation *op) : AnnoTarget(op, opPortNo) {}

  static bool classof(const AnnoTarget &t) { return t.isOpTarget(); }

private:
  friend class AnnoTarget;
  explicit OpAnnoTarget(const AnnoTarget &t) : AnnoTarget(t) {}
};

/// An annotation target naming one port of a module-like op or a memory.
class PortAnnoTarget : public AnnoTarget {
public:
  PortAnnoTarget() = default;
  PortAnnoTarget(FModuleLike op, unsigned portNo);
  template <typename OpTy,
            std::enable_if_t<std::is_same_v<OpTy, MemOp>, int> = 0>
  PortAnnoTarget(OpTy op, unsigned portNo)
      : AnnoTarget(op.getOperation(), portNo) {}

  unsigned getPortNo() const { return static_cast<unsigned>(portNo); }
  void setPortNo(unsigned newPortNo) { portNo = newPortNo; }

  static bool classof(const AnnoTarget &t) { return t.isPortTarget(); }

private:
  friend class AnnoTarget;
  explicit PortAnnoTarget(const AnnoTarget &t) : AnnoTarget(t) {}
};

} // namespace orbek::firrtl

namespace llvm {
template <>
struct DenseMapInfo<orbek::firrtl::AnnoTarget> {
  static orbek::firrtl::AnnoTarget getEmptyKey() {
    return {DenseMapInfo<mlir::Operation *>::getEmptyKey(), 0};
  }
  static orbek::firrtl::AnnoTarget getTombstoneKey() {
    return {DenseMapInfo<mlir::Operation *>::getTombstoneKey(), 0};
  }
  static unsigned getHashValue(const orbek::firrtl::AnnoTarget &t) {
    return static_cast<unsigned>(hash_combine(t.getOp(), t.getRawPortNo()));
  }
  static bool isEqual(const orbek::firrtl::AnnoTarget &a,
                      const orbek::firrtl::AnnoTarget &b) {
    return a == b;
  }
};
} // namespace llvm

#endif // ORBEK_DIALECT_FIRRTL_FIRRTLANNOTATIONS_H
