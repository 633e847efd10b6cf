//===- VariantCheck.h - The rewrites over the variants of one input -*- C++ -*-===//
//
// An input that verifies, and every variant of it, goes through the fuzz
// check (the round trips, both canonicalizer orders and CSE must leave IR
// that verifies) and through CSE after either canonicalizer order, and
// through the canonicalizer again with a listener that requires every
// replacement value to have exactly the type of the value it replaces. A
// variant failing as its input does is not reported again. With a simulator, the input, each variant and each rewrite of a
// variant are simulated, and every output bit the input knows must stay.
//
//===----------------------------------------------------------------------===//

#ifndef ORBEK_TOOLS_ORBEK_VARIANTS_VARIANTCHECK_H
#define ORBEK_TOOLS_ORBEK_VARIANTS_VARIANTCHECK_H

#include "Variants.h"
#include "llvm/ADT/StringRef.h"
#include <string>
#include <vector>

namespace orbek {
namespace variants {

struct CheckOptions {
  VariantOptions variants;
  /// The simulator's path; empty for no simulation.
  std::string simulator;
  unsigned cycles = 12;
  /// Simulate every variant, not only those over every place.
  bool simulateEvery = false;
};

struct Failure {
  std::string variant;
  std::string message;
};

/// What checking one input found.
struct InputReport {
  /// The input does not parse or does not verify.
  bool rejected = false;
  size_t numVariants = 0;
  std::vector<Failure> failures;
  /// Whether the simulator ran the input itself; if not, why not.
  bool simulated = false;
  std::string simRefusal;
  /// Variants and rewrites of variants whose outputs were compared, and the
  /// first line of the simulator's message for each one it refused.
  size_t numCompared = 0;
  std::vector<std::string> variantRefusals;
};

InputReport checkVariants(llvm::StringRef name, llvm::StringRef text,
                          const CheckOptions &options);

/// Prints the variant `variant` of `text`; false when there is none.
bool printVariant(llvm::StringRef text, llvm::StringRef variant,
                  llvm::raw_ostream &os);

} // namespace variants
} // namespace orbek

#endif // ORBEK_TOOLS_ORBEK_VARIANTS_VARIANTCHECK_H
