//===- AnnotationsBench.cpp - Cost of target resolution and path tables ---===//
//
// Generates a circuit of M modules in a chain: module k has a bundle input
// port, an output port, four bundle wires, and (but the last) an instance
// `c` of module k + 1 with an inner symbol. The circuit also holds P
// hierarchical paths of three elements, [@Mk::@c, @Mk+1::@c, @Mk+2].
//
// It then resolves T target paths, cycling through five kinds (a module, an
// instance path, a wire, a port, and a field and element of a wire or
// port), each with fresh caches, and builds the hierarchical-path table of
// the circuit; each several times. Both are reported per target and per path.
//
// Usage: annotations-bench [--repeat N] [--cold] M:T [M:T ...]   (P = T)
//
//===----------------------------------------------------------------------===//

#include "orbek/Dialect/FIRRTL/IR/FIRRTLDialect.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLOps.h"
#include "orbek/Dialect/FIRRTL/Utils/FIRRTLAnnotationHelper.h"
#include "orbek/Dialect/FIRRTL/Utils/NLATable.h"
#include "orbek/HW/HWDialect.h"

#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/Diagnostics.h"
#include "mlir/Parser/Parser.h"
#include "llvm/ADT/StringExtras.h"
#include "llvm/Support/Format.h"
#include "llvm/Support/raw_ostream.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

using namespace mlir;
using namespace orbek;
using namespace orbek::firrtl;

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

struct Size {
  unsigned modules;
  unsigned targets;
};

constexpr StringLiteral bundle =
    "!firrtl.bundle<a: uint<1>, b: vector<uint<2>, 4>>";

std::string circuitText(Size size) {
  std::string text;
  llvm::raw_string_ostream os(text);
  os << "firrtl.circuit \"M0\" {\n";
  for (unsigned k = 0; k != size.modules; ++k) {
    os << "  firrtl.module " << (k ? "private " : "") << "@M" << k
       << "(in %in: " << bundle << ", out %out: !firrtl.uint<1>) {\n";
    for (unsigned w = 0; w != 4; ++w)
      os << "    %w" << w << " = firrtl.wire : " << bundle << "\n";
    if (k + 1 != size.modules)
      os << "    %c_in, %c_out = firrtl.instance c sym @c @M" << k + 1
         << "(in in: " << bundle << ", out out: !firrtl.uint<1>)\n";
    os << "  }\n";
  }
  for (unsigned p = 0; p != size.targets; ++p) {
    unsigned k = p % std::max(1u, size.modules - 2);
    os << "  hw.hierpath private @nla" << p << " [@M" << k << "::@c, @M"
       << k + 1 << "::@c, @M" << k + 2 << "]\n";
  }
  os << "}\n";
  return text;
}

/// Target `i`: one of five kinds, in a module that moves with `i`.
std::string targetText(Size size, unsigned i) {
  unsigned k = (i / 5) % std::max(1u, size.modules - 1);
  std::string m = "M" + llvm::utostr(k);
  std::string w = "w" + llvm::utostr(i % 4);
  switch (i % 5) {
  case 0:
    return "~M0|" + m;
  case 1:
    return "~M0|" + m + "/c:M" + llvm::utostr(k + 1) + ">" + w;
  case 2:
    return "~M0|" + m + ">" + w;
  case 3:
    return "~M0|" + m + ">in";
  default:
    return "~M0|" + m + ">" + (i % 2 ? w : std::string("in")) + ".b[" +
           llvm::utostr(i % 4) + "]";
  }
}

struct Timing {
  double best, median;
};

/// With --cold, every timed run starts after a sweep over a buffer larger
/// than the caches, so that a small circuit does not run from caches that a
/// large one cannot fit in.
bool coldCaches = false;
void evictCaches() {
  static std::vector<char> buffer(std::size_t(128) << 20);
  static char value = 0;
  ++value;
  for (std::size_t i = 0; i < buffer.size(); i += 64)
    buffer[i] = value;
}

template <typename Fn>
Timing measure(unsigned repeat, Fn fn) {
  std::vector<double> times;
  for (unsigned r = 0; r != repeat; ++r) {
    if (coldCaches)
      evictCaches();
    auto start = Clock::now();
    fn();
    times.push_back(secondsSince(start));
  }
  std::sort(times.begin(), times.end());
  return {times.front(), times[times.size() / 2]};
}

struct Result {
  Size size;
  Timing resolve, table;
};

bool run(Size size, unsigned repeat, Result &result) {
  MLIRContext context;
  context.loadDialect<FIRRTLDialect, hw::HWDialect>();
  OwningOpRef<ModuleOp> top =
      parseSourceString<ModuleOp>(circuitText(size), &context);
  if (!top) {
    llvm::errs() << "the generated circuit does not parse\n";
    return false;
  }
  auto circuit = *top->getBody()->getOps<CircuitOp>().begin();
  SymbolTable symTbl(circuit);

  std::vector<std::string> targets;
  targets.reserve(size.targets);
  for (unsigned i = 0; i != size.targets; ++i)
    targets.push_back(targetText(size, i));

  bool ok = true;
  uint64_t checksum = 0;
  result.size = size;
  result.resolve = measure(repeat, [&] {
    CircuitTargetCache cache;
    for (const std::string &target : targets) {
      std::optional<AnnoPathValue> value =
          resolvePath(target, circuit, symTbl, cache);
      if (!value) {
        ok = false;
        return;
      }
      checksum += value->fieldIdx + value->instances.size();
    }
  });
  if (!ok) {
    llvm::errs() << "a generated target does not resolve\n";
    return false;
  }

  size_t listed = 0;
  result.table = measure(repeat, [&] {
    NLATable table(circuit);
    listed = table.lookup(StringAttr::get(&context, "M1")).size();
  });
  if (listed == 0) {
    llvm::errs() << "the table lists no path through M1\n";
    return false;
  }
  return checksum != 0;
}

} // namespace

int main(int argc, char **argv) {
  unsigned repeat = 5;
  std::vector<Size> sizes;
  for (int i = 1; i < argc; ++i) {
    StringRef arg = argv[i];
    if (arg == "--repeat" && i + 1 < argc) {
      repeat = std::max(1, std::atoi(argv[++i]));
      continue;
    }
    if (arg == "--cold") {
      coldCaches = true;
      continue;
    }
    auto [modules, targets] = arg.split(':');
    Size size;
    if (modules.getAsInteger(10, size.modules) ||
        targets.getAsInteger(10, size.targets) || size.modules < 3 ||
        size.targets == 0) {
      llvm::errs() << "usage: annotations-bench [--repeat N] M:T ... "
                      "(M at least 3)\n";
      return 1;
    }
    sizes.push_back(size);
  }
  if (sizes.empty())
    sizes.push_back({10000, 100000});

  llvm::outs() << "target resolution (fresh caches) and path-table "
                  "construction, fastest and median of "
               << repeat << " runs"
               << (coldCaches ? ", each from cold processor caches" : "")
               << "\n";
  llvm::outs() << llvm::format("%8s %8s %10s %10s %9s %8s %10s %10s %9s %8s\n",
                               "modules", "targets", "resolve ms", "median ms",
                               "ns/target", "growth", "table ms", "median ms",
                               "ns/path", "growth");
  std::vector<Result> results;
  for (Size size : sizes) {
    Result result;
    if (!run(size, repeat, result))
      return 1;
    double resolveGrowth = 0, tableGrowth = 0;
    if (!results.empty()) {
      resolveGrowth = result.resolve.best / results.back().resolve.best;
      tableGrowth = result.table.best / results.back().table.best;
    }
    llvm::outs() << llvm::format(
        "%8u %8u %10.2f %10.2f %9.1f %8.2f %10.2f %10.2f %9.1f %8.2f\n",
        size.modules, size.targets, result.resolve.best * 1e3,
        result.resolve.median * 1e3, result.resolve.best * 1e9 / size.targets,
        resolveGrowth, result.table.best * 1e3, result.table.median * 1e3,
        result.table.best * 1e9 / size.targets, tableGrowth);
    results.push_back(result);
  }
  return 0;
}
