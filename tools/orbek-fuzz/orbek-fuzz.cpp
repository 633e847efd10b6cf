//===- orbek-fuzz.cpp - libFuzzer entry point -----------------------------===//
//
// Feeds each input through the shared check; a failed property aborts, so
// libFuzzer keeps the input as a crash artifact.
//
// Byte-level mutations rarely turn one valid program into another, so half of
// the mutations work on lines and tokens instead: they copy a token of the
// input over another one, put an edge-case number in place of a number, or
// duplicate, drop or swap whole lines.
//
//===----------------------------------------------------------------------===//

#include "FuzzCheck.h"

#include "llvm/ADT/SmallVector.h"
#include "llvm/ADT/StringRef.h"
#include "llvm/Support/raw_ostream.h"
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

extern "C" size_t LLVMFuzzerMutate(uint8_t *data, size_t size, size_t maxSize);

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv) {
  orbek::fuzz::initializeFuzzCheck();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  std::string message;
  llvm::StringRef input(reinterpret_cast<const char *>(data), size);
  if (orbek::fuzz::checkInput(input, message) ==
      orbek::fuzz::CheckResult::Failed) {
    llvm::errs() << "orbek-fuzz: " << message << "\n";
    llvm::errs().flush();
    abort();
  }
  return 0;
}

namespace {
/// Widths, indices and values at the edges of the integer types the dialect
/// stores them in.
const char *const interestingNumbers[] = {"0",
                                          "1",
                                          "-1",
                                          "2",
                                          "7",
                                          "8",
                                          "31",
                                          "32",
                                          "63",
                                          "64",
                                          "65535",
                                          "65536",
                                          "16777215",
                                          "16777216",
                                          "2147483647",
                                          "-2147483648",
                                          "4294967295",
                                          "4294967296",
                                          "9223372036854775807"};

/// Splits `text` into tokens: identifiers (with `.`, `$`, `_`), numbers,
/// quoted strings and single punctuation characters.
void tokenize(llvm::StringRef text,
              llvm::SmallVectorImpl<std::pair<size_t, size_t>> &tokens) {
  for (size_t i = 0; i < text.size();) {
    char c = text[i];
    size_t start = i;
    if (std::isspace(static_cast<unsigned char>(c))) {
      ++i;
      continue;
    }
    if (std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.' ||
        c == '$' || c == '-') {
      ++i;
      while (i < text.size() &&
             (std::isalnum(static_cast<unsigned char>(text[i])) ||
              text[i] == '_' || text[i] == '.' || text[i] == '$'))
        ++i;
    } else if (c == '"') {
      ++i;
      while (i < text.size() && text[i] != '"' && text[i] != '\n')
        i += text[i] == '\\' ? 2 : 1;
      i = std::min(i + 1, text.size());
    } else {
      ++i;
    }
    tokens.push_back({start, i - start});
  }
}

size_t structuredMutate(uint8_t *data, size_t size, size_t maxSize,
                        std::mt19937 &rng) {
  std::string text(reinterpret_cast<const char *>(data), size);
  auto pick = [&](size_t n) {
    return std::uniform_int_distribution<size_t>(0, n - 1)(rng);
  };
  switch (pick(4)) {
  case 0:
  case 1: { // Copy one token over another, or a number over a number.
    llvm::SmallVector<std::pair<size_t, size_t>> tokens;
    tokenize(text, tokens);
    if (tokens.empty())
      return 0;
    auto [at, length] = tokens[pick(tokens.size())];
    std::string replacement;
    if (std::isdigit(static_cast<unsigned char>(text[at])) ||
        (text[at] == '-' && length > 1))
      replacement = interestingNumbers[pick(std::size(interestingNumbers))];
    else {
      auto [from, fromLength] = tokens[pick(tokens.size())];
      replacement = text.substr(from, fromLength);
    }
    text.replace(at, length, replacement);
    break;
  }
  default: { // Duplicate, drop or swap lines.
    llvm::SmallVector<llvm::StringRef> lines;
    llvm::StringRef(text).split(lines, '\n');
    if (lines.size() < 2)
      return 0;
    size_t a = pick(lines.size()), b = pick(lines.size());
    std::vector<std::string> out(lines.begin(), lines.end());
    switch (pick(3)) {
    case 0:
      out.insert(out.begin() + b, out[a]);
      break;
    case 1:
      out.erase(out.begin() + a);
      break;
    default:
      std::swap(out[a], out[b]);
      break;
    }
    text.clear();
    for (size_t i = 0; i < out.size(); ++i)
      text += out[i] + (i + 1 < out.size() ? "\n" : "");
    break;
  }
  }
  if (text.size() > maxSize)
    return 0;
  std::memcpy(data, text.data(), text.size());
  return text.size();
}
} // namespace

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t *data, size_t size,
                                          size_t maxSize, unsigned seed) {
  std::mt19937 rng(seed);
  if (rng() % 2) {
    if (size_t newSize = structuredMutate(data, size, maxSize, rng))
      return newSize;
  }
  return LLVMFuzzerMutate(data, size, maxSize);
}
