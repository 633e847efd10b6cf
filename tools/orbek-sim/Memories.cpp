//===- Memories.cpp - Memories and their ports ----------------------------===//
//
// A memory holds its words and, per port, the reads and writes in flight.
// A write of latency N is taken in at an edge of the port's clock and
// commits at the edge N-1 edges later. A read of latency 0 shows the word
// at once; a read of latency N takes its address and enable at an edge,
// reads the word there (the read-under-write mode decides against the writes
// that commit at the same edge) and shows it N-1 edges later. Whether a
// write that commits while a read is in flight reaches it is not settled:
// such a write makes the read unknown where it changed the word it reads;
// writes to other words leave it alone.
//
//===----------------------------------------------------------------------===//

#include "Simulator.h"

using namespace mlir;
using namespace orbek;
using namespace orbek::firrtl;
using namespace orbek::sim;

namespace {

using Words = std::vector<std::vector<BitValue>>;

std::vector<BitValue> unknownLike(const std::vector<BitValue> &a) {
  std::vector<BitValue> out;
  for (const BitValue &b : a)
    out.push_back(BitValue::unknown(b.width()));
  return out;
}

/// The word that a known, in-range address names.
std::optional<uint64_t> wordOf(const BitValue &addr, uint64_t depth) {
  if (!addr.isFullyKnown() || addr.value.getActiveBits() > 63 ||
      addr.value.getZExtValue() >= depth)
    return std::nullopt;
  return addr.value.getZExtValue();
}

bool isOne(const BitValue &b) { return b.known[0] && b.value[0]; }
bool isZero(const BitValue &b) { return b.known[0] && !b.value[0]; }

} // namespace

bool Simulator::addMemory(unsigned ctx, MemOp op) {
  auto mem = std::make_unique<Memory>();
  mem->ctx = ctx;
  mem->op = op;
  mem->depth = op.getDepth();
  mem->readLatency = op.getReadLatency();
  mem->writeLatency = op.getWriteLatency();
  mem->ruw = op.getRuw();
  // Latencies beyond this are refused rather than held in long pipelines.
  constexpr unsigned maxLatency = 64;
  if (op.getNumResults() == 0 || mem->writeLatency < 1 ||
      mem->readLatency > maxLatency || mem->writeLatency > maxLatency)
    return unsupported(op);
  mem->dataType = op.getDataType();
  const auto *dataLeaves = leaves(mem->dataType);
  if (!dataLeaves || mem->depth > (1u << 20))
    return unsupported(op);
  std::vector<BitValue> unknownWord;
  for (const Leaf &l : *dataLeaves)
    unknownWord.push_back(BitValue::unknown(l.width));
  mem->contents.assign(mem->depth, unknownWord);
  for (unsigned i = 0; i < op.getNumResults(); ++i) {
    MemPort port;
    port.value = op.getResult(i);
    port.kind = op.getPortKind(i);
    if (port.kind == MemOp::PortKind::Debug)
      return unsupported(op);
    auto bundle = type_cast<BundleType>(port.value.getType());
    auto offsetOf = [&](StringRef field) {
      auto index = bundle.getElementIndex(field);
      return index ? fieldLeafOffset(bundle, *index) : 0u;
    };
    port.addr = offsetOf("addr");
    port.en = offsetOf("en");
    port.clk = offsetOf("clk");
    if (port.kind == MemOp::PortKind::ReadWrite) {
      port.data = offsetOf("rdata");
      port.wmode = offsetOf("wmode");
      port.wdata = offsetOf("wdata");
      port.mask = offsetOf("wmask");
    } else {
      port.data = port.wdata = offsetOf("data");
      port.mask = offsetOf("mask");
    }
    port.clock = {ctx, port.value, port.clk, BitValue()};
    // Everything in flight starts unknown.
    const auto &portLeaves = *leaves(bundle);
    unsigned addrWidth = portLeaves[port.addr].width;
    PortSample unknownSample{BitValue::unknown(1), BitValue::unknown(1),
                             BitValue::unknown(addrWidth), unknownWord,
                             {}};
    if (port.kind != MemOp::PortKind::Read)
      for (unsigned j = 0; j < dataLeaves->size(); ++j)
        unknownSample.mask.push_back(
            BitValue::unknown(portLeaves[port.mask + j].width));
    port.sample = unknownSample;
    if (port.kind != MemOp::PortKind::Write)
      port.reads.assign(mem->readLatency,
                        {BitValue::unknown(1), BitValue::unknown(addrWidth),
                         unknownWord});
    if (port.kind != MemOp::PortKind::Read)
      port.writes.assign(mem->writeLatency - 1, unknownSample);
    memPorts[{ctx, port.value.getAsOpaquePointer()}] = {mem.get(), i};
    mem->ports.push_back(std::move(port));
  }
  memories.push_back(std::move(mem));
  return true;
}

BitValue Simulator::memRead(Memory &mem, const Words &data,
                            const BitValue &addr, const BitValue &en,
                            unsigned leaf) {
  auto word = wordOf(addr, mem.depth);
  if (!isOne(en) || !word)
    return BitValue::unknown((*leaves(mem.dataType))[leaf].width);
  return data[*word][leaf];
}

/// The read data of a port: the current word for latency 0, else the read
/// at the end of the pipeline.
BitValue Simulator::readMemory(Memory &mem, MemPort &port, unsigned leaf) {
  if (mem.readLatency > 0)
    return port.reads.back().data[leaf];
  BitValue en = eval(mem.ctx, port.value, port.en);
  if (port.kind == MemOp::PortKind::ReadWrite)
    en = and1(en, not1(eval(mem.ctx, port.value, port.wmode)));
  return memRead(mem, mem.contents, eval(mem.ctx, port.value, port.addr), en,
                 leaf);
}

Simulator::PortSample Simulator::samplePort(Memory &mem, MemPort &port) {
  PortSample s = port.sample;
  BitValue en = eval(mem.ctx, port.value, port.en);
  switch (port.kind) {
  case MemOp::PortKind::Read:
    s.readEn = en;
    s.writeEn = BitValue::of(1, 0);
    break;
  case MemOp::PortKind::Write:
    s.readEn = BitValue::of(1, 0);
    s.writeEn = en;
    break;
  default: {
    BitValue wmode = eval(mem.ctx, port.value, port.wmode);
    s.readEn = and1(en, not1(wmode));
    s.writeEn = and1(en, wmode);
    break;
  }
  }
  s.addr = eval(mem.ctx, port.value, port.addr);
  // The data of a write that cannot happen is not read.
  for (unsigned j = 0; j < s.data.size(); ++j) {
    if (port.kind == MemOp::PortKind::Read || isZero(s.writeEn)) {
      s.data[j] = BitValue::unknown(s.data[j].width());
      if (j < s.mask.size())
        s.mask[j] = BitValue::unknown(s.mask[j].width());
      continue;
    }
    s.data[j] = eval(mem.ctx, port.value, port.wdata + j);
    s.mask[j] = eval(mem.ctx, port.value, port.mask + j);
  }
  return s;
}


/// One step of the memory: `edges` says which ports' clocks rose, and
/// `samples` holds what each of them takes in. Returns whether any state
/// changed.
bool Simulator::stepMemory(Memory &mem, const std::vector<Edge> &edges,
                           const std::vector<PortSample> &samples) {
  const auto &dataLeaves = *leaves(mem.dataType);
  auto mergeSample = [](const PortSample &a, const PortSample &b) {
    return PortSample{BitValue::merge(a.readEn, b.readEn),
                      BitValue::merge(a.writeEn, b.writeEn),
                      BitValue::merge(a.addr, b.addr), BitValue::merge(a.data, b.data),
                      BitValue::merge(a.mask, b.mask)};
  };
  auto mergeStage = [](const ReadStage &a, const ReadStage &b) {
    return ReadStage{BitValue::merge(a.en, b.en),
                     BitValue::merge(a.addr, b.addr),
                     BitValue::merge(a.data, b.data)};
  };
  bool changed = false;

  // The writes that commit at this step, and the pipelines moving on.
  Words next = mem.contents;
  std::vector<bool> touched(mem.depth, false);
  bool poison = false;
  std::vector<PortSample> commits;
  for (unsigned i = 0; i < mem.ports.size(); ++i) {
    MemPort &port = mem.ports[i];
    if (port.kind == MemOp::PortKind::Read || edges[i] == Edge::None)
      continue;
    PortSample entry =
        port.writes.empty() ? samples[i] : port.writes.back();
    if (edges[i] == Edge::Maybe)
      entry.writeEn = BitValue::maybe(entry.writeEn);
    if (!port.writes.empty()) {
      std::vector<PortSample> moved{samples[i]};
      moved.insert(moved.end(), port.writes.begin(), port.writes.end() - 1);
      if (edges[i] == Edge::Maybe)
        for (unsigned k = 0; k < moved.size(); ++k)
          moved[k] = mergeSample(port.writes[k], moved[k]);
      changed |= moved != port.writes;
      port.writes = std::move(moved);
    }
    if (isZero(entry.writeEn))
      continue;
    commits.push_back(entry);
    auto word = wordOf(entry.addr, mem.depth);
    if (!word) {
      // A write to an unknown or absent word is undefined.
      poison = true;
      continue;
    }
    for (unsigned j = 0; j < dataLeaves.size(); ++j) {
      unsigned dw = dataLeaves[j].width;
      const BitValue &data = entry.data[j];
      // An aggregate mask has one leaf per data leaf; a wide mask of ground
      // data covers equal slices of it, the lowest mask bit the lowest slice.
      const BitValue &mask = entry.mask[j];
      unsigned mw = mask.width();
      BitValue perBit = BitValue::of(dw, 0);
      unsigned slice = mw ? std::max(1u, dw / mw) : dw;
      for (unsigned b = 0; b < dw; ++b) {
        unsigned m = mw ? std::min(b / slice, mw - 1) : 0;
        BitValue bit = mw ? BitValue(mask.value.extractBits(1, m),
                                     mask.known.extractBits(1, m))
                          : BitValue::of(1, 1);
        bit = and1(bit, entry.writeEn);
        perBit.value.setBitVal(b, bit.value[0]);
        perBit.known.setBitVal(b, bit.known[0]);
      }
      BitValue &cur = next[*word][j];
      // Bit by bit mux(enable, data, current).
      llvm::APInt on = perBit.known & perBit.value;
      llvm::APInt off = perBit.known & ~perBit.value;
      BitValue merged = BitValue::merge(data, cur);
      llvm::APInt v = (data.value & on) | (cur.value & off) |
                      (merged.value & ~perBit.known);
      llvm::APInt k = (data.known & on) | (cur.known & off) |
                      (merged.known & ~perBit.known);
      BitValue updated(v, k);
      // Two writes to one word at one step are undefined where they differ.
      cur = touched[*word] ? BitValue::merge(updated, cur) : updated;
    }
    touched[*word] = true;
  }
  if (poison)
    for (auto &word : next)
      for (unsigned j = 0; j < word.size(); ++j)
        word[j] = BitValue::unknown(dataLeaves[j].width);

  auto collides = [&](const BitValue &addr) {
    for (const PortSample &w : commits)
      if (!addr.isFullyKnown() || !w.addr.isFullyKnown() ||
          w.addr.value == addr.value)
        return true;
    return false;
  };
  // A read in flight merges with the word it names where a write of this
  // step changed it; writes to other words leave it alone.
  auto follow = [&](ReadStage &s) {
    if (commits.empty())
      return;
    auto word = wordOf(s.addr, mem.depth);
    if (!isOne(s.en) || !word) {
      s.data = unknownLike(s.data);
      return;
    }
    if (poison || touched[*word])
      s.data = BitValue::merge(s.data, next[*word]);
  };
  unsigned latency = mem.readLatency;
  for (unsigned i = 0; i < mem.ports.size(); ++i) {
    MemPort &port = mem.ports[i];
    if (port.kind == MemOp::PortKind::Write || latency == 0)
      continue;
    std::vector<ReadStage> stayed = port.reads;
    for (unsigned k = 0; k + 1 < latency; ++k)
      follow(stayed[k]);
    if (edges[i] == Edge::None) {
      changed |= stayed != port.reads;
      port.reads = std::move(stayed);
      continue;
    }
    // The new read, against the writes of this step.
    const PortSample &s = samples[i];
    ReadStage fresh{s.readEn, s.addr, {}};
    bool collision = collides(s.addr);
    for (unsigned j = 0; j < dataLeaves.size(); ++j) {
      BitValue oldValue = memRead(mem, mem.contents, s.addr, s.readEn, j);
      BitValue newValue = memRead(mem, next, s.addr, s.readEn, j);
      switch (mem.ruw) {
      case RUWBehavior::Old:
        fresh.data.push_back(oldValue);
        break;
      case RUWBehavior::New:
        fresh.data.push_back(newValue);
        break;
      case RUWBehavior::Undefined:
        fresh.data.push_back(collision
                                 ? BitValue::unknown(dataLeaves[j].width)
                                 : oldValue);
        break;
      }
    }
    // The read leaving the pipeline meets this step's writes as a read at
    // this edge would.
    std::vector<ReadStage> moved = port.reads;
    for (unsigned k = 0; k + 2 < latency; ++k)
      follow(moved[k]);
    if (latency >= 2) {
      ReadStage &leaving = moved[latency - 2];
      if (mem.ruw == RUWBehavior::New)
        follow(leaving);
      else if (mem.ruw == RUWBehavior::Undefined && collides(leaving.addr))
        leaving.data = unknownLike(leaving.data);
    }
    moved.pop_back();
    moved.insert(moved.begin(), std::move(fresh));
    if (edges[i] == Edge::Maybe)
      for (unsigned k = 0; k < latency; ++k)
        moved[k] = mergeStage(stayed[k], moved[k]);
    changed |= moved != port.reads;
    port.reads = std::move(moved);
  }
  changed |= next != mem.contents;
  mem.contents = std::move(next);
  return changed;
}
