//===- FIRRTLGenericIntrinsic.cpp - Checks of generic intrinsics ---------===//

#include "orbek/Dialect/FIRRTL/Transforms/FIRRTLGenericIntrinsic.h"
#include "orbek/Support/APIntZeroWidth.h"
#include "mlir/IR/Builders.h"

using namespace mlir;
using namespace orbek;
using namespace orbek::firrtl;

// Starts a diagnostic with the intrinsic's name; callers append text that begins with a blank.
// Returned as a ParseResult, the diagnostic turns into a failure and is reported, which is why the
// checks below can simply return the stream expression.
InFlightDiagnostic GenericIntrinsic::emitError() {
  return op.emitError(getName());
}

unsigned GenericIntrinsic::getNumInputs() { return op->getNumOperands(); }

// Scans in declaration order, so the first of two parameters with the same name wins. Entries that
// are not parameter declarations or have no name are skipped. The result is null both for an
// unknown name and for an op without a parameter list.
ParamDeclAttr GenericIntrinsic::getParamByName(StringRef name) {
  ArrayAttr params = op.getParametersAttr();
  if (!params)
    return {};
  for (Attribute attr : params)
    if (auto param = dyn_cast<ParamDeclAttr>(attr))
      if (param.getName() && param.getName().getValue() == name)
        return param;
  return {};
}

// Gives the parameter as a 64-bit attribute, or null when there is no integer of that name.
IntegerAttr GenericIntrinsic::getParamAsUInt64Attr(StringRef name) {
  auto value = getParamValue<IntegerAttr>(name);
  if (!value)
    return {};
  // The bits are taken as unsigned whatever the parameter's own type says: an i8 with all bits set
  // stands for 255, not for -1.
  llvm::APSInt bits(value.getValue(), /*isUnsigned=*/true);
  return IntegerAttr::get(IntegerType::get(op.getContext(), 64),
                          extOrTruncZeroWidth(bits, 64));
}

/// The count error shared by inputs and parameters: "instead of n" or, for a
/// range, "instead of  between n and n + c" (the doubled blank is the
/// established text).
static ParseResult checkCount(GenericIntrinsic &gi, size_t actual, unsigned n,
                              unsigned c, StringRef what) {
  // `c` is the number of optional extras and both ends are included: n = 2 and c = 1 accept 2 or
  // 3, and 4 is refused with " between 2 and 3".
  unsigned upper = n + c;
  if (n <= actual && actual <= upper)
    return success();
  auto diag = gi.emitError();
  diag << " has " << actual << " " << what << " instead of ";
  if (c == 0)
    diag << n;
  else
    diag << " between " << n << " and " << upper;
  return diag;
}

ParseResult GenericIntrinsic::hasNInputs(unsigned n, unsigned c) {
  return checkCount(*this, getNumInputs(), n, c, "inputs");
}

// A missing parameter list counts as zero parameters, so it passes when n is 0.
ParseResult GenericIntrinsic::hasNParam(unsigned n, unsigned c) {
  ArrayAttr params = op.getParametersAttr();
  return checkCount(*this, params ? params.size() : 0, n, c, "parameters");
}

// An intrinsic without a result and one whose result is not a bundle get the same error. The
// result is tested first because its type can only be asked for when it exists.
ParseResult GenericIntrinsic::hasNOutputElements(unsigned n) {
  auto bundle = op.getResult() ? dyn_cast<BundleType>(op.getResult().getType())
                               : BundleType();
  if (!bundle)
    return emitError() << " missing output bundle";
  if (bundle.getNumElements() != n)
    return emitError() << " has " << bundle.getNumElements()
                       << " output elements instead of " << n;
  return success();
}

ParseResult GenericIntrinsic::hasNoOutput() {
  if (op.getResult())
    return emitError() << " should not have outputs";
  return success();
}

ParseResult GenericIntrinsic::hasOutput() {
  if (!op.getResult())
    return emitError() << " missing output";
  return success();
}

// `optional` excuses only absence. A parameter that is present must have a value of the right kind
// even when it is optional, so a converter that reads it after this check finds either nothing or
// the kind it expects.
ParseResult
GenericIntrinsic::checkNamedParam(StringRef name, bool optional, StringRef kind,
                                  function_ref<bool(Attribute)> isKind) {
  ParamDeclAttr param = getParamByName(name);
  if (!param) {
    if (optional)
      return success();
    return emitError() << " is missing parameter " << name;
  }
  // A declaration without a value cannot be read as any kind.
  if (!param.getValue())
    return emitError() << " has parameter '" << param.getName()
                       << "' which should be " << kind << " but has no value";
  if (!isKind(param.getValue()))
    return emitError() << " has parameter '" << param.getName()
                       << "' which should be " << kind << " but is not";
  return success();
}

ParseResult GenericIntrinsic::namedParam(StringRef name, bool optional) {
  return checkNamedParam(name, optional, "a string",
                         [](Attribute attr) { return isa<StringAttr>(attr); });
}

ParseResult GenericIntrinsic::namedIntParam(StringRef name, bool optional) {
  return checkNamedParam(name, optional, "an integer",
                         [](Attribute attr) { return isa<IntegerAttr>(attr); });
}

// Inputs are numbered from 0, and the bound is tested before the operand is fetched: with two
// inputs, n = 2 reports a missing input. `message` completes the sentence " input n ..." and is
// used only when the predicate refuses the type.
ParseResult
GenericIntrinsic::checkInputType(unsigned n, const Twine &message,
                                 function_ref<bool(Type)> predicate) {
  if (n >= getNumInputs())
    return emitError() << " missing input " << n;
  if (!predicate(op->getOperand(n).getType()))
    return emitError() << " input " << n << " " << message;
  return success();
}

ParseResult GenericIntrinsic::hasResetInput(unsigned n) {
  return checkInputType(n, "must be reset type", [](Type type) {
    // A type outside the FIRRTL base types gives null here and so fails the check like any other
    // wrong type.
    auto base = dyn_cast<FIRRTLBaseType>(type);
    return base && base.isResetType();
  });
}

// Tests from the outside in: a bundle result, enough elements, the name at position n, then the
// element's type. Each step relies on the one before, and only the first problem is reported.
// Position matters as well as name, so the right elements in another order are refused.
ParseResult
GenericIntrinsic::checkOutputElement(unsigned n, StringRef name,
                                     const Twine &message,
                                     function_ref<bool(Type)> predicate) {
  auto bundle = op.getResult() ? dyn_cast<BundleType>(op.getResult().getType())
                               : BundleType();
  if (!bundle)
    return emitError() << " missing output bundle";
  if (n >= bundle.getNumElements())
    return emitError() << " missing output element " << n;
  StringRef actual = bundle.getElement(n).name.getValue();
  if (actual != name)
    return emitError() << " output element " << n << " is named " << actual
                       << " not " << name;
  if (!predicate(bundle.getElementTypePreservingConst(n)))
    return emitError() << " output element " << n << " " << message;
  return success();
}

ParseResult GenericIntrinsic::hasOutputElement(unsigned n, StringRef name) {
  // The predicate accepts every type, so the empty message is never printed.
  return checkOutputElement(n, name, "", [](Type) { return true; });
}
