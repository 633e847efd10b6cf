//===- FIRRTLTypeRules.h - Result types of the primitive ops ----*- C++ -*-===//
//
// The result-type rules of the primitive operations. A primitive op never
// chooses its result type freely: it follows from the operand types (and,
// for some ops, integer attributes) by one of the functions below.
//
// Every rule takes an optional location. It returns the result type, or a
// null type when the operands are not acceptable; with a location a failing
// rule reports exactly one error there (a plain error, no op-name prefix),
// without one it reports nothing. Callers that only want to know the type
// pass no location. Results are always anonymous types (no alias), except
// where a rule hands an operand type back unchanged.
//
// The rules take `mlir::Type` so that a type of another dialect is rejected
// like any other unacceptable operand; `FIRRTLType` arguments convert.
//
//===----------------------------------------------------------------------===//

#ifndef ORBEK_DIALECT_FIRRTL_FIRRTLTYPERULES_H
#define ORBEK_DIALECT_FIRRTL_FIRRTLTYPERULES_H

#include "mlir/IR/Location.h"
#include "mlir/IR/OpDefinition.h"
#include "mlir/IR/TypeRange.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLTypes.h"
#include <cstdint>
#include <optional>

namespace orbek::firrtl {

/// The widest width a type can carry. A rule whose result would be wider
/// reports that instead of wrapping around.
constexpr int64_t kMaxWidth = INT32_MAX;

namespace impl {

using OptLoc = std::optional<mlir::Location>;

//===----------------------------------------------------------------------===//
// Two-operand integer ops, elementwise ops and reductions
//===----------------------------------------------------------------------===//

/// Verifier of the `SameOperandsIntTypeKind` trait: operands #0 and #1 are
/// integer types (aliases seen through) of one signedness.
mlir::LogicalResult verifySameOperandsIntTypeKind(mlir::Operation *op);

/// add, sub: the lhs kind, width max(w1, w2) + 1.
FIRRTLType inferAddSubResult(mlir::Type lhs, mlir::Type rhs, OptLoc loc);
/// mul: the lhs kind, width w1 + w2.
FIRRTLType inferMulResult(mlir::Type lhs, mlir::Type rhs, OptLoc loc);
/// div: uint of width w1, or sint of width w1 + 1.
FIRRTLType inferDivResult(mlir::Type lhs, mlir::Type rhs, OptLoc loc);
/// rem: the lhs kind, width min(w1, w2).
FIRRTLType inferRemResult(mlir::Type lhs, mlir::Type rhs, OptLoc loc);
/// and, or, xor: always a uint, width max(w1, w2).
FIRRTLType inferBitwiseResult(mlir::Type lhs, mlir::Type rhs, OptLoc loc);
/// Elementwise and, or, xor of two vectors of one length: a vector of the
/// bitwise results of the elements. Non-vectors and a length mismatch fail
/// without a report.
FIRRTLType inferElementwiseResult(mlir::Type lhs, mlir::Type rhs, OptLoc loc);
/// eq, neq, lt, leq, gt, geq: uint<1>, const when both operands are. Never
/// fails and checks nothing.
FIRRTLType inferComparisonResult(mlir::Type lhs, mlir::Type rhs, OptLoc loc);
/// andr, orr, xorr: uint<1>, const when the input is. Never fails.
FIRRTLType inferReductionResult(mlir::Type input, OptLoc loc);

//===----------------------------------------------------------------------===//
// Concatenation, dynamic shifts, casts, negation and complement
//===----------------------------------------------------------------------===//

/// cat: a uint whose width is the sum of the input widths; uint<0> without
/// inputs (made in `context`).
FIRRTLType inferCatResult(mlir::MLIRContext *context, mlir::TypeRange inputs,
                          OptLoc loc);

/// dshl: the lhs kind, width w1 + 2^w2 - 1, within the width limit.
FIRRTLType inferDShlResult(mlir::Type lhs, mlir::Type rhs, OptLoc loc);
/// dshlw: the alias-free lhs type, const when both operands are.
FIRRTLType inferDShlwResult(mlir::Type lhs, mlir::Type rhs, OptLoc loc);
/// dshr: the alias-free lhs type, const when both operands are.
FIRRTLType inferDShrResult(mlir::Type lhs, mlir::Type rhs, OptLoc loc);

FIRRTLType inferAsSIntResult(mlir::Type input, OptLoc loc);
FIRRTLType inferAsUIntResult(mlir::Type input, OptLoc loc);
FIRRTLType inferAsAsyncResetResult(mlir::Type input, OptLoc loc);
FIRRTLType inferAsResetResult(mlir::Type input, OptLoc loc);
/// asClock: a clock, const when the input is. Never fails.
FIRRTLType inferAsClockResult(mlir::Type input, OptLoc loc);
/// cvt: a uint<w> becomes sint<w + 1>; a sint is returned unchanged.
FIRRTLType inferCvtResult(mlir::Type input, OptLoc loc);
/// neg: sint<w + 1> for both kinds.
FIRRTLType inferNegResult(mlir::Type input, OptLoc loc);
/// not: uint<w> for both kinds.
FIRRTLType inferNotResult(mlir::Type input, OptLoc loc);

//===----------------------------------------------------------------------===//
// Ops with integer attributes
//===----------------------------------------------------------------------===//

/// bits: uint<high - low + 1>.
FIRRTLType inferBitsResult(mlir::Type input, int64_t high, int64_t low,
                           OptLoc loc);
/// head: uint<amount>.
FIRRTLType inferHeadResult(mlir::Type input, int64_t amount, OptLoc loc);
/// tail: uint<w - amount>.
FIRRTLType inferTailResult(mlir::Type input, int64_t amount, OptLoc loc);
/// pad: the input kind, width max(w, amount).
FIRRTLType inferPadResult(mlir::Type input, int64_t amount, OptLoc loc);
/// shl: the input kind, width w + amount.
FIRRTLType inferShlResult(mlir::Type input, int64_t amount, OptLoc loc);
/// shr: the input kind, width max(w - amount, 1) for a sint and
/// max(w - amount, 0) for a uint.
FIRRTLType inferShrResult(mlir::Type input, int64_t amount, OptLoc loc);

/// The size-of intrinsic: always a non-const uint<32>.
FIRRTLType inferSizeOfResult(mlir::Type input, OptLoc loc);

//===----------------------------------------------------------------------===//
// Mux
//===----------------------------------------------------------------------===//

/// mux: the merge of the true value `high` and the false value `low`; only
/// the const flag of `sel` is read.
FIRRTLType inferMuxResult(mlir::Type sel, mlir::Type high, mlir::Type low,
                          OptLoc loc);
/// The two-way mux cell: operands sel, high, low.
FIRRTLType inferMux2CellResult(mlir::TypeRange operands, OptLoc loc);
/// The four-way mux cell: operands sel and four values, merged left to
/// right.
FIRRTLType inferMux4CellResult(mlir::TypeRange operands, OptLoc loc);

//===----------------------------------------------------------------------===//
// Declared against inferred types
//===----------------------------------------------------------------------===//

/// Equal counts and, pairwise, equal types once every alias is removed.
bool areAnonymousTypeListsEquivalent(mlir::TypeRange inferred,
                                     mlir::TypeRange declared);

} // namespace impl

/// Both operands of a two-operand integer op have one integer kind.
template <typename ConcreteType>
class SameOperandsIntTypeKind
    : public mlir::OpTrait::TraitBase<ConcreteType, SameOperandsIntTypeKind> {
public:
  static mlir::LogicalResult verifyTrait(mlir::Operation *op) {
    return impl::verifySameOperandsIntTypeKind(op);
  }
};

} // namespace orbek::firrtl

#endif // ORBEK_DIALECT_FIRRTL_FIRRTLTYPERULES_H
