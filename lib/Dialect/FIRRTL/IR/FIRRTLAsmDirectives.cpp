#include "orbek/Dialect/FIRRTL/IR/FIRRTLAsmDirectives.h"
#include "FIRRTLTypeStorage.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLFolding.h"
#include "mlir/IR/Builders.h"
#include "mlir/Interfaces/InferTypeOpInterface.h"
#include "orbek/Support/ImplicitSSAName.h"
#include "llvm/ADT/StringExtras.h"

using namespace mlir;
using namespace orbek::firrtl;

ParseResult orbek::firrtl::parseNameKind(OpAsmParser &parser,
                                         NameKindEnumAttr &result) {
  StringRef keyword;
  NameKindEnum kind = NameKindEnum::DroppableName;
  if (succeeded(parser.parseOptionalKeyword(
          &keyword, {"interesting_name", "droppable_name"})))
    kind = *symbolizeNameKindEnum(keyword);
  result = NameKindEnumAttr::get(parser.getContext(), kind);
  return success();
}

void orbek::firrtl::printNameKind(OpAsmPrinter &printer, Operation *,
                                  NameKindEnumAttr attr, ArrayRef<StringRef>) {
  // A missing kind (an op printed without verification) prints as the
  // default.
  if (attr && attr.getValue() != NameKindEnum::DroppableName)
    printer << ' ' << stringifyNameKindEnum(attr.getValue());
}

ParseResult orbek::firrtl::parseFIRRTLImplicitSSAName(OpAsmParser &parser,
                                                      NamedAttrList &attrs) {
  bool parsed = succeeded(parser.parseOptionalAttrDict(attrs));
  if (!attrs.get("annotations"))
    attrs.append("annotations", parser.getBuilder().getArrayAttr({}));
  if (!parsed)
    return failure();
  (void)orbek::inferImplicitSSAName(parser, attrs);
  return success();
}

void orbek::firrtl::printFIRRTLImplicitSSAName(OpAsmPrinter &printer,
                                               Operation *op,
                                               DictionaryAttr attrs) {
  SmallVector<StringRef, 4> elides = {"inner_sym", "forceable"};
  orbek::elideImplicitSSAName(printer, op, attrs, elides);
  printElideAnnotations(printer, op, attrs, elides);
}

void orbek::firrtl::printElideAnnotations(OpAsmPrinter &printer, Operation *op,
                                          DictionaryAttr,
                                          ArrayRef<StringRef> elides) {
  SmallVector<StringRef, 8> elided(elides);
  // Inherent when the op keeps `annotations` in its properties, discardable
  // otherwise.
  Attribute annotations;
  if (std::optional<Attribute> inherent = op->getInherentAttr("annotations"))
    annotations = *inherent;
  else
    annotations = op->getDiscardableAttr("annotations");
  if (auto array = dyn_cast_or_null<ArrayAttr>(annotations); array &&
                                                             array.empty())
    elided.push_back("annotations");
  elided.push_back("nameKind");
  printer.printOptionalAttrDict(op->getAttrDictionary().getValue(), elided);
}

ParseResult orbek::firrtl::parseOptionalCheckedAttrDict(OpAsmParser &parser,
                                                        OperationState &result,
                                                        bool withKeyword) {
  SMLoc loc = parser.getCurrentLocation();
  if (withKeyword ? parser.parseOptionalAttrDictWithKeyword(result.attributes)
                  : parser.parseOptionalAttrDict(result.attributes))
    return failure();
  if (result.attributes.empty())
    return success();
  return result.name.verifyInherentAttrs(result.attributes, [&] {
    return parser.emitError(loc)
           << "'" << result.name.getStringRef() << "' op ";
  });
}

/// Whether `name: type = value` reads the value back. The value is read
/// with the declared type as its expected type, which a typed value of
/// another type does not survive; a boolean literal reads as i1 whatever
/// type is expected, and untyped values ignore it.
static bool isValueInDeclaredType(ParamDeclAttr param) {
  auto typed = dyn_cast<TypedAttr>(param.getValue());
  return !typed || typed.getType() == param.getType() || isa<BoolAttr>(typed);
}

void orbek::firrtl::printParameterList(OpAsmPrinter &printer, Operation *,
                                       ArrayAttr parameters) {
  if (!parameters || parameters.empty())
    return;
  printer << '<';
  llvm::interleaveComma(parameters, printer, [&](Attribute attr) {
    // Printing may run on IR that failed verification: show a stray element
    // as it is instead of assuming its class.
    auto param = dyn_cast<ParamDeclAttr>(attr);
    if (!param) {
      printer.printAttribute(attr);
      return;
    }
    // A value of its own type is written in the attribute's syntax, which
    // keeps both the declared type and the value's.
    if (param.getValue() && !isValueInDeclaredType(param)) {
      printer.printAttributeWithoutType(param);
      return;
    }
    // A name that is not a bare keyword is quoted so that it reads back.
    printer.printKeywordOrString(param.getName().getValue());
    printer << ": " << param.getType();
    if (Attribute value = param.getValue()) {
      printer << " = ";
      printer.printAttributeWithoutType(value);
    }
  });
  printer << '>';
}

/// `name: type (= value)?`, the value read in the declared type, or a whole
/// `#firrtl.param.decl` attribute. A name is a keyword or a string, so `#`
/// tells the two apart.
static ParseResult parseParameter(OpAsmParser &parser,
                                  SmallVectorImpl<Attribute> &parameters) {
  if (*parser.getCurrentLocation().getPointer() == '#') {
    ParamDeclAttr param;
    if (parser.parseAttribute(param))
      return failure();
    parameters.push_back(param);
    return success();
  }
  std::string name;
  Type type;
  Attribute value;
  if (parser.parseKeywordOrString(&name) || parser.parseColonType(type))
    return failure();
  if (succeeded(parser.parseOptionalEqual()) &&
      parser.parseAttribute(value, type))
    return failure();
  MLIRContext *context = parser.getContext();
  parameters.push_back(
      ParamDeclAttr::get(context, StringAttr::get(context, name), type, value));
  return success();
}

ParseResult
orbek::firrtl::parseOptionalParameters(OpAsmParser &parser,
                                       SmallVectorImpl<Attribute> &parameters) {
  return parser.parseCommaSeparatedList(
      OpAsmParser::Delimiter::OptionalLessGreater,
      [&]() { return parseParameter(parser, parameters); });
}

void orbek::firrtl::printTypeOf(OpAsmPrinter &printer, Operation *,
                                Type type) {
  printTypeDirect(printer, type);
}

ParseResult orbek::firrtl::parseBareI32Attr(OpAsmParser &parser,
                                            IntegerAttr &attr) {
  // The current token starts at the current location, in a buffer that the
  // lexer requires to end with a null character. Digits not followed by `.`
  // (a float) and not starting `0x` (hexadecimal) are one integer token.
  const char *text = parser.getCurrentLocation().getPointer();
  size_t digits = 0;
  while (digits != 10 && llvm::isDigit(text[digits]))
    ++digits;
  Type i32 = parser.getBuilder().getIntegerType(32);
  if (digits == 0 || digits > 9 || text[digits] == '.' ||
      (text[0] == '0' && text[1] == 'x'))
    return parser.parseCustomAttributeWithFallback(attr, i32);
  int32_t value;
  if (parser.parseInteger(value))
    return failure();
  attr = getI32Attr(i32.getContext(), value);
  return success();
}

bool orbek::firrtl::hasInferredResultTypes(Operation *op) {
  auto infer = dyn_cast<InferTypeOpInterface>(op);
  if (!infer)
    return false;
  // No location: a failure here only means the generic form is printed.
  SmallVector<Type, 1> inferred;
  // The verifier infers from the same pieces; the raw dictionary holds just
  // the discardable attributes, where the full one would be built anew.
  if (failed(infer.inferReturnTypes(op->getContext(), std::nullopt,
                                    op->getOperands(),
                                    op->getRawDictionaryAttrs(),
                                    op->getPropertiesStorage(),
                                    op->getRegions(), inferred)))
    return false;
  return TypeRange(inferred) == op->getResultTypes();
}

void orbek::firrtl::printCustomOrGenericOp(OpAsmPrinter &printer, Operation *op,
                                           function_ref<void()> printCustom) {
  if (hasInferredResultTypes(op)) {
    printCustom();
    return;
  }
  printer.printGenericOp(op, /*printOpName=*/false);
}

ParseResult
orbek::firrtl::parseCustomOrGenericOp(OpAsmParser &parser,
                                      OperationState &result,
                                      function_ref<ParseResult()> parseCustom) {
  if (failed(parser.parseOptionalLParen()))
    return parseCustom();
  SmallVector<OpAsmParser::UnresolvedOperand> operands;
  if (parser.parseOperandList(operands) || parser.parseRParen())
    return failure();
  return parser.parseGenericOperationAfterOpName(result, ArrayRef(operands));
}

bool orbek::firrtl::isInherentAttrName(Operation *op, StringRef name) {
  std::optional<RegisteredOperationName> info = op->getRegisteredInfo();
  return info && llvm::any_of(info->getAttributeNames(), [&](StringAttr attr) {
           return attr.getValue() == name;
         });
}

void orbek::firrtl::printElidedAttrDict(OpAsmPrinter &printer, Operation *op,
                                        ArrayRef<StringRef> elidedInherent,
                                        ArrayRef<StringRef> elidedDiscardable,
                                        bool withKeyword) {
  auto isPrinted = [&](NamedAttribute attr) {
    StringRef name = attr.getName().getValue();
    return !llvm::is_contained(isInherentAttrName(op, name) ? elidedInherent
                                                            : elidedDiscardable,
                               name);
  };
  SmallVector<NamedAttribute> printed;
  std::optional<RegisteredOperationName> info = op->getRegisteredInfo();
  if (!info || !op->getPropertiesStorage()) {
    llvm::append_range(printed, llvm::make_filter_range(op->getAttrs(),
                                                        isPrinted));
  } else {
    // The inherent attributes come from the properties and the discardable
    // ones from the raw dictionary, merged in the name order of the full
    // dictionary, which `getAttrs` would build and unique only to be read.
    llvm::append_range(printed,
                       llvm::make_filter_range(
                           op->getRawDictionaryAttrs().getValue(), isPrinted));
    NamedAttrList inherent;
    info->populateInherentAttrs(op, inherent);
    for (NamedAttribute attr : inherent)
      if (!llvm::is_contained(elidedInherent, attr.getName().getValue()))
        printed.push_back(attr);
    llvm::stable_sort(printed);
  }
  if (withKeyword)
    printer.printOptionalAttrDictWithKeyword(printed);
  else
    printer.printOptionalAttrDict(printed);
}
