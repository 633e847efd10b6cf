#ifndef ORBEK_SV_SVOPS_H
#define ORBEK_SV_SVOPS_H

#include "orbek/HW/HWSymbolConstraints.h"
#include "orbek/SV/SVDialect.h"
#include "mlir/Bytecode/BytecodeOpInterface.h"
#include "mlir/IR/Builders.h"
#include "mlir/IR/BuiltinAttributes.h"
#include "mlir/IR/OpDefinition.h"
#include "mlir/IR/OpImplementation.h"
#include "mlir/IR/SymbolTable.h"

#define GET_OP_CLASSES
#include "orbek/SV/SVOps.h.inc"

#endif // ORBEK_SV_SVOPS_H
