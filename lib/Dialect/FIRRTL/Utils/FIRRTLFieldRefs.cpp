//===- FIRRTLFieldRefs.cpp - Field references and field names -------------===//
//
// Access ops of families that are not part of this library yet (probe
// indexing and casts, object fields, memories) are recognised by their
// registered mnemonics and read through their operand 0 and their `index`
// attribute, so that the walks cover them as soon as they exist.
//
// Every step reads indices and types defensively: these functions also run
// on IR that failed verification (from diagnostics and printers).
//
//===----------------------------------------------------------------------===//

#include "orbek/Dialect/FIRRTL/Utils/FIRRTLFieldRefs.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLOps.h"

#include "mlir/IR/BuiltinOps.h"

using namespace mlir;
using namespace orbek;
using namespace orbek::firrtl;

// Turns chains of aggregate accesses into a root value plus a field ID, and turns such pairs back
// into names or access ops. Climbing goes through getFieldRefFromValue, which repeats getDeltaRef
// and sums the offsets that getElementFieldID finds for each index. Descending, in getFieldName
// and getValueByFieldID, does the reverse: each level subtracts the chosen element's ID until
// nothing remains. walkGroundTypes works on a type alone and numbers its leaves by counting the
// elements it enters.
std::optional<uint64_t> firrtl::getElementFieldID(Type type, uint64_t index) {
  if (auto bundle = type_dyn_cast<BundleType>(type)) {
    if (index < bundle.getNumElements())
      return bundle.getFieldID(index);
  } else if (auto vector = type_dyn_cast<FVectorType>(type)) {
    if (index < vector.getNumElements())
      return vector.getFieldID(index);
  } else if (auto bundle = dyn_cast<OpenBundleType>(type)) {
    if (index < bundle.getNumElements())
      return bundle.getFieldID(index);
  } else if (auto vector = dyn_cast<OpenVectorType>(type)) {
    if (index < vector.getNumElements())
      return vector.getFieldID(index);
  } else if (auto classType = dyn_cast<ClassType>(type)) {
    if (index < classType.getElements().size())
      return classType.getFieldID(index);
  }
  // An index past the end lands here too, not just a type without elements, so callers see one
  // kind of failure for both.
  return std::nullopt;
}

/// The value of the integer attribute `name` of `op`, inherent or not.
static std::optional<uint64_t> getIndexAttr(Operation *op, StringRef name) {
  Attribute attr = op->getAttr(name);
  if (!attr)
    if (std::optional<Attribute> inherent = op->getInherentAttr(name))
      attr = *inherent;
  auto integer = dyn_cast_or_null<IntegerAttr>(attr);
  // getZExtValue needs a value that fits 64 bits. The value is read as unsigned: a 32-bit -1
  // becomes 4294967295, which the bounds check in getElementFieldID then rejects for a type with
  // fewer elements.
  if (!integer || integer.getValue().getActiveBits() > 64)
    return std::nullopt;
  return integer.getValue().getZExtValue();
}

/// `(input, field ID of element `index` of `elementsOf`)`, or the empty
/// reference when the type has no such element.
static FieldRef stepInto(Value input, Type elementsOf,
                         std::optional<uint64_t> index) {
  if (!index)
    return {};
  std::optional<uint64_t> fieldID = getElementFieldID(elementsOf, *index);
  if (!fieldID)
    return {};
  return {input, *fieldID};
}

// Takes a single step from `value` to operand 0 of its defining op and gives the field ID offset
// of that step. The empty reference means that the walk ends at `value`: it has no defining op
// with operands, the op is not handled here, or the index does not fit the type. A step of offset
// 0 is not the same as no step, as it still names the input.
FieldRef firrtl::getDeltaRef(Value value, bool lookThroughCasts) {
  Operation *op = value ? value.getDefiningOp() : nullptr;
  if (!op || op->getNumOperands() == 0)
    return {};
  Value input = op->getOperand(0);

  if (auto subfield = dyn_cast<SubfieldOp>(op)) {
    IntegerAttr index = subfield.getFieldIndexAttr();
    return stepInto(input, input.getType(),
                    index ? std::optional<uint64_t>(index.getUInt())
                          : std::nullopt);
  }
  if (auto subindex = dyn_cast<SubindexOp>(op)) {
    IntegerAttr index = subindex.getIndexAttr();
    return stepInto(input, input.getType(),
                    index ? std::optional<uint64_t>(index.getUInt())
                          : std::nullopt);
  }
  if (auto subfield = dyn_cast<OpenSubfieldOp>(op)) {
    IntegerAttr index = subfield.getFieldIndexAttr();
    return stepInto(input, input.getType(),
                    index ? std::optional<uint64_t>(index.getUInt())
                          : std::nullopt);
  }
  if (auto subindex = dyn_cast<OpenSubindexOp>(op)) {
    IntegerAttr index = subindex.getIndexAttr();
    return stepInto(input, input.getType(),
                    index ? std::optional<uint64_t>(index.getUInt())
                          : std::nullopt);
  }
  // A cast keeps the field numbering, so it counts as a step of offset 0. Without
  // `lookThroughCasts` it gives no step, and the cast result itself becomes the root.
  if (isa<ConstCastOp, UninferredResetCastOp>(op))
    return lookThroughCasts ? FieldRef(input, 0) : FieldRef();

  StringRef name = op->getName().getStringRef();
  if (name == "firrtl.ref.cast")
    return lookThroughCasts ? FieldRef(input, 0) : FieldRef();
  if (name == "firrtl.ref.sub") {
    auto refType = dyn_cast<RefType>(input.getType());
    if (!refType)
      return {};
    // Elements are counted in the type behind the probe, which is why the probe is unwrapped here
    // while object subfields pass their input type as it is.
    return stepInto(input, refType.getType(), getIndexAttr(op, "index"));
  }
  if (name == "firrtl.object.subfield")
    return stepInto(input, input.getType(), getIndexAttr(op, "index"));
  return {};
}

// Climbs to the root and adds up the offsets. Adding works because an ID inside an element is
// relative to that element: a step of 1 into an element that has ID 2 in the root gives 1 + 2 = 3.
// A value that is no access is its own root with ID 0.
FieldRef firrtl::getFieldRefFromValue(Value value, bool lookThroughCasts) {
  if (!value)
    return {};
  uint64_t id = 0;
  while (FieldRef step = getDeltaRef(value, lookThroughCasts)) {
    id += step.getFieldID();
    value = step.getValue();
  }
  return {value, id};
}

//===----------------------------------------------------------------------===//
// Field names
//===----------------------------------------------------------------------===//

/// The string at `index` of an array of names, or none.
static std::optional<StringRef> getNameAt(ArrayAttr names, size_t index) {
  if (!names || index >= names.size())
    return std::nullopt;
  auto name = dyn_cast<StringAttr>(names[index]);
  if (!name)
    return std::nullopt;
  return name.getValue();
}

/// Appends the name of the root `value`; clears `name` when it has none.
static void appendRootName(Value value, StringRef separator,
                           std::string &name) {
  while (true) {
    if (auto arg = dyn_cast<BlockArgument>(value)) {
      // The parent is null for a detached block and may be an op other than a module for a nested
      // one. Either way `module` is null and the root counts as unnamed.
      auto module = dyn_cast_or_null<FModuleLike>(arg.getOwner()->getParentOp());
      std::optional<StringRef> port =
          module ? getNameAt(module.getPortNamesAttr(), arg.getArgNumber())
                 : std::nullopt;
      if (!port) {
        name.clear();
        return;
      }
      name += *port;
      return;
    }

    Operation *op = value.getDefiningOp();
    unsigned result = cast<OpResult>(value).getResultNumber();
    // Names a result by its op and its port: port `b` of instance `a` becomes `a.b`, or `a_b` in
    // the name-safe form. If one half is missing, the other is not shown alone.
    auto appendPortOf = [&](StringAttr instance, ArrayAttr ports) {
      std::optional<StringRef> port = getNameAt(ports, result);
      if (!instance || !port) {
        name.clear();
        return;
      }
      name += instance.getValue();
      name += separator;
      name += *port;
    };

    if (auto object = dyn_cast<ObjectOp>(op)) {
      if (StringAttr objectName = object.getNameAttr())
        name += objectName.getValue();
      return;
    }
    if (auto instance = dyn_cast<InstanceOp>(op))
      return appendPortOf(instance.getNameAttr(), instance.getPortNamesAttr());
    if (auto instance = dyn_cast<InstanceChoiceOp>(op))
      return appendPortOf(instance.getNameAttr(), instance.getPortNamesAttr());
    if (op->getName().getStringRef() == "firrtl.mem") {
      Attribute memName = op->getAttr("name");
      if (!memName)
        if (std::optional<Attribute> inherent = op->getInherentAttr("name"))
          memName = *inherent;
      Attribute ports = op->getAttr("portNames");
      if (!ports)
        if (std::optional<Attribute> inherent = op->getInherentAttr("portNames"))
          ports = *inherent;
      return appendPortOf(dyn_cast_or_null<StringAttr>(memName),
                          dyn_cast_or_null<ArrayAttr>(ports));
    }
    if (auto namable = dyn_cast<FNamableOp>(op)) {
      if (StringAttr declName = namable.getNameAttr())
        name += declName.getValue();
      return;
    }
    if (auto cast = dyn_cast<UnrealizedConversionCastOp>(op)) {
      // Equal types are needed because the field ID is applied to the type of the original value,
      // and the operand then has the same layout. Other casts fall through and leave the root
      // unnamed.
      if (cast->getNumOperands() == 1 && cast->getNumResults() == 1 &&
          cast->getOperand(0).getType() == cast->getResult(0).getType()) {
        value = cast->getOperand(0);
        continue;
      }
    }
    name.clear();
    return;
  }
}

// Writes the root's name, then one component per nesting level until the ID is used up. Element 3
// of field `b` in root `a` reads `a.b[3]`, or `a_b_3` with `nameSafe`. The flag in the result
// tells whether the root had a name; without one the field path is still returned.
std::pair<std::string, bool> firrtl::getFieldName(const FieldRef &fieldRef,
                                                  bool nameSafe) {
  Value value = fieldRef.getValue();
  if (!value)
    return {"", false};
  StringRef separator = nameSafe ? "_" : ".";
  StringRef open = nameSafe ? "_" : "[";

  std::string name;
  appendRootName(value, separator, name);
  // Read before any field is added, since after that the string is not empty even for an unnamed
  // root.
  bool rootKnown = !name.empty();

  Type type = value.getType();
  uint64_t remaining = fieldRef.getFieldID();
  while (remaining != 0) {
    // A probe takes up no ID of its own, so it is unwrapped without touching `remaining`.
    if (auto ref = dyn_cast<RefType>(type))
      type = ref.getType();

    // Each kind gives the element's index, name (empty for vectors) and type.
    auto appendField = [&](StringRef field) {
      if (!name.empty())
        name += separator;
      name += field;
    };
    auto appendIndex = [&](uint64_t index) {
      name += open;
      name += std::to_string(index);
      if (!nameSafe)
        name += "]";
    };

    if (auto bundle = type_dyn_cast<BundleType>(type)) {
      // An ID past the last field leaves the loop, not just this branch, and the name built so far
      // is returned. The check comes before getIndexForFieldID so that the lookup gets an ID
      // inside the type.
      if (remaining > bundle.getMaxFieldID())
        break;
      uint64_t index = bundle.getIndexForFieldID(remaining);
      appendField(bundle.getElementName(index));
      type = bundle.getElementType(index);
      // Makes the rest relative to the chosen element. If 4 remains and the element starts at 3, 1
      // is left for the next round; if 3 remains, 0 is left and the name ends at the element
      // itself.
      remaining -= bundle.getFieldID(index);
    } else if (auto bundle = dyn_cast<OpenBundleType>(type)) {
      if (remaining > bundle.getMaxFieldID())
        break;
      uint64_t index = bundle.getIndexForFieldID(remaining);
      appendField(bundle.getElementName(index));
      type = bundle.getElementType(index);
      remaining -= bundle.getFieldID(index);
    } else if (auto vector = type_dyn_cast<FVectorType>(type)) {
      if (remaining > vector.getMaxFieldID())
        break;
      uint64_t index = vector.getIndexForFieldID(remaining);
      appendIndex(index);
      type = vector.getElementType();
      remaining -= vector.getFieldID(index);
    } else if (auto vector = dyn_cast<OpenVectorType>(type)) {
      if (remaining > vector.getMaxFieldID())
        break;
      uint64_t index = vector.getIndexForFieldID(remaining);
      appendIndex(index);
      type = vector.getElementType();
      remaining -= vector.getFieldID(index);
    } else if (auto classType = dyn_cast<ClassType>(type)) {
      if (remaining > classType.getMaxFieldID())
        break;
      uint64_t index = classType.getIndexForFieldID(remaining);
      // A class element is always separated, also from an unnamed root.
      name += separator;
      name += classType.getElement(index).name.getValue();
      type = classType.getElement(index).type;
      remaining -= classType.getFieldID(index);
    } else {
      // A ground type (or anything else) has no fields: the ID is past it.
      break;
    }
  }
  return {std::move(name), rootKnown};
}

//===----------------------------------------------------------------------===//
// Values by field ID
//===----------------------------------------------------------------------===//

Value firrtl::getValueByFieldID(ImplicitLocOpBuilder builder, Value value,
                                unsigned fieldID) {
  // Adds one access op per nesting level at the builder's insertion point, each on the result of
  // the one before. With ID 0 no op is made and `value` comes back as it is.
  uint64_t remaining = fieldID;
  while (remaining != 0) {
    Type type = value.getType();
    // Each kind checks that the ID is inside the type before indexing.
    if (auto bundle = type_dyn_cast<BundleType>(type);
        bundle && remaining <= bundle.getMaxFieldID()) {
      uint64_t index = bundle.getIndexForFieldID(remaining);
      value = SubfieldOp::create(builder, value, index);
      // The remainder shrinks in each round, because a nonzero ID inside the type belongs to an
      // element whose own ID is at least 1.
      remaining -= bundle.getFieldID(index);
    } else if (auto bundle = dyn_cast<OpenBundleType>(type);
               bundle && remaining <= bundle.getMaxFieldID()) {
      uint64_t index = bundle.getIndexForFieldID(remaining);
      value = OpenSubfieldOp::create(builder, value, index);
      remaining -= bundle.getFieldID(index);
    } else if (auto vector = type_dyn_cast<FVectorType>(type);
               vector && remaining <= vector.getMaxFieldID()) {
      uint64_t index = vector.getIndexForFieldID(remaining);
      value = SubindexOp::create(builder, value, index);
      remaining -= vector.getFieldID(index);
    } else if (auto vector = dyn_cast<OpenVectorType>(type);
               vector && remaining <= vector.getMaxFieldID()) {
      uint64_t index = vector.getIndexForFieldID(remaining);
      value = OpenSubindexOp::create(builder, value, index);
      remaining -= vector.getFieldID(index);
    } else {
      // No field with that ID, or a type (such as a probe) whose fields this
      // library cannot index yet.
      mlir::emitError(builder.getLoc(),
                      "unrecognized type for indexing through with fieldID");
      return {};
    }
  }
  return value;
}

//===----------------------------------------------------------------------===//
// Ground leaves
//===----------------------------------------------------------------------===//

void firrtl::walkGroundTypes(
    FIRRTLType type,
    llvm::function_ref<void(uint64_t, FIRRTLBaseType, bool)> fn) {
  FIRRTLBaseType base;
  if (auto lhs = dyn_cast_or_null<LHSType>(type))
    base = lhs.getType();
  else if (auto ref = dyn_cast_or_null<RefType>(type))
    base = ref.getType();
  else
    base = dyn_cast_or_null<FIRRTLBaseType>(type);
  if (!base)
    return;
  if (base.isGround()) {
    fn(0, base, false);
    return;
  }

  // One counter serves the whole recursion and goes up before an element is entered, so aggregates
  // take an ID too. For `{a: UInt, b: {c: UInt, d: UInt}}` the calls get 1 for `a`, 3 for `c` and
  // 4 for `d`, while 2 goes to `b` without a call.
  uint64_t fieldID = 0;
  auto visit = [&](auto &&self, FIRRTLBaseType current, bool flip) -> void {
    if (auto bundle = type_dyn_cast<BundleType>(current)) {
      for (const BundleType::BundleElement &element : bundle.getElements()) {
        ++fieldID;
        // Two flips cancel out: inside a flipped element, `true != true` hands false to a flipped
        // field.
        self(self, element.type, flip != element.isFlip);
      }
      return;
    }
    if (auto vector = type_dyn_cast<FVectorType>(current)) {
      for (uint64_t i = 0, e = vector.getNumElements(); i != e; ++i) {
        ++fieldID;
        self(self, vector.getElementType(), flip);
      }
      return;
    }
    // Ground types and enums are leaves.
    fn(fieldID, current, flip);
  };
  visit(visit, base, false);
}
