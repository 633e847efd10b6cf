//===- Variants.cpp - Alias- and const-typed copies of a circuit ----------===//
//
// The places a variant retypes are the hardware results of ops and the
// hardware ports of module-like ops; a port takes the results of every
// instance of its module with it. A place's type may take an alias, its
// const form, const on its fields, vector elements and enum payloads, one
// at a time (nested const), or no widths (left to inference). After each
// change, the results of the ops that infer their types from the changed
// values are inferred again where the old type no longer fits, and so on
// down the uses; when the circuit then fails to verify, the change and
// everything it brought is undone.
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

enum class Change { Alias, Const, NestedConst, Widthless };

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
  /// A nested const change tries each inner type of the site in turn and
  /// keeps every one that verifies.
  bool retype(const Site &site, Change change);

private:
  FIRRTLBaseType getCurrentType(const Site &site);
  FIRRTLBaseType getChangedType(FIRRTLBaseType type, Change change);
  bool retypeTo(const Site &site, FIRRTLBaseType type);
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

//===----------------------------------------------------------------------===//
// Type changes
//===----------------------------------------------------------------------===//

/// The inner types of `type` (fields, vector elements, enum payloads, at
/// every level, an alias standing for its inner type), counted in pre-order.
static unsigned countInnerTypes(FIRRTLBaseType type) {
  unsigned count = 0;
  auto countChild = [&](FIRRTLBaseType child) {
    count += 1 + countInnerTypes(child);
  };
  if (auto alias = dyn_cast<BaseTypeAliasType>(type))
    return countInnerTypes(alias.getInnerType());
  if (auto bundle = dyn_cast<BundleType>(type))
    for (const auto &element : bundle.getElements())
      countChild(element.type);
  else if (auto vector = dyn_cast<FVectorType>(type))
    countChild(vector.getElementType());
  else if (auto enumType = dyn_cast<FEnumType>(type))
    for (const auto &element : enumType.getElements())
      countChild(element.type);
  return count;
}

/// `type` made const; an alias stays, over the const form of its type.
static FIRRTLBaseType makeConst(FIRRTLBaseType type) {
  if (auto alias = dyn_cast<BaseTypeAliasType>(type))
    return BaseTypeAliasType::get(alias.getName(),
                                  makeConst(alias.getInnerType()));
  return type.getConstType(true);
}

static FIRRTLBaseType makeInnerConst(FIRRTLBaseType type, unsigned position);

/// Nothing when the inner type at `position`, counted from `child` itself,
/// lies past `child`'s own types; `position` then counts on from the next
/// child. Otherwise the changed child, or null when the type there is const
/// already or lies within a const bundle or vector.
static std::optional<FIRRTLBaseType> makeChildConst(FIRRTLBaseType child,
                                                    unsigned &position) {
  if (position == 0)
    return child.isConst() ? FIRRTLBaseType() : makeConst(child);
  unsigned inner = countInnerTypes(child);
  if (position - 1 >= inner) {
    position -= 1 + inner;
    return std::nullopt;
  }
  // A const enum's payloads keep their own const: one may still gain it.
  if (child.isConst() && !isa<FEnumType>(child))
    return FIRRTLBaseType();
  return makeInnerConst(child, position - 1);
}

/// `type` with its inner type at pre-order `position` made const; null when
/// that type is const already, lies within a const bundle or vector, or is
/// none. The enums holding it become const with it, as the type rules
/// require.
static FIRRTLBaseType makeInnerConst(FIRRTLBaseType type, unsigned position) {
  MLIRContext *context = type.getContext();
  if (auto alias = dyn_cast<BaseTypeAliasType>(type)) {
    FIRRTLBaseType inner = makeInnerConst(alias.getInnerType(), position);
    return inner ? BaseTypeAliasType::get(alias.getName(), inner)
                 : FIRRTLBaseType();
  }
  // Rebuilds an aggregate with the element that holds `position` changed.
  auto changeElements = [&](auto aggregate, auto rebuild) -> FIRRTLBaseType {
    SmallVector<typename decltype(aggregate)::ElementType> elements(
        aggregate.getElements());
    for (auto &element : elements) {
      std::optional<FIRRTLBaseType> changed =
          makeChildConst(element.type, position);
      if (!changed)
        continue;
      if (!*changed)
        return {};
      element.type = *changed;
      return rebuild(elements);
    }
    return {};
  };
  if (auto bundle = dyn_cast<BundleType>(type))
    return changeElements(bundle, [&](ArrayRef<BundleType::BundleElement> e) {
      return BundleType::get(context, e, bundle.isConst());
    });
  // An enum with a const payload must be const itself.
  if (auto enumType = dyn_cast<FEnumType>(type))
    return changeElements(enumType, [&](ArrayRef<FEnumType::EnumElement> e) {
      return FEnumType::get(context, e, /*isConst=*/true);
    });
  if (auto vector = dyn_cast<FVectorType>(type)) {
    std::optional<FIRRTLBaseType> changed =
        makeChildConst(vector.getElementType(), position);
    if (!changed || !*changed)
      return {};
    return FVectorType::get(*changed, vector.getNumElements(),
                            vector.isConst());
  }
  return {};
}

/// `type` with every integer and analog width removed, at every level but
/// within enums, whose payloads must have known widths; unlike
/// `getWidthlessType`, aliases stay.
static FIRRTLBaseType removeWidths(FIRRTLBaseType type) {
  MLIRContext *context = type.getContext();
  if (auto alias = dyn_cast<BaseTypeAliasType>(type))
    return BaseTypeAliasType::get(alias.getName(),
                                  removeWidths(alias.getInnerType()));
  if (auto bundle = dyn_cast<BundleType>(type)) {
    SmallVector<BundleType::BundleElement> elements(bundle.getElements());
    for (auto &element : elements)
      element.type = removeWidths(element.type);
    return BundleType::get(context, elements, bundle.isConst());
  }
  if (auto vector = dyn_cast<FVectorType>(type))
    return FVectorType::get(removeWidths(vector.getElementType()),
                            vector.getNumElements(), vector.isConst());
  if (isa<UIntType, SIntType, AnalogType>(type))
    return type.getWidthlessType();
  return type;
}

/// Whether `change` can make anything of `type`.
static bool canChange(FIRRTLBaseType type, Change change) {
  switch (change) {
  case Change::Alias:
  case Change::Const:
    return true;
  case Change::NestedConst:
    return countInnerTypes(type) != 0;
  case Change::Widthless:
    return removeWidths(type) != type;
  }
  llvm_unreachable("unknown change");
}

FIRRTLBaseType Retyper::getChangedType(FIRRTLBaseType type, Change change) {
  if (change == Change::Const)
    return type.isConst() ? FIRRTLBaseType() : type.getConstType(true);
  if (change == Change::Widthless) {
    FIRRTLBaseType widthless = removeWidths(type);
    return widthless == type ? FIRRTLBaseType() : widthless;
  }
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
  if (change != Change::NestedConst) {
    FIRRTLBaseType type = getChangedType(getCurrentType(site), change);
    return type && retypeTo(site, type);
  }
  bool kept = false;
  for (unsigned i = 0, e = countInnerTypes(getCurrentType(site)); i != e;
       ++i) {
    if (FIRRTLBaseType type = makeInnerConst(getCurrentType(site), i))
      kept |= retypeTo(site, type);
  }
  return kept;
}

bool Retyper::retypeTo(const Site &site, FIRRTLBaseType type) {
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

namespace {
/// The changes by the names of the recipes made of them.
struct ChangeName {
  const char *name;
  Change change;
};
} // namespace

static const ChangeName changeNames[] = {
    {"alias", Change::Alias},
    {"const", Change::Const},
    {"nested-const", Change::NestedConst},
    {"widthless", Change::Widthless},
};

/// Applies the recipe `name` to `retyper`'s circuit; false when the name is
/// none of the recipes. A recipe is `<change> all`, `<change> type <type>`,
/// `<change> site <index>`, or `<change> of <change> all`: the second change
/// over every place, then the first.
static bool applyRecipe(Retyper &retyper, StringRef name) {
  auto retypeWhere = [&](Change change, auto &&filter) {
    for (const Site &site : retyper.getSites())
      if (filter(site))
        retyper.retype(site, change);
  };
  auto all = [](const Site &) { return true; };
  // The change `name` starts with, and the rest of the name after it.
  auto consumeChange = [](StringRef &name) -> std::optional<Change> {
    for (const ChangeName &change : changeNames)
      if (name.starts_with((change.name + Twine(" ")).str())) {
        name = name.drop_front(strlen(change.name) + 1);
        return change.change;
      }
    return std::nullopt;
  };
  std::optional<Change> change = consumeChange(name);
  if (!change)
    return false;
  if (name.consume_front("of ")) {
    std::optional<Change> first = consumeChange(name);
    if (!first || name != "all")
      return false;
    retypeWhere(*first, all);
    retypeWhere(*change, all);
    return true;
  }
  if (name == "all") {
    retypeWhere(*change, all);
    return true;
  }
  if (name.consume_front("site ")) {
    size_t index;
    if (name.getAsInteger(10, index) || index >= retyper.getSites().size())
      return false;
    retyper.retype(retyper.getSites()[index], *change);
    return true;
  }
  if (name.consume_front("type ")) {
    // The type is matched by its print, which stands for it exactly.
    retypeWhere(*change, [&](const Site &site) {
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
  SmallVector<std::string> names = {"alias all",
                                    "const all",
                                    "alias of const all",
                                    "nested-const all",
                                    "widthless all",
                                    "alias of nested-const all",
                                    "nested-const of widthless all"};
  {
    Retyper sites(module);
    ArrayRef<Site> all = sites.getSites();
    llvm::StringSet<> seen;
    SmallVector<std::pair<std::string, FIRRTLBaseType>> types;
    for (const Site &site : all)
      if (seen.insert(printType(site.type)).second)
        types.emplace_back(printType(site.type), site.type);
    // Only the places and types a change can change are named.
    for (const ChangeName &change : changeNames)
      for (const auto &[text, type] : types)
        if (canChange(type, change.change))
          names.push_back((change.name + Twine(" type ") + text).str());
    if (options.perSite)
      for (const ChangeName &change : changeNames)
        for (auto [i, site] : llvm::enumerate(all))
          if (canChange(site.type, change.change))
            names.push_back((change.name + Twine(" site ") + Twine(i)).str());
  }

  llvm::StringSet<> texts;
  texts.insert(printModule(module));
  for (const std::string &name : names) {
    OwningOpRef<ModuleOp> variant = makeVariant(module, name);
    if (variant && texts.insert(printModule(*variant)).second)
      variants.push_back({name, std::move(variant)});
  }
}
