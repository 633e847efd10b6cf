#include "orbek/Support/ImplicitSSAName.h"
#include "mlir/IR/Builders.h"
#include "llvm/ADT/SmallString.h"
#include "llvm/ADT/StringExtras.h"

using namespace mlir;

/// The name an SSA result name stands for: numbered results are anonymous.
static StringRef nameFromSSAName(StringRef ssaName) {
  if (!ssaName.empty() && llvm::isDigit(ssaName.front()))
    return "";
  return ssaName;
}

bool orbek::inferImplicitSSAName(OpAsmParser &parser, NamedAttrList &attrs) {
  if (attrs.get("name") || parser.getNumResults() == 0)
    return false;
  StringRef ssaName = parser.getResultName(0).first;
  attrs.append("name",
               StringAttr::get(parser.getContext(), nameFromSSAName(ssaName)));
  return true;
}

ParseResult orbek::parseImplicitSSAName(OpAsmParser &parser,
                                        NamedAttrList &attrs) {
  if (parser.parseOptionalAttrDict(attrs))
    return failure();
  inferImplicitSSAName(parser, attrs);
  return success();
}

void orbek::elideImplicitSSAName(OpAsmPrinter &printer, Operation *op,
                                 DictionaryAttr attrs,
                                 SmallVectorImpl<StringRef> &elides) {
  if (op->getNumResults() == 0)
    return;
  auto name = attrs.getAs<StringAttr>("name");
  if (!name)
    return;

  // Print the result as the printer will, then read it back the way the
  // parser does: without the sigil and without a `#n` result-group index.
  SmallString<32> printed;
  llvm::raw_svector_ostream os(printed);
  printer.printOperand(op->getResult(0), os);
  StringRef ssaName = StringRef(printed).drop_front().split('#').first;
  if (nameFromSSAName(ssaName) == name.getValue())
    elides.push_back("name");
}

void orbek::printImplicitSSAName(OpAsmPrinter &printer, Operation *op,
                                 DictionaryAttr attrs,
                                 ArrayRef<StringRef> extraElides) {
  SmallVector<StringRef> elides(extraElides);
  elideImplicitSSAName(printer, op, attrs, elides);
  printer.printOptionalAttrDict(attrs.getValue(), elides);
}
