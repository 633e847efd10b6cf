/*
 * Builds, parses and prints IfDefOp, which holds a condition symbol, a then region and an else
 * region. The builder and the parser share one convention: a present else has a block, while an
 * absent else is a region without blocks. The text form is `@COND { ... } else { ... }`, with the
 * else part optional.
 */
#include "orbek/SV/SVOps.h"

using namespace mlir;
using namespace orbek::sv;

#define GET_OP_CLASSES
#include "orbek/SV/SVOps.cpp.inc"

//===----------------------------------------------------------------------===//
// IfDefOp
//===----------------------------------------------------------------------===//

void IfDefOp::build(OpBuilder &builder, OperationState &result,
                    FlatSymbolRefAttr cond, function_ref<void()> thenCtor,
                    function_ref<void()> elseCtor) {
  // createBlock moves the builder into the new block; the guard restores the caller's insertion
  // point on return.
  OpBuilder::InsertionGuard guard(builder);
  result.getOrAddProperties<Properties>().cond = cond;
  Region *thenRegion = result.addRegion();
  Region *elseRegion = result.addRegion();
  builder.createBlock(thenRegion);
  if (thenCtor)
    thenCtor();
  // Without elseCtor the else region stays without blocks; an elseCtor that creates nothing still
  // leaves an empty block.
  if (elseCtor) {
    builder.createBlock(elseRegion);
    elseCtor();
  }
}

void IfDefOp::build(OpBuilder &builder, OperationState &result,
                    StringRef cond, function_ref<void()> thenCtor,
                    function_ref<void()> elseCtor) {
  build(builder, result, FlatSymbolRefAttr::get(builder.getContext(), cond),
        thenCtor, elseCtor);
}

ParseResult IfDefOp::parse(OpAsmParser &parser, OperationState &result) {
  FlatSymbolRefAttr cond;
  if (parser.parseAttribute(cond, getCondAttrName(result.name).getValue(),
                            result.attributes) ||
      parser.parseOptionalAttrDictWithKeyword(result.attributes))
    return failure();

  Region *thenRegion = result.addRegion();
  Region *elseRegion = result.addRegion();
  if (parser.parseRegion(*thenRegion))
    return failure();
  // `{}` parses to a region without blocks, so add the block that build would have created.
  if (thenRegion->empty())
    thenRegion->emplaceBlock();
  if (succeeded(parser.parseOptionalKeyword("else"))) {
    if (parser.parseRegion(*elseRegion))
      return failure();
    // `else {}` needs its block too, or it would look like an absent else.
    if (elseRegion->empty())
      elseRegion->emplaceBlock();
  }
  return success();
}

void IfDefOp::print(OpAsmPrinter &printer) {
  printer << ' ';
  printer.printAttributeWithoutType(getCondAttr());
  printer.printOptionalAttrDictWithKeyword((*this)->getAttrs(),
                                           {getCondAttrName()});
  printer << ' ';
  printer.printRegion(getThenRegion(), /*printEntryBlockArgs=*/false,
                      /*printBlockTerminators=*/false);
  if (hasElse()) {
    printer << " else ";
    printer.printRegion(getElseRegion(), /*printEntryBlockArgs=*/false,
                        /*printBlockTerminators=*/false);
  }
}
