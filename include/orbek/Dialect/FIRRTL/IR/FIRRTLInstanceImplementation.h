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

/// Checks the results and the `portDirections`, `portNames`,
/// `portAnnotations`, `domainInfo` and `layers` attributes of `op` against
/// the module-like op that `moduleName` names, looked up from `op` through
/// `symbolTables`. Reports the first difference as an error on `op`, with a
/// note at the module.
mlir::LogicalResult
verifyReferencedModule(mlir::Operation *op,
                       mlir::SymbolTableCollection &symbolTables,
                       mlir::FlatSymbolRefAttr moduleName);

} // namespace orbek::firrtl::instance_like_impl

#endif // ORBEK_DIALECT_FIRRTL_FIRRTLINSTANCEIMPLEMENTATION_H
