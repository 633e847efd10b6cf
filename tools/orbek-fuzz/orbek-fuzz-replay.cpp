//===- orbek-fuzz-replay.cpp - Replays inputs through the fuzz check ------===//
//
// Runs the fuzz target's check without libFuzzer, so that any compiler builds
// it and the test suite can run it deterministically.
//
//   orbek-fuzz-replay [--known-failures FILE] [--write-seeds DIR] [--split]
//                     [--explain-rejections] PATH...
//
// A directory stands for every `.mlir` file under it that holds a `RUN:` line,
// each split at `// -----` into chunks named `<relative path>#<index>`. A
// file is one input, or its chunks with `--split`. Every chunk that fails the
// check is printed; the run fails if any failure is not listed in the
// known-failures file (one chunk name a line; `#` at a line's start makes a
// comment), or if a listed chunk passes.
//
// `--write-seeds` writes the chunks, without their comment lines and without
// the known failures, to DIR as a fuzzing corpus instead.
// `--explain-rejections` prints why each rejected chunk did not verify.
//
//===----------------------------------------------------------------------===//

#include "FuzzCheck.h"

#include "llvm/ADT/StringSet.h"
#include "llvm/Support/FileSystem.h"
#include "llvm/Support/MemoryBuffer.h"
#include "llvm/Support/Path.h"
#include "llvm/Support/raw_ostream.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace llvm;

namespace {
struct Chunk {
  std::string name;
  std::string text;
};

void splitInto(StringRef name, StringRef text, std::vector<Chunk> &chunks) {
  SmallVector<StringRef> pieces;
  text.split(pieces, "// -----");
  for (size_t i = 0; i < pieces.size(); ++i)
    if (!pieces[i].trim().empty())
      chunks.push_back({(name + "#" + Twine(i)).str(), pieces[i].str()});
}

bool collect(StringRef path, bool split, std::vector<Chunk> &chunks) {
  if (!sys::fs::is_directory(path)) {
    auto buffer = MemoryBuffer::getFile(path, /*IsText=*/false);
    if (!buffer) {
      errs() << "cannot read " << path << "\n";
      return false;
    }
    if (split)
      splitInto(path, (*buffer)->getBuffer(), chunks);
    else
      chunks.push_back({path.str(), (*buffer)->getBuffer().str()});
    return true;
  }
  std::vector<std::string> files;
  std::error_code ec;
  for (sys::fs::recursive_directory_iterator it(path, ec), end;
       it != end && !ec; it.increment(ec))
    if (sys::path::extension(it->path()) == ".mlir")
      files.push_back(it->path());
  if (ec) {
    errs() << "cannot list " << path << ": " << ec.message() << "\n";
    return false;
  }
  std::sort(files.begin(), files.end());
  for (const std::string &file : files) {
    auto buffer = MemoryBuffer::getFile(file);
    if (!buffer || !(*buffer)->getBuffer().contains("RUN:"))
      continue;
    StringRef relative = StringRef(file).drop_front(path.size());
    relative.consume_front("/");
    splitInto(relative, (*buffer)->getBuffer(), chunks);
  }
  return true;
}
} // namespace

int main(int argc, char **argv) {
  std::string knownFailuresPath, seedDir;
  bool split = false, explain = false;
  std::vector<std::string> paths;
  for (int i = 1; i < argc; ++i) {
    StringRef arg = argv[i];
    if ((arg == "--known-failures" || arg == "--write-seeds") && i + 1 < argc)
      (arg == "--known-failures" ? knownFailuresPath : seedDir) = argv[++i];
    else if (arg == "--split")
      split = true;
    else if (arg == "--explain-rejections")
      explain = true;
    else if (arg.starts_with("-")) {
      errs()
          << "usage: orbek-fuzz-replay [--known-failures FILE] "
             "[--write-seeds DIR] [--split] [--explain-rejections] PATH...\n";
      return 2;
    } else
      paths.push_back(arg.str());
  }

  std::vector<Chunk> chunks;
  for (const std::string &path : paths)
    if (!collect(path, split, chunks))
      return 2;

  StringSet<> known;
  if (!knownFailuresPath.empty()) {
    auto buffer = MemoryBuffer::getFile(knownFailuresPath);
    if (!buffer) {
      errs() << "cannot read " << knownFailuresPath << "\n";
      return 2;
    }
    SmallVector<StringRef> lines;
    (*buffer)->getBuffer().split(lines, '\n');
    for (StringRef line : lines) {
      line = line.trim();
      if (!line.empty() && !line.starts_with("#"))
        known.insert(line);
    }
  }

  if (!seedDir.empty()) {
    if (sys::fs::create_directories(seedDir)) {
      errs() << "cannot create " << seedDir << "\n";
      return 2;
    }
    size_t written = 0;
    for (const Chunk &chunk : chunks) {
      // A known failure would only make the fuzzer report it again.
      if (known.contains(chunk.name))
        continue;
      std::string file = chunk.name;
      std::replace(file.begin(), file.end(), '/', '_');
      std::error_code ec;
      raw_fd_ostream os((seedDir + "/" + file).c_str(), ec);
      if (ec) {
        errs() << "cannot write " << file << ": " << ec.message() << "\n";
        return 2;
      }
      // Comment lines only cost the fuzzer mutations that change nothing.
      SmallVector<StringRef> lines;
      StringRef(chunk.text).split(lines, '\n');
      for (StringRef line : lines)
        if (!line.ltrim().starts_with("//"))
          os << line << "\n";
      ++written;
    }
    outs() << "wrote " << written << " seeds to " << seedDir << "\n";
    return 0;
  }

  orbek::fuzz::initializeFuzzCheck();
  size_t passed = 0, rejected = 0, unexpected = 0;
  StringSet<> failedKnown;
  for (const Chunk &chunk : chunks) {
    std::string message;
    switch (orbek::fuzz::checkInput(chunk.text, message, explain)) {
    case orbek::fuzz::CheckResult::Rejected:
      ++rejected;
      if (explain)
        outs() << "rejected: " << chunk.name << ": " << message << "\n";
      break;
    case orbek::fuzz::CheckResult::Passed:
      ++passed;
      break;
    case orbek::fuzz::CheckResult::Failed:
      if (known.contains(chunk.name)) {
        failedKnown.insert(chunk.name);
        outs() << "known failure: " << chunk.name << ": " << message << "\n";
      } else {
        ++unexpected;
        outs() << "FAILED: " << chunk.name << ": " << message << "\n";
      }
      break;
    }
  }
  size_t fixed = 0;
  for (const auto &entry : known)
    if (!failedKnown.contains(entry.getKey())) {
      ++fixed;
      outs() << "PASSES BUT LISTED: " << entry.getKey() << " (remove it from "
             << knownFailuresPath << ")\n";
    }
  outs() << chunks.size() << " inputs: " << passed << " passed, " << rejected
         << " rejected, " << failedKnown.size() << " known failures, "
         << unexpected << " failed\n";
  return unexpected || fixed ? 1 : 0;
}
