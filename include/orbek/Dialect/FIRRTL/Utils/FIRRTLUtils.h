//===- FIRRTLUtils.h - IR utilities of the firrtl dialect -------*- C++ -*-===//
//
// Source locator strings, lowering of FIRRTL hardware types to the hw and
// seq dialects' types, path prefixes and path references to ops.
//
//===----------------------------------------------------------------------===//

#ifndef ORBEK_DIALECT_FIRRTL_UTILS_FIRRTLUTILS_H
#define ORBEK_DIALECT_FIRRTL_UTILS_FIRRTLUTILS_H

#include "orbek/Dialect/FIRRTL/IR/FIRRTLOps.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLTypes.h"
#include "orbek/HW/HWOps.h"
#include "orbek/HW/HWTypes.h"
#include "mlir/IR/ImplicitLocOpBuilder.h"
#include "mlir/IR/Location.h"
#include "llvm/ADT/STLFunctionalExtras.h"
#include "llvm/ADT/SmallString.h"
#include <optional>
#include <utility>

namespace orbek::firrtl {

/// Recognizes a source locator `@[file line:column ...]` (several files and
/// positions may follow one another) and, unless `skipParsing`, makes its
/// location: a file location, or a fused one of several in text order. The
/// first member tells whether `spelling` is a locator. `cachedFilename` (which
/// must hold a string attribute) and `cachedLoc` (which may be null) carry the
/// last file and location across calls, so runs of locators of one file do
/// not make the same attributes again.
std::pair<bool, std::optional<mlir::Location>>
maybeStringToLocation(llvm::StringRef spelling, bool skipParsing,
                      mlir::StringAttr &cachedFilename,
                      mlir::FileLineColLoc &cachedLoc,
                      mlir::MLIRContext *context);

/// Makes the hw alias type of a FIRRTL alias from its lowered inner type.
using TypeAliasLowering = llvm::function_ref<hw::TypeAliasType(
    mlir::Type, BaseTypeAliasType, mlir::Location)>;

/// Lowers a FIRRTL hardware type: bundles to structs, vectors to arrays,
/// enums to a tag integer (and a union of the payloads when any has a width),
/// clocks to `!seq.clock`, other types to signless integers of their width;
/// flips are dropped. Types that are not FIRRTL hardware types come back
/// unchanged. Null when a width is uninferred or too large for an integer
/// type. With `getTypeDeclFn`, aliases are lowered through it; without, as the
/// type they stand for.
mlir::Type lowerType(mlir::Type type,
                     std::optional<mlir::Location> loc = std::nullopt,
                     TypeAliasLowering getTypeDeclFn = {});

/// Cuts `prefix` to the part it shares with `other`, then back to the last
/// path separator (empty when there is none).
void makeCommonPrefix(llvm::SmallString<64> &prefix, llvm::StringRef other);

/// Makes a `firrtl.path` op with a new identifier. With `op`, that op is
/// tagged with a tracker annotation carrying the identifier (and `path` as
/// its nonlocal path, when given), and a module or instance is referred to
/// as an instance; otherwise the path is a reference.
PathOp createPathRef(mlir::Operation *op, hw::HierPathOp path,
                     mlir::ImplicitLocOpBuilder &builder);

} // namespace orbek::firrtl

#endif // ORBEK_DIALECT_FIRRTL_UTILS_FIRRTLUTILS_H
