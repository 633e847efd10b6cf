#ifndef ORBEK_HW_HWTYPES_H
#define ORBEK_HW_HWTYPES_H

#include "mlir/IR/BuiltinAttributes.h"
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
} // namespace detail

/// The number of bits a value of `type` occupies: the width of a signless,
/// signed or unsigned integer, the sum over the fields of a struct, and -1
/// when the width cannot be told (any other type, a struct holding one, or
/// a struct wider than a signed 64-bit number counts).
int64_t getBitWidth(mlir::Type type);
} // namespace orbek::hw

#define GET_TYPEDEF_CLASSES
#include "orbek/HW/HWTypes.h.inc"

#endif // ORBEK_HW_HWTYPES_H
