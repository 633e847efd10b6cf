//===- CHIRRTLTypes.h - Types of the chirrtl dialect ------------*- C++ -*-===//
//
// `CMemoryType`, a behavioral memory of N words of one passive FIRRTL base
// type, and `CMemoryPortType`, the handle of one of its ports. Neither is a
// FIRRTL type.
//
//===----------------------------------------------------------------------===//

#ifndef ORBEK_DIALECT_FIRRTL_CHIRRTLTYPES_H
#define ORBEK_DIALECT_FIRRTL_CHIRRTLTYPES_H

#include "orbek/Dialect/FIRRTL/IR/CHIRRTLDialect.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLTypes.h"
#include "mlir/IR/Types.h"

#define GET_TYPEDEF_CLASSES
#include "orbek/Dialect/FIRRTL/IR/CHIRRTLTypes.h.inc"

#endif // ORBEK_DIALECT_FIRRTL_CHIRRTLTYPES_H
