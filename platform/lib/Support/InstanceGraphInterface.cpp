#include "orbek/Support/InstanceGraphInterface.h"

using namespace mlir;
using namespace orbek::igraph;

#include "orbek/Support/InstanceGraphInterface.cpp.inc"
