//===- FIRRTLConnectEmission.h - Connecting values of any types -*- C++ -*-===//
//
// Emits the statements that drive one value from another whatever their
// types: the strict connect where the types agree, otherwise the casts,
// pads and truncations a connect needs, elementwise connects of aggregates,
// attach of analog values and the defining statements of probes,
// properties and domains. Also hands out property tie-off values and finds
// the statement that drives a property.
//
//===----------------------------------------------------------------------===//

#ifndef ORBEK_DIALECT_FIRRTL_UTILS_FIRRTLCONNECTEMISSION_H
#define ORBEK_DIALECT_FIRRTL_UTILS_FIRRTLCONNECTEMISSION_H

#include "orbek/Dialect/FIRRTL/IR/FIRRTLOps.h"
#include "mlir/IR/ImplicitLocOpBuilder.h"
#include "llvm/ADT/DenseMap.h"

namespace orbek::firrtl {

/// Drives `dest` from `src` at the builder's insertion point and location,
/// adapting the source to the destination's type. Integer sources are
/// truncated or padded to the destination's width and converted to its
/// sign; aggregates are connected field by field when they cannot be
/// connected whole.
void emitConnect(mlir::ImplicitLocOpBuilder &builder, mlir::Value dest,
                 mlir::Value src);

/// The same at `loc`; `builder` is left after the emitted ops. Listeners of
/// `builder` are not told about them.
void emitConnect(mlir::OpBuilder &builder, mlir::Location loc,
                 mlir::Value dest, mlir::Value src);

/// One `firrtl.unknown` value per property type, made on first request.
class TieOffCache {
public:
  explicit TieOffCache(mlir::ImplicitLocOpBuilder &builder)
      : builder(builder) {}

  /// The unknown value of `type`, made at the builder's insertion point and
  /// location on first request.
  mlir::Value getUnknown(PropertyType type);

private:
  mlir::ImplicitLocOpBuilder &builder;
  llvm::SmallDenseMap<mlir::Type, mlir::Value, 8> cache;
};

/// The first `firrtl.propassign` among the users of `value` that drives it,
/// or null.
PropAssignOp getPropertyAssignment(mlir::Value value);

} // namespace orbek::firrtl

#endif // ORBEK_DIALECT_FIRRTL_UTILS_FIRRTLCONNECTEMISSION_H
