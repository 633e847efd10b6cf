//===- FIRRTLVerifSyntax.cpp - Name syntax of statements ------------------===//

#include "orbek/Dialect/FIRRTL/IR/FIRRTLVerifSyntax.h"
#include "mlir/IR/Builders.h"

using namespace mlir;
using namespace orbek::firrtl;

// Leaves `attrs` with a "name" entry in every case: `{}` or no dictionary at all gives name = "",
// the value printElideEmptyName leaves out again. The parse result is passed on unchanged, so the
// caller must still test it.
ParseResult orbek::firrtl::parseVerifAttrs(OpAsmParser &parser,
                                           NamedAttrList &attrs) {
  ParseResult result = parser.parseOptionalAttrDict(attrs);
  if (!attrs.get("name"))
    attrs.append("name", parser.getBuilder().getStringAttr(""));
  return result;
}

void orbek::firrtl::printElideEmptyName(OpAsmPrinter &printer, Operation *op,
                                        DictionaryAttr,
                                        ArrayRef<StringRef> extraElides) {
  SmallVector<StringRef, 4> elides(extraElides);
  // Inherent on the statements that keep it in their properties,
  // discardable on any other op.
  Attribute name;
  if (std::optional<Attribute> inherent = op->getInherentAttr("name"))
    name = *inherent;
  if (!name)
    name = op->getDiscardableAttr("name");
  // Only an empty string is hidden. A missing name or one that is not a string adds nothing to the
  // elided keys, so an odd value stays visible in the text.
  if (auto text = dyn_cast_or_null<StringAttr>(name); text && text.empty())
    elides.push_back("name");
  printer.printOptionalAttrDict(op->getAttrDictionary().getValue(), elides);
}
