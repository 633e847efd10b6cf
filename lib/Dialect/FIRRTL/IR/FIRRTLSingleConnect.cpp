//===- FIRRTLSingleConnect.cpp - The one connect driving a value ----------===//

#include "orbek/Dialect/FIRRTL/IR/FIRRTLSingleConnect.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLOps.h"

using namespace mlir;
using namespace orbek::firrtl;

Value orbek::firrtl::getConnectDest(Operation *op) {
  auto connect = dyn_cast<FConnectLike>(op);
  if (!connect || op->getNumOperands() < 2)
    return {};
  return connect.getDest();
}

MatchingConnectOp orbek::firrtl::getSingleConnectUserOf(Value value) {
  if (!value)
    return {};
  Block *block = value.getParentBlock();
  MatchingConnectOp connect;
  for (Operation *user : value.getUsers()) {
    // Accesses may drive a part of the value behind the connect's back.
    if (isa<SubfieldOp, SubindexOp, SubaccessOp, AttachOp>(user))
      return {};
    if (getConnectDest(user) != value)
      continue;
    auto matching = dyn_cast<MatchingConnectOp>(user);
    if (!matching || user->getBlock() != block ||
        (connect && connect != matching))
      return {};
    connect = matching;
  }
  return connect;
}
