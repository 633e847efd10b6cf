//===- FIRRTLDrivers.h - The values that drive a value ----------*- C++ -*-===//
//
// The source of the connect that drives a value, the value that ultimately
// drives a value within its module, and a walk over every driver of every
// field of a value. All of them only read the IR.
//
// A block argument of a module-like op is a port: an input port drives, an
// output port is driven by connects. A block argument of any other region
// (a match case, a contract body) drives itself.
//
//===----------------------------------------------------------------------===//

#ifndef ORBEK_DIALECT_FIRRTL_UTILS_FIRRTLDRIVERS_H
#define ORBEK_DIALECT_FIRRTL_UTILS_FIRRTLDRIVERS_H

#include "orbek/Dialect/FIRRTL/IR/FIRRTLTypes.h"
#include "orbek/Support/FieldRef.h"

#include "mlir/IR/Value.h"
#include "llvm/ADT/STLFunctionalExtras.h"

namespace orbek::firrtl {

/// The source of the first connect-like op, in use-list order, whose
/// destination is `value`; null when there is none.
mlir::Value getDriverFromConnect(mlir::Value value);

/// The value that drives `value` within its module: an input port, an
/// instance output, or the first value on the chain of driving connects
/// that is not looked through (registers, constants, expressions, and
/// wires, nodes and casts unless asked for). Pads and tails are always
/// looked through. Null when the chain ends at an undriven value or runs
/// in a cycle.
mlir::Value getModuleScopedDriver(mlir::Value value, bool lookThroughWires,
                                  bool lookThroughNodes,
                                  bool lookThroughCasts);

/// Calls `callback(dst, src)` for every driver of every field of `value`:
/// `dst` is the driven field as a field of `value`'s root, `src` the driving
/// value as a field of its root. Stops and returns false as soon as the
/// callback does; returns true when the walk is complete. Chains of
/// connects that run in a cycle are followed once round.
bool walkDrivers(
    mlir::TypedValue<FIRRTLBaseType> value, bool lookThroughWires,
    bool lookThroughNodes, bool lookThroughCasts,
    llvm::function_ref<bool(const FieldRef &dst, const FieldRef &src)>
        callback);

} // namespace orbek::firrtl

#endif // ORBEK_DIALECT_FIRRTL_UTILS_FIRRTLDRIVERS_H
