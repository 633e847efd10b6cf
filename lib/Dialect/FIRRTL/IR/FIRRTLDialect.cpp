#include "orbek/Dialect/FIRRTL/IR/FIRRTLDialect.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLAttributes.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLOps.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLTypes.h"
#include "orbek/Dialect/FIRRTL/Transforms/FIRRTLIntrinsicLowering.h"
#include "mlir/Interfaces/FoldInterfaces.h"

using namespace mlir;
using namespace orbek::firrtl;

#include "orbek/Dialect/FIRRTL/IR/FIRRTLDialect.cpp.inc"

namespace {
/// Constants that folds make or move stay in the layer block that uses
/// them, so that a layer block keeps its own constants rather than reading
/// them from outside.
struct FIRRTLFoldInterface : public DialectFoldInterface {
  using DialectFoldInterface::DialectFoldInterface;

  bool shouldMaterializeInto(Region *region) const final {
    return isa<LayerBlockOp>(region->getParentOp());
  }
};
} // namespace

void FIRRTLDialect::initialize() {
  registerTypes();
  registerAttributes();
  registerOperations();
  addInterfaces<FIRRTLIntrinsicLoweringDialectInterface, FIRRTLFoldInterface>();
}
