//===- FIRRTLSingleConnect.h - The single-driver rule -----------*- C++ -*-===//
//
// Properties, probes and domains have static single-connect semantics: one
// connect-like statement at most drives a destination.
//
//===----------------------------------------------------------------------===//

#ifndef ORBEK_DIALECT_FIRRTL_FIRRTLSINGLECONNECT_H
#define ORBEK_DIALECT_FIRRTL_FIRRTLSINGLECONNECT_H

#include "mlir/Support/LogicalResult.h"

namespace orbek::firrtl {
class FConnectLike;

/// Fails, on `connect`, when another connect-like op drives the very same
/// destination value; the note points at the other driver. Meant to run from
/// the verifier of `connect`, after its flow check.
mlir::LogicalResult checkSingleConnect(FConnectLike connect);
} // namespace orbek::firrtl

#endif // ORBEK_DIALECT_FIRRTL_FIRRTLSINGLECONNECT_H
