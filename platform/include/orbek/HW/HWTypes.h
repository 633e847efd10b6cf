#ifndef ORBEK_HW_HWTYPES_H
#define ORBEK_HW_HWTYPES_H

#include "mlir/IR/BuiltinAttributes.h"
#include "mlir/IR/BuiltinTypes.h"
#include "mlir/IR/Types.h"
#include "llvm/ADT/Hashing.h"
#include <optional>

namespace orbek::hw {
namespace detail {
/// One field of a struct type.
struct FieldInfo {
  mlir::StringAttr name;
  mlir::Type type;
  bool operator==(const FieldInfo &other) const {
    return name == other.name && type == other.type;
  }
};
inline llvm::hash_code hash_value(const FieldInfo &field) {
  return llvm::hash_combine(field.name, field.type);
}

/// One member of a union type: a name, a type and a bit offset.
struct OffsetFieldInfo {
  mlir::StringAttr name;
  mlir::Type type;
  size_t offset;
  bool operator==(const OffsetFieldInfo &other) const {
    return name == other.name && type == other.type && offset == other.offset;
  }
};
inline llvm::hash_code hash_value(const OffsetFieldInfo &field) {
  return llvm::hash_combine(field.name, field.type, field.offset);
}
} // namespace detail

/// The number of bits a value of `type` occupies: the width of a signless,
/// signed or unsigned integer, the sum over the fields of a struct, the
/// element width times the size of an array, the largest offset plus width
/// over the members of a union, the width of an alias's inner type; -1 when
/// the width cannot be told (any other type, an aggregate holding one, or a
/// width beyond what a signed 64-bit number counts).
int64_t getBitWidth(mlir::Type type);
} // namespace orbek::hw

#define GET_TYPEDEF_CLASSES
#include "orbek/HW/HWTypes.h.inc"

#endif // ORBEK_HW_HWTYPES_H
