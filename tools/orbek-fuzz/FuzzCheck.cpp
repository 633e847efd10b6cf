//===- FuzzCheck.cpp - The property every input is checked against -------===//

#include "FuzzCheck.h"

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

#include <cctype>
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

// The printers drop entries that the verifier treats as absent (lists of
// empty per-port entries), and read any integer type of a domain index as
// ui32. Both spellings are the same IR, so
// generic prints are compared with these rewritten to one spelling.

/// Rewrites `<key> = [E, E, ...]` to `<key> = []`.
void dropEmptyEntries(std::string &text, llvm::StringRef key,
                      llvm::StringRef element) {
  std::string head = (key + " = [").str();
  for (size_t pos = text.find(head); pos != std::string::npos;
       pos = text.find(head, pos + 1)) {
    size_t start = pos + head.size(), at = start;
    bool any = false;
    while (llvm::StringRef(text).substr(at).starts_with(element)) {
      at += element.size();
      any = true;
      if (llvm::StringRef(text).substr(at).starts_with(", "))
        at += 2;
    }
    if (any && at < text.size() && text[at] == ']')
      text.erase(start, at - start);
  }
}

/// Rewrites the indices in `domainInfo = [...]` to `N : ui32`.
void normalizeDomainInfo(std::string &text) {
  std::string head = "domainInfo = [";
  for (size_t pos = text.find(head); pos != std::string::npos;
       pos = text.find(head, pos + 1)) {
    size_t start = pos + head.size(), end = std::string::npos;
    for (size_t at = start; at < text.size(); ++at) {
      char c = text[at];
      if (c == '<' || c == '>' || c == '{' || c == '}' || c == '\n')
        break;
      if (c != ']')
        continue;
      llvm::StringRef rest = llvm::StringRef(text).substr(at + 1);
      bool entryFollows = false;
      if (rest.consume_front(", ")) {
        size_t n = 0;
        while (n < rest.size() &&
               (std::isalpha(static_cast<unsigned char>(rest[n])) ||
                rest[n] == '_'))
          ++n;
        entryFollows = n && rest.substr(n).starts_with(" =");
      }
      if (entryFollows || rest.starts_with("}>")) {
        end = at;
        break;
      }
    }
    if (end == std::string::npos)
      continue;
    // Every index becomes `N : ui32`, whether it had a type or the default
    // one that the printer leaves out.
    std::string span = text.substr(start, end - start), out;
    for (size_t at = 0; at < span.size();) {
      bool startsNumber =
          std::isdigit(static_cast<unsigned char>(span[at])) &&
          (at == 0 ||
           !(std::isalnum(static_cast<unsigned char>(span[at - 1])) ||
             span[at - 1] == '_'));
      if (!startsNumber) {
        out += span[at++];
        continue;
      }
      while (at < span.size() &&
             std::isdigit(static_cast<unsigned char>(span[at])))
        out += span[at++];
      llvm::StringRef rest = llvm::StringRef(span).substr(at);
      size_t prefix = rest.starts_with(" : ui") || rest.starts_with(" : si") ? 5
                      : rest.starts_with(" : i")                             ? 4
                                                 : 0;
      size_t digits = prefix;
      while (prefix && digits < rest.size() &&
             std::isdigit(static_cast<unsigned char>(rest[digits])))
        ++digits;
      if (prefix && digits > prefix)
        at += digits;
      out += " : ui32";
    }
    text.replace(start, end - start, out);
  }
}

std::string normalize(std::string text) {
  dropEmptyEntries(text, "portSymbols", "#hw<innerSym[]>");
  dropEmptyEntries(text, "portAnnotations", "[]");
  dropEmptyEntries(text, "domainInfo", "[]");
  normalizeDomainInfo(text);
  return text;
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
  std::string generic = normalize(print(*module, /*generic=*/true));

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
    std::string againGeneric = normalize(print(*again, true));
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
  // each pass and fails the run otherwise.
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
