//===- CHIRRTLOps.h - Ops of the chirrtl dialect ----------------*- C++ -*-===//

#ifndef ORBEK_DIALECT_FIRRTL_CHIRRTLOPS_H
#define ORBEK_DIALECT_FIRRTL_CHIRRTLOPS_H

#include "orbek/Dialect/FIRRTL/IR/CHIRRTLDialect.h"
#include "orbek/Dialect/FIRRTL/IR/CHIRRTLTypes.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLAttributes.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLEnums.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLOpInterfaces.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLTraitQuery.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLTypes.h"
#include "orbek/HW/HWAttributes.h"
#include "orbek/HW/InnerSymbolTable.h"

#include "mlir/Bytecode/BytecodeOpInterface.h"
#include "mlir/IR/Builders.h"
#include "mlir/IR/OpDefinition.h"
#include "mlir/IR/OpImplementation.h"
#include "mlir/Interfaces/InferTypeOpInterface.h"

#define GET_OP_CLASSES
#include "orbek/Dialect/FIRRTL/IR/CHIRRTL.h.inc"

#endif // ORBEK_DIALECT_FIRRTL_CHIRRTLOPS_H
