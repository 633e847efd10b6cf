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

#endif // ORBEK_DIALECT_FIRRTL_FIRRTLCONNECTS_H
