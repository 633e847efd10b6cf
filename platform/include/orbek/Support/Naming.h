//===- Naming.h - Choosing between two names --------------------*- C++ -*-===//

#ifndef ORBEK_SUPPORT_NAMING_H
#define ORBEK_SUPPORT_NAMING_H

#include "llvm/ADT/StringRef.h"

namespace orbek {

/// The better of two names for one signal: a name that does not start with
/// an underscore (a generated temporary) wins over one that does; then the
/// shorter; then the one that sorts first. Ties keep `name1`.
llvm::StringRef chooseName(llvm::StringRef name1, llvm::StringRef name2);

} // namespace orbek

#endif // ORBEK_SUPPORT_NAMING_H
