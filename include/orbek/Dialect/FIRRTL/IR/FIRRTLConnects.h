//===- FIRRTLConnects.h - What the connect ops need -------------*- C++ -*-===//
//
// The syntax and the flow rules that the connect statements are defined
// with.
//
//===----------------------------------------------------------------------===//

#ifndef ORBEK_DIALECT_FIRRTL_FIRRTLCONNECTS_H
#define ORBEK_DIALECT_FIRRTL_FIRRTLCONNECTS_H

#include "orbek/Dialect/FIRRTL/IR/FIRRTLFlow.h"
#include "orbek/Support/OptionalBinaryOpTypeSyntax.h"
#include "mlir/IR/ValueRange.h"

namespace orbek {
namespace firrtl {

/// Whether the analog values of `attached` that have a known width all have
/// the same one, as one `firrtl.attach` of them requires. Values of unknown
/// width, and values that are not analog, are not compared.
bool haveMatchingKnownWidths(mlir::ValueRange attached);

} // namespace firrtl
} // namespace orbek

#endif // ORBEK_DIALECT_FIRRTL_FIRRTLCONNECTS_H
