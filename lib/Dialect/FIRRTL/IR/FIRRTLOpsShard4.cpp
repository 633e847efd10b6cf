//===- FIRRTLOpsShard4.cpp - Generated op definitions, shard 4 -----------===//

#include "FIRRTLOpDefs.h"

#define GET_OP_DEFS_4
#include "orbek/Dialect/FIRRTL/IR/FIRRTLOps.cpp.inc"
