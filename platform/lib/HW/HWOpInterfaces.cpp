#include "orbek/HW/HWOpInterfaces.h"

using namespace mlir;
using namespace orbek::hw;

#include "orbek/HW/HWOpInterfaces.cpp.inc"
