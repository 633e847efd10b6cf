//===- Simulation.cpp - Runs the reference simulator on a circuit ---------===//

#include "Simulation.h"

#include "llvm/ADT/SmallVector.h"
#include "llvm/Support/FileSystem.h"
#include "llvm/Support/MemoryBuffer.h"
#include "llvm/Support/Program.h"
#include "llvm/Support/raw_ostream.h"

using namespace llvm;
using namespace orbek::variants;

namespace {
/// A temporary file, removed with the object.
struct TempFile {
  explicit TempFile(StringRef suffix) {
    // createTemporaryFile returns a true error code on failure; the cleared path then marks the
    // failure for `simulate` and keeps the destructor from removing anything.
    if (sys::fs::createTemporaryFile("orbek-variants", suffix, path))
      path.clear();
  }
  ~TempFile() {
    if (!path.empty())
      sys::fs::remove(path);
  }
  SmallString<128> path;
};
} // namespace

// An unreadable file reads as empty text, which gives an empty trace or "(no message)" further on.
static std::string readFile(StringRef path) {
  auto buffer = MemoryBuffer::getFile(path);
  return buffer ? (*buffer)->getBuffer().str() : std::string();
}

static std::string firstLine(StringRef text) {
  SmallVector<StringRef> lines;
  text.split(lines, '\n', -1, /*KeepEmpty=*/false);
  for (StringRef line : lines)
    if (!line.trim().empty())
      return line.trim().str();
  return "(no message)";
}

// The lines "cycle 3" and "  out = 01" give trace[3]["out"] = "01". Output lines before the first
// cycle header are dropped.
static Trace parseTrace(StringRef text) {
  Trace trace;
  std::map<std::string, std::string> *cycle = nullptr;
  SmallVector<StringRef> lines;
  text.split(lines, '\n');
  for (StringRef line : lines) {
    unsigned index;
    // The prefix is matched on the untrimmed line, so an indented output line is not taken for a
    // header. getAsInteger returns true on failure.
    if (line.consume_front("cycle ") && !line.trim().getAsInteger(10, index)) {
      cycle = &trace[index];
      continue;
    }
    // The separator has no trailing space because trimming removes it from a zero-width output:
    // "out =" still splits, into "out" and empty bits. Without a separator, split returns the
    // whole line as `path`, which the size test rejects.
    auto [path, bits] = line.trim().split(" =");
    if (cycle && path.size() != line.trim().size())
      (*cycle)[path.trim().str()] = bits.trim().str();
  }
  return trace;
}

SimResult orbek::variants::simulate(StringRef simulator, StringRef circuit,
                                    unsigned cycles, uint64_t seed) {
  SimResult result;
  TempFile input(".mlir"), output(".out"), errors(".err");
  if (input.path.empty() || output.path.empty() || errors.path.empty()) {
    result.message = "cannot create a temporary file";
    return result;
  }
  {
    // The enclosing scope closes the stream, so the circuit is flushed to disk before the
    // simulator opens it.
    std::error_code ec;
    raw_fd_ostream os(input.path, ec);
    if (ec) {
      result.message = "cannot write " + input.path.str().str();
      return result;
    }
    os << circuit;
  }
  std::string cyclesText = std::to_string(cycles), seedText =
                                                       std::to_string(seed);
  StringRef args[] = {simulator, input.path, "--cycles", cyclesText, "--seed",
                      seedText};
  // In order stdin, stdout and stderr; the empty name sends stdin to the null device.
  std::optional<StringRef> redirects[] = {StringRef(), StringRef(output.path),
                                          StringRef(errors.path)};
  std::string error;
  int rc = sys::ExecuteAndWait(simulator, args, std::nullopt, redirects,
                               /*SecondsToWait=*/60, /*MemoryLimit=*/0, &error);
  if (rc == 0) {
    result.status = SimResult::Ok;
    result.trace = parseTrace(readFile(output.path));
    return result;
  }
  // Exit code 3 alone means an unsupported circuit; a combinational loop (4) or a negative code,
  // such as from a timeout, is an Error.
  result.status = rc == 3 ? SimResult::Unsupported : SimResult::Error;
  result.message = rc < 0 ? "the simulator did not run: " + error
                          : "exit " + std::to_string(rc) + ": " +
                                firstLine(readFile(errors.path));
  return result;
}

// The check is one-way: cycles and outputs found only in `after` are ignored.
std::optional<std::string>
orbek::variants::compareTraces(const Trace &before, const Trace &after) {
  for (const auto &[cycle, outputs] : before) {
    auto got = after.find(cycle);
    if (got == after.end())
      return "cycle " + std::to_string(cycle) + " is missing";
    for (const auto &[path, bits] : outputs) {
      auto it = got->second.find(path);
      if (it == got->second.end())
        return "cycle " + std::to_string(cycle) + ": output " + path +
               " is missing";
      const std::string &now = it->second;
      // Widths must match even where every bit is unknown. "1x" before accepts "10" or "1x" after,
      // but not "xx", since the known 1 is lost.
      bool same = now.size() == bits.size();
      for (size_t i = 0; same && i != bits.size(); ++i)
        same = bits[i] == 'x' || bits[i] == now[i];
      if (!same)
        return "cycle " + std::to_string(cycle) + ": output " + path + " = " +
               bits + " before, " + now + " after";
    }
  }
  return std::nullopt;
}
