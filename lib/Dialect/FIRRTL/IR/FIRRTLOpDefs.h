//===- FIRRTLOpDefs.h - What the generated op definitions need ------------===//
//
// The generated op definitions are compiled in shards (FIRRTLOps.cpp and
// FIRRTLOpsShard<k>.cpp); each shard includes this header first.
//
//===----------------------------------------------------------------------===//

#ifndef ORBEK_LIB_DIALECT_FIRRTL_FIRRTLOPDEFS_H
#define ORBEK_LIB_DIALECT_FIRRTL_FIRRTLOPDEFS_H

#include "orbek/Dialect/FIRRTL/IR/FIRRTLAsmDirectives.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLOps.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLVerifSyntax.h"

#include "FIRRTLOpBuilders.h"

#endif // ORBEK_LIB_DIALECT_FIRRTL_FIRRTLOPDEFS_H
