//===- FIRRTLOpsShard2.cpp - Generated op definitions, shard 2 -----------===//

#include "FIRRTLOpDefs.h"

#define GET_OP_DEFS_2
#include "orbek/Dialect/FIRRTL/IR/FIRRTLOps.cpp.inc"
