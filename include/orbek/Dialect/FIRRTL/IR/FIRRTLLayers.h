//===- FIRRTLLayers.h - Layer sets and layer compatibility ------*- C++ -*-===//
//
// Layers are optional parts of a design. A probe type may be associated with
// a layer, a module-like op enables layers throughout its body, and a layer
// block places its ops in one layer. The functions here answer which layers
// are in effect at an op, whether required layers are met, and whether a
// probe type's layer names a real layer.
//
//===----------------------------------------------------------------------===//

#ifndef ORBEK_DIALECT_FIRRTL_FIRRTLLAYERS_H
#define ORBEK_DIALECT_FIRRTL_FIRRTLLAYERS_H

#include "mlir/IR/BuiltinAttributes.h"
#include "mlir/IR/Operation.h"
#include "mlir/IR/SymbolTable.h"
#include "mlir/IR/Value.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLTypes.h"
#include "llvm/ADT/SmallSet.h"
#include "llvm/ADT/Twine.h"

namespace orbek::firrtl {

/// Orders layer references as paths: by root name, then by each nested name
/// in turn (names compared byte-wise), a shorter path first when one is a
/// prefix of the other.
struct LayerSetCompare {
  bool operator()(mlir::SymbolRefAttr lhs, mlir::SymbolRefAttr rhs) const;
};

/// A set of layer references.
using LayerSet = llvm::SmallSet<mlir::SymbolRefAttr, 4, LayerSetCompare>;

/// The layers in effect at `op`: the layers of every enclosing layer block,
/// up to and including those the first enclosing module-like op enables.
/// Empty for a null op.
LayerSet getAmbientLayersAt(mlir::Operation *op);

/// The layers a value has: those in effect where the root of its field
/// reference is defined, plus the layer of its own probe type.
LayerSet getLayersFor(mlir::Value value);

/// Whether `layer` is in `layers`, or some member of `layers` is nested,
/// at any depth, inside `layer`.
bool isLayerCompatibleWith(mlir::SymbolRefAttr layer, const LayerSet &layers);

/// Reports on `op` the required layers that `available` does not meet: an
/// op error `errorMsg` with a note `noteMsg: <layers>`.
llvm::LogicalResult checkLayerCompatibility(mlir::Operation *op,
                                            const LayerSet &required,
                                            const LayerSet &available,
                                            const llvm::Twine &errorMsg,
                                            const llvm::Twine &noteMsg);

/// Checks that the layer of a probe type names a `firrtl.layer` of
/// `circuit`. Errors are reported at `loc` and begin with `start`.
llvm::LogicalResult verifyProbeType(RefType type, mlir::Location loc,
                                    mlir::Operation *circuit,
                                    mlir::SymbolTableCollection &symbolTables,
                                    const llvm::Twine &start);

} // namespace orbek::firrtl

#endif // ORBEK_DIALECT_FIRRTL_FIRRTLLAYERS_H
