//===- FIRRTLMemoryCanonicalizations.cpp - Rewrites of firrtl.mem ---------===//
//
// The canonicalization patterns of memories: a memory of zero-width data, or
// one that is only read or only written, disappears; a read-write port whose
// read half nobody reads becomes a write port; dead ports are dropped; the
// data narrows to the bits that are read; a memory of one word becomes a
// register.
//
// Users reach a port's signals through `firrtl.subfield` accesses. A port can
// also be used whole (a connect of the entire bundle); every helper here
// tests a user's kind before it reads it as an access, and a rewrite that
// needs every use of a port to be an access does not apply otherwise. These
// rewrites change state-holding hardware, so each one checks everything it
// relies on before it changes the IR.
//
//===----------------------------------------------------------------------===//

#include "orbek/Dialect/FIRRTL/IR/FIRRTLAnnotations.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLCanonicalization.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLFolding.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLMemories.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLOps.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLSingleConnect.h"

#include "mlir/IR/PatternMatch.h"
#include "llvm/ADT/STLExtras.h"
#include "llvm/ADT/SetVector.h"
#include "llvm/ADT/SmallVector.h"

using namespace mlir;
using namespace orbek;
using namespace orbek::firrtl;

//===----------------------------------------------------------------------===//
// Port helpers
//===----------------------------------------------------------------------===//

/// The bundle type of a port; null for a debug port's probe.
static BundleType getPortBundle(Value port) {
  return type_dyn_cast<BundleType>(port.getType());
}

/// The index of `field` in the port's bundle, if it has that field.
static std::optional<unsigned> getPortFieldIndex(Value port, StringRef field) {
  if (BundleType bundle = getPortBundle(port))
    return bundle.getElementIndex(field);
  return std::nullopt;
}

/// Whether every user of the port is a `firrtl.subfield` of it.
static bool isOnlyAccessed(Value port) {
  return llvm::all_of(port.getUsers(),
                      [](Operation *user) { return isa<SubfieldOp>(user); });
}

/// The accesses of field `index` of the port, each once, in use-list order.
/// Users of another kind are skipped: callers that must see every use test
/// `isOnlyAccessed` first.
static SmallVector<SubfieldOp> getAccesses(Value port, unsigned index) {
  SmallVector<SubfieldOp> accesses;
  for (Operation *user : port.getUsers())
    if (auto access = dyn_cast<SubfieldOp>(user))
      if (access.getFieldIndex() == index)
        accesses.push_back(access);
  return accesses;
}

static SmallVector<SubfieldOp> getAccesses(Value port, StringRef field) {
  if (std::optional<unsigned> index = getPortFieldIndex(port, field))
    return getAccesses(port, *index);
  return {};
}

/// Whether all accesses of each field of the port have one type. An access
/// may be typed by an alias of its field's type; a rewrite that replaces
/// the accesses of a field by one new value gives that value their type.
static bool hasOneTypePerField(Value port) {
  DenseMap<unsigned, Type> types;
  for (Operation *user : port.getUsers())
    if (auto access = dyn_cast<SubfieldOp>(user)) {
      auto [it, inserted] =
          types.try_emplace(access.getFieldIndex(), access.getType());
      if (!inserted && it->second != access.getType())
        return false;
    }
  return true;
}

/// The type of the accesses of `field` of the port (`hasOneTypePerField`),
/// or the field's own type when there is none.
static Type getAccessType(Value port, StringRef field) {
  std::optional<unsigned> index = getPortFieldIndex(port, field);
  if (!index)
    return {};
  for (Operation *user : port.getUsers())
    if (auto access = dyn_cast<SubfieldOp>(user))
      if (access.getFieldIndex() == *index)
        return access.getType();
  return getPortBundle(port).getElementType(*index);
}

/// A new access of `field` of the port whose result has `type`, which is the
/// field's type or an alias of it.
static Value createAccess(PatternRewriter &rewriter, Location loc, Value port,
                          StringRef field, Type type) {
  unsigned index = *getPortFieldIndex(port, field);
  return SubfieldOp::create(rewriter, loc, type, port, index).getResult();
}

/// Whether port `index` of `mem` carries annotations of its own.
static bool hasPortAnnotations(MemOp mem, unsigned index) {
  ArrayAttr annotations = mem.getPortAnnotation(index);
  return annotations && !annotations.empty();
}

/// Whether no access of `field` of the port has a used result. A port that
/// is also used whole may have the field read that way, so it is never
/// unused.
static bool isPortUnused(Value port, StringRef field) {
  std::optional<unsigned> index = getPortFieldIndex(port, field);
  if (!index || port.use_empty())
    return true;
  if (!isOnlyAccessed(port))
    return false;
  return llvm::all_of(getAccesses(port, *index),
                      [](SubfieldOp access) { return access->use_empty(); });
}

/// The value that drives `field` of the port: the source of the single
/// driver of the field's single access; null otherwise, also when the port
/// is used whole.
static Value getPortFieldValue(Value port, StringRef field) {
  std::optional<unsigned> index = getPortFieldIndex(port, field);
  if (!index || !isOnlyAccessed(port))
    return {};
  Value found;
  for (SubfieldOp access : getAccesses(port, *index)) {
    MatchingConnectOp driver = getSingleConnectUserOf(access.getResult());
    if (!driver || found)
      return {};
    found = driver.getSrc();
  }
  return found;
}

/// A fresh droppable wire of `type`.
static WireOp createFreshWire(PatternRewriter &rewriter, Location loc,
                              Type type) {
  return WireOp::create(rewriter, loc, type, /*name=*/"");
}

/// A clock that never ticks.
static Value createFalseClock(PatternRewriter &rewriter, Location loc) {
  return SpecialConstantOp::create(rewriter, loc,
                                   ClockType::get(rewriter.getContext()),
                                   /*value=*/false);
}

/// Whether `user` is a connect into the access `result`.
static bool isConnectInto(Operation *user, Value result) {
  return getConnectDest(user) == result;
}

/// Whether `access` is of a field the memory drives (read data) and
/// something other than a connect into it reads it: `erasePort` stands a
/// never-clocked register in for it.
static bool needsStandInRegister(SubfieldOp access, BundleType bundle) {
  if (!bundle.getElement(access.getFieldIndex()).isFlip)
    return false;
  Value result = access.getResult();
  return llvm::any_of(access->getUsers(), [&](Operation *user) {
    return !isConnectInto(user, result);
  });
}

/// Whether `erasePort` can remove the port: a port used whole gives way to
/// a wire of its type, which then also drives the memory's outputs; so that
/// no output loses its undefined value to an undriven wire, the port must
/// have no outputs, that is a passive type. A register cannot be const, so
/// read data of a type holding const that is still read keeps its port.
static bool canErasePort(Value port) {
  if (isOnlyAccessed(port)) {
    BundleType bundle = getPortBundle(port);
    return bundle && llvm::none_of(port.getUsers(), [&](Operation *user) {
             auto access = cast<SubfieldOp>(user);
             auto type = dyn_cast<FIRRTLBaseType>(access.getType());
             return needsStandInRegister(access, bundle) &&
                    (!type || type.containsConst());
           });
  }
  auto type = dyn_cast<FIRRTLBaseType>(port.getType());
  return type && type.isPassive();
}

/// Removes every use of the port; needs `canErasePort`. An output the
/// memory drives (read data) that is still read becomes a register that is
/// never clocked, which holds an undefined value as the memory did. An input
/// (address, enable, write data, ...) that something other than its
/// connects reads becomes a wire that those connects keep driving; otherwise
/// it goes with its connects.
static void erasePort(PatternRewriter &rewriter, Value port) {
  if (!isOnlyAccessed(port)) {
    auto type = dyn_cast<FIRRTLBaseType>(port.getType());
    if (!type || !type.isPassive())
      return;
    auto wire = createFreshWire(rewriter, port.getLoc(), type);
    rewriter.replaceAllUsesWith(port, wire.getResult());
    return;
  }

  BundleType bundle = getPortBundle(port);
  Value falseClock;
  llvm::SmallSetVector<Operation *, 8> accesses(port.user_begin(),
                                                port.user_end());
  for (Operation *op : accesses) {
    auto access = cast<SubfieldOp>(op);
    Value result = access.getResult();
    auto connectsInto = [&](Operation *user) {
      return isConnectInto(user, result);
    };
    bool isOutput = bundle.getElement(access.getFieldIndex()).isFlip;
    if (!isOutput && !llvm::all_of(access->getUsers(), connectsInto)) {
      auto wire = createFreshWire(rewriter, access.getLoc(), access.getType());
      rewriter.replaceOp(access, wire);
      continue;
    }
    llvm::SmallSetVector<Operation *, 4> users(access->user_begin(),
                                               access->user_end());
    for (Operation *user : users)
      if (connectsInto(user))
        rewriter.eraseOp(user);
    if (access->use_empty()) {
      rewriter.eraseOp(access);
      continue;
    }
    if (!falseClock)
      falseClock = createFalseClock(rewriter, port.getLoc());
    auto reg = RegOp::create(rewriter, access.getLoc(), access.getType(),
                             falseClock, "");
    rewriter.replaceOp(access, reg.getResult());
  }
}

/// Builds a memory like `mem` with the ports `ports` of `mem`, typed
/// `types`, and everything else of `mem` kept.
static MemOp createRebuiltMemory(PatternRewriter &rewriter, MemOp mem,
                                 ArrayRef<unsigned> ports,
                                 ArrayRef<Type> types) {
  SmallVector<Attribute> names, annotations;
  ArrayAttr portAnnotations = mem.getPortAnnotationsAttr();
  for (unsigned port : ports) {
    names.push_back(mem.getPortNameAttr(port));
    annotations.push_back(port < portAnnotations.size()
                              ? portAnnotations[port]
                              : rewriter.getArrayAttr({}));
  }
  return MemOp::create(
      rewriter, mem.getLoc(), types, mem.getReadLatency(),
      mem.getWriteLatency(), mem.getDepth(), mem.getRuw(),
      rewriter.getArrayAttr(names), mem.getName(), mem.getNameKind(),
      mem.getAnnotationsAttr(), rewriter.getArrayAttr(annotations),
      mem.getInnerSymAttr(), mem.getInitAttr(), mem.getPrefixAttr());
}

/// The data type of a memory whose data a rewrite takes apart bit by bit:
/// a non-const integer. For a known width, `width` is set; for an unknown
/// one the memory summary is taken, which reports the memory, and null is
/// returned.
static FIRRTLBaseType getBitwiseDataType(MemOp mem, int64_t &width) {
  FIRRTLBaseType dataType = mem.getDataType();
  std::optional<int64_t> known =
      dataType ? getBitWidth(dataType) : std::optional<int64_t>();
  if (!known) {
    if (mem.getNumResults() != 0)
      (void)mem.getSummary();
    return {};
  }
  width = *known;
  if (!type_isa<IntType>(dataType) || dataType.containsConst())
    return {};
  return dataType;
}

namespace {
/// The base of the memory patterns: benefit 1, named after the class.
struct MemPattern : public OpRewritePattern<MemOp> {
  MemPattern(MLIRContext *context, StringRef name)
      : OpRewritePattern<MemOp>(context, /*benefit=*/1) {
    setDebugName(name);
  }
};

/// A memory pattern that leaves a memory marked don't-touch, or one that a
/// force reaches, alone before it looks at anything else; `rewriteMemory`
/// sees only the other memories.
struct UntouchedMemPattern : public MemPattern {
  using MemPattern::MemPattern;

  virtual LogicalResult rewriteMemory(MemOp mem,
                                      PatternRewriter &rewriter) const = 0;

  LogicalResult matchAndRewrite(MemOp mem,
                                PatternRewriter &rewriter) const final {
    if (hasDontTouch(mem.getOperation()) ||
        patterns::isForcePinned(mem.getOperation()))
      return failure();
    return rewriteMemory(mem, rewriter);
  }
};

//===----------------------------------------------------------------------===//
// Zero-width data
//===----------------------------------------------------------------------===//

/// A memory of zero-width data holds nothing: each access becomes a wire,
/// and the data fields read a zero-width zero.
struct FoldZeroWidthMemory : public UntouchedMemPattern {
  FoldZeroWidthMemory(MLIRContext *context)
      : UntouchedMemPattern(context, "FoldZeroWidthMemory") {}

  LogicalResult rewriteMemory(MemOp mem,
                              PatternRewriter &rewriter) const override {
    FIRRTLBaseType dataType = mem.getDataType();
    if (!dataType || !type_isa<IntType>(dataType) ||
        dataType.getBitWidthOrSentinel() != 0)
      return failure();
    if (!llvm::all_of(mem.getResults(), isOnlyAccessed))
      return failure();

    for (Value port : mem.getResults()) {
      BundleType bundle = getPortBundle(port);
      llvm::SmallSetVector<Operation *, 8> accesses(port.user_begin(),
                                                    port.user_end());
      for (Operation *op : accesses) {
        auto access = cast<SubfieldOp>(op);
        StringRef field = bundle.getElementName(access.getFieldIndex());
        StringAttr name = getNameAttr(access);
        auto wire =
            createFreshWire(rewriter, access.getLoc(), access.getType());
        rewriter.replaceOp(access, wire);
        updateName(rewriter, wire, name);
        if (field.size() >= 4 && field.ends_with("data")) {
          auto type = type_cast<IntType>(wire.getResult().getType());
          auto zero = ConstantOp::create(rewriter, wire.getLoc(), type,
                                         APInt(/*numBits=*/0u, uint64_t(0)));
          MatchingConnectOp::create(rewriter, wire.getLoc(), wire.getResult(),
                                    zero);
        }
      }
    }
    rewriter.eraseOp(mem);
    return success();
  }
};

//===----------------------------------------------------------------------===//
// Read-only and write-only memories
//===----------------------------------------------------------------------===//

/// A memory that nobody writes reads undefined values (unless it is
/// initialised); one that nobody reads is never observed. Either goes.
struct FoldReadOrWriteOnlyMemory : public UntouchedMemPattern {
  FoldReadOrWriteOnlyMemory(MLIRContext *context)
      : UntouchedMemPattern(context, "FoldReadOrWriteOnlyMemory") {}

  LogicalResult rewriteMemory(MemOp mem,
                              PatternRewriter &rewriter) const override {
    bool isRead = false, isWritten = false;
    for (size_t i = 0, e = mem.getNumResults(); i != e; ++i) {
      switch (mem.getPortKind(i)) {
      case MemOp::Read:
        if (isWritten)
          return failure();
        isRead = true;
        break;
      case MemOp::Write:
        if (isRead)
          return failure();
        isWritten = true;
        break;
      case MemOp::ReadWrite:
      case MemOp::Debug:
        return failure();
      }
    }
    if (isRead && mem.getInitAttr())
      return failure();
    if (!llvm::all_of(mem.getResults(), canErasePort))
      return failure();

    for (Value port : mem.getResults())
      erasePort(rewriter, port);
    rewriter.eraseOp(mem);
    return success();
  }
};

//===----------------------------------------------------------------------===//
// Read-write ports without readers
//===----------------------------------------------------------------------===//

/// A read-write port whose read data nobody reads becomes a write port. It
/// wrote only in write mode, so the new port's enable is the old enable and
/// the write mode together.
struct FoldReadWritePorts : public UntouchedMemPattern {
  FoldReadWritePorts(MLIRContext *context)
      : UntouchedMemPattern(context, "FoldReadWritePorts") {}

  LogicalResult rewriteMemory(MemOp mem,
                              PatternRewriter &rewriter) const override {
    size_t numPorts = mem.getNumResults();
    SmallVector<bool> convertible(numPorts, false);
    for (size_t i = 0; i != numPorts; ++i)
      convertible[i] = mem.getPortKind(i) == MemOp::ReadWrite &&
                       !hasPortAnnotations(mem, i) &&
                       isPortUnused(mem.getResult(i), "rdata") &&
                       hasOneTypePerField(mem.getResult(i));
    if (llvm::none_of(convertible, [](bool b) { return b; }))
      return failure();

    FIRRTLBaseType dataType = mem.getDataType();
    if (!dataType)
      return failure();
    // The mask width as the verifier derives it.
    size_t maskBits = dataType.isGround() ? mem.getMaskBits() : 0;
    SmallVector<unsigned> ports;
    SmallVector<Type> types;
    for (size_t i = 0; i != numPorts; ++i) {
      ports.push_back(i);
      types.push_back(convertible[i]
                          ? Type(MemOp::getTypeForPort(mem.getDepth(), dataType,
                                                       MemOp::Write, maskBits))
                          : mem.getResult(i).getType());
    }
    MemOp newMem = createRebuiltMemory(rewriter, mem, ports, types);

    for (size_t i = 0; i != numPorts; ++i) {
      Value oldPort = mem.getResult(i);
      Value newPort = newMem.getResult(i);
      if (!convertible[i]) {
        rewriter.replaceAllUsesWith(oldPort, newPort);
        continue;
      }
      Location loc = newPort.getLoc();
      // Each new field stands in for the old one's accesses, with their type.
      auto field = [&](StringRef name, StringRef oldField) {
        return createAccess(rewriter, loc, newPort, name,
                            getAccessType(oldPort, oldField));
      };
      auto replaceAccesses = [&](StringRef oldField, Value with) {
        for (SubfieldOp access : getAccesses(oldPort, oldField))
          rewriter.replaceOp(access, with);
      };
      Value addr = field("addr", "addr"), clk = field("clk", "clk"),
            data = field("data", "wdata"), mask = field("mask", "wmask");
      Value en = SubfieldOp::create(rewriter, loc, newPort, "en").getResult();
      replaceAccesses("addr", addr);
      replaceAccesses("clk", clk);
      replaceAccesses("wdata", data);
      replaceAccesses("wmask", mask);
      // The old enable and write mode become wires whose conjunction drives
      // the new enable.
      Value enWire =
          createFreshWire(rewriter, loc, getAccessType(oldPort, "en"))
              .getResult();
      Value wmodeWire =
          createFreshWire(rewriter, loc, getAccessType(oldPort, "wmode"))
              .getResult();
      replaceAccesses("en", enWire);
      replaceAccesses("wmode", wmodeWire);
      Value enable = AndPrimOp::create(rewriter, loc, enWire, wmodeWire);
      MatchingConnectOp::create(rewriter, loc, en, enable);
      // What is left are the read-data accesses, whose results are unused.
      llvm::SmallSetVector<Operation *, 4> leftovers(oldPort.user_begin(),
                                                     oldPort.user_end());
      for (Operation *leftover : leftovers)
        rewriter.eraseOp(leftover);
    }
    rewriter.eraseOp(mem);
    return success();
  }
};

//===----------------------------------------------------------------------===//
// Dead ports
//===----------------------------------------------------------------------===//

/// Drops the ports that never act: those enabled by a constant zero, and
/// read ports whose data nobody reads.
struct FoldUnusedPorts : public UntouchedMemPattern {
  FoldUnusedPorts(MLIRContext *context)
      : UntouchedMemPattern(context, "FoldUnusedPorts") {}

  static bool isDeadPort(MemOp mem, unsigned index) {
    MemOp::PortKind kind = mem.getPortKind(index);
    Value port = mem.getResult(index);
    if (hasPortAnnotations(mem, index) || kind == MemOp::Debug ||
        !canErasePort(port))
      return false;
    if (Value en = getPortFieldValue(port, "en"))
      if (auto constant = en.getDefiningOp<ConstantOp>())
        if (constant.getValue().isZero())
          return true;
    return kind == MemOp::Read && isPortUnused(port, "data");
  }

  LogicalResult rewriteMemory(MemOp mem,
                              PatternRewriter &rewriter) const override {
    SmallVector<bool> dead;
    for (unsigned i = 0, e = mem.getNumResults(); i != e; ++i)
      dead.push_back(isDeadPort(mem, i));
    // A debug port cannot be a memory's only kind of port: when it would be,
    // the first dead port stays.
    bool keepsAccess = false, keepsDebug = false;
    for (unsigned i = 0, e = mem.getNumResults(); i != e; ++i) {
      if (dead[i])
        continue;
      (mem.getPortKind(i) == MemOp::Debug ? keepsDebug : keepsAccess) = true;
    }
    if (keepsDebug && !keepsAccess)
      if (auto *first = llvm::find(dead, true); first != dead.end())
        *first = false;

    SmallVector<unsigned> live;
    SmallVector<Type> liveTypes;
    for (unsigned i = 0, e = mem.getNumResults(); i != e; ++i) {
      if (!dead[i]) {
        live.push_back(i);
        liveTypes.push_back(mem.getResult(i).getType());
      }
    }
    if (live.size() == mem.getNumResults())
      return failure();

    MemOp newMem;
    if (!live.empty())
      newMem = createRebuiltMemory(rewriter, mem, live, liveTypes);
    unsigned next = 0;
    for (unsigned i = 0, e = mem.getNumResults(); i != e; ++i) {
      if (dead[i])
        erasePort(rewriter, mem.getResult(i));
      else
        rewriter.replaceAllUsesWith(mem.getResult(i), newMem.getResult(next++));
    }
    rewriter.eraseOp(mem);
    return success();
  }
};

//===----------------------------------------------------------------------===//
// Narrowing to the bits that are read
//===----------------------------------------------------------------------===//

/// A memory whose readers only extract some bit ranges of the data keeps
/// just those bits, packed in their order of significance.
struct FoldUnusedBits : public UntouchedMemPattern {
  FoldUnusedBits(MLIRContext *context)
      : UntouchedMemPattern(context, "FoldUnusedBits") {}

  struct Range {
    int64_t lo, hi;
  };

  LogicalResult rewriteMemory(MemOp mem,
                              PatternRewriter &rewriter) const override {
    int64_t width = 0;
    FIRRTLBaseType dataType = getBitwiseDataType(mem, width);
    if (!dataType || width < 1)
      return failure();
    // A masked write stores pieces that narrowing would cut across; a read
    // latency keeps reads behind a register; an initialised memory holds
    // contents of the full width.
    if (mem.getMaskBits() > 1 || mem.getReadLatency() != 0 || mem.getInitAttr())
      return failure();

    SmallVector<BitsPrimOp> reads;
    SmallVector<MatchingConnectOp> writes;
    SmallVector<Range> used;
    auto collectWrites = [&](Value port, StringRef field) {
      for (SubfieldOp access : getAccesses(port, field)) {
        MatchingConnectOp driver = getSingleConnectUserOf(access.getResult());
        // The access changes type: its driver must be its only user.
        if (!driver || !llvm::all_of(access->getUsers(), [&](Operation *user) {
              return user == driver;
            }))
          return false;
        writes.push_back(driver);
      }
      return true;
    };
    auto collectReads = [&](Value port, StringRef field) {
      for (SubfieldOp access : getAccesses(port, field)) {
        for (Operation *user : access->getUsers()) {
          auto bits = dyn_cast<BitsPrimOp>(user);
          if (!bits || bits.getHi() < bits.getLo() ||
              int64_t(bits.getHi()) >= width)
            return false;
          used.push_back({int64_t(bits.getLo()), int64_t(bits.getHi())});
          reads.push_back(bits);
        }
      }
      return true;
    };
    for (unsigned i = 0, e = mem.getNumResults(); i != e; ++i) {
      Value port = mem.getResult(i);
      if (hasPortAnnotations(mem, i) || !isOnlyAccessed(port) ||
          !hasOneTypePerField(port))
        return failure();
      bool ok = true;
      switch (mem.getPortKind(i)) {
      case MemOp::Read:
        ok = collectReads(port, "data");
        break;
      case MemOp::Write:
        ok = collectWrites(port, "data");
        break;
      case MemOp::ReadWrite:
        ok = collectWrites(port, "wdata") && collectReads(port, "rdata");
        break;
      case MemOp::Debug:
        return failure();
      }
      if (!ok)
        return failure();
    }
    if (used.empty())
      return failure();

    // The maximal runs of used bits, in increasing order.
    llvm::sort(used,
               [](const Range &a, const Range &b) { return a.lo < b.lo; });
    SmallVector<Range> ranges;
    for (const Range &range : used) {
      if (!ranges.empty() && range.lo <= ranges.back().hi + 1)
        ranges.back().hi = std::max(ranges.back().hi, range.hi);
      else
        ranges.push_back(range);
    }
    int64_t numUsed = 0;
    for (const Range &range : ranges)
      numUsed += range.hi - range.lo + 1;
    if (numUsed == width)
      return failure();
    // The position of a used bit in the packed data.
    auto packedPosition = [&](int64_t bit) {
      int64_t below = 0;
      for (const Range &range : ranges) {
        if (bit <= range.hi)
          return below + (bit - range.lo);
        below += range.hi - range.lo + 1;
      }
      return below;
    };

    bool isSigned = type_isa<SIntType>(dataType);
    auto packedType = IntType::get(rewriter.getContext(), isSigned,
                                   static_cast<int32_t>(numUsed));
    SmallVector<Type> types;
    SmallVector<unsigned> ports;
    for (unsigned i = 0, e = mem.getNumResults(); i != e; ++i) {
      ports.push_back(i);
      types.push_back(MemOp::getTypeForPort(mem.getDepth(), packedType,
                                            mem.getPortKind(i), 0));
    }
    MemOp newMem = createRebuiltMemory(rewriter, mem, ports, types);

    // Each old access gives way to one access of the new port: a field
    // other than the data keeps its type, and so its accesses' type; the
    // narrowed data is read and written through fresh accesses, which the
    // reads and writes below move to.
    DenseMap<Value, Value> newData;
    rewriter.setInsertionPointAfter(newMem);
    for (unsigned i = 0, e = mem.getNumResults(); i != e; ++i) {
      Value oldPort = mem.getResult(i), newPort = newMem.getResult(i);
      BundleType bundle = getPortBundle(oldPort);
      for (unsigned field = 0, n = bundle.getNumElements(); field != n;
           ++field) {
        SmallVector<SubfieldOp> accesses = getAccesses(oldPort, field);
        if (accesses.empty())
          continue;
        StringRef name = bundle.getElementName(field);
        Location loc = accesses.front().getLoc();
        if (name.ends_with("data")) {
          Value access =
              SubfieldOp::create(rewriter, loc, newPort, name).getResult();
          for (SubfieldOp old : accesses)
            newData[old.getResult()] = access;
          continue;
        }
        Value access =
            createAccess(rewriter, loc, newPort, name, accesses.front().getType());
        for (SubfieldOp old : accesses)
          rewriter.replaceOp(old, access);
      }
    }

    // A read keeps its own type over the packed bits.
    for (BitsPrimOp read : reads) {
      rewriter.setInsertionPointAfter(read);
      int64_t lo = read.getLo(), hi = read.getHi();
      int64_t base = packedPosition(lo);
      auto narrowed = BitsPrimOp::create(
          rewriter, read.getLoc(), read.getType(), newData[read.getInput()],
          static_cast<uint32_t>(hi - lo + base), static_cast<uint32_t>(base));
      rewriter.replaceOp(read, narrowed.getResult());
    }

    for (MatchingConnectOp write : writes) {
      rewriter.setInsertionPoint(write);
      Location loc = write.getLoc();
      SmallVector<Value> slices;
      for (const Range &range : llvm::reverse(ranges))
        slices.push_back(rewriter.createOrFold<BitsPrimOp>(
            loc, write.getSrc(),
            rewriter.getI32IntegerAttr(static_cast<int32_t>(range.hi)),
            rewriter.getI32IntegerAttr(static_cast<int32_t>(range.lo))));
      Value value = rewriter.createOrFold<CatPrimOp>(loc, ValueRange(slices));
      if (isSigned)
        value = rewriter.createOrFold<AsSIntPrimOp>(loc, value);
      MatchingConnectOp::create(rewriter, loc, newData[write.getDest()], value);
      rewriter.eraseOp(write);
    }

    // The old data accesses have no uses left, and with them the old memory.
    for (Value port : mem.getResults()) {
      llvm::SmallSetVector<Operation *, 8> accesses(port.user_begin(),
                                                    port.user_end());
      for (Operation *access : accesses)
        rewriter.eraseOp(access);
    }
    rewriter.eraseOp(mem);
    return success();
  }
};

//===----------------------------------------------------------------------===//
// Memories of one word
//===----------------------------------------------------------------------===//

/// The largest write latency whose pipeline FoldRegMems builds.
constexpr uint32_t kMaxRegMemWriteLatency = 1024;

/// A memory of depth one is a register: reads see it, and its next value
/// arbitrates the write ports in port order, later ports first, after each
/// write port's signals pass through the write latency's extra stages.
struct FoldRegMems : public MemPattern {
  FoldRegMems(MLIRContext *context) : MemPattern(context, "FoldRegMems") {}

  /// The values that drive the fields of one write or read-write port.
  struct Write {
    Value data, enable, mask, wmode;
  };

  /// Reads the driving values of the write fields of port `index`. A value
  /// may be a read-data access of the same memory, which the rewrite
  /// replaces: so the checks read them once to test them and the rewrite
  /// reads them again only after every read access is gone.
  static Write getWrite(MemOp mem, unsigned index) {
    Value port = mem.getResult(index);
    if (mem.getPortKind(index) == MemOp::ReadWrite)
      return {getPortFieldValue(port, "wdata"), getPortFieldValue(port, "en"),
              getPortFieldValue(port, "wmask"),
              getPortFieldValue(port, "wmode")};
    return {getPortFieldValue(port, "data"), getPortFieldValue(port, "en"),
            getPortFieldValue(port, "mask"), Value()};
  }

  /// Collects the accesses of `fields` of the port and the connects into
  /// them. Each access and connect must sit in the memory's block, and every
  /// use of an access must be a connect into it, which the rewrite erases.
  static bool examineFields(MemOp mem, Value port, ArrayRef<StringRef> fields,
                            SmallVectorImpl<SubfieldOp> &accesses,
                            llvm::SetVector<Operation *> &connects) {
    Block *block = mem->getBlock();
    for (StringRef field : fields) {
      for (SubfieldOp access : getAccesses(port, field)) {
        if (access->getBlock() != block)
          return false;
        accesses.push_back(access);
        for (Operation *user : access->getUsers()) {
          auto connect = dyn_cast<FConnectLike>(user);
          if (!connect || connect.getDest() != access.getResult() ||
              user->getBlock() != block)
            return false;
          connects.insert(user);
        }
      }
    }
    return true;
  }

  /// `value` as a uint, for bit extraction and selection.
  static Value asUInt(PatternRewriter &rewriter, Location loc, Value value) {
    if (isa<UIntType>(value.getType()))
      return value;
    return rewriter.createOrFold<AsUIntPrimOp>(loc, value);
  }

  static bool isUIntOfWidth(Value value, int64_t width) {
    auto type = type_dyn_cast<UIntType>(value.getType());
    return type && type.getWidthOrSentinel() == width;
  }

  LogicalResult matchAndRewrite(MemOp mem,
                                PatternRewriter &rewriter) const override {
    int64_t width = 0;
    FIRRTLBaseType dataType = getBitwiseDataType(mem, width);
    if (!dataType || hasDontTouch(mem.getOperation()) ||
        patterns::isForcePinned(mem.getOperation()) || mem.getDepth() != 1)
      return failure();
    // A read latency would delay reads behind registers of the read ports'
    // clocks; an initialised memory starts with contents a register lacks.
    if (width < 1 || mem.getReadLatency() != 0 || mem.getInitAttr())
      return failure();
    // Each write latency stage is a register per write field: a latency of
    // millions, which a few bytes of text can state, would build millions of
    // ops for one word. No real memory comes near the limit.
    if (mem.getWriteLatency() > kMaxRegMemWriteLatency)
      return failure();

    SmallVector<SubfieldOp> accesses;
    llvm::SetVector<Operation *> connects;
    SmallVector<unsigned> writePorts;
    Value clock;
    // Each mask bit covers an equal share of the data.
    int64_t maskBits = static_cast<int64_t>(mem.getMaskBits());
    for (unsigned i = 0, e = mem.getNumResults(); i != e; ++i) {
      Value port = mem.getResult(i);
      if (hasPortAnnotations(mem, i) || !isOnlyAccessed(port) ||
          !hasOneTypePerField(port))
        return failure();
      MemOp::PortKind kind = mem.getPortKind(i);
      switch (kind) {
      case MemOp::Read:
        if (!examineFields(mem, port, {"clk", "en", "addr"}, accesses,
                           connects))
          return failure();
        continue;
      case MemOp::Write:
        if (!examineFields(mem, port, {"clk", "en", "addr", "data", "mask"},
                           accesses, connects))
          return failure();
        break;
      case MemOp::ReadWrite:
        if (!examineFields(mem, port,
                           {"clk", "en", "addr", "wmode", "wdata", "wmask"},
                           accesses, connects))
          return failure();
        break;
      case MemOp::Debug:
        return failure();
      }
      Value portClock = getPortFieldValue(port, "clk");
      if (!portClock || (clock && clock != portClock))
        return failure();
      clock = portClock;
      Write write = getWrite(mem, i);
      if (!write.data || !write.enable || !write.mask ||
          (kind == MemOp::ReadWrite && !write.wmode) ||
          !isUIntOfWidth(write.mask, maskBits))
        return failure();
      writePorts.push_back(i);
    }
    if (!clock)
      return failure();
    if (maskBits < 1 || maskBits > width || width % maskBits != 0)
      return failure();

    // Reads see the register through a wire of the type of their accesses,
    // which may be an alias of the data type: one wire per such type.
    Location loc = mem.getLoc();
    SmallVector<Type> readTypes;
    for (unsigned i = 0, e = mem.getNumResults(); i != e; ++i) {
      MemOp::PortKind kind = mem.getPortKind(i);
      if (kind == MemOp::Read || kind == MemOp::ReadWrite) {
        Type type = getAccessType(mem.getResult(i),
                                  kind == MemOp::Read ? "data" : "rdata");
        if (!llvm::is_contained(readTypes, type))
          readTypes.push_back(type);
      }
    }
    rewriter.setInsertionPointAfter(mem);
    DenseMap<Type, Value> readWires;
    for (Type type : readTypes)
      readWires[type] = createFreshWire(rewriter, loc, type).getResult();
    Block *block = mem->getBlock();
    if (!block->empty() && block->back().hasTrait<OpTrait::IsTerminator>())
      rewriter.setInsertionPoint(&block->back());
    else
      rewriter.setInsertionPointToEnd(block);
    auto memReg = RegOp::create(rewriter, loc, dataType, clock, mem.getName());
    for (Type type : readTypes)
      MatchingConnectOp::create(rewriter, loc, readWires[type],
                                memReg.getResult());

    unsigned stages = mem.getWriteLatency() - 1;
    auto pipeline = [&](Value value, const Twine &stage) {
      for (unsigned j = 0; j != stages; ++j) {
        auto reg =
            RegOp::create(rewriter, loc, value.getType(), clock,
                          (mem.getName() + "_" + stage + "_" + Twine(j)).str());
        MatchingConnectOp::create(rewriter, value.getLoc(), reg.getResult(),
                                  value);
        value = reg.getResult();
      }
      return value;
    };

    // Reads see the register. This comes first: a write may be driven by a
    // read access, which goes here, and its value is read only afterwards.
    for (unsigned i = 0, e = mem.getNumResults(); i != e; ++i) {
      MemOp::PortKind kind = mem.getPortKind(i);
      if (kind == MemOp::Read || kind == MemOp::ReadWrite)
        for (SubfieldOp access : getAccesses(
                 mem.getResult(i), kind == MemOp::Read ? "data" : "rdata"))
          rewriter.replaceOp(access, readWires[access.getType()]);
    }

    // Stage the writes.
    SmallVector<Write> writes;
    for (unsigned i : writePorts) {
      Value port = mem.getResult(i);
      StringAttr portName = mem.getPortNameAttr(i);
      StringRef name = portName ? portName.getValue() : StringRef();
      Write write = getWrite(mem, i);
      write.data =
          pipeline(write.data, name + "_" + (write.wmode ? "wdata" : "data"));
      if (!write.wmode) {
        write.enable = pipeline(write.enable, name + "_en");
        write.mask = pipeline(write.mask, name + "_mask");
      } else {
        write.mask = pipeline(write.mask, name + "_wmask");
        Value enable = AndPrimOp::create(rewriter, port.getLoc(), write.enable,
                                         write.wmode);
        write.enable = pipeline(enable, name + "_wen");
      }
      writes.push_back(write);
    }

    // Later ports take priority; each mask bit guards its share of the data.
    Value next = asUInt(rewriter, loc, memReg.getResult());
    int64_t share = width / maskBits;
    auto bitsOf = [&](Value value, int64_t hi, int64_t lo) {
      return rewriter.createOrFold<BitsPrimOp>(
          loc, value, rewriter.getI32IntegerAttr(static_cast<int32_t>(hi)),
          rewriter.getI32IntegerAttr(static_cast<int32_t>(lo)));
    };
    for (const Write &write : writes) {
      Value data = asUInt(rewriter, loc, write.data);
      SmallVector<Value> chunks;
      for (int64_t j = 0; j < maskBits; ++j) {
        int64_t hi = (j + 1) * share - 1, lo = j * share;
        Value dataChunk = bitsOf(data, hi, lo);
        Value oldChunk = bitsOf(next, hi, lo);
        Value maskBit = bitsOf(write.mask, j, j);
        chunks.push_back(
            MuxPrimOp::create(rewriter, loc, maskBit, dataChunk, oldChunk));
      }
      std::reverse(chunks.begin(), chunks.end());
      Value joined = rewriter.createOrFold<CatPrimOp>(loc, ValueRange(chunks));
      Value enable = asUInt(rewriter, loc, write.enable);
      next = MuxPrimOp::create(rewriter, next.getLoc(), enable, joined, next);
    }
    Value stored = rewriter.createOrFold<BitCastOp>(loc, dataType, next);
    MatchingConnectOp::create(rewriter, memReg.getLoc(), memReg.getResult(),
                              stored);

    for (Operation *connect : connects)
      rewriter.eraseOp(connect);
    for (SubfieldOp access : accesses)
      rewriter.eraseOp(access);
    rewriter.eraseOp(mem);
    return success();
  }
};
} // namespace

void MemOp::getCanonicalizationPatterns(RewritePatternSet &results,
                                        MLIRContext *context) {
  results.add<FoldZeroWidthMemory, FoldReadOrWriteOnlyMemory,
              FoldReadWritePorts, FoldUnusedPorts, FoldUnusedBits, FoldRegMems>(
      context);
}
