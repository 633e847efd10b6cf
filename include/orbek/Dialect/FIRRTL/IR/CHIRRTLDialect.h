//===- CHIRRTLDialect.h - The chirrtl dialect -------------------*- C++ -*-===//

#ifndef ORBEK_DIALECT_FIRRTL_CHIRRTLDIALECT_H
#define ORBEK_DIALECT_FIRRTL_CHIRRTLDIALECT_H

#include "orbek/Dialect/FIRRTL/IR/FIRRTLDialect.h"
#include "mlir/IR/Dialect.h"
#include "mlir/IR/DialectImplementation.h"

#include "orbek/Dialect/FIRRTL/IR/CHIRRTLDialect.h.inc"

#endif // ORBEK_DIALECT_FIRRTL_CHIRRTLDIALECT_H
