//===- FIRRTLOpsShard7.cpp - Generated op definitions, shard 7 -----------===//

#include "FIRRTLOpDefs.h"

#define GET_OP_DEFS_7
#include "orbek/Dialect/FIRRTL/IR/FIRRTLOps.cpp.inc"
