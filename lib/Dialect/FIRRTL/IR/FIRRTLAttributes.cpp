// Attribute classes of the firrtl dialect: generated storage and syntax, the
// hand-written parameter-declaration syntax and the dialect's attribute hooks.

#include "orbek/Dialect/FIRRTL/IR/FIRRTLAttributes.h"
#include "mlir/IR/Builders.h"
#include "llvm/ADT/TypeSwitch.h"

using namespace mlir;
using namespace orbek::firrtl;

#include "orbek/Dialect/FIRRTL/IR/FIRRTLEnums.cpp.inc"

#define GET_ATTRDEF_CLASSES
#include "orbek/Dialect/FIRRTL/IR/FIRRTLAttributes.cpp.inc"

//===----------------------------------------------------------------------===//
// AugmentedBundleTypeAttr
//===----------------------------------------------------------------------===//

StringAttr AugmentedBundleTypeAttr::getClass() const {
  return getUnderlying().getAs<StringAttr>("class");
}

//===----------------------------------------------------------------------===//
// ParamDeclAttr
//===----------------------------------------------------------------------===//

// `<` string `:` type (`=` typed-attr)? `>`
Attribute ParamDeclAttr::parse(AsmParser &parser, Type) {
  std::string name;
  Type type;
  TypedAttr value;
  if (parser.parseLess() || parser.parseString(&name) || parser.parseColon() ||
      parser.parseType(type))
    return {};
  if (succeeded(parser.parseOptionalEqual()) &&
      parser.parseAttribute(value, type))
    return {};
  if (parser.parseGreater())
    return {};
  // A value brings its own type, which then takes the place of the declared
  // one.
  if (value)
    return ParamDeclAttr::get(name, value);
  return ParamDeclAttr::get(name, type);
}

void ParamDeclAttr::print(AsmPrinter &printer) const {
  printer << "<" << getName() << ": " << getType();
  if (getValue()) {
    printer << " = ";
    printer.printAttributeWithoutType(getValue());
  }
  printer << ">";
}

//===----------------------------------------------------------------------===//
// Dialect hooks
//===----------------------------------------------------------------------===//

void FIRRTLDialect::registerAttributes() {
  addAttributes<
#define GET_ATTRDEF_LIST
#include "orbek/Dialect/FIRRTL/IR/FIRRTLAttributes.cpp.inc"
      >();
}

Attribute FIRRTLDialect::parseAttribute(DialectAsmParser &parser,
                                        Type type) const {
  SMLoc loc = parser.getCurrentLocation();
  StringRef mnemonic;
  Attribute attr;
  OptionalParseResult result =
      generatedAttributeParser(parser, &mnemonic, type, attr);
  if (result.has_value()) {
    // The framework does not check that the text inside `#firrtl<...>` was
    // read to its end; without this, `#firrtl<convention internal junk>`
    // would silently read as `#firrtl<convention internal>`.
    StringRef body = parser.getFullSymbolSpec();
    SMLoc next = parser.getCurrentLocation();
    if (attr && next.getPointer() >= body.begin() &&
        next.getPointer() < body.end()) {
      parser.emitError(next) << "unexpected text after `firrtl` attribute "
                             << "body";
      return {};
    }
    return attr;
  }
  parser.emitError(loc) << "unknown attribute `" << mnemonic
                        << "` in dialect `" << getNamespace() << "`";
  return {};
}

void FIRRTLDialect::printAttribute(Attribute attr,
                                   DialectAsmPrinter &printer) const {
  // Enum attributes print as `mnemonic case`, so that the framework wraps the
  // whole text in angle brackets after the dialect name.
  bool isEnum =
      TypeSwitch<Attribute, bool>(attr)
          .Case<NameKindEnumAttr, ConventionAttr, LayerConventionAttr,
                LayerSpecializationAttr, RUWBehaviorAttr>([&](auto enumAttr) {
            printer << enumAttr.getMnemonic() << ' ';
            enumAttr.print(printer);
            return true;
          })
          .Default([](Attribute) { return false; });
  if (!isEnum)
    (void)generatedAttributePrinter(attr, printer);
}
