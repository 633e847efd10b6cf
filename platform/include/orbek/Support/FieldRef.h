#ifndef ORBEK_SUPPORT_FIELDREF_H
#define ORBEK_SUPPORT_FIELDREF_H

#include "mlir/IR/Value.h"
#include "llvm/ADT/DenseMapInfo.h"
#include "llvm/ADT/Hashing.h"

namespace orbek {

/// A value together with a field ID naming one field inside it; field 0 is the
/// whole value.
class FieldRef {
public:
  FieldRef() = default;
  FieldRef(mlir::Value value, uint64_t id) : value(value), id(id) {}

  mlir::Value getValue() const { return value; }
  uint64_t getFieldID() const { return id; }

  /// The op that defines the value, or the op that owns the block for a block
  /// argument (null for a detached block or a null value).
  mlir::Operation *getDefiningOp() const;
  template <typename OpTy>
  OpTy getDefiningOp() const {
    return llvm::dyn_cast_or_null<OpTy>(getDefiningOp());
  }

  /// The field `subID` levels below this one.
  FieldRef getSubField(uint64_t subID) const { return {value, id + subID}; }

  mlir::Location getLoc() const { return value.getLoc(); }

  explicit operator bool() const { return bool(value); }
  bool operator==(const FieldRef &other) const {
    return value == other.value && id == other.id;
  }
  bool operator!=(const FieldRef &other) const { return !(*this == other); }
  bool operator<(const FieldRef &other) const {
    if (value.getImpl() != other.value.getImpl())
      return value.getImpl() < other.value.getImpl();
    return id < other.id;
  }

private:
  mlir::Value value;
  uint64_t id = 0;
};

inline llvm::hash_code hash_value(const FieldRef &ref) {
  return llvm::hash_combine(ref.getValue().getAsOpaquePointer(),
                            ref.getFieldID());
}

} // namespace orbek

namespace llvm {
template <>
struct DenseMapInfo<orbek::FieldRef> {
  static orbek::FieldRef getEmptyKey() {
    return {DenseMapInfo<mlir::Value>::getEmptyKey(), 0};
  }
  static orbek::FieldRef getTombstoneKey() {
    return {DenseMapInfo<mlir::Value>::getTombstoneKey(), 0};
  }
  static unsigned getHashValue(const orbek::FieldRef &ref) {
    return static_cast<unsigned>(hash_value(ref));
  }
  static bool isEqual(const orbek::FieldRef &a, const orbek::FieldRef &b) {
    return a == b;
  }
};
} // namespace llvm

#endif // ORBEK_SUPPORT_FIELDREF_H
