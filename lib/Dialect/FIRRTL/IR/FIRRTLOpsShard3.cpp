//===- FIRRTLOpsShard3.cpp - Generated op definitions, shard 3 -----------===//

#include "FIRRTLOpDefs.h"

#define GET_OP_DEFS_3
#include "orbek/Dialect/FIRRTL/IR/FIRRTLOps.cpp.inc"
