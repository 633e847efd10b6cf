#include "orbek/HW/FieldIDTypeInterface.h"

using namespace mlir;
using namespace orbek::hw;

#include "orbek/HW/FieldIDTypeInterface.cpp.inc"

uint64_t FieldIdImpl::getMaxFieldID(Type type) {
  if (auto iface = dyn_cast<FieldIDTypeInterface>(type))
    return iface.getMaxFieldID();
  return 0;
}

std::pair<Type, uint64_t> FieldIdImpl::getSubTypeByFieldID(Type type,
                                                           uint64_t fieldID) {
  if (auto iface = dyn_cast<FieldIDTypeInterface>(type))
    return iface.getSubTypeByFieldID(fieldID);
  return {type, 0};
}

std::pair<uint64_t, bool>
FieldIdImpl::projectToChildFieldID(Type type, uint64_t fieldID,
                                   uint64_t index) {
  if (auto iface = dyn_cast<FieldIDTypeInterface>(type))
    return iface.projectToChildFieldID(fieldID, index);
  return {0, fieldID == 0};
}

uint64_t FieldIdImpl::getIndexForFieldID(Type type, uint64_t fieldID) {
  if (auto iface = dyn_cast<FieldIDTypeInterface>(type))
    return iface.getIndexForFieldID(fieldID);
  return 0;
}

uint64_t FieldIdImpl::getFieldID(Type type, uint64_t index) {
  if (auto iface = dyn_cast<FieldIDTypeInterface>(type))
    return iface.getFieldID(index);
  return 0;
}

std::pair<uint64_t, uint64_t>
FieldIdImpl::getIndexAndSubfieldID(Type type, uint64_t fieldID) {
  if (auto iface = dyn_cast<FieldIDTypeInterface>(type))
    return iface.getIndexAndSubfieldID(fieldID);
  return {0, 0};
}

Type FieldIdImpl::getFinalTypeByFieldID(Type type, uint64_t fieldID) {
  // Descend one level at a time until the remaining ID names the whole value;
  // a leaf answers itself for any ID. An ID past the type's last one may
  // lead to no type at all, which is the answer then.
  while (fieldID != 0 && type) {
    auto iface = dyn_cast<FieldIDTypeInterface>(type);
    if (!iface)
      break;
    std::tie(type, fieldID) = iface.getSubTypeByFieldID(fieldID);
  }
  return type;
}
