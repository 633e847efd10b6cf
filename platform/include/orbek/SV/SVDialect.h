#ifndef ORBEK_SV_SVDIALECT_H
#define ORBEK_SV_SVDIALECT_H

#include "mlir/IR/Dialect.h"

#include "orbek/SV/SVDialect.h.inc"

#endif // ORBEK_SV_SVDIALECT_H
