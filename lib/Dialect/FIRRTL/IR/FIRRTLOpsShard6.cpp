//===- FIRRTLOpsShard6.cpp - Generated op definitions, shard 6 -----------===//

#include "FIRRTLOpDefs.h"

#define GET_OP_DEFS_6
#include "orbek/Dialect/FIRRTL/IR/FIRRTLOps.cpp.inc"
