//===- Simulation.h - Runs the reference simulator on a circuit --*- C++ -*-===//
//
// The simulator is run as its own process, with the interface the
// differential test uses: `SIM FILE --cycles N --seed S` prints, for each
// cycle, `cycle C` and one `  PATH = BITS` line per output leaf, and exits
// with 3 for a circuit it cannot simulate.
//
//===----------------------------------------------------------------------===//

#ifndef ORBEK_TOOLS_ORBEK_VARIANTS_SIMULATION_H
#define ORBEK_TOOLS_ORBEK_VARIANTS_SIMULATION_H

#include "llvm/ADT/StringRef.h"
#include <map>
#include <optional>
#include <string>

namespace orbek {
namespace variants {

/// The output bits of every cycle, by cycle and output path.
using Trace = std::map<unsigned, std::map<std::string, std::string>>;

struct SimResult {
  enum { Ok, Unsupported, Error } status = Error;
  Trace trace;
  /// The first line of the simulator's message when it did not run.
  std::string message;
};

SimResult simulate(llvm::StringRef simulator, llvm::StringRef circuit,
                   unsigned cycles, uint64_t seed);

/// The first disagreement of `after` with `before`: a bit `before` knows (0
/// or 1) must keep its value; an unknown bit may become anything.
std::optional<std::string> compareTraces(const Trace &before,
                                         const Trace &after);

} // namespace variants
} // namespace orbek

#endif // ORBEK_TOOLS_ORBEK_VARIANTS_SIMULATION_H
