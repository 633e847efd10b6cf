#ifndef ORBEK_HW_HWOPS_H
#define ORBEK_HW_HWOPS_H

#include "orbek/HW/HWAttributes.h"
#include "orbek/HW/HWDialect.h"
#include "orbek/HW/HWSymbolConstraints.h"
#include "mlir/Bytecode/BytecodeOpInterface.h"
#include "mlir/IR/Builders.h"
#include "mlir/IR/BuiltinAttributes.h"
#include "mlir/IR/OpDefinition.h"
#include "mlir/IR/OpImplementation.h"
#include "mlir/IR/SymbolTable.h"
#include "llvm/ADT/DenseMap.h"

#define GET_OP_CLASSES
#include "orbek/HW/HWOps.h.inc"

#endif // ORBEK_HW_HWOPS_H
