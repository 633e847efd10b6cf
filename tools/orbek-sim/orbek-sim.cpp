//===- orbek-sim.cpp - Reference simulator of firrtl circuits -------------===//
//
// Simulates the main module of a circuit for a number of cycles on seeded
// random inputs and prints every output leaf of every cycle. Clock inputs
// rise and fall once in every cycle (Simulator.h); a fixed input holds a
// clock at its value for the whole cycle. Exit codes: 0 on success, 1 when
// the input does not parse or verify, 3 for an op it cannot simulate, 4 for
// a combinational loop.
//
//===----------------------------------------------------------------------===//

#include "Simulator.h"
#include "orbek/InitAllDialects.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/MLIRContext.h"
#include "mlir/Parser/Parser.h"
#include "llvm/Support/CommandLine.h"
#include "llvm/Support/InitLLVM.h"
#include "llvm/Support/MemoryBuffer.h"
#include "llvm/Support/SourceMgr.h"
#include "llvm/Support/raw_ostream.h"

using namespace llvm;
using namespace orbek;

static cl::opt<std::string> inputFile(cl::Positional, cl::desc("<input>"),
                                      cl::Required);
static cl::opt<unsigned> numCycles("cycles", cl::desc("Cycles to simulate"),
                                   cl::init(8));
static cl::opt<uint64_t> seedOpt("seed", cl::desc("Seed of the inputs"),
                                 cl::init(0));
static cl::opt<std::string>
    inputsFile("inputs",
               cl::desc("File of `CYCLE PATH BITS` lines fixing inputs"),
               cl::init(""));

/// Reads the fixed inputs; BITS are MSB first over `0`, `1` and `x`.
static bool readInputs(sim::Simulator &sim, StringRef path) {
  auto buffer = MemoryBuffer::getFile(path);
  if (!buffer) {
    errs() << "error: cannot read " << path << "\n";
    return false;
  }
  SmallVector<StringRef> lines;
  (*buffer)->getBuffer().split(lines, '\n');
  for (unsigned n = 0; n < lines.size(); ++n) {
    StringRef line = lines[n].trim();
    if (line.empty() || line.starts_with("#"))
      continue;
    SmallVector<StringRef> parts;
    line.split(parts, ' ', -1, /*KeepEmpty=*/false);
    unsigned cycle;
    if (parts.size() < 2 || parts.size() > 3 ||
        parts[0].getAsInteger(10, cycle)) {
      errs() << path << ":" << n + 1 << ": error: expected `CYCLE PATH BITS`\n";
      return false;
    }
    StringRef bits = parts.size() == 3 ? parts[2] : "";
    APInt value(bits.size(), 0), known(bits.size(), 0);
    for (unsigned i = 0; i < bits.size(); ++i) {
      char c = bits[bits.size() - 1 - i];
      if (c != '0' && c != '1' && c != 'x') {
        errs() << path << ":" << n + 1 << ": error: bad bit '" << c << "'\n";
        return false;
      }
      known.setBitVal(i, c != 'x');
      value.setBitVal(i, c == '1');
    }
    sim.setInput(cycle, parts[1].str(), sim::BitValue(value, known));
  }
  return true;
}

int main(int argc, char **argv) {
  InitLLVM y(argc, argv);
  cl::ParseCommandLineOptions(argc, argv, "firrtl reference simulator\n");

  mlir::DialectRegistry registry;
  registerAllDialects(registry);
  mlir::MLIRContext context(registry);
  context.loadAllAvailableDialects();

  llvm::SourceMgr sourceMgr;
  mlir::SourceMgrDiagnosticHandler handler(sourceMgr, &context);
  auto module = mlir::parseSourceFile<mlir::ModuleOp>(inputFile, sourceMgr,
                                                      &context);
  if (!module)
    return 1;
  auto circuits = module->getOps<firrtl::CircuitOp>();
  if (circuits.empty()) {
    errs() << "error: no firrtl.circuit in " << inputFile << "\n";
    return 1;
  }

  sim::Simulator sim(*circuits.begin());
  if (sim::SimStatus status = sim.elaborate(); status != sim::SimStatus::Ok) {
    errs() << sim.getError() << "\n";
    return (int)status;
  }
  if (!inputsFile.empty() && !readInputs(sim, inputsFile))
    return 1;
  std::string text;
  raw_string_ostream os(text);
  sim::SimStatus status = sim.run(numCycles, seedOpt, os);
  if (status != sim::SimStatus::Ok) {
    errs() << sim.getError() << "\n";
    return (int)status;
  }
  outs() << text;
  return 0;
}
