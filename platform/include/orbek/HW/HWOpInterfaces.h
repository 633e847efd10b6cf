#ifndef ORBEK_HW_HWOPINTERFACES_H
#define ORBEK_HW_HWOPINTERFACES_H

#include "orbek/HW/HWAttributes.h"
#include "orbek/Support/FieldRef.h"
#include "mlir/IR/BuiltinAttributes.h"
#include "mlir/IR/Location.h"
#include "mlir/IR/OpDefinition.h"
#include "llvm/ADT/SmallVector.h"

namespace orbek::hw {

/// Name, type and direction of a hardware port.
struct ModulePort {
  enum Direction { Input = 0, Output = 1 };
  mlir::StringAttr name;
  mlir::Type type;
  Direction dir;
};

/// A hardware port record: a port with its position among all ports, its
/// attribute dictionary and its location.
struct PortInfo : public ModulePort {
  /// The port's position among all ports of the op.
  size_t argNum = ~size_t(0);
  mlir::DictionaryAttr attrs;
  mlir::LocationAttr loc;

  /// The dictionary entry that holds the port's inner symbols.
  static llvm::StringRef getInnerSymAttrName() { return "hw.exportPort"; }

  llvm::StringRef getName() const {
    return name ? name.getValue() : llvm::StringRef();
  }
  bool isInput() const { return dir == Input; }
  bool isOutput() const { return dir == Output; }
  /// The port's inner symbols, or null.
  InnerSymAttr getSym() const {
    return attrs ? attrs.getAs<InnerSymAttr>(getInnerSymAttrName())
                 : InnerSymAttr();
  }
};

} // namespace orbek::hw

#include "orbek/HW/HWOpInterfaces.h.inc"

#endif // ORBEK_HW_HWOPINTERFACES_H
