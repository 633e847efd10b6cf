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

// `<` string `:` type ((`=` attr-of-that-type) | (`,` attr))? `>`
Attribute ParamDeclAttr::parse(AsmParser &parser, Type) {
  std::string name;
  Type type;
  Attribute value;
  if (parser.parseLess() || parser.parseString(&name) || parser.parseColon() ||
      parser.parseType(type))
    return {};
  // After "=" the value is read with the declared type as its expected type;
  // after "," it is read with its own, and the declared type stays.
  bool ownType = false;
  if (succeeded(parser.parseOptionalEqual())) {
    if (parser.parseAttribute(value, type))
      return {};
  } else if (succeeded(parser.parseOptionalComma())) {
    ownType = true;
    if (parser.parseAttribute(value))
      return {};
  }
  if (parser.parseGreater())
    return {};
  MLIRContext *context = parser.getContext();
  StringAttr nameAttr = StringAttr::get(context, name);
  // A value after "=" brings its own type, which then takes the place of the
  // declared one; a value of no type of its own (a type, say) keeps it.
  auto typed = dyn_cast_or_null<TypedAttr>(value);
  if (typed && !ownType)
    return ParamDeclAttr::get(nameAttr, typed);
  return ParamDeclAttr::get(context, nameAttr, type, value);
}

void ParamDeclAttr::print(AsmPrinter &printer) const {
  printer << "<" << getName() << ": " << getType();
  if (Attribute value = getValue()) {
    // A value of another type than the declared one, as a parameter list
    // holds for `B: i32 = true`, is written with its type after ",", so that
    // the declared type reads back.
    auto typed = dyn_cast<TypedAttr>(value);
    if (typed && typed.getType() != getType()) {
      printer << ", ";
      printer.printAttribute(value);
    } else {
      printer << " = ";
      printer.printAttributeWithoutType(value);
    }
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
