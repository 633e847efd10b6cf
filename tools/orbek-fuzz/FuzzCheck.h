//===- FuzzCheck.h - The property every input is checked against ---------===//
//
// One check shared by the libFuzzer target and the replay tool: an input that
// parses and verifies must print and read back unchanged through the custom
// form, the generic form and bytecode, and must still verify after
// canonicalization and CSE; canonicalization must also reach a fixed point.
//
//===----------------------------------------------------------------------===//

#ifndef ORBEK_TOOLS_ORBEK_FUZZ_FUZZCHECK_H
#define ORBEK_TOOLS_ORBEK_FUZZ_FUZZCHECK_H

#include "llvm/ADT/StringRef.h"
#include <string>

namespace orbek {
namespace fuzz {

enum class CheckResult {
  /// The input does not parse or does not verify: nothing more to check.
  Rejected,
  /// The input verifies and every property held.
  Passed,
  /// The input verifies and a property failed; the message says which.
  Failed,
};

/// Runs the whole check over one input. On `Failed`, `message` names the
/// stage that failed and the first line where the IR differs or the first
/// diagnostic it emitted. With `explainRejection`, a `Rejected` input gets
/// its first diagnostic in `message` too (the fuzzer skips formatting it).
CheckResult checkInput(llvm::StringRef input, std::string &message,
                       bool explainRejection = false);

/// Makes the printers emit locations, as `--mlir-print-debuginfo` does, so
/// that the round trips compare locations too. Call once before any check.
void initializeFuzzCheck();

} // namespace fuzz
} // namespace orbek

#endif // ORBEK_TOOLS_ORBEK_FUZZ_FUZZCHECK_H
