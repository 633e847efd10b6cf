//===- FIRRTLMemOpSummary.cpp - Summaries and module names of memories ----===//
//
// A memory's summary is the flat record that later stages turn into a
// memory module; its module name spells out the whole configuration, so two
// memories with the same configuration share a module. The summary may be
// asked for on a memory that failed verification: it reads no port, port
// name or property that is not there.
//
//===----------------------------------------------------------------------===//

#include "orbek/Dialect/FIRRTL/IR/FIRRTLMemories.h"
#include "orbek/Dialect/FIRRTL/Utils/FIRRTLDrivers.h"

#include "llvm/ADT/DenseMap.h"
#include "llvm/ADT/StringExtras.h"
#include "llvm/Support/FormatVariadic.h"

using namespace mlir;
using namespace orbek;
using namespace orbek::firrtl;

/// The `clk` field of a write port: the first subfield of field 2 among the
/// port's users, in use-list order.
static SubfieldOp getWriteClockField(Value port) {
  for (Operation *user : port.getUsers())
    if (auto subfield = dyn_cast<SubfieldOp>(user))
      if (subfield.getFieldIndex() == 2)
        return subfield;
  return {};
}

/// The letters that say which write ports share a clock: `a` plus each ID.
static std::string getClockLetters(ArrayRef<int32_t> writeClockIDs) {
  std::string letters;
  for (int32_t id : writeClockIDs)
    letters.push_back(static_cast<char>((97 + id) % 256));
  return letters;
}

/// The file name's letters and digits, then `_t`/`_f` for `isBinary` and
/// `_t`/`_f` for `isInline`.
static std::string getInitSuffix(MemoryInitAttr init) {
  std::string suffix;
  if (StringAttr filename = init.getFilename())
    for (char c : filename.getValue())
      if (llvm::isAlnum(c))
        suffix.push_back(c);
  suffix += init.getIsBinary() ? "_t" : "_f";
  suffix += init.getIsInline() ? "_t" : "_f";
  return suffix;
}

static uint64_t getUnsigned(IntegerAttr attr) {
  return attr ? attr.getValue().getZExtValue() : 0;
}

FirMemory MemOp::getSummary() {
  size_t numReadPorts = 0, numWritePorts = 0, numReadWritePorts = 0;
  SmallVector<int32_t> writeClockIDs;
  // A write port's clock gets the number of the first write port whose
  // clock has the same driver; undriven clocks (null) share one number too.
  DenseMap<Value, int32_t> clockIDs;
  for (size_t i = 0, e = getNumResults(); i != e; ++i) {
    switch (getPortKind(i)) {
    case Read:
      ++numReadPorts;
      break;
    case Write: {
      if (SubfieldOp clock = getWriteClockField(getResult(i))) {
        for (Operation *user : clock.getResult().getUsers()) {
          auto connect = dyn_cast<FConnectLike>(user);
          if (!connect || user->getNumOperands() < 2 ||
              connect.getDest() != clock.getResult())
            continue;
          Value driver = getModuleScopedDriver(connect.getSrc(),
                                               /*lookThroughWires=*/true,
                                               /*lookThroughNodes=*/true,
                                               /*lookThroughCasts=*/true);
          auto [entry, isNew] = clockIDs.try_emplace(
              driver, static_cast<int32_t>(numWritePorts));
          writeClockIDs.push_back(entry->second);
        }
      }
      ++numWritePorts;
      break;
    }
    case ReadWrite:
    case Debug:
      ++numReadWritePorts;
      break;
    }
  }

  // A memory without ports has no data type, and so no known width.
  std::optional<int64_t> width;
  if (FIRRTLBaseType dataType = getDataType())
    width = getBitWidth(dataType);
  if (!width)
    mlir::emitError(getLoc(),
                    "'firrtl.mem' should have simple type and known width");
  size_t dataWidth = width ? static_cast<size_t>(*width) : 0;

  uint32_t ruw = getRuwAttr() ? static_cast<uint32_t>(getRuw()) : 0;
  size_t maskBits = getMaskBits();
  uint64_t depth = getUnsigned(getDepthAttr());
  uint64_t readLatency = getUnsigned(getReadLatencyAttr());
  uint64_t writeLatency = getUnsigned(getWriteLatencyAttr());
  MemoryInitAttr init = getInitAttr();
  StringAttr prefix = getPrefixAttr();
  constexpr uint32_t writeUnderWrite = 1;

  StringAttr modName;
  if (Attribute given = (*this)->getAttr("modName")) {
    modName = dyn_cast<StringAttr>(given);
  } else {
    std::string clocks = getClockLetters(writeClockIDs);
    modName = StringAttr::get(
        getContext(),
        llvm::formatv("{0}FIRRTLMem_{1}_{2}_{3}_{4}_{5}_{6}_{7}_{8}_{9}_{10}"
                      "{11}{12}",
                      prefix ? prefix.getValue() : StringRef(), numReadPorts,
                      numWritePorts, numReadWritePorts, dataWidth, depth,
                      readLatency, writeLatency, maskBits, ruw,
                      writeUnderWrite, clocks.empty() ? "" : "_" + clocks,
                      init ? getInitSuffix(init) : std::string())
            .str());
  }

  return FirMemory{
      numReadPorts,
      numWritePorts,
      numReadWritePorts,
      dataWidth,
      depth,
      readLatency,
      writeLatency,
      maskBits,
      seq::symbolizeRUW(ruw).value_or(seq::RUW::Undefined),
      writeUnderWrite,
      std::move(writeClockIDs),
      modName,
      /*isMasked=*/maskBits > 1,
      init,
      prefix,
      getLoc(),
      /*consumerFlag=*/false,
      /*consumerOp=*/nullptr,
  };
}
