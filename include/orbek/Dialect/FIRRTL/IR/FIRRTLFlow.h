//===- FIRRTLFlow.h - Flow of values and the connect rules ------*- C++ -*-===//
//
// The flow of a value says whether a connect may read it (source), write it
// (sink), both (duplex) or neither. It follows from the declaration the
// value is rooted in and from the flipped bundle fields on the way there.
// The connect-like statements check their operands against it, and the
// connects check the const-connection rules under conditions.
//
//===----------------------------------------------------------------------===//

#ifndef ORBEK_DIALECT_FIRRTL_FIRRTLFLOW_H
#define ORBEK_DIALECT_FIRRTL_FIRRTLFLOW_H

#include "orbek/Dialect/FIRRTL/IR/FIRRTLTypes.h"

#include "mlir/IR/Operation.h"
#include "mlir/IR/Value.h"
#include "llvm/ADT/StringRef.h"
#include <cstdint>

namespace orbek::firrtl {

class FConnectLike;

/// A bit set: bit 0 readable, bit 1 writable.
enum class Flow : uint8_t { None = 0, Source = 1, Sink = 2, Duplex = 3 };

/// What the root declaration of a value is.
enum class DeclarationKind : uint8_t { Port = 0, Instance = 1, Other = 2 };

/// Exchanges source and sink; none and duplex stay.
Flow swapFlow(Flow flow);

/// The flow of `value`, given the flow the access path above it has
/// accumulated (`Source` when asking for the flow of the value as such).
Flow foldFlow(mlir::Value value, Flow accumulatedFlow = Flow::Source);

/// Whether `value` is a wire or register, or a field or element of one
/// reached through subfield, subindex and subaccess only.
bool isDuplexValue(mlir::Value value);

/// The kind of the declaration `value` is rooted in.
DeclarationKind getDeclarationKind(mlir::Value value);

/// Checks that operand 1 of `connect` may be read and operand 0 written;
/// reports the offending operand, by name, with a note at its declaration.
mlir::LogicalResult checkConnectFlow(mlir::Operation *connect);

/// Checks the const-connection rules of a connect: no const field it drives
/// may depend on a non-const `firrtl.when` condition, and no non-const
/// dynamic access into a const vector may be driven.
mlir::LogicalResult checkConnectConditionality(FConnectLike connect);

/// Whether a connect in direction `isFlip` drives some const ground leaf of
/// `type`; `outerTypeIsConst` says whether an enclosing type is const.
bool isConstFieldDriven(FIRRTLBaseType type, bool isFlip = false,
                        bool outerTypeIsConst = false);

} // namespace orbek::firrtl

/// "no flow", "source flow", "sink flow" or "duplex flow".
llvm::StringRef toString(orbek::firrtl::Flow flow);

#endif // ORBEK_DIALECT_FIRRTL_FIRRTLFLOW_H
