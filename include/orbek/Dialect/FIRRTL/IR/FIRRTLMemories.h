//===- FIRRTLMemories.h - Port kinds of memories ----------------*- C++ -*-===//
//
// What code outside the memory op uses to take a memory's ports apart.
//
//===----------------------------------------------------------------------===//

#ifndef ORBEK_DIALECT_FIRRTL_FIRRTLMEMORIES_H
#define ORBEK_DIALECT_FIRRTL_FIRRTLMEMORIES_H

#include "orbek/Dialect/FIRRTL/IR/FIRRTLOps.h"

namespace orbek::firrtl {

/// The kind of a memory port of type `type`, from the set of its bundle's
/// field names: {addr, en, clk, data} is a read port, the same with mask a
/// write port, {addr, en, clk, rdata, wmode, wdata, wmask} a read-write port,
/// anything else (also a null type or a type that is no bundle) a debug port.
MemOp::PortKind getMemPortKindFromType(FIRRTLType type);

/// The name of a port kind in messages: "read", "write", "readwrite", "dbg".
llvm::StringRef stringifyMemPortKind(MemOp::PortKind kind);

} // namespace orbek::firrtl

#endif // ORBEK_DIALECT_FIRRTL_FIRRTLMEMORIES_H
