//===- orbek-variants.cpp - Rewrites over alias- and const-typed variants -===//
//
// Checks the rewrites over every input and its variants, in which hardware
// values and ports have alias, const, nested const and widthless types
// wherever the ops allow them.
//
//   orbek-variants [--expected-failures FILE] [--per-site]
//                  [--sim PATH [--sim-every-variant] [--cycles N]] [-j N]
//                  PATH...
//   orbek-variants --print-variant NAME FILE
//
// A directory stands for every file under it, named by its path below the
// directory. Each input that parses and verifies gets its variants
// (Variants.h), and each variant the checks of VariantCheck.h. Every failing
// variant is printed as `<input> [<variant>]: <why>`; the run fails if one is
// not listed in the expected-failures file (one `<input> [<variant>]` a line;
// `#` at a line's start makes a comment), or if a listed one of an input it
// checked passes. A fault of the input itself is named `<input> [input]`.
// `--print-variant` prints one variant of one input, for reproducing.
//
//===----------------------------------------------------------------------===//

#include "../orbek-fuzz/FuzzCheck.h"
#include "VariantCheck.h"

#include "llvm/ADT/StringMap.h"
#include "llvm/ADT/StringSet.h"
#include "llvm/Support/FileSystem.h"
#include "llvm/Support/MemoryBuffer.h"
#include "llvm/Support/Path.h"
#include "llvm/Support/Program.h"
#include "llvm/Support/ThreadPool.h"
#include "llvm/Support/Threading.h"
#include "llvm/Support/raw_ostream.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <string>
#include <vector>

using namespace llvm;
using namespace orbek::variants;

namespace {
struct Input {
  std::string name;
  std::string path;
};
} // namespace

static bool collect(StringRef path, std::vector<Input> &inputs) {
  if (!sys::fs::is_directory(path)) {
    inputs.push_back({path.str(), path.str()});
    return true;
  }
  std::vector<Input> found;
  std::error_code ec;
  for (sys::fs::recursive_directory_iterator it(path, ec), end;
       it != end && !ec; it.increment(ec)) {
    if (sys::fs::is_directory(it->path()))
      continue;
    StringRef relative = StringRef(it->path()).drop_front(path.size());
    relative.consume_front("/");
    found.push_back({relative.str(), it->path()});
  }
  if (ec) {
    errs() << "cannot list " << path << ": " << ec.message() << "\n";
    return false;
  }
  std::sort(found.begin(), found.end(),
            [](const Input &a, const Input &b) { return a.name < b.name; });
  llvm::append_range(inputs, found);
  return true;
}

static bool readExpected(StringRef path, StringSet<> &expected) {
  auto buffer = MemoryBuffer::getFile(path);
  if (!buffer) {
    errs() << "cannot read " << path << "\n";
    return false;
  }
  SmallVector<StringRef> lines;
  (*buffer)->getBuffer().split(lines, '\n');
  for (StringRef line : lines) {
    line = line.trim();
    if (!line.empty() && !line.starts_with("#"))
      expected.insert(line);
  }
  return true;
}

static int usage() {
  errs() << "usage: orbek-variants [--expected-failures FILE] [--per-site] "
            "[--sim PATH [--sim-every-variant] [--cycles N]] [-j N] PATH...\n"
            "       orbek-variants --print-variant NAME FILE\n";
  return 2;
}

int main(int argc, char **argv) {
  std::string expectedPath, printName;
  CheckOptions options;
  unsigned jobs = 0;
  std::vector<std::string> paths;
  for (int i = 1; i < argc; ++i) {
    StringRef arg = argv[i];
    bool hasValue = i + 1 < argc;
    if (arg == "--expected-failures" && hasValue)
      expectedPath = argv[++i];
    else if (arg == "--print-variant" && hasValue)
      printName = argv[++i];
    else if (arg == "--sim" && hasValue)
      options.simulator = argv[++i];
    else if (arg == "--cycles" && hasValue) {
      if (StringRef(argv[++i]).getAsInteger(10, options.cycles) ||
          !options.cycles)
        return usage();
    } else if (arg == "-j" && hasValue) {
      if (StringRef(argv[++i]).getAsInteger(10, jobs))
        return usage();
    } else if (arg == "--per-site")
      options.variants.perSite = true;
    else if (arg == "--sim-every-variant")
      options.simulateEvery = true;
    else if (arg.starts_with("-"))
      return usage();
    else
      paths.push_back(arg.str());
  }

  if (!printName.empty()) {
    if (paths.size() != 1)
      return usage();
    auto buffer = MemoryBuffer::getFile(paths.front());
    if (!buffer) {
      errs() << "cannot read " << paths.front() << "\n";
      return 2;
    }
    if (!printVariant((*buffer)->getBuffer(), printName, outs())) {
      errs() << "the input has no variant '" << printName << "'\n";
      return 1;
    }
    return 0;
  }

  if (!options.simulator.empty() && !sys::path::is_absolute(options.simulator)) {
    ErrorOr<std::string> found = sys::findProgramByName(options.simulator);
    if (!found) {
      errs() << "cannot find " << options.simulator << "\n";
      return 2;
    }
    options.simulator = *found;
  }

  std::vector<Input> inputs;
  for (const std::string &path : paths)
    if (!collect(path, inputs))
      return 2;
  StringSet<> expected;
  if (!expectedPath.empty() && !readExpected(expectedPath, expected))
    return 2;

  auto start = std::chrono::steady_clock::now();
  orbek::fuzz::initializeFuzzCheck();
  std::vector<InputReport> reports(inputs.size());
  {
    DefaultThreadPool pool(hardware_concurrency(jobs));
    for (size_t i = 0; i != inputs.size(); ++i)
      pool.async([&, i] {
        auto buffer = MemoryBuffer::getFile(inputs[i].path);
        if (!buffer) {
          reports[i].rejected = true;
          return;
        }
        reports[i] = checkVariants(inputs[i].name, (*buffer)->getBuffer(),
                                   options);
      });
    pool.wait();
  }

  size_t checked = 0, rejected = 0, variants = 0, known = 0, unexpected = 0,
         inputFaults = 0;
  size_t simulated = 0, compared = 0, variantRefusals = 0;
  std::map<std::string, size_t> refusals;
  StringSet<> failedKnown;
  for (auto [input, report] : llvm::zip(inputs, reports)) {
    if (report.rejected) {
      ++rejected;
      continue;
    }
    ++checked;
    variants += report.numVariants;
    if (report.simulated)
      ++simulated;
    else if (!report.simRefusal.empty())
      ++refusals["input: " + report.simRefusal];
    compared += report.numCompared;
    variantRefusals += report.variantRefusals.size();
    for (const std::string &why : report.variantRefusals)
      ++refusals["variant: " + why];
    for (const Failure &failure : report.failures) {
      if (failure.variant == "input")
        ++inputFaults;
      std::string key = input.name + " [" + failure.variant + "]";
      if (expected.contains(key)) {
        failedKnown.insert(key);
        ++known;
        outs() << "expected failure: " << key << ": " << failure.message
               << "\n";
      } else {
        ++unexpected;
        outs() << "FAILED: " << key << ": " << failure.message << "\n";
      }
    }
  }
  // An entry passes when its input was checked without that failure; the
  // entries of inputs of other runs are left alone.
  StringSet<> names;
  for (const Input &input : inputs)
    names.insert(input.name);
  size_t stale = 0;
  for (const auto &entry : expected)
    if (names.contains(entry.getKey().split(" [").first) &&
        !failedKnown.contains(entry.getKey())) {
      ++stale;
      outs() << "PASSES BUT LISTED: " << entry.getKey() << " (remove it from "
             << expectedPath << ")\n";
    }
  if (!options.simulator.empty()) {
    for (const auto &[why, count] : refusals)
      outs() << "the simulator refused (" << count << ") " << why << "\n";
    outs() << "simulated " << simulated << " inputs; compared " << compared
           << " variants and rewrites; " << variantRefusals
           << " refused by the simulator\n";
  }
  // The failures of an input itself are counted with its variants'.
  size_t passed = variants + inputFaults - known - unexpected;
  outs() << inputs.size() << " inputs: " << checked << " checked, "
         << rejected << " rejected; " << variants << " variants: " << passed
         << " passed, " << known << " expected failures, " << unexpected
         << " failed\n";
  std::chrono::duration<double> seconds =
      std::chrono::steady_clock::now() - start;
  errs() << "checked in " << format("%.1f", seconds.count()) << " s\n";
  return unexpected || stale ? 1 : 0;
}
