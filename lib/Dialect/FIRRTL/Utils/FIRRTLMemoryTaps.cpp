//===- FIRRTLMemoryTaps.cpp - Memory-tap annotations ----------------------===//

#include "orbek/Dialect/FIRRTL/Utils/FIRRTLMemoryTaps.h"
#include "orbek/Dialect/FIRRTL/IR/CHIRRTLOps.h"
#include "orbek/Dialect/FIRRTL/Utils/FIRRTLAnnotationTargets.h"
#include "mlir/IR/Diagnostics.h"

using namespace mlir;
using namespace orbek;
using namespace orbek::firrtl;

/// One read port per address, read at the clock of the memory's accesses,
/// gathered into a vector at the end of the memory's module.
static LogicalResult tapWithPorts(chirrtl::CombMemOp memory, Value sink,
                                  ApplyState &state) {
  auto module = memory->getParentOfType<FModuleOp>();
  if (!module)
    return memory.emitOpError("is not inside a module");

  // Every access of every port must use the same clock.
  Value clock;
  // Goes from the memory to its ports and from their results to the accesses. Clocks are compared
  // as values, so two different values count as different clocks even if they carry the same
  // signal.
  for (Operation *user : memory->getUsers())
    for (Value result : user->getResults())
      for (Operation *access : result.getUsers()) {
        auto portAccess = dyn_cast<chirrtl::MemoryPortAccessOp>(access);
        // Operand 2 is the clock, as in the access created below from port, index and clock; ops
        // with fewer operands are skipped.
        if (!portAccess || portAccess->getNumOperands() < 3)
          continue;
        Value accessClock = portAccess->getOperand(2);
        if (!clock)
          clock = accessClock;
        else if (clock != accessClock)
          return memory.emitOpError(
              "has different clocks on different ports (this is ambiguous "
              "when compiling without reference types)");
      }
  if (!clock)
    return memory.emitOpError(
        "does not have an access port to determine a clock connection (this "
        "is necessary when compiling without reference types)");

  auto memType = memory.getType();
  FIRRTLBaseType elementType = memType.getElementType();
  uint64_t depth = memType.getNumElements();
  OpBuilder builder(memory.getContext());
  // At the end of the body the memory, and a clock defined directly in the body, are already
  // defined for the new ops.
  builder.setInsertionPointToEnd(module.getBodyBlock());
  Location loc = memory.getLoc();
  auto portType = chirrtl::CMemoryPortType::get(memory.getContext());
  auto indexType = UIntType::get(memory.getContext(), -1);
  SmallVector<Value> data;
  data.reserve(depth);
  // Element `i` of the vector must be address `i`, so ports are made in address order. A depth of
  // 4 gives `memTap_0` to `memTap_3` with the constants 0 to 3.
  for (uint64_t i = 0; i < depth; ++i) {
    auto port = chirrtl::MemoryPortOp::create(
        builder, loc, elementType, portType, memory.getResult(), MemDirAttr::Read,
        ("memTap_" + Twine(i)).str(), builder.getArrayAttr({}));
    auto index = ConstantOp::create(builder, loc, indexType, APInt(64, i));
    chirrtl::MemoryPortAccessOp::create(builder, loc, port.getPort(), index,
                                        clock);
    data.push_back(port.getData());
  }
  auto vector = VectorCreateOp::create(
      builder, loc, FVectorType::get(elementType, depth), data);
  // Nothing is connected here. The pair is queued in `state`, with `Never` because this way of
  // tapping is the one chosen when ports are to have no reference types.
  state.wiringProblems.push_back({vector, sink, "memTap",
                                  WiringProblem::RefTypeUsage::Never});
  return success();
}

/// A debug port of the whole memory right after it.
static LogicalResult tapWithDebugPort(chirrtl::CombMemOp memory,
                                      FModuleLike sourceModule,
                                      Operation *sinkOp, Value sink,
                                      ApplyState &state) {
  auto memType = memory.getType();
  // The debug port shows the memory as one vector, wrapped in a probe type: 4 elements of
  // `UInt<8>` give a probe of a 4-element vector.
  auto vectorType =
      FVectorType::get(memType.getElementType(), memType.getNumElements());
  auto probeType = RefType::get(vectorType);
  OpBuilder builder(memory.getContext());
  builder.setInsertionPointAfter(memory);
  // The namespace of the source module picks a name that is not taken there; without a module the
  // plain name is used.
  StringRef name =
      sourceModule ? state.getNamespace(sourceModule).newName("memTap")
                   : StringRef("memTap");
  auto debugPort = chirrtl::MemoryDebugPortOp::create(
      builder, memory.getLoc(), probeType, memory.getResult(), name,
      builder.getArrayAttr({}));
  // The sink is held against the plain vector type, not the probe, and must match exactly in
  // element type and depth.
  if (sink.getType() != Type(vectorType))
    return emitError(sinkOp->getLoc(), "cannot generate the MemTap, wiretap "
                                       "Type does not match the memory type");
  state.wiringProblems.push_back({debugPort.getResult(), sink, "memTap",
                                  WiringProblem::RefTypeUsage::Prefer});
  return success();
}

// Resolves the source and the first sink of the annotation, checks that the source is a memory
// that can be tapped, and hands both to one of the two functions above. The checks come first, so
// a failure in them returns before either function adds ports. The leading path argument is not
// used; the targets come from `anno`.
LogicalResult orbek::firrtl::applyMRTMemTaps(const AnnoPathValue &,
                                             DictionaryAttr anno,
                                             ApplyState &state) {
  CircuitOp circuit = state.circuit;
  Location loc = circuit.getLoc();
  std::string className = ("Annotation '" + memTapClass + "'").str();

  auto sourceAttr = tryGetAsBase<StringAttr>(anno, anno, "source", loc,
                                             className, "Annotation");
  if (!sourceAttr)
    return failure();
  std::string sourcePath = canonicalizeTarget(sourceAttr.getValue());
  std::optional<AnnoPathValue> source =
      resolvePath(sourcePath, circuit, state.symTbl, state.targetCaches);
  if (!source)
    return emitError(loc, "cannot resolve source target path '")
           << sourcePath << "'";

  auto sinks = tryGetAsBase<ArrayAttr>(anno, anno, "sink", loc, className,
                                       "Annotation");
  if (!sinks || sinks.empty())
    return emitError(loc, "sink must have at least one entry");

  // Only entry 0 is resolved and wired; the others matter just for the count compared with the
  // depth below.
  auto firstSink = dyn_cast<StringAttr>(sinks[0]);
  if (!firstSink) {
    auto diag = emitError(loc) << className
                               << " with path '.taps[0"
                                  "]' contained an unexpected type (expected "
                                  "a string).";
    diag.attachNote() << "The full Annotation is reprodcued here: " << anno
                      << "\n";
    return failure();
  }
  // A sink that does not tokenize has been reported by the resolver as
  // such; only a sink that names nothing gets the handler's own message.
  std::string sinkPath = canonicalizeTarget(firstSink.getValue());
  std::optional<AnnoPathValue> sinkTarget =
      resolvePath(sinkPath, circuit, state.symTbl, state.targetCaches);
  if (!sinkTarget) {
    if (!tokenizePath(sinkPath))
      return failure();
    auto diag = emitError(loc)
                << className << " with path '.taps[0]' contains target '"
                << sinkPath << "' that cannot be resolved.";
    diag.attachNote() << "The full Annotation is reproduced here: " << anno
                      << "\n";
    return failure();
  }

  Operation *sourceOp = source->ref.getOp();
  auto memory = dyn_cast_or_null<chirrtl::CombMemOp>(sourceOp);
  if (!memory || !source->ref.isOpTarget())
    return sourceOp->emitOpError(
        "unsupported operation, only CombMem can be used as the source of "
        "MemTap");
  auto memType = memory.getType();
  if (!memType.getElementType() || !memType.getElementType().isGround())
    return memory.emitOpError(
        "cannot generate MemTap to a memory with aggregate data type");
  // The counts must be equal: for a depth of 4, both 3 and 5 sinks fail.
  if (sinks.size() != memType.getNumElements())
    return emitError(loc,
                     "sink cannot specify more taps than the depth of the "
                     "memory");

  // A path without instances names only the module. If that module is reached by two paths from
  // the top, there is no telling which copy of the memory is meant; a path that lists instances
  // skips this check.
  if (source->instances.empty()) {
    auto module = memory->getParentOfType<FModuleOp>();
    if (module && state.instancePathCache
                          .getAbsolutePaths(cast<igraph::ModuleOpInterface>(
                              module.getOperation()))
                          .size() > 1)
      return memory.emitOpError(
          "cannot be resolved as source for MemTap, multiple paths from top "
          "exist and unique instance cannot be resolved");
  }

  // The sink must name an op with a result; a port or a statement has no
  // value to receive the tap.
  Operation *sinkOp = sinkTarget->ref.getOp();
  if (!sinkTarget->ref.isOpTarget() || sinkOp->getNumResults() == 0)
    return emitError(loc, "sink target '")
           << sinkPath << "' of MemTap does not name a value";
  Value sink = sinkOp->getResult(0);

  // Chooses between read ports joined into a vector and a single debug port behind a probe,
  // depending on whether ports may have reference types.
  if (state.noRefTypePorts)
    return tapWithPorts(memory, sink, state);
  return tapWithDebugPort(memory, source->ref.getModule(), sinkOp, sink,
                          state);
}
