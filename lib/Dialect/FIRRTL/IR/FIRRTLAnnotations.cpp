//===- FIRRTLAnnotations.cpp - Annotations on ops and ports ---------------===//
//
// Reading and editing the annotation dictionaries of ops and ports, and the
// annotation targets that name them.
//
//===----------------------------------------------------------------------===//

#include "orbek/Dialect/FIRRTL/IR/FIRRTLAnnotations.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLInnerSymbolUtils.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLOpInterfaces.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLOps.h"
#include "orbek/HW/InnerSymbolNamespace.h"
#include "mlir/IR/Builders.h"
#include "mlir/IR/SymbolTable.h"

using namespace mlir;
using namespace orbek;
using namespace orbek::firrtl;

/// The op's annotation-like attribute `name` when it is an array, else null.
static ArrayAttr getArrayAttrOf(Operation *op, StringRef name) {
  return dyn_cast_or_null<ArrayAttr>(op->getAttr(name));
}

//===----------------------------------------------------------------------===//
// Annotation
//===----------------------------------------------------------------------===//

StringAttr Annotation::getClassAttr() const {
  return attrDict ? attrDict.getAs<StringAttr>("class") : StringAttr();
}

StringRef Annotation::getClass() const {
  if (auto classAttr = getClassAttr())
    return classAttr.getValue();
  return {};
}

uint64_t Annotation::getFieldID() const {
  if (auto fieldID = getMember<IntegerAttr>(fieldIDAnnoKey))
    return fieldID.getValue().sextOrTrunc(64).getSExtValue();
  return 0;
}

Attribute Annotation::getMember(StringRef name) const {
  return attrDict ? attrDict.get(name) : Attribute();
}

Attribute Annotation::getMember(StringAttr name) const {
  return attrDict ? attrDict.get(name) : Attribute();
}

void Annotation::setMember(StringAttr name, Attribute value) {
  if (!value)
    return removeMember(name);
  ArrayRef<NamedAttribute> members;
  if (attrDict)
    members = attrDict.getValue();
  // Members are sorted by name; splice the new one in at its position.
  auto *pos = llvm::lower_bound(members, name.getValue(),
                                [](NamedAttribute member, StringRef key) {
                                  return member.getName().getValue() < key;
                                });
  SmallVector<NamedAttribute> newMembers;
  newMembers.reserve(members.size() + 1);
  newMembers.append(members.begin(), pos);
  newMembers.push_back(NamedAttribute(name, value));
  if (pos != members.end() && pos->getName() == name)
    ++pos;
  newMembers.append(pos, members.end());
  attrDict = DictionaryAttr::getWithSorted(name.getContext(), newMembers);
}

void Annotation::setMember(StringRef name, Attribute value) {
  MLIRContext *context =
      attrDict ? attrDict.getContext() : (value ? value.getContext() : nullptr);
  if (!context)
    return;
  setMember(StringAttr::get(context, name), value);
}

/// Replaces `dict` by the dictionary without the member at `pos`.
static DictionaryAttr withoutMember(DictionaryAttr dict,
                                    const NamedAttribute *pos) {
  ArrayRef<NamedAttribute> members = dict.getValue();
  SmallVector<NamedAttribute> newMembers;
  newMembers.reserve(members.size() - 1);
  newMembers.append(members.begin(), pos);
  newMembers.append(pos + 1, members.end());
  return DictionaryAttr::getWithSorted(dict.getContext(), newMembers);
}

void Annotation::removeMember(StringAttr name) {
  if (!attrDict)
    return;
  ArrayRef<NamedAttribute> members = attrDict.getValue();
  auto *pos = llvm::find_if(
      members, [&](NamedAttribute member) { return member.getName() == name; });
  if (pos != members.end())
    attrDict = withoutMember(attrDict, pos);
}

void Annotation::removeMember(StringRef name) {
  if (!attrDict)
    return;
  ArrayRef<NamedAttribute> members = attrDict.getValue();
  auto *pos = llvm::lower_bound(members, name,
                                [](NamedAttribute member, StringRef key) {
                                  return member.getName().getValue() < key;
                                });
  if (pos != members.end() && pos->getName().getValue() == name)
    attrDict = withoutMember(attrDict, pos);
}

void Annotation::dump() const {
  if (attrDict)
    attrDict.dump();
  else
    llvm::errs() << "<<null annotation>>\n";
}

//===----------------------------------------------------------------------===//
// AnnotationSet: construction and reading
//===----------------------------------------------------------------------===//

AnnotationSet::AnnotationSet(MLIRContext *context)
    : annotations(ArrayAttr::get(context, {})) {}

AnnotationSet::AnnotationSet(ArrayRef<Attribute> annotations,
                             MLIRContext *context)
    : annotations(ArrayAttr::get(context, annotations)) {}

AnnotationSet::AnnotationSet(ArrayRef<Annotation> annotations,
                             MLIRContext *context) {
  SmallVector<Attribute> dicts;
  dicts.reserve(annotations.size());
  for (Annotation anno : annotations)
    if (anno)
      dicts.push_back(anno.getDict());
  this->annotations = ArrayAttr::get(context, dicts);
}

AnnotationSet::AnnotationSet(ArrayAttr annotations, MLIRContext *context)
    : annotations(annotations ? annotations : ArrayAttr::get(context, {})) {}

AnnotationSet::AnnotationSet(Operation *op)
    : AnnotationSet(getArrayAttrOf(op, annotationsAttrName),
                    op->getContext()) {}

AnnotationSet AnnotationSet::forPortOf(Operation *op, size_t portNo) {
  // A `portAnnotations` that does not hold this port (empty, or malformed IR)
  // reads as no annotations.
  if (auto portAnnos = getArrayAttrOf(op, portAnnotationsAttrName))
    if (portNo < portAnnos.size())
      if (auto annos = dyn_cast<ArrayAttr>(portAnnos[portNo]))
        return AnnotationSet(annos, op->getContext());
  return AnnotationSet(op->getContext());
}

AnnotationSet AnnotationSet::forPort(FModuleLike op, size_t portNo) {
  return forPortOf(op.getOperation(), portNo);
}

AnnotationSet AnnotationSet::get(Value v) {
  if (Operation *op = v.getDefiningOp())
    return AnnotationSet(op);
  auto arg = cast<BlockArgument>(v);
  if (Operation *owner = arg.getOwner()->getParentOp())
    return forPortOf(owner, arg.getArgNumber());
  return AnnotationSet(v.getContext());
}

//===----------------------------------------------------------------------===//
// AnnotationSet: writing back
//===----------------------------------------------------------------------===//

bool AnnotationSet::applyToOperation(Operation *op) const {
  Attribute before = op->getAttr(annotationsAttrName);
  if (before == annotations)
    return false;
  op->setAttr(annotationsAttrName, annotations);
  return op->getAttr(annotationsAttrName) != before;
}

bool AnnotationSet::applyToPortOf(Operation *op, size_t portNo,
                                  size_t numPorts) const {
  MLIRContext *context = op->getContext();
  Attribute before = op->getAttr(portAnnotationsAttrName);
  SmallVector<Attribute> ports;
  auto portAnnos = dyn_cast_or_null<ArrayAttr>(before);
  if (portAnnos && !portAnnos.empty())
    ports.append(portAnnos.begin(), portAnnos.end());
  else
    ports.assign(numPorts, ArrayAttr::get(context, {}));
  // A port beyond the list can only come from malformed IR; leave it alone.
  if (portNo >= ports.size())
    return false;
  ports[portNo] = annotations;
  auto after = ArrayAttr::get(context, ports);
  if (after == before)
    return false;
  op->setAttr(portAnnotationsAttrName, after);
  return true;
}

bool AnnotationSet::applyToPort(FModuleLike op, size_t portNo) const {
  // Classes keep no port annotations; storing some would leave an attribute
  // that the class neither reads nor prints.
  if (isa<ClassLike>(op.getOperation()))
    return false;
  auto portTypes = getArrayAttrOf(op, "portTypes");
  return applyToPortOf(op, portNo, portTypes ? portTypes.size() : 0);
}

//===----------------------------------------------------------------------===//
// AnnotationSet: lookup
//===----------------------------------------------------------------------===//

Annotation AnnotationSet::getAnnotationImpl(StringRef className) const {
  for (Annotation anno : *this)
    if (anno && anno.getClass() == className)
      return anno;
  return {};
}

Annotation AnnotationSet::getAnnotationImpl(StringAttr className) const {
  for (Annotation anno : *this)
    if (anno && anno.getClassAttr() == className)
      return anno;
  return {};
}

bool AnnotationSet::hasAnnotationImpl(StringRef className) const {
  return bool(getAnnotationImpl(className));
}

bool AnnotationSet::hasAnnotationImpl(StringAttr className) const {
  return bool(getAnnotationImpl(className));
}

//===----------------------------------------------------------------------===//
// AnnotationSet: editing
//===----------------------------------------------------------------------===//

void AnnotationSet::addAnnotations(ArrayRef<Annotation> newAnnotations) {
  if (newAnnotations.empty())
    return;
  SmallVector<Attribute> all(annotations.begin(), annotations.end());
  for (Annotation anno : newAnnotations)
    if (anno)
      all.push_back(anno.getDict());
  annotations = ArrayAttr::get(getContext(), all);
}

void AnnotationSet::addAnnotations(ArrayRef<Attribute> newAnnotations) {
  if (newAnnotations.empty())
    return;
  if (empty()) {
    annotations = ArrayAttr::get(getContext(), newAnnotations);
    return;
  }
  SmallVector<Attribute> all(annotations.begin(), annotations.end());
  all.append(newAnnotations.begin(), newAnnotations.end());
  annotations = ArrayAttr::get(getContext(), all);
}

void AnnotationSet::addAnnotations(ArrayAttr newAnnotations) {
  if (!newAnnotations)
    return;
  if (empty()) {
    annotations = newAnnotations;
    return;
  }
  addAnnotations(newAnnotations.getValue());
}

bool AnnotationSet::removeAnnotations(
    llvm::function_ref<bool(Annotation)> predicate) {
  ArrayRef<Attribute> elements = annotations.getValue();
  size_t i = 0, e = elements.size();
  while (i != e && !predicate(Annotation(elements[i])))
    ++i;
  if (i == e)
    return false;
  // Keep what precedes the first match, then filter the rest; the predicate
  // sees each annotation exactly once.
  SmallVector<Attribute> kept(elements.begin(), elements.begin() + i);
  for (++i; i != e; ++i)
    if (!predicate(Annotation(elements[i])))
      kept.push_back(elements[i]);
  annotations = ArrayAttr::get(getContext(), kept);
  return true;
}

bool AnnotationSet::removeAnnotation(Annotation anno) {
  if (!anno)
    return false;
  return removeAnnotations([&](Annotation other) { return other == anno; });
}

bool AnnotationSet::removeAnnotation(Attribute anno) {
  if (!anno)
    return false;
  return removeAnnotations(
      [&](Annotation other) { return other.getAttr() == anno; });
}

bool AnnotationSet::removeAnnotation(StringRef className) {
  return removeAnnotations([&](Annotation anno) {
    return anno && anno.getClass() == className;
  });
}

bool AnnotationSet::hasDontTouch() const {
  return !empty() && hasAnnotationImpl(dontTouchAnnoClass);
}

bool AnnotationSet::addDontTouch() {
  if (hasDontTouch())
    return false;
  MLIRContext *context = getContext();
  NamedAttribute classMember(StringAttr::get(context, "class"),
                             StringAttr::get(context, dontTouchAnnoClass));
  Attribute dontTouch = DictionaryAttr::get(context, {classMember});
  addAnnotations(ArrayRef<Attribute>(dontTouch));
  return true;
}

bool AnnotationSet::removeDontTouch() {
  return removeAnnotation(dontTouchAnnoClass);
}

bool AnnotationSet::setDontTouch(bool dontTouch) {
  return dontTouch ? addDontTouch() : removeDontTouch();
}

//===----------------------------------------------------------------------===//
// AnnotationSet: editing the annotations of ops
//===----------------------------------------------------------------------===//

bool AnnotationSet::hasDontTouch(Operation *op) {
  return AnnotationSet(op).hasDontTouch();
}

bool AnnotationSet::setDontTouch(Operation *op, bool dontTouch) {
  AnnotationSet annos(op);
  if (!annos.setDontTouch(dontTouch))
    return false;
  annos.applyToOperation(op);
  return true;
}

bool AnnotationSet::addDontTouch(Operation *op) { return setDontTouch(op, true); }

bool AnnotationSet::removeDontTouch(Operation *op) {
  return setDontTouch(op, false);
}

bool AnnotationSet::removeAnnotations(
    Operation *op, llvm::function_ref<bool(Annotation)> predicate) {
  auto attr = getArrayAttrOf(op, annotationsAttrName);
  if (!attr)
    return false;
  AnnotationSet annos(attr, op->getContext());
  if (!annos.removeAnnotations(predicate))
    return false;
  annos.applyToOperation(op);
  return true;
}

bool AnnotationSet::removeAnnotations(Operation *op, StringRef className) {
  return removeAnnotations(op, [&](Annotation anno) {
    return anno && anno.getClass() == className;
  });
}

bool AnnotationSet::removePortAnnotations(
    Operation *op, llvm::function_ref<bool(unsigned, Annotation)> predicate) {
  auto portAnnos = getArrayAttrOf(op, portAnnotationsAttrName);
  if (!portAnnos || portAnnos.empty())
    return false;
  MLIRContext *context = op->getContext();
  SmallVector<Attribute> ports(portAnnos.begin(), portAnnos.end());
  bool changed = false;
  for (unsigned portNo = 0, e = ports.size(); portNo != e; ++portNo) {
    auto annos = dyn_cast<ArrayAttr>(ports[portNo]);
    if (!annos || annos.empty())
      continue;
    AnnotationSet set(annos, context);
    if (!set.removeAnnotations(
            [&](Annotation anno) { return predicate(portNo, anno); }))
      continue;
    ports[portNo] = set.getArrayAttr();
    changed = true;
  }
  if (changed)
    op->setAttr(portAnnotationsAttrName, ArrayAttr::get(context, ports));
  return changed;
}

//===----------------------------------------------------------------------===//
// Don't-touch tests of the IR
//===----------------------------------------------------------------------===//

bool orbek::firrtl::hasDontTouch(Operation *op) {
  return op->getAttr("inner_sym") || AnnotationSet::hasDontTouch(op);
}

bool orbek::firrtl::hasDontTouch(Value value) {
  if (Operation *op = value.getDefiningOp())
    return hasDontTouch(op);
  auto arg = cast<BlockArgument>(value);
  Operation *owner = arg.getOwner()->getParentOp();
  // Only the ports of a module body are kept alive by their symbols and
  // annotations; arguments of other regions (classes included) never are.
  if (!owner || !isa<FModuleOp>(owner))
    return false;
  unsigned portNo = arg.getArgNumber();
  if (auto portSyms = getArrayAttrOf(owner, "portSymbols"))
    if (portNo < portSyms.size())
      if (auto sym = dyn_cast<hw::InnerSymAttr>(portSyms[portNo]))
        if (!sym.getProps().empty())
          return true;
  return AnnotationSet::forPortOf(owner, portNo).hasDontTouch();
}

//===----------------------------------------------------------------------===//
// Annotation targets
//===----------------------------------------------------------------------===//

PortAnnoTarget::PortAnnoTarget(FModuleLike op, unsigned portNo)
    : AnnoTarget(op.getOperation(), portNo) {}

FModuleLike AnnoTarget::getModule() const {
  if (!op)
    return {};
  if (auto module = llvm::dyn_cast<FModuleLike>(op))
    return module;
  return op->getParentOfType<FModuleLike>();
}

AnnotationSet AnnoTarget::getAnnotations() const {
  if (isOpTarget())
    return AnnotationSet(op);
  return AnnotationSet::forPortOf(op, portNo);
}

void AnnoTarget::setAnnotations(AnnotationSet annotations) const {
  if (isOpTarget()) {
    annotations.applyToOperation(op);
    return;
  }
  if (auto module = llvm::dyn_cast<FModuleLike>(op))
    annotations.applyToPort(module, portNo);
  else if (auto mem = llvm::dyn_cast<MemOp>(op))
    annotations.applyToPort(mem, portNo);
  else
    annotations.applyToPortOf(op, portNo, op->getNumResults());
}

Attribute AnnoTarget::getNLAReference(hw::InnerSymbolNamespace &ns) const {
  auto getNamespace = [&](FModuleLike) -> hw::InnerSymbolNamespace & {
    return ns;
  };
  if (isOpTarget()) {
    if (llvm::isa<FModuleLike>(op)) {
      auto name =
          op->getAttrOfType<StringAttr>(SymbolTable::getSymbolAttrName());
      return name ? FlatSymbolRefAttr::get(name) : Attribute();
    }
    return getInnerRefTo(hw::InnerSymTarget(op), getNamespace);
  }
  // A memory port is named through the memory: its ports carry no symbols.
  if (llvm::isa<MemOp>(op))
    return getInnerRefTo(hw::InnerSymTarget(op), getNamespace);
  return getInnerRefTo(hw::InnerSymTarget(portNo, op), getNamespace);
}

Type AnnoTarget::getType() const {
  if (isOpTarget()) {
    if (auto symOp = llvm::dyn_cast<hw::InnerSymbolOpInterface>(op)) {
      if (Value result = symOp.getTargetResult())
        return result.getType();
      return {};
    }
    return op->getNumResults() == 1 ? op->getResult(0).getType() : Type();
  }
  if (llvm::isa<FModuleLike>(op)) {
    auto portTypes = getArrayAttrOf(op, "portTypes");
    if (!portTypes || portNo >= portTypes.size())
      return {};
    auto typeAttr = llvm::dyn_cast<TypeAttr>(portTypes[portNo]);
    return typeAttr ? typeAttr.getValue() : Type();
  }
  return portNo < op->getNumResults() ? op->getResult(portNo).getType()
                                      : Type();
}
