//===- FIRRTLMemories.h - Port kinds and summaries of memories --*- C++ -*-===//
//
// What code outside the memory op uses to take a memory's ports apart, and
// the flat record that describes a memory's configuration.
//
//===----------------------------------------------------------------------===//

#ifndef ORBEK_DIALECT_FIRRTL_FIRRTLMEMORIES_H
#define ORBEK_DIALECT_FIRRTL_FIRRTLMEMORIES_H

#include "orbek/Dialect/FIRRTL/IR/FIRRTLOps.h"
#include "orbek/Seq/SeqEnums.h"

namespace orbek::firrtl {

/// The kind of a memory port of type `type`, from the set of its bundle's
/// field names: {addr, en, clk, data} is a read port, the same with mask a
/// write port, {addr, en, clk, rdata, wmode, wdata, wmask} a read-write port,
/// anything else (also a null type or a type that is no bundle) a debug port.
MemOp::PortKind getMemPortKindFromType(FIRRTLType type);

/// The name of a port kind in messages: "read", "write", "readwrite", "dbg".
llvm::StringRef stringifyMemPortKind(MemOp::PortKind kind);

/// The configuration of a memory, as `MemOp::getSummary` condenses it. The
/// first eight fields bear the names of the `firrtl.memmodule` attributes.
struct FirMemory {
  size_t numReadPorts;
  size_t numWritePorts;
  /// Read-write and debug ports.
  size_t numReadWritePorts;
  /// 0 when the data type has no known width.
  size_t dataWidth;
  size_t depth;
  size_t readLatency;
  size_t writeLatency;
  size_t maskBits;
  seq::RUW readUnderWrite;
  /// Always 1.
  uint32_t writeUnderWrite;
  /// One ID per connection of a write port's clock: the number of the first
  /// write port whose clock has the same driver.
  llvm::SmallVector<int32_t> writeClockIDs;
  mlir::StringAttr modName;
  /// A mask of 0 or 1 bit counts as no mask.
  bool isMasked;
  MemoryInitAttr init;
  mlir::StringAttr prefix;
  mlir::Location loc;
  /// Left to the record's users; the summary clears them.
  bool consumerFlag = false;
  mlir::Operation *consumerOp = nullptr;

  mlir::StringAttr getFirMemoryName() const { return modName; }
};

} // namespace orbek::firrtl

#endif // ORBEK_DIALECT_FIRRTL_FIRRTLMEMORIES_H
