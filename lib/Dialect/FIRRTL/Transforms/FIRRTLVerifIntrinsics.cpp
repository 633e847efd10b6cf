//===- FIRRTLVerifIntrinsics.cpp - Verification intrinsic converters ------===//
//
// Assertions, assumptions and covers written as generic intrinsics: the
// front-end forms become the clocked statements, the unclocked assumption
// its own op, and the property-level forms the verification ops.
//
//===----------------------------------------------------------------------===//

#include "FIRRTLIntrinsicConverters.h"

#include "orbek/Dialect/FIRRTL/Utils/FIRRTLFormatString.h"

using namespace mlir;
using namespace orbek;
using namespace orbek::firrtl;
using namespace orbek::firrtl::intrinsics;

/// Sets the "guards" attribute of `op` from the ";"-separated list of the
/// intrinsic's "guards" parameter, when it has one.
static void setGuards(GenericIntrinsic gi, Operation *op,
                      PatternRewriter &rewriter) {
  // Without the parameter the attribute stays unset, which is not the same as an empty list. A
  // value of "A;B" gives an array of the two strings "A" and "B".
  auto guards = getStringParam(gi, "guards");
  if (!guards)
    return;
  ArrayAttr list = splitList(rewriter, guards.getValue());
  // The op is already in the IR, so the change goes through the rewriter, which tells the pattern
  // driver about it.
  rewriter.modifyOpInPlace(op, [&] { op->setAttr("guards", list); });
}

/// The label of a statement: the "label" parameter's text, or empty.
static StringAttr getLabel(GenericIntrinsic gi, PatternRewriter &rewriter) {
  // The statements get an empty string instead of a null attribute when there is no label. The
  // property-level converters below don't use this helper and pass the null on.
  if (auto label = getStringParam(gi, "label"))
    return label;
  return rewriter.getStringAttr("");
}

//===----------------------------------------------------------------------===//
// Assert, assume and if-else-fatal
//===----------------------------------------------------------------------===//

template <typename OpTy, bool ifElseFatal>
LogicalResult OrbekAssertConverter<OpTy, ifElseFatal>::checkAndConvert(
    GenericIntrinsic gi, GenericIntrinsicOpAdaptor adaptor,
    PatternRewriter &rewriter) {
  // Inputs 0 to 2 are clock, predicate and enable. Inputs from 3 on are values for the message and
  // have no type test here.
  if (gi.typedInput<ClockType>(0) || gi.sizedInput<UIntType>(1, 1) ||
      gi.sizedInput<UIntType>(2, 1) || gi.namedParam("format", true) ||
      gi.namedParam("label", true) || gi.namedParam("guards", true) ||
      gi.hasNParam(0, 3) || gi.hasNoOutput())
    return failure();

  GenericIntrinsicOp op = gi.getOp();
  ValueRange operands = adaptor.getOperands();
  Value clock = operands[0], predicate = operands[1], enable = operands[2];
  // With five inputs this holds two values, inputs 3 and 4. They are copied into a vector of their
  // own because the format parser works on that list.
  SmallVector<Value> given(operands.drop_front(3));

  // These defaults stand when there is no "format" parameter: the message stays empty and the
  // given values are passed on unchanged.
  StringAttr message = rewriter.getStringAttr("");
  SmallVector<Value> substitutions;
  if (auto format = getStringParam(gi, "format")) {
    // The parser writes both the message and the final substitutions, so the values handed to the
    // statement need not be the ones given. It can fail, which is why this converter tests and
    // converts in one function, and why the call comes before the statement is created.
    if (parseFormatString(rewriter, op.getLoc(), format.getValue(), given,
                          message, substitutions))
      return failure();
  } else {
    substitutions = given;
  }

  // The statement is bound to the rising edge of the clock. The guards and the if-else-fatal mark
  // are not arguments here and are added to the op afterwards.
  auto statement = OpTy::create(
      rewriter, op.getLoc(), clock, predicate, enable, message, substitutions,
      getLabel(gi, rewriter), rewriter.getBoolAttr(true),
      EventControlAttr::get(rewriter.getContext(), EventControl::AtPosEdge));
  setGuards(gi, statement, rewriter);
  // Both assert forms build an AssertOp, so this attribute is what tells them apart later. It is
  // unrelated to the "format" parameter, whose text has gone into the message.
  if constexpr (ifElseFatal)
    rewriter.modifyOpInPlace(statement, [&] {
      statement->setAttr("format", rewriter.getStringAttr("ifElseFatal"));
    });
  // The tests made sure that the generic op has no result, so no uses have to be rewired when the
  // statement takes its place.
  rewriter.replaceOp(op, statement);
  return success();
}

// The member template is defined in this source file while the intrinsic table names it from
// another, so each combination used there has to be instantiated here. A new row with another op
// or flag needs a line of its own, or the program fails to link.
template class orbek::firrtl::intrinsics::OrbekAssertConverter<AssertOp, false>;
template class orbek::firrtl::intrinsics::OrbekAssertConverter<AssumeOp, false>;
template class orbek::firrtl::intrinsics::OrbekAssertConverter<AssertOp, true>;

//===----------------------------------------------------------------------===//
// Cover
//===----------------------------------------------------------------------===//

bool OrbekCoverConverter::check(GenericIntrinsic gi) {
  // Unlike the assert forms, a cover takes exactly three inputs and has no "format" parameter, so
  // there are no values for a message.
  return gi.hasNInputs(3) || gi.hasNoOutput() || gi.typedInput<ClockType>(0) ||
         gi.sizedInput<UIntType>(1, 1) || gi.sizedInput<UIntType>(2, 1) ||
         gi.namedParam("label", true) || gi.namedParam("guards", true) ||
         gi.hasNParam(0, 2);
}

Operation *OrbekCoverConverter::build(GenericIntrinsic gi,
                                      GenericIntrinsicOpAdaptor adaptor,
                                      PatternRewriter &rewriter) {
  GenericIntrinsicOp op = gi.getOp();
  ValueRange operands = adaptor.getOperands();
  // The message is empty and the substitution list too, in line with the input count tested above.
  auto cover = CoverOp::create(
      rewriter, op.getLoc(), operands[0], operands[1], operands[2],
      rewriter.getStringAttr(""), ValueRange(), getLabel(gi, rewriter),
      rewriter.getBoolAttr(true),
      EventControlAttr::get(rewriter.getContext(), EventControl::AtPosEdge));
  // The guards are set before the op is returned, so the caller gets it complete and has only the
  // replacement left to do.
  setGuards(gi, cover, rewriter);
  return cover;
}

//===----------------------------------------------------------------------===//
// Unclocked assume
//===----------------------------------------------------------------------===//

bool OrbekUnclockedAssumeConverter::check(GenericIntrinsic gi) {
  // There is no clock, so predicate and enable sit at inputs 0 and 1, one place lower than in the
  // assert forms.
  return gi.sizedInput<UIntType>(0, 1) || gi.sizedInput<UIntType>(1, 1) ||
         gi.namedParam("format", true) || gi.namedParam("label", true) ||
         gi.namedParam("guards", true) || gi.hasNParam(0, 3) ||
         gi.hasNoOutput();
}

Operation *
OrbekUnclockedAssumeConverter::build(GenericIntrinsic gi,
                                     GenericIntrinsicOpAdaptor adaptor,
                                     PatternRewriter &rewriter) {
  GenericIntrinsicOp op = gi.getOp();
  ValueRange operands = adaptor.getOperands();
  // The message is kept as written: this form takes no special
  // substitutions.
  StringAttr message = getStringParam(gi, "format");
  if (!message)
    message = rewriter.getStringAttr("");
  // Message values start at input 2: with three inputs, one substitution is passed. They go in as
  // given, without the format parser that the clocked forms run.
  auto assume = UnclockedAssumeIntrinsicOp::create(
      rewriter, op.getLoc(), operands[0], operands[1], message,
      operands.drop_front(2), getLabel(gi, rewriter));
  setGuards(gi, assume, rewriter);
  return assume;
}

//===----------------------------------------------------------------------===//
// Property-level verification
//===----------------------------------------------------------------------===//

template <typename OpTy>
bool OrbekVerifConverter<OpTy>::check(GenericIntrinsic gi) {
  // One input is required and a second, the enable, may follow. Because the count is tested first,
  // the later tests can rely on input 0 being there.
  if (gi.hasNInputs(1, 1) || gi.sizedInput<UIntType>(0, 1) ||
      gi.namedParam("label", true) || gi.hasNParam(0, 1) || gi.hasNoOutput())
    return true;
  // The op takes only a 1-bit enable; a wider one would build an op that
  // fails its verifier. Tested last, so that the faults the other checks
  // find are the ones reported first.
  return gi.getNumInputs() == 2 && gi.sizedInput<UIntType>(1, 1);
}

template <typename OpTy>
Operation *OrbekVerifConverter<OpTy>::build(GenericIntrinsic gi,
                                            GenericIntrinsicOpAdaptor adaptor,
                                            PatternRewriter &rewriter) {
  GenericIntrinsicOp op = gi.getOp();
  ValueRange operands = adaptor.getOperands();
  // A null Value stands for a missing enable. The check admits one or two inputs, so a size other
  // than 2 means that only the property was given.
  Value enable = operands.size() == 2 ? operands[1] : Value();
  // Without a "label" parameter this passes a null attribute, so the op has no label instead of an
  // empty one.
  return OpTy::create(rewriter, op.getLoc(), operands[0], enable,
                      getStringParam(gi, "label"));
}

// As with the assert converter, the ops named in the intrinsic table must be listed here, since
// check and build are defined in this source file.
template class orbek::firrtl::intrinsics::OrbekVerifConverter<
    VerifAssertIntrinsicOp>;
template class orbek::firrtl::intrinsics::OrbekVerifConverter<
    VerifAssumeIntrinsicOp>;
template class orbek::firrtl::intrinsics::OrbekVerifConverter<
    VerifCoverIntrinsicOp>;
template class orbek::firrtl::intrinsics::OrbekVerifConverter<
    VerifEnsureIntrinsicOp>;
template class orbek::firrtl::intrinsics::OrbekVerifConverter<
    VerifRequireIntrinsicOp>;
