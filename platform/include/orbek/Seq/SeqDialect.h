#ifndef ORBEK_SEQ_SEQDIALECT_H
#define ORBEK_SEQ_SEQDIALECT_H

#include "mlir/IR/Dialect.h"

#include "orbek/Seq/SeqDialect.h.inc"

#endif // ORBEK_SEQ_SEQDIALECT_H
