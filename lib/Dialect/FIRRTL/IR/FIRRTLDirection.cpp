/*
 * Converts directions to and from the boolean array attribute that stores them, where true stands
 * for output, and prints them as words. Packing and unpacking both keep length and order, so entry
 * i of the attribute belongs to entry i of the list.
 */
#include "orbek/Dialect/FIRRTL/IR/FIRRTLDirection.h"

using namespace mlir;
using namespace orbek::firrtl;

DenseBoolArrayAttr direction::packAttribute(MLIRContext *context,
                                            ArrayRef<Direction> directions) {
  SmallVector<bool> isOutput;
  isOutput.reserve(directions.size());
  for (Direction dir : directions)
    isOutput.push_back(dir == Direction::Out);
  return DenseBoolArrayAttr::get(context, isOutput);
}

DenseBoolArrayAttr direction::packAttribute(MLIRContext *context,
                                            ArrayRef<bool> isOutput) {
  return DenseBoolArrayAttr::get(context, isOutput);
}

// An empty array unpacks to an empty list.
SmallVector<Direction> direction::unpackAttribute(DenseBoolArrayAttr attr) {
  SmallVector<Direction> directions;
  directions.reserve(attr.size());
  // The raw bytes: an unverified array may hold bytes that are no `bool`.
  for (char isOutput : attr.getRawData())
    directions.push_back(isOutput != 0 ? Direction::Out : Direction::In);
  return directions;
}

llvm::raw_ostream &orbek::firrtl::operator<<(llvm::raw_ostream &os,
                                             const Direction &direction) {
  // Any nonzero enumerator prints as "out", so the input direction has to keep the value zero.
  return os << (static_cast<uint32_t>(direction) ? "out" : "in");
}
