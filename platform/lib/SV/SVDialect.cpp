#include "orbek/SV/SVDialect.h"

using namespace mlir;
using namespace orbek::sv;

#include "orbek/SV/SVDialect.cpp.inc"

void SVDialect::initialize() {}
