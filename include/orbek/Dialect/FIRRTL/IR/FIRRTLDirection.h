//===- FIRRTLDirection.h - Port directions ----------------------*- C++ -*-===//
//
// The direction of a port and its compact storage: the ports of a module or
// an instance keep their directions as one dense boolean array, true meaning
// output.
//
//===----------------------------------------------------------------------===//

#ifndef ORBEK_DIALECT_FIRRTL_FIRRTLDIRECTION_H
#define ORBEK_DIALECT_FIRRTL_FIRRTLDIRECTION_H

#include "mlir/IR/BuiltinAttributes.h"
#include "mlir/Support/LLVM.h"
#include "llvm/ADT/SmallVector.h"
#include "llvm/Support/raw_ostream.h"
#include <cstdint>

namespace orbek::firrtl {

/// The direction of a port.
enum class Direction : uint32_t { In = 0, Out = 1 };

namespace direction {

/// The opposite direction.
inline Direction flip(Direction direction) {
  return direction == Direction::In ? Direction::Out : Direction::In;
}

/// Packs directions into a dense boolean array, true for `Out`.
mlir::DenseBoolArrayAttr packAttribute(mlir::MLIRContext *context,
                                       llvm::ArrayRef<Direction> directions);

/// Packs already computed output flags.
mlir::DenseBoolArrayAttr packAttribute(mlir::MLIRContext *context,
                                       llvm::ArrayRef<bool> isOutput);

/// Unpacks a dense boolean array into directions, true giving `Out`.
llvm::SmallVector<Direction> unpackAttribute(mlir::DenseBoolArrayAttr attr);

} // namespace direction

/// Writes "in" or "out".
llvm::raw_ostream &operator<<(llvm::raw_ostream &os,
                              const Direction &direction);

} // namespace orbek::firrtl

#endif // ORBEK_DIALECT_FIRRTL_FIRRTLDIRECTION_H
