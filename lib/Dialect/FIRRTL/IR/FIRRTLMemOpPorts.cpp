//===- FIRRTLMemOpPorts.cpp - Port kinds and port types of memories -------===//
//
// A memory port's kind is not stored: it is read off the field names of the
// port's bundle type. The port's whole type then follows from the kind, the
// memory's depth, its data type and its mask width. Every accessor here may
// run on a memory that failed verification, so none assumes that a port, a
// port name or a bundle field exists.
//
//===----------------------------------------------------------------------===//

#include "orbek/Dialect/FIRRTL/IR/FIRRTLMemories.h"
#include "llvm/ADT/StringSwitch.h"
#include "llvm/Support/ErrorHandling.h"
#include "llvm/Support/MathExtras.h"

using namespace mlir;
using namespace orbek;
using namespace orbek::firrtl;

//===----------------------------------------------------------------------===//
// Port kinds
//===----------------------------------------------------------------------===//

MemOp::PortKind orbek::firrtl::getMemPortKindFromType(FIRRTLType type) {
  // A null type is accepted and gives Debug, which lets the index-based accessors pass on the
  // empty type of a port that does not exist.
  auto bundle = type ? type_dyn_cast<BundleType>(type) : BundleType();
  if (!bundle || bundle.getElements().empty())
    return MemOp::Debug;

  // One bit per field name; the union of the bits decides the kind, so the
  // order, types and flips of the fields play no part here.
  enum : unsigned {
    Addr = 1 << 0,
    En = 1 << 1,
    Clk = 1 << 2,
    Data = 1 << 3,
    Mask = 1 << 4,
    RData = 1 << 5,
    WData = 1 << 6,
    WMask = 1 << 7,
    WMode = 1 << 8,
    // An unknown field name sets this bit, which none of the port shapes below contains, so a
    // single extra field makes the port Debug.
    Other = 1 << 9,
  };
  unsigned fields = 0;
  for (const auto &element : bundle.getElements())
    fields |= llvm::StringSwitch<unsigned>(element.name.getValue())
                  .Case("addr", Addr)
                  .Case("en", En)
                  .Case("clk", Clk)
                  .Case("data", Data)
                  .Case("mask", Mask)
                  .Case("rdata", RData)
                  .Case("wdata", WData)
                  .Case("wmask", WMask)
                  .Case("wmode", WMode)
                  .Default(Other);

  // The match is exact. The fields addr, en, clk and data give 1 + 2 + 4 + 8 = 15, a read port;
  // adding mask gives 31, a write port. A missing field leads to the default just as an extra one
  // does.
  switch (fields) {
  case Addr | En | Clk | Data:
    return MemOp::Read;
  case Addr | En | Clk | Data | Mask:
    return MemOp::Write;
  case Addr | En | Clk | RData | WData | WMask | WMode:
    return MemOp::ReadWrite;
  default:
    return MemOp::Debug;
  }
}

StringRef orbek::firrtl::stringifyMemPortKind(MemOp::PortKind kind) {
  switch (kind) {
  case MemOp::Read:
    return "read";
  case MemOp::Write:
    return "write";
  case MemOp::ReadWrite:
    return "readwrite";
  case MemOp::Debug:
    return "dbg";
  }
  // Reached only when the value is none of the enumerators; the switch has no default.
  return "unknown";
}

//===----------------------------------------------------------------------===//
// Port accessors
//===----------------------------------------------------------------------===//

StringAttr MemOp::getPortNameAttr(size_t index) {
  ArrayAttr names = getPortNamesAttr();
  // A missing name array, an index past its end and an entry that is not a string all give a null
  // name, so callers must test the result.
  if (!names || index >= names.size())
    return {};
  return dyn_cast<StringAttr>(names[index]);
}

FIRRTLType MemOp::getPortType(size_t index) {
  if (index >= getNumResults())
    return {};
  return dyn_cast<FIRRTLType>(getResult(index).getType());
}

MemOp::PortKind MemOp::getPortKind(size_t index) {
  return getMemPortKindFromType(getPortType(index));
}

Value MemOp::getPortNamed(StringAttr name) {
  // Searches the ports in result order, and the first match wins.
  for (size_t i = 0, e = getNumResults(); i != e; ++i)
    if (getPortNameAttr(i) == name)
      return getResult(i);
  return {};
}

Value MemOp::getPortNamed(StringRef name) {
  // String attributes are uniqued per context, so the search can compare attributes instead of
  // characters.
  return getPortNamed(StringAttr::get(getContext(), name));
}

MemOp::PortKind MemOp::getPortKind(StringRef portName) {
  Value port = getPortNamed(portName);
  // An unknown name gives the same answer as a real debug port, so Debug does not prove that the
  // port exists.
  if (!port)
    return Debug;
  return getMemPortKindFromType(dyn_cast<FIRRTLType>(port.getType()));
}

SmallVector<std::pair<StringAttr, MemOp::PortKind>> MemOp::getPorts() {
  SmallVector<std::pair<StringAttr, PortKind>> ports;
  // Entries follow result order, and the name in an entry can be null.
  for (size_t i = 0, e = getNumResults(); i != e; ++i)
    ports.emplace_back(getPortNameAttr(i), getPortKind(i));
  return ports;
}

void MemOp::getNumPorts(size_t &numReadPorts, size_t &numWritePorts,
                        size_t &numReadWritePorts, size_t &numDbgsPorts) {
  // The outputs are reset first, so earlier contents do not matter. Each result is counted once,
  // and the four counts add up to the number of results.
  numReadPorts = numWritePorts = numReadWritePorts = numDbgsPorts = 0;
  for (size_t i = 0, e = getNumResults(); i != e; ++i) {
    switch (getPortKind(i)) {
    case Read:
      ++numReadPorts;
      break;
    case Write:
      ++numWritePorts;
      break;
    case ReadWrite:
      ++numReadWritePorts;
      break;
    case Debug:
      ++numDbgsPorts;
      break;
    }
  }
}

ArrayAttr MemOp::getPortAnnotation(unsigned index) {
  ArrayAttr portAnnos = getPortAnnotationsAttr();
  if (!portAnnos || index >= portAnnos.size())
    return {};
  return dyn_cast<ArrayAttr>(portAnnos[index]);
}

void MemOp::setAllPortAnnotations(ArrayRef<Attribute> annotations) {
  // Replaces the whole array. getPortAnnotation reads entry i for port i and gives null for an
  // entry that is not an array, so the caller must pass one array per port, in port order.
  setPortAnnotationsAttr(ArrayAttr::get(getContext(), annotations));
}

//===----------------------------------------------------------------------===//
// Memory-wide queries
//===----------------------------------------------------------------------===//

FIRRTLBaseType MemOp::getDataType() {
  // The data type is read from port 0 alone, which relies on all ports sharing it. A memory
  // without ports has no data type to give.
  if (getNumResults() == 0)
    return {};
  Type portType = getResult(0).getType();
  if (auto ref = dyn_cast<RefType>(portType)) {
    // A debug port refers to the whole memory as a vector, so the element type is the data type.
    auto vector = type_dyn_cast<FVectorType>(ref.getType());
    return vector ? vector.getElementType() : FIRRTLBaseType();
  }
  auto baseType = dyn_cast<FIRRTLBaseType>(portType);
  if (!baseType)
    return {};
  auto bundle = type_dyn_cast<BundleType>(baseType.getPassiveType());
  if (!bundle)
    return {};
  StringRef field = getPortKind(0) == ReadWrite ? "rdata" : "data";
  return bundle.getElementType(field);
}

size_t MemOp::getMaskBits() {
  for (size_t i = 0, e = getNumResults(); i != e; ++i) {
    Type portType = getResult(i).getType();
    if (isa<RefType>(portType))
      continue;
    PortKind kind = getPortKind(i);
    if (kind == Read || kind == Debug)
      continue;
    // A write or read-write port is a bundle, so its passive form is one.
    auto bundle = type_dyn_cast<BundleType>(
        cast<FIRRTLBaseType>(portType).getPassiveType());
    if (!bundle)
      continue;
    FIRRTLBaseType maskType;
    // The substring test finds both "mask" of a write port and "wmask" of a read-write port.
    for (const auto &element : bundle.getElements())
      if (element.name.getValue().contains("mask"))
        maskType = element.type;
    if (!maskType || !type_isa<UIntType>(maskType))
      continue;
    // An uninferred width (-1) becomes the largest width on purpose: such a
    // mask is wider than any known data width.
    return static_cast<size_t>(
        static_cast<int64_t>(maskType.getBitWidthOrSentinel()));
  }
  // No port has a UInt mask. getTypeForPort takes 0 as the request to derive the mask type from
  // the data type.
  return 0;
}

size_t MemOp::getAddrBits(uint64_t depth) {
  // Depth 0 is handled apart because subtracting 1 would wrap around to the largest address.
  uint64_t last = depth == 0 ? 0 : depth - 1;
  if (last == 0)
    return 1;
  // The width of the highest address: depth 16 has last address 15 and needs 64 - 60 = 4 bits,
  // while depth 17 has last address 16 and needs 5. Depths 0 and 1 still get one bit above.
  return 64 - llvm::countl_zero(last);
}

size_t MemOp::getAddrBits() {
  IntegerAttr depth = getDepthAttr();
  return getAddrBits(depth ? depth.getValue().getZExtValue() : 0);
}

FIRRTLType MemOp::getTypeForPort(uint64_t depth, FIRRTLBaseType dataType,
                                 PortKind portKind, size_t maskBits) {
  if (!dataType)
    return {};
  MLIRContext *context = dataType.getContext();
  // A debug port has no address, enable or clock; it is a reference to a vector with one element
  // per memory row.
  if (portKind == Debug)
    return RefType::get(FVectorType::get(dataType, depth, /*isConst=*/false),
                        /*forceable=*/false, /*layer=*/{});

  // The narrowing cast turns the huge value that getMaskBits returns for an uninferred mask width
  // back into -1, so the mask type stays uninferred.
  FIRRTLBaseType maskType =
      maskBits == 0
          ? dataType.getMaskType()
          : FIRRTLBaseType(UIntType::get(context, static_cast<int32_t>(maskBits)));
  auto uint1 = UIntType::get(context, 1);
  auto field = [&](StringRef name, bool isFlip, FIRRTLBaseType type) {
    return BundleType::BundleElement(StringAttr::get(context, name), isFlip,
                                     type);
  };

  // The order of the fields matters: computeDataFlow finds address, enable and read data by the
  // positions 0, 1 and 3. A field inserted before the data would shift these.
  SmallVector<BundleType::BundleElement, 7> fields{
      field("addr", false,
            UIntType::get(context, static_cast<int32_t>(getAddrBits(depth)))),
      field("en", false, uint1),
      field("clk", false, ClockType::get(context))};
  switch (portKind) {
  case Read:
    // Read data is flipped because it runs against the address and enable, out of the memory.
    fields.push_back(field("data", true, dataType));
    break;
  case Write:
    fields.push_back(field("data", false, dataType));
    fields.push_back(field("mask", false, maskType));
    break;
  case ReadWrite:
    fields.push_back(field("rdata", true, dataType));
    fields.push_back(field("wmode", false, uint1));
    fields.push_back(field("wdata", false, dataType));
    fields.push_back(field("wmask", false, maskType));
    break;
  // Debug has already returned above, so only a value outside the enumerators gets here.
  default:
    llvm::report_fatal_error("memory port kind not handled");
  }
  return BundleType::get(context, fields, /*isConst=*/false);
}

//===----------------------------------------------------------------------===//
// Interface hooks
//===----------------------------------------------------------------------===//

SmallVector<std::pair<FieldRef, FieldRef>> MemOp::computeDataFlow() {
  SmallVector<std::pair<FieldRef, FieldRef>> deps;
  // With a read latency the read data comes from a register: no
  // combinational path through the memory.
  IntegerAttr readLatency = getReadLatencyAttr();
  // Only an explicit latency of zero gives dependencies; a missing attribute is treated like a
  // registered read.
  if (!readLatency || !readLatency.getValue().isZero())
    return deps;
  for (Value port : getResults()) {
    auto bundle = type_dyn_cast<BundleType>(port.getType());
    // Field 3 (data or rdata) depends on the enable (1) and address (0).
    if (!bundle || bundle.getNumElements() < 4)
      continue;
    FieldRef data(port, bundle.getFieldID(3));
    // In each pair the dependent field comes first and the field it depends on second.
    deps.emplace_back(data, FieldRef(port, bundle.getFieldID(1)));
    deps.emplace_back(data, FieldRef(port, bundle.getFieldID(0)));
  }
  return deps;
}

void MemOp::getAsmResultNames(OpAsmSetValueNameFn setNameFn) {
  StringAttr name = getNameAttr();
  StringRef base = name ? name.getValue() : StringRef();
  if (base.empty())
    base = "mem";
  // A memory named "ram" with a port "r" suggests "ram_r", or "mem_r" if the memory has no name. A
  // port without a name gets no suggestion.
  for (size_t i = 0, e = getNumResults(); i != e; ++i)
    if (StringAttr portName = getPortNameAttr(i))
      setNameFn(getResult(i), (base + "_" + portName.getValue()).str());
}
