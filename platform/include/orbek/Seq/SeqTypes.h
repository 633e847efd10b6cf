#ifndef ORBEK_SEQ_SEQTYPES_H
#define ORBEK_SEQ_SEQTYPES_H

#include "mlir/IR/Types.h"

#define GET_TYPEDEF_CLASSES
#include "orbek/Seq/SeqTypes.h.inc"

#endif // ORBEK_SEQ_SEQTYPES_H
