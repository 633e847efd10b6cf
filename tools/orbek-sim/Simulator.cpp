//===- Simulator.cpp - Cycle-accurate evaluation of a circuit -------------===//
//
// Elaboration flattens the instance tree into contexts and records, for
// every leaf of every wire, port, register and memory port field, the
// connects that drive it in program order with their when conditions. A
// cycle then evaluates values on demand, memoized per cycle: a driven leaf
// folds its connects as mux(condition, source, previous) starting from x,
// so a read sees the last connect wherever it sits in the text. At the
// clock edge registers, memories and clocked forces take their next state,
// all computed before any of them changes.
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
              "firrtl.ref.cast", "firrtl.ref.rwprobe"},
             true)
      .Default(false);
}

bool isDeclaration(StringRef name) {
  return llvm::StringSwitch<bool>(name)
      .Cases({"firrtl.wire", "firrtl.node", "firrtl.reg", "firrtl.regreset"},
             true)
      .Default(false);
}

BitValue and1(const BitValue &a, const BitValue &b) {
  if ((a.known[0] && !a.value[0]) || (b.known[0] && !b.value[0]))
    return BitValue::of(1, 0);
  if (a.isFullyKnown() && b.isFullyKnown())
    return BitValue::of(1, 1);
  return BitValue::unknown(1);
}

BitValue not1(const BitValue &a) { return BitValue(~a.value, a.known); }

/// 64-bit mixer of splitmix64.
uint64_t mix(uint64_t x) {
  x += 0x9e3779b97f4a7c15ULL;
  x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
  x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
  return x ^ (x >> 31);
}

/// FNV-1a: a hash of the path that does not depend on the platform.
uint64_t hashPath(StringRef path) {
  uint64_t h = 0xcbf29ce484222325ULL;
  for (unsigned char c : path)
    h = (h ^ c) * 0x100000001b3ULL;
  return h;
}

/// Whether a port of this name and leaf is a reset to assert.
bool isResetInput(StringRef portName, const Leaf &leaf) {
  if (leaf.isAsyncReset || leaf.isReset)
    return true;
  return leaf.width == 1 && !leaf.isSigned && leaf.suffix.empty() &&
         (portName == "rst" || portName.starts_with("reset"));
}

} // namespace

Simulator::Simulator(CircuitOp circuit)
    : circuit(circuit), symbols(circuit) {}
Simulator::~Simulator() = default;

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
      for (auto &e : bundle.getElements())
        visit(e.type, flip != e.isFlip, path + "." + e.name.getValue().str());
      return;
    }
    if (auto vec = dyn_cast<FVectorType>(t)) {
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
  if (!ok)
    result.reset();
  auto *ptr = result.get();
  leafCache[type] = std::move(result);
  return ptr;
}

static Type stripType(Type t) {
  if (auto ref = dyn_cast<RefType>(t))
    t = ref.getType();
  while (auto alias = dyn_cast<BaseTypeAliasType>(t))
    t = alias.getInnerType();
  return t;
}

/// The first leaf of field or element `index` of an aggregate.
unsigned Simulator::fieldLeafOffset(Type type, unsigned index) {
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
  return isDeclaration(name) && cast<OpResult>(v).getResultNumber() == 0;
}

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
    for (unsigned j = 0; j < l->size(); ++j)
      portLeaves.push_back({name + (*l)[j].suffix, arg, j, (*l)[j],
                            dirs[i] != (*l)[j].flip});
  }
  for (unsigned i = 0; i < portLeaves.size(); ++i) {
    if (portLeaves[i].leaf == 0)
      portLeafBase[{0, portLeaves[i].port.getAsOpaquePointer()}] = i;
    printOrder.push_back(i);
  }
  llvm::stable_sort(printOrder, [&](unsigned a, unsigned b) {
    return portLeaves[a].path < portLeaves[b].path;
  });
  return status;
}

bool Simulator::elaborateContext(unsigned ctx) {
  FModuleOp module = contexts[ctx].module;
  for (BlockArgument arg : module.getBodyBlock()->getArguments())
    if (!isa<PropertyType>(arg.getType()) && !leaves(arg.getType()))
      return unsupported(module);
  if (contexts.size() > 100000)
    return fail(SimStatus::Unsupported, "unsupported: instance tree too big");
  return walkBlock(ctx, *module.getBodyBlock(), {});
}

bool Simulator::walkBlock(unsigned ctx, Block &block,
                          const std::vector<Cond> &conds) {
  for (Operation &opRef : block) {
    Operation *op = &opRef;
    StringRef name = op->getName().getStringRef();
    for (Value result : op->getResults())
      if (!leaves(result.getType()))
        return unsupported(op);

    if (isExpression(name) || isIgnoredStatement(name))
      continue;
    if (name == "firrtl.connect" || name == "firrtl.matchingconnect" ||
        name == "firrtl.ref.define") {
      if (!addConnect(ctx, op, op->getOperand(0), op->getOperand(1), conds,
                      false))
        return false;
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
      inner.push_back({ctx, when.getCondition(), false, -1});
      if (!walkBlock(ctx, when.getThenRegion().front(), inner))
        return false;
      if (!when.getElseRegion().empty()) {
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
        registers.push_back({ctx, op});
      continue;
    }
    if (auto mem = dyn_cast<MemOp>(op)) {
      if (!addMemory(ctx, mem))
        return false;
      continue;
    }
    if (auto inst = dyn_cast<InstanceOp>(op)) {
      auto child = symbols.lookup<FModuleOp>(inst.getModuleName());
      if (!child)
        return unsupported(op);
      contexts.push_back({child, (int)ctx, op});
      if (!elaborateContext(contexts.size() - 1))
        return false;
      continue;
    }
    if (name == "firrtl.ref.force" || name == "firrtl.ref.force_initial" ||
        name == "firrtl.ref.release" ||
        name == "firrtl.ref.release_initial") {
      forces.push_back({op, ctx, conds, name.contains("release"),
                        name.ends_with("_initial"), {}});
      continue;
    }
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
  bool isAccess = def && isa<SubfieldOp, SubindexOp, SubaccessOp>(def);
  // A force may name any value, an expression too: its readers see the
  // forced value.
  if (isSlot(v) || (anyValue && !isAccess)) {
    unsigned n = leaves(v.getType())->size();
    for (unsigned i = 0; i < n; ++i)
      out.push_back({{LeafKey(c, ptr, i), {}}});
    return true;
  }
  Operation *op = v.getDefiningOp();
  StringRef name = op->getName().getStringRef();
  if (name != "firrtl.subfield" && name != "firrtl.subindex" &&
      name != "firrtl.subaccess")
    return unsupported(op);
  Value input = op->getOperand(0);
  LhsLeaves whole;
  if (!lhsLeaves(ctx, input, whole, anyValue))
    return false;
  unsigned n = leaves(v.getType())->size();
  if (name == "firrtl.subaccess") {
    // Each leaf may be any element's, under the index naming that element.
    auto vec = type_cast<FVectorType>(input.getType());
    out.resize(n);
    for (uint64_t e = 0; e < vec.getNumElements(); ++e)
      for (unsigned i = 0; i < n; ++i)
        for (auto entry : whole[e * n + i]) {
          entry.second.push_back({ctx, op->getOperand(1), false, (int64_t)e});
          out[i].push_back(std::move(entry));
        }
    return true;
  }
  auto index = op->getAttrOfType<IntegerAttr>(
      name == "firrtl.subfield" ? "fieldIndex" : "index");
  unsigned offset = fieldLeafOffset(input.getType(), index.getInt());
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
  bool anyFlip = llvm::any_of(*destLeaves, [](const Leaf &l) { return l.flip; });
  if (anyFlip && !lhsLeaves(ctx, src, srcKeys))
    return false;
  auto &table = isForce ? staticForces : drivers;
  for (unsigned i = 0; i < destLeaves->size(); ++i) {
    // A flipped leaf flows from the destination to the source.
    bool flip = (*destLeaves)[i].flip;
    for (auto &[key, dyn] : flip ? srcKeys[i] : destKeys[i]) {
      Driver d{conds, ctx, flip ? dest : src, i};
      d.conds.insert(d.conds.end(), dyn.begin(), dyn.end());
      table[key].push_back(std::move(d));
    }
  }
  return true;
}

/// The declaration leaves a probe reaches.
bool Simulator::refTargets(unsigned ctx, Value ref, std::vector<LeafKey> &out,
                           unsigned depth) {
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
        module.walk([&](Operation *decl) {
          if (decl->getNumResults())
            match(decl->getAttr("inner_sym"), decl->getResult(0));
        });
        if (!found)
          return unsupported(op);
        auto range = fieldLeafRange(found.getType(), fieldID);
        if (!range)
          return unsupported(op);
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
  auto it = refDefines.find({c, ptr});
  if (it == refDefines.end())
    return fail(SimStatus::Unsupported, "unsupported: undefined probe");
  return refTargets(it->second.first, value(it->second.second), out,
                    depth + 1);
}

bool Simulator::addMemory(unsigned ctx, MemOp op) {
  auto mem = std::make_unique<Memory>();
  mem->ctx = ctx;
  mem->op = op;
  mem->depth = op.getDepth();
  mem->readLatency = op.getReadLatency();
  mem->ruw = op.getRuw();
  if (mem->readLatency > 1 || op.getWriteLatency() != 1 ||
      op.getNumResults() == 0)
    return unsupported(op);
  mem->dataType = op.getDataType();
  unsigned dataLeaves = leaves(mem->dataType)->size();
  if (mem->depth > (1u << 20))
    return unsupported(op);
  mem->contents.assign(mem->depth, {});
  for (auto &word : mem->contents)
    for (const Leaf &l : *leaves(mem->dataType))
      word.push_back(BitValue::unknown(l.width));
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
    if (port.kind == MemOp::PortKind::ReadWrite) {
      port.data = offsetOf("rdata");
      port.wmode = offsetOf("wmode");
      port.wdata = offsetOf("wdata");
      port.mask = offsetOf("wmask");
    } else {
      port.data = port.wdata = offsetOf("data");
      port.mask = offsetOf("mask");
    }
    for (const Leaf &l : *leaves(mem->dataType))
      port.captured.push_back(BitValue::unknown(l.width));
    port.pending = port.captured;
    (void)dataLeaves;
    memPorts[{ctx, port.value.getAsOpaquePointer()}] = {mem.get(), i};
    mem->ports.push_back(std::move(port));
  }
  memories.push_back(std::move(mem));
  return true;
}

//===----------------------------------------------------------------------===//
// Evaluation
//===----------------------------------------------------------------------===//

void Simulator::setInput(unsigned cycle, const std::string &path,
                         BitValue value) {
  inputOverrides[{cycle, path}] = std::move(value);
}

BitValue Simulator::inputValue(const std::string &path, const Leaf &leaf) {
  auto it = inputOverrides.find({cycle, path});
  if (it != inputOverrides.end())
    return it->second.resize(leaf.width, false);
  if (leaf.isClock)
    return BitValue::unknown(1);
  uint64_t s = mix(seed ^ mix(hashPath(path) ^ mix(cycle)));
  StringRef portName = StringRef(path).split('.').first.split('[').first;
  if (isResetInput(portName, leaf))
    return BitValue::of(1, cycle == 0 || (mix(s) & 7) == 0);
  llvm::APInt v(leaf.width, 0);
  for (unsigned i = 0; i * 64 < leaf.width; ++i) {
    unsigned n = std::min(64u, leaf.width - i * 64);
    v.insertBits(mix(s + i + 1) & (n == 64 ? ~0ULL : (1ULL << n) - 1), i * 64,
                 n);
  }
  return BitValue::of(v);
}

BitValue Simulator::eval(unsigned ctx, Value v, unsigned leaf) {
  auto [c, ptr] = canonical(ctx, v);
  LeafKey key(c, ptr, leaf);
  const auto *l = leaves(v.getType());
  unsigned width = l && leaf < l->size() ? (*l)[leaf].width : 0;
  if (status != SimStatus::Ok)
    return BitValue::unknown(width);
  auto it = cache.find(key);
  if (it != cache.end())
    return it->second;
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
    result = evalOp(c, op, cv, leaf);
    if (auto it = staticForces.find(key); it != staticForces.end())
      result = driven(&it->second, result, (*l)[leaf]);
  }
  --depth;
  inProgress.erase(key);
  if (result.width() != width)
    result = result.resize(width, false);
  cache[key] = result;
  return result;
}

BitValue Simulator::condOf(const std::vector<Cond> &conds) {
  BitValue result = BitValue::of(1, 1);
  for (const Cond &c : conds) {
    BitValue b = eval(c.ctx, c.value, 0);
    if (c.equals >= 0) {
      unsigned w = std::max(b.width(), 64u);
      llvm::APInt want(w, c.equals);
      BitValue wide = b.resize(w, false);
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
  if (!list)
    return init;
  for (const Driver &d : *list) {
    BitValue cond = condOf(d.conds);
    if (cond.known[0] && !cond.value[0])
      continue;
    const Leaf &srcLeaf = (*leaves(d.src.getType()))[d.srcLeaf];
    BitValue src =
        eval(d.ctx, d.src, d.srcLeaf).resize(dest.width, srcLeaf.isSigned);
    init = BitValue::mux(cond, src, init);
  }
  return init;
}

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
    const PortLeaf &pl = portLeaves[it->second + leaf];
    base = pl.isOutput ? driven(lookup(drivers, key),
                                BitValue::unknown(info.width), info)
                       : inputValue(pl.path, info);
  } else if (name == "firrtl.node") {
    base = eval(ctx, op->getOperand(0), leaf);
  } else if (name == "firrtl.reg" || name == "firrtl.regreset") {
    auto it = regState.find(key);
    base = it == regState.end() ? BitValue::unknown(info.width) : it->second;
    if (name == "firrtl.regreset" &&
        type_isa<AsyncResetType>(op->getOperand(1).getType())) {
      // An asserted asynchronous reset shows its value at once.
      BitValue rst = eval(ctx, op->getOperand(1), 0);
      if (!(rst.known[0] && !rst.value[0])) {
        const Leaf &rl = (*leaves(op->getOperand(2).getType()))[leaf];
        BitValue rv =
            eval(ctx, op->getOperand(2), leaf).resize(info.width, rl.isSigned);
        base = BitValue::mux(rst, rv, base);
      }
    }
  } else if (name == "firrtl.mem") {
    auto [mem, index] = memPorts[{ctx, v.getAsOpaquePointer()}];
    MemPort &port = mem->ports[index];
    unsigned n = leaves(mem->dataType)->size();
    bool isReadData = port.kind != MemOp::PortKind::Write &&
                      leaf >= port.data && leaf < port.data + n;
    base = isReadData ? readMemory(*mem, port, leaf - port.data)
                      : driven(lookup(drivers, key),
                               BitValue::unknown(info.width), info);
  } else {
    base = driven(lookup(drivers, key), BitValue::unknown(info.width), info);
  }

  // `firrtl.force` statements override the value while their conditions
  // hold; probe forces override both.
  base = driven(lookup(staticForces, key), base, info);
  auto fs = forceStates.find(key);
  if (fs == forceStates.end())
    return base;
  const ForceState &f = fs->second;
  if (f.mode == ForceState::Unknown)
    return BitValue::unknown(info.width);
  // Forcing a value to itself leaves it unchanged; any other path from the
  // target back into the source is a combinational loop.
  auto [srcCtx, srcPtr] = canonical(f.ctx, f.src);
  if (LeafKey(srcCtx, srcPtr, f.srcLeaf) == key)
    return base;
  const Leaf &srcLeaf = (*leaves(f.src.getType()))[f.srcLeaf];
  BitValue forced =
      eval(f.ctx, f.src, f.srcLeaf).resize(info.width, srcLeaf.isSigned);
  return f.mode == ForceState::On ? forced : BitValue::merge(forced, base);
}

BitValue Simulator::memRead(Memory &mem,
                            const std::vector<std::vector<BitValue>> &data,
                            const BitValue &addr, const BitValue &en,
                            unsigned leaf) {
  unsigned width = data.empty() ? 0 : data[0][leaf].width();
  if (!(en.known[0] && en.value[0]) || !addr.isFullyKnown() ||
      addr.value.getActiveBits() > 63 || addr.value.getZExtValue() >= mem.depth)
    return BitValue::unknown((*leaves(mem.dataType))[leaf].width);
  (void)width;
  return data[addr.value.getZExtValue()][leaf];
}

/// The read data of a port. Latency 0 reads the current contents; latency 1
/// shows what the port captured at the last edge.
BitValue Simulator::readMemory(Memory &mem, MemPort &port, unsigned leaf) {
  if (mem.readLatency == 1)
    return port.captured[leaf];
  BitValue en = eval(mem.ctx, port.value, port.en);
  if (port.kind == MemOp::PortKind::ReadWrite)
    en = and1(en, not1(eval(mem.ctx, port.value, port.wmode)));
  return memRead(mem, mem.contents, eval(mem.ctx, port.value, port.addr), en,
                 leaf);
}

BitValue Simulator::evalOp(unsigned ctx, Operation *op, Value v,
                           unsigned leaf) {
  StringRef name = op->getName().getStringRef();
  const Leaf &info = (*leaves(v.getType()))[leaf];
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
    if (leaf >= values.size())
      return BitValue::unknown(info.width);
    return BitValue::of(values[leaf].zextOrTrunc(info.width));
  }
  if (name == "firrtl.subfield" || name == "firrtl.subindex") {
    auto index = op->getAttrOfType<IntegerAttr>(
        name == "firrtl.subfield" ? "fieldIndex" : "index");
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
    auto [c, ptr, l] = targets[leaf];
    return eval(c, value(ptr), l);
  }
  if (name == "firrtl.subaccess" || name == "firrtl.multibit_mux") {
    bool isAccess = name == "firrtl.subaccess";
    unsigned n = isAccess
                     ? type_cast<FVectorType>(op->getOperand(0).getType())
                           .getNumElements()
                     : op->getNumOperands() - 1;
    auto element = [&](uint64_t e) {
      // A multibit mux lists its inputs from the highest index down to 0.
      return isAccess ? operand(0, e * leaves(v.getType())->size() + leaf)
                      : operand(n - e, leaf);
    };
    BitValue index = operand(isAccess ? 1 : 0, 0);
    if (index.isFullyKnown()) {
      if (index.value.getActiveBits() > 63 || index.value.getZExtValue() >= n)
        return BitValue::unknown(info.width);
      return element(index.value.getZExtValue());
    }
    if (n == 0)
      return BitValue::unknown(info.width);
    BitValue result = element(0);
    for (uint64_t e = 1; e < n; ++e)
      result = BitValue::merge(result, element(e));
    return result;
  }
  if (name == "firrtl.bundlecreate" || name == "firrtl.vectorcreate") {
    unsigned base = 0;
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
    if (name == "firrtl.elementwise_and")
      return BitValue(a.value & b.value, (a.known & b.known) |
                                             (a.known & ~a.value) |
                                             (b.known & ~b.value));
    return BitValue(a.value | b.value,
                    (a.known & b.known) | (a.value) | (b.value));
  }
  if (name == "firrtl.bitcast") {
    // The bits of all leaves, the first leaf of a bundle and the last
    // element of a vector in the most significant bits.
    std::function<void(Type, std::vector<unsigned> &, unsigned &)> order =
        [&](Type t, std::vector<unsigned> &out, unsigned &next) {
          t = stripType(t);
          if (auto bundle = dyn_cast<BundleType>(t)) {
            for (auto &e : bundle.getElements())
              order(e.type, out, next);
          } else if (auto vec = dyn_cast<FVectorType>(t)) {
            std::vector<std::vector<unsigned>> elems(vec.getNumElements());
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
  if (w == 0)
    return x();

  if (name == "firrtl.add" || name == "firrtl.sub" || name == "firrtl.mul" ||
      name == "firrtl.div" || name == "firrtl.rem") {
    if (anyUnknown)
      return x();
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
    a = a.resize(w, result.isSigned);
    if (n >= w)
      return BitValue::of(w, 0);
    return BitValue(a.value.shl(n),
                    a.known.shl(n) | llvm::APInt::getLowBitsSet(w, n));
  };
  auto shiftRight = [&](unsigned i, uint64_t n) {
    BitValue a = ops[i];
    unsigned aw = a.width();
    if (aw == 0)
      return BitValue::of(w, 0);
    if (infos[i].isSigned) {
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
  if (name == "firrtl.head")
    return extract(ops[0], w, ops[0].width() - w);
  if (name == "firrtl.tail")
    return extract(ops[0], w, 0);
  if (name == "firrtl.pad" || name == "firrtl.cvt" || name == "firrtl.asSInt" ||
      name == "firrtl.asUInt" || name == "firrtl.asAsyncReset" ||
      name == "firrtl.asReset" || name == "firrtl.asClock" ||
      name == "firrtl.resetCast")
    return ext(0, w);
  if (name == "firrtl.neg") {
    if (anyUnknown)
      return x();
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
    if (!a.value.isZero())
      return BitValue::of(1, 1);
    return a.isFullyKnown() ? BitValue::of(1, 0) : x();
  }
  unsupported(op);
  return x();
}

//===----------------------------------------------------------------------===//
// Clock edge
//===----------------------------------------------------------------------===//

void Simulator::memoryEdge(Memory &mem) {
  auto next = mem.contents;
  std::vector<bool> touched(mem.depth, false);
  bool poison = false;
  const auto &dataLeaves = *leaves(mem.dataType);
  struct Write {
    BitValue en, addr;
  };
  std::vector<Write> writes;
  for (MemPort &port : mem.ports) {
    if (port.kind == MemOp::PortKind::Read)
      continue;
    BitValue en = eval(mem.ctx, port.value, port.en);
    if (port.kind == MemOp::PortKind::ReadWrite)
      en = and1(en, eval(mem.ctx, port.value, port.wmode));
    if (en.known[0] && !en.value[0])
      continue;
    BitValue addr = eval(mem.ctx, port.value, port.addr);
    writes.push_back({en, addr});
    if (!addr.isFullyKnown() || addr.value.getActiveBits() > 63 ||
        addr.value.getZExtValue() >= mem.depth) {
      // A write to an unknown or absent word is undefined.
      poison = true;
      continue;
    }
    uint64_t a = addr.value.getZExtValue();
    for (unsigned j = 0; j < dataLeaves.size(); ++j) {
      unsigned dw = dataLeaves[j].width;
      BitValue data = eval(mem.ctx, port.value, port.wdata + j);
      // An aggregate mask has one leaf per data leaf; a wide mask of ground
      // data covers equal slices of it, the lowest mask bit the lowest slice.
      BitValue mask = eval(mem.ctx, port.value, port.mask + j);
      unsigned mw = mask.width();
      BitValue perBit = BitValue::of(dw, 0);
      unsigned slice = mw ? std::max(1u, dw / mw) : dw;
      for (unsigned b = 0; b < dw; ++b) {
        unsigned m = mw ? std::min(b / slice, mw - 1) : 0;
        BitValue bit = mw ? BitValue(mask.value.extractBits(1, m),
                                     mask.known.extractBits(1, m))
                          : BitValue::of(1, 1);
        bit = and1(bit, en);
        perBit.value.setBitVal(b, bit.value[0]);
        perBit.known.setBitVal(b, bit.known[0]);
      }
      BitValue &cur = next[a][j];
      // Bit by bit mux(enable, data, current).
      llvm::APInt on = perBit.known & perBit.value;
      llvm::APInt off = perBit.known & ~perBit.value;
      BitValue merged = BitValue::merge(data, cur);
      llvm::APInt v = (data.value & on) | (cur.value & off) |
                      (merged.value & ~perBit.known);
      llvm::APInt k = (data.known & on) | (cur.known & off) |
                      (merged.known & ~perBit.known);
      BitValue updated(v, k);
      // Two writes to one word in one cycle are undefined where they differ.
      cur = touched[a] ? BitValue::merge(updated, cur) : updated;
    }
    touched[a] = true;
  }
  if (poison)
    for (auto &word : next)
      for (unsigned j = 0; j < word.size(); ++j)
        word[j] = BitValue::unknown(dataLeaves[j].width);

  if (mem.readLatency == 1) {
    for (MemPort &port : mem.ports) {
      if (port.kind == MemOp::PortKind::Write)
        continue;
      BitValue en = eval(mem.ctx, port.value, port.en);
      if (port.kind == MemOp::PortKind::ReadWrite)
        en = and1(en, not1(eval(mem.ctx, port.value, port.wmode)));
      BitValue addr = eval(mem.ctx, port.value, port.addr);
      bool collision = false;
      for (const Write &w : writes)
        if (!addr.isFullyKnown() || !w.addr.isFullyKnown() ||
            w.addr.value.zextOrTrunc(64) == addr.value.zextOrTrunc(64))
          collision = true;
      for (unsigned j = 0; j < dataLeaves.size(); ++j) {
        BitValue oldValue = memRead(mem, mem.contents, addr, en, j);
        BitValue newValue = memRead(mem, next, addr, en, j);
        switch (mem.ruw) {
        case RUWBehavior::Old:
          port.pending[j] = oldValue;
          break;
        case RUWBehavior::New:
          port.pending[j] = newValue;
          break;
        case RUWBehavior::Undefined:
          port.pending[j] =
              collision ? BitValue::unknown(dataLeaves[j].width) : oldValue;
          break;
        }
      }
    }
  }
  mem.pending = std::move(next);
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

void Simulator::clockEdge() {
  // Everything is computed from this cycle's values before any state moves.
  std::vector<std::pair<LeafKey, BitValue>> nextRegs;
  for (auto [ctx, op] : registers) {
    Value reg = op->getResult(0);
    const auto &regLeaves = *leaves(reg.getType());
    for (unsigned i = 0; i < regLeaves.size(); ++i) {
      LeafKey key = leafKey(ctx, reg, i);
      auto st = regState.find(key);
      BitValue hold = st == regState.end()
                          ? BitValue::unknown(regLeaves[i].width)
                          : st->second;
      auto d = drivers.find(key);
      BitValue next = driven(d == drivers.end() ? nullptr : &d->second, hold,
                             regLeaves[i]);
      if (op->getNumOperands() == 3) {
        BitValue rst = eval(ctx, op->getOperand(1), 0);
        const Leaf &rl = (*leaves(op->getOperand(2).getType()))[i];
        BitValue rv = eval(ctx, op->getOperand(2), i)
                          .resize(regLeaves[i].width, rl.isSigned);
        next = BitValue::mux(rst, rv, next);
      }
      nextRegs.push_back({key, next});
    }
  }
  std::vector<BitValue> preds;
  for (const Force &f : forces)
    if (!f.isInitial)
      preds.push_back(and1(condOf(f.conds), eval(f.ctx, f.op->getOperand(1), 0)));
  for (auto &mem : memories)
    memoryEdge(*mem);
  if (status != SimStatus::Ok)
    return;

  for (auto &[key, v] : nextRegs)
    regState[key] = v;
  for (auto &mem : memories) {
    mem->contents = std::move(mem->pending);
    for (MemPort &port : mem->ports)
      port.captured = port.pending;
  }
  // A clocked force or release takes effect at the edge where its
  // predicate holds, in program order, like an always block on the clock.
  unsigned p = 0;
  for (const Force &f : forces)
    if (!f.isInitial)
      applyForce(f, preds[p++]);
}

SimStatus Simulator::run(unsigned cycles, uint64_t s, llvm::raw_ostream &os) {
  seed = s;
  for (cycle = 0; cycle < cycles; ++cycle) {
    cache.clear();
    if (cycle == 0) {
      // Initial forces act before the first cycle is observed, on the
      // predicate's value then.
      for (const Force &f : forces)
        if (f.isInitial) {
          BitValue pred =
              and1(condOf(f.conds), eval(f.ctx, f.op->getOperand(0), 0));
          applyForce(f, pred);
          cache.clear();
        }
    }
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
    if (cycle + 1 < cycles) {
      clockEdge();
      if (status != SimStatus::Ok)
        return status;
    }
  }
  return status;
}
