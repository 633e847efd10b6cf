//===- FIRRTLLTLIntrinsics.h - Temporal-logic converters --------*- C++ -*-===//
//
// The converters of the temporal-logic intrinsics. Every operand and result
// is a 1-bit uint, except the clocks of ltl.clock and ltl.past.
//
//===----------------------------------------------------------------------===//

#ifndef ORBEK_LIB_DIALECT_FIRRTL_TRANSFORMS_FIRRTLLTLINTRINSICS_H
#define ORBEK_LIB_DIALECT_FIRRTL_TRANSFORMS_FIRRTLLTLINTRINSICS_H

#include "orbek/Dialect/FIRRTL/Transforms/FIRRTLIntrinsicLowering.h"

namespace orbek::firrtl::intrinsics {

bool checkLTLBinary(GenericIntrinsic gi);
bool checkLTLUnary(GenericIntrinsic gi);

/// ltl.and, ltl.or, ltl.intersect, ltl.concat, ltl.implication, ltl.until.
template <typename Op>
class OrbekLTLBinaryConverter : public IntrinsicOpConverter<Op> {
public:
  bool check(GenericIntrinsic gi) override { return checkLTLBinary(gi); }
};

/// ltl.eventually, ltl.not.
template <typename Op>
class OrbekLTLUnaryConverter : public IntrinsicOpConverter<Op> {
public:
  bool check(GenericIntrinsic gi) override { return checkLTLUnary(gi); }
};

class OrbekLTLClockConverter
    : public IntrinsicOpConverter<LTLClockIntrinsicOp> {
public:
  bool check(GenericIntrinsic gi) override;
};

class OrbekLTLDelayConverter : public IntrinsicBuildingConverter {
public:
  bool check(GenericIntrinsic gi) override;
  mlir::Operation *build(GenericIntrinsic gi, GenericIntrinsicOpAdaptor adaptor,
                         mlir::PatternRewriter &rewriter) override;
};

class OrbekLTLGoToRepeatConverter : public IntrinsicBuildingConverter {
public:
  bool check(GenericIntrinsic gi) override;
  mlir::Operation *build(GenericIntrinsic gi, GenericIntrinsicOpAdaptor adaptor,
                         mlir::PatternRewriter &rewriter) override;
};

class OrbekLTLNonConsecutiveRepeatConverter
    : public IntrinsicBuildingConverter {
public:
  bool check(GenericIntrinsic gi) override;
  mlir::Operation *build(GenericIntrinsic gi, GenericIntrinsicOpAdaptor adaptor,
                         mlir::PatternRewriter &rewriter) override;
};

class OrbekLTLRepeatConverter : public IntrinsicBuildingConverter {
public:
  bool check(GenericIntrinsic gi) override;
  mlir::Operation *build(GenericIntrinsic gi, GenericIntrinsicOpAdaptor adaptor,
                         mlir::PatternRewriter &rewriter) override;
};

class OrbekLTLPastConverter : public IntrinsicBuildingConverter {
public:
  bool check(GenericIntrinsic gi) override;
  mlir::Operation *build(GenericIntrinsic gi, GenericIntrinsicOpAdaptor adaptor,
                         mlir::PatternRewriter &rewriter) override;
};

} // namespace orbek::firrtl::intrinsics

#endif // ORBEK_LIB_DIALECT_FIRRTL_TRANSFORMS_FIRRTLLTLINTRINSICS_H
