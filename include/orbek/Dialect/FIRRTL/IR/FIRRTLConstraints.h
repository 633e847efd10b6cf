//===- FIRRTLConstraints.h - Predicates of the shared constraints ---------===//
//
// Type predicates behind the shared operand and result constraints of
// FIRRTLConstraints.td that need more than a single class test. Each takes
// any type, of any dialect, and answers without reporting anything.
//
//===----------------------------------------------------------------------===//

#ifndef ORBEK_DIALECT_FIRRTL_FIRRTLCONSTRAINTS_H
#define ORBEK_DIALECT_FIRRTL_FIRRTLCONSTRAINTS_H

#include "mlir/IR/Types.h"

namespace orbek {
namespace firrtl {

/// A uint (or alias of one) of width exactly 1.
bool isUInt1Type(mlir::Type type);

/// A uint (or alias of one) of width 0 or 1, or of uninferred width.
bool isUInt1OrUnsizedType(mlir::Type type);

/// A type that a one-bit cast (to clock or async reset) accepts: a 1-bit
/// sint, uint or analog, a reset-like base type, an async reset or a clock,
/// or an alias of one of these.
bool isOneBitCastableType(mlir::Type type);

/// A base type that is a reset: reset, asyncreset, uint<1>, a uint of
/// uninferred width, or an alias of one of these.
bool isResetLikeType(mlir::Type type);

/// A base type without flips or probes anywhere.
bool isPassiveBaseType(mlir::Type type);

/// A passive base type that holds no analog and no const anywhere, as the
/// value of a register must be.
bool isPassiveNonConstNoAnalogType(mlir::Type type);

/// A base type, or a type that does not belong to the firrtl dialect.
bool isBaseOrForeignType(mlir::Type type);

/// A passive base type with every width known, or a type that does not
/// belong to the firrtl dialect.
bool isSizedPassiveOrForeignType(mlir::Type type);

/// A vector (or alias of one) whose element is an sint or uint (or alias).
bool isIntVectorType(mlir::Type type);

/// A vector (or alias of one) whose element is a uint (or alias).
bool isUIntVectorType(mlir::Type type);

/// A read-write probe.
bool isRWProbeType(mlir::Type type);

} // namespace firrtl
} // namespace orbek

#endif // ORBEK_DIALECT_FIRRTL_FIRRTLCONSTRAINTS_H
