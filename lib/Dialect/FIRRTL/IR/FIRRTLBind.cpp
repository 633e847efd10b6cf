//===- FIRRTLBind.cpp - Bind statements -----------------------------------===//
//
// The inner-reference check of `firrtl.bind`: the reference must name, as a
// whole op, an instance that is marked not to be printed where it stands.
//
//===----------------------------------------------------------------------===//

#include "orbek/Dialect/FIRRTL/IR/FIRRTLAsmDirectives.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLOps.h"

using namespace mlir;
using namespace orbek;
using namespace orbek::firrtl;

LogicalResult BindOp::verifyInnerRefs(hw::InnerRefNamespace &ns) {
  // The op's own verifier reports a missing or wrong-kind reference.
  auto ref = dyn_cast_or_null<hw::InnerRefAttr>(getInstanceAttr());
  if (!ref)
    return failure();
  hw::InnerSymTarget target = ns.lookup(ref);
  if (!target)
    return emitError() << "target " << ref << " cannot be resolved";
  if (!target.isOpOnly())
    return emitError() << "target " << ref << " is not an operation";
  auto instance = dyn_cast<InstanceOp>(target.getOp());
  if (!instance)
    return emitError() << "target " << ref << " is not an instance";
  if (!instance.getDoNotPrint())
    return emitError() << "target " << ref << " is not marked doNotPrint";
  return success();
}

//   <@Module::@name> {attrs}
void BindOp::print(OpAsmPrinter &p) {
  if (!getInstanceAttr()) {
    p.printGenericOp(*this, /*printOpName=*/false);
    return;
  }
  p << ' ';
  p.printStrippedAttrOrType(getInstanceAttr());
  p.printOptionalAttrDict((*this)->getAttrs(), {"instance"});
}

ParseResult BindOp::parse(OpAsmParser &parser, OperationState &result) {
  return parseCustomOrGenericOp(parser, result, [&]() -> ParseResult {
    hw::InnerRefAttr instance;
    if (parser.parseCustomAttributeWithFallback(instance))
      return failure();
    result.getOrAddProperties<Properties>().instance = instance;
    return parseOptionalCheckedAttrDict(parser, result);
  });
}
