//===- VerifyBench.cpp - Verification with and without threads ------------===//
//
// Parses each input once, then times `mlir::verify` over it with the
// context's multithreading off and with a pool of N threads, and reports the
// median of several runs of each and their ratio (the median, so that one
// lucky run on a shared machine does not decide it). The inputs are the
// many-module circuit of bench/circuit.py and its func/call anchor, so the
// same program measures both.
//
// Usage: verify-bench [--repeat R] [--threads N] FILE...
//
//===----------------------------------------------------------------------===//

#include "orbek/Dialect/FIRRTL/IR/FIRRTLDialect.h"

#include "mlir/Dialect/Arith/IR/Arith.h"
#include "mlir/Dialect/Func/IR/FuncOps.h"
#include "mlir/Dialect/LLVMIR/LLVMDialect.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/MLIRContext.h"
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

/// The median of `repeat` verifications of `op`, in milliseconds.
double timeVerify(Operation *op, unsigned repeat, bool &ok) {
  std::vector<double> times;
  for (unsigned r = 0; r != repeat; ++r) {
    auto start = Clock::now();
    ok = succeeded(verify(op)) && ok;
    times.push_back(
        std::chrono::duration<double, std::milli>(Clock::now() - start)
            .count());
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

int run(StringRef file, unsigned repeat, unsigned threads) {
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

  bool ok = true;
  double serial = timeVerify(*top, repeat, ok);
  context.setThreadPool(pool);
  double parallel = timeVerify(*top, repeat, ok);
  context.disableMultithreading();
  if (!ok) {
    llvm::errs() << file << " does not verify\n";
    return 1;
  }
  llvm::outs() << llvm::format("%-40s %9zu %10.2f %10.2f %8u %8.2f\n",
                               llvm::sys::path::filename(file).str().c_str(),
                               ops, serial, parallel,
                               pool.getMaxConcurrency(), serial / parallel);
  return 0;
}

} // namespace

int main(int argc, char **argv) {
  unsigned repeat = 5, threads = 8;
  std::vector<std::string> files;
  for (int i = 1; i < argc; ++i) {
    StringRef arg = argv[i];
    if (arg == "--repeat" && i + 1 < argc)
      repeat = std::max(1, std::atoi(argv[++i]));
    else if (arg == "--threads" && i + 1 < argc)
      threads = std::max(1, std::atoi(argv[++i]));
    else
      files.push_back(arg.str());
  }
  if (files.empty()) {
    llvm::errs() << "usage: verify-bench [--repeat R] [--threads N] FILE...\n";
    return 1;
  }
  llvm::outs() << "mlir::verify, median of " << repeat << " runs\n";
  llvm::outs() << llvm::format("%-40s %9s %10s %10s %8s %8s\n", "input", "ops",
                               "1 thr ms", "N thr ms", "N", "speedup");
  for (const std::string &file : files)
    if (int status = run(file, repeat, threads))
      return status;
  return 0;
}
