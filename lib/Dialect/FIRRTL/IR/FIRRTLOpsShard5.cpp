//===- FIRRTLOpsShard5.cpp - Generated op definitions, shard 5 -----------===//

#include "FIRRTLOpDefs.h"

#define GET_OP_DEFS_5
#include "orbek/Dialect/FIRRTL/IR/FIRRTLOps.cpp.inc"
