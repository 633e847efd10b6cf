//===- CHIRRTLOps.cpp - Generated ops and assembly helpers of chirrtl -----===//
//
// The custom directives of the chirrtl ops' formats, then the generated op
// definitions. The ops' own hooks live in CHIRRTLMemories.cpp and
// CHIRRTLPorts.cpp.
//
//===----------------------------------------------------------------------===//

#include "orbek/Dialect/FIRRTL/IR/CHIRRTLOps.h"
#include "FIRRTLOpBuilders.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLAsmDirectives.h"
#include "orbek/Support/ImplicitSSAName.h"
#include "mlir/IR/Builders.h"

using namespace mlir;
using namespace orbek;
using namespace orbek::chirrtl;
using namespace orbek::firrtl;

/// Parses an optional attribute dictionary, checking the entries that name
/// inherent attributes of the op `opName` (unchecked, an entry of the wrong
/// kind would be dropped silently when it moves into the properties), and
/// adds empty `annotations` when it has none.
static ParseResult parseCheckedAttrDict(OpAsmParser &parser,
                                        NamedAttrList &attrs,
                                        StringRef opName) {
  SMLoc loc = parser.getCurrentLocation();
  bool parsed = succeeded(parser.parseOptionalAttrDict(attrs));
  if (!attrs.get("annotations"))
    attrs.append("annotations", parser.getBuilder().getArrayAttr({}));
  if (!parsed)
    return failure();
  OperationName name(opName, parser.getContext());
  return name.verifyInherentAttrs(attrs, [&] {
    return parser.emitError(loc) << "'" << opName << "' op ";
  });
}

/// Prints the op's whole dictionary without `elides` and without an empty
/// `annotations`. Of `formatAttrs`, the attributes the op's format prints
/// elsewhere, only the op's inherent ones are left out: a discardable
/// attribute of the same name is printed.
static void printAttrDictWithout(OpAsmPrinter &p, Operation *op,
                                 SmallVectorImpl<StringRef> &elides,
                                 ArrayRef<StringRef> formatAttrs) {
  ArrayRef<StringAttr> inherent = op->getName().getAttributeNames();
  for (StringRef name : formatAttrs)
    if (llvm::any_of(inherent,
                     [&](StringAttr attr) { return attr.getValue() == name; }))
      elides.push_back(name);
  auto annos = dyn_cast_or_null<ArrayAttr>(op->getAttr("annotations"));
  if (annos && annos.empty())
    elides.push_back("annotations");
  p.printOptionalAttrDict(op->getAttrDictionary().getValue(), elides);
}

//===----------------------------------------------------------------------===//
// The attribute dictionary of the memory declarations
//===----------------------------------------------------------------------===//

/// An optional dictionary, completed with empty `annotations` and, when it
/// has no `name`, with the name that the result's SSA name gives (empty for
/// a numbered result).
static ParseResult parseCHIRRTLOp(OpAsmParser &parser, NamedAttrList &attrs,
                                  StringRef opName) {
  if (parseCheckedAttrDict(parser, attrs, opName))
    return failure();
  (void)inferImplicitSSAName(parser, attrs);
  return success();
}

/// Leaves out `name` when the printed result name gives it back, and what
/// the format prints elsewhere.
static void printCHIRRTLOp(OpAsmPrinter &p, Operation *op, DictionaryAttr,
                           StringRef) {
  SmallVector<StringRef> elides{"nameKind"};
  elideImplicitSSAName(p, op, op->getAttrDictionary(), elides);
  printAttrDictWithout(p, op, elides, {"inner_sym", "ruw"});
}

//===----------------------------------------------------------------------===//
// Memory and debug ports
//===----------------------------------------------------------------------===//

/// `Infer`, `Read`, `Write` or `ReadWrite`, as a keyword or a string. An
/// empty string sets no direction.
static ParseResult parseMemoryPortDirection(OpAsmParser &parser,
                                            MemDirAttrAttr &direction) {
  SMLoc loc = parser.getCurrentLocation();
  std::string text;
  StringRef keyword;
  if (succeeded(parser.parseOptionalKeyword(
          &keyword, {"Infer", "Read", "Write", "ReadWrite"}))) {
    text = keyword.str();
  } else {
    StringAttr string;
    OptionalParseResult parsed =
        parser.parseOptionalAttribute(string, parser.getBuilder().getNoneType());
    if (!parsed.has_value())
      return parser.emitError(loc)
             << "expected string or keyword containing one of the following "
                "enum values for attribute 'direction' [Infer, Read, Write, "
                "ReadWrite]";
    if (failed(*parsed))
      return failure();
    text = string.getValue().str();
  }
  if (text.empty())
    return success();
  std::optional<MemDirAttr> value = symbolizeMemDirAttr(text);
  // "attribute specification" is this op's own wording for a direction
  // text that names no direction; keep it as it stands.
  if (!value)
    return parser.emitError(loc)
           << "invalid direction attribute specification: \"" << text << '"';
  direction = MemDirAttrAttr::get(parser.getContext(), *value);
  return success();
}

static void printMemoryPortDirection(OpAsmPrinter &p, Operation *,
                                     MemDirAttrAttr direction) {
  // Only unverified IR lacks a direction; the empty string reads back as
  // none.
  if (!direction) {
    p.printString("");
    return;
  }
  p << stringifyMemDirAttr(direction.getValue());
}

/// An optional dictionary, completed with empty `annotations`.
static ParseResult parseMemoryPortAttrDict(OpAsmParser &parser,
                                           NamedAttrList &attrs,
                                           StringRef opName) {
  return parseCheckedAttrDict(parser, attrs, opName);
}

static void printMemoryPortAttrDict(OpAsmPrinter &p, Operation *op,
                                    DictionaryAttr, StringRef) {
  SmallVector<StringRef> elides;
  printAttrDictWithout(p, op, elides, {"direction"});
}

#define GET_OP_CLASSES
#include "orbek/Dialect/FIRRTL/IR/CHIRRTL.cpp.inc"
