//===- HWSymbolConstraints.cpp - Symbol constraints -----------------------===//

#include "orbek/HW/HWSymbolConstraints.h"

#include "mlir/IR/BuiltinAttributes.h"
#include "mlir/IR/BuiltinTypes.h"
#include "mlir/IR/SymbolTable.h"

using namespace mlir;

LogicalResult orbek::hw::verifyUntypedSymbolVisibility(Operation *op) {
  StringRef name = SymbolTable::getVisibilityAttrName();
  auto visibility = op->getAttrOfType<StringAttr>(name);
  if (!visibility || isa<NoneType>(visibility.getType()))
    return success();
  return op->emitOpError("requires visibility attribute '")
         << name << "' to be a string attribute without a type, but got "
         << visibility;
}
