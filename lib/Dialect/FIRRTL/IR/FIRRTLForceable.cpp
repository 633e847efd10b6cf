//===- FIRRTLForceable.cpp - Forceable declarations -------------*- C++ -*-===//
//
// A forceable declaration has its data as result 0 and, exactly when it
// carries the unit attribute `forceable`, a last result that is a read-write
// probe of the data. Switching forceability rebuilds the op generically,
// since all of its state lives in operands, result types and attributes.
//
//===----------------------------------------------------------------------===//

#include "orbek/Dialect/FIRRTL/IR/FIRRTLOpInterfaces.h"

using namespace mlir;
using namespace orbek;
using namespace orbek::firrtl;

RefType firrtl::detail::getForceableResultType(bool forceable, Type type) {
  auto baseType = dyn_cast_or_null<FIRRTLBaseType>(type);
  if (!baseType || !forceable ||
      baseType.getRecursiveTypeProperties().containsConst)
    return {};
  return RefType::get(baseType.getPassiveType(), /*forceable=*/true);
}

LogicalResult firrtl::detail::verifyForceableOp(Forceable op) {
  bool forceable = op.isForceable();
  Value ref = op.getDataRef();
  if (forceable != static_cast<bool>(ref))
    return op.emitOpError("must have ref result iff marked forceable");
  if (!forceable)
    return success();
  auto dataType = dyn_cast<FIRRTLBaseType>(op.getDataRaw().getType());
  if (!dataType)
    return op.emitOpError("has data that is not a base type");
  if (dataType.getRecursiveTypeProperties().containsConst)
    return op.emitOpError("cannot force a declaration of constant type");
  RefType expected = getForceableResultType(true, dataType);
  if (ref.getType() != expected)
    return op.emitOpError("reference result of incorrect type, found ")
           << ref.getType() << ", expected " << expected;
  return success();
}

namespace {
/// A rewriter that notifies no listener, for callers outside a pattern.
struct TrivialPatternRewriter : public PatternRewriter {
  explicit TrivialPatternRewriter(MLIRContext *context)
      : PatternRewriter(context) {}
};
} // namespace

Forceable firrtl::detail::replaceWithNewForceability(Forceable op,
                                                     bool forceable,
                                                     PatternRewriter *rewriter) {
  if (op.isForceable() == forceable)
    return op;

  // The probe result is judged by what the op has, not by its attribute, so
  // that an op whose attribute and results disagree is mended rather than
  // losing its data result.
  bool hasRef = static_cast<bool>(op.getDataRef());
  SmallVector<Type> resultTypes(op->getResultTypes());
  NamedAttrList attributes(op->getAttrDictionary());
  if (forceable) {
    RefType refType = getForceableResultType(true, op.getDataType());
    // A type that cannot be forced has no probe to add.
    if (!refType)
      return op;
    if (!hasRef)
      resultTypes.push_back(refType);
    attributes.set("forceable", UnitAttr::get(op->getContext()));
  } else {
    // A probe that is still used cannot be dropped.
    if (hasRef && !op.getDataRef().use_empty())
      return op;
    if (hasRef)
      resultTypes.pop_back();
    while (attributes.erase("forceable"))
      ;
  }

  std::optional<TrivialPatternRewriter> localRewriter;
  if (!rewriter)
    rewriter = &localRewriter.emplace(op->getContext());
  rewriter->setInsertionPoint(op);

  OperationState state(op->getLoc(), op->getName(), op->getOperands(),
                       resultTypes, attributes.getAttrs(),
                       op->getSuccessors());
  Operation *replacement = rewriter->create(state);

  // A dropped probe result has no uses left to move.
  unsigned numKept =
      std::min(op->getNumResults(), replacement->getNumResults());
  for (unsigned i = 0; i != numKept; ++i)
    rewriter->replaceAllUsesWith(op->getResult(i), replacement->getResult(i));
  rewriter->eraseOp(op);
  // Leave the insertion point where the old op stood, through an iterator
  // that stays valid: just after its replacement.
  rewriter->setInsertionPointAfter(replacement);
  return cast<Forceable>(replacement);
}

void firrtl::detail::forceableAsmResultNames(Forceable op, StringRef name,
                                             OpAsmSetValueNameFn setNameFn) {
  if (name.empty())
    return;
  if (Value data = op.getDataRaw())
    setNameFn(data, name);
  if (op.isForceable())
    if (Value ref = op.getDataRef())
      setNameFn(ref, (name + "_ref").str());
}
