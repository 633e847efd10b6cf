#include "orbek/HW/HWDialect.h"

using namespace mlir;
using namespace orbek::hw;

#include "orbek/HW/HWDialect.cpp.inc"

void HWDialect::initialize() {
  registerAttributes();
  registerTypes();
  registerOps();
}
