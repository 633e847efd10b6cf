//===- orbek-fuzz.cpp - libFuzzer entry point -----------------------------===//
//
// Feeds each input through the shared check; a failed property aborts, so
// libFuzzer keeps the input as a crash artifact.
//
//===----------------------------------------------------------------------===//

#include "FuzzCheck.h"

#include "llvm/Support/raw_ostream.h"
#include <cstdint>
#include <cstdlib>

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
