/*
 * Defines the SV dialect and registers the operations generated into SVOps.cpp.inc.
 */
#include "orbek/SV/SVDialect.h"
#include "orbek/SV/SVOps.h"

using namespace mlir;
using namespace orbek::sv;

#include "orbek/SV/SVDialect.cpp.inc"

void SVDialect::initialize() {
  addOperations<
#define GET_OP_LIST
#include "orbek/SV/SVOps.cpp.inc"
      >();
}
