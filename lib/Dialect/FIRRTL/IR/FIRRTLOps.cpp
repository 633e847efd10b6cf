//===- FIRRTLOps.cpp - Op classes and their registration ------------------===//
//
// The dialect's op registration and the first shard of the generated op
// definitions; the other shards are FIRRTLOpsShard<k>.cpp. The hand-written
// parts of each op family live in files of their own.
//
//===----------------------------------------------------------------------===//

#include "FIRRTLOpDefs.h"

using namespace mlir;
using namespace orbek;
using namespace orbek::firrtl;

#define GET_OP_DEFS_0
#include "orbek/Dialect/FIRRTL/IR/FIRRTLOps.cpp.inc"

void FIRRTLDialect::registerOperations() {
  // The shards register their ops in turn, together in sorted order of the
  // class names.
  registerFIRRTLDialectOperations(this);
}
