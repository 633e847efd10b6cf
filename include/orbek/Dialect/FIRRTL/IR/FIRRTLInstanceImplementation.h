//===- FIRRTLInstanceImplementation.h - Shared instance checks --*- C++ -*-===//
//
// An instance-like op keeps a copy of its module's port list and layer
// requirements in its own attributes. The check here compares that copy with
// the module it names; `firrtl.instance` runs it for its module,
// `firrtl.instance_choice` for each of its alternatives.
//
//===----------------------------------------------------------------------===//

#ifndef ORBEK_DIALECT_FIRRTL_FIRRTLINSTANCEIMPLEMENTATION_H
#define ORBEK_DIALECT_FIRRTL_FIRRTLINSTANCEIMPLEMENTATION_H

#include "mlir/IR/BuiltinAttributes.h"
#include "mlir/IR/Operation.h"
#include "mlir/IR/SymbolTable.h"

namespace orbek::firrtl::instance_like_impl {

/// The port list and layer requirements an instance-like op keeps; a null
/// attribute compares like an empty one.
struct InstancePortAttrs {
  mlir::DenseBoolArrayAttr portDirections;
  mlir::ArrayAttr portNames;
  mlir::ArrayAttr portAnnotations;
  mlir::ArrayAttr domainInfo;
  mlir::ArrayAttr layers;

  /// The attributes of `op`, read through its generated accessors.
  template <typename InstanceLikeOp>
  static InstancePortAttrs of(InstanceLikeOp op) {
    return {op.getPortDirectionsAttr(), op.getPortNamesAttr(),
            op.getPortAnnotationsAttr(), op.getDomainInfoAttr(),
            op.getLayersAttr()};
  }
};

/// The op that `moduleName` names as seen from `op`, as
/// `symbolTables.lookupNearestSymbolFrom` finds it. When the nearest symbol
/// table is the circuit, its table is asked directly.
mlir::Operation *lookupReferencedModule(mlir::Operation *op,
                                        mlir::SymbolTableCollection &symbolTables,
                                        mlir::FlatSymbolRefAttr moduleName);

/// Checks the results and the port attributes `ports` of `op` against the
/// module-like op that `moduleName` names, looked up from `op` through
/// `symbolTables`. Reports the first difference as an error on `op`, with a
/// note at the module.
mlir::LogicalResult
verifyReferencedModule(mlir::Operation *op,
                       mlir::SymbolTableCollection &symbolTables,
                       mlir::FlatSymbolRefAttr moduleName,
                       const InstancePortAttrs &ports);

} // namespace orbek::firrtl::instance_like_impl

#endif // ORBEK_DIALECT_FIRRTL_FIRRTLINSTANCEIMPLEMENTATION_H
