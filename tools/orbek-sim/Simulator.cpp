//===- Simulator.cpp - Elaboration of a circuit ---------------------------===//
//
// Elaboration flattens the instance tree into contexts and records, for
// every leaf of every wire, port, register and memory port field, the
// connects that drive it in program order with their when conditions
// (Evaluate.cpp folds them); and the registers, memories and forces that
// hold state (Clocking.cpp and Memories.cpp move it).
//
//===----------------------------------------------------------------------===//

#include "Simulator.h"
#include "orbek/HW/HWAttributes.h"
#include "llvm/ADT/StringSwitch.h"
#include "llvm/Support/raw_ostream.h"
#include <algorithm>
#include <functional>

using namespace mlir;
using namespace orbek;
using namespace orbek::firrtl;
using namespace orbek::sim;

namespace {

/// The statements that do not change any value the simulator reports.
bool isIgnoredStatement(StringRef name) {
  return llvm::StringSwitch<bool>(name)
      .Cases({"firrtl.printf", "firrtl.fprintf", "firrtl.fflush",
              "firrtl.stop", "firrtl.assert", "firrtl.assume", "firrtl.cover",
              "firrtl.skip"},
             true)
      .Default(false);
}

/// The expression ops the evaluator computes.
bool isExpression(StringRef name) {
  // walkBlock records nothing for these ops, so a name belongs here only if its value follows from
  // its operands alone. The clock gate is the exception: walkBlock notes it in clockGates before
  // it consults this list.
  return llvm::StringSwitch<bool>(name)
      .Cases({"firrtl.constant", "firrtl.specialconstant",
              "firrtl.aggregateconstant", "firrtl.invalidvalue",
              "firrtl.subfield", "firrtl.subindex", "firrtl.subaccess",
              "firrtl.multibit_mux", "firrtl.bundlecreate",
              "firrtl.vectorcreate", "firrtl.mux", "firrtl.add",
              "firrtl.sub", "firrtl.mul", "firrtl.div", "firrtl.rem"},
             true)
      .Cases({"firrtl.and", "firrtl.or", "firrtl.xor", "firrtl.eq",
              "firrtl.neq", "firrtl.lt", "firrtl.leq", "firrtl.gt",
              "firrtl.geq", "firrtl.dshl", "firrtl.dshlw", "firrtl.dshr",
              "firrtl.cat", "firrtl.bits", "firrtl.head", "firrtl.pad"},
             true)
      .Cases({"firrtl.shl", "firrtl.shr", "firrtl.tail", "firrtl.andr",
              "firrtl.orr", "firrtl.xorr", "firrtl.neg", "firrtl.not",
              "firrtl.cvt", "firrtl.asSInt", "firrtl.asUInt",
              "firrtl.asAsyncReset", "firrtl.asReset", "firrtl.asClock",
              "firrtl.constCast", "firrtl.resetCast"},
             true)
      .Cases({"firrtl.bitcast", "firrtl.elementwise_and",
              "firrtl.elementwise_or", "firrtl.elementwise_xor",
              "firrtl.ref.send", "firrtl.ref.resolve", "firrtl.ref.sub",
              "firrtl.ref.cast", "firrtl.ref.rwprobe", "firrtl.int.clock_inv",
              "firrtl.int.clock_gate"},
             true)
      .Default(false);
}

} // namespace

// Memories and instances are left out because isSlot names them itself. refTargets also depends on
// this list: it takes result 1 of such an op as the probe of result 0.
bool orbek::sim::isDeclaration(StringRef name) {
  return llvm::StringSwitch<bool>(name)
      .Cases({"firrtl.wire", "firrtl.node", "firrtl.reg", "firrtl.regreset"},
             true)
      .Default(false);
}

Simulator::Simulator(CircuitOp circuit)
    : circuit(circuit), symbols(circuit) {}
Simulator::~Simulator() = default;

// Keeps the first failure, so a later one cannot replace the cause that is reported. The constant
// false lets callers fail and return in one statement.
bool Simulator::fail(SimStatus s, const std::string &message) {
  if (status == SimStatus::Ok) {
    status = s;
    error = message;
  }
  return false;
}

bool Simulator::unsupported(Operation *op) {
  return fail(SimStatus::Unsupported,
              "unsupported: " + op->getName().getStringRef().str());
}

//===----------------------------------------------------------------------===//
// Types
//===----------------------------------------------------------------------===//

/// The ground leaves of a type, or null for a type with no simulated bits
/// (enums, analog, properties, uninferred widths).
const std::vector<Leaf> *Simulator::leaves(Type type) {
  // The cache holds null results too, so a refused type is not visited again. Each list sits
  // behind a unique_ptr, so a pointer returned earlier stays valid while the cache grows;
  // addConnect holds two at once.
  auto it = leafCache.find(type);
  if (it != leafCache.end())
    return it->second.get();
  auto result = std::make_unique<std::vector<Leaf>>();
  bool ok = true;
  std::function<void(Type, bool, std::string)> visit = [&](Type t, bool flip,
                                                          std::string path) {
    if (auto ref = dyn_cast<RefType>(t))
      t = ref.getType();
    while (auto alias = dyn_cast<BaseTypeAliasType>(t))
      t = alias.getInnerType();
    Leaf leaf;
    leaf.flip = flip;
    leaf.suffix = path;
    if (auto bundle = dyn_cast<BundleType>(t)) {
      // Flips cancel in pairs. In {a, flip b: {c, flip d}} the leaves are .a unflipped, .b.c
      // flipped and .b.d unflipped again.
      for (auto &e : bundle.getElements())
        visit(e.type, flip != e.isFlip, path + "." + e.name.getValue().str());
      return;
    }
    if (auto vec = dyn_cast<FVectorType>(t)) {
      // The leaves of one element stay together: a vector of {x, y} gives [0].x, [0].y, [1].x and
      // so on. Leaf i of element e is therefore at e * n + i for n leaves per element, which
      // fieldLeafOffset and lhsLeaves count on.
      for (uint64_t i = 0, e = vec.getNumElements(); i != e; ++i)
        visit(vec.getElementType(), flip, path + "[" + std::to_string(i) + "]");
      return;
    }
    if (auto i = dyn_cast<IntType>(t)) {
      if (!i.hasWidth()) {
        ok = false;
        return;
      }
      leaf.width = i.getWidthOrSentinel();
      leaf.isSigned = i.isSigned();
    } else if (isa<ClockType>(t)) {
      leaf.width = 1;
      leaf.isClock = true;
    } else if (isa<AsyncResetType>(t)) {
      leaf.width = 1;
      leaf.isAsyncReset = true;
    } else if (isa<ResetType>(t)) {
      leaf.width = 1;
      leaf.isReset = true;
    } else {
      ok = false;
      return;
    }
    result->push_back(leaf);
  };
  visit(type, false, "");
  // One leaf without simulated bits refuses the whole type. An empty bundle is different: it gives
  // an empty list, not null.
  if (!ok)
    result.reset();
  auto *ptr = result.get();
  leafCache[type] = std::move(result);
  return ptr;
}

// Peels the same wrappers as leaves() does, so that offsets computed on a probe or an alias match
// the leaf list of that type.
static Type stripType(Type t) {
  if (auto ref = dyn_cast<RefType>(t))
    t = ref.getType();
  while (auto alias = dyn_cast<BaseTypeAliasType>(t))
    t = alias.getInnerType();
  return t;
}

/// The first leaf of field or element `index` of an aggregate.
unsigned Simulator::fieldLeafOffset(Type type, unsigned index) {
  // The type must be a bundle or a vector whose element types have leaves, since the lists are
  // dereferenced without a test. For {a, b: {c, d}, e}, index 2 skips one leaf of a and two of b
  // and gives 3.
  Type t = stripType(type);
  if (auto bundle = dyn_cast<BundleType>(t)) {
    unsigned offset = 0;
    for (unsigned i = 0; i < index; ++i)
      offset += leaves(bundle.getElements()[i].type)->size();
    return offset;
  }
  auto vec = cast<FVectorType>(t);
  return index * leaves(vec.getElementType())->size();
}

/// The leaves [first, first + count) that a field ID names.
std::optional<std::pair<unsigned, unsigned>>
Simulator::fieldLeafRange(Type type, uint64_t fieldID) {
  unsigned offset = 0;
  Type t = stripType(type);
  // Each round steps into the child that holds the ID and makes the ID relative to that child; 0
  // names the value reached. In {a, b: {c, d}} the ID 4 picks b (offset 1, ID 4 - 2 = 2), then d
  // (offset 2, ID 0), so the result is (2, 1).
  while (fieldID != 0) {
    if (auto bundle = dyn_cast<BundleType>(t)) {
      uint64_t index = bundle.getIndexForFieldID(fieldID);
      offset += fieldLeafOffset(t, index);
      fieldID -= bundle.getFieldID(index);
      t = stripType(bundle.getElements()[index].type);
    } else if (auto vec = dyn_cast<FVectorType>(t)) {
      uint64_t index = vec.getIndexForFieldID(fieldID);
      offset += fieldLeafOffset(t, index);
      fieldID -= vec.getFieldID(index);
      t = stripType(vec.getElementType());
    } else {
      // A nonzero ID is left over at a ground type, which has no fields to name.
      return std::nullopt;
    }
  }
  auto *l = leaves(t);
  if (!l)
    return std::nullopt;
  return std::make_pair(offset, (unsigned)l->size());
}

//===----------------------------------------------------------------------===//
// Elaboration
//===----------------------------------------------------------------------===//

/// The value that `value` of context `ctx` stands for: a port of an
/// instantiated module is the instance's result in the parent context.
Simulator::Key Simulator::canonical(unsigned ctx, Value v) {
  // Both sides of an instance boundary get one key this way, so a connect inside the child and a
  // read in the parent meet at the same driver list. It relies on port n of the module being
  // result n of the instance. The main module's ports stay as they are, its context having no
  // parent.
  while (auto arg = dyn_cast<BlockArgument>(v)) {
    Context &c = contexts[ctx];
    if (c.parent < 0 || arg.getOwner() != c.module.getBodyBlock())
      break;
    v = c.instance->getResult(arg.getArgNumber());
    ctx = c.parent;
  }
  return {ctx, v.getAsOpaquePointer()};
}

/// Values that hold their own leaves: ports, declarations, memory ports and
/// instance ports.
bool Simulator::isSlot(Value v) {
  if (isa<BlockArgument>(v))
    return true;
  Operation *op = v.getDefiningOp();
  StringRef name = op->getName().getStringRef();
  if (name == "firrtl.mem" || name == "firrtl.instance")
    return true;
  // Result 1 of a declaration is its probe, which has no storage of its own; refTargets leads it
  // back to result 0.
  return isDeclaration(name) && cast<OpResult>(v).getResultNumber() == 0;
}

// Runs in three steps that build on each other: walk the instance tree from context 0, resolve the
// force targets, then list the main module's ports. A failure in any step ends the run with the
// status that fail() recorded.
SimStatus Simulator::elaborate() {
  auto nameAttr = circuit->getAttrOfType<StringAttr>("name");
  auto main = nameAttr ? symbols.lookup<FModuleOp>(nameAttr.getValue())
                       : FModuleOp();
  if (!main) {
    fail(SimStatus::Unsupported, "unsupported: main module is not a module");
    return status;
  }
  contexts.push_back({main, -1, nullptr});
  if (!elaborateContext(0))
    return status;

  // Probe targets may be defined after their use, so forces resolve them
  // once every context is known.
  for (Force &f : forces) {
    // The clocked forms have the clock as operand 0, which moves the destination from operand 1 to
    // operand 2.
    Value dest = f.op->getOperand(f.isInitial ? 1 : 2);
    if (!refTargets(f.ctx, dest, f.targets))
      return status;
  }

  // The main module's port leaves, sorted by path.
  auto names = main.getPortNames();
  auto dirs = main.getPortDirections();
  for (BlockArgument arg : main.getBodyBlock()->getArguments()) {
    unsigned i = arg.getArgNumber();
    if (isa<PropertyType>(arg.getType()))
      continue;
    auto *l = leaves(arg.getType());
    if (!l) {
      fail(SimStatus::Unsupported,
           "unsupported: port type of " +
               cast<StringAttr>(names[i]).getValue().str());
      return status;
    }
    std::string name = cast<StringAttr>(names[i]).getValue().str();
    // A flipped leaf runs against the direction of its port, hence the comparison: a flipped leaf
    // of an output port gets the flag of an unflipped leaf of an input port.
    for (unsigned j = 0; j < l->size(); ++j)
      portLeaves.push_back({name + (*l)[j].suffix, arg, j, (*l)[j],
                            dirs[i] != (*l)[j].flip});
  }
  // portLeaves keeps declaration order, so leaf j of a port is at its base plus j. Sorting
  // portLeaves itself would break portLeafBase; only the indices in printOrder are sorted.
  for (unsigned i = 0; i < portLeaves.size(); ++i) {
    if (portLeaves[i].leaf == 0)
      portLeafBase[{0, portLeaves[i].port.getAsOpaquePointer()}] = i;
    printOrder.push_back(i);
  }
  // Paths compare as plain strings, so a[10] comes before a[2].
  llvm::stable_sort(printOrder, [&](unsigned a, unsigned b) {
    return portLeaves[a].path < portLeaves[b].path;
  });
  return status;
}

bool Simulator::elaborateContext(unsigned ctx) {
  // Taken by value because the walk below appends to contexts, and a reference into that vector
  // could dangle when it grows.
  FModuleOp module = contexts[ctx].module;
  for (BlockArgument arg : module.getBodyBlock()->getArguments())
    if (!isa<PropertyType>(arg.getType()) && !leaves(arg.getType()))
      return unsupported(module);
  // The current context is already in the list, so 100000 contexts pass and the next one is
  // refused.
  if (contexts.size() > 100000)
    return fail(SimStatus::Unsupported, "unsupported: instance tree too big");
  return walkBlock(ctx, *module.getBodyBlock(), {});
}

// Visits ops in program order and descends into an instance where it stands. addConnect appends,
// so the order of this walk becomes the order of each leaf's drivers. The caller's conditions are
// not modified; a when works on a copy.
bool Simulator::walkBlock(unsigned ctx, Block &block,
                          const std::vector<Cond> &conds) {
  for (Operation &opRef : block) {
    Operation *op = &opRef;
    StringRef name = op->getName().getStringRef();
    // This test comes before any op is handled, so that code further on can dereference leaves()
    // of an op's result without a null check.
    for (Value result : op->getResults())
      if (!leaves(result.getType()))
        return unsupported(op);

    if (name == "firrtl.int.clock_gate")
      clockGates.push_back({ctx, op});
    if (isExpression(name) || isIgnoredStatement(name))
      continue;
    if (name == "firrtl.connect" || name == "firrtl.matchingconnect" ||
        name == "firrtl.ref.define") {
      if (!addConnect(ctx, op, op->getOperand(0), op->getOperand(1), conds,
                      false))
        return false;
      // The define is recorded twice: as a driver, through addConnect, and as a link from probe to
      // source that refTargets follows. A second define of the same destination replaces the link.
      if (name == "firrtl.ref.define")
        refDefines[canonical(ctx, op->getOperand(0))] =
            canonical(ctx, op->getOperand(1));
      continue;
    }
    if (name == "firrtl.force") {
      if (!addConnect(ctx, op, op->getOperand(0), op->getOperand(1), conds,
                      true))
        return false;
      continue;
    }
    if (auto when = dyn_cast<WhenOp>(op)) {
      std::vector<Cond> inner = conds;
      // The two -1 fields mark a condition that is tested for truth; lhsLeaves sets one of them
      // when it tests an index instead.
      inner.push_back({ctx, when.getCondition(), false, -1, -1});
      if (!walkBlock(ctx, when.getThenRegion().front(), inner))
        return false;
      if (!when.getElseRegion().empty()) {
        // The else branch reuses the condition with its sense turned. With a when on b inside the
        // else of a when on a, the connects there carry "not a" and then "b".
        inner.back().negate = true;
        if (!walkBlock(ctx, when.getElseRegion().front(), inner))
          return false;
      }
      continue;
    }
    if (name == "firrtl.layerblock") {
      // Layers are simulated as enabled.
      for (Region &region : op->getRegions())
        for (Block &b : region)
          if (!walkBlock(ctx, b, conds))
            return false;
      continue;
    }
    if (isDeclaration(name)) {
      if (name == "firrtl.reg" || name == "firrtl.regreset")
        registers.push_back(
            {ctx, op, {ctx, op->getOperand(0), 0, BitValue()}, {}});
      continue;
    }
    if (auto mem = dyn_cast<MemOp>(op)) {
      if (!addMemory(ctx, mem))
        return false;
      continue;
    }
    if (auto inst = dyn_cast<InstanceOp>(op)) {
      // The lookup yields null for anything but an FModuleOp, so an instance of another kind of
      // module is refused.
      auto child = symbols.lookup<FModuleOp>(inst.getModuleName());
      if (!child)
        return unsupported(op);
      // The parent index and the instance op are what canonical needs to climb out of the child.
      // The context must be in the list before its body is walked.
      contexts.push_back({child, (int)ctx, op});
      if (!elaborateContext(contexts.size() - 1))
        return false;
      continue;
    }
    if (name == "firrtl.ref.force" || name == "firrtl.ref.force_initial" ||
        name == "firrtl.ref.release" ||
        name == "firrtl.ref.release_initial") {
      bool isInitial = name.ends_with("_initial");
      // The initial forms have no clock operand, so their clock value is null. The target list
      // stays empty until elaborate fills it after the walk.
      forces.push_back({op, ctx, conds, name.contains("release"), isInitial,
                        {}, {ctx, isInitial ? Value() : op->getOperand(0), 0,
                             BitValue()},
                        BitValue()});
      continue;
    }
    // An op that no case above knows stops elaboration, so that its effect is not silently
    // dropped.
    return unsupported(op);
  }
  return true;
}

/// The leaves that a connect to `dest` drives, each with the conditions of
/// the dynamic indices on the way.
bool Simulator::lhsLeaves(unsigned ctx, Value dest, LhsLeaves &out,
                          bool anyValue) {
  auto [c, ptr] = canonical(ctx, dest);
  Value v = value(ptr);
  Operation *def = v.getDefiningOp();
  // A forced field or element is still traced to its root, so the force lands on the leaf keys of
  // the whole aggregate and not on a key of the access op.
  bool isAccess = def && isa<SubfieldOp, SubindexOp, SubaccessOp>(def);
  // A force may name any value, an expression too: its readers see the
  // forced value.
  if (isSlot(v) || (anyValue && !isAccess)) {
    unsigned n = leaves(v.getType())->size();
    for (unsigned i = 0; i < n; ++i)
      out.push_back({{LeafKey(c, ptr, i), {}, false}});
    return true;
  }
  Operation *op = v.getDefiningOp();
  StringRef name = op->getName().getStringRef();
  if (name != "firrtl.subfield" && name != "firrtl.subindex" &&
      name != "firrtl.subaccess")
    return unsupported(op);
  Value input = op->getOperand(0);
  LhsLeaves whole;
  // The value is not a slot here, so canonical did not move it to the parent, and the operand
  // belongs to ctx as well.
  if (!lhsLeaves(ctx, input, whole, anyValue))
    return false;
  unsigned n = leaves(v.getType())->size();
  if (name == "firrtl.subaccess") {
    // Each leaf may be any element's, under the index naming that element.
    // An index past the end may write anywhere: every element is x then.
    auto vec = type_cast<FVectorType>(input.getType());
    Value index = op->getOperand(1);
    uint64_t count = vec.getNumElements();
    unsigned indexWidth = (*leaves(index.getType()))[0].width;
    // A 2-bit index reaches 0 to 3: with 4 elements it cannot leave (4 > 4 is false), with 3 it
    // can. The test for 64 bits comes first because a shift by that much is undefined.
    bool mayLeave = indexWidth >= 64 || (uint64_t(1) << indexWidth) > count;
    out.resize(n);
    for (uint64_t e = 0; e < count; ++e)
      for (unsigned i = 0; i < n; ++i)
        for (const LhsLeaf &entry : whole[e * n + i]) {
          // Copying the entry keeps the conditions and the poison mark of an inner access. For
          // v[i][j] the test on i comes first and the test on j is added. With 3 one-leaf elements
          // and a 2-bit index, one access gives 6 entries: one named and one poisoned per element.
          LhsLeaf named = entry;
          named.conds.push_back({ctx, index, false, (int64_t)e, -1});
          out[i].push_back(std::move(named));
          if (!mayLeave)
            continue;
          LhsLeaf past = entry;
          past.conds.push_back({ctx, index, false, -1, (int64_t)count});
          past.poison = true;
          out[i].push_back(std::move(past));
        }
    return true;
  }
  auto index = op->getAttrOfType<IntegerAttr>(
      name == "firrtl.subfield" ? "fieldIndex" : "index");
  unsigned offset = fieldLeafOffset(input.getType(), index.getInt());
  // Each entry is copied with its list of alternatives, so a field of a dynamically indexed
  // element keeps the index conditions.
  for (unsigned i = 0; i < n; ++i)
    out.push_back(whole[offset + i]);
  return true;
}

bool Simulator::addConnect(unsigned ctx, Operation *op, Value dest, Value src,
                           const std::vector<Cond> &conds, bool isForce) {
  const auto *destLeaves = leaves(dest.getType());
  const auto *srcLeaves = leaves(src.getType());
  if (!destLeaves || !srcLeaves || destLeaves->size() != srcLeaves->size())
    return unsupported(op);
  LhsLeaves destKeys, srcKeys;
  if (!lhsLeaves(ctx, dest, destKeys, isForce))
    return false;
  // The source is resolved to slots only when some leaf flows back into it. An expression is a
  // valid source otherwise, and lhsLeaves would refuse it.
  bool anyFlip = llvm::any_of(*destLeaves, [](const Leaf &l) { return l.flip; });
  if (anyFlip && !lhsLeaves(ctx, src, srcKeys))
    return false;
  auto &table = isForce ? staticForces : drivers;
  for (unsigned i = 0; i < destLeaves->size(); ++i) {
    // A flipped leaf flows from the destination to the source.
    bool flip = (*destLeaves)[i].flip;
    for (const LhsLeaf &target : flip ? srcKeys[i] : destKeys[i]) {
      // For a connect of {a, flip b}, leaf 0 gives dest.a a driver reading src, and leaf 1 gives
      // src.b a driver reading dest. A poisoned target gets a null source in place of either. The
      // index conditions follow those of the enclosing whens.
      Driver d{conds, ctx, target.poison ? Value() : flip ? dest : src, i};
      d.conds.insert(d.conds.end(), target.conds.begin(), target.conds.end());
      table[target.key].push_back(std::move(d));
    }
  }
  return true;
}

/// The declaration leaves a probe reaches.
bool Simulator::refTargets(unsigned ctx, Value ref, std::vector<LeafKey> &out,
                           unsigned depth) {
  // Defines that form a cycle would recurse without end; the limit turns them into a failure.
  if (depth > 10000)
    return fail(SimStatus::Unsupported, "unsupported: probe chain too long");
  auto [c, ptr] = canonical(ctx, ref);
  Value v = value(ptr);
  if (Operation *op = v.getDefiningOp()) {
    StringRef name = op->getName().getStringRef();
    if (isDeclaration(name) && cast<OpResult>(v).getResultNumber() == 1) {
      Value decl = op->getResult(0);
      for (unsigned i = 0, e = leaves(decl.getType())->size(); i < e; ++i)
        out.push_back(leafKey(c, decl, i));
      return true;
    }
    if (name == "firrtl.ref.rwprobe") {
      // The symbol search runs once per probe op and context; later calls reuse the stored key and
      // first leaf.
      auto it = rwTargets.find({c, ptr});
      if (it == rwTargets.end()) {
        auto target = cast<RWProbeOp>(op).getTarget();
        FModuleOp module = contexts[c].module;
        Value found;
        uint64_t fieldID = 0;
        auto match = [&](Attribute attr, Value v) {
          auto sym = dyn_cast_or_null<hw::InnerSymAttr>(attr);
          if (!sym)
            return;
          for (auto prop : sym.getProps())
            if (prop.getName() == target.getName()) {
              found = v;
              fieldID = prop.getFieldID();
            }
        };
        auto portSyms = module.getPortSymbols();
        for (unsigned i = 0; i < portSyms.size(); ++i)
          match(portSyms[i], module.getBodyBlock()->getArgument(i));
        // The walk also enters nested regions, so a declaration inside a when is found.
        module.walk([&](Operation *decl) {
          if (decl->getNumResults())
            match(decl->getAttr("inner_sym"), decl->getResult(0));
        });
        if (!found)
          return unsupported(op);
        auto range = fieldLeafRange(found.getType(), fieldID);
        if (!range)
          return unsupported(op);
        // canonical is applied because the symbol may be on a port, whose leaves are kept under
        // the parent's instance result. For a symbol on b of {a, b: {c, d}} the stored offset is
        // 1, and the two leaves of the probe become leaves 1 and 2.
        it = rwTargets
                 .insert({{c, ptr}, {canonical(c, found), range->first}})
                 .first;
      }
      auto [declKey, offset] = it->second;
      for (unsigned i = 0, e = leaves(v.getType())->size(); i < e; ++i)
        out.push_back({declKey.first, declKey.second, offset + i});
      return true;
    }
    if (name == "firrtl.ref.cast")
      return refTargets(c, op->getOperand(0), out, depth + 1);
    if (name == "firrtl.ref.sub") {
      // The targets of the whole probe are collected in leaf order, so the part is a run that
      // starts at the field's offset.
      std::vector<LeafKey> whole;
      if (!refTargets(c, op->getOperand(0), whole, depth + 1))
        return false;
      unsigned offset = fieldLeafOffset(
          op->getOperand(0).getType(),
          op->getAttrOfType<IntegerAttr>("index").getInt());
      for (unsigned i = 0, e = leaves(v.getType())->size(); i < e; ++i)
        out.push_back(whole[offset + i]);
      return true;
    }
  }
  // What remains, such as a probe port, has its target only through a define. The search goes on
  // in the context of the define's source, which may differ from c.
  auto it = refDefines.find({c, ptr});
  if (it == refDefines.end())
    return fail(SimStatus::Unsupported, "unsupported: undefined probe");
  return refTargets(it->second.first, value(it->second.second), out,
                    depth + 1);
}
