//===- FIRRTLOpsShard1.cpp - Generated op definitions, shard 1 -----------===//

#include "FIRRTLOpDefs.h"

#define GET_OP_DEFS_1
#include "orbek/Dialect/FIRRTL/IR/FIRRTLOps.cpp.inc"
