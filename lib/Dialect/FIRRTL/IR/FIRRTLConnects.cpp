//===- FIRRTLConnects.cpp - Connects and attach ---------------------------===//
//
// The verifiers of `firrtl.connect`, `firrtl.matchingconnect` and
// `firrtl.attach`. The flow and const-connection rules they end with are in
// FIRRTLFlow.cpp.
//
//===----------------------------------------------------------------------===//

#include "orbek/Dialect/FIRRTL/IR/FIRRTLFlow.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLOps.h"

using namespace mlir;
using namespace orbek;
using namespace orbek::firrtl;

/// The rules both connects end with.
static LogicalResult verifyConnectRules(FConnectLike connect) {
  // The flow check comes first, so a connect that breaks both rules reports only the flow error.
  if (failed(checkConnectFlow(connect)))
    return failure();
  return checkConnectConditionality(connect);
}

// Two base types may differ as long as they are equivalent and the destination is wide enough; in
// every other pairing the types must be identical.
LogicalResult ConnectOp::verify() {
  Type destType = getDest().getType();
  Type srcType = getSrc().getType();
  auto destBase = dyn_cast<FIRRTLBaseType>(destType);
  auto srcBase = dyn_cast<FIRRTLBaseType>(srcType);
  if (destBase && srcBase) {
    if (destBase.containsAnalog() || srcBase.containsAnalog())
      return emitError("analog types may not be connected");
    if (!areTypesEquivalent(destBase, srcBase))
      return emitError("type mismatch between destination ")
             << destType << " and source " << srcType;
    // Equal widths pass: a uint<4> destination takes a uint<4> or uint<3> source, but a uint<3>
    // destination refuses a uint<4> one.
    if (!isTypeLarger(destBase, srcBase))
      return emitError("destination ")
             << destType << " is not as wide as the source " << srcType;
  } else if (destType != srcType) {
    // A base type paired with a non-base type also ends here, since the two can never be equal.
    return emitError("may not connect different non-base types");
  }
  return verifyConnectRules(*this);
}

LogicalResult MatchingConnectOp::verify() {
  // Integers and clocks, the common operands, are never analog; skip the
  // type's recursive properties for them.
  Type type = getDest().getType();
  if (!isa<UIntType, SIntType, ClockType>(type))
    if (auto destType = dyn_cast<FIRRTLType>(type))
      if (destType.containsAnalog())
        return emitError("analog types may not be connected");
  return verifyConnectRules(*this);
}

// Compares each known width with the first one found, skipping operands that are not analog or
// have no width. Widths 8, unknown, 8 match; 8, unknown, 4 do not. An empty list, or one without
// known widths, matches. AttachOp::canonicalize relies on this same test before merging two
// attaches, so the merged op still verifies.
bool orbek::firrtl::haveMatchingKnownWidths(ValueRange attached) {
  std::optional<int32_t> known;
  for (Value operand : attached) {
    auto analog = type_dyn_cast<AnalogType>(operand.getType());
    if (!analog)
      continue;
    int32_t width = analog.getWidthOrSentinel();
    // A negative sentinel means the width is not known yet, so it must not become the reference
    // width.
    if (width < 0)
      continue;
    if (!known)
      known = width;
    else if (*known != width)
      return false;
  }
  return true;
}

LogicalResult AttachOp::verify() {
  if (!haveMatchingKnownWidths(getAttached()))
    return emitOpError("is inavlid as not all known operand widths match");
  return success();
}
