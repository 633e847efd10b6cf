//===- FIRRTLDeclarations.h - Helpers of the declaration ops ----*- C++ -*-===//
//
// What the declaration ops share with other ops beyond their generated
// classes.
//
//===----------------------------------------------------------------------===//

#ifndef ORBEK_DIALECT_FIRRTL_FIRRTLDECLARATIONS_H
#define ORBEK_DIALECT_FIRRTL_FIRRTLDECLARATIONS_H

#include "llvm/ADT/StringRef.h"

namespace orbek::firrtl {

/// The result name that a verbatim text suggests: after one leading
/// backtick, the longest prefix of ASCII letters, digits and underscores.
/// Empty when the text starts with anything else.
llvm::StringRef getVerbatimResultName(llvm::StringRef text);

} // namespace orbek::firrtl

#endif // ORBEK_DIALECT_FIRRTL_FIRRTLDECLARATIONS_H
