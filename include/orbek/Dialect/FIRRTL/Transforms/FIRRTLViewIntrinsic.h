//===- FIRRTLViewIntrinsic.h - View descriptions ---------------*- C++ -*-===//
//
// The view intrinsic publishes ground values of a module as the leaves of a
// described interface. Its description is JSON text; `parseAugmentedType`
// checks one node of it (already converted to attributes) and rebuilds it as
// the normalized dictionary that the view op carries.
//
//===----------------------------------------------------------------------===//

#ifndef ORBEK_DIALECT_FIRRTL_TRANSFORMS_FIRRTLVIEWINTRINSIC_H
#define ORBEK_DIALECT_FIRRTL_TRANSFORMS_FIRRTLVIEWINTRINSIC_H

#include "mlir/IR/BuiltinAttributes.h"
#include "mlir/IR/Location.h"
#include "llvm/ADT/Twine.h"
#include <optional>

namespace orbek::firrtl {

/// The class names of the three kinds of description node.
inline constexpr llvm::StringLiteral augmentedTypeClassPrefix =
    "velmar.enterprise.meridor.Augmented";
inline constexpr llvm::StringLiteral augmentedBundleTypeClass =
    "velmar.enterprise.meridor.AugmentedBundleType";
inline constexpr llvm::StringLiteral augmentedGroundTypeClass =
    "velmar.enterprise.meridor.AugmentedGroundType";
inline constexpr llvm::StringLiteral augmentedVectorTypeClass =
    "velmar.enterprise.meridor.AugmentedVectorType";

/// Checks the description node `node` and returns its normalized form: a
/// dictionary with `class`, the `name` handed down, `description` when one is
/// handed down, and for bundles `defName` and for bundles and vectors the
/// normalized `elements`. `root` is the whole description, shown in the notes
/// of lookup errors; `path` locates the node in them. Every error is emitted
/// at `loc`; after one the result is empty.
std::optional<mlir::DictionaryAttr>
parseAugmentedType(mlir::MLIRContext *context, mlir::Location loc,
                   mlir::DictionaryAttr node, mlir::DictionaryAttr root,
                   mlir::StringAttr name, mlir::Attribute description,
                   const llvm::Twine &path);

} // namespace orbek::firrtl

#endif // ORBEK_DIALECT_FIRRTL_TRANSFORMS_FIRRTLVIEWINTRINSIC_H
