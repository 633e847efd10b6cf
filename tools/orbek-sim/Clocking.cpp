//===- Clocking.cpp - Settled points and clock edges ----------------------===//
//
// The run passes three settled points per cycle (Simulator.h). At each
// point every register, memory port and clocked force reads its clock and
// what it would take in at an edge; an element whose clock rose since the
// last point takes in the merge of the last point's values and this one's,
// all computed before any state moves. A change of state makes a new point
// with the same inputs, until the state settles.
//
//===----------------------------------------------------------------------===//

#include "Simulator.h"
#include "llvm/Support/raw_ostream.h"

using namespace mlir;
using namespace orbek;
using namespace orbek::firrtl;
using namespace orbek::sim;

namespace {

/// Points with the same inputs that one step may take before it gives up:
/// clocks that keep rising off each other's state do not settle.
constexpr unsigned maxRounds = 256;

std::vector<BitValue> mergeAll(const std::vector<BitValue> &a,
                               const std::vector<BitValue> &b) {
  std::vector<BitValue> out;
  for (unsigned i = 0; i < a.size(); ++i)
    out.push_back(BitValue::merge(a[i], b[i]));
  return out;
}

} // namespace

BitValue Simulator::clockValue(const ClockSite &site) {
  return eval(site.ctx, site.value, site.leaf);
}

/// The value of each leaf of the register after an edge at this point.
std::vector<BitValue> Simulator::sampleRegister(const Register &reg) {
  Value result = reg.op->getResult(0);
  const auto &regLeaves = *leaves(result.getType());
  std::vector<BitValue> out;
  for (unsigned i = 0; i < regLeaves.size(); ++i) {
    LeafKey key = leafKey(reg.ctx, result, i);
    auto st = regState.find(key);
    BitValue hold = st == regState.end()
                        ? BitValue::unknown(regLeaves[i].width)
                        : st->second;
    auto d = drivers.find(key);
    BitValue next = driven(d == drivers.end() ? nullptr : &d->second, hold,
                           regLeaves[i]);
    if (reg.op->getNumOperands() == 3) {
      BitValue rst = eval(reg.ctx, reg.op->getOperand(1), 0);
      const Leaf &rl = (*leaves(reg.op->getOperand(2).getType()))[i];
      BitValue rv = eval(reg.ctx, reg.op->getOperand(2), i)
                        .resize(regLeaves[i].width, rl.isSigned);
      next = BitValue::mux(rst, rv, next);
    }
    out.push_back(next);
  }
  return out;
}

/// An asserted asynchronous reset holds the register at its reset value
/// whatever the clock does; an uninferred reset may be asynchronous. The
/// state changes here only where the point already shows the reset value.
void Simulator::settleAsyncResets() {
  for (const Register &reg : registers) {
    if (reg.op->getNumOperands() != 3)
      continue;
    const Leaf &rstLeaf = (*leaves(reg.op->getOperand(1).getType()))[0];
    if (!rstLeaf.isAsyncReset && !rstLeaf.isReset)
      continue;
    BitValue rst = eval(reg.ctx, reg.op->getOperand(1), 0);
    if (rst.known[0] && !rst.value[0])
      continue;
    Value result = reg.op->getResult(0);
    const auto &regLeaves = *leaves(result.getType());
    for (unsigned i = 0; i < regLeaves.size(); ++i) {
      LeafKey key = leafKey(reg.ctx, result, i);
      const Leaf &rl = (*leaves(reg.op->getOperand(2).getType()))[i];
      BitValue rv = eval(reg.ctx, reg.op->getOperand(2), i)
                        .resize(regLeaves[i].width, rl.isSigned);
      auto st = regState.find(key);
      BitValue hold = st == regState.end()
                          ? BitValue::unknown(regLeaves[i].width)
                          : st->second;
      regState[key] = rst.isFullyKnown() && !rstLeaf.isReset
                          ? rv
                          : BitValue::merge(rv, hold);
    }
  }
}

/// The enable of a clock gate: its enable or its test enable.
BitValue Simulator::gateEnable(unsigned ctx, Operation *gate) {
  BitValue en = eval(ctx, gate->getOperand(1), 0);
  if (gate->getNumOperands() < 3)
    return en;
  return not1(and1(not1(en), not1(eval(ctx, gate->getOperand(2), 0))));
}

/// Each clock gate's latch follows its enable while the clock is low. The
/// gate's output at this point does not change: it is 0 where the latch
/// follows, and merges the enable in already where the clock is x.
void Simulator::settleClockGates() {
  for (auto [ctx, gate] : clockGates) {
    BitValue clock = eval(ctx, gate->getOperand(0), 0);
    if (clock.known[0] && clock.value[0])
      continue;
    BitValue en = gateEnable(ctx, gate);
    Key key{ctx, gate};
    auto it = gateLatches.find(key);
    if (!clock.known[0] && it != gateLatches.end())
      en = BitValue::merge(it->second, en);
    else if (!clock.known[0])
      en = BitValue::unknown(1);
    gateLatches[key] = en;
  }
}

void Simulator::applyForce(const Force &f, const BitValue &pred) {
  if (pred.known[0] && !pred.value[0])
    return;
  bool certain = pred.known[0];
  Value src = f.isRelease ? Value() : f.op->getOperand(f.isInitial ? 2 : 3);
  for (unsigned i = 0; i < f.targets.size(); ++i) {
    const LeafKey &key = f.targets[i];
    auto it = forceStates.find(key);
    if (f.isRelease) {
      if (it == forceStates.end())
        continue;
      if (certain)
        forceStates.erase(it);
      else if (it->second.mode == ForceState::On)
        it->second.mode = ForceState::Maybe;
      continue;
    }
    ForceState state{ForceState::On, f.ctx, src, i};
    if (!certain)
      state.mode = it == forceStates.end() ? ForceState::Maybe
                                           : ForceState::Unknown;
    forceStates[key] = state;
  }
}

bool Simulator::advance() {
  // A rise needs a 0 before and a 1 now; an x on either side may be one.
  auto riseOf = [](const BitValue &last, const BitValue &cur) {
    if ((last.known[0] && last.value[0]) || (cur.known[0] && !cur.value[0]))
      return Edge::None;
    if (last.known[0] && cur.known[0])
      return Edge::Rise;
    return Edge::Maybe;
  };
  for (unsigned round = 0;; ++round) {
    if (round == maxRounds)
      return fail(SimStatus::Unsupported,
                  "unsupported: clocks that do not settle");
    cache.clear();

    // Every element's clock and intake at this point, before any state
    // moves.
    std::vector<Edge> regEdges(registers.size(), Edge::None);
    std::vector<std::vector<BitValue>> regIn(registers.size());
    for (unsigned r = 0; r < registers.size(); ++r) {
      Register &reg = registers[r];
      BitValue clock = clockValue(reg.clock);
      regEdges[r] = riseOf(reg.clock.last, clock);
      reg.clock.last = clock;
      std::vector<BitValue> in = sampleRegister(reg);
      if (regEdges[r] != Edge::None)
        regIn[r] = mergeAll(reg.sample, in);
      reg.sample = std::move(in);
    }
    std::vector<std::vector<Edge>> memEdges(memories.size());
    std::vector<std::vector<PortSample>> memIn(memories.size());
    for (unsigned m = 0; m < memories.size(); ++m) {
      Memory &mem = *memories[m];
      memEdges[m].assign(mem.ports.size(), Edge::None);
      memIn[m].resize(mem.ports.size());
      for (unsigned p = 0; p < mem.ports.size(); ++p) {
        MemPort &port = mem.ports[p];
        if (port.kind == MemOp::PortKind::Read && mem.readLatency == 0)
          continue;
        BitValue clock = clockValue(port.clock);
        memEdges[m][p] = riseOf(port.clock.last, clock);
        port.clock.last = clock;
        PortSample in = samplePort(mem, port);
        if (memEdges[m][p] != Edge::None) {
          PortSample merged = in;
          merged.readEn = BitValue::merge(port.sample.readEn, in.readEn);
          merged.writeEn = BitValue::merge(port.sample.writeEn, in.writeEn);
          merged.addr = BitValue::merge(port.sample.addr, in.addr);
          merged.data = mergeAll(port.sample.data, in.data);
          merged.mask = mergeAll(port.sample.mask, in.mask);
          memIn[m][p] = std::move(merged);
        }
        port.sample = std::move(in);
      }
    }
    std::vector<Edge> forceEdges(forces.size(), Edge::None);
    std::vector<BitValue> forceIn(forces.size());
    for (unsigned f = 0; f < forces.size(); ++f) {
      Force &force = forces[f];
      if (force.isInitial)
        continue;
      BitValue clock = clockValue(force.clock);
      forceEdges[f] = riseOf(force.clock.last, clock);
      force.clock.last = clock;
      BitValue in = and1(condOf(force.conds),
                         eval(force.ctx, force.op->getOperand(1), 0));
      if (forceEdges[f] != Edge::None)
        forceIn[f] = BitValue::merge(force.sample, in);
      force.sample = in;
    }
    settleAsyncResets();
    settleClockGates();
    if (status != SimStatus::Ok)
      return false;

    // The edges.
    bool changed = false;
    for (unsigned r = 0; r < registers.size(); ++r) {
      if (regEdges[r] == Edge::None)
        continue;
      Value result = registers[r].op->getResult(0);
      for (unsigned i = 0; i < regIn[r].size(); ++i) {
        LeafKey key = leafKey(registers[r].ctx, result, i);
        auto st = regState.find(key);
        BitValue next = regIn[r][i];
        if (regEdges[r] == Edge::Maybe)
          next = st == regState.end()
                     ? BitValue::unknown(next.width())
                     : BitValue::merge(st->second, next);
        if (st == regState.end() || !(st->second == next)) {
          changed = true;
          regState[key] = next;
        }
      }
    }
    for (unsigned m = 0; m < memories.size(); ++m)
      if (llvm::any_of(memEdges[m], [](Edge e) { return e != Edge::None; }))
        changed |= stepMemory(*memories[m], memEdges[m], memIn[m]);
    // A clocked force or release takes effect at its edge, in program
    // order, like an always block on the clock.
    for (unsigned f = 0; f < forces.size(); ++f) {
      if (forceEdges[f] == Edge::None)
        continue;
      BitValue pred = forceEdges[f] == Edge::Maybe
                          ? BitValue::maybe(forceIn[f])
                          : forceIn[f];
      auto before = forceStates;
      applyForce(forces[f], pred);
      changed |= before != forceStates;
    }
    if (!changed)
      return true;
  }
}

SimStatus Simulator::run(unsigned cycles, uint64_t s, llvm::raw_ostream &os) {
  seed = s;
  cycle = 0;
  clockHigh = false;
  cache.clear();
  // Initial forces act before the first cycle is observed, on the
  // predicate's value then.
  for (const Force &f : forces)
    if (f.isInitial) {
      BitValue pred =
          and1(condOf(f.conds), eval(f.ctx, f.op->getOperand(0), 0));
      applyForce(f, pred);
      cache.clear();
    }
  // The first point only records the clocks: nothing rises into it.
  cache.clear();
  for (Register &reg : registers) {
    reg.clock.last = clockValue(reg.clock);
    reg.sample = sampleRegister(reg);
  }
  for (auto &mem : memories)
    for (MemPort &port : mem->ports) {
      port.clock.last = clockValue(port.clock);
      port.sample = samplePort(*mem, port);
    }
  for (Force &f : forces)
    if (!f.isInitial) {
      f.clock.last = clockValue(f.clock);
      f.sample = and1(condOf(f.conds), eval(f.ctx, f.op->getOperand(1), 0));
    }
  settleAsyncResets();
  settleClockGates();
  if (status != SimStatus::Ok)
    return status;

  for (cycle = 0; cycle < cycles; ++cycle) {
    clockHigh = false;
    if (cycle > 0 && !advance())
      return status;
    os << "cycle " << cycle << "\n";
    for (unsigned i : printOrder) {
      const PortLeaf &pl = portLeaves[i];
      if (!pl.isOutput)
        continue;
      BitValue v = eval(0, pl.port, pl.leaf);
      if (status != SimStatus::Ok)
        return status;
      os << "  " << pl.path << " = " << v.str() << "\n";
    }
    if (cycle + 1 == cycles)
      break;
    clockHigh = true;
    if (!advance())
      return status;
    clockHigh = false;
    if (!advance())
      return status;
  }
  return status;
}
