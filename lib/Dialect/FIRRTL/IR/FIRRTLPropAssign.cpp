//===- FIRRTLPropAssign.cpp - Property assignment and single drivers ------===//

#include "orbek/Dialect/FIRRTL/IR/FIRRTLSingleConnect.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLOps.h"
#include "llvm/ADT/DenseMap.h"

using namespace mlir;
using namespace orbek;
using namespace orbek::firrtl;

/// Reports, on `driver`, that `other` drives its destination as well.
static LogicalResult emitMultipleDrivers(Operation *driver, Operation *other) {
  InFlightDiagnostic diag = mlir::emitError(driver->getLoc())
                            << "destination cannot be driven by multiple "
                               "operations";
  diag.attachNote(other->getLoc()) << "other driver is here";
  return failure();
}


LogicalResult firrtl::checkSingleConnect(FConnectLike connect) {
  Operation *self = connect.getOperation();
  if (!self || self->getNumOperands() < 2)
    return success();
  Value dest = connect.getDest();
  for (Operation *user : dest.getUsers()) {
    if (user == self)
      continue;
    if (getConnectDest(user) == dest)
      return emitMultipleDrivers(self, user);
  }
  return success();
}

/// Whether `op` comes before `other` in their common block; ops of
/// different blocks keep the order in which they were found.
static bool isBefore(Operation *op, Operation *other) {
  return op->getBlock() == other->getBlock() && op->isBeforeInBlock(other);
}

namespace {
/// A connect-like op driving an input port of an object through `access`.
struct PortDriver {
  Operation *driver;
  Value access;
  uint64_t port;
};
} // namespace

/// The drivers of the input ports of `object`, through any of its field
/// accesses. Ops not verified yet are read defensively.
static SmallVector<PortDriver> getInputPortDrivers(Value object,
                                                   ClassType type) {
  SmallVector<PortDriver> drivers;
  for (Operation *user : object.getUsers()) {
    auto access = dyn_cast<ObjectSubfieldOp>(user);
    if (!access || user->getNumResults() != 1 || user->getOperand(0) != object)
      continue;
    IntegerAttr indexAttr = access.getIndexAttr();
    if (!indexAttr)
      continue;
    uint64_t port = indexAttr.getValue().getLimitedValue();
    if (port >= type.getNumElements() ||
        type.getElement(port).direction != Direction::In)
      continue;
    Value field = user->getResult(0);
    for (Operation *fieldUser : field.getUsers())
      if (getConnectDest(fieldUser) == field)
        drivers.push_back({fieldUser, field, port});
  }
  return drivers;
}

LogicalResult firrtl::checkSingleObjectPortDrivers(Value object) {
  auto type = dyn_cast<ClassType>(object.getType());
  if (!type)
    return success();
  SmallVector<PortDriver> drivers = getInputPortDrivers(object, type);

  // The first driver of each port; any driver through another access
  // conflicts with it. Drivers through one access are left to the check of
  // each driver.
  llvm::DenseMap<uint64_t, const PortDriver *> firstDrivers;
  for (const PortDriver &driver : drivers) {
    auto [it, inserted] = firstDrivers.try_emplace(driver.port, &driver);
    if (!inserted && isBefore(driver.driver, it->second->driver))
      it->second = &driver;
  }
  const PortDriver *later = nullptr;
  for (const PortDriver &driver : drivers) {
    const PortDriver *first = firstDrivers.lookup(driver.port);
    if (driver.access == first->access)
      continue;
    if (!later || isBefore(driver.driver, later->driver))
      later = &driver;
  }
  if (!later)
    return success();
  return emitMultipleDrivers(later->driver,
                             firstDrivers.lookup(later->port)->driver);
}

LogicalResult PropAssignOp::verify() {
  if (failed(checkConnectFlow(*this)))
    return failure();
  return checkSingleConnect(*this);
}
