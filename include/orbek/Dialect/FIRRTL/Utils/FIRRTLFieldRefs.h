//===- FIRRTLFieldRefs.h - Field references and field names -----*- C++ -*-===//
//
// Relating a value of a module body to the declaration it comes from: the
// root value and field ID of a value (its field reference), the access ops
// that reach a field ID again, the ground leaves of a type in field-ID
// order, and the display name of a field reference (`in.a[3]`).
//
//===----------------------------------------------------------------------===//

#ifndef ORBEK_DIALECT_FIRRTL_UTILS_FIRRTLFIELDREFS_H
#define ORBEK_DIALECT_FIRRTL_UTILS_FIRRTLFIELDREFS_H

#include "orbek/Dialect/FIRRTL/IR/FIRRTLTypes.h"
#include "orbek/Support/FieldRef.h"

#include "mlir/IR/ImplicitLocOpBuilder.h"
#include "mlir/IR/Value.h"
#include "llvm/ADT/STLFunctionalExtras.h"
#include <optional>
#include <string>
#include <utility>

namespace orbek::firrtl {

/// The first field ID of element `index` of a bundle, open bundle, vector,
/// open vector or class type (aliases looked through); none for other types
/// and for an index the type does not have.
std::optional<uint64_t> getElementFieldID(mlir::Type type, uint64_t index);

/// One step from `value` toward its root: the input of the access op that
/// defines `value`, with the field ID of `value` inside that input. Casts of
/// references, const-ness and resets are stepped through only with
/// `lookThroughCasts`. The empty reference when `value` is null, a block
/// argument, or defined by any other op (a dynamic subaccess included).
FieldRef getDeltaRef(mlir::Value value, bool lookThroughCasts);

/// The root of `value`'s chain of access ops and the field ID of `value`
/// inside it; the empty reference for a null value.
FieldRef getFieldRefFromValue(mlir::Value value, bool lookThroughCasts = false);

/// The display name of a field reference and whether its root has a name.
/// With `nameSafe`, the name is usable as an identifier (`in_a_3`), else it
/// reads as a path (`in.a[3]`). A field ID past the last field of the type
/// ends the path where the type has no more fields.
std::pair<std::string, bool> getFieldName(const FieldRef &fieldRef,
                                          bool nameSafe = false);

/// A value for field `fieldID` of `value`, made of new access ops created at
/// the builder's insertion point (`value` itself for field 0). When the type
/// of `value` has no field `fieldID`, reports an error at the builder's
/// location, leaves the ops made so far, and returns null.
mlir::Value getValueByFieldID(mlir::ImplicitLocOpBuilder builder,
                              mlir::Value value, unsigned fieldID);

/// Calls `fn` for each ground or enum leaf of `type` in field-ID order, with
/// its field ID and whether it is flipped relative to the top. A probe or
/// left-hand-side type is walked as the base type it wraps; types that are
/// not hardware types have no leaves.
void walkGroundTypes(
    FIRRTLType type,
    llvm::function_ref<void(uint64_t fieldID, FIRRTLBaseType groundType,
                            bool isFlipped)>
        fn);

} // namespace orbek::firrtl

#endif // ORBEK_DIALECT_FIRRTL_UTILS_FIRRTLFIELDREFS_H
