//===- Evaluate.cpp - Values at one settled point -------------------------===//
//
// Evaluates values on demand, memoized per settled point: a driven leaf
// folds its connects as mux(condition, source, previous) starting from x,
// so a read sees the last connect wherever it sits in the text. Inputs come
// from the seeded stimulus or the fixed inputs.
//
//===----------------------------------------------------------------------===//

#include "Simulator.h"
#include "llvm/ADT/StringSwitch.h"
#include "llvm/Support/raw_ostream.h"
#include <functional>

using namespace mlir;
using namespace orbek;
using namespace orbek::firrtl;
using namespace orbek::sim;

namespace {

/// 64-bit mixer of splitmix64.
uint64_t mix(uint64_t x) {
  // Arithmetic wraps modulo 2^64. The add, the xor-shifts and the multiplies by odd constants can
  // each be undone, so two different inputs never give the same output.
  x += 0x9e3779b97f4a7c15ULL;
  x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
  x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
  return x ^ (x >> 31);
}

/// FNV-1a: a hash of the path that does not depend on the platform.
uint64_t hashPath(StringRef path) {
  uint64_t h = 0xcbf29ce484222325ULL;
  // The loop reads unsigned bytes because plain char is signed on some platforms, where a byte
  // above 127 would be sign-extended and change the hash.
  for (unsigned char c : path)
    h = (h ^ c) * 0x100000001b3ULL;
  return h;
}

/// Whether a port of this name and leaf is a reset to assert.
bool isResetInput(StringRef portName, const Leaf &leaf) {
  // A leaf typed as a reset counts whatever its port name or place in a bundle. The name test
  // below applies to a whole one-bit unsigned port, so a field inside a bundle port does not match
  // by name.
  if (leaf.isAsyncReset || leaf.isReset)
    return true;
  return leaf.width == 1 && !leaf.isSigned && leaf.suffix.empty() &&
         (portName == "rst" || portName.starts_with("reset"));
}

// Takes off one reference layer, then aliases until none is left, since an alias may name another
// alias. The bitcast layout needs the bare bundle or vector to look inside.
Type stripType(Type t) {
  if (auto ref = dyn_cast<RefType>(t))
    t = ref.getType();
  while (auto alias = dyn_cast<BaseTypeAliasType>(t))
    t = alias.getInnerType();
  return t;
}

} // namespace

// A second call for the same cycle and path replaces the first. The width is fitted when the value
// is read, not here. The memo cache is left alone, so an override must be set before its input is
// first read at a point.
void Simulator::setInput(unsigned cycle, const std::string &path,
                         BitValue value) {
  inputOverrides[{cycle, path}] = std::move(value);
}

// Picks the value by precedence: an override, then the clock level, then reset, then init, then
// random bits. An override therefore wins even for clocks and resets.
BitValue Simulator::inputValue(const std::string &path, const Leaf &leaf) {
  auto it = inputOverrides.find({cycle, path});
  if (it != inputOverrides.end())
    return it->second.resize(leaf.width, false);
  // Clock inputs are low in the first and last point of a cycle, high in
  // the middle one.
  if (leaf.isClock)
    return BitValue::of(1, clockHigh);
  // The random word depends on seed, path and cycle, not on the order of evaluation or the clock
  // phase. An input thus keeps its value through all points of a cycle, and the same seed repeats
  // the run.
  uint64_t s = mix(seed ^ mix(hashPath(path) ^ mix(cycle)));
  // Reduces a leaf path to its top-level port name: "io.in[2]" gives "io" and "vec[3].x" gives
  // "vec".
  StringRef portName = StringRef(path).split('.').first.split('[').first;
  // Resets hold for the first two cycles, so that registers on clocks that
  // do not rise in cycle 0 (gated, second clocks) take their reset value too,
  // and then come back in about a fifth of the cycles.
  if (isResetInput(portName, leaf))
    return BitValue::of(1, cycle < 2 || mix(s) % 5 == 0);
  // A uint<1> named init is a power-on reset: held in the first two cycles
  // only, for the state that must start once and run on, as a counter that
  // writes every word of a memory after power-on.
  if (leaf.width == 1 && !leaf.isSigned && leaf.suffix.empty() &&
      portName == "init")
    return BitValue::of(1, cycle < 2);
  llvm::APInt v(leaf.width, 0);
  // Fills the value in 64-bit words, each from its own mix of s. A 100-bit leaf takes 64 bits at
  // position 0 and then 36 bits at position 64; a zero-width leaf skips the loop.
  for (unsigned i = 0; i * 64 < leaf.width; ++i) {
    unsigned n = std::min(64u, leaf.width - i * 64);
    // A full word has its own mask because shifting a 64-bit one left by 64 is undefined in C++.
    v.insertBits(mix(s + i + 1) & (n == 64 ? ~0ULL : (1ULL << n) - 1), i * 64,
                 n);
  }
  return BitValue::of(v);
}

// The entry point for every read, including the recursive ones. It maps the value to its canonical
// context and pointer first, so that aliases of one value share one cache entry and one loop
// check. After a failure it returns unknown bits of the right width without evaluating or caching.
BitValue Simulator::eval(unsigned ctx, Value v, unsigned leaf) {
  auto [c, ptr] = canonical(ctx, v);
  LeafKey key(c, ptr, leaf);
  const auto *l = leaves(v.getType());
  unsigned width = l && leaf < l->size() ? (*l)[leaf].width : 0;
  if (status != SimStatus::Ok)
    return BitValue::unknown(width);
  // The cache is looked up before the loop check, so a finished value read by many users is not
  // taken for a loop.
  auto it = cache.find(key);
  if (it != cache.end())
    return it->second;
  // A key that is still in progress was reached again from its own evaluation, which means the
  // value depends on itself.
  if (!inProgress.insert(key).second) {
    std::string where;
    llvm::raw_string_ostream os(where);
    Value cv = value(ptr);
    if (Operation *op = cv.getDefiningOp())
      os << " through " << op->getName() << " at " << op->getLoc();
    else
      os << " through a port";
    fail(SimStatus::CombLoop, "combinational loop" + where);
    return BitValue::unknown(width);
  }
  // Each nested read uses host stack, so the bound turns a very long chain of logic into a
  // reported failure.
  if (++depth > 20000) {
    fail(SimStatus::Unsupported, "unsupported: evaluation too deep");
    return BitValue::unknown(width);
  }
  Value cv = value(ptr);
  BitValue result;
  if (isSlot(cv))
    result = readSlot(c, cv, leaf);
  else if (Operation *op = cv.getDefiningOp();
           isDeclaration(op->getName().getStringRef()))
    result = readSlot(c, op->getResult(0), leaf); // the forceable probe
  else {
    // The result of an ordinary op takes its static forces here; readSlot applies them itself for
    // the other two cases, so they are not applied twice.
    result = evalOp(c, op, cv, leaf);
    if (auto it = staticForces.find(key); it != staticForces.end())
      result = driven(&it->second, result, (*l)[leaf]);
  }
  --depth;
  inProgress.erase(key);
  // Some ops pass an operand leaf through unchanged, so its width may differ from that of the
  // result type. Callers rely on getting exactly the leaf's width.
  if (result.width() != width)
    result = result.resize(width, false);
  cache[key] = result;
  return result;
}

// Computes the conjunction of the conditions; an empty list gives a known 1, which makes a connect
// unconditional. For each entry atLeast is tested first, then equals, then negate, with a negative
// number meaning that the test is not used.
BitValue Simulator::condOf(const std::vector<Cond> &conds) {
  BitValue result = BitValue::of(1, 1);
  for (const Cond &c : conds) {
    BitValue b = eval(c.ctx, c.value, 0);
    if (c.atLeast >= 0) {
      // Known when every value the known bits allow is on one side.
      unsigned w = std::max(b.width(), 64u) + 1;
      // Widening to at least 65 bits lets the bound be held in full and compared unsigned, however
      // narrow the tested value is.
      BitValue wide = b.resize(w, false);
      llvm::APInt bound(w, c.atLeast);
      // Unknown bits must be 0 in value, so value is the smallest candidate and setting the
      // unknown bits gives the largest. For two bits with a known 1 above an unknown bit the range
      // is 2 to 3: atLeast 2 holds, atLeast 4 fails, and atLeast 3 is unknown.
      llvm::APInt low = wide.value, high = wide.value | ~wide.known;
      if (low.uge(bound))
        b = BitValue::of(1, 1);
      else if (high.ult(bound))
        b = BitValue::of(1, 0);
      else
        b = BitValue::unknown(1);
    } else if (c.equals >= 0) {
      unsigned w = std::max(b.width(), 64u);
      llvm::APInt want(w, c.equals);
      BitValue wide = b.resize(w, false);
      // One known bit that differs settles the comparison as false even beside unknown bits. With
      // a known low bit of 1 and an unknown high bit, equals 2 is false while equals 3 is unknown.
      if (((wide.value ^ want) & wide.known) != 0)
        b = BitValue::of(1, 0);
      else
        b = wide.isFullyKnown() ? BitValue::of(1, 1) : BitValue::unknown(1);
    } else if (c.negate) {
      b = not1(b);
    }
    result = and1(result, b);
  }
  return result;
}

/// The last-connect result of `list` over `init`.
BitValue Simulator::driven(const std::vector<Driver> *list, BitValue init,
                           const Leaf &dest) {
  // No list means that nothing drives this leaf, so the starting value stands.
  if (!list)
    return init;
  for (const Driver &d : *list) {
    BitValue cond = condOf(d.conds);
    // A driver whose condition is known false is skipped before its source is read. Otherwise a
    // path through a disabled connect could be reported as a combinational loop.
    if (cond.known[0] && !cond.value[0])
      continue;
    // A driver without a source drives unknown bits.
    BitValue src = BitValue::unknown(dest.width);
    if (d.src) {
      const Leaf &srcLeaf = (*leaves(d.src.getType()))[d.srcLeaf];
      // Widening follows the sign of the source, not of the destination: a two-bit signed -1
      // becomes 1111 in four bits.
      src = eval(d.ctx, d.src, d.srcLeaf).resize(dest.width, srcLeaf.isSigned);
    }
    // List order is connect order, so a later driver wraps the earlier ones. A connect of a
    // followed by b under c yields mux(c, b, a).
    init = BitValue::mux(cond, src, init);
  }
  return init;
}

// Builds the value in layers: a base chosen by the kind of slot, then static forces, then the
// run-time force state. Each layer can replace the one before it, so their order sets the
// priority.
BitValue Simulator::readSlot(unsigned ctx, Value v, unsigned leaf) {
  const Leaf &info = (*leaves(v.getType()))[leaf];
  LeafKey key = leafKey(ctx, v, leaf);
  auto lookup = [](auto &table, const LeafKey &k)
      -> const std::vector<Driver> * {
    auto it = table.find(k);
    return it == table.end() ? nullptr : &it->second;
  };
  BitValue base;
  Operation *op = v.getDefiningOp();
  StringRef name = op ? op->getName().getStringRef() : StringRef();
  if (!op && ctx == 0) {
    // A port of the main module: inputs come from the stimulus.
    auto it = portLeafBase.find({ctx, v.getAsOpaquePointer()});
    // Port leaves lie in one flat table, and portLeafBase gives the index of a port's first leaf.
    // Every port of the main module must be registered there before it is read.
    const PortLeaf &pl = portLeaves[it->second + leaf];
    base = pl.isOutput ? driven(lookup(drivers, key),
                                BitValue::unknown(info.width), info)
                       : inputValue(pl.path, info);
  } else if (name == "firrtl.node") {
    base = eval(ctx, op->getOperand(0), leaf);
  } else if (name == "firrtl.reg" || name == "firrtl.regreset") {
    // A register shows its stored state, not its connects. A leaf with no stored state yet reads
    // as unknown.
    auto it = regState.find(key);
    base = it == regState.end() ? BitValue::unknown(info.width) : it->second;
    const Leaf *rstLeaf = name == "firrtl.regreset"
                              ? &(*leaves(op->getOperand(1).getType()))[0]
                              : nullptr;
    if (rstLeaf && (rstLeaf->isAsyncReset || rstLeaf->isReset)) {
      // An asserted asynchronous reset shows its value at once. An
      // uninferred reset may be either kind: it shows the merge.
      BitValue rst = eval(ctx, op->getOperand(1), 0);
      // Only a known 0 leaves the state showing as it is. An unknown reset still goes through the
      // mux or the merge, and the reset value is not evaluated while reset is known to be low.
      if (!(rst.known[0] && !rst.value[0])) {
        const Leaf &rl = (*leaves(op->getOperand(2).getType()))[leaf];
        BitValue rv =
            eval(ctx, op->getOperand(2), leaf).resize(info.width, rl.isSigned);
        base = rstLeaf->isReset ? BitValue::merge(rv, base)
                                : BitValue::mux(rst, rv, base);
      }
    }
  } else if (name == "firrtl.mem") {
    // The port must already be in memPorts, because the mem pointer found here is used without a
    // test.
    auto [mem, index] = memPorts[{ctx, v.getAsOpaquePointer()}];
    MemPort &port = mem->ports[index];
    unsigned n = leaves(mem->dataType)->size();
    bool isReadData = port.kind != MemOp::PortKind::Write &&
                      leaf >= port.data && leaf < port.data + n;
    // Read data comes from the memory contents, the other leaves of the port from connects. If
    // data starts at leaf 3 and has two leaves, leaf 4 reads data leaf 1. Data leaves of a write
    // port are driven by connects too.
    base = isReadData ? readMemory(*mem, port, leaf - port.data)
                      : driven(lookup(drivers, key),
                               BitValue::unknown(info.width), info);
  } else {
    // Other slots have their connects as sole source and read as unknown where none applies. Block
    // arguments outside context 0 have an empty name and come here too.
    base = driven(lookup(drivers, key), BitValue::unknown(info.width), info);
  }

  // `firrtl.force` statements override the value while their conditions
  // hold; probe forces override both.
  base = driven(lookup(staticForces, key), base, info);
  // No entry means that no probe force touches this leaf.
  auto fs = forceStates.find(key);
  if (fs == forceStates.end())
    return base;
  const ForceState &f = fs->second;
  if (f.mode == ForceState::Unknown)
    return BitValue::unknown(info.width);
  // Forcing a value to itself leaves it unchanged; any other path from the
  // target back into the source is a combinational loop.
  auto [srcCtx, srcPtr] = canonical(f.ctx, f.src);
  // The key is still in progress here, so evaluating the source would report a loop. Comparing
  // canonical keys also catches a force that reaches the same leaf through an alias.
  if (LeafKey(srcCtx, srcPtr, f.srcLeaf) == key)
    return base;
  const Leaf &srcLeaf = (*leaves(f.src.getType()))[f.srcLeaf];
  BitValue forced =
      eval(f.ctx, f.src, f.srcLeaf).resize(info.width, srcLeaf.isSigned);
  // Any mode left other than On means that the force may or may not hold, so the result merges
  // both values.
  return f.mode == ForceState::On ? forced : BitValue::merge(forced, base);
}

BitValue Simulator::evalOp(unsigned ctx, Operation *op, Value v,
                           unsigned leaf) {
  StringRef name = op->getName().getStringRef();
  const Leaf &info = (*leaves(v.getType()))[leaf];
  // Operands are read through eval, which gives them memoization and the loop check.
  auto operand = [&](unsigned i, unsigned l) {
    return eval(ctx, op->getOperand(i), l);
  };
  auto operandLeaf = [&](unsigned i, unsigned l) -> const Leaf & {
    return (*leaves(op->getOperand(i).getType()))[l];
  };

  if (name == "firrtl.invalidvalue")
    return BitValue::unknown(info.width);
  if (name == "firrtl.aggregateconstant") {
    // Pre-order of the nested arrays matches the leaf order.
    std::vector<llvm::APInt> values;
    std::function<void(Attribute)> flatten = [&](Attribute a) {
      if (auto arr = dyn_cast<ArrayAttr>(a))
        for (Attribute e : arr)
          flatten(e);
      else if (auto i = dyn_cast<IntegerAttr>(a))
        values.push_back(i.getValue());
    };
    flatten(op->getAttr("fields"));
    // Fewer constants than leaves leaves the rest unknown.
    if (leaf >= values.size())
      return BitValue::unknown(info.width);
    return BitValue::of(values[leaf].zextOrTrunc(info.width));
  }
  if (name == "firrtl.subfield" || name == "firrtl.subindex") {
    auto index = op->getAttrOfType<IntegerAttr>(
        name == "firrtl.subfield" ? "fieldIndex" : "index");
    // Selecting a part moves the leaf index without touching the bits. If the chosen field starts
    // at leaf 1 of its parent, leaf 1 of the result is leaf 2 of the operand.
    return operand(0, fieldLeafOffset(op->getOperand(0).getType(),
                                      index.getInt()) +
                          leaf);
  }
  if (name == "firrtl.ref.sub")
    return operand(0, fieldLeafOffset(op->getOperand(0).getType(),
                                      op->getAttrOfType<IntegerAttr>("index")
                                          .getInt()) +
                          leaf);
  if (name == "firrtl.ref.send" || name == "firrtl.ref.resolve" ||
      name == "firrtl.ref.cast" || name == "firrtl.constCast")
    return operand(0, leaf);
  if (name == "firrtl.ref.rwprobe") {
    std::vector<LeafKey> targets;
    if (!refTargets(ctx, v, targets) || leaf >= targets.size())
      return BitValue::unknown(info.width);
    // The target may sit in another instance, so it is read with its own context and not through
    // operand().
    auto [c, ptr, l] = targets[leaf];
    return eval(c, value(ptr), l);
  }
  if (name == "firrtl.subaccess" || name == "firrtl.multibit_mux") {
    bool isAccess = name == "firrtl.subaccess";
    unsigned n = isAccess
                     ? type_cast<FVectorType>(op->getOperand(0).getType())
                           .getNumElements()
                     : op->getNumOperands() - 1;
    // For an access, elements lie one after another in leaf order: with three leaves each, leaf 1
    // of element 2 is operand leaf 7. For a multibit mux with three inputs, element 0 is operand 3
    // and element 2 is operand 1, as operand 0 is the index.
    auto element = [&](uint64_t e) {
      // A multibit mux lists its inputs from the highest index down to 0.
      return isAccess ? operand(0, e * leaves(v.getType())->size() + leaf)
                      : operand(n - e, leaf);
    };
    // Every index that the known bits allow must be in range; the result
    // merges the elements they name.
    BitValue index = operand(isAccess ? 1 : 0, 0);
    // Unknown bits set to 1 give the highest index possible. A fully unknown two-bit index is in
    // range for four elements but not for three, where the whole result becomes unknown. The
    // active-bits test keeps the conversion to 64 bits valid.
    llvm::APInt highest = index.value | ~index.known;
    if (n == 0 || highest.getActiveBits() > 63 || highest.getZExtValue() >= n)
      return BitValue::unknown(info.width);
    std::optional<BitValue> result;
    for (uint64_t e = 0; e < n; ++e) {
      // An index narrower than the element count never names the rest.
      if (index.width() < 64 && (e >> index.width()) != 0)
        break;
      llvm::APInt candidate(index.width(), e);
      // Elements ruled out by a known index bit are not evaluated, so they add no dependency. With
      // a known low bit of 1 and an unknown high bit, elements 1 and 3 are merged.
      if (((candidate ^ index.value) & index.known) != 0)
        continue;
      BitValue b = element(e);
      result = result ? BitValue::merge(*result, b) : b;
    }
    return result ? *result : BitValue::unknown(info.width);
  }
  if (name == "firrtl.bundlecreate" || name == "firrtl.vectorcreate") {
    unsigned base = 0;
    // Finds the operand that holds the leaf by running through the leaf counts. With operands of
    // two and three leaves, leaf 3 is leaf 1 of the second operand.
    for (unsigned i = 0; i < op->getNumOperands(); ++i) {
      unsigned n = leaves(op->getOperand(i).getType())->size();
      if (leaf < base + n)
        return operand(i, leaf - base).resize(
            info.width, operandLeaf(i, leaf - base).isSigned);
      base += n;
    }
    return BitValue::unknown(info.width);
  }
  if (name == "firrtl.mux") {
    BitValue sel = operand(0, 0);
    // Both arms are evaluated even when the select is known, so a path through the unselected arm
    // still counts for the loop check.
    BitValue high = operand(1, leaf).resize(info.width,
                                            operandLeaf(1, leaf).isSigned);
    BitValue low = operand(2, leaf).resize(info.width,
                                           operandLeaf(2, leaf).isSigned);
    return BitValue::mux(sel, high, low);
  }
  if (name.starts_with("firrtl.elementwise_")) {
    BitValue a = operand(0, leaf), b = operand(1, leaf);
    unsigned w = info.width;
    a = a.resize(w, operandLeaf(0, leaf).isSigned);
    b = b.resize(w, operandLeaf(1, leaf).isSigned);
    if (name == "firrtl.elementwise_xor")
      return BitValue(a.value ^ b.value, a.known & b.known);
    // A known 0 on either side settles a bit of an AND, whatever the other side holds.
    if (name == "firrtl.elementwise_and")
      return BitValue(a.value & b.value, (a.known & b.known) |
                                             (a.known & ~a.value) |
                                             (b.known & ~b.value));
    // A known 1 settles a bit of an OR. Using value as part of the known mask relies on unknown
    // bits being 0 in value.
    return BitValue(a.value | b.value,
                    (a.known & b.known) | (a.value) | (b.value));
  }
  if (name == "firrtl.bitcast") {
    // The bits of all leaves, the first leaf of a bundle and the last
    // element of a vector in the most significant bits.
    std::function<void(Type, std::vector<unsigned> &, unsigned &)> order =
        [&](Type t, std::vector<unsigned> &out, unsigned &next) {
          // Numbers the leaves in leaf order through next while writing them to out from the most
          // significant down. A vector of two bundles {a, b} has leaves 0 to 3 and gives 2, 3, 0,
          // 1.
          t = stripType(t);
          if (auto bundle = dyn_cast<BundleType>(t)) {
            for (auto &e : bundle.getElements())
              order(e.type, out, next);
          } else if (auto vec = dyn_cast<FVectorType>(t)) {
            std::vector<std::vector<unsigned>> elems(vec.getNumElements());
            // Elements are visited in ascending order so that their leaves get the right numbers;
            // the reversal happens when they are copied out.
            for (auto &e : elems)
              order(vec.getElementType(), e, next);
            for (auto it = elems.rbegin(); it != elems.rend(); ++it)
              out.insert(out.end(), it->begin(), it->end());
          } else {
            out.push_back(next++);
          }
        };
    auto layout = [&](Type t) {
      std::vector<unsigned> out;
      unsigned next = 0;
      order(t, out, next);
      return out;
    };
    Type inType = op->getOperand(0).getType();
    auto inOrder = layout(inType);
    const auto &inLeaves = *leaves(inType);
    unsigned total = 0;
    for (const Leaf &l : inLeaves)
      total += l.width;
    BitValue all = BitValue::unknown(total);
    unsigned pos = total;
    // Packs from the top down. Each operand leaf has the width counted in total, so pos ends at 0.
    for (unsigned idx : inOrder) {
      BitValue b = operand(0, idx);
      pos -= b.width();
      if (b.width()) {
        all.value.insertBits(b.value, pos);
        all.known.insertBits(b.known, pos);
      }
    }
    auto outOrder = layout(v.getType());
    const auto &outLeaves = *leaves(v.getType());
    pos = total;
    // Walks the result type from the same top bit until it meets the wanted leaf. Casting 8 bits
    // to {hi: 3, lo: 5} puts hi at bits 7 to 5 and lo at bits 4 to 0. A result type wider than the
    // input runs out of bits and gives unknown.
    for (unsigned idx : outOrder) {
      unsigned w = outLeaves[idx].width;
      if (w > pos)
        return BitValue::unknown(info.width);
      pos -= w;
      if (idx == leaf)
        return w ? BitValue(all.value.extractBits(w, pos),
                            all.known.extractBits(w, pos))
                 : BitValue::unknown(0);
    }
    return BitValue::unknown(info.width);
  }
  // Ops that can return aggregates must be handled above this test, since evalGround reads and
  // returns single leaves.
  if (leaves(v.getType())->size() != 1)
    return unsupported(op), BitValue::unknown(info.width);
  return evalGround(ctx, op, info);
}

/// The ground ops: the result has a single leaf.
BitValue Simulator::evalGround(unsigned ctx, Operation *op,
                               const Leaf &result) {
  StringRef name = op->getName().getStringRef();
  unsigned w = result.width;
  auto x = [&] { return BitValue::unknown(w); };
  if (name == "firrtl.constant") {
    auto attr = op->getAttrOfType<IntegerAttr>("value");
    return BitValue::of(attr.getValue().zextOrTrunc(w));
  }
  if (name == "firrtl.specialconstant")
    return BitValue::of(1, op->getAttrOfType<BoolAttr>("value").getValue());

  SmallVector<BitValue> ops;
  SmallVector<Leaf> infos;
  for (Value operand : op->getOperands()) {
    // Every operand is evaluated before the op is chosen, and only its leaf 0 is read. The
    // constants, which have no operands, are answered before this.
    ops.push_back(eval(ctx, operand, 0));
    infos.push_back((*leaves(operand.getType()))[0]);
  }
  bool anyUnknown = llvm::any_of(ops, [](auto &b) { return !b.isFullyKnown(); });
  auto attr = [&](StringRef n) {
    return (unsigned)op->getAttrOfType<IntegerAttr>(n).getValue().getZExtValue();
  };
  // Operands extended to `width` by their own sign.
  auto ext = [&](unsigned i, unsigned width) {
    return ops[i].resize(width, infos[i].isSigned);
  };
  // A zero-width result has no bits to compute, and the code below may take w to be at least 1.
  // The operands have been read by now, so their loops are still found.
  if (w == 0)
    return x();

  if (name == "firrtl.add" || name == "firrtl.sub" || name == "firrtl.mul" ||
      name == "firrtl.div" || name == "firrtl.rem") {
    // An unknown bit can change others through carries and borrows, so arithmetic gives up on the
    // whole result.
    if (anyUnknown)
      return x();
    // The working width leaves room for the full sum, product or quotient before the cut to w. Two
    // 4-bit operands with an 8-bit result use 18 bits, and a four-bit -8 divided by -1 is a true 8
    // there.
    unsigned big = w + ops[0].width() + ops[1].width() + 2;
    llvm::APInt a = ext(0, big).value, b = ext(1, big).value;
    bool s = infos[0].isSigned;
    llvm::APInt r;
    if (name == "firrtl.add")
      r = a + b;
    else if (name == "firrtl.sub")
      r = a - b;
    else if (name == "firrtl.mul")
      r = a * b;
    else if (b.isZero())
      return x(); // division by zero is undefined
    else if (name == "firrtl.div")
      r = s ? a.sdiv(b) : a.udiv(b);
    else
      r = s ? a.srem(b) : a.urem(b);
    // A negative difference keeps its two's complement bits: 2 - 3 in five bits is 11111.
    return BitValue::of(r.trunc(w));
  }
  if (name == "firrtl.and" || name == "firrtl.or" || name == "firrtl.xor") {
    BitValue a = ext(0, w), b = ext(1, w);
    if (name == "firrtl.xor")
      return BitValue(a.value ^ b.value, a.known & b.known);
    if (name == "firrtl.and")
      return BitValue(a.value & b.value, (a.known & b.known) |
                                             (a.known & ~a.value) |
                                             (b.known & ~b.value));
    return BitValue(a.value | b.value, (a.known & b.known) | a.value | b.value);
  }
  if (name == "firrtl.eq" || name == "firrtl.neq" || name == "firrtl.lt" ||
      name == "firrtl.leq" || name == "firrtl.gt" || name == "firrtl.geq") {
    if (anyUnknown)
      return x();
    // The extra bit keeps the width above zero, so two zero-width operands compare as equal zeros.
    unsigned big = std::max(ops[0].width(), ops[1].width()) + 1;
    llvm::APInt a = ext(0, big).value, b = ext(1, big).value;
    bool s = infos[0].isSigned;
    bool r = llvm::StringSwitch<bool>(name)
                 .Case("firrtl.eq", a == b)
                 .Case("firrtl.neq", a != b)
                 .Case("firrtl.lt", s ? a.slt(b) : a.ult(b))
                 .Case("firrtl.leq", s ? a.sle(b) : a.ule(b))
                 .Case("firrtl.gt", s ? a.sgt(b) : a.ugt(b))
                 .Default(s ? a.sge(b) : a.uge(b));
    return BitValue::of(1, r);
  }
  // Shifts move the known mask with the value; bits shifted in are known.
  auto shiftLeft = [&](BitValue a, uint64_t n) {
    // Fitting to the result width comes first, so bits shifted past it are dropped.
    a = a.resize(w, result.isSigned);
    if (n >= w)
      return BitValue::of(w, 0);
    // Shifting a known 1 below an unknown bit left by 2 in four bits gives value 0100 and known
    // mask 0111: the two new zeros are known.
    return BitValue(a.value.shl(n),
                    a.known.shl(n) | llvm::APInt::getLowBitsSet(w, n));
  };
  auto shiftRight = [&](unsigned i, uint64_t n) {
    BitValue a = ops[i];
    unsigned aw = a.width();
    if (aw == 0)
      return BitValue::of(w, 0);
    if (infos[i].isSigned) {
      // A larger shift would leave nothing but copies of the sign bit, which a shift by aw - 1
      // gives already: 1100 shifted by 10 becomes 1111. Shifting the known mask the same way makes
      // the copies unknown if the sign bit is unknown.
      n = std::min<uint64_t>(n, aw - 1);
      return BitValue(a.value.ashr(n), a.known.ashr(n)).resize(w, true);
    }
    if (n >= aw)
      return BitValue::of(w, 0);
    return BitValue(a.value.lshr(n),
                    a.known.lshr(n) | llvm::APInt::getHighBitsSet(aw, n))
        .resize(w, false);
  };
  if (name == "firrtl.dshl" || name == "firrtl.dshlw" ||
      name == "firrtl.dshr") {
    if (!ops[1].isFullyKnown())
      return x();
    // An amount too large for the conversion becomes the largest 64-bit number, which the range
    // checks in both shift helpers handle.
    uint64_t n = ops[1].value.getActiveBits() > 63 ? ~0ULL
                                                    : ops[1].value.getZExtValue();
    return name == "firrtl.dshr" ? shiftRight(0, n) : shiftLeft(ops[0], n);
  }
  if (name == "firrtl.shl")
    return shiftLeft(ops[0], attr("amount"));
  if (name == "firrtl.shr")
    return shiftRight(0, attr("amount"));
  if (name == "firrtl.cat") {
    BitValue r = BitValue::unknown(w);
    unsigned pos = 0;
    // The last operand takes the lowest bits, so the walk runs backwards. For two bits followed by
    // three, the second operand fills bits 0 to 2 and the first fills bits 3 and 4.
    for (unsigned i = ops.size(); i-- > 0;) {
      if (ops[i].width()) {
        r.value.insertBits(ops[i].value, pos);
        r.known.insertBits(ops[i].known, pos);
      }
      pos += ops[i].width();
    }
    return r;
  }
  auto extract = [&](const BitValue &a, unsigned width, unsigned lo) {
    if (width == 0 || lo + width > a.width())
      return BitValue::unknown(width);
    return BitValue(a.value.extractBits(width, lo),
                    a.known.extractBits(width, lo));
  };
  if (name == "firrtl.bits")
    return extract(ops[0], w, attr("lo"));
  // Keeps the top w bits: three bits of an eight-bit operand start at bit 5.
  if (name == "firrtl.head")
    return extract(ops[0], w, ops[0].width() - w);
  if (name == "firrtl.tail")
    return extract(ops[0], w, 0);
  // These change the type, not the number or the bits held, and any widening follows the sign of
  // the operand. An unsigned three-bit 7 converted to four signed bits is 0111, still 7.
  if (name == "firrtl.pad" || name == "firrtl.cvt" || name == "firrtl.asSInt" ||
      name == "firrtl.asUInt" || name == "firrtl.asAsyncReset" ||
      name == "firrtl.asReset" || name == "firrtl.asClock" ||
      name == "firrtl.resetCast")
    return ext(0, w);
  if (name == "firrtl.int.clock_inv")
    return not1(ops[0]);
  if (name == "firrtl.int.clock_gate") {
    // A latch takes the enable while the clock is low and passes the clock
    // while it holds a 1; an unknown clock may pass either.
    const BitValue &clock = ops[0];
    if (clock.known[0] && !clock.value[0])
      return BitValue::of(1, 0);
    // Latches are kept per context and op, so each instance has its own. One with no stored value
    // reads as unknown.
    auto it = gateLatches.find({ctx, op});
    BitValue latched = it == gateLatches.end() ? x() : it->second;
    // With the clock known high the stored enable shows, so a change of the enable during the high
    // phase does not reach the output.
    if (clock.known[0])
      return latched;
    // The clock may be low, high with the old latch value, or high after taking the present
    // enable, so all three outcomes are merged.
    return BitValue::merge(BitValue::of(1, 0),
                           BitValue::merge(latched, gateEnable(ctx, op)));
  }
  if (name == "firrtl.neg") {
    if (anyUnknown)
      return x();
    // The operand is widened before it is negated, so an unsigned three-bit 4 becomes 1100 in four
    // bits, which is -4.
    return BitValue::of(-ext(0, w).value);
  }
  if (name == "firrtl.not")
    return BitValue(~ops[0].value, ops[0].known).resize(w, false);
  if (name == "firrtl.andr" || name == "firrtl.orr" || name == "firrtl.xorr") {
    const BitValue &a = ops[0];
    if (name == "firrtl.xorr")
      return a.isFullyKnown() ? BitValue::of(1, a.value.popcount() & 1) : x();
    // A known deciding bit settles the result even beside unknown bits.
    if (name == "firrtl.andr") {
      if (!(a.known & ~a.value).isZero())
        return BitValue::of(1, 0);
      return a.isFullyKnown() ? BitValue::of(1, 1) : x();
    }
    // Unknown bits are 0 in value, so a nonzero value means that at least one bit is a known 1.
    if (!a.value.isZero())
      return BitValue::of(1, 1);
    return a.isFullyKnown() ? BitValue::of(1, 0) : x();
  }
  // A name matched by no case above ends here, so a new ground op needs its case before this line.
  unsupported(op);
  return x();
}
