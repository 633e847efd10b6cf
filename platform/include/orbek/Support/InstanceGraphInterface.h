#ifndef ORBEK_SUPPORT_INSTANCEGRAPHINTERFACE_H
#define ORBEK_SUPPORT_INSTANCEGRAPHINTERFACE_H

#include "mlir/IR/BuiltinAttributes.h"
#include "mlir/IR/OpDefinition.h"
#include "mlir/IR/SymbolTable.h"
#include "llvm/ADT/SmallVector.h"

#include "orbek/Support/InstanceGraphInterface.h.inc"

#endif // ORBEK_SUPPORT_INSTANCEGRAPHINTERFACE_H
