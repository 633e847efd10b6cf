//===- CHIRRTLPorts.cpp - Memory ports and debug ports of chirrtl ---------===//

#include "orbek/Dialect/FIRRTL/IR/CHIRRTLOps.h"

using namespace mlir;
using namespace orbek;
using namespace orbek::chirrtl;
using namespace orbek::firrtl;

/// The behavioral memory that operand 0 of a port op must be.
static CMemoryType getMemoryOperandType(std::optional<Location> loc,
                                        ValueRange operands) {
  // Type inference can run on an op that has no operands or a null one, so the list, the value and
  // the type are tested in that order. Reading the type first would dereference a missing value.
  if (!operands.empty() && operands[0] &&
      type_isa<CMemoryType>(operands[0].getType()))
    return type_cast<CMemoryType>(operands[0].getType());
  // Without a location nothing is reported, and the null type is the caller's only sign of
  // failure.
  if (loc)
    mlir::emitError(*loc, "memory port requires memory operand");
  return {};
}

/// `<name>_<suffix>`, or `memport_<suffix>` for an unnamed port.
static std::string portResultName(StringAttr name, StringRef suffix) {
  // A port named `r` gives `r_data` for the suffix `data`. A null name and an empty one both give
  // `memport_data`; the null test comes first because a null attribute has no value to read.
  StringRef base = name && !name.getValue().empty() ? name.getValue()
                                                    : StringRef("memport");
  return (base + "_" + suffix).str();
}

//===----------------------------------------------------------------------===//
// chirrtl.memoryport
//===----------------------------------------------------------------------===//

void MemoryPortOp::build(OpBuilder &builder, OperationState &result,
                         Type dataType, Value memory, MemDirAttr direction,
                         StringRef name, ArrayRef<Attribute> annotations) {
  // Callers pick the data type only; the type of the second result is fixed to the port handle.
  build(builder, result, dataType, CMemoryPortType::get(builder.getContext()),
        memory, direction, name, builder.getArrayAttr(annotations));
}

LogicalResult MemoryPortOp::inferReturnTypes(
    MLIRContext *context, std::optional<Location> loc, ValueRange operands,
    DictionaryAttr, OpaqueProperties, RegionRange,
    SmallVectorImpl<Type> &results) {
  CMemoryType memory = getMemoryOperandType(loc, operands);
  if (!memory)
    return failure();
  // The order is data, then port, as in `build` above. For `!chirrtl.cmemory<uint<8>, 16>` the
  // results are `uint<8>` and `!chirrtl.cmemoryport`.
  results.push_back(memory.getElementType());
  results.push_back(CMemoryPortType::get(context));
  return success();
}

// Rejects a port with no use as well as one with two or more.
LogicalResult MemoryPortOp::verify() {
  // The kind of the user is not examined: any single use completes the port.
  if (!getPort().hasOneUse())
    return emitOpError("port should be used by a chirrtl.memoryport.access");
  return success();
}

// Null when the port is unused or when its first user is another kind of op, which `verify` lets
// through, so callers must test the result.
MemoryPortAccessOp MemoryPortOp::getAccess() {
  Value port = getPort();
  if (port.use_empty())
    return {};
  return dyn_cast<MemoryPortAccessOp>(*port.getUsers().begin());
}

void MemoryPortOp::getAsmResultNames(OpAsmSetValueNameFn setNameFn) {
  StringAttr name = getNameAttr();
  setNameFn(getData(), portResultName(name, "data"));
  setNameFn(getPort(), portResultName(name, "port"));
}

//===----------------------------------------------------------------------===//
// chirrtl.debugport
//===----------------------------------------------------------------------===//

void MemoryDebugPortOp::build(OpBuilder &builder, OperationState &result,
                              Type resultType, Value memory, StringRef name,
                              ArrayRef<Attribute> annotations) {
  build(builder, result, resultType, memory, name,
        builder.getArrayAttr(annotations));
}

LogicalResult MemoryDebugPortOp::inferReturnTypes(
    MLIRContext *, std::optional<Location> loc, ValueRange operands,
    DictionaryAttr, OpaqueProperties, RegionRange,
    SmallVectorImpl<Type> &results) {
  CMemoryType memory = getMemoryOperandType(loc, operands);
  if (!memory)
    return failure();
  // The whole memory is seen as one vector: `cmemory<uint<8>, 16>` gives a reference to
  // `vector<uint<8>, 16>` that cannot be forced and belongs to no layer.
  auto vector = FVectorType::get(memory.getElementType(),
                                 memory.getNumElements(), /*isConst=*/false);
  results.push_back(RefType::get(vector, /*forceable=*/false, /*layer=*/{}));
  return success();
}

void MemoryDebugPortOp::getAsmResultNames(OpAsmSetValueNameFn setNameFn) {
  setNameFn(getData(), portResultName(getNameAttr(), "data"));
}
