//===- FIRRTLProbeOps.cpp - Probes and references -------------------------===//
//
// Result-type rules, layer checks and the other hand-written checks of the
// probe and reference ops.
//
//===----------------------------------------------------------------------===//

#include "orbek/Dialect/FIRRTL/IR/FIRRTLAsmDirectives.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLFlow.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLLayers.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLOps.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLSingleConnect.h"
#include "orbek/HW/FieldIDTypeInterface.h"
#include "orbek/HW/HWOps.h"

using namespace mlir;
using namespace orbek;
using namespace orbek::firrtl;
using OptLoc = std::optional<Location>;

/// Emits `message` at `loc` when there is one; always returns null.
static FIRRTLType emitInferRetTypeError(OptLoc loc, const Twine &message) {
  // Inference may run without a location when the caller wants just the answer, as
  // `RefSubOp::verify` does; the failure is then silent and shows only as the null type.
  if (loc)
    mlir::emitError(*loc, message);
  return {};
}

/// As above, with a type streamed after the message.
static FIRRTLType emitInferRetTypeError(OptLoc loc, const Twine &message,
                                        Type type) {
  if (loc)
    mlir::emitError(*loc, message) << type;
  return {};
}

// Shared by the resolve check and the force and release checks, which all compare a reference's
// layers with those in effect at the op.
static constexpr const char *missingLayersNote = "missing layer requirements";

//===----------------------------------------------------------------------===//
// firrtl.ref.send, firrtl.ref.resolve
//===----------------------------------------------------------------------===//

FIRRTLType RefSendOp::inferReturnType(ValueRange operands, DictionaryAttr,
                                      OpaqueProperties, RegionRange,
                                      OptLoc loc) {
  // Inference can run on an op that is not yet verified, so a missing operand yields a null type
  // instead of an out-of-range access.
  if (operands.empty())
    return {};
  Type type = operands[0].getType();
  auto base = dyn_cast<FIRRTLBaseType>(type);
  if (!base)
    return emitInferRetTypeError(loc, "ref.send operand must be base type, not ",
                                 type);
  // A probe reads its value in one direction, so flips are removed from the probed type. The
  // result starts out read-only and without a layer.
  return RefType::get(base.getPassiveType(), /*forceable=*/false,
                      /*layer=*/{});
}

FIRRTLType RefResolveOp::inferReturnType(ValueRange operands, DictionaryAttr,
                                         OpaqueProperties, RegionRange,
                                         OptLoc loc) {
  if (operands.empty())
    return {};
  Type type = operands[0].getType();
  auto ref = dyn_cast<RefType>(type);
  if (!ref)
    return emitInferRetTypeError(loc, "ref.resolve operand must be ref type, not ",
                                 type);
  // Resolving unwraps the reference: a `!firrtl.probe<uint<8>>` yields `uint<8>`, and a read-write
  // probe of that type yields the same.
  return ref.getType();
}

LogicalResult RefResolveOp::verify() {
  // The reference's layers are the requirement and the ambient layers are what is available. A
  // probe that needs layer @A therefore cannot be resolved where @A is not in effect.
  return checkLayerCompatibility(
      getOperation(), getLayersFor(getRef()), getAmbientLayersAt(getOperation()),
      "ambient layers are insufficient to resolve reference",
      missingLayersNote);
}

//===----------------------------------------------------------------------===//
// firrtl.ref.sub
//===----------------------------------------------------------------------===//

FIRRTLType RefSubOp::inferReturnType(Type input, unsigned index, OptLoc loc) {
  auto ref = dyn_cast<RefType>(input);
  if (!ref)
    return emitInferRetTypeError(loc, "input must be of reference type");
  FIRRTLBaseType probed = ref.getType();
  if (!probed)
    return emitInferRetTypeError(loc, "input must be of reference type");

  // The element type is worked out first and wrapped in a reference again at the end, so both
  // aggregate kinds share the same flag handling.
  FIRRTLBaseType selected;
  if (auto vector = type_dyn_cast<FVectorType>(probed)) {
    // Indices start at zero: for a vector of two elements, 0 and 1 are accepted and 2 is rejected.
    if (index >= vector.getNumElements()) {
      if (loc)
        mlir::emitError(*loc) << "out of range index '" << index
                              << "' in RefType of vector type " << input;
      return {};
    }
    FIRRTLBaseType element = vector.getElementType();
    // Constness of the aggregate carries over to its parts. An element of a const vector is const
    // even if the element type itself is not marked so, and a const element stays const in a
    // non-const vector.
    selected = element.getConstType(vector.isConst() || element.isConst());
  } else if (auto bundle = type_dyn_cast<BundleType>(probed)) {
    if (index >= bundle.getNumElements())
      return emitInferRetTypeError(
          loc, "subfield element index is greater than the number of fields "
               "in the bundle type");
    FIRRTLBaseType field = bundle.getElement(index).type;
    selected = field.getConstType(bundle.isConst() || field.isConst());
  } else {
    return emitInferRetTypeError(
        loc, "ref.sub op requires a RefType of vector or bundle base type");
  }
  // Indexing changes just the probed type. Element 1 of a read-write probe of `vector<uint<8>, 2>`
  // is a read-write probe of `uint<8>` with the same layer.
  return RefType::get(selected, ref.getForceable(), ref.getLayer());
}

FIRRTLType RefSubOp::inferReturnType(ValueRange operands, DictionaryAttr,
                                     OpaqueProperties properties, RegionRange,
                                     OptLoc loc) {
  if (operands.empty() || !properties)
    return {};
  // The index is a property, not an operand, so it comes through the untyped properties pointer,
  // which must point to this op's own `Properties`. It may still be unset on an op that is being
  // built or has not been verified.
  IntegerAttr index = properties.as<Properties *>()->index;
  if (!index)
    return {};
  // The value is brought to 32 bits and read as unsigned to fit the parameter. An `i32` of -1 thus
  // becomes 4294967295 and is caught by the bounds checks.
  return inferReturnType(operands[0].getType(),
                         index.getValue().zextOrTrunc(32).getZExtValue(), loc);
}

LogicalResult RefSubOp::verify() {
  // The inferred-type check compares the probed types up to aliases, and
  // ignores the reference's own flags; without this a read-only probe could
  // be indexed into a read-write one, or lose its layer. An inference
  // failure is left to that check, which reports it.
  auto inferred = dyn_cast_or_null<RefType>(
      inferReturnType(getInput().getType(), getIndex(), std::nullopt));
  // No location was passed to the inference above, so a failure there emits nothing and leaves
  // `inferred` null, which the condition below lets through.
  RefType declared = getResult().getType();
  if (inferred && (inferred.getForceable() != declared.getForceable() ||
                   inferred.getLayer() != declared.getLayer()))
    return emitOpError("result type ")
           << declared << " does not match the inferred type " << inferred;
  return success();
}

//   %e = firrtl.ref.sub %p[1] {attrs} : !firrtl.probe<vector<uint<8>, 2>>
ParseResult RefSubOp::parse(OpAsmParser &parser, OperationState &result) {
  return parseCustomOrGenericOp(parser, result, [&]() -> ParseResult {
    OpAsmParser::UnresolvedOperand input;
    IntegerAttr index;
    Type inputType;
    if (parser.parseOperand(input) || parser.parseLSquare() ||
        parseBareI32Attr(parser, index) || parser.parseRSquare())
      return failure();
    // The index and the resolved input must both be in `result` before the result type is inferred
    // at the end, since the inference reads them from there.
    result.getOrAddProperties<Properties>().index = index;
    if (parseOptionalCheckedAttrDict(parser, result) || parser.parseColon() ||
        parseAnyType(parser, inputType) ||
        parser.resolveOperand(input, inputType, result.operands))
      return failure();
    // The text holds just the input's type; the result type is computed from it and the index.
    return addInferredResultTypes<RefSubOp>(parser, result);
  });
}

// The custom form infers the result type, so one that differs from it, in
// aliases of the probed type, is printed in the generic form.
void RefSubOp::print(OpAsmPrinter &printer) {
  printCustomOrGenericOp(printer, *this, [&] {
    printer << ' ' << getInput() << '[';
    // The index is written as a bare number without `: i32`, which is the form that `parse`
    // expects between the brackets.
    printer.printAttributeWithoutType(getIndexAttr());
    printer << ']';
    // The raw dictionary leaves out attributes stored as properties, so the index is not repeated
    // here.
    printer.printOptionalAttrDict(
        getOperation()->getRawDictionaryAttrs().getValue());
    printer << " : ";
    printTypeDirect(printer, getInput().getType());
  });
}

//===----------------------------------------------------------------------===//
// firrtl.ref.cast
//===----------------------------------------------------------------------===//

LogicalResult RefCastOp::verify() {
  // The result is its own root, so its layers are those in effect here and
  // the layer of its type.
  return checkLayerCompatibility(getOperation(), getLayersFor(getInput()),
                                 getLayersFor(getResult()),
                                 "cannot discard layer requirements of input "
                                 "reference",
                                 "discarding layer requirements");
}

//===----------------------------------------------------------------------===//
// firrtl.ref.define
//===----------------------------------------------------------------------===//

LogicalResult RefDefineOp::verify() {
  // The flow check comes first, and each later check runs only if the ones before it passed, so
  // one bad define reports a single problem.
  if (failed(checkConnectFlow(getOperation())))
    return failure();

  // A destination is defined once; there is no last-connect override.
  if (failed(checkSingleConnect(*this)))
    return failure();
  Value dest = getDest();

  // A define sets a whole reference at its root. The two checks look at the op that directly
  // produces the destination; a block argument, such as a port, has no defining op and passes
  // both.
  if (dest.getDefiningOp<RefSubOp>())
    return emitError(
        "destination reference cannot be a sub-element of a reference");
  if (dest.getDefiningOp<RefCastOp>())
    return emitError(
        "destination reference cannot be a cast of another reference");

  // The direction is the reverse of a resolve: here the ambient layers are the requirement and the
  // destination must carry them. A define under layer @A to a destination that carries no layers
  // is rejected, as its users could not tell that @A is needed.
  return checkLayerCompatibility(getOperation(),
                                 getAmbientLayersAt(getOperation()),
                                 getLayersFor(dest),
                                 "has more layer requirements than destination",
                                 "additional layers required");
}

//===----------------------------------------------------------------------===//
// firrtl.ref.rwprobe
//===----------------------------------------------------------------------===//

LogicalResult RWProbeOp::verifyInnerRefs(hw::InnerRefNamespace &ns) {
  // The invariant check reports a missing or wrong-kind target.
  auto target = dyn_cast_or_null<hw::InnerRefAttr>(getTargetAttr());
  if (!target)
    return failure();

  // Outside any module there is no local target.
  auto module = (*this)->getParentOfType<FModuleLike>();
  // The name stays null outside a module, and the test below treats that like a target in another
  // module.
  StringAttr moduleName =
      module ? SymbolTable::getSymbolName(module) : StringAttr();
  if (!moduleName || target.getModule() != moduleName)
    return emitOpError("has non-local target");

  // The lookup yields a port or an op, possibly with a field inside it. The two branches below
  // find the type of the whole target, and the field is applied afterwards.
  hw::InnerSymTarget resolved = ns.lookup(target);
  if (!resolved)
    return emitOpError("has target that cannot be resolved: ") << target;

  Type candidate;
  // Notes point at the op that owns the symbol; for a port this is narrowed to the port's own
  // location.
  Location noteLoc = resolved.getOp()->getLoc();
  if (resolved.isPort()) {
    auto owner = dyn_cast<FModuleLike>(resolved.getOp());
    // The port number is checked against the owner before it is used to index the port types and
    // locations.
    if (!owner || resolved.getPort() >= owner.getNumPorts())
      return emitOpError("has target that cannot be resolved: ") << target;
    candidate = owner.getPortType(resolved.getPort());
    noteLoc = owner.getPortLocation(resolved.getPort());
  } else {
    auto symbolOp = dyn_cast<hw::InnerSymbolOpInterface>(resolved.getOp());
    Value result = symbolOp ? Value(symbolOp.getTargetResult()) : Value();
    // An op can carry a symbol without having a result that the symbol stands for, and then there
    // is no value to probe.
    if (!result) {
      auto diag = emitOpError("has target that cannot be probed");
      diag.attachNote(noteLoc) << "target resolves here";
      return failure();
    }
    // The target must come before the op in the block that holds it, or
    // before the op of that block that encloses this one.
    Operation *ancestor =
        result.getParentBlock()->findAncestorOpInBlock(*getOperation());
    Operation *targetOp = resolved.getOp();
    // The order of the tests matters: `isBeforeInBlock` requires both ops to be in the same block,
    // so the null and block tests precede it. Equality means that the probe sits inside the target
    // op itself, which does not come before it.
    if (!ancestor || targetOp->getBlock() != ancestor->getBlock() ||
        targetOp == ancestor || !targetOp->isBeforeInBlock(ancestor)) {
      auto diag = emitOpError("is not dominated by target");
      diag.attachNote(noteLoc) << "target here";
      return failure();
    }
    candidate = result.getType();
  }

  // The op declares its result type freely, so it is compared here with what the target really is.
  auto resultType = dyn_cast<RefType>(getOperation()->getResult(0).getType());
  if (!resultType)
    return failure();
  // A symbol may name a field within an aggregate; the field ID narrows the target's type to that
  // part before the comparison.
  Type fieldType = hw::FieldIdImpl::getFinalTypeByFieldID(candidate, resolved.getField());
  FIRRTLBaseType expected = resultType.getType();
  auto base = dyn_cast_or_null<FIRRTLBaseType>(fieldType);
  // Flips in the target are dropped before comparing, while the probed type is taken as declared.
  // Apart from that the types must be identical: a `uint<8>` target does not satisfy a probe of
  // `uint<4>`.
  if (base && base.getPassiveType() == expected)
    return success();
  auto diag = emitOpError("has type mismatch: target resolves to ")
              << fieldType << " instead of expected " << expected;
  diag.attachNote(noteLoc) << "target resolves here";
  return failure();
}

//   %p = firrtl.ref.rwprobe <@Module::@sym> {attrs} : !firrtl.rwprobe<T>
void RWProbeOp::print(OpAsmPrinter &p) {
  // The custom form has no spelling for a missing target, so such an op, which may be printed in a
  // diagnostic, takes the generic form.
  if (!getTargetAttr()) {
    p.printGenericOp(*this, /*printOpName=*/false);
    return;
  }
  p << ' ';
  p.printStrippedAttrOrType(getTargetAttr());
  // The target is already written between the angle brackets, so it is left out of the dictionary.
  p.printOptionalAttrDict((*this)->getAttrs(), {"target"});
  p << " : ";
  p.printType(getOperation()->getResult(0).getType());
}

ParseResult RWProbeOp::parse(OpAsmParser &parser, OperationState &result) {
  return parseCustomOrGenericOp(parser, result, [&]() -> ParseResult {
    hw::InnerRefAttr target;
    RefType type;
    if (parser.parseCustomAttributeWithFallback(target))
      return failure();
    result.getOrAddProperties<Properties>().target = target;
    // Parsing into a `RefType` variable makes the parser itself reject a type of another kind.
    if (parseOptionalCheckedAttrDict(parser, result) || parser.parseColon() ||
        parser.parseType(type))
      return failure();
    // The result type is taken from the text and not inferred, because the target is a symbol that
    // need not be resolvable during parsing. `verifyInnerRefs` compares the two later.
    result.addTypes(type);
    return success();
  });
}

//===----------------------------------------------------------------------===//
// Force and release
//===----------------------------------------------------------------------===//

/// The layers of `dest` must be in effect at `op`.
static LogicalResult checkForceLayers(Operation *op, Value dest,
                                      const Twine &message) {
  // As in a resolve, the destination's layers are the requirement. Forcing a probe that needs
  // layer @A is rejected where @A is not in effect.
  return checkLayerCompatibility(op, getLayersFor(dest),
                                 getAmbientLayersAt(op), message,
                                 missingLayersNote);
}

LogicalResult RefForceOp::verify() {
  return checkForceLayers(getOperation(), getDest(),
                          "has insufficient ambient layers to force its "
                          "reference");
}

LogicalResult RefForceInitialOp::verify() {
  return checkForceLayers(getOperation(), getDest(),
                          "has insufficient ambient layers to force its "
                          "reference");
}

LogicalResult RefReleaseOp::verify() {
  // A release needs the same layers as a force; the checks differ in the message.
  return checkForceLayers(getOperation(), getDest(),
                          "has insufficient ambient layers to release its "
                          "reference");
}

LogicalResult RefReleaseInitialOp::verify() {
  return checkForceLayers(getOperation(), getDest(),
                          "has insufficient ambient layers to release its "
                          "reference");
}

//===----------------------------------------------------------------------===//
// firrtl.xmr.ref, firrtl.xmr.deref
//===----------------------------------------------------------------------===//

/// `ref` of an xmr op must name a `hw.hierpath`.
static LogicalResult verifyHierPathUse(Operation *op, FlatSymbolRefAttr ref,
                                       SymbolTableCollection &symbolTables) {
  // The failure carries no message of its own.
  if (!ref)
    return failure();
  // The search starts at the symbol table nearest to the op and moves outward through the
  // enclosing ones, so a path declared at circuit level is found from inside a module.
  Operation *target = symbolTables.lookupNearestSymbolFrom(op, ref);
  if (!target)
    return op->emitOpError("has an invalid symbol reference");
  // A symbol that exists but names something else, such as a module, gets its own message, apart
  // from a name that is not found.
  if (!isa<hw::HierPathOp>(target))
    return op->emitOpError("does not target a hierpath op");
  return success();
}

LogicalResult XMRRefOp::verifySymbolUses(SymbolTableCollection &symbolTables) {
  return verifyHierPathUse(getOperation(), getRefAttr(), symbolTables);
}

LogicalResult
XMRDerefOp::verifySymbolUses(SymbolTableCollection &symbolTables) {
  // Both xmr ops hold their path as a flat symbol reference, so the same helper checks them; the
  // error is prefixed with the name of the op passed in.
  return verifyHierPathUse(getOperation(), getRefAttr(), symbolTables);
}
