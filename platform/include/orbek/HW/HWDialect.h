#ifndef ORBEK_HW_HWDIALECT_H
#define ORBEK_HW_HWDIALECT_H

#include "mlir/IR/Dialect.h"

#include "orbek/HW/HWDialect.h.inc"

#endif // ORBEK_HW_HWDIALECT_H
