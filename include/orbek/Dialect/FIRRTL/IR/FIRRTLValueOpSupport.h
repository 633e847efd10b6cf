//===- FIRRTLValueOpSupport.h - Support of the value op classes -*- C++ -*-===//
//
// What the generated classes of the constant, aggregate-access, enum and
// cast ops need beyond the primitive ops' support: the integer types of
// their properties and the custom directives of their declarative formats.
//
//===----------------------------------------------------------------------===//

#ifndef ORBEK_DIALECT_FIRRTL_FIRRTLVALUEOPSUPPORT_H
#define ORBEK_DIALECT_FIRRTL_FIRRTLVALUEOPSUPPORT_H

#include "orbek/Dialect/FIRRTL/IR/FIRRTLAsmDirectives.h"
#include "llvm/ADT/APSInt.h"

// The any-type directive, `parseAnyType` and `printAnyType`, is the untyped
// form of the typed type directive and lives next to it.

#endif // ORBEK_DIALECT_FIRRTL_FIRRTLVALUEOPSUPPORT_H
