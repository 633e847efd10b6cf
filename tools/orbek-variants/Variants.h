//===- Variants.h - Alias- and const-typed copies of a circuit --*- C++ -*-===//
//
// A variant of a circuit is a copy in which some hardware values, and the
// ports of some modules, have an alias of their type or its const form in
// place of the type itself. Each change is kept only when the copy still
// verifies, so a variant holds the types wherever the ops allow them.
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
  /// Names the variant among those of its input, e.g. `alias all` or
  /// `const !firrtl.uint<4>`; `makeVariant` rebuilds it from this name.
  std::string name;
  /// The variant's own copy of the input.
  mlir::OwningOpRef<mlir::ModuleOp> module;
};

/// Which variants to make.
struct VariantOptions {
  /// Besides the variants over every value and over all values of one type,
  /// one per value or port for each of the two changes.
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
