//===- VerifyBench.cpp - Verification with and without threads ------------===//
//
// Parses each input once, then times `mlir::verify` over it with the
// context's multithreading off and with a pool of N threads, in turn, and
// reports the median of several runs of each, their ratio, and the median
// of the ratios of the runs taken in pairs (medians, so that one lucky run
// on a shared machine does not decide it). The inputs are the
// many-module circuit of bench/circuit.py and its func/call anchor, so the
// same program measures both.
//
// Usage: verify-bench [--repeat R] [--threads N] [--only
// serial|parallel|symbols]
//                     FILE...
//
// `--only` times one of the two, or only the symbol-table check, for a
// profiler to see that one alone.
//
//===----------------------------------------------------------------------===//

#include "orbek/Dialect/FIRRTL/IR/FIRRTLDialect.h"

#include "mlir/Dialect/Arith/IR/Arith.h"
#include "mlir/Dialect/Func/IR/FuncOps.h"
#include "mlir/Dialect/LLVMIR/LLVMDialect.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/MLIRContext.h"
#include "mlir/IR/SymbolTable.h"
#include "mlir/IR/Verifier.h"
#include "mlir/Parser/Parser.h"
#include "llvm/Support/Format.h"
#include "llvm/Support/Path.h"
#include "llvm/Support/SourceMgr.h"
#include "llvm/Support/ThreadPool.h"
#include "llvm/Support/raw_ostream.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

using namespace mlir;

namespace {

using Clock = std::chrono::steady_clock;

/// The wall time of one verification of `op`, in milliseconds.
double timeVerify(Operation *op, bool &ok) {
  auto start = Clock::now();
  ok = succeeded(verify(op)) && ok;
  return std::chrono::duration<double, std::milli>(Clock::now() - start)
      .count();
}

double median(std::vector<double> values) {
  if (values.empty())
    return 0;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

int run(StringRef file, unsigned repeat, unsigned threads, StringRef only) {
  DialectRegistry registry;
  registry.insert<orbek::firrtl::FIRRTLDialect, func::FuncDialect,
                  arith::ArithDialect, LLVM::LLVMDialect>();
  MLIRContext context(registry, MLIRContext::Threading::DISABLED);
  context.allowUnregisteredDialects();
  llvm::DefaultThreadPool pool(llvm::hardware_concurrency(threads));

  ParserConfig config(&context, /*verifyAfterParse=*/false);
  OwningOpRef<Operation *> top = parseSourceFile(file, config);
  if (!top) {
    llvm::errs() << "cannot parse " << file << "\n";
    return 1;
  }
  size_t ops = 0;
  top->walk([&](Operation *) { ++ops; });

  // The serial and the threaded runs alternate, so that a change in the
  // load of a shared machine falls on both alike; each pair also gives a
  // ratio of its own, and the median of those is reported beside the ratio
  // of the medians.
  bool ok = true;
  std::vector<double> serial, parallel, ratios;
  for (unsigned r = 0; r != repeat; ++r) {
    if (only == "symbols")
      break;
    if (only != "parallel")
      serial.push_back(timeVerify(*top, ok));
    if (only != "serial") {
      context.setThreadPool(pool);
      parallel.push_back(timeVerify(*top, ok));
      context.disableMultithreading();
    }
    if (only.empty())
      ratios.push_back(serial.back() / parallel.back());
  }
  if (!ok) {
    llvm::errs() << file << " does not verify\n";
    return 1;
  }
  // MLIR checks the uses of the symbols of a symbol table in one walk on
  // one thread, after the ops below it are verified; its share of the
  // serial time bounds what threads can gain.
  std::vector<double> symbolUses;
  for (unsigned r = 0; (only.empty() || only == "symbols") && r != repeat;
       ++r) {
    auto start = Clock::now();
    // The top op and the ops right below it (a circuit); the check of each
    // covers the ops below it down to the next symbol table.
    SmallVector<Operation *> tables{top.get()};
    for (Region &region : top->getRegions())
      for (Operation &op : region.getOps())
        tables.push_back(&op);
    for (Operation *op : tables)
      if (op->hasTrait<OpTrait::SymbolTable>())
        ok = succeeded(mlir::detail::verifySymbolTable(op)) && ok;
    symbolUses.push_back(
        std::chrono::duration<double, std::milli>(Clock::now() - start)
            .count());
  }

  double serialMs = median(serial), parallelMs = median(parallel);
  llvm::outs() << llvm::format(
      "%-40s %9zu %10.2f %10.2f %8u %8.2f %8.2f\n",
      llvm::sys::path::filename(file).str().c_str(), ops, serialMs, parallelMs,
      pool.getMaxConcurrency(), parallelMs ? serialMs / parallelMs : 0.0,
      median(ratios));
  if (!symbolUses.empty()) {
    double symbolMs = median(symbolUses);
    llvm::outs() << llvm::format(
        "  of which the serial symbol-table check %.2f ms (%.1f%% of 1 "
        "thr); the rest %.2fx faster on N threads\n",
        symbolMs, 100 * symbolMs / serialMs,
        (serialMs - symbolMs) / (parallelMs - symbolMs));
  }
  return 0;
}

} // namespace

int main(int argc, char **argv) {
  unsigned repeat = 5, threads = 8;
  std::string only;
  std::vector<std::string> files;
  for (int i = 1; i < argc; ++i) {
    StringRef arg = argv[i];
    if (arg == "--repeat" && i + 1 < argc)
      repeat = std::max(1, std::atoi(argv[++i]));
    else if (arg == "--threads" && i + 1 < argc)
      threads = std::max(1, std::atoi(argv[++i]));
    else if (arg == "--only" && i + 1 < argc)
      only = argv[++i];
    else
      files.push_back(arg.str());
  }
  if (files.empty()) {
    llvm::errs() << "usage: verify-bench [--repeat R] [--threads N] "
                    "[--only serial|parallel|symbols] FILE...\n";
    return 1;
  }
  llvm::outs() << "mlir::verify, median of " << repeat << " runs\n";
  llvm::outs() << llvm::format("%-40s %9s %10s %10s %8s %8s %8s\n", "input",
                               "ops", "1 thr ms", "N thr ms", "N", "speedup",
                               "pairs");
  for (const std::string &file : files)
    if (int status = run(file, repeat, threads, only))
      return status;
  return 0;
}
