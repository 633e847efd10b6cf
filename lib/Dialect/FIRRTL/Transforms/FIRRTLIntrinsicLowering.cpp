//===- FIRRTLIntrinsicLowering.cpp - Registry and driver -----------------===//
//
// The driver runs MLIR's partial dialect conversion over a module with one
// pattern that looks each generic intrinsic's name up in the registry. A
// converter may replace a result by a value of another, equivalent type; the
// type converter's materialization then gives the old users a wire of the old
// type, driven by the new value.
//
//===----------------------------------------------------------------------===//

#include "orbek/Dialect/FIRRTL/Transforms/FIRRTLIntrinsicLowering.h"
#include "orbek/Dialect/FIRRTL/Utils/FIRRTLConnectEmission.h"
#include "mlir/IR/Verifier.h"
#include "mlir/Transforms/DialectConversion.h"
#include "llvm/Support/ErrorHandling.h"

using namespace mlir;
using namespace orbek;
using namespace orbek::firrtl;

// The matching definition for an explicitly declared type ID, so that the interface is identified
// by one object across libraries.
MLIR_DEFINE_EXPLICIT_TYPE_ID(orbek::firrtl::IntrinsicLoweringDialectInterface)

//===----------------------------------------------------------------------===//
// Converters
//===----------------------------------------------------------------------===//

void IntrinsicConverter::anchor() {}

// A converter overrides either checkAndConvert() as a whole or both check() and convert(). These
// defaults are reached only when it did neither, and they stop the program instead of leaving the
// intrinsic half handled.
bool IntrinsicConverter::check(GenericIntrinsic) {
  llvm::report_fatal_error("check() or checkAndConvert() must be implemented");
}

void IntrinsicConverter::convert(GenericIntrinsic, GenericIntrinsicOpAdaptor,
                                 PatternRewriter &) {
  llvm::report_fatal_error(
      "convert() or checkAndConvert() must be implemented");
}

// check() returns true when something is wrong, as the ParseResult checks do, hence the inverted
// test. Nothing is rewritten unless it returns false.
LogicalResult
IntrinsicConverter::checkAndConvert(GenericIntrinsic gi,
                                    GenericIntrinsicOpAdaptor adaptor,
                                    PatternRewriter &rewriter) {
  if (check(gi))
    return failure();
  return convertChecked(gi, adaptor, rewriter);
}

// convert() returns nothing, so a converter of this plain kind has to find every reason to refuse
// in check(); after that the conversion counts as done. Converters that build an op override this
// step to refuse later.
LogicalResult
IntrinsicConverter::convertChecked(GenericIntrinsic gi,
                                   GenericIntrinsicOpAdaptor adaptor,
                                   PatternRewriter &rewriter) {
  convert(gi, adaptor, rewriter);
  return success();
}

// Replaces without comparing results or types. convertChecked() below does not come through here,
// as it needs the new op in hand before the replacement.
void IntrinsicBuildingConverter::convert(GenericIntrinsic gi,
                                         GenericIntrinsicOpAdaptor adaptor,
                                         PatternRewriter &rewriter) {
  rewriter.replaceOp(gi.getOp(), build(gi, adaptor, rewriter)->getResults());
}

// Builds the new op first, then judges it against the old one, and replaces only when it fits. Up
// to the last step the old op still has its users, so a refusal only has to remove the new op.
LogicalResult
IntrinsicBuildingConverter::convertChecked(GenericIntrinsic gi,
                                           GenericIntrinsicOpAdaptor adaptor,
                                           PatternRewriter &rewriter) {
  Operation *op = gi.getOp();
  Operation *newOp = build(gi, adaptor, rewriter);
  // The argument is ignored. It exists so that a call can emit its diagnostic inside the same
  // return statement, and the outcome is failure whatever the argument holds.
  auto reject = [&](LogicalResult) {
    rewriter.eraseOp(newOp);
    return failure();
  };
  // The checks leave room for inputs the new op does not take; its own
  // verifier reports them.
  if (failed(mlir::verify(newOp, /*verifyRecursively=*/false)))
    return reject(failure());
  // Must come before the loop below, because zip stops at the shorter list and would let surplus
  // results go unchecked.
  if (newOp->getNumResults() != op->getNumResults())
    return reject(newOp->getNumResults() ? gi.hasOutput() : gi.hasNoOutput());
  // A different type is acceptable only if a wire of the old type can carry the new value. This is
  // the same test bridgeThroughWire applies, so a mismatch is reported here with the intrinsic's
  // name and not later as a failed materialization.
  for (auto [oldResult, newResult] :
       llvm::zip(op->getResults(), newOp->getResults()))
    if (oldResult.getType() != newResult.getType() &&
        !canBridgeIntrinsicResult(oldResult.getType(), newResult.getType()))
      return reject(gi.emitError()
                    << " output of type " << oldResult.getType()
                    << " cannot hold a result of type " << newResult.getType());
  rewriter.replaceOp(op, newOp->getResults());
  return success();
}

//===----------------------------------------------------------------------===//
// Registry
//===----------------------------------------------------------------------===//

const IntrinsicConverter *IntrinsicLowerings::lookup(StringRef name) const {
  // The keys are attributes uniqued in the context, so the name is turned into one before the
  // search. The registry keeps ownership of the converter it returns; null means that the name is
  // not registered.
  auto it = conversions.find(StringAttr::get(context, name));
  return it == conversions.end() ? nullptr : it->second.get();
}

// The arguments are not interchangeable: the requested type is the one that has to be the larger.
// Types outside the FIRRTL base types are never bridged, so callers that also accept identical
// types must compare them first, as convertChecked() does.
bool orbek::firrtl::canBridgeIntrinsicResult(Type requested, Type actual) {
  auto requestedBase = dyn_cast<FIRRTLBaseType>(requested);
  auto actualBase = dyn_cast<FIRRTLBaseType>(actual);
  return requestedBase && actualBase &&
         areTypesEquivalent(requestedBase, actualBase) &&
         isTypeLarger(requestedBase, actualBase);
}

/// A wire of the requested type driven by the one input, when the input can
/// stand for it; null otherwise.
static Value bridgeThroughWire(OpBuilder &builder, Type type,
                               ValueRange inputs, Location loc) {
  // The size test comes first because front() needs an element.
  if (inputs.size() != 1 ||
      !canBridgeIntrinsicResult(type, inputs.front().getType()))
    return {};
  // The wire has no name of its own and is marked droppable, so it makes no claim to survive under
  // a name.
  auto wire = WireOp::create(builder, loc, type, "",
                             NameKindEnum::DroppableName,
                             ArrayRef<Attribute>{}, StringAttr(), false);
  // The wire is the destination and the new value the source. Users of the old type then read the
  // wire.
  emitConnect(builder, loc, wire.getResult(), inputs.front());
  return wire.getResult();
}

namespace {
/// The one pattern of the driver: looks the op's name up and hands it to the
/// converter registered under it.
struct IntrinsicOpConversion : public OpConversionPattern<GenericIntrinsicOp> {
  // Keeps references to the registry and to the counter in lower(), so both must outlive the
  // pattern set.
  IntrinsicOpConversion(const TypeConverter &typeConverter,
                        MLIRContext *context,
                        const IntrinsicLowerings::ConversionMapTy &conversions,
                        size_t &numConverted, bool allowUnknown)
      : OpConversionPattern(typeConverter, context), conversions(conversions),
        numConverted(numConverted), allowUnknown(allowUnknown) {}

  LogicalResult
  matchAndRewrite(GenericIntrinsicOp op, OpAdaptor adaptor,
                  ConversionPatternRewriter &rewriter) const override {
    // The op's name attribute is itself the key, so no string has to be built.
    auto it = conversions.find(op.getIntrinsicAttr());
    if (it == conversions.end()) {
      // A plain failure means no match and prints nothing. It agrees with the target in lower(),
      // where such an op is legal when unknown names are allowed.
      if (allowUnknown)
        return failure();
      return op.emitError("unknown intrinsic ") << op.getIntrinsicAttr();
    }
    if (failed(it->second->checkAndConvert(GenericIntrinsic(op), adaptor,
                                           rewriter)))
      return failure();
    // Counted only after the converter succeeded, so refused intrinsics do not show up in the
    // total.
    ++numConverted;
    return success();
  }

  const IntrinsicLowerings::ConversionMapTy &conversions;
  // A reference, so that the const matchAndRewrite can advance it and lower() can still read it
  // after the patterns have been moved away.
  size_t &numConverted;
  bool allowUnknown;
};
} // namespace

// Returns how many intrinsics were converted, which may be zero, or failure for a null module or a
// conversion that did not go through.
FailureOr<size_t> IntrinsicLowerings::lower(FModuleOp module,
                                            bool allowUnknown) {
  if (!module)
    return failure();
  ConversionTarget target(*context);
  // Every op is legal by default; the rules for GenericIntrinsicOp below are more specific and
  // take precedence over this one.
  target.markUnknownOpDynamicallyLegal([](Operation *) { return true; });
  if (allowUnknown)
    target.addDynamicallyLegalOp<GenericIntrinsicOp>(
        [this](GenericIntrinsicOp op) {
          // Only a name without a converter is legal. An intrinsic that has a converter must still
          // be converted, so its refusal makes the whole lowering fail even when unknown names are
          // allowed.
          return !conversions.contains(op.getIntrinsicAttr());
        });
  else
    target.addIllegalOp<GenericIntrinsicOp>();

  TypeConverter typeConverter;
  // No type is converted as such. The materializations below are needed only because a converter
  // may replace a result by a value of a different type.
  typeConverter.addConversion([](Type type) { return type; });
  // Serves users of a replaced result that still expect the old type.
  typeConverter.addSourceMaterialization(bridgeThroughWire);
  // Serves the other direction, where a pattern asks for an operand whose producer was replaced by
  // a value of another type. This form of the callback works on lists, so exactly one type is
  // accepted, and an empty list says that no bridge was possible.
  typeConverter.addTargetMaterialization(
      [](OpBuilder &builder, TypeRange types, ValueRange inputs,
         Location loc) -> SmallVector<Value> {
        if (types.size() != 1)
          return {};
        if (Value bridged = bridgeThroughWire(builder, types.front(), inputs,
                                              loc))
          return {bridged};
        return {};
      });

  size_t numConverted = 0;
  RewritePatternSet patterns(context);
  // `conversions` and `numConverted` are passed on by reference; the count is complete once the
  // conversion below returns.
  patterns.add<IntrinsicOpConversion>(typeConverter, context, conversions,
                                      numConverted, allowUnknown);
  if (failed(applyPartialConversion(module, target, std::move(patterns))))
    return failure();
  return numConverted;
}

//===----------------------------------------------------------------------===//
// Dialect interfaces
//===----------------------------------------------------------------------===//

IntrinsicLoweringDialectInterface::~IntrinsicLoweringDialectInterface() =
    default;

void IntrinsicLoweringInterfaceCollection::populateIntrinsicLowerings(
    IntrinsicLowerings &lowering) const {
  // Each dialect that offers the interface adds its converters to the same registry.
  for (const IntrinsicLoweringDialectInterface &interface : *this)
    interface.populateIntrinsicLowerings(lowering);
}

void FIRRTLIntrinsicLoweringDialectInterface::populateIntrinsicLowerings(
    IntrinsicLowerings &lowering) const {
  populateFIRRTLIntrinsicLowerings(lowering);
}
