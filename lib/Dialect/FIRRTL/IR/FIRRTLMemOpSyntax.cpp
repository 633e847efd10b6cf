//===- FIRRTLMemOpSyntax.cpp - Textual form of firrtl.mem -----------------===//
//
//   %m_r, %m_w = firrtl.mem sym @m interesting_name Old {depth = 16 : i64,
//                  name = "m", portNames = ["r", "w"], readLatency = 0 : i32,
//                  writeLatency = 1 : i32} : !firrtl.bundle<...>, ...
//
// The inner symbol, name kind and read-under-write behaviour stand before the
// attribute dictionary; `annotations` and `portAnnotations` are left out when
// they hold nothing, and the parser puts them back.
//
//===----------------------------------------------------------------------===//

#include "orbek/Dialect/FIRRTL/IR/FIRRTLAsmDirectives.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLMemories.h"

using namespace mlir;
using namespace orbek;
using namespace orbek::firrtl;

ParseResult MemOp::parse(OpAsmParser &parser, OperationState &result) {
  MLIRContext *context = parser.getContext();
  hw::InnerSymAttr innerSym;
  if (succeeded(parser.parseOptionalKeyword("sym")) &&
      parser.parseCustomAttributeWithFallback(innerSym))
    return failure();
  NameKindEnumAttr nameKind;
  RUWBehaviorAttr ruw;
  (void)parseNameKind(parser, nameKind);
  if (parser.parseCustomAttributeWithFallback(ruw) ||
      parseOptionalCheckedAttrDict(parser, result))
    return failure();

  NamedAttrList &attrs = result.attributes;
  if (innerSym)
    attrs.set(getInnerSymAttrName(result.name), innerSym);
  attrs.set(getNameKindAttrName(result.name), nameKind);
  attrs.set(getRuwAttrName(result.name), ruw);
  if (!attrs.get(getAnnotationsAttrName(result.name)))
    attrs.set(getAnnotationsAttrName(result.name), ArrayAttr::get(context, {}));
  SmallVector<Type> types;
  if (parser.parseColonTypeList(types))
    return failure();
  result.addTypes(types);
  // One empty entry per result that the text binds. That count is whatever
  // number the text spells (MLIR compares it with the types only later), so
  // it is capped by the types read.
  if (!attrs.get(getPortAnnotationsAttrName(result.name))) {
    size_t bound = std::min<size_t>(parser.getNumResults(), types.size());
    SmallVector<Attribute> portAnnos(bound, ArrayAttr::get(context, {}));
    attrs.set(getPortAnnotationsAttrName(result.name),
              ArrayAttr::get(context, portAnnos));
  }
  return success();
}

void MemOp::print(OpAsmPrinter &p) {
  if (hw::InnerSymAttr innerSym = getInnerSymAttr()) {
    p << " sym ";
    p.printStrippedAttrOrType(innerSym);
  }
  if (NameKindEnumAttr nameKind = getNameKindAttr())
    printNameKind(p, *this, nameKind);
  p << ' ';
  if (RUWBehaviorAttr ruw = getRuwAttr())
    p.printStrippedAttrOrType(ruw);
  else
    // Only unverified IR lacks `ruw`; the generic form keeps it exact.
    p << "<<missing ruw>>";

  SmallVector<StringRef> elides{"ruw", "inner_sym", "nameKind"};
  // Left out only when the parser puts back the same array: one empty entry
  // per result.
  ArrayAttr portAnnos = getPortAnnotationsAttr();
  if (portAnnos && portAnnos.size() == getNumResults() &&
      llvm::all_of(portAnnos, [](Attribute entry) {
        auto annos = dyn_cast<ArrayAttr>(entry);
        return annos && annos.empty();
      }))
    elides.push_back("portAnnotations");
  ArrayAttr annos = getAnnotationsAttr();
  if (annos && annos.empty())
    elides.push_back("annotations");
  p.printOptionalAttrDict((*this)->getAttrDictionary().getValue(), elides);

  p << " : ";
  llvm::interleaveComma(getResultTypes(), p);
}
