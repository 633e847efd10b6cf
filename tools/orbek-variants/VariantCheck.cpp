//===- VariantCheck.cpp - The rewrites over the variants of one input -----===//

#include "VariantCheck.h"

#include "../orbek-fuzz/FuzzCheck.h"
#include "Simulation.h"

#include "orbek/InitAllDialects.h"
#include "mlir/Bytecode/BytecodeReader.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/Diagnostics.h"
#include "mlir/IR/MLIRContext.h"
#include "mlir/IR/PatternMatch.h"
#include "mlir/IR/Verifier.h"
#include "mlir/Parser/Parser.h"
#include "mlir/Pass/PassManager.h"
#include "mlir/Rewrite/FrozenRewritePatternSet.h"
#include "mlir/Transforms/GreedyPatternRewriteDriver.h"
#include "mlir/Transforms/Passes.h"
#include "llvm/Support/MemoryBuffer.h"
#include "llvm/Support/xxhash.h"

#include <functional>
#include <map>
#include <set>

using namespace mlir;
using namespace orbek::variants;

namespace {

/// A context like the fuzz check's: every dialect of the tools, unregistered
/// ops allowed (the lit inputs use test ops), no threads, and the first error
/// kept in place of printing any diagnostic.
struct CheckContext {
  CheckContext() : context(makeRegistry(), MLIRContext::Threading::DISABLED) {
    context.allowUnregisteredDialects();
    context.loadAllAvailableDialects();
    handler = std::make_unique<ScopedDiagnosticHandler>(
        &context, [this](Diagnostic &diag) {
          if (firstError.empty() &&
              diag.getSeverity() == DiagnosticSeverity::Error) {
            llvm::raw_string_ostream os(firstError);
            os << diag.getLocation() << ": " << diag.str();
          }
          return success();
        });
  }
  static DialectRegistry makeRegistry() {
    DialectRegistry registry;
    orbek::registerAllDialects(registry);
    return registry;
  }
  OwningOpRef<ModuleOp> parse(llvm::StringRef text, llvm::StringRef name) {
    ParserConfig config(&context);
    return parseSourceString<ModuleOp>(text, config, name);
  }
  MLIRContext context;
  std::unique_ptr<ScopedDiagnosticHandler> handler;
  std::string firstError;
};

/// Records every replacement whose value has another type than the value
/// it replaces, for a value still in use: a result without uses may be
/// replaced by anything. Each is keyed by the replaced op's location and
/// name, which a variant shares with its input.
struct ReplacementTypes : public RewriterBase::Listener {
  void notifyOperationReplaced(Operation *op,
                               ValueRange replacement) override {
    for (auto [from, to] : llvm::zip(op->getResults(), replacement)) {
      if (!to || from.getType() == to.getType() || from.use_empty())
        continue;
      std::string key, message;
      llvm::raw_string_ostream(key) << op->getLoc() << " " << op->getName();
      llvm::raw_string_ostream(message)
          << op->getLoc() << ": '" << op->getName() << "' result of type "
          << from.getType() << " replaced by a value of type " << to.getType();
      found.emplace_back(std::move(key), std::move(message));
      return;
    }
  }
  std::vector<std::pair<std::string, std::string>> found;
};

} // namespace

static std::string print(Operation *op) {
  OpPrintingFlags flags;
  flags.enableDebugInfo(false);
  std::string text;
  llvm::raw_string_ostream os(text);
  op->print(os, flags);
  return text;
}

/// The canonicalization patterns of every loaded dialect and registered op,
/// as the canonicalizer collects them.
static FrozenRewritePatternSet getCanonicalizationPatterns(MLIRContext &ctx) {
  RewritePatternSet patterns(&ctx);
  for (Dialect *dialect : ctx.getLoadedDialects())
    dialect->getCanonicalizationPatterns(patterns);
  for (RegisteredOperationName op : ctx.getRegisteredOperations())
    op.getCanonicalizationPatterns(patterns, &ctx);
  return FrozenRewritePatternSet(std::move(patterns));
}

namespace {
struct Rewrite {
  const char *name;
  std::function<std::unique_ptr<Pass>()> create;
};
} // namespace

static const Rewrite rewrites[] = {
    {"canonicalize", [] { return createCanonicalizerPass(); }},
    {"canonicalize bottom-up",
     [] {
       return createCanonicalizerPass(
           GreedyRewriteConfig().setUseTopDownTraversal(false));
     }},
    {"cse", [] { return createCSEPass(); }},
};

namespace {
/// The checks of one input's variants, in one context.
class Checker {
public:
  Checker(llvm::StringRef name, const CheckOptions &options)
      : name(name), options(options),
        patterns(getCanonicalizationPatterns(ctx.context)) {}

  InputReport run(llvm::StringRef text);

private:
  /// Why the variant fails, or nothing.
  std::optional<std::string> check(const Variant &variant);
  /// Why the round trips or the rewrites (each alone, and CSE after the
  /// canonicalizer) fail on `module`, or nothing.
  std::optional<std::string> checkRewrites(ModuleOp module);
  std::optional<std::string> checkCSEAfterCanonicalize(ModuleOp module);
  /// The input's own failure, which its variants are not blamed for again.
  std::optional<std::string> inputFailure;
  std::optional<std::string> checkReplacementTypes(ModuleOp variant);
  /// The replacements of another type that the input itself makes, which
  /// its variants are not blamed for again.
  std::set<std::string> inputMismatches;
  bool checkingInput = false;
  std::optional<std::string> simulateVariant(ModuleOp variant);
  /// Simulates `text`, once per distinct text.
  const SimResult &simulateText(std::string text);

  llvm::StringRef name;
  const CheckOptions &options;
  CheckContext ctx;
  FrozenRewritePatternSet patterns;
  uint64_t seed = 0;
  /// The input's own outputs, when the simulator ran it.
  std::optional<Trace> reference;
  std::map<std::string, SimResult> simulated;
  InputReport report;
};
} // namespace

InputReport Checker::run(llvm::StringRef text) {
  // MLIR's bytecode reader is not hardened against malformed files, and the
  // fuzz check leaves bytecode out: so does this check.
  if (isBytecode(llvm::MemoryBufferRef(text, name))) {
    report.rejected = true;
    return report;
  }
  OwningOpRef<ModuleOp> module = ctx.parse(text, name);
  if (!module) {
    report.rejected = true;
    return report;
  }
  std::vector<Variant> variants;
  makeVariants(*module, options.variants, variants);
  report.numVariants = variants.size();

  if (!options.simulator.empty() && !variants.empty()) {
    seed = llvm::xxh3_64bits(name) % 1000000;
    const SimResult &sim = simulateText(print(*module));
    if (sim.status == SimResult::Ok) {
      report.simulated = true;
      reference = sim.trace;
    } else {
      report.simRefusal = sim.message;
    }
  }

  // The input goes through the same checks: a fault there is no fault of
  // its variants alone.
  checkingInput = true;
  inputFailure = checkRewrites(*module);
  std::optional<std::string> mismatch = checkReplacementTypes(*module);
  if (!inputFailure)
    inputFailure = mismatch;
  if (inputFailure)
    report.failures.push_back({"input", *inputFailure});
  checkingInput = false;
  for (const Variant &variant : variants)
    if (std::optional<std::string> why = check(variant))
      if (why != inputFailure)
        report.failures.push_back({variant.name, *why});
  return report;
}

std::optional<std::string> Checker::checkRewrites(ModuleOp module) {
  std::string text = print(module);
  std::string message;
  switch (orbek::fuzz::checkInput(text, message, /*explainRejection=*/true)) {
  case orbek::fuzz::CheckResult::Rejected:
    // An input the fuzz check leaves out (see `run`) is no fault; a variant
    // of one that verifies must read back.
    if (checkingInput)
      return std::nullopt;
    return "the variant verifies but its print does not read back: " +
           message;
  case orbek::fuzz::CheckResult::Failed:
    return message;
  case orbek::fuzz::CheckResult::Passed:
    break;
  }
  return checkCSEAfterCanonicalize(module);
}

/// CSE meets what the canonicalizer leaves, in either order, and must leave
/// IR that verifies as well.
std::optional<std::string>
Checker::checkCSEAfterCanonicalize(ModuleOp module) {
  for (const Rewrite &canonicalize : rewrites) {
    if (!llvm::StringRef(canonicalize.name).starts_with("canonicalize"))
      continue;
    OwningOpRef<ModuleOp> copy = module.clone();
    PassManager pm(&ctx.context);
    pm.addPass(canonicalize.create());
    pm.addPass(createCSEPass());
    ctx.firstError.clear();
    if (failed(pm.run(*copy)))
      return std::string("cse after ") + canonicalize.name +
             " fails or leaves invalid IR: " + ctx.firstError;
  }
  return std::nullopt;
}

std::optional<std::string> Checker::check(const Variant &variant) {
  if (std::optional<std::string> why = checkRewrites(*variant.module))
    return why;
  if (std::optional<std::string> why = checkReplacementTypes(*variant.module))
    return why;
  // The variants over every place are simulated; those over one type or
  // one place too when asked, as they cost a simulator run each.
  if (reference &&
      (options.simulateEvery || llvm::StringRef(variant.name).ends_with(" all")))
    return simulateVariant(*variant.module);
  return std::nullopt;
}

std::optional<std::string> Checker::checkReplacementTypes(ModuleOp variant) {
  std::optional<std::string> why;
  for (bool topDown : {true, false}) {
    OwningOpRef<ModuleOp> copy = variant.clone();
    ReplacementTypes listener;
    GreedyRewriteConfig config;
    config.setUseTopDownTraversal(topDown).setListener(&listener);
    (void)applyPatternsGreedily(*copy, patterns, config);
    for (auto &[key, message] : listener.found) {
      if (checkingInput)
        inputMismatches.insert(key);
      else if (inputMismatches.count(key))
        continue;
      if (!why)
        why = std::string(topDown ? "canonicalize" : "canonicalize bottom-up") +
              ": " + message;
    }
  }
  return why;
}

const SimResult &Checker::simulateText(std::string text) {
  auto it = simulated.find(text);
  if (it == simulated.end())
    it = simulated
             .emplace(text, simulate(options.simulator, text, options.cycles,
                                     seed))
             .first;
  return it->second;
}

std::optional<std::string> Checker::simulateVariant(ModuleOp variant) {
  const SimResult &own = simulateText(print(variant));
  if (own.status == SimResult::Ok) {
    ++report.numCompared;
    if (std::optional<std::string> why = compareTraces(*reference, own.trace))
      return "the variant computes another circuit: " + *why;
  } else if (own.status == SimResult::Unsupported) {
    report.variantRefusals.push_back(own.message);
  } else {
    return "simulating the variant: " + own.message;
  }

  for (const Rewrite &rewrite : rewrites) {
    OwningOpRef<ModuleOp> copy = variant.clone();
    PassManager pm(&ctx.context);
    pm.addPass(rewrite.create());
    ctx.firstError.clear();
    if (failed(pm.run(*copy)))
      return std::string(rewrite.name) + " fails or leaves invalid IR: " +
             ctx.firstError;
    const SimResult &after = simulateText(print(*copy));
    if (after.status == SimResult::Unsupported &&
        own.status != SimResult::Ok) {
      report.variantRefusals.push_back(after.message);
      continue;
    }
    if (after.status != SimResult::Ok)
      return std::string("simulating the output of ") + rewrite.name + ": " +
             after.message;
    ++report.numCompared;
    if (std::optional<std::string> why = compareTraces(*reference, after.trace))
      return std::string(rewrite.name) + " changes an output: " + *why;
  }
  return std::nullopt;
}

InputReport orbek::variants::checkVariants(llvm::StringRef name,
                                           llvm::StringRef text,
                                           const CheckOptions &options) {
  Checker checker(name, options);
  return checker.run(text);
}

bool orbek::variants::printVariant(llvm::StringRef text,
                                   llvm::StringRef variant,
                                   llvm::raw_ostream &os) {
  if (isBytecode(llvm::MemoryBufferRef(text, "input")))
    return false;
  CheckContext ctx;
  OwningOpRef<ModuleOp> module = ctx.parse(text, "input");
  if (!module)
    return false;
  OwningOpRef<ModuleOp> copy = makeVariant(*module, variant);
  if (!copy)
    return false;
  os << print(*copy);
  return true;
}
