//===- FIRRTLAnnotationTargets.h - Annotation target paths ------*- C++ -*-===//
//
// Annotations name what they apply to with a target path such as
//
//   ~Circuit|Top/inst1:Mod1/inst2:Mod2>name.field[3]
//
// This header holds the tokenized form of such a path, the tokenizer, the
// rewriting of the older dotted form into the `~` form, and the printing of a
// tokenized path. It is string processing only; resolving a path against a
// circuit is in FIRRTLAnnotationHelper.h.
//
//===----------------------------------------------------------------------===//

#ifndef ORBEK_DIALECT_FIRRTL_UTILS_FIRRTLANNOTATIONTARGETS_H
#define ORBEK_DIALECT_FIRRTL_UTILS_FIRRTLANNOTATIONTARGETS_H

#include "llvm/ADT/SmallVector.h"
#include "llvm/ADT/StringRef.h"
#include <optional>
#include <string>
#include <utility>

namespace orbek::firrtl {

/// One field (`.name`) or index (`[3]`) step after the name of a target. The
/// text is a view into the tokenized path, without its `.`, `[` or `]`.
struct TargetToken {
  llvm::StringRef name;
  bool isIndex;
};

/// A tokenized target path. Every string is a view into the tokenized text,
/// which the caller keeps alive while the target is used.
struct TokenAnnoTarget {
  /// The circuit name, without the leading `~`.
  llvm::StringRef circuit;
  /// The (module, instance) pair of each instance step, in path order.
  llvm::SmallVector<std::pair<llvm::StringRef, llvm::StringRef>, 1> instances;
  /// The module the rest of the path refers to; may be empty.
  llvm::StringRef module;
  /// A declaration or port in that module; may be empty.
  llvm::StringRef name;
  /// The field and index steps after the name.
  llvm::SmallVector<TargetToken, 2> component;

  /// Appends the canonical text of the path. The component steps are printed
  /// only after a name.
  void toVector(llvm::SmallVectorImpl<char> &out) const;
  std::string str() const;
};

/// Splits a canonical target path into tokens; none when the path is empty or
/// a component step starts with something other than `.` or `[`. Token texts
/// are not checked here: an index need not be a number.
std::optional<TokenAnnoTarget> tokenizePath(llvm::StringRef origTarget);

/// Rewrites a dotted target (`Circuit.Module.name.field`) into the canonical
/// form (`~Circuit|Module>name.field`); a target starting with `~` is
/// returned unchanged, and an empty one gives the empty string.
std::string canonicalizeTarget(llvm::StringRef target);

} // namespace orbek::firrtl

#endif // ORBEK_DIALECT_FIRRTL_UTILS_FIRRTLANNOTATIONTARGETS_H
