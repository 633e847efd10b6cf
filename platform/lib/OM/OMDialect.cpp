/*
 * Defines the OM dialect; initialize registers no operations, types or attributes.
 */
#include "orbek/OM/OMDialect.h"

using namespace mlir;
using namespace orbek::om;

#include "orbek/OM/OMDialect.cpp.inc"

void OMDialect::initialize() {}
