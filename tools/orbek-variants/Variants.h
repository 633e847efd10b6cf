//===- Variants.h - Alias- and const-typed copies of a circuit --*- C++ -*-===//
//
// A variant of a circuit is a copy in which some hardware values, and the
// ports of some modules, have an alias of their type, its const form, const
// fields, elements or payloads, or no widths in place of the type itself.
// Each change is kept only when the copy still verifies, so a variant holds
// the types wherever the ops allow them.
//
//===----------------------------------------------------------------------===//

#ifndef ORBEK_TOOLS_ORBEK_VARIANTS_VARIANTS_H
#define ORBEK_TOOLS_ORBEK_VARIANTS_VARIANTS_H

#include "mlir/IR/BuiltinOps.h"
#include <string>
#include <vector>

namespace orbek {
namespace variants {

struct Variant {
  /// Names the variant among those of its input; `makeVariant` rebuilds it
  /// from this name. A name is `<change> all`, `<change> type <type>` (the
  /// places of that type in the input), `<change> site <index>` (one place,
  /// in the order of the walk), or `<change> of <change> all` (the second
  /// change over every place, then the first). The changes: `alias` (an
  /// alias of the type), `const` (its const form), `nested-const` (const on
  /// each field, vector element and enum payload in turn, at every level)
  /// and `widthless` (every integer and analog width left to inference).
  std::string name;
  /// The variant's own copy of the input.
  mlir::OwningOpRef<mlir::ModuleOp> module;
};

/// Which variants to make.
struct VariantOptions {
  /// Besides the variants over every value and over all values of one type,
  /// one per value or port for each change that can change its type.
  bool perSite = false;
};

/// Appends the variants of `module`, which must verify, that differ from it
/// and from each other, in a fixed order. Diagnostics of the trial checks go
/// to the context's handlers.
void makeVariants(mlir::ModuleOp module, const VariantOptions &options,
                  std::vector<Variant> &variants);

/// The variant of `module` of that name, or null when `module` has no such
/// variant.
mlir::OwningOpRef<mlir::ModuleOp> makeVariant(mlir::ModuleOp module,
                                              llvm::StringRef name);

} // namespace variants
} // namespace orbek

#endif // ORBEK_TOOLS_ORBEK_VARIANTS_VARIANTS_H
