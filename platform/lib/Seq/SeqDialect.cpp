/*
 * Defines the seq dialect, whose initialize registers types through registerTypes.
 */
#include "orbek/Seq/SeqDialect.h"
#include "orbek/Seq/SeqTypes.h"

using namespace mlir;
using namespace orbek::seq;

#include "orbek/Seq/SeqDialect.cpp.inc"

void SeqDialect::initialize() { registerTypes(); }
