/*
 * Finds the operation behind a field: its value's defining op or, for a block argument, the op
 * around the block.
 */
#include "orbek/Support/FieldRef.h"
#include "mlir/IR/Block.h"
#include "mlir/IR/Operation.h"

using namespace mlir;

Operation *orbek::FieldRef::getDefiningOp() const {
  if (!value)
    return nullptr;
  if (auto *op = value.getDefiningOp())
    return op;
  return cast<BlockArgument>(value).getOwner()->getParentOp();
}
