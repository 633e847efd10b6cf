#include "orbek/Seq/SeqDialect.h"

using namespace mlir;
using namespace orbek::seq;

#include "orbek/Seq/SeqDialect.cpp.inc"

void SeqDialect::initialize() {}
