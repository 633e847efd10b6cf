#ifndef ORBEK_HW_FIELDIDTYPEINTERFACE_H
#define ORBEK_HW_FIELDIDTYPEINTERFACE_H

#include "mlir/IR/Types.h"
#include <utility>

#include "orbek/HW/FieldIDTypeInterface.h.inc"

namespace orbek::hw::FieldIdImpl {

// Dispatch over FieldIDTypeInterface. A type that does not implement the
// interface is a leaf: it has the single field 0.
uint64_t getMaxFieldID(mlir::Type type);
std::pair<mlir::Type, uint64_t> getSubTypeByFieldID(mlir::Type type,
                                                    uint64_t fieldID);
std::pair<uint64_t, bool> projectToChildFieldID(mlir::Type type,
                                                uint64_t fieldID,
                                                uint64_t index);
uint64_t getIndexForFieldID(mlir::Type type, uint64_t fieldID);
uint64_t getFieldID(mlir::Type type, uint64_t index);
std::pair<uint64_t, uint64_t> getIndexAndSubfieldID(mlir::Type type,
                                                    uint64_t fieldID);
/// The type of the field `fieldID` names inside `type` (the type itself for
/// 0); null when the ID lies past the last field ID of a type whose
/// sub-type lookup then yields no type.
mlir::Type getFinalTypeByFieldID(mlir::Type type, uint64_t fieldID);

} // namespace orbek::hw::FieldIdImpl

#endif // ORBEK_HW_FIELDIDTYPEINTERFACE_H
