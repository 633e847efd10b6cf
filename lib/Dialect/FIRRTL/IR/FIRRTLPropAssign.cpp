//===- FIRRTLPropAssign.cpp - Property assignment and single drivers ------===//

#include "orbek/Dialect/FIRRTL/IR/FIRRTLSingleConnect.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLOps.h"

using namespace mlir;
using namespace orbek;
using namespace orbek::firrtl;

LogicalResult firrtl::checkSingleConnect(FConnectLike connect) {
  Operation *self = connect.getOperation();
  if (!self || self->getNumOperands() < 2)
    return success();
  Value dest = connect.getDest();
  for (Operation *user : dest.getUsers()) {
    if (user == self)
      continue;
    auto other = dyn_cast<FConnectLike>(user);
    if (!other || user->getNumOperands() < 2 || other.getDest() != dest)
      continue;
    InFlightDiagnostic diag = mlir::emitError(self->getLoc())
                              << "destination cannot be driven by multiple "
                                 "operations";
    diag.attachNote(user->getLoc()) << "other driver is here";
    return failure();
  }
  return success();
}

LogicalResult PropAssignOp::verify() {
  if (failed(checkConnectFlow(*this)))
    return failure();
  return checkSingleConnect(*this);
}
