//===- FIRRTLSingleConnect.cpp - The one connect driving a value ----------===//

#include "orbek/Dialect/FIRRTL/IR/FIRRTLSingleConnect.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLOps.h"

using namespace mlir;
using namespace orbek::firrtl;

MatchingConnectOp orbek::firrtl::getSingleConnectUserOf(Value value) {
  if (!value)
    return {};
  Block *block = value.getParentBlock();
  MatchingConnectOp connect;
  for (Operation *user : value.getUsers()) {
    // Accesses may drive a part of the value behind the connect's back.
    if (isa<SubfieldOp, SubindexOp, SubaccessOp, AttachOp>(user))
      return {};
    auto connectLike = dyn_cast<FConnectLike>(user);
    if (!connectLike || user->getNumOperands() < 2 ||
        connectLike.getDest() != value)
      continue;
    auto matching = dyn_cast<MatchingConnectOp>(user);
    if (!matching || user->getBlock() != block ||
        (connect && connect != matching))
      return {};
    connect = matching;
  }
  return connect;
}
