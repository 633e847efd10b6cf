//===- FIRRTLTypeClassDomain.cpp - Class and domain types ----------------===//
//
// Accessors and field IDs of the class type (one field per port) and the
// domain type (one field per domain field).
//
//===----------------------------------------------------------------------===//

#include "FIRRTLTypeStorage.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLAttributes.h"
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

ArrayRef<ClassElement> ClassType::getElements() const {
  return getImpl()->elements;
}

const ClassElement &ClassType::getElement(size_t index) const {
  return getElements()[index];
}

const ClassElement &ClassType::getElement(IntegerAttr index) const {
  return getElement(index.getValue().getZExtValue());
}

std::optional<uint64_t> ClassType::getElementIndex(StringRef name) const {
  for (const auto &it : llvm::enumerate(getElements()))
    if (it.value().name.getValue() == name)
      return it.index();
  return std::nullopt;
}

LogicalResult ClassType::verify(function_ref<InFlightDiagnostic()> emitError,
                                FlatSymbolRefAttr name,
                                ArrayRef<ClassElement> elements) {
  return verifyMaxFieldID(
      emitError,
      computeRecordFieldIDs(
          elements, [](const ClassElement &e) { return e.type; }, nullptr),
      "class");
}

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

std::optional<size_t> DomainType::getFieldIndex(StringRef name) const {
  for (const auto &it : llvm::enumerate(getFields()))
    if (cast<DomainFieldAttr>(it.value()).getName().getValue() == name)
      return it.index();
  return std::nullopt;
}

uint64_t DomainType::getFieldID(uint64_t index) const { return index + 1; }

uint64_t DomainType::getIndexForFieldID(uint64_t fieldID) const {
  return fieldID - 1;
}

std::pair<uint64_t, uint64_t>
DomainType::getIndexAndSubfieldID(uint64_t fieldID) const {
  return {fieldID - 1, 0};
}

std::pair<Type, uint64_t>
DomainType::getSubTypeByFieldID(uint64_t fieldID) const {
  if (fieldID == 0)
    return {*this, 0};
  if (fieldID <= getNumFields())
    return {getField(fieldID - 1).getType(), 0};
  return {Type(), fieldID};
}

uint64_t DomainType::getMaxFieldID() const { return getNumFields(); }

std::pair<uint64_t, bool>
DomainType::projectToChildFieldID(uint64_t fieldID, uint64_t index) const {
  return {0, fieldID == index + 1 && index < getNumFields()};
}
