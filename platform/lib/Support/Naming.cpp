//===- Naming.cpp - Choosing between two names ----------------------------===//

#include "orbek/Support/Naming.h"

using namespace llvm;

// Argument order does not affect the result: "clock" beats "_T" and an empty name, "ab" beats
// "abc", and "a" beats "b".
StringRef orbek::chooseName(StringRef name1, StringRef name2) {
  if (name1.empty())
    return name2;
  if (name2.empty())
    return name1;
  bool temp1 = name1.starts_with("_"), temp2 = name2.starts_with("_");
  if (temp1 != temp2)
    return temp1 ? name2 : name1;
  if (name1.size() != name2.size())
    return name1.size() < name2.size() ? name1 : name2;
  return name2 < name1 ? name2 : name1;
}
