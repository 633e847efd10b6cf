//===- FuzzCheck.cpp - The property every input is checked against -------===//

#include "FuzzCheck.h"

#include "orbek/Dialect/FIRRTL/IR/FIRRTLOpInterfaces.h"
#include "orbek/HW/HWAttributes.h"
#include "orbek/InitAllDialects.h"
#include "mlir/Bytecode/BytecodeReader.h"
#include "mlir/Bytecode/BytecodeWriter.h"
#include "mlir/IR/AsmState.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/Diagnostics.h"
#include "mlir/IR/DialectRegistry.h"
#include "mlir/IR/MLIRContext.h"
#include "mlir/IR/OwningOpRef.h"
#include "mlir/Parser/Parser.h"
#include "mlir/Pass/PassManager.h"
#include "mlir/Transforms/GreedyPatternRewriteDriver.h"
#include "mlir/Transforms/Passes.h"
#include "llvm/Support/CommandLine.h"
#include "llvm/Support/MemoryBuffer.h"
#include "llvm/Support/SourceMgr.h"
#include "llvm/Support/raw_ostream.h"

#include <functional>

using namespace mlir;
using namespace orbek::fuzz;

void orbek::fuzz::initializeFuzzCheck() {
  registerAsmPrinterCLOptions();
  registerMLIRContextCLOptions();
  const char *argv[] = {"orbek-fuzz", "--mlir-print-debuginfo"};
  llvm::cl::ParseCommandLineOptions(2, argv, "", &llvm::nulls());
}

namespace {

/// Swallows every diagnostic; while `capture` is set, keeps the first error
/// so that a failing stage can say why it failed.
struct QuietDiagnostics {
  explicit QuietDiagnostics(MLIRContext &context)
      : handler(&context, [this](Diagnostic &diag) {
          if (capture && first.empty() &&
              diag.getSeverity() == DiagnosticSeverity::Error) {
            llvm::raw_string_ostream os(first);
            os << diag.getLocation() << ": " << diag.str();
          }
          return success();
        }) {}
  ScopedDiagnosticHandler handler;
  bool capture = false;
  std::string first;
};

std::string print(Operation *op, bool generic) {
  OpPrintingFlags flags;
  flags.enableDebugInfo();
  if (generic)
    flags.printGenericOpForm();
  std::string text;
  llvm::raw_string_ostream os(text);
  op->print(os, flags);
  return text;
}

OwningOpRef<ModuleOp> parse(llvm::StringRef text, MLIRContext &context) {
  ParserConfig config(&context);
  return parseSourceString<ModuleOp>(text, config, "fuzz-input");
}

/// Brings the port attributes of every module-like op under `root` that are
/// kept in compressed form (`portSymbols`, `portAnnotations`, `domainInfo`)
/// to one spelling: an array holding only empty entries means what the empty
/// array means, no port has any, and the port list reads either back as the
/// empty array. Only the op's own (inherent) attributes are compressed; a
/// discardable one of the same name is data like any other. Nothing else is
/// rewritten: every other difference between two prints is a difference of
/// the IR.
void normalizeCompressedPortAttrs(Operation *root) {
  auto isEmptyEntry = [](Attribute entry) {
    if (auto array = dyn_cast<ArrayAttr>(entry))
      return array.empty();
    auto symbol = dyn_cast<orbek::hw::InnerSymAttr>(entry);
    return symbol && symbol.empty();
  };
  MLIRContext *context = root->getContext();
  auto empty = ArrayAttr::get(context, {});
  root->walk([&](orbek::firrtl::FModuleLike module) {
    Operation *op = module.getOperation();
    for (StringRef name : {"portSymbols", "portAnnotations", "domainInfo"}) {
      std::optional<Attribute> attr = op->getInherentAttr(name);
      auto array = attr ? dyn_cast_or_null<ArrayAttr>(*attr) : ArrayAttr();
      if (array && !array.empty() && llvm::all_of(array, isEmptyEntry))
        op->setInherentAttr(StringAttr::get(context, name), empty);
    }
  });
}

/// The generic print of `op` after `normalizeCompressedPortAttrs`, which
/// changes `op`.
std::string printNormalized(Operation *op) {
  normalizeCompressedPortAttrs(op);
  return print(op, /*generic=*/true);
}

/// Names the first line where `expected` and `actual` differ.
std::string firstDifference(llvm::StringRef expected, llvm::StringRef actual) {
  llvm::SmallVector<llvm::StringRef> a, b;
  expected.split(a, '\n');
  actual.split(b, '\n');
  for (size_t i = 0, e = std::min(a.size(), b.size()); i < e; ++i)
    if (a[i] != b[i])
      return ("\n    before: " + a[i].trim() + "\n    after:  " + b[i].trim())
          .str();
  return "\n    before: " + std::to_string(a.size()) +
         " lines\n    after:  " + std::to_string(b.size()) + " lines";
}

} // namespace

CheckResult orbek::fuzz::checkInput(llvm::StringRef input, std::string &message,
                                    bool explainRejection) {
  // MLIR's own bytecode reader is not hardened against malformed files; the
  // bytecode of this project's ops is exercised by writing and reading back.
  if (isBytecode(llvm::MemoryBufferRef(input, "")))
    return CheckResult::Rejected;
  // MLIR writes the body of a type or attribute of an unregistered dialect to
  // bytecode as a C string, so a NUL inside it does not read back. Text
  // files hold no NUL bytes; leave them out.
  if (input.contains('\0'))
    return CheckResult::Rejected;

  DialectRegistry registry;
  orbek::registerAllDialects(registry);
  MLIRContext context(registry, MLIRContext::Threading::DISABLED);
  // The lit inputs and the round-trip checks run with unregistered ops
  // allowed: test ops stand in for users of the firrtl values.
  context.allowUnregisteredDialects();
  QuietDiagnostics diagnostics(context);
  diagnostics.capture = explainRejection;

  // The lexer reads up to a terminating NUL, which fuzzer data lacks.
  std::string text = input.str();
  OwningOpRef<ModuleOp> module = parse(text, context);
  if (!module) {
    message = diagnostics.first;
    return CheckResult::Rejected;
  }
  // MLIR's bytecode stores an op name as a dialect and a name within it, and
  // an unregistered `"t."` (empty name) reads back as `"t"`. Not an op of
  // this project: leave such names out.
  if (module
          ->walk([](Operation *op) {
            return !op->isRegistered() &&
                           op->getName().getStringRef().ends_with(".")
                       ? WalkResult::interrupt()
                       : WalkResult::advance();
          })
          .wasInterrupted())
    return CheckResult::Rejected;
  diagnostics.capture = true;

  auto fail = [&](const std::string &why) {
    message = why;
    if (!diagnostics.first.empty())
      message += ": " + diagnostics.first;
    return CheckResult::Failed;
  };

  std::string custom = print(*module, /*generic=*/false);
  std::string generic;
  {
    OwningOpRef<ModuleOp> copy = module->clone();
    generic = printNormalized(*copy);
  }

  // Reads `text` back and requires both prints of the result to match.
  auto readBack = [&](llvm::StringRef way,
                      llvm::StringRef text) -> std::optional<std::string> {
    diagnostics.first.clear();
    OwningOpRef<ModuleOp> again = parse(text, context);
    if (!again)
      return (way + " form does not read back").str();
    std::string againCustom = print(*again, false);
    if (againCustom != custom)
      return (way + " round trip changes the custom print:").str() +
             firstDifference(custom, againCustom);
    // What a custom printer drops is gone from its own print: compare the
    // generic prints as well.
    std::string againGeneric = printNormalized(*again);
    if (againGeneric != generic)
      return (way + " round trip changes the generic print:").str() +
             firstDifference(generic, againGeneric);
    return std::nullopt;
  };

  if (auto why = readBack("custom", custom))
    return fail(*why);
  if (auto why = readBack("generic", print(*module, true)))
    return fail(*why);
  std::string bytecode;
  {
    llvm::raw_string_ostream os(bytecode);
    if (failed(writeBytecodeToFile(*module, os)))
      return fail("bytecode cannot be written");
  }
  if (auto why = readBack("bytecode", bytecode))
    return fail(*why);

  // Rewrites must leave IR that verifies; the pass manager verifies after
  // each pass and fails the run otherwise. Canonicalization must also reach
  // a fixed point: the canonicalizer's convergence test fails the pass when
  // the greedy driver stops before one, which rules that undo each other
  // cause.
  struct Rewrite {
    const char *name;
    std::function<std::unique_ptr<Pass>()> create;
  };
  const Rewrite rewrites[] = {
      {"canonicalize", [] { return createCanonicalizerPass(); }},
      {"canonicalize (bottom-up)",
       [] {
         return createCanonicalizerPass(
             GreedyRewriteConfig().setUseTopDownTraversal(false));
       }},
      {"canonicalize{test-convergence=true}",
       [] {
         std::unique_ptr<Pass> pass = createCanonicalizerPass();
         if (failed(pass->initializeOptions(
                 "test-convergence=true",
                 [](const Twine &) { return failure(); })))
           llvm::report_fatal_error("the canonicalizer has no convergence "
                                    "test option");
         return pass;
       }},
      {"cse", [] { return createCSEPass(); }},
  };
  for (const Rewrite &rewrite : rewrites) {
    diagnostics.first.clear();
    OwningOpRef<ModuleOp> copy = module->clone();
    PassManager pm(&context);
    pm.addPass(rewrite.create());
    if (failed(pm.run(*copy)))
      return fail(std::string(rewrite.name) + " fails or leaves invalid IR");
  }
  return CheckResult::Passed;
}
