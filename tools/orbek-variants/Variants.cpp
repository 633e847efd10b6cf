//===- Variants.cpp - Alias- and const-typed copies of a circuit ----------===//
//
// The places a variant retypes are the hardware results of ops and the
// hardware ports of module-like ops; a port takes the results of every
// instance of its module with it. After each change, the results of the ops
// that infer their types from the changed values are inferred again where
// the old type no longer fits, and so on down the uses; when the circuit
// then fails to verify, the change and everything it brought is undone.
//
//===----------------------------------------------------------------------===//

#include "Variants.h"

#include "orbek/Dialect/FIRRTL/IR/FIRRTLOpInterfaces.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLOps.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLTypes.h"
#include "mlir/AsmParser/AsmParser.h"
#include "mlir/IR/Verifier.h"
#include "mlir/Interfaces/InferTypeOpInterface.h"
#include "llvm/ADT/DenseSet.h"
#include "llvm/ADT/StringSet.h"

using namespace mlir;
using namespace orbek::firrtl;
using namespace orbek::variants;

namespace {

enum class Change { Alias, Const };

/// A place whose type a variant may change: an op result, or port `port` of
/// a module-like op.
struct Site {
  Value value;
  Operation *module = nullptr;
  unsigned port = 0;
  /// The type in the input.
  FIRRTLBaseType type;
};

class Retyper {
public:
  explicit Retyper(ModuleOp top);

  ArrayRef<Site> getSites() const { return sites; }

  /// Applies `change` to the current type of `site`; keeps it, with the
  /// types it made inferred results take, when the circuit still verifies.
  bool retype(const Site &site, Change change);

private:
  FIRRTLBaseType getCurrentType(const Site &site);
  FIRRTLBaseType getChangedType(FIRRTLBaseType type, Change change);
  void setType(Value value, Type type, SmallVectorImpl<Value> &changed);
  void setPortType(Operation *module, unsigned port, Type type,
                   SmallVectorImpl<Value> &changed);
  void inferUsers(SmallVectorImpl<Value> &changed);
  void undoTo(size_t valueMark, size_t portMark);

  ModuleOp top;
  std::vector<Site> sites;
  /// The instances of each module, by module name.
  DenseMap<StringAttr, SmallVector<InstanceOp>> instances;
  /// What to restore on undo: old value types and old port type arrays.
  SmallVector<std::pair<Value, Type>> valueLog;
  SmallVector<std::pair<FModuleLike, ArrayAttr>> portLog;
  /// One alias name per aliased type, in the order of first use.
  DenseMap<Type, StringAttr> aliasNames;
};

} // namespace

Retyper::Retyper(ModuleOp top) : top(top) {
  top->walk<WalkOrder::PreOrder>([&](Operation *op) {
    if (auto module = dyn_cast<FModuleLike>(op)) {
      for (auto [port, type] : llvm::enumerate(module.getPortTypes()))
        if (auto base = dyn_cast<FIRRTLBaseType>(
                cast<TypeAttr>(type).getValue()))
          sites.push_back({Value(), op, static_cast<unsigned>(port), base});
      return;
    }
    if (auto instance = dyn_cast<InstanceOp>(op)) {
      instances[instance.getModuleNameAttr().getAttr()].push_back(instance);
      return;
    }
    // The results of other instance-like ops are their modules' ports.
    if (isa<FInstanceLike>(op))
      return;
    for (Value result : op->getResults())
      if (auto base = dyn_cast<FIRRTLBaseType>(result.getType()))
        sites.push_back({result, nullptr, 0, base});
  });
}

FIRRTLBaseType Retyper::getCurrentType(const Site &site) {
  if (site.value)
    return cast<FIRRTLBaseType>(site.value.getType());
  return cast<FIRRTLBaseType>(
      cast<FModuleLike>(site.module).getPortType(site.port));
}

FIRRTLBaseType Retyper::getChangedType(FIRRTLBaseType type, Change change) {
  if (change == Change::Const)
    return type.isConst() ? FIRRTLBaseType() : type.getConstType(true);
  if (isa<BaseTypeAliasType>(type))
    return {};
  auto [it, inserted] = aliasNames.try_emplace(type);
  if (inserted)
    it->second = StringAttr::get(type.getContext(),
                                 "V" + Twine(aliasNames.size() - 1));
  return BaseTypeAliasType::get(it->second, type);
}

void Retyper::setType(Value value, Type type,
                      SmallVectorImpl<Value> &changed) {
  valueLog.emplace_back(value, value.getType());
  value.setType(type);
  changed.push_back(value);
}

void Retyper::setPortType(Operation *op, unsigned port, Type type,
                          SmallVectorImpl<Value> &changed) {
  auto module = cast<FModuleLike>(op);
  ArrayAttr old = module.getPortTypesAttr();
  SmallVector<Attribute> types(old.getValue());
  types[port] = TypeAttr::get(type);
  portLog.emplace_back(module, old);
  module.setPortTypesAttr(ArrayAttr::get(op->getContext(), types));
  if (auto body = dyn_cast<FModuleOp>(op))
    setType(body.getBodyBlock()->getArgument(port), type, changed);
  auto it = instances.find(module.getModuleNameAttr());
  if (it == instances.end())
    return;
  for (InstanceOp instance : it->second)
    if (port < instance->getNumResults())
      setType(instance->getResult(port), type, changed);
}

void Retyper::inferUsers(SmallVectorImpl<Value> &changed) {
  // Each result is inferred again at most once per change, so that a cycle
  // through a graph region ends.
  DenseSet<Value> inferred;
  while (!changed.empty()) {
    Value value = changed.pop_back_val();
    for (Operation *user : value.getUsers()) {
      auto infer = dyn_cast<InferTypeOpInterface>(user);
      if (!infer)
        continue;
      SmallVector<Type> types;
      if (failed(infer.inferReturnTypes(
              user->getContext(), std::nullopt, user->getOperands(),
              user->getRawDictionaryAttrs(), user->getPropertiesStorage(),
              user->getRegions(), types)) ||
          types.size() != user->getNumResults())
        continue;
      for (auto [result, type] : llvm::zip(user->getResults(), types)) {
        if (result.getType() == type ||
            infer.isCompatibleReturnTypes(type, result.getType()) ||
            !inferred.insert(result).second)
          continue;
        setType(result, type, changed);
      }
    }
  }
}

void Retyper::undoTo(size_t valueMark, size_t portMark) {
  while (valueLog.size() > valueMark) {
    auto [value, type] = valueLog.pop_back_val();
    value.setType(type);
  }
  while (portLog.size() > portMark) {
    auto [module, types] = portLog.pop_back_val();
    module.setPortTypesAttr(types);
  }
}

bool Retyper::retype(const Site &site, Change change) {
  FIRRTLBaseType type = getChangedType(getCurrentType(site), change);
  if (!type)
    return false;
  size_t valueMark = valueLog.size(), portMark = portLog.size();
  SmallVector<Value> changed;
  if (site.value)
    setType(site.value, type, changed);
  else
    setPortType(site.module, site.port, type, changed);
  inferUsers(changed);
  if (succeeded(verify(top)))
    return true;
  undoTo(valueMark, portMark);
  return false;
}

//===----------------------------------------------------------------------===//
// Recipes
//===----------------------------------------------------------------------===//

static std::string printType(Type type) {
  std::string text;
  llvm::raw_string_ostream os(text);
  os << type;
  return text;
}

/// Applies the recipe `name` to `retyper`'s circuit; false when the name is
/// none of the recipes.
static bool applyRecipe(Retyper &retyper, StringRef name) {
  auto retypeWhere = [&](Change change, auto &&filter) {
    for (const Site &site : retyper.getSites())
      if (filter(site))
        retyper.retype(site, change);
  };
  auto all = [](const Site &) { return true; };
  if (name == "alias of const all") {
    retypeWhere(Change::Const, all);
    retypeWhere(Change::Alias, all);
    return true;
  }
  Change change;
  if (name.consume_front("alias "))
    change = Change::Alias;
  else if (name.consume_front("const "))
    change = Change::Const;
  else
    return false;
  if (name == "all") {
    retypeWhere(change, all);
    return true;
  }
  if (name.consume_front("site ")) {
    size_t index;
    if (name.getAsInteger(10, index) || index >= retyper.getSites().size())
      return false;
    retyper.retype(retyper.getSites()[index], change);
    return true;
  }
  if (name.consume_front("type ")) {
    // The type is matched by its print, which stands for it exactly.
    retypeWhere(change, [&](const Site &site) {
      return printType(site.type) == name;
    });
    return true;
  }
  return false;
}

static std::string printModule(ModuleOp module) {
  OpPrintingFlags flags;
  flags.enableDebugInfo(false);
  std::string text;
  llvm::raw_string_ostream os(text);
  module->print(os, flags);
  return text;
}

OwningOpRef<ModuleOp> orbek::variants::makeVariant(ModuleOp module,
                                                   StringRef name) {
  OwningOpRef<ModuleOp> copy = module.clone();
  Retyper retyper(*copy);
  if (!applyRecipe(retyper, name))
    return nullptr;
  return copy;
}

void orbek::variants::makeVariants(ModuleOp module,
                                   const VariantOptions &options,
                                   std::vector<Variant> &variants) {
  SmallVector<std::string> names = {"alias all", "const all",
                                    "alias of const all"};
  size_t numSites;
  {
    Retyper sites(module);
    numSites = sites.getSites().size();
    llvm::StringSet<> seen;
    SmallVector<std::string> types;
    for (const Site &site : sites.getSites())
      if (seen.insert(printType(site.type)).second)
        types.push_back(printType(site.type));
    for (StringRef change : {"alias", "const"})
      for (const std::string &type : types)
        names.push_back((change + " type " + type).str());
  }
  if (options.perSite)
    for (StringRef change : {"alias", "const"})
      for (size_t i = 0; i != numSites; ++i)
        names.push_back((change + " site " + Twine(i)).str());

  llvm::StringSet<> texts;
  texts.insert(printModule(module));
  for (const std::string &name : names) {
    OwningOpRef<ModuleOp> variant = makeVariant(module, name);
    if (variant && texts.insert(printModule(*variant)).second)
      variants.push_back({name, std::move(variant)});
  }
}
