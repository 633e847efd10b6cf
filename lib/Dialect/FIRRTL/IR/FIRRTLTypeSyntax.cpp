//===- FIRRTLTypeSyntax.cpp - Textual form of firrtl types ----------------===//
//
// Parsing and printing of the type bodies that follow `!firrtl.`. Nested
// types are written without the prefix; class ports and domain fields are
// written in full.
//
//===----------------------------------------------------------------------===//

#include "FIRRTLTypeStorage.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLAsmDirectives.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLAttributes.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLTypes.h"
#include "llvm/ADT/ScopeExit.h"
#include "llvm/ADT/StringExtras.h"
#include "llvm/ADT/TypeSwitch.h"
#include <iterator>

using namespace mlir;
using namespace orbek;
using namespace orbek::firrtl;

//===----------------------------------------------------------------------===//
// Printing
//===----------------------------------------------------------------------===//

// The printers of the bodies that hold nested types are kept out of line, so
// that each nesting level costs only the frame of the kind being written.

/// `[const.]keyword`, then the width in angle brackets when it is known,
/// composed back to front in a local buffer and written at once: these are
/// most of the types of a design, and every write to the printer's stream has
/// its cost.
static void printWidthType(StringRef keyword, int32_t width, bool isConst,
                           AsmPrinter &printer) {
  // "const." + the longest keyword + "<" + ten digits + ">".
  char buffer[32];
  char *const end = std::end(buffer);
  char *begin = end;
  if (width >= 0) {
    *--begin = '>';
    uint32_t value = width;
    do {
      *--begin = char('0' + value % 10);
      value /= 10;
    } while (value);
    *--begin = '<';
  }
  for (size_t i = keyword.size(); i != 0; --i)
    *--begin = keyword[i - 1];
  if (isConst) {
    StringRef prefix = "const.";
    for (size_t i = prefix.size(); i != 0; --i)
      *--begin = prefix[i - 1];
  }
  printer.getStream().write(begin, end - begin);
}

template <typename ElementT>
LLVM_ATTRIBUTE_NOINLINE static void printBundleType(StringRef keyword,
                                                    ArrayRef<ElementT> elements,
                                                    AsmPrinter &printer) {
  printer << keyword << '<';
  llvm::interleaveComma(elements, printer, [&](const ElementT &element) {
    // Names that are not bare keywords (digit-initial ones among them) are
    // quoted so that they read back.
    printer.printKeywordOrString(element.name.getValue());
    if (element.isFlip)
      printer << " flip";
    printer << ": ";
    printNestedType(element.type, printer);
  });
  printer << '>';
}

LLVM_ATTRIBUTE_NOINLINE
static void printVectorType(StringRef keyword, Type elementType,
                            uint64_t numElements, AsmPrinter &printer) {
  printer << keyword << '<';
  printNestedType(elementType, printer);
  printer << ", " << numElements << '>';
}

LLVM_ATTRIBUTE_NOINLINE
static void printEnumType(FEnumType type, AsmPrinter &printer) {
  printer << "enum<";
  auto tagWidth = type.getTagWidth();
  std::optional<APInt> previous;
  llvm::interleaveComma(
      type.getElements(), printer, [&](const FEnumType::EnumElement &element) {
        printer.printKeywordOrString(element.name.getValue());
        // The value is written only when it differs from the implicit one:
        // 0 first, then the previous value plus one in the tag width.
        APInt value = element.value.getValue();
        APInt implicit = previous ? *previous + 1 : APInt(tagWidth, 0);
        if (value.getBitWidth() != implicit.getBitWidth() ||
            value != implicit) {
          printer << " = ";
          value.print(printer.getStream(), /*isSigned=*/false);
        }
        previous = value;
        // A payload of `uint<0>` is implied when none is written; any other
        // one, `const.uint<0>` among them, is written out.
        auto uint = dyn_cast<UIntType>(element.type);
        if (!uint || uint.getWidthOrSentinel() != 0 || uint.isConst()) {
          printer << ": ";
          printNestedType(element.type, printer);
        }
      });
  printer << '>';
}

LLVM_ATTRIBUTE_NOINLINE
static void printRefType(RefType type, AsmPrinter &printer) {
  if (type.getForceable())
    printer << "rw";
  printer << "probe<";
  printNestedType(type.getType(), printer);
  if (auto layer = type.getLayer())
    printer << ", " << layer;
  printer << '>';
}

/// `keyword<inner>`, as a left-hand side or a list.
LLVM_ATTRIBUTE_NOINLINE
static void printWrappedType(StringRef keyword, Type inner,
                             AsmPrinter &printer) {
  printer << keyword << '<';
  printNestedType(inner, printer);
  printer << '>';
}

LLVM_ATTRIBUTE_NOINLINE
static void printAliasType(BaseTypeAliasType type, AsmPrinter &printer) {
  printer << "alias<";
  printer.printKeywordOrString(type.getName().getValue());
  printer << ", ";
  printNestedType(type.getInnerType(), printer);
  printer << '>';
}

LLVM_ATTRIBUTE_NOINLINE
static void printClassType(ClassType type, AsmPrinter &printer) {
  printer << "class<";
  type.printInterface(printer);
  printer << '>';
}

LLVM_ATTRIBUTE_NOINLINE
static void printDomainType(DomainType type, AsmPrinter &printer) {
  printer << "domain<";
  printer.printSymbolName(type.getName().getValue());
  printer << '(';
  llvm::interleaveComma(type.getFields(), printer, [&](Attribute attr) {
    auto field = cast<DomainFieldAttr>(attr);
    printer.printKeywordOrString(field.getName().getValue());
    printer << ": " << field.getType();
  });
  printer << ")>";
}

void firrtl::printNestedType(Type type, AsmPrinter &printer) {
  // The integer types first: they write their const prefix themselves.
  if (auto uint = dyn_cast<UIntType>(type))
    return printWidthType("uint", uint.getWidthOrSentinel(), uint.isConst(),
                          printer);
  if (auto sint = dyn_cast<SIntType>(type))
    return printWidthType("sint", sint.getWidthOrSentinel(), sint.isConst(),
                          printer);
  if (!isa<FIRRTLType>(type))
    return;
  if (auto analog = dyn_cast<AnalogType>(type))
    return printWidthType("analog", analog.getWidthOrSentinel(),
                          analog.isConst(), printer);
  if (isConst(type))
    printer << "const.";
  llvm::TypeSwitch<Type>(type)
      .Case<ClockType>([&](auto) { printer << "clock"; })
      .Case<ResetType>([&](auto) { printer << "reset"; })
      .Case<AsyncResetType>([&](auto) { printer << "asyncreset"; })
      .Case<BundleType>([&](BundleType type) {
        printBundleType("bundle", type.getElements(), printer);
      })
      .Case<OpenBundleType>([&](OpenBundleType type) {
        printBundleType("openbundle", type.getElements(), printer);
      })
      .Case<FVectorType>([&](FVectorType type) {
        printVectorType("vector", type.getElementType(), type.getNumElements(),
                        printer);
      })
      .Case<OpenVectorType>([&](OpenVectorType type) {
        printVectorType("openvector", type.getElementType(),
                        type.getNumElements(), printer);
      })
      .Case<FEnumType>([&](FEnumType type) { printEnumType(type, printer); })
      .Case<RefType>([&](RefType type) { printRefType(type, printer); })
      .Case<LHSType>([&](LHSType type) {
        printWrappedType("lhs", type.getType(), printer);
      })
      .Case<BaseTypeAliasType>(
          [&](BaseTypeAliasType type) { printAliasType(type, printer); })
      .Case<ClassType>([&](ClassType type) { printClassType(type, printer); })
      .Case<DomainType>(
          [&](DomainType type) { printDomainType(type, printer); })
      .Case<ListType>([&](ListType type) {
        printWrappedType("list", type.getElementType(), printer);
      })
      .Case<AnyRefType>([&](auto) { printer << "anyref"; })
      .Case<StringType>([&](auto) { printer << "string"; })
      .Case<FIntegerType>([&](auto) { printer << "integer"; })
      .Case<PathType>([&](auto) { printer << "path"; })
      .Case<BoolType>([&](auto) { printer << "bool"; })
      .Case<DoubleType>([&](auto) { printer << "double"; })
      .Case<FStringType>([&](auto) { printer << "fstring"; });
}

void ClassType::printInterface(AsmPrinter &printer) const {
  printer.printSymbolName(getName());
  printer << '(';
  llvm::interleaveComma(getElements(), printer, [&](const ClassElement &port) {
    printer << port.direction << ' ';
    printer.printKeywordOrString(port.name.getValue());
    printer << ": " << port.type;
  });
  printer << ')';
}

void FIRRTLDialect::printType(Type type, DialectAsmPrinter &printer) const {
  printNestedType(type, printer);
}

/// Writes the common hardware types as `AsmPrinter::printType` would, and
/// returns false for the other types, leaving them to it.
static bool printTypeBypassingFramework(Type type, AsmPrinter &printer) {
  // The framework prints a dialect type through a temporary printer into a
  // string, which it then checks and copies; the bodies of these kinds are
  // always in the pretty form, `keyword` or `keyword<...>`, which it writes
  // as they are. In the alias pass `printAlias` records the type as
  // `printType` would.
  if (!isa_and_nonnull<UIntType, SIntType, ClockType, ResetType,
                       AsyncResetType, AnalogType, BundleType, FVectorType>(
          type))
    return false;
  if (succeeded(printer.printAlias(type)))
    return true;
  printer.getStream() << "!firrtl.";
  printNestedType(type, printer);
  return true;
}

bool firrtl::detail::DirectTypePrinter::printType(Type type,
                                                  AsmPrinter &printer) const {
  return printTypeBypassingFramework(type, printer);
}

void firrtl::printTypeDirect(AsmPrinter &printer, Type type) {
  if (!printTypeBypassingFramework(type, printer))
    printer.printType(type);
}

void firrtl::printFunctionalTypeDirect(AsmPrinter &printer, TypeRange inputs,
                                       TypeRange results) {
  raw_ostream &os = printer.getStream();
  auto printList = [&](TypeRange types) {
    llvm::interleave(
        types, [&](Type type) { printTypeDirect(printer, type); },
        [&] { os << ", "; });
  };
  os << '(';
  printList(inputs);
  os << ") -> ";
  // As `printFunctionalType`: one result without parentheses, unless it is
  // itself a function type.
  bool wrapped =
      results.size() != 1 || isa_and_nonnull<FunctionType>(results.front());
  if (wrapped)
    os << '(';
  printList(results);
  if (wrapped)
    os << ')';
}

//===----------------------------------------------------------------------===//
// Parsing
//===----------------------------------------------------------------------===//

static ParseResult parseFIRRTLType(FIRRTLType &result, StringRef keyword,
                                   AsmParser &parser);

/// A diagnostic at the start of the type being parsed.
static InFlightDiagnostic emitAtName(AsmParser &parser) {
  return parser.emitError(parser.getNameLoc());
}

/// Reports at the start of the type being parsed and fails. Out of line, so
/// that the recursive parsers keep no diagnostic in their own frames.
LLVM_ATTRIBUTE_NOINLINE
static ParseResult failAtName(AsmParser &parser, const Twine &message) {
  return emitAtName(parser) << message;
}

LLVM_ATTRIBUTE_NOINLINE
static ParseResult failAtName(AsmParser &parser, const Twine &message,
                              Type type) {
  return emitAtName(parser) << message << type;
}

/// An error emitter for the type verifiers run while parsing.
static auto nameErrorEmitter(AsmParser &parser) {
  return [&parser]() { return emitAtName(parser); };
}

ParseResult firrtl::parseNestedType(FIRRTLType &result, AsmParser &parser) {
  StringRef keyword;
  if (parser.parseKeyword(&keyword))
    return failure();
  return parseFIRRTLType(result, keyword, parser);
}

ParseResult firrtl::parseNestedBaseType(FIRRTLBaseType &result,
                                        AsmParser &parser) {
  FIRRTLType type;
  if (parseNestedType(type, parser))
    return failure();
  result = dyn_cast<FIRRTLBaseType>(type);
  if (!result)
    return failAtName(parser, "expected base type, found ", type);
  return success();
}

ParseResult firrtl::parseNestedPropertyType(PropertyType &result,
                                            AsmParser &parser) {
  FIRRTLType type;
  if (parseNestedType(type, parser))
    return failure();
  result = dyn_cast<PropertyType>(type);
  if (!result)
    return failAtName(parser, "expected property type, found ", type);
  return success();
}

/// An optional `<width>`; -1 without it.
LLVM_ATTRIBUTE_NOINLINE
static ParseResult parseOptionalWidth(AsmParser &parser, int32_t &width) {
  width = -1;
  if (failed(parser.parseOptionalLess()))
    return success();
  if (parser.parseInteger(width))
    return failure();
  if (width < 0)
    return failAtName(parser, "unknown width");
  return parser.parseGreater();
}

/// A non-negative integer that fits 64 bits. The framework's unsigned reader
/// would take a negative number modulo 2^64, and `true` as all ones.
LLVM_ATTRIBUTE_NOINLINE
ParseResult firrtl::parseTypeCount(AsmParser &parser, uint64_t &count) {
  auto loc = parser.getCurrentLocation();
  if (succeeded(parser.parseOptionalKeyword("true")) ||
      succeeded(parser.parseOptionalKeyword("false")))
    return parser.emitError(loc, "expected non-negative integer");
  APInt value;
  if (parser.parseInteger(value))
    return failure();
  if (value.isNegative())
    return parser.emitError(loc, "expected non-negative integer");
  if (value.getActiveBits() > 64)
    return parser.emitError(loc, "integer value too large");
  count = value.getZExtValue();
  return success();
}

// The parsers of the aggregate bodies recurse through the nested readers.
// They are kept out of line so that each nesting level costs only the frame
// of the kind being read.

/// `<` fields `>` of a bundle or open bundle, each `name [flip]: type`.
template <typename ElementT, typename ParseTypeFn>
static ParseResult parseBundleElements(AsmParser &parser,
                                       SmallVectorImpl<ElementT> &elements,
                                       ParseTypeFn parseFieldType) {
  auto *context = parser.getContext();
  return parser.parseCommaSeparatedList(
      AsmParser::Delimiter::LessGreater, [&]() -> ParseResult {
        std::string name;
        if (parser.parseKeywordOrString(&name))
          return failure();
        bool isFlip = succeeded(parser.parseOptionalKeyword("flip"));
        decltype(ElementT::type) type;
        if (parser.parseColon() || parseFieldType(type))
          return failure();
        elements.emplace_back(StringAttr::get(context, name), isFlip, type);
        return success();
      });
}

LLVM_ATTRIBUTE_NOINLINE
static ParseResult parseBundleType(AsmParser &parser, bool isConst,
                                   Type &result) {
  SmallVector<BundleType::BundleElement> elements;
  if (parseBundleElements(parser, elements, [&](FIRRTLBaseType &type) {
        return parseNestedBaseType(type, parser);
      }))
    return failure();
  result = BundleType::getChecked(nameErrorEmitter(parser), parser.getContext(),
                                  ArrayRef(elements), isConst);
  return success(!!result);
}

LLVM_ATTRIBUTE_NOINLINE
static ParseResult parseOpenBundleType(AsmParser &parser, bool isConst,
                                       Type &result) {
  SmallVector<OpenBundleType::BundleElement> elements;
  if (parseBundleElements(parser, elements, [&](FIRRTLType &type) {
        return parseNestedType(type, parser);
      }))
    return failure();
  result =
      OpenBundleType::getChecked(nameErrorEmitter(parser), parser.getContext(),
                                 ArrayRef(elements), isConst);
  return success(!!result);
}

/// `<` element type `,` count `>` of a vector or open vector.
LLVM_ATTRIBUTE_NOINLINE
static ParseResult parseVectorType(AsmParser &parser, bool isOpen, bool isConst,
                                   Type &result) {
  FIRRTLType elementType;
  uint64_t count;
  if (parser.parseLess())
    return failure();
  if (isOpen) {
    if (parseNestedType(elementType, parser))
      return failure();
  } else {
    FIRRTLBaseType baseType;
    if (parseNestedBaseType(baseType, parser))
      return failure();
    elementType = baseType;
  }
  if (parser.parseComma() || parseTypeCount(parser, count) ||
      parser.parseGreater())
    return failure();
  if (!isOpen) {
    result = FVectorType::getChecked(nameErrorEmitter(parser),
                                     cast<FIRRTLBaseType>(elementType), count,
                                     isConst);
    return success(!!result);
  }
  result = OpenVectorType::getChecked(nameErrorEmitter(parser), elementType,
                                      count, isConst);
  return success(!!result);
}

/// `<` variants `>` of an enum, each `name [= value] [: payload]`.
LLVM_ATTRIBUTE_NOINLINE
static ParseResult parseEnumType(AsmParser &parser, bool isConst,
                                 Type &result) {
  auto *context = parser.getContext();
  struct Variant {
    StringAttr name;
    APInt value;
    FIRRTLBaseType type;
  };
  SmallVector<Variant> variants;
  if (parser.parseCommaSeparatedList(
          AsmParser::Delimiter::LessGreater, [&]() -> ParseResult {
            std::string name;
            if (parser.parseKeywordOrString(&name))
              return failure();
            APInt value;
            if (succeeded(parser.parseOptionalEqual())) {
              // Tag values are unsigned.
              auto loc = parser.getCurrentLocation();
              if (parser.parseInteger(value))
                return failure();
              if (value.isNegative())
                return parser.emitError(loc, "expected non-negative integer");
            } else if (variants.empty()) {
              value = APInt(1, 0);
            } else {
              // Widen an all-ones value first so the increment never wraps.
              value = variants.back().value;
              if (value.isAllOnes())
                value = value.zext(value.getBitWidth() + 1);
              ++value;
            }
            FIRRTLBaseType type;
            if (succeeded(parser.parseOptionalColon())) {
              if (parseNestedBaseType(type, parser))
                return failure();
            } else {
              type = UIntType::get(context, 0);
            }
            variants.push_back({StringAttr::get(context, name), value, type});
            return success();
          }))
    return failure();

  // The tag type is the unsigned integer type wide enough for every value.
  unsigned tagWidth = 0;
  for (const auto &variant : variants)
    tagWidth = std::max(tagWidth, variant.value.getActiveBits());
  auto tagType = IntegerType::get(context, tagWidth, IntegerType::Unsigned);
  SmallVector<FEnumType::EnumElement> elements;
  elements.reserve(variants.size());
  for (const auto &variant : variants)
    elements.emplace_back(
        variant.name,
        IntegerAttr::get(tagType, variant.value.zextOrTrunc(tagWidth)),
        variant.type);
  result = FEnumType::getChecked(nameErrorEmitter(parser), context,
                                 ArrayRef(elements), isConst);
  return success(!!result);
}

/// `<` base type [`,` layer] `>` of a probe.
LLVM_ATTRIBUTE_NOINLINE
static ParseResult parseRefType(AsmParser &parser, bool forceable,
                                Type &result) {
  FIRRTLBaseType type;
  SymbolRefAttr layer;
  if (parser.parseLess() || parseNestedBaseType(type, parser))
    return failure();
  if (succeeded(parser.parseOptionalComma())) {
    auto parsed = parser.parseOptionalAttribute(layer);
    if (!parsed.has_value())
      return failAtName(parser, "expected symbol reference");
    if (failed(*parsed))
      return failure();
  }
  if (parser.parseGreater())
    return failure();
  if (failed(RefType::verify(nameErrorEmitter(parser), type, forceable, layer)))
    return failure();
  result = RefType::get(type, forceable, layer);
  return success();
}

/// `<` type `>` of a left-hand side; the type must be a base type.
LLVM_ATTRIBUTE_NOINLINE
static ParseResult parseLHSType(AsmParser &parser, Type &result) {
  FIRRTLType type;
  if (parser.parseLess() || parseNestedType(type, parser))
    return failure();
  auto base = dyn_cast<FIRRTLBaseType>(type);
  if (!base)
    return failAtName(parser, "expected base type");
  if (parser.parseGreater())
    return failure();
  result =
      LHSType::getChecked(nameErrorEmitter(parser), parser.getContext(), base);
  return success(!!result);
}

/// The const form of `type` that keeps every alias it is written with:
/// `getConstType` of an alias of a non-const type drops the alias.
static FIRRTLBaseType getConstTypeKeepingAliases(FIRRTLBaseType type) {
  if (auto alias = dyn_cast<BaseTypeAliasType>(type))
    return BaseTypeAliasType::get(
        alias.getName(), getConstTypeKeepingAliases(alias.getInnerType()));
  return type.getConstType(true);
}

/// `<` name `,` base type `>` of an alias. Names that are not keywords are
/// quoted, as the printer writes them. A const alias is the alias of the
/// const inner type, as an alias is const exactly when its inner type is.
LLVM_ATTRIBUTE_NOINLINE
static ParseResult parseAliasType(AsmParser &parser, bool isConst,
                                  Type &result) {
  std::string name;
  FIRRTLBaseType inner;
  if (parser.parseLess() || parser.parseKeywordOrString(&name) ||
      parser.parseComma() || parseNestedBaseType(inner, parser) ||
      parser.parseGreater())
    return failure();
  if (isConst)
    inner = getConstTypeKeepingAliases(inner);
  result =
      BaseTypeAliasType::get(StringAttr::get(parser.getContext(), name), inner);
  return success();
}

LLVM_ATTRIBUTE_NOINLINE
static ParseResult parseClassType(AsmParser &parser, Type &result) {
  ClassType type;
  if (parser.parseLess() || ClassType::parseInterface(parser, type) ||
      parser.parseGreater())
    return failure();
  result = type;
  return success();
}

LLVM_ATTRIBUTE_NOINLINE
static ParseResult parseListType(AsmParser &parser, Type &result) {
  PropertyType elementType;
  if (parser.parseLess() || parseNestedPropertyType(elementType, parser) ||
      parser.parseGreater())
    return failure();
  result = ListType::get(parser.getContext(), elementType);
  return success();
}

LLVM_ATTRIBUTE_NOINLINE
static ParseResult parseDomainType(AsmParser &parser, Type &result) {
  DomainType type;
  if (parser.parseLess() || DomainType::parseInterface(parser, type) ||
      parser.parseGreater())
    return failure();
  result = type;
  return success();
}

/// The kinds of type bodies, by their keyword.
enum class BodyKind {
  Unknown,
  Clock,
  Reset,
  AsyncReset,
  SInt,
  UInt,
  Analog,
  Bundle,
  OpenBundle,
  Vector,
  OpenVector,
  Enum,
  Probe,
  RWProbe,
  LHS,
  Alias,
  Class,
  AnyRef,
  String,
  Integer,
  List,
  Path,
  Bool,
  Double,
  FString,
  Domain,
};

/// Dispatches on the length first, so that a keyword costs one or two
/// comparisons instead of a walk through every spelling.
static BodyKind classifyKeyword(StringRef name) {
  switch (name.size()) {
  case 3:
    if (name == "lhs")
      return BodyKind::LHS;
    if (name == "ref")
      return BodyKind::Probe;
    break;
  case 4:
    switch (name[0]) {
    case 'u':
      return name == "uint" ? BodyKind::UInt : BodyKind::Unknown;
    case 's':
      return name == "sint" ? BodyKind::SInt : BodyKind::Unknown;
    case 'e':
      return name == "enum" ? BodyKind::Enum : BodyKind::Unknown;
    case 'l':
      return name == "list" ? BodyKind::List : BodyKind::Unknown;
    case 'p':
      return name == "path" ? BodyKind::Path : BodyKind::Unknown;
    case 'b':
      return name == "bool" ? BodyKind::Bool : BodyKind::Unknown;
    }
    break;
  case 5:
    switch (name[0]) {
    case 'c':
      if (name == "clock")
        return BodyKind::Clock;
      return name == "class" ? BodyKind::Class : BodyKind::Unknown;
    case 'r':
      return name == "reset" ? BodyKind::Reset : BodyKind::Unknown;
    case 'p':
      return name == "probe" ? BodyKind::Probe : BodyKind::Unknown;
    case 'a':
      return name == "alias" ? BodyKind::Alias : BodyKind::Unknown;
    }
    break;
  case 6:
    switch (name[0]) {
    case 'a':
      if (name == "analog")
        return BodyKind::Analog;
      return name == "anyref" ? BodyKind::AnyRef : BodyKind::Unknown;
    case 'b':
      return name == "bundle" ? BodyKind::Bundle : BodyKind::Unknown;
    case 'v':
      return name == "vector" ? BodyKind::Vector : BodyKind::Unknown;
    case 's':
      return name == "string" ? BodyKind::String : BodyKind::Unknown;
    case 'd':
      if (name == "double")
        return BodyKind::Double;
      return name == "domain" ? BodyKind::Domain : BodyKind::Unknown;
    }
    break;
  case 7:
    if (name == "rwprobe")
      return BodyKind::RWProbe;
    if (name == "integer")
      return BodyKind::Integer;
    if (name == "fstring")
      return BodyKind::FString;
    break;
  case 10:
    if (name == "asyncreset")
      return BodyKind::AsyncReset;
    if (name == "openbundle")
      return BodyKind::OpenBundle;
    if (name == "openvector")
      return BodyKind::OpenVector;
    break;
  }
  return BodyKind::Unknown;
}

/// The message for a const prefix on a kind that has no const form, or null
/// when the prefix is allowed.
static const char *constRejection(BodyKind kind) {
  switch (kind) {
  case BodyKind::Class:
    return "classes cannot be const";
  case BodyKind::AnyRef:
    return "any refs cannot be const";
  case BodyKind::String:
    return "strings cannot be const";
  case BodyKind::Integer:
    return "bigints cannot be const";
  case BodyKind::List:
    return "lists cannot be const";
  case BodyKind::Path:
    return "path cannot be const";
  case BodyKind::Bool:
    return "bools cannot be const";
  case BodyKind::Double:
    return "doubles cannot be const";
  default:
    return nullptr;
  }
}

/// The types that are a keyword alone or a keyword with an optional width.
LLVM_ATTRIBUTE_NOINLINE
static ParseResult parseLeafType(AsmParser &parser, BodyKind kind, bool isConst,
                                 Type &result) {
  auto *context = parser.getContext();
  int32_t width = -1;
  if ((kind == BodyKind::SInt || kind == BodyKind::UInt ||
       kind == BodyKind::Analog) &&
      parseOptionalWidth(parser, width))
    return failure();
  switch (kind) {
  case BodyKind::Clock:
    result = ClockType::get(context, isConst);
    break;
  case BodyKind::Reset:
    result = ResetType::get(context, isConst);
    break;
  case BodyKind::AsyncReset:
    result = AsyncResetType::get(context, isConst);
    break;
  case BodyKind::SInt:
    result = SIntType::get(context, width, isConst);
    break;
  case BodyKind::UInt:
    result = UIntType::get(context, width, isConst);
    break;
  case BodyKind::Analog:
    result = AnalogType::get(context, width, isConst);
    break;
  case BodyKind::AnyRef:
    result = AnyRefType::get(context);
    break;
  case BodyKind::String:
    result = StringType::get(context);
    break;
  case BodyKind::Integer:
    result = FIntegerType::get(context);
    break;
  case BodyKind::Path:
    result = PathType::get(context);
    break;
  case BodyKind::Bool:
    result = BoolType::get(context);
    break;
  case BodyKind::Double:
    result = DoubleType::get(context);
    break;
  case BodyKind::FString:
    result = FStringType::get(context);
    break;
  default:
    return failure();
  }
  return success();
}

LLVM_ATTRIBUTE_NOINLINE
static ParseResult failUnknownKeyword(AsmParser &parser, StringRef keyword) {
  return failAtName(parser, "unknown FIRRTL dialect type: \"" + keyword + "\"");
}

/// How deeply type bodies may nest. The bound turns absurdly deep text into
/// a diagnostic instead of a stack overflow.
static constexpr unsigned maxTypeNesting = 1000;
static thread_local unsigned typeNesting = 0;

LLVM_ATTRIBUTE_NOINLINE
static ParseResult failTooDeep(AsmParser &parser) {
  return failAtName(parser, "type nesting is deeper than " +
                                Twine(maxTypeNesting) + " levels");
}

/// Parses the body that `keyword` starts.
static ParseResult parseType(Type &result, StringRef keyword,
                             AsmParser &parser) {
  if (typeNesting >= maxTypeNesting)
    return failTooDeep(parser);
  ++typeNesting;
  llvm::scope_exit leave([] { --typeNesting; });

  // One const prefix; property types have no const form, and the prefix
  // fails before anything after the keyword is read.
  bool isConst = keyword.size() >= 6 && keyword.starts_with("const.");
  BodyKind kind = classifyKeyword(isConst ? keyword.drop_front(6) : keyword);
  if (isConst)
    if (const char *message = constRejection(kind))
      return failAtName(parser, message);

  switch (kind) {
  case BodyKind::Unknown:
    return failUnknownKeyword(parser, keyword);
  case BodyKind::Bundle:
    return parseBundleType(parser, isConst, result);
  case BodyKind::OpenBundle:
    return parseOpenBundleType(parser, isConst, result);
  case BodyKind::Vector:
    return parseVectorType(parser, /*isOpen=*/false, isConst, result);
  case BodyKind::OpenVector:
    return parseVectorType(parser, /*isOpen=*/true, isConst, result);
  case BodyKind::Enum:
    return parseEnumType(parser, isConst, result);
  case BodyKind::Probe:
    return parseRefType(parser, /*forceable=*/false, result);
  case BodyKind::RWProbe:
    return parseRefType(parser, /*forceable=*/true, result);
  case BodyKind::LHS:
    return parseLHSType(parser, result);
  case BodyKind::Alias:
    return parseAliasType(parser, isConst, result);
  case BodyKind::Class:
    return parseClassType(parser, result);
  case BodyKind::List:
    return parseListType(parser, result);
  case BodyKind::Domain:
    return parseDomainType(parser, result);
  default:
    return parseLeafType(parser, kind, isConst, result);
  }
}

static ParseResult parseFIRRTLType(FIRRTLType &result, StringRef keyword,
                                   AsmParser &parser) {
  Type type;
  if (parseType(type, keyword, parser))
    return failure();
  result = cast<FIRRTLType>(type);
  return success();
}

ParseResult ClassType::parseInterface(AsmParser &parser, ClassType &result) {
  auto *context = parser.getContext();
  StringAttr name;
  if (parser.parseSymbolName(name) || parser.parseLParen())
    return failure();
  SmallVector<ClassElement> ports;
  if (failed(parser.parseOptionalRParen())) {
    if (parser.parseCommaSeparatedList([&]() -> ParseResult {
          Direction direction = Direction::In;
          if (succeeded(parser.parseOptionalKeyword("out")))
            direction = Direction::Out;
          else if (parser.parseKeyword("in", " or 'out'"))
            return failure();
          std::string portName;
          Type type;
          if (parser.parseKeywordOrString(&portName) || parser.parseColon() ||
              parser.parseType(type))
            return failure();
          ports.emplace_back(StringAttr::get(context, portName), type,
                             direction);
          return success();
        }) ||
        parser.parseRParen())
      return failure();
  }
  result = ClassType::getChecked(nameErrorEmitter(parser),
                                 FlatSymbolRefAttr::get(name), ports);
  return success(!!result);
}

ParseResult DomainType::parseInterface(AsmParser &parser, DomainType &result) {
  auto *context = parser.getContext();
  StringAttr name;
  if (parser.parseSymbolName(name) || parser.parseLParen())
    return failure();
  SmallVector<Attribute> fields;
  if (failed(parser.parseOptionalRParen())) {
    if (parser.parseCommaSeparatedList([&]() -> ParseResult {
          std::string fieldName;
          Type type;
          if (parser.parseKeywordOrString(&fieldName) || parser.parseColon() ||
              parser.parseType(type))
            return failure();
          auto propertyType = dyn_cast<PropertyType>(type);
          if (!propertyType)
            return parser.emitError(parser.getCurrentLocation())
                   << "expected property type";
          fields.push_back(DomainFieldAttr::get(
              context, StringAttr::get(context, fieldName), propertyType));
          return success();
        }) ||
        parser.parseRParen())
      return failure();
  }
  result = DomainType::get(FlatSymbolRefAttr::get(name),
                           ArrayAttr::get(context, fields));
  return success();
}

namespace {
/// Reads the common spellings of the hardware types straight from the text
/// of the whole type, without going through the tokens: ground types
/// (`[const.]keyword` or `[const.]keyword<digits>` with a plain decimal
/// width), and bundles and vectors of them with bare field names, as the
/// printer writes them. `read` returns null for every other text, which the
/// token parser then reads and reports on; so this accepts nothing the token
/// parser would not accept the same way, and builds the same type.
class TypeTextReader {
public:
  TypeTextReader(StringRef text, MLIRContext *context,
                 firrtl::detail::IntTypeCache *cache)
      : pos(text.begin()), end(text.end()), context(context), cache(cache) {}

  /// The type that is the whole text, or null.
  Type read() {
    Type type = readType(0);
    skipSpace();
    return pos == end ? type : Type();
  }

private:
  /// Aggregates nested deeper than this are left to the token parser, which
  /// bounds the nesting with a diagnostic.
  static constexpr unsigned maxDepth = 32;

  static bool isIdentifierStart(char c) {
    return llvm::isAlpha(c) || c == '_';
  }
  static bool isIdentifierChar(char c) {
    return llvm::isAlnum(c) || c == '_' || c == '$' || c == '.';
  }

  void skipSpace() {
    while (pos != end &&
           (*pos == ' ' || *pos == '\n' || *pos == '\t' || *pos == '\r'))
      ++pos;
  }

  bool consume(char c) {
    skipSpace();
    if (pos == end || *pos != c)
      return false;
    ++pos;
    return true;
  }

  /// A bare identifier, as the lexer reads one; empty when there is none.
  StringRef readIdentifier() {
    skipSpace();
    const char *begin = pos;
    if (pos == end || !isIdentifierStart(*pos))
      return {};
    while (pos != end && isIdentifierChar(*pos))
      ++pos;
    return StringRef(begin, pos - begin);
  }

  /// Up to nine decimal digits without a leading zero, which always fit 31
  /// bits; other forms of integer are left to the token parser.
  bool readSmallNumber(uint32_t &value) {
    skipSpace();
    const char *begin = pos;
    value = 0;
    while (pos != end && llvm::isDigit(*pos)) {
      value = value * 10 + (*pos - '0');
      ++pos;
    }
    size_t digits = pos - begin;
    return digits != 0 && digits <= 9 && (*begin != '0' || digits == 1);
  }

  /// The integer and analog types: an optional `<width>`.
  template <typename IntT>
  Type readWidthType(bool isConst) {
    int32_t width = -1;
    if (consume('<')) {
      uint32_t value;
      if (!readSmallNumber(value) || !consume('>'))
        return {};
      width = value;
    }
    if constexpr (std::is_same_v<IntT, AnalogType>) {
      return AnalogType::get(context, width, isConst);
    } else {
      if (!isConst && cache)
        return cache->get<IntT>(context, width);
      return IntT::get(context, width, isConst);
    }
  }

  Type readBundle(bool isConst, unsigned depth) {
    if (!consume('<'))
      return {};
    SmallVector<BundleType::BundleElement, 8> elements;
    do {
      StringRef name = readIdentifier();
      if (name.empty())
        return {};
      bool isFlip = false;
      skipSpace();
      if (pos != end && *pos != ':') {
        if (readIdentifier() != "flip")
          return {};
        isFlip = true;
      }
      if (!consume(':'))
        return {};
      auto type = dyn_cast_or_null<FIRRTLBaseType>(readType(depth + 1));
      if (!type)
        return {};
      auto nameAttr = StringAttr::get(context, name);
      // A duplicate name is reported by the token parser.
      for (const auto &element : elements)
        if (element.name == nameAttr)
          return {};
      elements.emplace_back(nameAttr, isFlip, type);
    } while (consume(','));
    if (!consume('>'))
      return {};
    return checkFieldIDs(BundleType::get(context, elements, isConst));
  }

  // A type whose field IDs do not fit is built saturated by `get`; the token
  // parser, which builds through the verifier, reports it.
  template <typename AggregateType>
  Type checkFieldIDs(AggregateType type) {
    if (type.getMaxFieldID() == std::numeric_limits<uint64_t>::max())
      return {};
    return type;
  }

  Type readVector(bool isConst, unsigned depth) {
    if (!consume('<'))
      return {};
    auto elementType = dyn_cast_or_null<FIRRTLBaseType>(readType(depth + 1));
    uint32_t count;
    if (!elementType || !consume(',') || !readSmallNumber(count) ||
        !consume('>'))
      return {};
    return checkFieldIDs(FVectorType::get(elementType, count, isConst));
  }

  Type readType(unsigned depth) {
    if (depth > maxDepth)
      return {};
    StringRef keyword = readIdentifier();
    bool isConst = keyword.consume_front("const.");
    switch (classifyKeyword(keyword)) {
    case BodyKind::Clock:
      return ClockType::get(context, isConst);
    case BodyKind::Reset:
      return ResetType::get(context, isConst);
    case BodyKind::AsyncReset:
      return AsyncResetType::get(context, isConst);
    case BodyKind::UInt:
      return readWidthType<UIntType>(isConst);
    case BodyKind::SInt:
      return readWidthType<SIntType>(isConst);
    case BodyKind::Analog:
      return readWidthType<AnalogType>(isConst);
    case BodyKind::Bundle:
      return readBundle(isConst, depth);
    case BodyKind::Vector:
      return readVector(isConst, depth);
    default:
      return {};
    }
  }

  const char *pos;
  const char *end;
  MLIRContext *context;
  firrtl::detail::IntTypeCache *cache;
};
} // namespace

Type firrtl::detail::TypeTextCache::lookup(StringRef text, bool threaded) {
  if (!threaded) {
    auto it = types.find(text);
    return it == types.end() ? Type() : it->second;
  }
  llvm::sys::SmartScopedReader<true> lock(mutex);
  auto it = types.find(text);
  return it == types.end() ? Type() : it->second;
}

void firrtl::detail::TypeTextCache::insert(StringRef text, Type type,
                                           bool threaded) {
  if (text.size() > maxLength)
    return;
  if (!threaded) {
    if (types.size() < maxEntries)
      types.try_emplace(text, type);
    return;
  }
  llvm::sys::SmartScopedWriter<true> lock(mutex);
  if (types.size() < maxEntries)
    types.try_emplace(text, type);
}

Type FIRRTLDialect::parseType(DialectAsmParser &parser) const {
  // The framework hands the dialect the text of the whole type and moves past
  // it afterwards, so a type recognised from the text needs no tokens read.
  // Only what the text reader accepts is remembered: the token parser's
  // results may depend on more than the text (aliases, diagnostics).
  auto *self = const_cast<FIRRTLDialect *>(this);
  StringRef text = parser.getFullSymbolSpec();
  bool threaded = getContext()->isMultithreadingEnabled();
  auto *memo = self->getRegisteredInterface<firrtl::detail::TypeTextCache>();
  bool memoizable =
      memo && text.size() <= firrtl::detail::TypeTextCache::maxLength;
  if (memoizable)
    if (Type type = memo->lookup(text, threaded))
      return type;
  auto *cache = self->getRegisteredInterface<firrtl::detail::IntTypeCache>();
  if (Type type = TypeTextReader(text, getContext(), cache).read()) {
    if (memoizable)
      memo->insert(text, type, threaded);
    return type;
  }
  StringRef keyword;
  if (parser.parseKeyword(&keyword))
    return Type();
  Type result;
  if (::parseType(result, keyword, parser))
    return Type();
  if (checkTypeBodyEnd(parser, "firrtl"))
    return Type();
  return result;
}

// The framework does not check that a type's text was read to its end;
// without this, `!firrtl.clock<8>` would silently read as `!firrtl.clock`.
ParseResult firrtl::checkTypeBodyEnd(DialectAsmParser &parser,
                                     StringRef dialect) {
  StringRef body = parser.getFullSymbolSpec();
  SMLoc next = parser.getCurrentLocation();
  if (next.getPointer() >= body.begin() && next.getPointer() < body.end())
    return parser.emitError(next)
           << "unexpected text after `" << dialect << "` type body";
  return success();
}
