//===- InstanceGraphBench.cpp - Cost of building the instance graph -------===//
//
// Builds a circuit of M modules holding I instances in all, then constructs
// its instance graph several times and reports the time per construction.
// Module k instantiates modules of higher index only, so the hierarchy is
// acyclic; the instances are spread evenly over modules 0 to M - 2, and each
// instantiates a module chosen by a fixed pseudo-random sequence. Every module has one input and
// one output port, so the instances have results as they do in practice.
//
// Usage: instance-graph-bench [--repeat N] M:I [M:I ...]
//
//===----------------------------------------------------------------------===//

#include "orbek/Dialect/FIRRTL/IR/FIRRTLDialect.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLInstanceGraph.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLOps.h"

#include "mlir/IR/Builders.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/Verifier.h"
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
  unsigned instances;
};

/// The circuit of `size`, inside a builtin module.
OwningOpRef<ModuleOp> buildCircuit(MLIRContext &context, Size size) {
  OpBuilder builder(&context);
  Location loc = builder.getUnknownLoc();
  OwningOpRef<ModuleOp> top = ModuleOp::create(loc);
  builder.setInsertionPointToStart(top->getBody());
  auto circuit = CircuitOp::create(builder, loc, builder.getStringAttr("M0"),
                                   builder.getArrayAttr({}));
  builder.setInsertionPointToStart(circuit.getBodyBlock());

  Type bit = UIntType::get(&context, 1);
  auto convention = ConventionAttr::get(&context, Convention::Internal);
  SmallVector<PortInfo> ports = {
      PortInfo(builder.getStringAttr("in"), bit, Direction::In),
      PortInfo(builder.getStringAttr("out"), bit, Direction::Out)};

  std::vector<FModuleOp> modules;
  modules.reserve(size.modules);
  for (unsigned k = 0; k != size.modules; ++k) {
    auto module = FModuleOp::create(builder, loc,
                                    builder.getStringAttr("M" + Twine(k)),
                                    convention, ports);
    if (k != 0)
      SymbolTable::setSymbolVisibility(module, SymbolTable::Visibility::Private);
    modules.push_back(module);
  }

  // The instances are spread evenly over all modules but the last, and are
  // created module by module, in the order a parser creates them.
  uint64_t state = 0x9e3779b97f4a7c15ull;
  unsigned parents = std::max(1u, size.modules - 1);
  for (unsigned parent = 0, t = 0; parent != parents; ++parent) {
    unsigned count = size.instances / parents +
                     (parent < size.instances % parents ? 1 : 0);
    builder.setInsertionPointToEnd(modules[parent].getBodyBlock());
    for (unsigned j = 0; j != count; ++j, ++t) {
      state = state * 6364136223846793005ull + 1442695040888963407ull;
      unsigned span = std::max(1u, size.modules - 1 - parent);
      unsigned target = std::min(size.modules - 1,
                                 parent + 1 + unsigned((state >> 33) % span));
      InstanceOp::create(builder, loc,
                         cast<FModuleLike>(modules[target].getOperation()),
                         "i" + llvm::utostr(t));
    }
  }
  return top;
}

int run(Size size, unsigned repeat) {
  MLIRContext context;
  context.loadDialect<FIRRTLDialect>();

  auto start = Clock::now();
  OwningOpRef<ModuleOp> top = buildCircuit(context, size);
  double buildSeconds = secondsSince(start);

  start = Clock::now();
  bool verified = succeeded(verify(*top));
  double verifySeconds = secondsSince(start);
  if (!verified) {
    llvm::errs() << "the generated circuit does not verify\n";
    return 1;
  }

  // The part of the cost that is the walk over the IR alone: visiting every
  // instance and asking for the modules it names, as the graph does.
  std::vector<double> walkTimes;
  for (unsigned r = 0; r != repeat; ++r) {
    start = Clock::now();
    size_t names = 0;
    top->walk([&](igraph::InstanceOpInterface instance) {
      names += instance.forEachReferencedModuleName([](StringAttr) {});
    });
    walkTimes.push_back(secondsSince(start));
    if (names != size.instances) {
      llvm::errs() << "unexpected number of instances: " << names << "\n";
      return 1;
    }
  }
  std::sort(walkTimes.begin(), walkTimes.end());

  std::vector<double> times;
  for (unsigned r = 0; r != repeat; ++r) {
    start = Clock::now();
    InstanceGraph graph(*top);
    double seconds = secondsSince(start);
    times.push_back(seconds);

    // Check the graph once: every module is a node, every instance a record.
    if (r == 0) {
      size_t records = 0;
      for (igraph::InstanceGraphNode *node : graph)
        records += std::distance(node->begin(), node->end());
      if (graph.size() != size.modules || records != size.instances ||
          !graph.getTopLevelNode()) {
        llvm::errs() << "unexpected graph: " << graph.size() << " nodes, "
                     << records << " records\n";
        return 1;
      }
    }
  }
  std::sort(times.begin(), times.end());
  double best = times.front(), median = times[times.size() / 2];
  double perItem = best * 1e9 / (size.modules + size.instances);

  llvm::outs() << llvm::format(
      "%9u %10u %9.2f %9.2f %9.3f %10.3f %10.3f %10.1f\n", size.modules,
      size.instances, buildSeconds * 1e3, verifySeconds * 1e3,
      walkTimes.front() * 1e3, best * 1e3, median * 1e3, perItem);
  return 0;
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
    auto [modules, instances] = arg.split(':');
    Size size;
    if (modules.getAsInteger(10, size.modules) ||
        instances.getAsInteger(10, size.instances) || size.modules == 0) {
      llvm::errs() << "usage: instance-graph-bench [--repeat N] M:I ...\n";
      return 1;
    }
    sizes.push_back(size);
  }
  if (sizes.empty())
    sizes.push_back({10000, 100000});

  llvm::outs() << "instance graph construction, fastest and median of "
               << repeat << " runs\n";
  llvm::outs() << llvm::format("%9s %10s %9s %9s %9s %10s %10s %10s\n",
                               "modules", "instances", "build ms", "verify ms",
                               "walk ms", "graph ms", "median ms", "ns/item");
  for (Size size : sizes)
    if (int status = run(size, repeat))
      return status;
  return 0;
}
