//===- FIRRTLMemOpVerifier.cpp - Verification of firrtl.mem ---------------===//
//
// The ports are checked one by one in result order, then the mask width and
// the port annotations. Every port type must be exactly the type its kind,
// the depth, the data type and the mask width give.
//
//===----------------------------------------------------------------------===//

#include "orbek/Dialect/FIRRTL/IR/FIRRTLMemories.h"
#include "llvm/ADT/SmallPtrSet.h"

using namespace mlir;
using namespace orbek;
using namespace orbek::firrtl;

LogicalResult MemOp::verify() {
  // Every check below reads port 0 or the name of port i; a memory without
  // ports, or with fewer names than ports, cannot be taken apart. Names past
  // the last port are never read.
  if (getNumResults() == 0)
    return emitOpError("has no ports");
  if (getPortNames().size() < getNumResults())
    return emitOpError("has ")
           << getPortNames().size() << " port names for " << getNumResults()
           << " ports";

  uint64_t depth = getDepth();
  llvm::SmallPtrSet<Attribute, 8> portNamesSeen;
  FIRRTLBaseType oldDataType;
  StringAttr oldPortName;
  for (size_t i = 0, e = getNumResults(); i != e; ++i) {
    StringAttr portName = getPortNameAttr(i);

    // 1. Unique port names.
    if (!portNamesSeen.insert(portName).second)
      return emitOpError("has non-unique port name ") << portName;

    // 2. A port that matches no bundle layout must be a probe.
    Type portType = getResult(i).getType();
    PortKind portKind = getPortKind(i);
    if (portKind == Debug && !isa<RefType>(portType))
      return emitOpError("has an invalid type on port ")
             << portName << " (expected Read/Write/ReadWrite/Debug)";

    // 3. A debug port needs a port that accesses the memory beside it.
    if (isa<RefType>(portType) && e == 1)
      return emitOpError("cannot have only one port of debug type. Debug port "
                         "can only exist alongside other read/write/read-write "
                         "port");

    // 4. The data type of this port.
    FIRRTLBaseType dataType;
    if (portKind == Debug) {
      auto vector = type_dyn_cast<FVectorType>(cast<RefType>(portType).getType());
      if (!vector)
        return emitOpError("debug ports must be a RefType of FVectorType");
      dataType = vector.getElementType();
    } else {
      // Steps 2 and the kind detection leave only bundles here.
      auto bundle = type_cast<BundleType>(portType);
      dataType =
          bundle.getElementType(portKind == ReadWrite ? "rdata" : "data");
    }

    // 5. and 6. What a memory may hold.
    if (!dataType.isPassive())
      return emitOpError("has non-passive data type on port ")
             << portName << " (memory types must be passive)";
    if (dataType.containsAnalog())
      return emitOpError("has a data type that contains an analog type on port ")
             << portName << " (memory types cannot contain analog types)";

    // 7. The whole port type follows from the kind.
    size_t maskBits = dataType.isGround() ? getMaskBits() : 0;
    FIRRTLType expectedType =
        getTypeForPort(depth, dataType, portKind, maskBits);
    if (portType != expectedType)
      return emitOpError("has an invalid type for port ")
             << portName << " of determined kind \""
             << stringifyMemPortKind(portKind) << "\" (expected "
             << expectedType << ", but got " << portType << ")";

    // 8. Every port holds the same data type.
    if (oldDataType && oldDataType != dataType)
      return emitOpError("port ")
             << portName << " has a different type than port " << oldPortName
             << " (expected " << oldDataType << ", but got " << dataType
             << ")";
    oldDataType = dataType;
    oldPortName = portName;
  }

  // 9. The mask cannot have more bits than the data.
  size_t maskBits = getMaskBits();
  FIRRTLBaseType dataType = getDataType();
  int32_t dataWidth = dataType ? dataType.getBitWidthOrSentinel() : -1;
  if (dataWidth > 0 && maskBits > static_cast<size_t>(dataWidth))
    return emitOpError("the mask width cannot be greater than data width");

  // 10. One annotation entry per port.
  if (getPortAnnotations().size() != getNumResults())
    return emitOpError("the number of result annotations should be equal to "
                       "the number of results");
  return success();
}
