//===- SeqEnums.cpp - Enumerations of the seq dialect ---------------------===//

#include "orbek/Seq/SeqEnums.h"

#include "orbek/Seq/SeqEnums.cpp.inc"
