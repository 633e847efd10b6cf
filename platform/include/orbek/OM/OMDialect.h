#ifndef ORBEK_OM_OMDIALECT_H
#define ORBEK_OM_OMDIALECT_H

#include "mlir/IR/Dialect.h"

#include "orbek/OM/OMDialect.h.inc"

#endif // ORBEK_OM_OMDIALECT_H
