//===- FIRRTLTypeClassDomain.cpp - Class and domain types ----------------===//
//
// Accessors and field IDs of the class type (one field per port) and the
// domain type (one field per domain field), and the check of a domain type
// against the domain that it names.
//
//===----------------------------------------------------------------------===//

#include "FIRRTLTypeStorage.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLAttributes.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLOps.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLTypes.h"

using namespace mlir;
using namespace orbek;
using namespace orbek::firrtl;
using namespace orbek::firrtl::detail;

//===----------------------------------------------------------------------===//
// ClassType
//===----------------------------------------------------------------------===//

FlatSymbolRefAttr ClassType::getNameAttr() const { return getImpl()->name; }

StringRef ClassType::getName() const { return getNameAttr().getValue(); }

// The returned array is a view into the type's uniqued storage, so it stays valid as long as the
// context does.
ArrayRef<ClassElement> ClassType::getElements() const {
  return getImpl()->elements;
}

const ClassElement &ClassType::getElement(size_t index) const {
  return getElements()[index];
}

// The attribute is read as an unsigned 64-bit value, so it must hold a valid port index; nothing
// here checks the range.
const ClassElement &ClassType::getElement(IntegerAttr index) const {
  return getElement(index.getValue().getZExtValue());
}

// Linear search in port order. The first port with the name wins, and an unknown name gives
// nullopt rather than an error, so callers must test the result.
std::optional<uint64_t> ClassType::getElementIndex(StringRef name) const {
  for (const auto &it : llvm::enumerate(getElements()))
    if (it.value().name.getValue() == name)
      return it.index();
  return std::nullopt;
}

// Checks the parameters of a type that is still to be made, so the field IDs are computed from the
// element list instead of being read from storage. What is tested is the highest ID, which grows
// with the IDs nested in the port types and not just with the port count.
LogicalResult ClassType::verify(function_ref<InFlightDiagnostic()> emitError,
                                FlatSymbolRefAttr name,
                                ArrayRef<ClassElement> elements) {
  return verifyMaxFieldID(
      emitError,
      computeRecordFieldIDs(
          elements, [](const ClassElement &e) { return e.type; }, nullptr),
      "class");
}

// Reads the ID computed for the port when the storage was built. Ports may have IDs of their own
// inside them, so the ID is not simply index + 1 as it is for DomainType.
uint64_t ClassType::getFieldID(uint64_t index) const {
  return getImpl()->fieldIDs[index];
}

uint64_t ClassType::getIndexForFieldID(uint64_t fieldID) const {
  return recordIndexForFieldID(*this, fieldID);
}

std::pair<uint64_t, uint64_t>
ClassType::getIndexAndSubfieldID(uint64_t fieldID) const {
  return recordIndexAndSubfieldID(*this, fieldID);
}

std::pair<Type, uint64_t>
ClassType::getSubTypeByFieldID(uint64_t fieldID) const {
  return recordSubTypeByFieldID(*this, fieldID);
}

uint64_t ClassType::getMaxFieldID() const { return getImpl()->maxFieldID; }

std::pair<uint64_t, bool>
ClassType::projectToChildFieldID(uint64_t fieldID, uint64_t index) const {
  return recordProjectToChildFieldID(*this, fieldID, index);
}

//===----------------------------------------------------------------------===//
// DomainType
//===----------------------------------------------------------------------===//

DomainFieldAttr DomainType::getField(size_t index) const {
  return cast<DomainFieldAttr>(getFields()[index]);
}

// Same contract as the class lookup: first match in field order, nullopt for an unknown name. The
// cast requires every entry visited to be a domain field.
std::optional<size_t> DomainType::getFieldIndex(StringRef name) const {
  for (const auto &it : llvm::enumerate(getFields()))
    if (cast<DomainFieldAttr>(it.value()).getName().getValue() == name)
      return it.index();
  return std::nullopt;
}

// ID 0 is the domain itself and each field takes exactly one ID, so no table is needed: three
// fields have the IDs 1, 2 and 3.
uint64_t DomainType::getFieldID(uint64_t index) const { return index + 1; }

// Inverse of getFieldID. The ID must not be 0, since the unsigned subtraction would wrap to the
// largest index.
uint64_t DomainType::getIndexForFieldID(uint64_t fieldID) const {
  return fieldID - 1;
}

// The remaining ID is always 0 because a domain field has no IDs below its own.
std::pair<uint64_t, uint64_t>
DomainType::getIndexAndSubfieldID(uint64_t fieldID) const {
  return {fieldID - 1, 0};
}

// With two fields, ID 0 gives the domain type, 1 and 2 give the field types with nothing left to
// resolve, and 3 gives a null type with the 3 handed back. Callers must test for the null type.
std::pair<Type, uint64_t>
DomainType::getSubTypeByFieldID(uint64_t fieldID) const {
  if (fieldID == 0)
    return {*this, 0};
  if (fieldID <= getNumFields())
    return {getField(fieldID - 1).getType(), 0};
  return {Type(), fieldID};
}

uint64_t DomainType::getMaxFieldID() const { return getNumFields(); }

// The flag says whether the ID lies within the child, which here means that it is the child's own
// ID. With two fields, ID 2 and index 1 give {0, true}, while ID 3 and index 2 fail the bound on
// the index.
std::pair<uint64_t, bool>
DomainType::projectToChildFieldID(uint64_t fieldID, uint64_t index) const {
  return {0, fieldID == index + 1 && index < getNumFields()};
}

// The type takes the name and field list as they are now. Changing the declaration later does not
// change types already made, and verifySymbolUses then reports the mismatch.
DomainType DomainType::getFromDomainOp(DomainOp op) {
  return DomainType::get(FlatSymbolRefAttr::get(op.getSymNameAttr()),
                         op.getFields());
}

LogicalResult
DomainType::verifySymbolUses(Operation *user,
                             SymbolTableCollection &symbolTables) const {
  // Domains are looked up in the enclosing circuit, not in the symbol table nearest to the user.
  auto circuit = user->getParentOfType<CircuitOp>();
  if (!circuit)
    return user->emitError("domain type used outside of a circuit");

  FlatSymbolRefAttr name = getName();
  Operation *symbol = symbolTables.lookupSymbolIn(circuit, name);
  if (!symbol)
    return user->emitError("domain type references undefined symbol '")
           << name << "'";
  auto domain = dyn_cast<DomainOp>(symbol);
  if (!domain)
    return user->emitError("domain type references symbol '")
           << name << "' which is not a domain";

  // Both lists hold domain fields: the type's by its parser or builder, the
  // declaration's once it verified; entries of another kind do not compare.
  ArrayAttr typeFields = getFields();
  ArrayAttr declFields = domain.getFields();
  // The sizes must agree before the loop, as zip stops at the shorter list and would leave extra
  // fields unchecked.
  if (typeFields.size() != declFields.size())
    return user->emitError("domain type has ")
           << typeFields.size() << " fields but domain definition has "
           << declFields.size() << " fields";
  for (auto [i, pair] : llvm::enumerate(llvm::zip(typeFields, declFields))) {
    auto typeField = dyn_cast_or_null<DomainFieldAttr>(std::get<0>(pair));
    auto declField = dyn_cast_or_null<DomainFieldAttr>(std::get<1>(pair));
    if (!typeField || !declField)
      return user->emitError("domain type field ")
             << i << " is not a domain field";
    // Fields are matched by position, so the same fields in another order are an error.
    if (typeField.getName() != declField.getName())
      return user->emitError("domain type field ")
             << i << " has name '" << typeField.getName().getValue()
             << "' but domain definition expects '"
             << declField.getName().getValue() << "'";
    // This is type identity, with no allowance for aliases, const or widths.
    if (typeField.getType() != declField.getType())
      return user->emitError("domain type field '")
             << typeField.getName().getValue() << "' has type "
             << typeField.getType() << " but domain definition expects "
             << declField.getType();
  }
  return success();
}
