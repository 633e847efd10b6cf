//===- FIRRTLSingleConnect.h - The single-driver rule -----------*- C++ -*-===//
//
// Properties, probes and domains have static single-connect semantics: one
// connect-like statement at most drives a destination.
//
//===----------------------------------------------------------------------===//

#ifndef ORBEK_DIALECT_FIRRTL_FIRRTLSINGLECONNECT_H
#define ORBEK_DIALECT_FIRRTL_FIRRTLSINGLECONNECT_H

#include "mlir/IR/Value.h"
#include "mlir/Support/LogicalResult.h"

namespace orbek::firrtl {
class FConnectLike;
class MatchingConnectOp;

/// The destination that `op` drives, or null when it is no connect-like op
/// or lacks its operands (IR that has not verified).
mlir::Value getConnectDest(mlir::Operation *op);

/// Fails, on `connect`, when another connect-like op drives the very same
/// destination value; the note points at the other driver. Meant to run from
/// the verifier of `connect`, after its flow check.
mlir::LogicalResult checkSingleConnect(FConnectLike connect);

/// Fails when an input port of `object`, a value of a class type, is driven
/// by two connect-like ops through different field accesses. The error is
/// on the later driver, the note at the first one. Meant to run from the
/// verifier of the op that makes the object; linear in the uses of the
/// object and of its field accesses.
mlir::LogicalResult checkSingleObjectPortDrivers(mlir::Value object);

/// The one `firrtl.matchingconnect` that drives `value` as a whole, in
/// `value`'s own block; null when another connect-like op drives it, when
/// the driver is of another kind or in another block, or when a field
/// access or attach could reach a part of it.
MatchingConnectOp getSingleConnectUserOf(mlir::Value value);
} // namespace orbek::firrtl

#endif // ORBEK_DIALECT_FIRRTL_FIRRTLSINGLECONNECT_H
